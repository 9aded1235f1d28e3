#pragma once
// The design objects of kinds tvMenuBar and tvPopup: a menu tree with its
// name (the generated types are "T" + Name and "P" + Name). The menu bar
// with ObjectID 1 is the design's main menu bar, whose code goes into the
// application object's InitMenuBar instead of a type of its own.
#include <memory>
#include <string>

#include "design/DesignObject.h"
#include "tv/MenuItems.h"
#include "tv/Types.h"

// The bounds of a view as its source writes them ("R.Assign(ax,ay, bx,by)").
struct TViewBounds {
  Integer AX = 0, AY = 0, BX = 0, BY = 0;
};

// The menu part both kinds share.
class TMenuObject : public TDesignObject {
public:
  TMenuObject();
  ~TMenuObject() override;

  TMenu *Menu = nullptr; // owned; always ends with the end mark
  std::string Name;

  void GetName(std::string &text) override { text = Name; }
  void ReplaceCommand(Word oldCommand, Word newCommand) override;
  void ReplaceHelpCtx(Word oldHelpCtx, Word newHelpCtx) override;

  // Replaces the menu (the old one is disposed).
  void SetMenu(TMenu *menu);

protected:
  // Copies the menu into a new object of the same kind; the copy's ID or 0.
  TMenuObject *CloneInto();
  // The type declaration of stage InterfaceType, with ancestor.
  void WriteTypeDecl(TCodeWriter &out, const char *ancestor);
  void WriteRegistration(TCodeWriter &out, Byte stage);
};

class TMenuBarObject : public TMenuObject {
public:
  // The variable the generated InitMenuBar assigns and the pointer type it
  // instantiates (main menu bar only).
  std::string Lefthand = "MenuBar";
  std::string Pointer = "PMenuBar";

  bool IsMain() const;
  Word Clone() override;
  // Runs the menu bar for editing in the prototype.
  void Edit() override;
  void ReadStage(Byte stage) override;
  void WriteStage(TCodeWriter &out, Byte stage) override;
};

class TPopupObject : public TMenuObject {
public:
  TPopupObject();
  TViewBounds Bounds;

  Word Clone() override;
  // Runs the popup for editing in the prototype.
  void Edit() override;
  void ReadStage(Byte stage) override;
  void WriteStage(TCodeWriter &out, Byte stage) override;
};

// The main menu of a new design: the system submenu with "~A~bout..."
// (command cmAbout).
TMenu *NewMainMenu(Word cmAbout);

// The desktop's extent, which places a new popup at its lower left corner.
extern TViewBounds DesktopExtent;

// Registers the creation functions of tvMenuBar and tvPopup.
void RegisterMenuKinds();
