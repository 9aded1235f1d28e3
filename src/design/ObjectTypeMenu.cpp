/*
 * Builds the object-type menu as a tree of two submenus, and composes the two-line text of the
 * "Remove link?" box. Each menu list is built from the inside out: every NewItem, NewLine or
 * NewSubMenu takes the next entry as its last argument, so the innermost call is the last entry
 * shown. For each NewItem the fourth argument is the command and the fifth the help context.
 */
#include "design/ObjectTypeMenu.h"

TMenu *NewObjectTypeMenu() {
  // The two file dialog flavours. This menu is nested under "File dialog box" in the predefined
  // list.
  TMenu *fileBoxes =
      NewMenu(NewItem("~S~tandard", "", 0, 2093, 2267, NewItem("~T~VTool", "", 0, 2094, 2268)));
  // DLL (143), Editor (145) and Reporter (144) have commands within
  // cmObjectTypeFirstDisabled..cmObjectTypeLastDisabled, so they show but are disabled while the
  // menu runs. The two NewLine calls put separators after DLL and before Objects.
  TMenu *predefined = NewMenu(
      NewItem("~D~LL", "", 0, 143, 2171,
              NewLine(NewItem(
                  "~C~alculator", "", 0, 2054, 2124,
                  NewItem("Change director~y~", "", 0, 2074, 2155,
                          NewItem("~E~ditor", "", 0, 145, 2148,
                                  NewSubMenu("~F~ile dialog box", 2266, fileBoxes,
                                             NewItem("~H~elp window", "", 0, 2085, 2073,
                                                     NewItem("~R~eporter", "", 0, 144, 2162,
                                                             NewItem("~T~extViewer", "", 0, 2087, 2241,
                                                                     NewLine(NewItem("~O~bjects", "", 0, 2075,
                                                                                     2242))))))))))));
  // Cardbase (141) and Window (142) are the disabled kinds of this list.
  TMenu *define = NewMenu(
      NewItem("~C~ardbase", "", 0, 141, 2167,
              NewItem("~D~ialog box", "", 0, 2058, 2166,
                      NewItem("~M~enubar", "", 0, 2084, 2255,
                              NewItem("~P~opupMenu", "", 0, 2060, 2172,
                                      NewItem("~W~indow", "", 0, 142, 2173,
                                              NewLine(NewItem("~U~ser code", "", 0, 2079, 2271))))))));
  return NewMenu(NewSubMenu("~P~redefined", 2119, predefined, NewSubMenu("~D~efine", 2118, define)));
}

std::string RemoveLinkText() {
  // Each button name opens with the grave character and closes with an apostrophe. The two lines
  // are joined by a lone "\r", not "\r\n".
  const std::string bullet(1, static_cast<char>(254));
  const std::string grave(1, static_cast<char>(96));
  return bullet + " Press " + grave + "Remove link' to remove the link only." + "\r" + bullet + " Press " +
         grave + "Delete object' to delete the link and the linked object.";
}
