// The application object of a new design and its code: the constructor
// under the option combinations, the help file path, the heap reserve read
// back, and the option switches with their units and commands.
#include "../source/SourceTestSupport.h"
#include "menus/StatusLine.h"
#include "source/SourceReader.h"

namespace {
// Writes one stage of the designed application's code with a fresh writer and returns the text, so
// a test can compare a whole stage as a string.
std::string Stage(Byte stage) {
  TCodeWriter w;
  DesignedApp->WriteStage(w, stage);
  return w.Text();
}
} // namespace

// A new design holds only the main menu bar, as object 1. Its system menu has a single item,
// About, bound to cmAbout (2000). Each menu list ends with an end mark after its last item.
TEST(DesignedApp, NewDesign) {
  NewDemoDesign();
  EXPECT_EQ(ObjCollection->Count(), 1);
  TMenuBarObject *main = DesignedApp->MainMenuBar();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->ObjectID, 1);
  EXPECT_EQ(main->Lefthand, "MenuBar");
  EXPECT_EQ(main->Pointer, "PMenuBar");
  // The menu bar's ID 1 lies below the numbers given to new objects, which start at 1000, as the
  // Create call at the end confirms.
  EXPECT_EQ(ObjCollection->NextObjectID, 1000);
  EXPECT_EQ(UserCommands.GetValue("cmAbout"), 2000);
  TMenuItem *system = main->Menu->Items;
  EXPECT_EQ(system->Name, "~\xF0~");
  EXPECT_EQ(system->Command, 0);
  EXPECT_EQ(system->SubMenu->Items->Name, "~A~bout...");
  EXPECT_EQ(system->SubMenu->Items->Command, 2000);
  EXPECT_TRUE(IsEndMark(system->SubMenu->Items->Next));
  EXPECT_TRUE(IsEndMark(system->Next));
  // Objects created next are numbered from 1000; a second menu bar too.
  EXPECT_EQ(ObjCollection->Create(tvMenuBar), 1000);
}

TEST(DesignedApp, ConstructorUnderTheOptions) {
  // The help file keeps its directory but its extension becomes .HLP: demo.txt turns into demo.HLP
  // and DEMO gains .HLP. With TVToys the field assigned is HelpFileName instead of HFileName. With
  // neither editor nor help, no constructor is written at all.
  const struct {
    bool Editor, Help, TVToys;
    const char *HelpFile;
    const char *Constructor; // "" when none is written
  } cases[] = {
      {false, false, false, "", ""},
      {true, false, false, "",
       "constructor TDemo.Init;\r\nbegin\r\n  MaxHeapSize := (MemAvail - 0) div 16;\r\n"
       "  TVezAvu.Init;\r\nend;\r\n\r\n"},
      {false, true, false, "HELP\\DEMO.TXT",
       "constructor TDemo.Init;\r\nbegin\r\n  TVezAvu.Init;\r\n  HFileName := "
       "'HELP\\DEMO.HLP';\r\nend;\r\n\r\n"},
      {false, true, true, "doc/demo.txt",
       "constructor TDemo.Init;\r\nbegin\r\n  TVezAvu.Init;\r\n  HelpFileName := "
       "'doc/demo.HLP';\r\nend;\r\n\r\n"},
      {false, true, false, "DEMO",
       "constructor TDemo.Init;\r\nbegin\r\n  TVezAvu.Init;\r\n  HFileName := 'DEMO.HLP';\r\nend;\r\n\r\n"},
  };
  // Every case starts from a new design, so options set by the previous case cannot carry over.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Constructor);
    NewDemoDesign();
    SwitchEditorOption(c.Editor);
    Project.Help = c.Help;
    Project.HelpFile = c.HelpFile;
    SwitchTVToysOption(c.TVToys);
    std::string code = Stage(ImplementationCode);
    // The constructor must sit between the application's marker line and InitMenuBar, so comparing
    // the prefix checks both its text and its place. An empty Constructor means InitMenuBar
    // follows the marker directly.
    std::string expected = std::string("{@#Demo#@}\r\n") + c.Constructor + "procedure TDemo.InitMenuBar;\r\n";
    EXPECT_EQ(code.substr(0, expected.size()), expected);
    std::string type = Stage(InterfaceType);
    // The interface type declares Init exactly when a constructor body is written, that is when
    // the editor or help option is on.
    EXPECT_EQ(type.find("    constructor Init;\r\n") != std::string::npos, c.Editor || c.Help);
  }
}

// A heap reserve written into the MaxHeapSize line must be read back from the unit. Writing the
// unit again must then give the same text byte for byte, with no reports.
TEST(DesignedApp, HeapReserveIsReadBackFromTheConstructor) {
  ReportRecorder reports;
  TempDir dir;
  NewDemoDesign();
  SwitchEditorOption(true);
  DesignedApp->HeapReserve = 4096;
  std::string unit = UnitText();
  EXPECT_NE(unit.find("  MaxHeapSize := (MemAvail - 4096) div 16;\r\n"), std::string::npos);
  WriteWholeFile(dir.File("DEMO.PAS"), unit);
  ASSERT_TRUE(ReadVxlCodeFile(dir.File("DEMO.PAS")));
  EXPECT_EQ(DesignedApp->HeapReserve, 4096);
  // Reading the MaxHeapSize line sets only HeapReserve; the project's BufferSize stays 0.
  EXPECT_EQ(Project.BufferSize, 0);
  EXPECT_EQ(UnitText(), unit);
  EXPECT_TRUE(reports.Reports().empty());
}

// Switching an option on adds its units and standard commands. Switching it on twice adds them
// only once, and switching it off removes them again.
TEST(DesignedApp, OptionSwitchesKeepUnitsOnce) {
  NewDemoDesign();
  SwitchEditorOption(true);
  SwitchEditorOption(false);
  SwitchEditorOption(true);
  // After on, off and on, each editor unit is listed exactly once.
  EXPECT_EQ(ImplementationUnits->UnitCount("Memory"), 1);
  EXPECT_EQ(ImplementationUnits->UnitCount("Editors"), 1);
  Word value = 0;
  EXPECT_TRUE(StandardCommands.LookupName("cmFind", value));
  SwitchEditorOption(false);
  // With the editor off, both units are gone and editor commands such as cmSave are no longer
  // standard names.
  EXPECT_EQ(ImplementationUnits->Count(), 0);
  EXPECT_FALSE(StandardCommands.LookupName("cmSave", value));
  // A memo keeps "Editors" referenced: the editor commands stay.
  ImplementationUnits->AddUnit("Editors");
  // Switching on and off must remove only the option's own reference to Editors, not the one added
  // by hand above.
  SwitchEditorOption(true);
  SwitchEditorOption(false);
  EXPECT_TRUE(StandardCommands.LookupName("cmFind", value));

  // TVToys behaves the same way, for its unit toyPrefs and for help commands such as
  // cmHelpContents.
  SwitchTVToysOption(true);
  EXPECT_EQ(ImplementationUnits->UnitCount("toyPrefs"), 1);
  EXPECT_TRUE(StandardCommands.LookupName("cmHelpContents", value));
  SwitchTVToysOption(false);
  EXPECT_EQ(ImplementationUnits->UnitCount("toyPrefs"), 0);
  EXPECT_FALSE(StandardCommands.LookupName("cmHelpContents", value));
}

// The header marker lists the version, language and options separated by commas. The next two
// markers give the help file and the application name, and the uses clause of the implementation
// follows.
TEST(DesignedApp, HeaderOptionsAreReadInAnyOrder) {
  ReportRecorder reports;
  TempDir dir;
  WriteWholeFile(dir.File("DEMO.PAS"),
                 "{@#Vexlo1.31a, Dutch, Editor, Help, TVToys#@}\r\n{@#MY.HLP#@}\r\n"
                 "{@#Application Demo#@}\r\nimplementation\r\nuses Memory, Editors, toyPrefs,"
                 " KXUtil, \r\n     Extra, more_units;\r\nend.\r\n");
  ASSERT_TRUE(ReadVxlCodeFile(dir.File("DEMO.PAS")));
  EXPECT_TRUE(Project.Help);
  EXPECT_TRUE(Project.Editor);
  EXPECT_TRUE(Project.TVToys);
  EXPECT_EQ(Project.HelpFile, "MY.HLP");
  EXPECT_EQ(Project.Language, langDutch);
  EXPECT_EQ(Project.AppName, "Demo");
  EXPECT_EQ(Project.UnitName, "DEMO");
  // Units that the options account for (Memory, Editors, toyPrefs, KXUtil) are not user units.
  // Only the rest are, kept in their written order, even though the uses list runs over a line
  // break.
  EXPECT_EQ(*UserUnits, (std::vector<std::string>{"Extra", "more_units"}));
  // Editors is counted once, although both the Editor option and the uses clause name it.
  EXPECT_EQ(ImplementationUnits->UnitCount("Editors"), 1);
  EXPECT_TRUE(reports.Reports().empty());
  // The walk ended at "end.": nothing after it is read.
}
