#pragma once
// The design's objects by ObjectID, the command links between them, and the
// operations the editors, the reader and the writer use on them.
#include <memory>
#include <vector>

#include "design/CommandLinks.h"
#include "design/DesignObject.h"
#include "design/ObjectHooks.h"
#include "design/UnitCol.h"
#include "tv/Types.h"

class TCodeWriter;

// The first menu bar of a design is always object 1, the main menu bar;
// every other object is numbered from 1000 on.
constexpr Word MainMenuBarID = 1;
constexpr Word FirstObjectID = 1000;

// Commands of the object-type menu that InteractiveCreate runs.
constexpr Word cmObjectTypeObjects = 2075; // "~O~bjects": pick an existing object
// The kind a command of the object-type menu creates, or -1.
Integer KindOfObjectTypeCommand(Word command);

class TObjCollection;

// The interactive parts of the collection (menus and boxes) belong to the
// designer application, which installs them here; while a routine is null
// its box counts as cancelled.
struct TObjectUIHooks {
  // The object-type popup menu at column x, row y; the chosen command or 0.
  Word (*ObjectTypeMenu)(Integer x, Integer y) = nullptr;
  // The "Objects" choice box over the collection; true on OK with index
  // the focused line (an index into the collection's objects).
  bool (*ObjectsChoiceBox)(TObjCollection &objects, Integer &index) = nullptr;
  // The "Remove link?" box: cmYesAnswer removes the link only, cmNoAnswer
  // deletes the linked object as well, anything else cancels.
  Word (*RemoveLinkBox)() = nullptr;
  // Commands and help contexts in the main menu bar shown on the screen.
  void (*MenuBarReplaceCommand)(Word oldCommand, Word newCommand) = nullptr;
  void (*MenuBarReplaceHelpCtx)(Word oldHelpCtx, Word newHelpCtx) = nullptr;
};
extern TObjectUIHooks ObjectUIHooks;

class TObjCollection {
public:
  explicit TObjCollection(TObjectHooks *hooks = &ObjectHooks, Integer aLimit = 40, Integer aDelta = 10);
  ~TObjCollection();
  TObjCollection(const TObjCollection &) = delete;
  TObjCollection &operator=(const TObjCollection &) = delete;

  // The counter behind NewObjectID; it only grows within a run, except that
  // reading keeps it at the larger of its value and the largest ID read + 1.
  Word NextObjectID = FirstObjectID;
  // The command links of the design.
  TLinkCollection Links;

  Word NewObjectID();
  // Creates an empty object of the kind through its hook and inserts it;
  // returns its ObjectID, or 0 when the kind is unknown or creation failed.
  Word Create(Byte kind);
  TDesignObject *FindObject(Word id) const;
  // Removes and disposes the object and every link that points at it.
  bool Remove(Word id);
  // Runs the object's editor.
  bool Edit(Word id);
  // Reads the object's code for one stage; an object not there yet is
  // created first with exactly this ObjectID. Returns the object, or null
  // when it could not be created.
  TDesignObject *ReadObject(Byte stage, Word id, Byte kind);
  // Writes one object's code for a stage.
  bool Write(TCodeWriter &out, Byte stage, Word id);
  // Writes every object's code for a stage, in ascending ObjectID order.
  void WriteAll(TCodeWriter &out, Byte stage);
  // Renumbering: the main menu bar on the screen, the links, every object.
  void ReplaceCommand(Word oldCommand, Word newCommand);
  void ReplaceHelpCtx(Word oldHelpCtx, Word newHelpCtx);

  // Lets the user create an object of a kind chosen in the object-type menu
  // at (x, y) and edits it, or pick an existing one; the ObjectID or 0.
  Word InteractiveCreate(Integer x, Integer y);
  // The "Objects" choice box; sets id to the chosen object's ObjectID and
  // returns true, or leaves id unchanged.
  bool SelectObject(Word &id);

  bool AddLink(Word owner, Word command, Word target) { return Links.Add(owner, command, target); }
  bool RemoveLink(Word owner, Word command) { return Links.Remove(owner, command); }
  void RemoveLinksTo(Word target) { Links.RemoveTo(target); }
  bool FindLink(Word owner, Word command, Word &target) const { return Links.Find(owner, command, target); }
  Integer LinkCount(Word owner) const { return Links.CountOf(owner); }
  // With a link for (owner, command): asks whether to remove the link or the
  // linked object too. Without one: InteractiveCreate, and a new object
  // becomes the link's target.
  void LinkObject(Integer x, Integer y, Word owner, Word command);
  // Edits the target of (owner, command); false when there is no such link.
  bool OpenLink(Word owner, Word command);

  // The objects in ascending ObjectID order.
  Integer Count() const { return static_cast<Integer>(Items.size()); }
  TDesignObject *At(Integer index) const { return Items[static_cast<std::size_t>(index)].get(); }
  // The position of an object in that order, or -1.
  Integer IndexOf(Word id) const;

  const Integer Limit;
  const Integer Delta;

private:
  // Makes an object of the kind and inserts it under id; null (reported)
  // when the kind has no hook, null when the hook gives none.
  TDesignObject *CreateAs(Byte kind, Word id);

  TObjectHooks *Hooks;
  std::vector<std::unique_ptr<TDesignObject>> Items;
};

// The current design's object model: the objects with their links and the
// unit lists. New dispose the previous ones; all are null while no design
// exists.
extern TObjCollection *ObjCollection;
extern TUnitCol *InterfaceUnits;
extern TUnitCol *ImplementationUnits;
extern TUnitNames *UserUnits;

// Starts an empty object model (at start-up, New, Open and before a source
// file is read) and disposes the previous one.
void NewObjectModel();
// Disposes the objects first, so that they can release their units.
void DisposeObjectModel();
