// The status line editor over the running prototype: its two lists, the
// StatusDef and StatusItem dialogs, the live status line, and the unit a
// save writes afterwards.
#include "DesignerFixture.h"
#include "application/DesignedApp.h"
#include "application/Prototype.h"
#include "commands/Commands.h"
#include "menus/StatusLine.h"
#include "menus/StatusLineEditor.h"
#include "shell/FileCommands.h"
#include "tv/StatusLine.h"

namespace {

// Each test starts from a new design named Demo with DEMO.PAS in the scratch directory, so
// SaveCommand and OpenDesignFile work on that file.
class StatusLineEditTest : public DesignerTest {
protected:
  void SetUp() override {
    DesignerTest::SetUp();
    StartNewDesign();
    Project.AppName = "Demo";
    SetProjectFileName(Project, Dir / "DEMO.PAS");
  }
  // The queued actions run inside the prototype that the cmEditDesign event starts. Alt+X leaves
  // the prototype, then the modified flag is cleared so cmQuit leaves the designer without a save
  // question. Everything is queued before RunDesigner, because RunDesigner runs the event loop
  // that consumes the queue.
  void RunEdit() {
    Driver.QueueKey(kbAltX);
    Driver.QueueCall([] { SetDesignModified(false); });
    Driver.QueueCommand(cmQuit);
    static TEvent e;
    e.What = evCommand;
    e.Command = cmEditDesign;
    App->PutEvent(e);
    EXPECT_TRUE(RunDesigner());
  }
  // The design definitions as "min-max:key names|...".
  static std::string Defs() {
    std::string out;
    // Walks DesignDefs over the live status definitions, and DesignKeys over each one. A
    // definition 100-200 with the key "~F2~ Save" gives "100-200:~F2~ Save;". Each key text gets a
    // ';' after it, so a key with empty text shows as a bare ';'.
    for (const TStatusDef *d = DesignDefs(DesignedApp->StatusDefs); d; d = d->Next) {
      if (!out.empty()) out += "|";
      out += std::to_string(d->Min) + "-" + std::to_string(d->Max) + ":";
      for (const TStatusItem *k = DesignKeys(d); k; k = k->Next)
        out += k->Text + ";";
    }
    return out;
  }
  // Alt+F10 opens the local menu, "s" picks its Statusline entry, and the step waits for the
  // editor's dialog.
  void OpenFromLocalMenu() {
    Driver.QueueKey(kbAltF10);
    Driver.QueueText("s");
    ExpectShown("Statusline");
  }
};

TEST_F(StatusLineEditTest, NewDefinitionAndKeyShowLiveAndAreSaved) {
  OpenFromLocalMenu();
  Driver.QueueCall([this] {
    // A new design starts with the ranges 0-1899 and 65280-65535 and the F1, F10 and Alt+X keys.
    EXPECT_TRUE(OnScreen("0 - 1899"));
    EXPECT_TRUE(OnScreen("65280 - 65535"));
    for (const char *key : {"kbF1", "kbF10", "kbAltX"})
      EXPECT_TRUE(OnScreen(key)) << key;
    EXPECT_TRUE(StatusLineEditorOpen());
    EXPECT_TRUE(TView::CommandEnabled(108));
  });
  // New on the extra last line appends.
  Driver.QueueKey(kbEnd);
  Driver.QueueKey(kbIns);
  ExpectShown("StatusDef");
  // Backspace clears the field's last character before the new bound is typed.
  Driver.QueueKey(kbBack);
  Driver.QueueText("100");
  Driver.QueueKey(kbTab);
  Driver.QueueKey(kbBack);
  Driver.QueueText("200");
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbUp); // the new definition: its (empty) keys show
  Driver.QueueCall([this] {
    EXPECT_TRUE(OnScreen("100 - 200"));
    // The live status line follows the selected definition: 100-200 has no keys yet, so F1 Help is
    // no longer on the bottom row.
    EXPECT_EQ(ScreenRowText(24).find("F1 Help"), std::string::npos) << ScreenRowText(24);
  });
  Driver.QueueKey(kbTab); // the keys list
  Driver.QueueKey(kbIns);
  ExpectShown("StatusItem");
  Driver.QueueText("~F2~ Save");
  Driver.QueueKey(kbEnter);
  // The StatusItem dialog checks the key code first and then the command. Each refusal box is
  // answered, and Tab moves to the next field: the text alone gives the keycode error, kbF2 gives
  // the command error, and cmSaveIt is accepted.
  Answer("Unknown keycode! Replace with valid one.", cmOK);
  Driver.QueueKey(kbTab);
  Driver.QueueText("kbF2");
  Driver.QueueKey(kbEnter);
  Answer("Invalid command.", cmOK);
  Driver.QueueKey(kbTab);
  Driver.QueueText("cmSaveIt");
  Driver.QueueKey(kbEnter);
  Driver.QueueCall([this] {
    EXPECT_NE(ScreenRowText(24).find("F2 Save"), std::string::npos) << ScreenRowText(24);
    EXPECT_TRUE(OnScreen("kbF2"));
  });
  Driver.QueueKey(kbEnter); // OK
  Driver.QueueCall([] {
    EXPECT_FALSE(StatusLineEditorOpen());
    EXPECT_TRUE(DesignModified());
  });
  RunEdit();
  // The new definition comes after the three a new design holds. Keys whose text is empty show as
  // bare ';'.
  EXPECT_EQ(Defs(),
            "0-1899:~F1~ Help;~F10~ Menu;~Alt+X~ Exit;|1900-2999:~F1~ Help;;;|65280-65535:~F1~ Help;;;|"
            "100-200:~F2~ Save;");
  ASSERT_TRUE(SaveCommand());
  std::string unit = readFile(Dir / "DEMO.PAS");
  // The unit is written with CRLF line ends, and each list of keys and definitions ends in nil.
  EXPECT_NE(unit.find("    NewStatusDef(100, 200,\r\n      NewStatusKey('~F2~ Save', kbF2, cmSaveIt,\r\n     "
                      " nil),\r\n    nil))))"),
            std::string::npos)
      << unit;
  // Opening the saved unit and saving it again must give the same bytes, so the written definition
  // reads back unchanged.
  ASSERT_TRUE(OpenDesignFile(Dir / "DEMO.PAS"));
  ASSERT_TRUE(SaveCommand());
  EXPECT_EQ(readFile(Dir / "DEMO.PAS"), unit);
}

TEST_F(StatusLineEditTest, RightClickOpensAndDeletesAskFirst) {
  Word command = UserCommands.DefineCommand("cmGone");
  // The first key's command becomes a user command. Deleting that key is then seen as cmGone
  // leaving UserCommands.
  DesignKeys(DesignDefs(DesignedApp->StatusDefs))->Command = command; // F1 of the first definition
  // A right click on the status line row opens the editor.
  Driver.QueueClick(70, 24, mbRightButton);
  ExpectShown("Statusline");
  // Delete on the extra line does nothing.
  Driver.QueueKey(kbEnd);
  Driver.QueueKey(kbDel);
  Driver.QueueKey(kbHome);
  Driver.QueueKey(kbTab);
  Driver.QueueKey(kbDel);
  Answer("Delete this statuskey?", cmYes);
  Driver.QueueCall([command] { EXPECT_EQ(UserCommands.FindValue(command), nullptr); });
  Driver.QueueKey(kbShiftTab);
  Driver.QueueKey(kbDown);
  Driver.QueueKey(kbAltD); // the Del button acts on the definitions list
  Answer("Delete this status definition?", cmNo);
  Driver.QueueKey(kbAltD);
  Answer("Delete this status definition?", cmYes);
  Driver.QueueKey(kbEsc);
  RunEdit();
  // F1 is gone from the first definition. The 1900-2999 definition was deleted by the second
  // Alt+D, after the first was answered No.
  EXPECT_EQ(Defs(), "0-1899:~F10~ Menu;~Alt+X~ Exit;|65280-65535:~F1~ Help;;;");
}

TEST_F(StatusLineEditTest, MinAndMaxOutsideTheWordRangeAreRefused) {
  OpenFromLocalMenu();
  Driver.QueueKey(kbIns);
  ExpectShown("StatusDef");
  Driver.QueueKey(kbBack);
  // 70000 is above 65535, the largest Word, so the field's validator refuses it.
  Driver.QueueText("70000");
  Driver.QueueKey(kbEnter);
  Driver.QueueCall([] {
    // The validator's box is in front; the definition dialog waits.
    ASSERT_NE(TView::TheTopView, nullptr);
  });
  // Enter closes the validator's box, the first Esc cancels the StatusDef dialog and the second
  // closes the editor, so the definitions stay unchanged.
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbEsc);
  Driver.QueueKey(kbEsc);
  RunEdit();
  EXPECT_EQ(Defs(),
            "0-1899:~F1~ Help;~F10~ Menu;~Alt+X~ Exit;|1900-2999:~F1~ Help;;;|65280-65535:~F1~ Help;;;");
}

TEST_F(StatusLineEditTest, EditAndLinkAKey) {
  OpenFromLocalMenu();
  Driver.QueueKey(kbTab);
  // In the keys list Ctrl+F8 edits the selected key, which is the first definition's F1 Help.
  Driver.QueueKey(kbCtrlF8);
  ExpectShown("StatusItem");
  Driver.QueueCall([this] {
    EXPECT_TRUE(OnScreen("~F1~ Help"));
    EXPECT_TRUE(OnScreen("cmHelp"));
  });
  Driver.QueueKey(kbEnd);
  // End then "!" appends to the key text, giving "~F1~ Help!".
  Driver.QueueText("!");
  Driver.QueueKey(kbEnter);
  // Ctrl+F9 links the key's command: the object-type menu, then a popup.
  Driver.QueueKey(kbCtrlF9);
  ExpectShown("Predefined");
  Driver.QueueText("d");
  Driver.QueueText("p");
  Driver.QueueText("Helper");
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbEsc);
  Driver.QueueKey(kbEsc); // the editor
  RunEdit();
  // Only the start of Defs is compared: the edited text of the first definition and the start of
  // the next one.
  EXPECT_EQ(Defs().substr(0, 45), "0-1899:~F1~ Help!;~F10~ Menu;~Alt+X~ Exit;|19");
  Word target = 0;
  // Ctrl+F9 stored a link from object 1 on cmHelp to the new popup.
  EXPECT_TRUE(ObjCollection->FindLink(1, cmHelp, target));
}

} // namespace
