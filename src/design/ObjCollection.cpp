/*
 * Implements the object collection. Items owns the objects and is kept sorted by ObjectID, so
 * finding, indexing and removing are binary searches. New objects are made through the kind
 * registry Hooks, and the links live in Links. The interactive steps go through ObjectUIHooks;
 * while a routine is null, its box behaves as cancelled. The file also defines the global
 * object-model pointers, which NewObjectModel and DisposeObjectModel create and free together.
 */
#include "design/ObjCollection.h"

#include <algorithm>
#include <string>

#include "source/CodeWriter.h"
#include "support/Report.h"
#include "support/StrUtil.h"

TObjectUIHooks ObjectUIHooks;

TObjCollection *ObjCollection = nullptr;
TUnitCol *InterfaceUnits = nullptr;
TUnitCol *ImplementationUnits = nullptr;
TUnitNames *UserUnits = nullptr;

// Any command not listed, cmObjectTypeObjects included, gives -1.
Integer KindOfObjectTypeCommand(Word command) {
  switch (command) {
  case 144:
    return tvReporter;
  case 2054:
    return tvCalculator;
  case 2058:
    return tvDialog;
  case 2060:
    return tvPopup;
  case 2074:
    return tvChDir;
  case 2079:
    return tvUserCode;
  case 2084:
    return tvMenuBar;
  case 2085:
    return tvHelpWin;
  case 2087:
    return tvTextView;
  case 2093:
    return tvStandardFileBox;
  case 2094:
    return tvTVToolFileBox;
  default:
    return -1;
  }
}

namespace {
// The comparator for lower_bound when the value searched for is a bare ObjectID.
bool idLess(const std::unique_ptr<TDesignObject> &obj, Word id) { return obj->ObjectID < id; }
} // namespace

TObjCollection::TObjCollection(TObjectHooks *hooks, Integer aLimit, Integer aDelta)
    : Limit(aLimit), Delta(aDelta), Hooks(hooks) {
  // A negative limit is treated as 0 so that reserve never gets a huge unsigned size.
  Items.reserve(static_cast<std::size_t>(std::max<Integer>(aLimit, 0)));
}

TObjCollection::~TObjCollection() {
  // Objects go one by one, last first, each while the rest still stands.
  while (!Items.empty()) {
    // The object is taken out of the vector before it is destroyed. While its destructor runs, it
    // is no longer in Items and every other object still is.
    std::unique_ptr<TDesignObject> obj = std::move(Items.back());
    Items.pop_back();
    obj.reset();
  }
}

Word TObjCollection::NewObjectID() {
  // IDs are handed out in order; one still in use (possible only after the
  // 16-bit counter wrapped, or after reading) and 0 (the "none" value) are
  // passed over so that an ID stays unique.
  for (LongInt tries = 0; tries <= 0x10000; ++tries) {
    Word id = NextObjectID++;
    if (id != 0 && !FindObject(id)) return id;
  }
  return 0;
}

TDesignObject *TObjCollection::CreateAs(Byte kind, Word id) {
  // A collection without a registry treats every kind as unknown.
  TObjectCreator create = Hooks ? Hooks->Lookup(kind) : nullptr;
  if (!create) {
    ShowError("Object type (" + IntToStr(kind) + ") unknown. " +
                  "Probably programming error -- TObjCollection.Create --",
              0);
    return nullptr;
  }
  std::unique_ptr<TDesignObject> obj = create();
  if (!obj) return nullptr;
  obj->ObjectID = id;
  obj->Kind = kind;
  obj->Collection = this;
  // Inserting at the lower bound keeps Items sorted. Callers pass an ID that is not present yet
  // (Create through NewObjectID or an empty collection, ReadObject after FindObject failed), so
  // IDs stay unique.
  auto it = std::lower_bound(Items.begin(), Items.end(), id, idLess);
  TDesignObject *raw = obj.get();
  Items.insert(it, std::move(obj));
  return raw;
}

Word TObjCollection::Create(Byte kind) {
  if (!Hooks || !Hooks->Lookup(kind)) {
    // The unknown kind goes through CreateAs only so that it is reported; no ID is used up.
    CreateAs(kind, 0); // reports the unknown kind
    return 0;
  }
  // Example: a menu bar created in an empty collection gets ID 1. A second menu bar, or any object
  // created after the first one, takes the next counter value, such as 1000.
  Word id = (Items.empty() && kind == tvMenuBar) ? MainMenuBarID : NewObjectID();
  if (id == 0) return 0;
  TDesignObject *obj = CreateAs(kind, id);
  return obj ? obj->ObjectID : 0;
}

TDesignObject *TObjCollection::FindObject(Word id) const {
  auto it = std::lower_bound(Items.begin(), Items.end(), id, idLess);
  return it != Items.end() && (*it)->ObjectID == id ? it->get() : nullptr;
}

Integer TObjCollection::IndexOf(Word id) const {
  auto it = std::lower_bound(Items.begin(), Items.end(), id, idLess);
  return it != Items.end() && (*it)->ObjectID == id ? static_cast<Integer>(it - Items.begin()) : -1;
}

bool TObjCollection::Remove(Word id) {
  auto it = std::lower_bound(Items.begin(), Items.end(), id, idLess);
  if (it == Items.end() || (*it)->ObjectID != id) {
    ShowError("Object unknown.", 0);
    return false;
  }
  std::unique_ptr<TDesignObject> obj = std::move(*it);
  Items.erase(it);
  // Links to the object are dropped together with it, so no link keeps a target that is gone.
  Links.RemoveTo(id);
  obj.reset();
  return true;
}

bool TObjCollection::Edit(Word id) {
  TDesignObject *obj = FindObject(id);
  if (!obj) {
    ShowError("Object not found -- TobjCollection.Edit -- ", 0);
    return false;
  }
  obj->Edit();
  return true;
}

TDesignObject *TObjCollection::ReadObject(Byte stage, Word id, Byte kind) {
  TDesignObject *obj = FindObject(id);
  if (!obj) {
    obj = CreateAs(kind, id);
    if (!obj) return nullptr;
    // The counter stays past every ID read. Reading 1005 while the counter is 1000 sets it to
    // 1006. ID 0xFFFF leaves it unchanged because id + 1 would not fit in a Word. The LongInt
    // comparison avoids that wrap.
    if (static_cast<LongInt>(id) + 1 > NextObjectID && id < 0xFFFF) NextObjectID = static_cast<Word>(id + 1);
  }
  obj->ReadStage(stage);
  return obj;
}

bool TObjCollection::Write(TCodeWriter &out, Byte stage, Word id) {
  TDesignObject *obj = FindObject(id);
  if (!obj) {
    ShowError("Object not found -- TobjCollection.Write --", 0);
    return false;
  }
  obj->WriteStage(out, stage);
  return true;
}

void TObjCollection::WriteAll(TCodeWriter &out, Byte stage) {
  for (std::size_t i = 0; i < Items.size(); ++i)
    Items[i]->WriteStage(out, stage);
}

void TObjCollection::ReplaceCommand(Word oldCommand, Word newCommand) {
  // The order is the menu bar on the screen first, then the links, then every object.
  if (ObjectUIHooks.MenuBarReplaceCommand) ObjectUIHooks.MenuBarReplaceCommand(oldCommand, newCommand);
  Links.ReplaceCommand(oldCommand, newCommand);
  for (std::size_t i = 0; i < Items.size(); ++i)
    Items[i]->ReplaceCommand(oldCommand, newCommand);
}

void TObjCollection::ReplaceHelpCtx(Word oldHelpCtx, Word newHelpCtx) {
  if (ObjectUIHooks.MenuBarReplaceHelpCtx) ObjectUIHooks.MenuBarReplaceHelpCtx(oldHelpCtx, newHelpCtx);
  for (std::size_t i = 0; i < Items.size(); ++i)
    Items[i]->ReplaceHelpCtx(oldHelpCtx, newHelpCtx);
}

Word TObjCollection::InteractiveCreate(Integer x, Integer y) {
  Word command = ObjectUIHooks.ObjectTypeMenu ? ObjectUIHooks.ObjectTypeMenu(x, y) : 0;
  if (command == 0) return 0;
  // The "Objects" entry picks an existing object instead of creating one. If the box is cancelled,
  // id stays 0.
  if (command == cmObjectTypeObjects) {
    Word id = 0;
    SelectObject(id);
    return id;
  }
  Integer kind = KindOfObjectTypeCommand(command);
  if (kind < 0) {
    ShowError("Internal error: Objecttype not supported -- TObjCollection.InteractiveCreate --", 0);
    return 0;
  }
  Word id = Create(static_cast<Byte>(kind));
  // Only a newly created object is opened for editing.
  if (id != 0) Edit(id);
  return id;
}

bool TObjCollection::SelectObject(Word &id) {
  if (!ObjectUIHooks.ObjectsChoiceBox) return false;
  Integer index = -1;
  if (!ObjectUIHooks.ObjectsChoiceBox(*this, index)) return false;
  // An empty list has no focused line: nothing is chosen.
  if (index < 0 || index >= Count()) return false;
  id = At(index)->ObjectID;
  return true;
}

void TObjCollection::LinkObject(Integer x, Integer y, Word owner, Word command) {
  Word target = 0;
  if (FindLink(owner, command, target)) {
    Word answer = ObjectUIHooks.RemoveLinkBox ? ObjectUIHooks.RemoveLinkBox() : 0;
    // The yes answer removes only the link. The no answer deletes the target object, and Remove
    // drops the link with it.
    if (answer == cmYesAnswer) {
      RemoveLink(owner, command);
    } else if (answer == cmNoAnswer) {
      // Remove also deletes every link to the object, this one included.
      if (!Remove(target)) RemoveLink(owner, command);
    }
    return;
  }
  // Without a link, the created or picked object becomes the target of (owner, command). A
  // cancelled choice adds nothing.
  Word id = InteractiveCreate(x, y);
  if (id != 0) AddLink(owner, command, id);
}

bool TObjCollection::OpenLink(Word owner, Word command) {
  Word target = 0;
  if (!FindLink(owner, command, target)) return false;
  Edit(target);
  return true;
}

void NewObjectModel() {
  // The previous model is disposed first, so calling this repeatedly leaks nothing.
  DisposeObjectModel();
  ObjCollection = new TObjCollection();
  InterfaceUnits = new TUnitCol();
  ImplementationUnits = new TUnitCol();
  UserUnits = new TUnitNames();
}

void DisposeObjectModel() {
  // The collection is deleted before the unit lists, so objects can still release their units
  // while they are destroyed.
  delete ObjCollection;
  ObjCollection = nullptr;
  delete InterfaceUnits;
  InterfaceUnits = nullptr;
  delete ImplementationUnits;
  ImplementationUnits = nullptr;
  delete UserUnits;
  UserUnits = nullptr;
}
