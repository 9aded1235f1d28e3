#pragma once
// TGroup: a view made of subviews. Subviews form a circular list through
// TView::Next; Last is the one inserted first and First() the one in
// front. The tab order is the insertion order.
#include <functional>
#include <vector>

#include "tv/View.h"

enum TSelectMode { normalSelect, enterSelect, leaveSelect };
enum TPhase { phFocused, phPreProcess, phPostProcess };

class TGroup : public TView {
public:
  explicit TGroup(const TRect &bounds);
  ~TGroup() override;

  TView *Last = nullptr;
  TView *Current = nullptr;
  TPhase Phase = phFocused;
  Word EndState = 0;
  // Writes of the subviews are clipped to this rectangle (own coordinates).
  TRect Clip;
  Byte LockFlag = 0;

  TView *First() const { return Last ? Last->Next : nullptr; }
  void ChangeBounds(const TRect &bounds) override;
  Word DataSize() override;
  void GetData(void *rec) override;
  void SetData(void *rec) override;
  void Draw() override;
  void EndModal(Word command) override;
  virtual void EventError(TEvent &event);
  Word Execute() override;
  // Runs p as a modal view until it ends with EndModal; p is inserted
  // for the run when it has no owner.
  Word ExecView(TView *p);
  Word GetHelpCtx() override;
  void HandleEvent(TEvent &event) override;
  void SetState(Word aState, bool enable) override;
  bool Valid(Word command) override;
  void Awaken() override;

  void Insert(TView *p);
  void InsertBefore(TView *p, TView *target);
  // Takes p out of the group (p is not destroyed).
  void Delete(TView *p);
  void Remove(TView *p) { Delete(p); }
  void ForEach(const std::function<void(TView *)> &action);
  TView *FirstThat(const std::function<bool(TView *)> &test);
  TView *FirstMatch(Word aState, Word aOptions);
  TView *FindNext(bool forwards);
  bool FocusNext(bool forwards);
  void SelectNext(bool forwards);
  void SetCurrent(TView *p, TSelectMode mode);
  void ResetCurrent();
  // The subviews in insertion order (the first inserted first).
  std::vector<TView *> InsertionOrder() const;
  // Calls action for each subview from the back (the first inserted) to
  // the front, walking the list itself; action must not insert or delete.
  template <class Action> void ForEachFromBack(Action action) const {
    if (!Last) return;
    TView *v = Last;
    do {
      TView *behind = v->Behind;
      action(v);
      v = behind;
    } while (v != Last);
  }
  // The number of a subview counted from the front (1 is First(), as the
  // stored links between views count) and back; 0 / null when none.
  int IndexOf(TView *p) const;
  TView *At(int index) const;
  // Drawing of the subviews is held back until the matching Unlock.
  void Lock();
  void Unlock();
  void Redraw();
  // A write was held back by Lock; Unlock redraws the group.
  void MarkLockedDirty() { LockDirty = true; }

protected:
  bool LockDirty = false;
  void InsertView(TView *p, TView *target);
  void RemoveView(TView *p);
  friend class TView;
};
