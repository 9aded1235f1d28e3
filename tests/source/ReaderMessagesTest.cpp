// Every message of the reader, produced by a small unit, with the line
// number the reader computes: the walk starts counting at 2 after the
// header line, so without a help file line ScanLineNo stands one above the
// file's line and the messages that subtract one name the file's line.
#include "SourceTestSupport.h"
#include "source/SourceReader.h"

namespace {
// Each case holds the name shown in the trace, the whole file text and the exact reports expected,
// in order.
struct MessageCase {
  const char *Name;
  std::string Text;
  std::vector<std::string> Expected;
};

// The header that every later case builds on is accepted without any message.
const std::string Header = "{@#Vexlo1.31a, Default#@}\r\n";
// The application marker gives the design an application, whose id 1 shows up as "HandleEvent of
// 1".
const std::string App = "{@#Application Demo#@}\r\n";

// The text goes into a fresh temporary DEMO.PAS. Only the recorded reports are returned; the
// read's own result is ignored.
std::vector<std::string> ReadText(const std::string &text) {
  ReportRecorder reports;
  TempDir dir;
  WriteWholeFile(dir.File("DEMO.PAS"), text);
  ReadVxlCodeFile(dir.File("DEMO.PAS"));
  return reports.Reports();
}
} // namespace

TEST(ReaderMessages, EveryMessageWithItsLine) {
  const MessageCase cases[] = {
      {"not a source file", "unit Demo;\r\n", {"Not a Vexlo file"}},
      {"version 1.1", "{@#Vexlo1.1, Default#@}\r\n", {"Versions lower than 1.2 not supported anymore!"}},
      {"version 1.0", "{@#Vexlo1.0, English#@}\r\n", {"Versions lower than 1.2 not supported anymore!"}},
      {"no version", "{@#Vexlo#@}\r\n", {"Versions lower than 1.2 not supported anymore!"}},
      {"version 1.2 accepted", "{@#Vexlo1.2, Default#@}\r\nend.\r\n", {}},
      {"unknown language",
       "{@#Vexlo1.31a, Klingon#@}\r\n",
       {"Language not recognized -- ReadConfiguration--"}},
      {"unknown option",
       "{@#Vexlo1.31a, Default, Sound, Help#@}\r\n{@#X.TXT#@}\r\n",
       {"Unrecognized Vexlo directive (Sound) at line 1."}},
      {"unknown directive", Header + App + "{@#Bogus#@}\r\n", {"Unknown Vexlo directive BOGUS at line 3."}},
      {"unknown directive after a help line",
       "{@#Vexlo1.31a, Default, Help#@}\n{@#X.TXT#@}\n" + App + "{@#Bogus#@}\n",
       {"Unknown Vexlo directive BOGUS at line 3."}},
      {"kind word in the wrong case",
       Header + "\r\n{@#tvdialog 1003#@}\r\n",
       {"Unknown Turbo Visiontype 'tvdialog'."}},
      {"kind word without a number",
       Header + "{@#tvDialog#@}\r\n",
       {"Number expected after tvXXXX directive."}},
      {"unknown stage", Header + "{@#Stage Bogus#@}\r\n", {"Unkown stage."}},
      // An application named like one of the unit's own markers could not
      // be told apart from them: the unit is refused.
      {"application without a name",
       Header + "{@#Application #@}\r\n",
       {"No usable application name at line 2."}},
      {"application named Stage",
       Header + "{@#Application Stage#@}\r\n",
       {"No usable application name at line 2."}},
      {"application named help",
       Header + "{@#Application help#@}\r\n",
       {"No usable application name at line 2."}},
      {"application named like a kind",
       Header + "{@#Application tvDemo#@}\r\n",
       {"No usable application name at line 2."}},
      {"old stage words", Header + "{@#Stage InterfaceUses#@}\r\n{@#Stage ImplementationType#@}\r\n", {}},
      {"stage without a word", Header + "\r\n{@#Stage 12#@}\r\n", {"Error parsing stage at line 4"}},
      {"marker without a word",
       Header + "{@#'x'#@}\r\n",
       {"Unexpected input when parsing VxlDirective at line 3 -- ReadVxlCodeFile --"}},
      {"link marker not followed by a marker",
       Header + App +
           "{@#Stage ImplementationCode#@}\r\n{@#Demo#@}\r\nprocedure TDemo.HandleEvent (var Event : "
           "TEvent);\r\n"
           "{@#cmGo#@}\r\noops\r\nbegin\r\nend;\r\n{@#Demo#@}\r\nend.\r\n",
       {"Source code corrupt? {@# expected in reading HandleEvent of 1 at line 7."}},
      {"link marker followed by another marker",
       Header + App +
           "{@#Stage ImplementationCode#@}\r\n{@#Demo#@}\r\nprocedure TDemo.HandleEvent (var Event : "
           "TEvent);\r\n"
           "{@#cmGo#@}\r\n{@#Help#@}\r\nbegin\r\nend;\r\n{@#Demo#@}\r\nend.\r\n",
       {"Source code corrupt? TurboVision directive expected at line 7."}},
      {"link marker with a keyword or a kind word",
       Header + App +
           "{@#Stage ImplementationCode#@}\r\n{@#Demo#@}\r\nprocedure TDemo.HandleEvent (var Event : "
           "TEvent);\r\n"
           "{@#end#@}\r\n{@#tvPopup 1000#@}\r\nbegin\r\nend;\r\n{@#Demo#@}\r\nend.\r\n",
       {"Source code corrupt? Command expected in reading HandleEvent of 1 at line 6.",
        "Source code corrupt? Command expected in reading HandleEvent of 1 at line 7."}},
      {"link marker with a name longer than Pascal tells apart",
       Header + App +
           "{@#Stage ImplementationCode#@}\r\n{@#Demo#@}\r\nprocedure TDemo.HandleEvent (var Event : "
           "TEvent);\r\n{@#cm" +
           std::string(62, 'x') + "#@}\r\nbegin\r\nend;\r\n{@#Demo#@}\r\nend.\r\n",
       {"Source code corrupt? Command expected in reading HandleEvent of 1 at line 6."}},
      {"unknown menu function",
       Header + "{@#Stage ImplementationCode#@}\r\n{@#tvPopup 1000#@}\r\nconstructor TPop.Init;\r\nvar\r\n  "
                "R : TRect;\r\n"
                "begin\r\n  R.Assign(0,19, 10,23);\r\n  inherited Init(R, NewMenu(\r\n    NewThing('x',\r\n  "
                "  nil)\r\n  ));\r\n"
                "end;\r\n{@#tvPopup#@}\r\nend.\r\n",
       {"Unknown menu function:     NewThing('x',"}},
  };
  for (const MessageCase &c : cases) {
    // The trace names the case, because the expected messages alone may repeat between cases.
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ReadText(c.Text), c.Expected);
  }
}

// A file that cannot be opened makes the read return false and reports the path as given.
TEST(ReaderMessages, MissingFile) {
  ReportRecorder reports;
  EXPECT_FALSE(ReadVxlCodeFile("/nonexistent/dir/NOFILE.PAS"));
  EXPECT_EQ(reports.Reports(), std::vector<std::string>{"Error opening file /nonexistent/dir/NOFILE.PAS."});
}

TEST(ReaderMessages, RefusedVersionLeavesNoApplicationCommands) {
  // A static local can be used by the captureless lambda, which lets the lambda convert to the
  // plain hook type.
  static bool enabled = true;
  SetApplicationCommandsProc = [](bool enable) { enabled = enable; };
  // A refused version leaves the application commands disabled, and an accepted unit enables them
  // again.
  ReadText("{@#Vexlo1.1, Default#@}\r\n");
  EXPECT_FALSE(enabled);
  ReadText(Header + "end.\r\n");
  EXPECT_TRUE(enabled);
  // Clearing the hook keeps later reads from calling into this test's lambda.
  SetApplicationCommandsProc = nullptr;
}
