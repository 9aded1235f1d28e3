/*
 * Tests the design object collection: ID allocation, creation through kind hooks, reading objects
 * stage by stage, writing in ID order, the owner/command/target link table, renumbering of
 * commands and help contexts, cloning, and the interactive creation and linking that go through
 * the UI hooks. TProbe is the object type registered for most kinds. It logs Edit, ReadStage and
 * its own destruction into one static log, while captureError collects reported errors. The
 * fixture installs both in SetUp. TearDown destroys the collection before it resets the global UI
 * hooks and report routines. Boxes gives fixed answers to the interactive hooks, and the last test
 * uses the global object model instead of the fixture's collection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design/ObjCollection.h"
#include "source/CodeWriter.h"
#include "source/Stages.h"
#include "support/Report.h"

namespace {

std::vector<std::string> errors;
void captureError(const std::string &text, Word) { errors.push_back(text); }

// A design object that records what is asked of it.
struct TProbe : TDesignObject {
  static std::vector<std::string> log;
  Word Command = 0;
  Word HelpCtx = 0;
  ~TProbe() override { log.push_back("Done " + std::to_string(ObjectID)); }
  void Edit() override { log.push_back("Edit " + std::to_string(ObjectID)); }
  void GetName(std::string &text) override { text = "Probe " + std::to_string(ObjectID); }
  void ReadStage(Byte stage) override {
    log.push_back("Read " + std::to_string(ObjectID) + " stage " + std::to_string(stage));
  }
  void ReplaceCommand(Word oldCommand, Word newCommand) override {
    // Renumbers only when the stored value matches, which lets tests see which objects a replace
    // reached.
    if (Command == oldCommand) Command = newCommand;
  }
  void ReplaceHelpCtx(Word oldHelpCtx, Word newHelpCtx) override {
    if (HelpCtx == oldHelpCtx) HelpCtx = newHelpCtx;
  }
  void WriteStage(TCodeWriter &out, Byte stage) override {
    // Writes one marker line per stage, with kind word, ID and stage name, so WriteAll's order
    // shows in the text.
    out.Line("{@#" + KindWord(Kind) + " " + std::to_string(ObjectID) + "#@} " + StageName(stage));
  }
};
std::vector<std::string> TProbe::log;

// These three creators give a logging probe, no object at all, and a base object that writes
// nothing, covering the cases Create must handle.
std::unique_ptr<TDesignObject> newProbe() { return std::make_unique<TProbe>(); }
std::unique_ptr<TDesignObject> newNothing() { return nullptr; }
std::unique_ptr<TDesignObject> newPlain() { return std::make_unique<TDesignObject>(); }

class Collection : public ::testing::Test {
protected:
  TObjectHooks hooks;
  std::unique_ptr<TObjCollection> col;

  void SetUp() override {
    errors.clear();
    TProbe::log.clear();
    ShowError = captureError;
    // Most kinds get probes. tvChDir's hook returns null to test a failed creation, and tvTextView
    // gives a base object for the Clone and write cases.
    for (Byte kind : {tvDialog, tvMenuBar, tvPopup, tvUserCode, tvCalculator})
      hooks.Insert(kind, newProbe);
    hooks.Insert(tvChDir, newNothing);
    hooks.Insert(tvTextView, newPlain);
    col = std::make_unique<TObjCollection>(&hooks);
  }
  void TearDown() override {
    // The collection goes first so that probes log "Done" while the log still exists, and before
    // the global hooks are reset.
    col.reset();
    ObjectUIHooks = TObjectUIHooks{};
    ResetReportRoutines();
  }
  std::vector<Word> Ids() const {
    std::vector<Word> ids;
    for (Integer i = 0; i < col->Count(); ++i)
      ids.push_back(col->At(i)->ObjectID);
    return ids;
  }
  // The static_cast holds only for IDs whose kind was registered with newProbe.
  TProbe *Probe(Word id) const { return static_cast<TProbe *>(col->FindObject(id)); }
};

TEST_F(Collection, ObjectIDs) {
  EXPECT_EQ(col->NextObjectID, 1000);
  // Trace: the first menu bar takes ID 1. Every later object draws from NextObjectID, which starts
  // at 1000, and NewObjectID also uses up a number, so the popup gets 1003, not 1002.
  EXPECT_EQ(col->Create(tvMenuBar), 1) << "the first menu bar is the main menu bar";
  EXPECT_EQ(col->Create(tvMenuBar), 1000);
  EXPECT_EQ(col->Create(tvDialog), 1001);
  EXPECT_EQ(col->NewObjectID(), 1002);
  EXPECT_EQ(col->Create(tvPopup), 1003);
  EXPECT_EQ(col->FindObject(1003)->Kind, tvPopup);
  EXPECT_EQ(col->FindObject(1003)->Collection, col.get());

  TObjCollection other(&hooks);
  EXPECT_EQ(other.Create(tvDialog), 1000) << "a dialog created first";
  EXPECT_EQ(other.Create(tvMenuBar), 1001) << "a menu bar that is not the first object";
  EXPECT_TRUE(errors.empty());
}

TEST_F(Collection, CreateFailures) {
  EXPECT_EQ(col->Create(tvWindow), 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Object type (14) unknown. Probably programming error -- TObjCollection.Create --");
  EXPECT_EQ(col->Create(tvChDir), 0) << "a hook that gives no object";
  EXPECT_EQ(col->Count(), 0);
  EXPECT_EQ(errors.size(), 1u);
  // With no hook table, Create fails and reports one more error, bringing the count to 2.
  TObjCollection noHooks(nullptr);
  EXPECT_EQ(noHooks.Create(tvDialog), 0);
  EXPECT_EQ(errors.size(), 2u);
}

TEST_F(Collection, IDsStayUnique) {
  // Reading an object far ahead of the counter, then wrapping the 16-bit
  // counter: IDs in use and 0 are passed over.
  col->ReadObject(InterfaceType, 1001, tvDialog);
  // Trace: 1001 is taken, so Create moves on to 1002. From 0xFFFF the counter wraps to 0, which is
  // skipped, and then to 1, which is in use, so the next ID is 2. Ids() lists objects in ascending
  // ID order.
  col->NextObjectID = 1001;
  EXPECT_EQ(col->Create(tvDialog), 1002);
  col->ReadObject(InterfaceType, 1, tvDialog);
  col->NextObjectID = 0xFFFF;
  EXPECT_EQ(col->Create(tvDialog), 0xFFFF);
  EXPECT_EQ(col->Create(tvDialog), 2);
  EXPECT_EQ(Ids(), (std::vector<Word>{1, 2, 1001, 1002, 0xFFFF}));
}

TEST_F(Collection, ReadObject) {
  TDesignObject *obj = col->ReadObject(InterfaceType, 1005, tvDialog);
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->ObjectID, 1005);
  col->ReadObject(InterfaceType, 1002, tvPopup);
  // Reading ID 1005 lifts the counter to 1006, and the lower 1002 leaves it there. Reading 1005
  // again at stage 3 only calls ReadStage on the existing object.
  EXPECT_EQ(col->NextObjectID, 1006);
  col->ReadObject(ImplementationCode, 1005, tvDialog);
  EXPECT_EQ(col->Count(), 2) << "an object that exists is read, not created";
  EXPECT_EQ(TProbe::log,
            (std::vector<std::string>{"Read 1005 stage 1", "Read 1002 stage 1", "Read 1005 stage 3"}));
  // An unknown kind gives null, adds nothing and reports one error.
  EXPECT_EQ(col->ReadObject(InterfaceType, 7, tvWindow), nullptr);
  EXPECT_EQ(col->FindObject(7), nullptr);
  EXPECT_EQ(errors.size(), 1u);

  TObjCollection fresh(&hooks);
  ASSERT_NE(fresh.ReadObject(InterfaceType, 1, tvMenuBar), nullptr);
  EXPECT_EQ(fresh.NextObjectID, 1000);
  // A menu bar read first keeps the ID it was written with.
  TObjCollection other(&hooks);
  // A menu bar read first keeps ID 1003, not 1, and the counter moves past it to 1004.
  ASSERT_NE(other.ReadObject(InterfaceType, 1003, tvMenuBar), nullptr);
  EXPECT_NE(other.FindObject(1003), nullptr);
  EXPECT_EQ(other.FindObject(1), nullptr);
  EXPECT_EQ(other.NextObjectID, 1004);
}

TEST_F(Collection, RemoveDeletesLinksToTheObject) {
  Word bar = col->Create(tvMenuBar);
  Word dlg = col->Create(tvDialog);
  Word code = col->Create(tvUserCode);
  col->AddLink(bar, 100, dlg);
  col->AddLink(bar, 101, code);
  col->AddLink(dlg, 102, dlg);
  col->AddLink(dlg, 103, code);
  // Removing dlg destroys it and drops every link that targets it, so bar/100 and dlg/102 go.
  // dlg/103 points to code and stays.
  EXPECT_TRUE(col->Remove(dlg));
  EXPECT_EQ(col->FindObject(dlg), nullptr);
  EXPECT_EQ(TProbe::log.back(), "Done 1000");
  Word target = 0;
  EXPECT_FALSE(col->FindLink(bar, 100, target));
  EXPECT_FALSE(col->FindLink(dlg, 102, target));
  EXPECT_TRUE(col->FindLink(bar, 101, target));
  EXPECT_TRUE(col->FindLink(dlg, 103, target)) << "links the object owns stay";
  EXPECT_EQ(target, code);

  // A second Remove of the same ID fails with "Object unknown.", leaving IDs 1 and 1001.
  EXPECT_FALSE(col->Remove(dlg));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Object unknown.");
  EXPECT_EQ(Ids(), (std::vector<Word>{1, 1001}));
}

TEST_F(Collection, EditAndWriteMessages) {
  Word dlg = col->Create(tvDialog);
  EXPECT_TRUE(col->Edit(dlg));
  EXPECT_EQ(TProbe::log, (std::vector<std::string>{"Edit 1000"}));
  // Edit and Write on a missing ID each report their own message, and Write leaves the writer
  // empty.
  EXPECT_FALSE(col->Edit(4711));
  TCodeWriter out;
  EXPECT_FALSE(col->Write(out, InterfaceType, 4711));
  EXPECT_EQ(errors, (std::vector<std::string>{"Object not found -- TobjCollection.Edit -- ",
                                              "Object not found -- TobjCollection.Write --"}));
  EXPECT_TRUE(out.Empty());
}

TEST_F(Collection, WriteInObjectIDOrder) {
  col->ReadObject(InterfaceConst, 1003, tvDialog);
  col->ReadObject(InterfaceConst, 1, tvMenuBar);
  col->ReadObject(InterfaceConst, 1001, tvPopup);
  col->ReadObject(InterfaceConst, 1002, tvTextView); // base object writes nothing
  TCodeWriter out;
  col->WriteAll(out, RegisterCode);
  // Objects were read in the order 1003, 1, 1001, 1002, but WriteAll writes by ascending ID. The
  // base object 1002 adds no line, and each line ends in CR LF.
  EXPECT_EQ(out.Text(), "{@#tvMenuBar 1#@} RegisterCode\r\n"
                        "{@#tvPopup 1001#@} RegisterCode\r\n"
                        "{@#tvDialog 1003#@} RegisterCode\r\n");
  out.Clear();
  EXPECT_TRUE(col->Write(out, SubProcCode, 1001));
  EXPECT_EQ(out.Text(), "{@#tvPopup 1001#@} SubProcCode\r\n");
}

TEST_F(Collection, ReplaceCommandReachesMenuBarLinksAndObjects) {
  static std::vector<std::string> calls;
  calls.clear();
  ObjectUIHooks.MenuBarReplaceCommand = [](Word o, Word n) {
    calls.push_back("menu " + std::to_string(o) + "->" + std::to_string(n));
  };
  ObjectUIHooks.MenuBarReplaceHelpCtx = [](Word o, Word n) {
    calls.push_back("help " + std::to_string(o) + "->" + std::to_string(n));
  };
  Word a = col->Create(tvDialog), b = col->Create(tvPopup);
  Probe(a)->Command = 2000;
  Probe(b)->Command = 2001;
  Probe(a)->HelpCtx = 3000;
  col->AddLink(a, 2000, b);
  col->AddLink(b, 2000, a);
  col->AddLink(b, 2001, a);
  // Renumbering reaches the objects, the link keys and the menu bar hook; link targets are not
  // renumbered. Probe b keeps 2001 because only exact matches change.
  col->ReplaceCommand(2000, 2005);
  EXPECT_EQ(Probe(a)->Command, 2005);
  EXPECT_EQ(Probe(b)->Command, 2001);
  Word target = 0;
  EXPECT_TRUE(col->FindLink(a, 2005, target));
  EXPECT_FALSE(col->FindLink(a, 2000, target));
  auto links = col->Links.Of(b);
  ASSERT_EQ(links.size(), 2u);
  // The renamed link is re-sorted, so b's links read 2001 then 2005.
  EXPECT_EQ(links[0].Command, 2001) << "the links of an owner stay in command order";
  EXPECT_EQ(links[1].Command, 2005);

  col->ReplaceHelpCtx(3000, 3001);
  EXPECT_EQ(Probe(a)->HelpCtx, 3001);
  EXPECT_EQ(calls, (std::vector<std::string>{"menu 2000->2005", "help 3000->3001"}));
}

TEST_F(Collection, ReplaceCommandNeverDoublesALink) {
  col->AddLink(5, 10, 100);
  col->AddLink(5, 20, 200);
  // Renaming (5,10) to (5,20) would clash with the existing key, so only the existing link, with
  // target 200, is kept.
  col->ReplaceCommand(10, 20);
  ASSERT_EQ(col->Links.Count(), 1);
  EXPECT_EQ(col->Links.At(0).Target, 200);
}

TEST_F(Collection, Links) {
  EXPECT_TRUE(col->AddLink(1, 300, 1000));
  EXPECT_TRUE(col->AddLink(1, 200, 1001));
  // Links sort by owner, compared unsigned, and then by command, so 0x8000 comes last. A repeated
  // owner and command is refused and the first target is kept.
  EXPECT_TRUE(col->AddLink(0x8000, 100, 1002)); // owners compare unsigned
  EXPECT_TRUE(col->AddLink(2, 100, 1000));
  EXPECT_FALSE(col->AddLink(1, 200, 1009)) << "one record per owner and command";
  std::vector<std::pair<Word, Word>> keys;
  for (const auto &l : col->Links)
    keys.emplace_back(l.Owner, l.Command);
  EXPECT_EQ(keys, (std::vector<std::pair<Word, Word>>{{1, 200}, {1, 300}, {2, 100}, {0x8000, 100}}));
  Word target = 0;
  ASSERT_TRUE(col->FindLink(1, 200, target));
  EXPECT_EQ(target, 1001);
  EXPECT_EQ(col->LinkCount(1), 2);
  EXPECT_EQ(col->LinkCount(3), 0);
  EXPECT_TRUE(col->RemoveLink(1, 200));
  EXPECT_FALSE(col->RemoveLink(1, 200));
  // Removes (1,300) and (2,100), which both target 1000. With (1,200) already gone, only the
  // 0x8000 link is left.
  col->RemoveLinksTo(1000);
  EXPECT_EQ(col->Links.Count(), 1);
  EXPECT_EQ(col->LinkCount(0x8000), 1);
}

TEST_F(Collection, OpenLink) {
  Word bar = col->Create(tvMenuBar);
  Word dlg = col->Create(tvDialog);
  col->AddLink(bar, 2100, dlg);
  // OpenLink edits the link's target; a missing command returns false and edits nothing.
  EXPECT_TRUE(col->OpenLink(bar, 2100));
  EXPECT_FALSE(col->OpenLink(bar, 2101));
  EXPECT_EQ(TProbe::log, (std::vector<std::string>{"Edit 1000"}));
}

TEST_F(Collection, CloneOfAKindWithoutItsOwn) {
  Word id = col->Create(tvTextView);
  // The base Clone reports that the object cannot be cloned, returns 0 and adds nothing.
  EXPECT_EQ(col->FindObject(id)->Clone(), 0);
  EXPECT_EQ(errors, (std::vector<std::string>{"This object can't be cloned yet."}));
  EXPECT_EQ(col->Count(), 1);
}

// A kind with its own Clone copies its data into a new object.
struct TCopyable : TDesignObject {
  std::string Data;
  Word Clone() override {
    // NewOfSameKind creates and registers a new object of this kind. It gives null when the object
    // is in no collection, as in the loose case below.
    auto *copy = static_cast<TCopyable *>(NewOfSameKind());
    if (!copy) return 0;
    copy->Data = Data;
    return copy->ObjectID;
  }
};

TEST_F(Collection, CloneCopiesIntoANewObject) {
  hooks.Insert(tvHelpWin, []() -> std::unique_ptr<TDesignObject> { return std::make_unique<TCopyable>(); });
  Word id = col->Create(tvHelpWin);
  static_cast<TCopyable *>(col->FindObject(id))->Data = "help.hlp";
  Word copy = col->FindObject(id)->Clone();
  // The original took 1000, so the copy gets the next ID, 1001.
  EXPECT_EQ(copy, 1001);
  ASSERT_NE(col->FindObject(copy), nullptr);
  EXPECT_EQ(static_cast<TCopyable *>(col->FindObject(copy))->Data, "help.hlp");
  EXPECT_EQ(col->FindObject(copy)->Kind, tvHelpWin);
  TCopyable loose; // not in a collection
  EXPECT_EQ(loose.Clone(), 0);
}

// The interactive parts run through the installed boxes.
struct Boxes {
  static Word menuAnswer;
  // Each hook returns these static values, so a test sets them before each call.
  static Integer choice; // -1: cancel
  static Word linkAnswer;
  static void Install() {
    ObjectUIHooks.ObjectTypeMenu = [](Integer, Integer) { return menuAnswer; };
    ObjectUIHooks.ObjectsChoiceBox = [](TObjCollection &, Integer &index) {
      if (choice < 0) return false;
      index = choice;
      return true;
    };
    ObjectUIHooks.RemoveLinkBox = []() { return linkAnswer; };
  }
};
Word Boxes::menuAnswer = 0;
Integer Boxes::choice = -1;
Word Boxes::linkAnswer = 0;

TEST_F(Collection, InteractiveCreate) {
  Boxes::Install();
  Boxes::menuAnswer = 0;
  EXPECT_EQ(col->InteractiveCreate(5, 5), 0) << "a cancelled menu";
  Boxes::menuAnswer = 2058;
  // Trace: 2058 maps to tvDialog, so dialog 1000 is created and then edited at once.
  EXPECT_EQ(col->InteractiveCreate(5, 5), 1000);
  EXPECT_EQ(col->FindObject(1000)->Kind, tvDialog);
  EXPECT_EQ(TProbe::log, (std::vector<std::string>{"Edit 1000"})) << "a new object is edited";
  Boxes::menuAnswer = 2099;
  EXPECT_EQ(col->InteractiveCreate(5, 5), 0);
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "Internal error: Objecttype not supported -- TObjCollection.InteractiveCreate --"}));
  // tvReporter has no hook in this fixture, so creation fails with a second error.
  Boxes::menuAnswer = 144; // the reporter has no implementation
  EXPECT_EQ(col->InteractiveCreate(5, 5), 0);
  EXPECT_EQ(errors.size(), 2u);

  // "Objects" picks an existing object.
  Boxes::menuAnswer = cmObjectTypeObjects;
  col->Create(tvPopup);
  Boxes::choice = 1;
  // Index 1 of the list [dialog 1000, popup 1001] picks 1001.
  EXPECT_EQ(col->InteractiveCreate(5, 5), 1001);
  Boxes::choice = -1;
  EXPECT_EQ(col->InteractiveCreate(5, 5), 0);
  TObjCollection empty(&hooks);
  // On an empty list, OK still yields 0 because there is no object at that index.
  Boxes::choice = 0; // OK on an empty list
  EXPECT_EQ(empty.InteractiveCreate(5, 5), 0);

  const std::pair<Word, Byte> kinds[] = {
      {144, tvReporter},  {2054, tvCalculator},      {2058, tvDialog},       {2060, tvPopup},
      {2074, tvChDir},    {2079, tvUserCode},        {2084, tvMenuBar},      {2085, tvHelpWin},
      {2087, tvTextView}, {2093, tvStandardFileBox}, {2094, tvTVToolFileBox}};
  for (auto [command, kind] : kinds)
    EXPECT_EQ(KindOfObjectTypeCommand(command), kind) << command;
  // These commands map to no kind; the menu test shows 141, 142, 143 and 145 on the Cardbase,
  // Window, DLL and Editor items and 2075 on Objects.
  for (Word command : {0, 141, 142, 143, 145, 2075, 2064})
    EXPECT_EQ(KindOfObjectTypeCommand(command), -1);
}

TEST_F(Collection, LinkObject) {
  Boxes::Install();
  Word bar = col->Create(tvMenuBar);
  Boxes::menuAnswer = 2079;
  // With no link yet for bar/2200, the type menu runs; 2079 creates user code 1000 and links it.
  col->LinkObject(1, 1, bar, 2200);
  Word target = 0;
  ASSERT_TRUE(col->FindLink(bar, 2200, target));
  EXPECT_EQ(target, 1000);

  // Once the link exists, RemoveLinkBox is asked instead. 11 keeps everything, cmYesAnswer drops
  // only the link, and cmNoAnswer deletes the object with every link to it.
  Boxes::linkAnswer = 11; // Cancel
  col->LinkObject(1, 1, bar, 2200);
  EXPECT_TRUE(col->FindLink(bar, 2200, target));
  Boxes::linkAnswer = cmYesAnswer; // remove the link only
  col->LinkObject(1, 1, bar, 2200);
  EXPECT_FALSE(col->FindLink(bar, 2200, target));
  EXPECT_NE(col->FindObject(1000), nullptr);

  col->AddLink(bar, 2200, 1000);
  col->AddLink(bar, 2201, 1000);
  Boxes::linkAnswer = cmNoAnswer; // delete the object and every link to it
  col->LinkObject(1, 1, bar, 2200);
  EXPECT_EQ(col->FindObject(1000), nullptr);
  EXPECT_EQ(col->LinkCount(bar), 0);

  Boxes::menuAnswer = 0;
  // With no link left and the menu cancelled, nothing is linked and no error is reported.
  col->LinkObject(1, 1, bar, 2200);
  EXPECT_EQ(col->LinkCount(bar), 0) << "a cancelled menu links nothing";
  EXPECT_TRUE(errors.empty());
}

TEST_F(Collection, ObjectModelLifetime) {
  struct TUnitUser : TDesignObject {
    // Each TUnitUser holds StdDlg in ImplementationUnits, so the unit count shows how many objects
    // are alive.
    TUnitUser() { ImplementationUnits->AddUnit("StdDlg"); }
    ~TUnitUser() override { ImplementationUnits->LooseUnit("StdDlg"); }
  };
  ObjectHooks.Clear();
  ObjectHooks.Insert(tvStandardFileBox,
                     []() -> std::unique_ptr<TDesignObject> { return std::make_unique<TUnitUser>(); });
  NewObjectModel();
  ASSERT_NE(ObjCollection, nullptr);
  EXPECT_EQ(ObjCollection->NextObjectID, 1000);
  ObjCollection->Create(tvStandardFileBox);
  ObjCollection->Create(tvStandardFileBox);
  EXPECT_EQ(ImplementationUnits->UnitCount("StdDlg"), 2);
  // The old objects are destroyed before the unit lists are replaced. Their LooseUnit calls find
  // StdDlg, which is why errors stays empty.
  NewObjectModel(); // the old objects release their units before the lists go
  EXPECT_EQ(ObjCollection->Count(), 0);
  EXPECT_EQ(ImplementationUnits->Count(), 0);
  ObjCollection->Create(tvStandardFileBox);
  DisposeObjectModel();
  EXPECT_EQ(ObjCollection, nullptr);
  EXPECT_EQ(UserUnits, nullptr);
  EXPECT_TRUE(errors.empty());
  // ObjectHooks is global, so it is cleared again to keep this hook from reaching other tests.
  ObjectHooks.Clear();
}

} // namespace
