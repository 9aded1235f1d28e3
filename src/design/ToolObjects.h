#pragma once
// The ready-made tool objects a designed application opens through a
// command link: the file dialog in its standard and TVTool flavours, the
// text viewer, the change-directory dialog, the help window, the
// calculator and a block of user code. They write code only for the two
// link stages: SubProcCode (a nested procedure inside the owner's
// HandleEvent, or only the marker) and Called (the call in its case
// branch), and read back what their nested procedure holds.
//
// Each adds the unit its code needs to the implementation units when it is
// created and releases it when it goes.
#include <string>
#include <vector>

#include "design/DesignObject.h"

class TUnitCol;

// The most characters a user-code block holds.
constexpr size_t MaxUserCode = 4096;
constexpr size_t MaxWildcard = 12;

// The previews and editors of the tool objects' Edit that the platform
// gives (file dialogs, text viewer, help window, calculator, the memo of
// the user-code editor). The designer installs them; while one is null
// that part of Edit does nothing.
struct TToolUIHooks {
  // The platform's file dialog (flavour 0) or the kit's bxFileDialog (1)
  // with the wildcard, title "Open file", label "~N~ame", the Open button
  // and history 100.
  void (*FileDialogPreview)(Byte flavour, const std::string &wildcard) = nullptr;
  // bxFileDialog "Select text file" with "*.*", "~N~ame", history 100;
  // false when cancelled.
  bool (*SelectTextFile)(std::string &fileName) = nullptr;
  // The file in a text viewer window on the desktop (ShowTextFile).
  void (*ShowTextFile)(const std::string &fileName) = nullptr;
  // The change-directory dialog with its Help button.
  void (*ChDirPreview)() = nullptr;
  // The help window on the file at the context.
  void (*ShowHelpWindow)(const std::string &fileName, Word helpCtx) = nullptr;
  // A working calculator window on the desktop.
  void (*CalculatorPreview)() = nullptr;
  // The "User code" editor (78 x 22, memo of 4096 characters); false when
  // cancelled.
  bool (*EditUserCode)(std::string &code) = nullptr;
};
extern TToolUIHooks ToolUIHooks;

// What vexlo-tool dump shows of a tool object's data, one "key value" text
// a line (values as they are stored; the dump quotes them).
class TToolObject : public TDesignObject {
public:
  virtual std::vector<std::pair<std::string, std::string>> Data() const { return {}; }

protected:
  // The marker of this object: "{@#" + kind word + " " + id + "#@}".
  std::string Marker() const;
  // Adds (on creation) and releases (on disposal) the object's unit.
  void UseUnit(const std::string &name);
  ~TToolObject() override;

private:
  std::string Unit;
  TUnitCol *Units = nullptr;
};

class TFileBoxObject : public TToolObject {
public:
  // flavour 0: the platform's file dialog; 1: the TVTool kit's.
  explicit TFileBoxObject(Byte flavour);
  Byte Flavour;
  std::string Wildcard = "*.*";

  void Edit() override;
  void GetName(std::string &text) override;
  void ReadStage(Byte stage) override;
  void WriteStage(TCodeWriter &out, Byte stage) override;
  std::vector<std::pair<std::string, std::string>> Data() const override;
};

class TTextViewObject : public TToolObject {
public:
  std::string FileName; // empty: none chosen

  void Edit() override;
  void GetName(std::string &text) override;
  void ReadStage(Byte stage) override;
  void WriteStage(TCodeWriter &out, Byte stage) override;
  std::vector<std::pair<std::string, std::string>> Data() const override;
};

class TChDirObject : public TToolObject {
public:
  TChDirObject();
  void Edit() override;
  void GetName(std::string &text) override;
  void WriteStage(TCodeWriter &out, Byte stage) override;
};

class THelpWinObject : public TToolObject {
public:
  std::string HelpFile;
  // A number or a help-context constant's name; empty: none chosen.
  std::string Context;

  void Edit() override;
  void GetName(std::string &text) override;
  void ReadStage(Byte stage) override;
  void WriteStage(TCodeWriter &out, Byte stage) override;
  std::vector<std::pair<std::string, std::string>> Data() const override;
};

class TUserCodeObject : public TToolObject {
public:
  // Lines separated by CR LF, at most MaxUserCode characters; a new object
  // starts with an empty procedure body.
  std::string Code = "begin\r\nend;";

  void Edit() override;
  void GetName(std::string &text) override;
  void ReadStage(Byte stage) override;
  void WriteStage(TCodeWriter &out, Byte stage) override;
  std::vector<std::pair<std::string, std::string>> Data() const override;
};

class TCalculatorObject : public TToolObject {
public:
  TCalculatorObject();
  void Edit() override;
  void GetName(std::string &text) override;
  void WriteStage(TCodeWriter &out, Byte stage) override;
};

// Registers the seven tool kinds with the kind registry (start-up does
// this; repeated calls do nothing).
void RegisterToolKinds();
