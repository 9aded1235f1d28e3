#pragma once
// The help contexts of a design: for every number the name of the
// generated Pascal constant, the one-line help text (the status-line hint)
// and the help window text (the body of the help topic). Menus, status
// lines and views store only the number and look the rest up here.
//
// Numbers that matter: 0 is hcNoContext and always present; 1991-1999 are
// the support library's standard entries; new user entries get numbers in
// 2000-2999; numbers from 0xFF00 up are the platform's own and never go to
// the "{@#Help#@}" section.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "commands/NameIndex.h"
#include "tv/Types.h"

class TCodeWriter;

// hcNoContext (0) comes with tv/Types.h.
constexpr size_t MaxHelpWin = 3000; // help window text, as the memo of the help dialogs holds it
constexpr size_t MaxHelpText = 70;  // one-line text, as the help dialogs enter it
constexpr size_t MaxhcConstant = 30;

struct ThcItem {
  Word HelpCtx = 0;       // the sort key; unique
  std::string hcConstant; // constant name; empty: unnamed (written as the number)
  std::string HelpText;   // one-line help text
  std::string HelpWin;    // help window text, lines separated by CR LF
};

// Puts one text of the generated string resource (key, text).
using TStringPut = std::function<void(Word key, const std::string &text)>;
// Gives the text of the string resource that was read back under a key.
using TStringGet = std::function<std::string(Word key)>;

class ThcCollection {
public:
  // Language numbers of the project record: 0 Default, 1 English, 2 Dutch.
  // The standard entries are Dutch for language 2, English otherwise.
  explicit ThcCollection(Byte language = 0);

  Byte Language() const { return language; }
  // Only records the language; ResetStandardHelpTexts puts its texts in.
  void SetLanguage(Byte newLanguage) { language = newLanguage; }

  // --- access, in ascending number order
  size_t Count() const { return items.size(); }
  const ThcItem &At(size_t index) const { return items[index]; }
  const ThcItem *Find(Word helpCtx) const;
  // Position of the entry with that number, or -1.
  long IndexOf(Word helpCtx) const;
  std::vector<ThcItem>::const_iterator begin() const { return items.begin(); }
  std::vector<ThcItem>::const_iterator end() const { return items.end(); }

  // --- the operations of the collection; messages through ShowError
  bool Insert(const ThcItem &item); // refuses a number that exists
  void FreeAll();
  void InsertStandardHelpTexts();
  void ResetStandardHelpTexts();
  void RemoveHelpCtx(Word helpCtx); // only 2000..3000
  // Frees the entry with that number whatever its range (the help texts
  // dialog's Del); false when absent.
  bool Free(Word helpCtx);
  Word FindFreeHelpCtx() const;
  Word NewHelpCtx();
  std::string WritehcConstant(Word helpCtx) const;
  Word FindHelpCtxOfhcConstant(const std::string &name) const;
  Word FindhcConstant(const std::string &name) const;
  void GetHelpNames(Word helpCtx, std::string &helpText, std::string &name) const;
  std::string GetHelpText(Word helpCtx) const;
  Word ReplaceHelpText(Word helpCtx, const std::string &name, const std::string &helpText,
                       const std::string &helpWin);
  void ReplaceHelpWin(Word helpCtx, const std::string &helpWin);
  // Leaves helpWin unchanged when the number is absent.
  void FindHelpWin(Word helpCtx, std::string &helpWin) const;
  Word InsertRangeHelpText(Word baseHelpCtx, Word count, Word index, const std::string &helpText,
                           const std::string &helpWin);
  void ReplaceRangeHelpText(Word helpCtx, const std::string &helpText, const std::string &helpWin);
  // Moves an entry to another number (the help texts dialog's Edit); false
  // when the old number is absent or the new one is taken (reported).
  bool Renumber(Word oldHelpCtx, Word newHelpCtx);

  // --- source file
  // Writes the "{@#Help#@}" section (no empty line before or after it) and
  // hands every entry's one-line text to putString under its number.
  void WriteHelpSection(TCodeWriter &out, const TStringPut &putString) const;
  // Reads the section; the scanner stands just behind the "{@#Help" marker.
  // Starts over with hcNoContext and the standard entries in the language
  // set before (the frame sets it from the file's header first). Leaves
  // the token that ends the section (a keyword or "{@#") to the caller.
  void ReadHelpSection();
  // After a read, when the design's string resource (STRINGS.TVR) was
  // found: every entry's one-line text from it, under the entry's number
  // (a key it lacks gives the empty text, as the string list does).
  void TakeHelpTexts(const TStringGet &getString);

private:
  std::vector<ThcItem>::iterator Lower(Word helpCtx);
  std::vector<ThcItem>::const_iterator Lower(Word helpCtx) const;
  ThcItem *FindMutable(Word helpCtx);
  void IndexName(const std::string &name, Word helpCtx);
  void UnindexName(const std::string &name, Word helpCtx);
  void SetName(ThcItem &item, const std::string &name);
  ThcItem TakeAt(std::vector<ThcItem>::iterator it); // out of the list and the name index
  void StoreHelpWin(ThcItem &item, const std::string &helpWin);

  Byte language;
  std::vector<ThcItem> items; // sorted by HelpCtx
  TNameIndex nameIndex;       // constant name -> numbers carrying it
};

// Tells the whole design that a help context moved. The design frame
// installs ReplaceHelpCtxProc to reach everything (the object model and
// the application's status line); without one the object model alone is
// told (the main menu bar through its hook and every object).
void ReplaceHelpCtxInDesign(Word oldHelpCtx, Word newHelpCtx);
using TReplaceHelpCtxProc = void (*)(Word oldHelpCtx, Word newHelpCtx);
extern TReplaceHelpCtxProc ReplaceHelpCtxProc;

// The design's help contexts, as the writers of menus, status lines and
// views look them up. Owned by the design; the frame points this at it.
extern ThcCollection *HelpCtxs;
