#pragma once
// The command lists of a design. Every menu item, status key, button and
// link carries a 16-bit command; users type and see names. The standard
// list holds what the generated program gets from its libraries (fixed
// names and values); the user list holds the commands the user invents,
// with values handed out here.
//
// A user command typed with a leading "&" is disableable and gets a value
// of 255 or less (from NextLowCommand, 130 up); one typed without gets 256
// or more (from NextHighCommand, 2000 up). The "&" is a mark of the user
// interface only: the lists store the bare name.
#include <string>

#include "commands/ValueNameList.h"
#include "tv/Types.h"

class TCodeWriter;

constexpr Word FirstLowCommand = 130;
constexpr Word FirstHighCommand = 2000;
constexpr Word MaxDisableableCommand = 255;

// The standard commands: the base table, plus the editor and help
// commands while the options that use them are set.
class TcmmainCollection : public TValueNameList {
public:
  TcmmainCollection() { InsertBaseTable(); }

  void InsertBaseTable();
  bool LookupName(const std::string &name, Word &value) const; // the list only
  // The list, and besides it cmCut, cmCopy, cmPaste, cmUndo and cmClear,
  // which the platform declares with or without the editor commands: the
  // lookups that name and read back the commands a design uses.
  bool LookupKnownName(const std::string &name, Word &value) const;
  std::string KnownName(Word value) const; // "" when unknown
  void DeleteReferenc(Word value);
  void AddEditorCommands();
  void RemoveEditorCommands(); // takes out all eleven, cmSave and cmSaveAs too
  void AddHelpCommands();
  void RemoveHelpCommands();
};

// The user commands.
class TcmCollection : public TValueNameList {
public:
  // The value for a name the user typed (with or without "&"): an existing
  // user command (moved to the other class when the "&" changed), a
  // standard command, or a new user command.
  Word DefineCommand(const std::string &text);
  // The value of a command that must exist already (user list first, then
  // the standard list); 0 and a message when neither has it.
  Word GetValue(const std::string &name) const;
  // The name as the user sees it ("&" in front of a disableable user
  // command); empty and a message when the value is unknown.
  std::string FindCommandStr(Word value) const;
  // The name as generated source writes it (never with "&").
  std::string CommandName(Word value) const;
  // A command read back from a source file, with its stored value.
  void AddCommand(Word value, const std::string &name);
  void DeleteReferenc(Word value);
};

extern TcmCollection UserCommands;
extern TcmmainCollection StandardCommands;
extern Word NextLowCommand;
extern Word NextHighCommand;

// A new design (and before a source file is read): both counters reset,
// the standard list rebuilt from the base table, the user list emptied and
// given "cmAbout" (2000).
void ResetCommands();
// The same for the user list and the counters only, as the designed
// application's InitMenuBar starts them.
void ResetUserCommands();

// Tells the whole design that a command changed its value. The design
// frame installs ReplaceCommandProc to reach everything (the object model
// and the application's status line); without one the object model alone
// is told (the main menu bar through its hook, the links, every object).
void ReplaceCommandInDesign(Word oldValue, Word newValue);
using TReplaceCommandProc = void (*)(Word oldValue, Word newValue);
extern TReplaceCommandProc ReplaceCommandProc;

// --- source file
// Stage InterfaceConst, written by the application object: "{@#" + name +
// "#@}", one constant line per user command and an empty line; nothing
// when the user list is empty.
void WriteCommandBlock(TCodeWriter &out, const std::string &appName);
// Reads that block back; the scanner stands just behind the application
// marker. Ends before the next "{@#", or after "const" or "type".
void ReadAppConst();
