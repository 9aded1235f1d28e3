// The "Strings" and "Resource string" dialogs run headless: New with the
// suggested number, Edit showing "-- empty --" as an empty field, Del,
// Load through the pair hook, and the entries the entry dialog refuses
// while it stays open.
#include "strings/StringsDialogs.h"
#include "application/Design.h"
#include "application/Project.h"
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../tv/WidgetFixture.h"
#include "support/DialogHooks.h"
#include "support/Report.h"
#include "tv/InputLine.h"

namespace {
// Messages gathers errors and yes/no questions in the order they come, so a test can tell exactly
// which questions a dialog asked.
std::vector<std::string> &Messages() {
  static std::vector<std::string> messages;
  return messages;
}

class StringsDialogsTest : public WidgetTest {
protected:
  void SetUp() override {
    WidgetTest::SetUp();
    InstallDialogHooks();
    Messages().clear();
    ShowError = [](const std::string &text, Word) { Messages().push_back(text); };
    // AskYesNo always answers Yes, so every deletion the dialogs ask about goes ahead.
    AskYesNo = [](const std::string &text, Word) -> Word {
      Messages().push_back(text);
      return cmYes;
    };
  }
  void TearDown() override {
    ResetReportRoutines();
    // Clearing SelectStringPairProc keeps a pair chosen by one test's hook out of the next test.
    SelectStringPairProc = nullptr;
    WidgetTest::TearDown();
  }
  // Top is the dialog that holds the desktop's focus, or null when the focused view is not a
  // dialog.
  TDialog *Top() { return dynamic_cast<TDialog *>(Desktop->Current); }
  static std::vector<std::string> Lines(const TResourceStrings &entries) {
    std::vector<std::string> out;
    for (const TResourceString &e : entries.Entries())
      out.push_back(e.Constant + "=" + std::to_string(e.Value) + ":" + e.Text);
    return out;
  }
  // Fills the entry dialog that is open: constant, value, string, then OK.
  void QueueEntry(const std::string &constant, const std::string &value, const std::string &text) {
    // Keys are only queued here and play when the entry dialog's modal loop reads events; Ctrl+Y
    // clears each field first, so the typed text replaces whatever the dialog filled in.
    Driver.QueueKey(kbAltC); // the label takes the focus to the constant
    Driver.QueueKey(kbCtrlY);
    Driver.QueueText(constant);
    Driver.QueueKey(kbTab);
    // An empty value leaves the field as the dialog filled it, so the suggested number is kept.
    if (!value.empty()) {
      Driver.QueueKey(kbCtrlY);
      Driver.QueueText(value);
    }
    Driver.QueueKey(kbTab);
    Driver.QueueKey(kbCtrlY);
    Driver.QueueText(text);
    Driver.QueueKey(kbEnter);
  }
};
} // namespace

TEST_F(StringsDialogsTest, NewEditDelAndLoad) {
  TResourceStrings entries;
  entries.Insert({"csOne", 1, "One"});
  entries.Insert({"csNone", 4, EmptyResourceText});
  bool changed = false;
  // A queued call runs inside the running dialog's event loop, at its place among the keys, so it
  // sees the dialog as it is at that moment.
  Driver.QueueCall([&] {
    EXPECT_EQ(Top()->Title, "Strings");
    // Row 3 of the dialog is the first line of the list, laid out as ListLine makes it.
    EXPECT_NE(Row(Desktop->Origin.Y + Top()->Origin.Y + 3).find("csOne           \xB3     1 \xB3 One"),
              std::string::npos);
  });
  Driver.QueueKey(kbAltN); // New: the value after the largest, 4 + 1
  // Tab moves from the constant to the value field, which New has filled with the suggestion.
  Driver.QueueKey(kbTab);
  Driver.QueueCall([&] {
    EXPECT_EQ(Top()->Title, "Resource string");
    EXPECT_EQ(static_cast<TInputLine *>(Top()->Current)->Data, "5");
  });
  // Shift+Tab returns to the constant field, although QueueEntry's Alt+C would move there anyway.
  Driver.QueueKey(kbShiftTab);
  QueueEntry("csFive", "", "Five");
  Driver.QueueCall([&] { EXPECT_EQ(Lines(entries).back(), "csFive=5:Five"); });
  // After New, the added entry at the bottom is the selected one, so Up reaches csNone just above
  // it.
  Driver.QueueKey(kbUp); // "csNone": its "-- empty --" shows as an empty field
  Driver.QueueKey(kbAltE);
  Driver.QueueKey(kbTab);
  // Two Tabs go from the constant past the value to the string field.
  Driver.QueueKey(kbTab);
  Driver.QueueCall([&] { EXPECT_EQ(static_cast<TInputLine *>(Top()->Current)->Data, ""); });
  // The field is empty, so the typed text becomes the whole string "Four".
  Driver.QueueText("Four");
  Driver.QueueKey(kbEnter);
  Driver.QueueKey(kbHome); // "csOne"
  // Deleting csOne asks "Delete this item?", which the hook answers Yes; it is the only message of
  // the whole run.
  Driver.QueueKey(kbAltD);
  // The hook has to be set before RunStringsDialog starts, because the queued Alt+L calls it from
  // inside the running dialog.
  SelectStringPairProc = [](TStrResFilePair &pair) {
    pair = {"/nowhere/X.TVR", "/nowhere/X.INC"}; // missing files add nothing
    return true;
  };
  Driver.QueueKey(kbAltL);
  // Alt+K is OK, which ends the dialog with cmOK, and changed reports the New, Edit and Del done
  // above.
  Driver.QueueKey(kbAltK);
  EXPECT_EQ(RunStringsDialog(entries, changed), cmOK);
  EXPECT_TRUE(changed);
  EXPECT_EQ(Lines(entries), (std::vector<std::string>{"csNone=4:Four", "csFive=5:Five"}));
  EXPECT_EQ(Messages(), std::vector<std::string>{"Delete this item?"});
}

TEST_F(StringsDialogsTest, EntryDialogRefusesWhatTheListCannotHold) {
  TResourceStrings entries;
  entries.Insert({"csOne", 1, "One"});
  // last is the value of the entry made last; EditResourceString raises it to 2 when csTwo is
  // added.
  Word last = 1;
  // A refused entry leaves the dialog open, so each later QueueEntry types into the same dialog;
  // the messages are checked before the one valid entry closes it.
  QueueEntry("csTwo", "2", "");  // empty string
  QueueEntry("csTwo", "1", "x"); // value of csOne
  QueueEntry("2two", "2", "x");  // no identifier
  QueueEntry("begin", "2", "x"); // a keyword
  Driver.QueueCall([&] {
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"String cannot be empty.", "Value 1 belongs to csOne already.",
                                        "The constant must be a Pascal identifier.",
                                        "The constant must be a Pascal identifier."}));
  });
  QueueEntry("csTwo", "2", "Two");
  // Index -1 adds a new entry; the call returns true only after the valid csTwo has been accepted.
  EXPECT_TRUE(EditResourceString(entries, -1, last));
  EXPECT_EQ(Lines(entries), (std::vector<std::string>{"csOne=1:One", "csTwo=2:Two"}));
  EXPECT_EQ(last, 2);

  // Editing an entry may keep its own value; Cancel changes nothing.
  QueueEntry("csUno", "1", "Uno");
  // Index 0 edits csOne, and keeping its own value 1 is allowed although a new entry with 1 was
  // refused above.
  EXPECT_TRUE(EditResourceString(entries, 0, last));
  Driver.QueueKey(kbEsc);
  // Esc cancels the dialog: false comes back and entry 1 keeps csTwo.
  EXPECT_FALSE(EditResourceString(entries, 1, last));
  EXPECT_EQ(Lines(entries), (std::vector<std::string>{"csUno=1:Uno", "csTwo=2:Two"}));
}

TEST_F(StringsDialogsTest, EditingAPairWritesItsFilesOnlyOnOKWithChanges) {
  // The directory name carries the process id, so runs side by side use different folders.
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vexlo-pair-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  TStrResFilePair pair{(dir / "P.TVR").string(), (dir / "P.INC").string()};
  // OK on an unchanged list returns false and writes nothing.
  Driver.QueueKey(kbAltK); // OK without changes
  EXPECT_FALSE(EditStringPair(pair));
  Driver.QueueKey(kbAltN);
  QueueEntry("cs1", "5", "Five");
  // Cancel after an added entry also returns false, and the resource file is still not created.
  Driver.QueueKey(kbEsc); // Cancel after a change
  EXPECT_FALSE(EditStringPair(pair));
  EXPECT_FALSE(std::filesystem::exists(pair.ResourceFile));
  Driver.QueueKey(kbAltN);
  QueueEntry("cs1", "5", "Five");
  Driver.QueueKey(kbAltK);
  // OK after a change writes both files; the identifier file's size, 19 bytes, is that of the
  // one-constant const block.
  EXPECT_TRUE(EditStringPair(pair));
  EXPECT_TRUE(std::filesystem::exists(pair.ResourceFile));
  EXPECT_EQ(std::filesystem::file_size(pair.IdentifierFile), std::string("const\r\n  cs1 = 5;\r\n").size());
  std::filesystem::remove_all(dir);
}

TEST_F(StringsDialogsTest, StringResourceFilesNewDelAndCancel) {
  // StartNewDesign empties the pair list and clears the changed flags, so the Cancel checks start
  // from a clean design.
  StartNewDesign();
  StringResFiles.Insert({"/r/B.TVR", "/r/B.INC"});
  SelectStringPairProc = [](TStrResFilePair &pair) {
    pair = {"/r/A.TVR", "/r/A.INC"};
    return true;
  };
  Driver.QueueCall([&] {
    EXPECT_EQ(Top()->Title, "String resource files");
    EXPECT_NE(Row(Desktop->Origin.Y + Top()->Origin.Y + 2).find("/r/B.TVR"), std::string::npos);
  });
  // The first Alt+N adds A.TVR through the hook; the second gets the same pair and is refused with
  // a message.
  Driver.QueueKey(kbAltN);
  Driver.QueueKey(kbAltN); // the same file again is refused
  Driver.QueueCall([&] {
    EXPECT_EQ(Messages(), std::vector<std::string>{"/r/A.TVR is in the list already."});
    // The added pair shows on row 2, the first list row, ahead of B.TVR.
    EXPECT_NE(Row(Desktop->Origin.Y + Top()->Origin.Y + 2).find("/r/A.TVR"), std::string::npos);
  });
  Driver.QueueKey(kbEsc);
  // Cancel throws away the addition: one pair is left, and neither the project nor the design
  // counts as changed.
  EXPECT_EQ(EditStringResourceFiles(), cmCancel);
  EXPECT_EQ(StringResFiles.Count(), 1);
  EXPECT_FALSE(Project.StringResFilesChanged);
  EXPECT_FALSE(DesignModified());

  Messages().clear();
  // Alt+N adds A.TVR again, since the cancelled addition left nothing; Down selects B.TVR and
  // Alt+D removes it after the question the hook answers Yes.
  Driver.QueueKey(kbAltN);
  Driver.QueueKey(kbDown); // "/r/B.TVR"
  Driver.QueueKey(kbAltD);
  Driver.QueueKey(kbAltK);
  EXPECT_EQ(EditStringResourceFiles(), cmOK);
  ASSERT_EQ(StringResFiles.Count(), 1);
  EXPECT_EQ(StringResFiles.At(0).ResourceFile, "/r/A.TVR");
  EXPECT_TRUE(Project.StringResFilesChanged);
  // OK keeps the new list and marks both the project's pair list and the design as changed.
  EXPECT_TRUE(DesignModified()) << "leaving the designer asks the save question";
  EXPECT_EQ(Messages(), std::vector<std::string>{"Remove the selected item?"});
}

TEST_F(StringsDialogsTest, NewChoosesThePairInTheFileDialogs) {
  StartNewDesign();
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vexlo-pairs-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // An empty MENUS.TVR exists, so the first file dialog can accept it.
  std::ofstream(dir / "MENUS.TVR") << "";
  std::string before = std::filesystem::current_path().string();
  Driver.QueueKey(kbAltN);
  Driver.QueueCall([&] { EXPECT_EQ(Top()->Title, "Select string resource file"); });
  // The full path is typed, so the current directory does not matter for the resource file.
  Driver.QueueText((dir / "MENUS.TVR").string());
  Driver.QueueKey(kbEnter);
  Driver.QueueCall([&] {
    EXPECT_EQ(Top()->Title, "Select identifier file");
    // The identifier file dialog runs with the resource file's directory as the current one.
    EXPECT_EQ(std::filesystem::current_path(), dir) << "the resource file's directory is current";
  });
  // Enter takes the name offered, the resource file's stem with ".INC", in the same directory.
  Driver.QueueKey(kbEnter); // the offered MENUS.INC
  Driver.QueueKey(kbAltK);
  EXPECT_EQ(EditStringResourceFiles(), cmOK);
  // The current directory is put back after the dialogs close.
  EXPECT_EQ(std::filesystem::current_path().string(), before);
  ASSERT_EQ(StringResFiles.Count(), 1);
  EXPECT_EQ(StringResFiles.At(0).ResourceFile, (dir / "MENUS.TVR").string());
  EXPECT_EQ(StringResFiles.At(0).IdentifierFile, (dir / "MENUS.INC").string());
  std::filesystem::remove_all(dir);
}
