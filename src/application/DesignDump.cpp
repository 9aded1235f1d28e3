/*
 * Builds the design's dump one section at a time in a fixed order: settings, command lists, help
 * contexts, the two constant collections, unit lists, objects, status line definitions and links.
 * Small helpers format the pieces. Quoted escapes texts, Key and Command print a name when one is
 * known and fall back to the number, and DumpItems walks a menu tree recursively. Each global that
 * may be null (the application, help contexts, unit lists, object collection) is checked first,
 * and a null one gives an empty section instead of a failure.
 */
#include "application/DesignDump.h"

#include "application/DesignedApp.h"
#include "application/Project.h"
#include "commands/Commands.h"
#include "commands/Constants.h"
#include "commands/KeyTable.h"
#include "design/ObjCollection.h"
#include "design/ToolObjects.h"
#include "dialogs/DialogObject.h"
#include "help/HelpContexts.h"
#include "menus/MenuObjects.h"
#include "menus/MenuTree.h"
#include "menus/StatusLine.h"

namespace {
// A text in double quotes; characters below 32 and the quote itself as
// "#" + number, so every text stays on one line.
std::string Quoted(const std::string &text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    // '#' is escaped too, so an escape stays unambiguous. A tab becomes "#9", and the text a#b
    // becomes "a#35b".
    if (c < 32 || c == '"' || c == '#')
      out += "#" + std::to_string(c);
    else
      out += char(c);
  }
  return out + "\"";
}

std::string Key(Word code) {
  // An empty name from KeyNameOf means the key is unknown, so the decimal code is printed instead.
  std::string name = KeyNameOf(code);
  return name.empty() ? std::to_string(code) : name;
}

// A command by number and, when a list knows it, by name.
std::string Command(Word value) {
  std::string text = std::to_string(value);
  // User commands are searched before standard ones, so a value found in both lists is printed
  // with the user list's name.
  if (const TValueName *v = UserCommands.FindValue(value)) return text + " " + v->Name;
  if (const TValueName *v = StandardCommands.FindValue(value)) return text + " " + v->Name;
  return text;
}

void DumpItems(std::string &out, const TMenuItem *item, int depth) {
  // Two spaces per level. Top-level menu items come at depth 2, beneath the object line.
  const std::string indent(size_t(depth) * 2, ' ');
  // Items are told apart in this order: end mark, separator, command 0 as a submenu, then a
  // command. An end mark or separator is therefore never printed as a submenu.
  for (; item; item = item->Next) {
    if (IsEndMark(item)) {
      out += indent + "end\n";
    } else if (IsDesignSeparator(item)) {
      out += indent + "line\n";
    } else if (item->Command == 0) {
      out += indent + "submenu " + Quoted(item->Name) + " hc " + std::to_string(item->HelpCtx) + "\n";
      // Submenus recurse one level deeper. A submenu without a menu prints only its own line.
      if (item->SubMenu) DumpItems(out, item->SubMenu->Items, depth + 1);
    } else {
      out += indent + "item " + Quoted(item->Name) + " param " + Quoted(item->Param) + " key " +
             Key(item->KeyCode) + " command " + Command(item->Command) + " hc " +
             std::to_string(item->HelpCtx) + "\n";
    }
  }
}

void DumpUnits(std::string &out, const char *title, const TUnitCol *units) {
  // Each unit is printed as name(count), for example " Memory(1)". A null list gives just the
  // title and a newline.
  out += std::string(title) + ":";
  if (units)
    for (Integer i = 0; i < units->Count(); ++i)
      out += " " + units->At(i).Name + "(" + std::to_string(units->At(i).Count) + ")";
  out += "\n";
}

void DumpConstants(std::string &out, const TConstantCollection &c) {
  // The header line carries the next value the collection will assign, followed by one line per
  // constant in collection order.
  out += "constants " + c.Name + " (next " + std::to_string(c.NextValue) + ")\n";
  for (const TValueName &v : c)
    out += "  " + std::to_string(v.Value) + " " + v.Name + "\n";
}
} // namespace

std::string DumpDesign() {
  std::string out;
  out += "settings\n";
  out += "  unit: " + Project.UnitName + "\n";
  out += "  version: " + Project.FileVersion + "\n";
  out += "  application: " + Project.AppName + "\n";
  out += "  language: " + LanguageWord(Project.Language) + "\n";
  std::string options;
  if (Project.Help) options += " Help";
  if (Project.Editor) options += " Editor";
  if (Project.Printer) options += " Printer";
  if (Project.TVTool) options += " TVTool";
  if (Project.Clock) options += " Clock";
  if (Project.HeapViewer) options += " HeapViewer";
  if (Project.TVToys) options += " TVToys";
  out += "  options:" + options + "\n";
  out += "  help file: " + Project.HelpFile + "\n";
  // The heap reserve lives on the application object, so it appears only while one exists.
  if (DesignedApp) out += "  heap reserve: " + std::to_string(DesignedApp->HeapReserve) + "\n";

  out += "user commands (next low " + std::to_string(NextLowCommand) + ", next high " +
         std::to_string(NextHighCommand) + ")\n";
  for (const TValueName &v : UserCommands)
    out += "  " + std::to_string(v.Value) + " " + v.Name + "\n";
  out += "standard commands\n";
  for (const TValueName &v : StandardCommands)
    out += "  " + std::to_string(v.Value) + " " + v.Name + "\n";

  out += "help contexts\n";
  if (HelpCtxs)
    for (const ThcItem &h : *HelpCtxs) {
      // A help context without a constant name shows as "(unnamed)". Its text and window lines
      // follow only when they are not empty.
      out +=
          "  " + std::to_string(h.HelpCtx) + " " + (h.hcConstant.empty() ? "(unnamed)" : h.hcConstant) + "\n";
      if (!h.HelpText.empty()) out += "    text " + Quoted(h.HelpText) + "\n";
      if (!h.HelpWin.empty()) out += "    window " + Quoted(h.HelpWin) + "\n";
    }
  DumpConstants(out, HistoryIDs);
  DumpConstants(out, EditLineIDs);

  DumpUnits(out, "interface units", InterfaceUnits);
  DumpUnits(out, "implementation units", ImplementationUnits);
  out += "user units:";
  if (UserUnits)
    for (const std::string &u : *UserUnits)
      out += " " + u;
  out += "\n";

  out += "objects\n";
  if (ObjCollection)
    for (Integer i = 0; i < ObjCollection->Count(); ++i) {
      TDesignObject *o = ObjCollection->At(i);
      std::string name;
      // GetName fills the name by reference, so the object line uses whatever the object reports
      // and not a stored field.
      o->GetName(name);
      out += "  " + std::to_string(o->ObjectID) + " " + KindWord(o->Kind) + " " + Quoted(name) + "\n";
      // These kind checks are independent ifs, not else-ifs. An object that is more than one of
      // these types gets every matching section.
      if (auto *bar = dynamic_cast<TMenuBarObject *>(o)) {
        // Only the main menu bar has lefthand and pointer lines.
        if (bar->IsMain()) out += "    lefthand " + bar->Lefthand + " pointer " + bar->Pointer + "\n";
      }
      if (auto *popup = dynamic_cast<TPopupObject *>(o)) {
        const TViewBounds &b = popup->Bounds;
        out += "    bounds " + std::to_string(b.AX) + "," + std::to_string(b.AY) + "," +
               std::to_string(b.BX) + "," + std::to_string(b.BY) + "\n";
      }
      if (auto *tool = dynamic_cast<TToolObject *>(o))
        for (const auto &[key, value] : tool->Data())
          out += "    " + key + " " + Quoted(value) + "\n";
      if (auto *menu = dynamic_cast<TMenuObject *>(o))
        DumpItems(out, menu->Menu ? menu->Menu->Items : nullptr, 2);
      if (auto *dialog = dynamic_cast<TDialogObject *>(o)) out += dialog->Dump();
    }

  out += "status line\n";
  if (DesignedApp)
    for (const TStatusDef *def = DesignDefs(DesignedApp->StatusDefs); def; def = def->Next) {
      out += "  def " + std::to_string(def->Min) + ".." + std::to_string(def->Max) + "\n";
      for (const TStatusItem *key = DesignKeys(def); key; key = key->Next)
        out += "    key " + Quoted(key->Text) + " " + Key(key->KeyCode) + " command " +
               Command(key->Command) + "\n";
    }

  out += "links\n";
  if (ObjCollection)
    for (const TCommandLink &l : ObjCollection->Links)
      out += "  " + std::to_string(l.Owner) + " " + Command(l.Command) + " -> " + std::to_string(l.Target) +
             "\n";
  return out;
}
