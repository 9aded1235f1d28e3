/*
 * Builds the object type menu and checks its tree of names, commands and help contexts. It also
 * checks that every choosable, enabled command maps to an object kind, and checks the text of the
 * remove-link prompt. flatten and the recursive collect lambda walk menus through the Next chains
 * and SubMenu pointers. Each menu is disposed as soon as it has been walked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/ObjCollection.h"
#include "design/ObjectTypeMenu.h"

namespace {

// "name command helpCtx" per item, submenus indented, separators as "-".
void flatten(const TMenu *menu, const std::string &indent, std::vector<std::string> &out) {
  // Separators have no name or command and print as "-". A submenu is flattened right after its
  // item, indented two more spaces.
  for (const TMenuItem *item = menu->Items; item; item = item->Next) {
    if (item->IsSeparator()) {
      out.push_back(indent + "-");
      continue;
    }
    out.push_back(indent + item->Name + " " + std::to_string(item->Command) + " " +
                  std::to_string(item->HelpCtx));
    if (item->SubMenu) flatten(item->SubMenu, indent + "  ", out);
  }
}

TEST(ObjectTypeMenu, ItemsCommandsAndHelpContexts) {
  TMenu *menu = NewObjectTypeMenu();
  std::vector<std::string> items;
  flatten(menu, "", items);
  DisposeMenu(menu);
  // Items that open a submenu carry command 0 but still have their own help context.
  EXPECT_EQ(items, (std::vector<std::string>{"~P~redefined 0 2119",
                                             "  ~D~LL 143 2171",
                                             "  -",
                                             "  ~C~alculator 2054 2124",
                                             "  Change director~y~ 2074 2155",
                                             "  ~E~ditor 145 2148",
                                             "  ~F~ile dialog box 0 2266",
                                             "    ~S~tandard 2093 2267",
                                             "    ~T~VTool 2094 2268",
                                             "  ~H~elp window 2085 2073",
                                             "  ~R~eporter 144 2162",
                                             "  ~T~extViewer 2087 2241",
                                             "  -",
                                             "  ~O~bjects 2075 2242",
                                             "~D~efine 0 2118",
                                             "  ~C~ardbase 141 2167",
                                             "  ~D~ialog box 2058 2166",
                                             "  ~M~enubar 2084 2255",
                                             "  ~P~opupMenu 2060 2172",
                                             "  ~W~indow 142 2173",
                                             "  -",
                                             "  ~U~ser code 2079 2271"}));
}

TEST(ObjectTypeMenu, EveryChoosableCommandCreatesAKindOrPicksAnObject) {
  TMenu *menu = NewObjectTypeMenu();
  std::vector<Word> commands;
  // The lambda receives itself as a parameter so it can recurse. It collects only leaf items, not
  // separators.
  auto collect = [&](auto &self, const TMenu *m) -> void {
    for (const TMenuItem *item = m->Items; item; item = item->Next) {
      if (item->SubMenu)
        self(self, item->SubMenu);
      else if (!item->IsSeparator())
        commands.push_back(item->Command);
    }
  };
  collect(collect, menu);
  DisposeMenu(menu);
  for (Word command : commands) {
    // Commands in the disabled range and the Objects command, which picks an existing object, have
    // no kind, so they are left out.
    bool disabled = command >= cmObjectTypeFirstDisabled && command <= cmObjectTypeLastDisabled;
    if (!disabled && command != cmObjectTypeObjects) {
      EXPECT_GE(KindOfObjectTypeCommand(command), 0) << command;
    }
  }
}

TEST(ObjectTypeMenu, RemoveLinkText) {
  // The text is compared byte for byte, with a CR between its two lines.
  EXPECT_EQ(RemoveLinkText(), "\xFE Press `Remove link' to remove the link only.\r"
                              "\xFE Press `Delete object' to delete the link and the linked object.");
}

} // namespace
