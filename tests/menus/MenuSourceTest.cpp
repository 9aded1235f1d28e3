// Menu trees and status lines: their conventions, the item list and status
// line fragments written and read back, and the menu objects' stages.
#include "../source/SourceTestSupport.h"
#include "menus/StatusLine.h"

namespace {
// Writes the list with WriteMenuItems into a fresh TCodeWriter and returns the text. The tests
// pass k as 4, which gives four leading blanks on top-level elements and six inside a NewMenu( of
// a submenu, as the expected texts show.
std::string ListText(const TMenuItem *items, int k) {
  TCodeWriter w;
  WriteMenuItems(w, items, k);
  return w.Text();
}

// Reads an item list from text; the first line is dropped as the writer's
// caller line ("inherited Init(R, NewMenu(").
TMenu *ReadList(const std::string &text) {
  ScanText("  inherited Init(R, NewMenu(\n" + text);
  NextToken();
  return NewMenu(ReadMenuItems());
}
} // namespace

// A fresh design menu holds nothing but the end mark item. The design separator has an
// eight-character name and a fixed command. IsDesignSeparator also accepts an item that NewLine
// makes with no name.
TEST(MenuTree, Conventions) {
  TMenu *menu = NewDesignMenu();
  ASSERT_NE(menu->Items, nullptr);
  EXPECT_TRUE(IsEndMark(menu->Items));
  EXPECT_EQ(menu->Items->Name, "\x0C");
  EXPECT_EQ(menu->Items->Command, 1999);
  EXPECT_EQ(menu->Items->Next, nullptr);
  TMenuItem *line = NewDesignSeparator();
  EXPECT_EQ(line->Name, std::string(8, '\xC4'));
  EXPECT_EQ(line->Command, 65535);
  EXPECT_TRUE(IsDesignSeparator(line));
  TMenuItem *unnamed = NewLine();
  EXPECT_TRUE(IsDesignSeparator(unnamed)); // an item without a name is written as a line
  // Loose items are deleted one by one; whole menus go through DisposeMenu.
  delete line;
  delete unnamed;
  DisposeMenu(menu);
}

// A menu holding only its end mark is written as a single nil. Read back, it again holds one end
// mark item, so the end mark is never lost in a round trip.
TEST(MenuTree, EndMarkOnlyListRoundTrip) {
  NewDemoDesign();
  TMenu *menu = NewDesignMenu();
  EXPECT_EQ(ListText(menu->Items, 4), "    nil");
  // The text read back carries the "  ));" line that closes the NewMenu call in a unit.
  TMenu *back = ReadList("    nil\n  ));\n");
  ASSERT_NE(back->Items, nullptr);
  EXPECT_TRUE(IsEndMark(back->Items));
  EXPECT_EQ(back->Items->Next, nullptr);
  DisposeMenu(menu);
  DisposeMenu(back);
}

// Quotes in the name and the parameter are doubled once when written and kept as pairs when read.
// Writing the read menu again gives the same text.
TEST(MenuTree, ListRoundTripKeepsQuotePairsAndKeys) {
  NewDemoDesign();
  Word cmGo = UserCommands.DefineCommand("cmGo");
  Word hc = HelpCtxs->ReplaceHelpText(0, "hcGo", "go", "");
  // An item with a key code, a named command and a named help context, followed by a submenu
  // holding one design separator.
  TMenu *menu =
      NewMenu(NewItem("It's", "a'b", 0x0800, cmGo, hc,
                      NewSubMenu("~S~ub", 2001, NewMenu(NewDesignSeparator(NewEndMark())), NewEndMark())));
  // This help context has an empty name, so the writer falls back to the number 2001 in the
  // expected text.
  HelpCtxs->Insert(ThcItem{2001, "", "", ""});
  std::string text = ListText(menu->Items, 4);
  // Quotes come out doubled ('It''s'). The key 0x0800 comes out as 2048, the command and help
  // context by name, and the separator as NewLine(. Each list ends in nil, with CRLF line ends.
  EXPECT_EQ(text, "    NewItem('It''s', 'a''b', 2048, cmGo, hcGo,\r\n"
                  "    NewSubMenu('~S~ub', 2001, NewMenu(\r\n"
                  "      NewLine(\r\n"
                  "      nil)),\r\n"
                  "    nil))");
  // The closing line is added so the reader finds the end of the call.
  TMenu *back = ReadList(text + "\r\n  ));\r\n");
  TMenuItem *item = back->Items;
  EXPECT_EQ(item->Name, "It''s"); // the pair the source holds
  EXPECT_EQ(item->Param, "a''b");
  EXPECT_EQ(item->KeyCode, 0x0800); // a key without a name travels as its number
  EXPECT_EQ(item->Command, cmGo);
  EXPECT_EQ(item->HelpCtx, hc);
  // Writing what was read does not double the quotes again.
  EXPECT_EQ(ListText(back->Items, 4), text);
  DisposeMenu(menu);
  DisposeMenu(back);
}

// An unknown function is reported and becomes an empty item. A braced comment line is skipped. Of
// two elements on one line, only the first is taken.
TEST(MenuTree, UnknownFunctionAndTwoElementsOnALine) {
  ReportRecorder reports;
  NewDemoDesign();
  TMenu *menu = ReadList("    Bogus('x',\n"
                         "    { a comment line passes unnoticed }\n"
                         "    NewLine( NewLine(\n"
                         "    nil))\n");
  // The report is the message followed by the whole source line as it was read.
  EXPECT_EQ(reports.Reports(), std::vector<std::string>{"Unknown menu function:     Bogus('x',"});
  TMenuItem *item = menu->Items;
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->Name.empty()); // the empty item in the place of the element
  EXPECT_EQ(item->Command, 0);
  item = item->Next;
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Command, cmSeparatorLine); // only the first element of the line
  // The end mark comes right after the single separator, so the second NewLine( on that line added
  // no item.
  EXPECT_TRUE(IsEndMark(item->Next));
  DisposeMenu(menu);
}

// Replacing a command or help context reaches items nested in submenus. Only fields equal to the
// old value change.
TEST(MenuTree, ReplaceWalksTheWholeTree) {
  // Tree: a (command 7, help 3), then submenu b (help 3) holding c (7, 3), then d (8, 4).
  TMenu *menu = NewMenu(NewItem("a", "", 0, 7, 3,
                                NewSubMenu("b", 3, NewMenu(NewItem("c", "", 0, 7, 3, NewEndMark())),
                                           NewItem("d", "", 0, 8, 4, NewEndMark()))));
  ReplaceMenuCommand(menu, 7, 70);
  ReplaceMenuHelpCtx(menu, 3, 30);
  EXPECT_EQ(menu->Items->Command, 70);
  EXPECT_EQ(menu->Items->HelpCtx, 30);
  EXPECT_EQ(menu->Items->Next->HelpCtx, 30);
  EXPECT_EQ(menu->Items->Next->SubMenu->Items->Command, 70);
  EXPECT_EQ(menu->Items->Next->SubMenu->Items->HelpCtx, 30);
  // d's command 8 differs from 7 and stays; its help context 4 differs from 3 as well.
  EXPECT_EQ(menu->Items->Next->Next->Command, 8);
  DisposeMenu(menu);
}

// NewDesignStatusDefs starts with two fixed definitions, 1..1 and one from 4000. DesignDefs skips
// past them to the designer's own definitions.
TEST(StatusLine, FixedDefinitionsAndDesignerKeys) {
  TStatusDef *defs = NewDesignStatusDefs();
  EXPECT_EQ(defs->Min, 1);
  EXPECT_EQ(defs->Max, 1);
  EXPECT_EQ(defs->Items->Text,
            "~\x18\x19\x1A\x1B~ Move  ~Shift-\x18\x19\x1A\x1B~ Resize  ~\x11\xC4\xD9~ Done  ~Esc~ Cancel");
  EXPECT_EQ(defs->Next->Min, 4000);
  EXPECT_EQ(defs->Next->Items->Text, "~F1~ Help");
  // Thirteen key/command pairs that head every designer definition. Each has an empty text, so
  // none is shown on the line.
  const Word chain[][2] = {{0x5300, 241}, {0x5200, 242}, {0x5E00, 109},  {0x3F00, 5},   {0x5800, 106},
                           {0x6200, 6},   {0x6C00, 112}, {0x6400, 2047}, {0x6500, 240}, {0x6600, 108},
                           {0x4400, 3},   {0x7100, 105}, {0x2D00, 1}};
  // The three designer definitions expected after the fixed ones, with their Min and Max.
  const Word ranges[][2] = {{0, 1899}, {1900, 2999}, {65280, 65535}};
  int n = 0;
  for (TStatusDef *def = DesignDefs(defs); def; def = def->Next, ++n) {
    EXPECT_EQ(def->Min, ranges[n][0]);
    EXPECT_EQ(def->Max, ranges[n][1]);
    TStatusItem *key = def->Items;
    for (const auto &c : chain) {
      ASSERT_NE(key, nullptr);
      EXPECT_EQ(key->KeyCode, c[0]);
      EXPECT_EQ(key->Command, c[1]);
      EXPECT_TRUE(key->Text.empty());
      key = key->Next;
    }
    // DesignKeys returns the first key after the thirteen-key chain. Here that is "~F1~ Help",
    // followed by "~F10~ Menu" in the first definition and an empty-text key in the other two.
    EXPECT_EQ(DesignKeys(def), key);
    EXPECT_EQ(key->Text, "~F1~ Help");
    EXPECT_EQ(key->Next->Text, n == 0 ? "~F10~ Menu" : "");
  }
  EXPECT_EQ(n, 3);
  DisposeStatusDefs(defs);
}

// Only the designer definitions and their own keys are written. Reading the text into fresh fixed
// definitions and writing again reproduces it exactly.
TEST(StatusLine, FragmentRoundTrip) {
  NewDemoDesign();
  // The leading '&' is not part of the written name; the expected text shows cmPop.
  Word cmPop = UserCommands.DefineCommand("&cmPop");
  // WithFixedStatusDefs puts the fixed definitions in front. AddDesignerKeys puts the thirteen-key
  // chain before the given keys; the second definition has no keys of its own.
  TStatusDef *defs =
      WithFixedStatusDefs(NewStatusDef(10, 20, AddDesignerKeys(NewStatusKey("It's", 0x3E00, cmPop)),
                                       NewStatusDef(30, 40, AddDesignerKeys(nullptr))));
  TCodeWriter w;
  WriteStatusLineCode(w, defs);
  // The chain is not written. Key 0x3E00 comes out as kbF4, and a definition with no own keys
  // writes "nil," for its key list.
  const std::string text = "  StatusLine := New(PVezAvuStatusLine, Init(R,\r\n"
                           "    NewStatusDef(10, 20,\r\n"
                           "      NewStatusKey('It''s', kbF4, cmPop,\r\n"
                           "      nil),\r\n"
                           "    NewStatusDef(30, 40,\r\n"
                           "      nil,\r\n"
                           "    nil))\r\n"
                           "  ));\r\n";
  EXPECT_EQ(w.Text(), text);

  // The reader adds to a list that already holds the fixed definitions.
  TStatusDef *back = NewDesignStatusDefs();
  // The R.A.Y line comes before the StatusLine assignment, as it does in a unit, and is stepped
  // over by NextToken.
  ScanText("  R.A.Y := R.B.Y - 1;\r\n" + text);
  NextToken();
  ReadStatusLineCode(back, "1.31a");
  EXPECT_EQ(back->Min, 1); // the fixed definitions stay
  EXPECT_EQ(back->Next->Min, 4000);
  TStatusDef *first = DesignDefs(back);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Max, 20);
  EXPECT_EQ(DesignKeys(first)->Text, "It''s");
  EXPECT_EQ(DesignKeys(first)->Command, cmPop);
  EXPECT_EQ(DesignKeys(first->Next), nullptr); // only the designer chain
  // The second designer definition is the last one.
  EXPECT_EQ(first->Next->Next, nullptr);
  TCodeWriter again;
  WriteStatusLineCode(again, back);
  EXPECT_EQ(again.Text(), text);
  DisposeStatusDefs(defs);
  DisposeStatusDefs(back);
}

// An empty status list read as "1.31a" leaves no designer definition. Read as "1.2", it yields one
// from 65280 whose first own key is "~F1~ Help".
TEST(StatusLine, EmptyListAndVersion12) {
  NewDemoDesign();
  for (const char *version : {"1.31a", "1.2"}) {
    TStatusDef *defs = NewDesignStatusDefs();
    ScanText("  R.A.Y := R.B.Y - 1;\n  StatusLine := New(PVezAvuStatusLine, Init(R,\n    nil\n  ));\n");
    NextToken();
    ReadStatusLineCode(defs, version);
    TStatusDef *first = DesignDefs(defs);
    if (std::string(version) == "1.2") {
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(first->Min, 65280);
      EXPECT_EQ(DesignKeys(first)->Text, "~F1~ Help");
    } else {
      EXPECT_EQ(first, nullptr);
    }
    DisposeStatusDefs(defs);
  }
}

// The first created object gets id 1000. On an 80 by 23 desktop the popup sits at the bottom left,
// ten wide and four high, so its top is 23 - 4 = 19. Its clone gets 1001.
TEST(MenuObjects, NewPopupCloneAndNames) {
  NewDemoDesign();
  DesktopExtent = {0, 0, 80, 23};
  Word id = ObjCollection->Create(tvPopup);
  EXPECT_EQ(id, 1000);
  auto *pop = static_cast<TPopupObject *>(ObjCollection->FindObject(id));
  EXPECT_EQ(pop->Bounds.AX, 0);
  EXPECT_EQ(pop->Bounds.AY, 19);
  EXPECT_EQ(pop->Bounds.BX, 10);
  EXPECT_EQ(pop->Bounds.BY, 23);
  EXPECT_TRUE(IsEndMark(pop->Menu->Items));
  pop->Name = "Pop";
  // SetMenu replaces the popup's menu; the clone below copies this one.
  pop->SetMenu(NewMenu(NewItem("x", "", 0, 2000, 0, NewEndMark())));
  Word copyId = pop->Clone();
  ASSERT_EQ(copyId, 1001);
  auto *copy = static_cast<TPopupObject *>(ObjCollection->FindObject(copyId));
  std::string name = "unchanged";
  copy->GetName(name);
  EXPECT_EQ(name, ""); // a clone asks for a name when first edited
  EXPECT_EQ(copy->Menu->Items->Name, "x");
  EXPECT_NE(copy->Menu->Items, pop->Menu->Items); // a deep copy

  std::string mainName;
  // The main menu bar reports a fixed name rather than a Name field.
  DesignedApp->MainMenuBar()->GetName(mainName);
  EXPECT_EQ(mainName, "Main MenuBar");
}

// The main menu bar writes nothing in five stages, and only its marker line in SubProcCode. A bar
// created by the user writes a type declared from its Name.
TEST(MenuObjects, StagesOfTheMainAndOtherMenuBars) {
  NewDemoDesign();
  TMenuBarObject *main = DesignedApp->MainMenuBar();
  for (Byte stage : {InterfaceType, ImplementationCode, ResourceCode, RegisterRecord, RegisterCode}) {
    TCodeWriter w;
    main->WriteStage(w, stage);
    EXPECT_EQ(w.Text(), "") << int(stage);
  }
  TCodeWriter sub;
  main->WriteStage(sub, SubProcCode);
  EXPECT_EQ(sub.Text(), "{@#tvMenuBar 1#@}\r\n");

  Word id = ObjCollection->Create(tvMenuBar);
  auto *bar = static_cast<TMenuBarObject *>(ObjCollection->FindObject(id));
  bar->Name = "Other";
  TCodeWriter type;
  bar->WriteStage(type, InterfaceType);
  EXPECT_EQ(type.Text(),
            "  POther = ^TOther;\r\n  TOther = object(TMenuBar)\r\n    constructor Init;\r\n  end;\r\n\r\n");
  // With the clock on, the Called code also brings the clock to the front after the new menu bar
  // is inserted.
  Project.Clock = true;
  TCodeWriter called;
  bar->WriteStage(called, Called);
  EXPECT_EQ(called.Text(), "begin\r\n"
                           "          Application^.Delete(MenuBar);\r\n"
                           "          Discard(MenuBar);\r\n"
                           "          MenuBar := New(POther, Init);\r\n"
                           "          Application^.Insert(MenuBar);\r\n"
                           "          MenuBar^.DrawView;\r\n"
                           "          if Clock <> nil then\r\n"
                           "            Clock^.MakeFirst\r\n"
                           "        end;\r\n");
}

// Redefining a command with '&' gives it a new number, 130 here. The popup's item, the first
// designer status key and the application's link all follow the new number.
TEST(MenuObjects, ReplaceCommandReachesMenusStatusKeysAndLinks) {
  NewDemoDesign();
  Word cm = UserCommands.DefineCommand("cmMove"); // ordinary: 2001
  Word id = ObjCollection->Create(tvPopup);
  auto *pop = static_cast<TPopupObject *>(ObjCollection->FindObject(id));
  pop->SetMenu(NewMenu(NewItem("x", "", 0, cm, 0, NewEndMark())));
  // The first key after the chain in the first designer definition.
  DesignKeys(DesignDefs(DesignedApp->StatusDefs))->Command = cm;
  ObjCollection->AddLink(ApplicationID, cm, id);
  Word moved = UserCommands.DefineCommand("&cmMove"); // now disableable
  EXPECT_EQ(moved, 130);
  EXPECT_EQ(pop->Menu->Items->Command, moved);
  EXPECT_EQ(DesignKeys(DesignDefs(DesignedApp->StatusDefs))->Command, moved);
  Word target = 0;
  EXPECT_TRUE(ObjCollection->FindLink(ApplicationID, moved, target));
  EXPECT_EQ(target, id);
}

// A command with no name is reported and written as 4321, and read back as that number. Key 0
// comes out as kbNoKey and help context 0 as hcNoContext.
TEST(MenuTree, UnknownCommandIsWrittenAsItsNumber) {
  ReportRecorder reports;
  NewDemoDesign();
  TMenu *menu = NewMenu(NewItem("x", "", 0, 4321, 0, NewEndMark()));
  std::string text = ListText(menu->Items, 4);
  EXPECT_EQ(text, "    NewItem('x', '', kbNoKey, 4321, hcNoContext,\r\n    nil)");
  EXPECT_EQ(reports.Reports(), std::vector<std::string>{"Command not found -- FindCommandStr --"});
  TMenu *back = ReadList(text + "\r\n");
  EXPECT_EQ(back->Items->Command, 4321);
  DisposeMenu(menu);
  DisposeMenu(back);
}

// An element too long for one line of the unit (the reader keeps 255
// characters of a line) has its arguments on lines of their own and reads
// back the same; a text longer than a menu carries is cut when read.
TEST(MenuTree, LongElementsReadBackTheSame) {
  // Twenty nested submenus make the indentation grow. Names of the longest length a unit keeps
  // ensure that no line stays short.
  NewDemoDesign();
  Word cmGo = UserCommands.DefineCommand("cmGo");
  // Each quote is doubled when written, so this name doubles in length in the unit.
  const std::string quotes(MaxMenuTextInUnit, '\''); // pairs, kept as they are
  const std::string longText(MaxMenuTextInUnit, 'x');
  // Nested deep enough that the indentation adds up.
  TMenuItem *inner = NewItem(quotes, quotes, 0, cmGo, 0, NewEndMark());
  // Odd levels take the quote name and even levels the long x name; each level wraps the previous
  // tree as its submenu.
  for (int level = 0; level < 20; ++level)
    inner = NewSubMenu(level % 2 ? quotes : longText, 0, NewMenu(inner), NewEndMark());
  TMenu *menu = NewMenu(inner);
  std::string text = ListText(menu->Items, 4);
  size_t longest = 0;
  // Measures each CRLF-ended line. pos = end + 2 steps over the CRLF, and the last line runs to
  // the end of the text.
  for (size_t pos = 0; pos < text.size();) {
    size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    longest = std::max(longest, end - pos);
    pos = end + 2;
  }
  EXPECT_LE(longest, 255u);
  ReportRecorder reports;
  TMenu *back = ReadList(text + "\r\n  ));\r\n");
  EXPECT_EQ(ListText(back->Items, 4), text);
  EXPECT_TRUE(reports.Reports().empty());
  DisposeMenu(back);
  DisposeMenu(menu);

  // A name two characters too long loses them when read, and the cut is reported with the whole
  // name as read.
  TMenu *cut =
      ReadList("    NewItem('" + longText + "yz', '', kbNoKey, cmGo, hcNoContext,\r\n    nil)\r\n  ));\r\n");
  EXPECT_EQ(cut->Items->Name, longText);
  EXPECT_EQ(reports.Reports(),
            std::vector<std::string>{"Menu text cut to 160 characters: " + longText + "yz"});
  DisposeMenu(cut);
}

// A status key too long for one line of the unit reads back the same; a
// text longer than a key carries is cut when read.
TEST(StatusLine, LongKeysReadBackTheSame) {
  // A long command name and a text of quotes make the key's line too long. The reader must still
  // read it back the same, without reports.
  NewDemoDesign();
  // The command name is 155 characters long.
  Word cmPop = UserCommands.DefineCommand("cmPop" + std::string(150, 'x'));
  std::string text;
  // MaxMenuText / 2 pairs of "'a" fill the text; when written, its half made of quotes doubles.
  for (size_t i = 0; i < MaxMenuText / 2; ++i)
    text += "'a"; // every quote doubled when written
  TStatusDef *defs =
      WithFixedStatusDefs(NewStatusDef(10, 20, AddDesignerKeys(NewStatusKey(text, 0x3E00, cmPop))));
  TCodeWriter w;
  WriteStatusLineCode(w, defs);
  ReportRecorder reports;
  TStatusDef *back = NewDesignStatusDefs();
  ScanText("  R.A.Y := R.B.Y - 1;\r\n" + w.Text());
  NextToken();
  ReadStatusLineCode(back, "1.31a");
  TCodeWriter again;
  WriteStatusLineCode(again, back);
  EXPECT_EQ(again.Text(), w.Text());
  EXPECT_TRUE(reports.Reports().empty());
  DisposeStatusDefs(back);

  back = NewDesignStatusDefs();
  // A key text one character over MaxMenuTextInUnit is read back as MaxMenuTextInUnit characters.
  ScanText("  R.A.Y := R.B.Y - 1;\r\n  StatusLine := New(PVezAvuStatusLine, Init(R,\r\n    NewStatusDef(10, "
           "20,\r\n"
           "      NewStatusKey('" +
           std::string(MaxMenuTextInUnit + 1, 'k') +
           "', kbF4, cmPop,\r\n      nil),\r\n    nil)\r\n  ));\r\n");
  NextToken();
  ReadStatusLineCode(back, "1.31a");
  EXPECT_EQ(DesignKeys(DesignDefs(back))->Text, std::string(MaxMenuTextInUnit, 'k'));
  ASSERT_FALSE(reports.Reports().empty());
  // The first report names the cut and quotes the text as it was read.
  EXPECT_EQ(reports.Reports()[0],
            "Status key text cut to 160 characters: " + std::string(MaxMenuTextInUnit + 1, 'k'));
  DisposeStatusDefs(back);
  DisposeStatusDefs(defs);
}
