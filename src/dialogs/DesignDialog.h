#pragma once
// TDesignDialog: the live dialog in which the user places and arranges the
// design views, exactly as the generated program will show it. It carries
// the dialog's own properties (name, 3D look, data record) and, in a design
// run, the layout modes: palette, position menu, order, label links and
// group moves.
#include <memory>
#include <string>
#include <vector>

#include "dialogs/DesignView.h"
#include "tv/Dialog.h"
#include "tv/Types.h"

class TDesignView;

// Designer commands. The keys of the design run arrive with these numbers
// from the status line; the dialog marks them on arrival, and acts only on
// marked ones, because the designed application's own buttons may send the
// same numbers.
constexpr Word cmDsgPalette = 105;
constexpr Word cmDsgDragView = 106;
constexpr Word cmDsgLinkObject = 108;
constexpr Word cmDsgPositionMenu = 112;
constexpr Word cmDsgNext = 146;
constexpr Word cmDsgFirst = 147;
constexpr Word cmDsgEditView = 240; // cmEditItem
constexpr Word cmDsgDefineDialog = 2022;
constexpr Word cmDsgMoveView = 2044;
constexpr Word cmDsgResizeView = 2045;
constexpr Word cmDsgDeleteView = 2047;
constexpr Word cmDsgCenterX = 2050;
constexpr Word cmDsgCenterY = 2051;
constexpr Word cmDsgCloneView = 2064;
// Commands of the platform used in the design run.
constexpr Word cmDsgEditItem = 240, cmDsgDeleteItem = 241, cmDsgInsertItem = 242;

// The mark a designer command carries in its InfoPtr.
extern char DesignerMark;
// A designer command event for the queue.
void PutDesignerCommand(Word command);

class TDesignDialog : public TDialog {
public:
  TDesignDialog(bool is3D, Word ownerID);
  ~TDesignDialog() override;

  std::string Name = "NoName";
  Word OwnerID = 0; // the dialog object's ObjectID (links)
  bool LinkMode = false;
  bool Is3D = false;
  bool HasRecord = false;
  // The record read from stage 1; exists only while the dialog is read.
  std::unique_ptr<TRecordFields> RecordFields;
  // Centring saved by the design run; Define dialog updates it.
  Word SavedCentering = 0;

  // The subviews in order (the frame excluded), oldest first.
  std::vector<TView *> Views() const;
  std::vector<TDesignView *> DesignViews() const;

  // Inserts a view behind every other (so it is last in the order); in a
  // 3D dialog a framed view gets its outline directly behind it.
  void InsertView(TView *view);
  // The outline directly behind a framed view: put there, or taken away.
  void InsertOutline(TView *view);
  void RemoveOutline(TView *view);
  // Removes and disposes a view (no question) and, with withLabel, the
  // label linked to it; a label that stays loses its link.
  void DeleteView(TView *view, bool withLabel = true);
  // The label linked to a view, or null.
  TView *FindLabel(const TView *view) const;
  // A view in the dialog that a label can be linked to (not a label,
  // static text, button, and not labelled yet), starting after from; null.
  TView *NextLabelTarget(TView *from, bool forwards) const;
  bool CanTakeLabel(TView *view) const;
  // Puts views that follow another (labels, histories) right behind it.
  void KeepFollowers();
  // Puts view right behind after in the order (after == null: first).
  void PlaceAfter(TView *view, TView *after);

  // The design run: Define dialog at once for an unnamed dialog, the
  // centring saved and set again afterwards.
  void DesignRun();
  // The "Define dialog" property dialog; false when cancelled.
  bool DefineDialog();
  // Switches every view's 3D look to the dialog's.
  void Apply3D();

  Word Execute() override;
  void GetEvent(TEvent &event) override;
  Word GetHelpCtx() override;
  void HandleEvent(TEvent &event) override;
  void SetState(Word aState, bool enable) override;
  const TPalette *GetPalette() const override;

  // Layout operations (menus, keys and tests use them).
  void OpenPalette(bool atMouse, TPoint mouse);
  void InsertFromPalette(Word command, const TPalettePlace &place);
  void PositionMenu(bool atMouse, TPoint mouse);
  void DragCurrent(Byte mode, TEvent *mouseDown);
  void CenterCurrent(bool horizontally);
  void MakeFirst(TView *view);
  void NextOrderMode();
  void StartLinkMode(TView *label);
  void GroupMove(TPoint start);
  void DeleteCurrent(bool ask);
  void EditCurrent();
  void LinkCurrent();

private:
  bool HandleDesignerCommand(TEvent &event);
  Byte PressedButtons = 0;
  TView *PressedView = nullptr;
  TPoint PressedAt;
};

// The position status view: " Origin: (%2d,%2d)  Size: (%2d,%2d) " for a
// dragged view, 32 by 1 at the top right of the screen.
class TPositionStatus : public TView {
public:
  TPositionStatus(const TRect &bounds, TView *target);
  TView *Target;
  void Draw() override;
  const TPalette *GetPalette() const override;
  std::string Text() const;
};
// Shows (target non-null) or removes the position status on the desktop.
void ShowPositionStatus(TView *target);
// Draws it again (and keeps the dragged view's 3D outline on the view).
void RedrawPositionStatus();
