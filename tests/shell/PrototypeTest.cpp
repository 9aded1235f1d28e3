#include <vector>

#include "DesignerFixture.h"
#include "application/DesignedApp.h"
#include "design/ObjectDialogs.h"
#include "design/ToolDialogs.h"
#include "help/HelpTextDialogs.h"
#include "menus/MenuObjects.h"
#include "support/FileUtil.h"
#include "tv/Palettes.h"

namespace {

// An object whose editor only counts its runs.
int ProbeEdits = 0;
class TProbeObject : public TDesignObject {
public:
  void Edit() override { ++ProbeEdits; }
  void GetName(std::string &text) override { text = "Probe " + std::to_string(ObjectID); }
};
constexpr Byte ProbeKind = 14; // a kind without an implementation of its own

class PrototypeTest : public DesignerTest {
protected:
  void SetUp() override {
    DesignerTest::SetUp();
    if (!ObjectHooks.Lookup(ProbeKind))
      ObjectHooks.Insert(ProbeKind, [] { return std::unique_ptr<TDesignObject>(new TProbeObject); });
    ProbeEdits = 0;
    StartNewDesign();
    Project.AppName = "Demo";
    SetProjectFileName(Project, Dir / "DEMO.PAS");
    PrototypeHooks.ShowHelp = [](const std::string &file, Word helpCtx) {
      ShownHelp.push_back(file + "@" + std::to_string(helpCtx));
    };
    ShownHelp.clear();
  }
  // Runs Edit: the script runs inside the prototype and must leave it
  // with Alt+X; then the designer leaves without saving.
  void RunEdit() {
    Driver.QueueKey(kbAltX);
    Driver.QueueCall([] { SetDesignModified(false); });
    Driver.QueueCommand(cmQuit);
    App->PutEvent(*[] {
      static TEvent e;
      e.What = evCommand;
      e.Command = cmEditDesign;
      return &e;
    }());
    EXPECT_TRUE(RunDesigner());
  }
  static std::vector<std::string> ShownHelp;
};
std::vector<std::string> PrototypeTest::ShownHelp;

TEST_F(PrototypeTest, EditRunsTheDesignedApplicationAndReturns) {
  Driver.QueueCall([] {
    std::string bar = ScreenRowText(0);
    EXPECT_EQ(bar.find("File"), std::string::npos) << bar;
    EXPECT_NE(bar.find('\xF0'), std::string::npos) << bar;
    EXPECT_NE(ScreenRowText(24).find("F1 Help  F10 Menu  Alt+X Exit"), std::string::npos);
    EXPECT_EQ(DesignerHelpCtx, hcEditMode);
  });
  // The design's menu bar is live: its system menu drops with F10.
  Driver.QueueKey(kbF10);
  Driver.QueueKey(kbEnter);
  ExpectShown("About...");
  Driver.QueueKey(kbEsc);
  Driver.QueueKey(kbEsc);
  Driver.QueueKey(kbAltX);
  Driver.QueueCall([] {
    EXPECT_NE(ScreenRowText(0).find("File  Edit"), std::string::npos);
    EXPECT_TRUE(DesignModified()); // Edit marks the design changed
    EXPECT_EQ(Application, Designer);
  });
  Driver.QueueCall([] { SetDesignModified(false); });
  Driver.QueueCommand(cmQuit);
  App->PutEvent(*[] {
    static TEvent e;
    e.What = evCommand;
    e.Command = cmEditDesign;
    return &e;
  }());
  EXPECT_TRUE(RunDesigner());
}

TEST_F(PrototypeTest, EditWithoutANameAsksForOneFirst) {
  Project.AppName.clear();
  Driver.QueueCommand(cmEditDesign);
  Answer("Application Configuration", cmCancel);
  Driver.QueueCall([this] { EXPECT_TRUE(OnScreen("File Edit App")); });
  Driver.QueueCommand(cmQuit);
  EXPECT_TRUE(RunDesigner());
}

TEST_F(PrototypeTest, LocalMenuOpensFromTheKeyAndFromTheDesktop) {
  // A link on the local menu's own command must not be opened by it.
  Word probe = ObjCollection->Create(ProbeKind);
  ObjCollection->AddLink(ApplicationID, cmLocalObjects, probe);
  Driver.QueueKey(kbAltF10);
  Driver.QueueCall([] {
    // The fixed box (10, 6) of the desktop, which starts on row 1.
    EXPECT_EQ(ScreenRowText(8, 12, 13), "Statusline...");
    EXPECT_EQ(DesignerDialogs, 1);
  });
  Driver.QueueText("o");
  ExpectShown("Objects");
  ExpectShown("Main MenuBar");
  ExpectShown("Probe");
  Driver.QueueKey(kbEsc);
  // A click on the background: the box at (x - 6, y - 1).
  Driver.QueueClick(40, 12);
  Driver.QueueCall([] { EXPECT_EQ(ScreenRowText(12, 36, 13), "Statusline..."); });
  Driver.QueueKey(kbEsc);
  // Near the corner the box moves inside the desktop.
  Driver.QueueClick(79, 23);
  Driver.QueueCall([this] {
    EXPECT_TRUE(OnScreen("Reporter"));
    EXPECT_NE(ScreenRowText(23).find("\xC0"), std::string::npos); // the box's lower corner
  });
  Driver.QueueKey(kbEsc);
  Driver.QueueCall([] { EXPECT_EQ(DesignerDialogs, 0); });
  RunEdit();
  EXPECT_EQ(ProbeEdits, 0);
}

TEST_F(PrototypeTest, LinkedCommandsOpenTheirObjectEvenWithLowByteNine) {
  Word probe = ObjCollection->Create(ProbeKind);
  ObjCollection->AddLink(ApplicationID, 2057, probe);
  Driver.QueueCommand(2057);
  Driver.QueueCommand(2058); // no link: nothing happens
  RunEdit();
  EXPECT_EQ(ProbeEdits, 1);
  EXPECT_TRUE(ShownHelp.empty());
}

TEST_F(PrototypeTest, HelpKeysFindTheirHelpFiles) {
  Project.HelpFile = "DEMOHELP";
  // F1: the design's help file, missing.
  Driver.QueueKey(kbF1);
  Answer("Helpfile " + Dir / "DEMOHELP.HLP could not be found.", cmOK);
  // Ctrl+F1: the designer's, missing too.
  Driver.QueueKey(kbCtrlF1);
  Answer("Vexlo helpfile could not be found.", cmOK);
  Driver.QueueCall([this] {
    writeFile(Dir / "demohelp.hlp", "x");
    ASSERT_TRUE(CopyFiles(std::string(VEXLO_BIN_DIR) + "/VXLHELP.HLP", Dir.path(), 0));
  });
  Driver.QueueKey(kbF1);
  Driver.QueueKey(kbCtrlF1);
  RunEdit();
  ASSERT_EQ(ShownHelp.size(), 2u);
  EXPECT_EQ(ShownHelp[0], Dir / "demohelp.hlp@0");
  EXPECT_EQ(ShownHelp[1], Dir / "VXLHELP.HLP@4003");
}

TEST_F(PrototypeTest, ObjectsDialogNewDelAndTheFirstLine) {
  Driver.QueueCall([] { EXPECT_FALSE(TView::CommandEnabled(244)); }); // one object: no Del
  // New: the object-type popup; Define, PopupMenu.
  Driver.QueueCommand(245);
  ExpectShown("Predefined");
  Driver.QueueText("d");
  Driver.QueueText("p");
  // The new popup asks for its name and runs for editing.
  Driver.QueueText("Pick");
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbEsc);
  Driver.QueueCall([] {
    EXPECT_EQ(ObjCollection->Count(), 2);
    EXPECT_TRUE(TView::CommandEnabled(244));
  });
  // Del on the first line is refused without a question.
  Driver.QueueKey(kbCtrlPgUp);
  Driver.QueueCommand(244);
  Driver.QueueCall([] { EXPECT_EQ(ObjCollection->Count(), 2); });
  Driver.QueueKey(kbDown);
  Driver.QueueCommand(244);
  Answer("Delete this item?", cmNo);
  Driver.QueueCommand(244);
  Answer("Delete this item?", cmYes);
  Driver.QueueCall([] {
    EXPECT_EQ(ObjCollection->Count(), 1);
    EXPECT_FALSE(TView::CommandEnabled(244));
  });
  Driver.QueueCommand(cmOK);
  RunObjectsDialog();
  EXPECT_FALSE(TView::CommandEnabled(240));
}

TEST_F(PrototypeTest, RemoveLinkBoxAnswers) {
  struct {
    Word Answer;
    bool LinkKept, ObjectKept;
  } cases[] = {{cmYes, false, true}, {cmNo, false, false}, {cmCancel, true, true}};
  for (auto &c : cases) {
    SCOPED_TRACE(c.Answer);
    Word probe = ObjCollection->Create(ProbeKind);
    ObjCollection->AddLink(ApplicationID, 2100, probe);
    Answer("Press `Remove link' to remove the link only.", c.Answer);
    ObjCollection->LinkObject(0, 0, ApplicationID, 2100);
    Word target = 0;
    EXPECT_EQ(ObjCollection->FindLink(ApplicationID, 2100, target), c.LinkKept);
    EXPECT_EQ(ObjCollection->FindObject(probe) != nullptr, c.ObjectKept);
    ObjCollection->RemoveLink(ApplicationID, 2100);
  }
}

TEST_F(PrototypeTest, ObjectsChoiceBoxPicksAnExistingObject) {
  Word probe = ObjCollection->Create(ProbeKind);
  Driver.QueueCall([this] { EXPECT_TRUE(OnScreen("Probe")); });
  Driver.QueueKey(kbDown);
  Driver.QueueKey(kbEnter);
  Word id = 0;
  EXPECT_TRUE(ObjCollection->SelectObject(id));
  EXPECT_EQ(id, probe);
  Driver.QueueKey(kbEsc);
  id = 0;
  EXPECT_FALSE(ObjCollection->SelectObject(id));
  EXPECT_EQ(id, 0);
}

TEST_F(PrototypeTest, HelptextsNewDelAndEdit) {
  // New takes the first free number.
  Driver.QueueCommand(245);
  ExpectShown("HelpItem");
  Driver.QueueCall([this] { EXPECT_TRUE(OnScreen("2000")); });
  Driver.QueueText("hcMine");
  Driver.QueueKey(kbTab);
  Driver.QueueKey(kbTab);
  Driver.QueueText("My text");
  Driver.QueueKey(kbEnter);
  Driver.QueueCall([this] {
    ASSERT_NE(HelpCtxs->Find(2000), nullptr);
    EXPECT_EQ(HelpCtxs->Find(2000)->hcConstant, "hcMine");
    EXPECT_TRUE(OnScreen("hcMine \xB3 2000 \xB3 My text"));
  });
  // Edit to a number that is taken: refused, the entry keeps its own.
  Driver.QueueCommand(243);
  Driver.QueueKey(kbTab);
  Driver.QueueKey(kbEnd);
  Driver.QueueKey(kbBack);
  Driver.QueueKey(kbBack);
  Driver.QueueKey(kbBack);
  Driver.QueueKey(kbBack);
  Driver.QueueText("1991");
  Driver.QueueKey(kbEnter);
  Answer("already existing HelpCtx (1991)", cmOK);
  Driver.QueueCall([] { EXPECT_EQ(HelpCtxs->Find(2000)->hcConstant, "hcMine"); });
  // hcNoContext cannot be deleted; another entry asks first.
  Driver.QueueKey(kbCtrlPgUp);
  Driver.QueueCommand(244);
  Driver.QueueCall([] { EXPECT_NE(HelpCtxs->Find(0), nullptr); });
  for (int i = 0; i < 10; ++i) // past 1991 to 1999
    Driver.QueueKey(kbDown);
  Driver.QueueCommand(244);
  Answer("Do you want to delete the selected helptext?", cmYes);
  Driver.QueueCall([] { EXPECT_EQ(HelpCtxs->Find(2000), nullptr); });
  Driver.QueueCommand(cmOK);
  RunHelptextsDialog();
}

TEST_F(PrototypeTest, HelptextsCompileNeverReplacesTheUnit) {
  Project.HelpFile = "DEMO";
  Driver.QueueCommand(cmCompileHelp);
  Answer("would replace the application's unit", cmOK);
  Driver.QueueCommand(cmOK);
  RunHelptextsDialog();
  EXPECT_FALSE(FileExists(Dir / "DEMO.HLP"));
}

TEST_F(PrototypeTest, WhichHelpWindowTakesFileAndIdentifier) {
  std::string file = "OLD.HLP", id;
  Driver.QueueCall([this] { EXPECT_TRUE(OnScreen("Which help window?")); });
  Driver.QueueKey(kbEnd);
  Driver.QueueText("X");
  Driver.QueueKey(kbTab);
  Driver.QueueText("MyHelp");
  Driver.QueueKey(kbEnter);
  EXPECT_TRUE(AskHelpWindow(file, id));
  EXPECT_EQ(file, "OLD.HLPX");
  EXPECT_EQ(id, "MyHelp");
  Driver.QueueKey(kbEsc);
  EXPECT_FALSE(AskHelpWindow(file, id));
  EXPECT_EQ(id, "MyHelp");
}
} // namespace

namespace {
TEST_F(PrototypeTest, PalettesBeginWithTheStandardOnes) {
  for (Integer kind : {apColor, apBlackWhite, apMonochrome}) {
    AppPalette = kind;
    const TPalette *p = App->Prototype->GetPalette();
    ASSERT_EQ(p->size(), PrototypePaletteSize);
    const TPalette &standard = kind == apColor        ? cpAppColor
                               : kind == apBlackWhite ? cpAppBlackWhite
                                                      : cpAppMonochrome;
    EXPECT_EQ(p->substr(0, standard.size()), standard);
  }
  AppPalette = apColor;
}
} // namespace

namespace {
// The model replaces the menu and the status definitions while the
// prototype runs (as a read or an editor does): the views follow and never
// keep the disposed ones.
TEST_F(PrototypeTest, ViewsFollowTheModelWhileRunning) {
  Driver.QueueCall([] {
    DesignedApp->MainMenuBar()->SetMenu(
        NewMenu(NewSubMenu("~Z~ap", 0, NewMenu(NewItem("~O~ne", "", 0, 2100, 0)))));
    DisposeStatusDefs(DesignedApp->StatusDefs);
    DesignedApp->StatusDefs =
        NewStatusDef(0, 0xFFFF, NewStatusKey("~F9~ Nine", kbF9, 2101, nullptr), nullptr);
  });
  Driver.QueueIdle();
  Driver.QueueCall([] {
    EXPECT_NE(ScreenRowText(0).find("Zap"), std::string::npos);
    EXPECT_NE(ScreenRowText(24).find("F9 Nine"), std::string::npos);
  });
  Driver.QueueKey(kbF10);
  Driver.QueueKey(kbEnter);
  ExpectShown("One");
  Driver.QueueKey(kbEsc);
  Driver.QueueKey(kbEsc);
  // The designed status line has no Alt+X now: leave through cmQuit.
  Driver.QueueCommand(cmQuit);
  Driver.QueueCall([] { SetDesignModified(false); });
  Driver.QueueCommand(cmQuit);
  App->PutEvent(*[] {
    static TEvent e;
    e.What = evCommand;
    e.Command = cmEditDesign;
    return &e;
  }());
  EXPECT_TRUE(RunDesigner());
}
} // namespace

namespace {
// F1 in one of the designer's dialogs over the prototype opens the
// designer's help at the dialog's context, not the design's help file.
TEST_F(PrototypeTest, HelpInADesignerDialogIsTheDesigners) {
  ASSERT_TRUE(CopyFiles(std::string(VEXLO_BIN_DIR) + "/VXLHELP.HLP", Dir.path(), 0));
  Project.HelpFile = "DEMOHELP";
  Driver.QueueKey(kbAltF10);
  Driver.QueueText("o");
  Driver.QueueKey(kbF1);
  Driver.QueueKey(kbEsc);
  RunEdit();
  ASSERT_EQ(ShownHelp.size(), 1u);
  EXPECT_EQ(ShownHelp[0], Dir / "VXLHELP.HLP@2074"); // the object list
}

TEST_F(PrototypeTest, ObjectsDialogEditAndClone) {
  Word probe = ObjCollection->Create(ProbeKind);
  Driver.QueueKey(kbDown);
  Driver.QueueCommand(243); // Edit
  // A kind that cannot be copied says so and adds nothing.
  Driver.QueueCommand(cmCloneObject);
  Answer("This object can't be cloned yet.", cmOK);
  Driver.QueueCall([] { EXPECT_EQ(ObjCollection->Count(), 2); });
  Driver.QueueCommand(cmOK);
  RunObjectsDialog();
  EXPECT_EQ(ProbeEdits, 1);
  EXPECT_NE(ObjCollection->FindObject(probe), nullptr);
}
} // namespace
