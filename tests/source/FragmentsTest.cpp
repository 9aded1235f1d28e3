// The shared fragment readers and writers and the quote helpers.
#include "SourceTestSupport.h"
#include "source/FragmentWriters.h"
#include "source/Quotes.h"
#include "source/SourceReader.h"

// The cases show three different rules. DoubleQuotes doubles every quote, so "It''s" becomes
// "It''''s". UndoubleQuotes collapses each pair to one quote and keeps a lone quote, so "'''"
// gives "''". DoubleQuotesKeepPairs keeps an existing pair and doubles only a lone quote, so
// "a''b'c" gives "a''b''c".
TEST(Quotes, DoublingAndUndoubling) {
  const struct {
    const char *Text, *Doubled, *Undoubled, *KeepPairs;
  } cases[] = {
      {"", "", "", ""},       {"It's", "It''s", "It's", "It''s"}, {"It''s", "It''''s", "It's", "It''s"},
      {"'", "''", "'", "''"}, {"'''", "''''''", "''", "''''"},    {"a''b'c", "a''''b''c", "a'b'c", "a''b''c"},
  };
  for (const auto &c : cases) {
    // Naming the input text in the trace shows which case failed.
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(DoubleQuotes(c.Text), c.Doubled);
    EXPECT_EQ(UndoubleQuotes(c.Text), c.Undoubled);
    EXPECT_EQ(DoubleQuotesKeepPairs(c.Text), c.KeepPairs);
    // Keeping pairs is idempotent: text read back is not doubled again.
    EXPECT_EQ(DoubleQuotesKeepPairs(DoubleQuotesKeepPairs(c.Text)), c.KeepPairs);
  }
}

// Each named bit contributes its name, in the order of its bit, and the names are joined with " +
// ". For example, 0x0009 gives ofSelectable + ofFramed and 0x0300 gives ofCenterX + ofCenterY.
// Flags of 0 write nothing, even when Set is true. Set picks "or" and clearing picks "and not".
// The prefix goes before both sides of the assignment.
TEST(FragmentWriters, Options) {
  const struct {
    Word Flags;
    const char *Prefix;
    bool Set;
    const char *Line;
  } cases[] = {
      {0, "P^.", true, ""},
      {0x0009, "P^.", true, "  P^.Options := P^.Options or (ofSelectable + ofFramed);\r\n"},
      {0x0009, "", false, "  Options := Options and not (ofSelectable + ofFramed);\r\n"},
      {0x0300, "", true, "  Options := Options or (ofCenterX + ofCenterY);\r\n"},
      {0x07FF, "", true,
       "  Options := Options or (ofSelectable + ofTopSelect + ofFirstClick + ofFramed + ofTileable + "
       "ofCenterX + "
       "ofCenterY + ofValidate);\r\n"},
      {0x0070, "", true, "  Options := Options or ();\r\n"}, // only bits without a name
  };
  for (const auto &c : cases) {
    // A fresh writer for each case makes Text hold only this case's line.
    TCodeWriter w;
    WriteOptions(w, c.Flags, c.Prefix, c.Set);
    // Streaming the flags into the failure message identifies the case, because the cases have no
    // trace name.
    EXPECT_EQ(w.Text(), c.Line) << c.Flags;
  }
}

// The three writers append to one writer in call order. The name MyBar becomes RMyBar for the
// record, TMyBar for the type and PMyBar for the pointer. The number 1002 becomes ObjType, and
// every line ends in CR LF.
TEST(FragmentWriters, Registration) {
  TCodeWriter w;
  WriteStreamRec(w, "MyBar", 1002);
  WriteRegisterType(w, "MyBar");
  WriteRezPut(w, "MyBar");
  EXPECT_EQ(w.Text(), "const\r\n"
                      "  RMyBar:TStreamRec = (\r\n"
                      "    ObjType : 1002;\r\n"
                      "    VmtLink : Ofs(TypeOf(TMyBar)^);\r\n"
                      "    Load : @TMyBar.Load;\r\n"
                      "    Store : @TMyBar.Store\r\n"
                      "  );\r\n"
                      "\r\n"
                      "  RegisterType(RMyBar);\r\n"
                      "  P := New(PMyBar, Init);\r\n"
                      "  RezFile.Put(P, 'MyBar');\r\n"
                      "  Dispose(P, Done);\r\n");
}

TEST(FragmentWriters, HandleEventOnlyWithLinks) {
  // The demo design is rebuilt, so the links, commands and object ids start from the same state in
  // every test.
  NewDemoDesign();
  // The popup is named Pop so that its link writes New(PPop, Init). As the marker shows, it gets
  // id 1000.
  Word popup = ObjCollection->Create(tvPopup);
  static_cast<TPopupObject *>(ObjCollection->FindObject(popup))->Name = "Pop";
  TCodeWriter none;
  // Object 1005 has no links yet, so no HandleEvent method is written at all.
  WriteHandleEvent(none, 1005, "Nobody");
  EXPECT_EQ(none.Text(), "");

  // cmOne is defined after cmTwo but written before it, so the output follows the command values,
  // not the order of definition. The leading & is not part of the written name.
  Word cmTwo = UserCommands.DefineCommand("cmTwo"), cmOne = UserCommands.DefineCommand("&cmOne");
  // A link to MainMenuBarID writes the menu bar rebuild sequence, and its marker reads "tvMenuBar
  // 1".
  ObjCollection->AddLink(1005, cmTwo, MainMenuBarID);
  ObjCollection->AddLink(1005, cmOne, popup);
  TCodeWriter w;
  // The owner name Owner produces the method header of TOwner.
  WriteHandleEvent(w, 1005, "Owner");
  // Links in command order: the disableable command (130) comes first.
  EXPECT_EQ(w.Text(), "\r\n"
                      "procedure TOwner.HandleEvent (var Event : TEvent);\r\n"
                      "{@#cmOne#@}\r\n"
                      "{@#tvPopup 1000#@}\r\n"
                      "{@#cmTwo#@}\r\n"
                      "{@#tvMenuBar 1#@}\r\n"
                      "begin\r\n"
                      "  inherited HandleEvent(Event);\r\n"
                      "  if Event.What and evCommand <> 0 then  begin\r\n"
                      "    case Event.Command of\r\n"
                      "      cmOne : begin\r\n"
                      "          Application^.ExecView(New(PPop, Init));\r\n"
                      "        end;\r\n"
                      "      cmTwo : begin\r\n"
                      "          Application^.Delete(MenuBar);\r\n"
                      "          Discard(MenuBar);\r\n"
                      "          Application^.InitMenuBar;\r\n"
                      "          Application^.Insert(MenuBar);\r\n"
                      "          MenuBar^.DrawView;\r\n"
                      "        end;\r\n"
                      "    end;  { of case }\r\n"
                      "  end;\r\n"
                      "end;\r\n");
}

// ReadBounds skips tokens until the first R.Assign and reads its four numbers. A stray "R ." or
// another statement before it does not stop the search. With no R.Assign before the end of the
// input, all four values come out 0.
TEST(FragmentReaders, Bounds) {
  const struct {
    const char *Text;
    TBounds Expected;
  } cases[] = {
      {"  R.Assign(5,3, 25,9);\n", {5, 3, 25, 9}},
      {"  X := 1; R.Assign(0, 1, 2, 3);\n", {0, 1, 2, 3}},
      {"  R.Bogus; R . R.Assign(7,8,9,10);\n", {7, 8, 9, 10}},
      {"  nothing here\n", {0, 0, 0, 0}}, // the end of the input gives nothing
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text);
    // ScanText makes the case text the scanner's input.
    ScanText(c.Text);
    TBounds b;
    ReadBounds(b);
    EXPECT_EQ(b.AX, c.Expected.AX);
    EXPECT_EQ(b.AY, c.Expected.AY);
    EXPECT_EQ(b.BX, c.Expected.BX);
    EXPECT_EQ(b.BY, c.Expected.BY);
  }
}

// The cases trace the bit arithmetic. In "clear", 0x000B and not 0x0009 leaves 0x0002. In "several
// lines", 0x0001 or 0x0008 gives 0x0009, then clearing 0x0001 leaves 0x0008. This shows that
// consecutive options lines are all applied. A line without Options leaves the value as it was. A
// bad flag or a number leaves it unchanged and reports the line text.
TEST(FragmentReaders, Options) {
  const struct {
    const char *Name;
    std::string Text;
    Word Before, After;
    std::vector<std::string> Messages;
  } cases[] = {
      {"set", "  Options := Options or (ofSelectable + ofFramed);\nnext\n", 0, 0x0009, {}},
      {"clear", "  P^.Options := P^.Options and not (ofSelectable + ofFramed);\nnext\n", 0x000B, 0x0002, {}},
      {"centered", "  Options := Options or ofCentered;\nnext\n", 0, 0x0300, {}},
      {"several lines",
       "  Options := Options or (ofFramed);\n  Options := Options and not (ofSelectable);\nnext\n",
       0x0001,
       0x0008,
       {}},
      {"no options line", "  HelpCtx := 5;\n  Foo := 1;\n", 0x0001, 0x0001, {}},
      {"unknown flag",
       "  Options := Options or (ofBogus);\nnext\n",
       0,
       0,
       {"Unknown ofXXXX flag when parsing line   Options := Options or (ofBogus); at 1."}},
      {"not a word",
       "  Options := Options or (12);\nnext\n",
       0,
       0,
       {"Error parsing line   Options := Options or (12); at 1."}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    ReportRecorder reports;
    // The second argument is the line number that the messages report, here "at 1".
    ScanText(c.Text, 1);
    // Starting from Before lets the clearing cases begin with bits already set.
    Word options = c.Before;
    ReadOptions(options);
    EXPECT_EQ(options, c.After);
    EXPECT_EQ(reports.Reports(), c.Messages);
  }
  // The token after the options is left for the caller.
  ScanText("  Options := Options or (ofFramed);\n  Other := 1;\n");
  Word options = 0;
  ReadOptions(options);
  // After ReadOptions, the next token is the statement that follows. Its written form comes back
  // in upper case, so "Other" reads as OTHER.
  EXPECT_EQ(NextToken(), tkIdentifier);
  EXPECT_EQ(TokenAsWritten, "OTHER");
}

TEST(FragmentReaders, HelpCtx) {
  NewDemoDesign();
  // The value returned for hcMyTopic is what a named help constant resolves to in the first case.
  Word topic = HelpCtxs->ReplaceHelpText(0, "hcMyTopic", "text", "");
  const struct {
    const char *Text;
    Word Value;
    std::vector<std::string> Messages;
  } cases[] = {
      {"  Self.HelpCtx := hcMyTopic;\n", topic, {}},
      {"  P^.HelpCtx := 1234;\n", 1234, {}},
      {"  HelpCtx = 3; HelpCtx := 7;\n", 7, {}},
      {"  HelpCtx := 'x';\n", 0, {"Error reading HelpCtx -- ReadHelpCtx2"}},
      {"  HelpCtx := hcMissing;\n", 0, {"hcConstant hcMissing not found -- FindHelpCtxOfhcConstant --"}},
      {"  no help context\n", 0, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text);
    ReportRecorder reports;
    ScanText(c.Text);
    EXPECT_EQ(ReadHelpCtx2(), c.Value);
    EXPECT_EQ(reports.Reports(), c.Messages);
  }
}

// ReadArgumentList splits the first call's arguments at top-level commas. A nested call such as
// F(a, b) stays one argument, and the spaces around each argument are dropped. An empty call gives
// one empty argument, and text with no call gives none.
TEST(FragmentReaders, ArgumentList) {
  const struct {
    const char *Text;
    std::vector<std::string> Args;
  } cases[] = {
      {"  P := New(PButton, Init(R, '~O~K', cmOK, bfDefault));\n",
       {"PButton", "Init(R, '~O~K', cmOK, bfDefault)"}},
      {"  Init(R,   'a' ,  b  );\n", {"R", "'a'", "b"}},
      {"  Init();\n", {""}},
      {"  Init(R, F(a, b), c);\n", {"R", "F(a, b)", "c"}},
      {"  Init(R, NewSItem('x', nil));\n", {"R"}}, // cluster items are read by their own reader
      {"  no call\n", {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text);
    ScanText(c.Text);
    // Pre-filling the list with "stale" shows that the list is replaced, not appended to.
    std::vector<std::string> list{"stale"};
    ReadArgumentList(list);
    EXPECT_EQ(list, c.Args);
  }
}

TEST(FragmentReaders, HandleEventAddsLinksAndCreatesTargets) {
  NewDemoDesign();
  // cmKnown is defined before reading, so it keeps value 130. cmFresh is unknown and must be
  // defined by the reader.
  Word cmKnown = UserCommands.DefineCommand("&cmKnown"); // 130: keeps its class
  ScanText("procedure TBar.HandleEvent (var Event : TEvent);\n"
           "{@#cmKnown#@}\n"
           "{@#tvPopup 1007#@}\n"
           "{@#cmFresh#@}\n"
           "{@#tvMenuBar 1#@}\n"
           "begin\n"
           "  case Event.Command of\n"
           "    cmKnown : begin\n"
           "      end;\n"
           "  end;\n"
           "end;\n"
           "{@#tvMenuBar#@} rest\n"
           "after\n");
  // Each command marker is paired with the object marker after it, and the link is filed under
  // owner 1005.
  ReadHandleEvent(1005);
  Word target = 0;
  EXPECT_TRUE(ObjCollection->FindLink(1005, cmKnown, target));
  EXPECT_EQ(target, 1007);
  EXPECT_EQ(cmKnown, 130);
  Word cmNew = UserCommands.GetValue("cmFresh");
  // The reader defines the unknown command with value 2001.
  EXPECT_EQ(cmNew, 2001);
  EXPECT_TRUE(ObjCollection->FindLink(1005, cmNew, target));
  EXPECT_EQ(target, MainMenuBarID);
  ASSERT_NE(ObjCollection->FindObject(1007), nullptr);
  EXPECT_EQ(ObjCollection->FindObject(1007)->Kind, tvPopup);
  // The popup 1007 named in a marker did not exist, so it is created and the next free id moves
  // one past it.
  EXPECT_EQ(ObjCollection->NextObjectID, 1008);
  // The closing marker's line is dropped.
  EXPECT_EQ(NextToken(), tkIdentifier);
  EXPECT_EQ(yytext, "AFTER");
}

TEST(FragmentReaders, HandleEventEndsAtTheEndOfInput) {
  ReportRecorder reports;
  NewDemoDesign();
  ScanText("procedure TBar.HandleEvent (var Event : TEvent);\n{@#cmX#@}\n", 2);
  ReadHandleEvent(1005);
  EXPECT_EQ(NextToken(), tkEndOfInput);
  EXPECT_EQ(reports.Reports(),
            std::vector<std::string>{
                "Source code corrupt? {@# expected in reading HandleEvent of 1005 at line 3."});
}

// Object kinds set Kind and Id. Keywords match in any case, as with "application", "hsxxxx" and
// "IdXxXx". The design's application name Demo matches only as written, so "demo" is an error. A
// quoted string, or a marker closed before any word, gives drNoWord.
TEST(FragmentReaders, DirectiveKinds) {
  // The recorder collects the error cases' reports, so they do not reach any other output. They
  // are not checked here.
  ReportRecorder reports;
  NewDemoDesign();
  const struct {
    const char *Text;
    TDirectiveCode Code;
    Byte Kind;
    Word Id;
  } cases[] = {
      {"tvDialog 1003", drObject, tvDialog, 1003},
      {"tv3DDialog 5", drObject, tv3DDialog, 5},
      {"tvWindow 1", drObject, tvWindow, 1},
      {"application X", drAPPLICATION, 0, 0},
      {"HELP", drHELP, 0, 0},
      {"hsxxxx", drHSXXXX, 0, 0},
      {"IdXxXx", drIDXXXX, 0, 0},
      {"Stage X", drSTAGE, 0, 0},
      {"Demo", drApplication, 0, 0},
      {"demo", drError, 0, 0},
      {"tvBogus 1", drError, 0, 0},
      {"'text'", drNoWord, 0, 0},
      {"#@}\nStage X", drNoWord, 0, 0}, // a marker stands on one line
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text);
    ScanText(std::string("{@#") + c.Text);
    EXPECT_EQ(NextToken(), tkDirectiveOpen);
    // Kind and id start at 0, so the cases that are not object markers expect 0 for both.
    Byte kind = 0;
    Word id = 0;
    EXPECT_EQ(ReadDirective(kind, id), c.Code);
    EXPECT_EQ(kind, c.Kind);
    EXPECT_EQ(id, c.Id);
  }
}

// The search skips a directory that has the file's name and moves to the next VXLINPUT entry,
// where it matches the file case-insensitively and returns its name as stored. A file found
// nowhere gives "".
TEST(SearchFile, ProgramDirectoryThenVxlinputThenPath) {
  TempDir first, second;
  WriteWholeFile(second.File("vezavu.inc"), "x");
  std::filesystem::create_directories(first.File("VEZAVU.INC")); // a directory is not the file
  // The old VXLINPUT value is saved and restored after the checks, so later tests see the
  // environment unchanged.
  const char *oldInput = std::getenv("VXLINPUT");
  std::string saved = oldInput ? oldInput : "";
  ::setenv("VXLINPUT", (first.Path.string() + ";" + second.Path.string()).c_str(), 1);
  EXPECT_EQ(SearchFile("VEZAVU.INC"), second.File("vezavu.inc"));
  EXPECT_EQ(SearchFile("NOSUCH.TVR"), "");
  if (oldInput)
    ::setenv("VXLINPUT", saved.c_str(), 1);
  else
    ::unsetenv("VXLINPUT");
}
