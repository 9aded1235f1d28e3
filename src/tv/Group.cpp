#include "tv/Group.h"

#include <algorithm>
#include <cstring>

TGroup::TGroup(const TRect &bounds) : TView(bounds) {
  Options |= ofSelectable | ofBuffered;
  Clip = GetExtent();
  EventMask = 0xFFFF;
}

TGroup::~TGroup() {
  Hide();
  while (Last)
    delete Last;
  Current = nullptr;
}

void TGroup::InsertView(TView *p, TView *target) {
  p->Owner = this;
  if (target) {
    TView *before = target->Prev();
    p->Next = before->Next;
    before->Next = p;
  } else {
    if (!Last) {
      p->Next = p;
    } else {
      p->Next = Last->Next;
      Last->Next = p;
    }
    Last = p;
  }
}

void TGroup::RemoveView(TView *p) {
  if (!Last) return;
  TView *cur = Last;
  do {
    if (cur->Next == p) {
      if (p == Last) {
        Last = (p->Next == p) ? nullptr : cur;
      }
      cur->Next = p->Next;
      p->Next = nullptr;
      return;
    }
    cur = cur->Next;
  } while (cur != Last);
}

void TGroup::Insert(TView *p) { InsertBefore(p, First()); }

void TGroup::InsertBefore(TView *p, TView *target) {
  if (!p || p->Owner || (target && target->Owner != this)) return;
  if (p->Options & ofCenterX) p->Origin.X = Integer((Size.X - p->Size.X) / 2);
  if (p->Options & ofCenterY) p->Origin.Y = Integer((Size.Y - p->Size.Y) / 2);
  Word saveState = p->State;
  p->Hide();
  InsertView(p, target);
  if (saveState & sfVisible) p->Show();
  if (State & sfActive) p->SetState(sfActive, true);
}

void TGroup::Delete(TView *p) {
  if (!p || p->Owner != this) return;
  Word saveState = p->State;
  p->Hide();
  RemoveView(p);
  p->Owner = nullptr;
  p->Next = nullptr;
  if (Current == p) Current = nullptr;
  p->State = saveState & Word(~sfExposed);
}

void TGroup::ForEach(const std::function<void(TView *)> &action) {
  TView *term = Last;
  if (!term) return;
  TView *next = term->Next;
  TView *temp;
  do {
    temp = next;
    next = temp->Next;
    action(temp);
  } while (temp != term && Last);
}

TView *TGroup::FirstThat(const std::function<bool(TView *)> &test) {
  if (!Last) return nullptr;
  TView *p = Last;
  do {
    p = p->Next;
    if (test(p)) return p;
  } while (p != Last);
  return nullptr;
}

TView *TGroup::FirstMatch(Word aState, Word aOptions) {
  return FirstThat(
      [&](TView *p) { return (p->State & aState) == aState && (p->Options & aOptions) == aOptions; });
}

std::vector<TView *> TGroup::InsertionOrder() const {
  // The list runs from the front view to the back one (Last, the first
  // inserted); insertion order is the reverse.
  std::vector<TView *> views;
  if (!Last) return views;
  TView *v = Last;
  do {
    v = v->Next;
    views.push_back(v);
  } while (v != Last);
  std::reverse(views.begin(), views.end());
  return views;
}

int TGroup::IndexOf(TView *p) const {
  std::vector<TView *> views = InsertionOrder();
  auto it = std::find(views.begin(), views.end(), p);
  return it == views.end() ? 0 : int(it - views.begin()) + 1;
}

TView *TGroup::At(int index) const {
  std::vector<TView *> views = InsertionOrder();
  return index >= 1 && size_t(index) <= views.size() ? views[size_t(index - 1)] : nullptr;
}

TView *TGroup::FindNext(bool forwards) {
  if (!Current) return nullptr;
  TView *p = Current;
  do {
    p = forwards ? p->Next : p->Prev();
  } while (!(((p->State & (sfVisible | sfDisabled)) == sfVisible) && (p->Options & ofSelectable)) &&
           p != Current);
  return p != Current ? p : nullptr;
}

bool TGroup::FocusNext(bool forwards) {
  TView *p = FindNext(forwards);
  return p ? p->Focus() : true;
}

void TGroup::SelectNext(bool forwards) {
  if (TView *p = FindNext(forwards)) p->Select();
}

void TGroup::SetCurrent(TView *p, TSelectMode mode) {
  if (Current == p) return;
  Lock();
  if ((State & sfFocused) && Current) Current->SetState(sfFocused, false);
  if (mode != enterSelect && Current) Current->SetState(sfSelected, false);
  if (mode != leaveSelect && p) p->SetState(sfSelected, true);
  if ((State & sfFocused) && p) p->SetState(sfFocused, true);
  Current = p;
  Unlock();
}

void TGroup::ResetCurrent() { SetCurrent(FirstMatch(sfVisible, ofSelectable), normalSelect); }

void TGroup::Lock() {
  if (LockFlag == 0) LockDirty = false;
  ++LockFlag;
}

void TGroup::Unlock() {
  if (LockFlag == 0) return;
  if (--LockFlag == 0 && LockDirty) {
    LockDirty = false;
    DrawView();
  }
}

void TGroup::Redraw() {
  // Back to front, skipping subviews outside the clip rectangle.
  for (TView *p : InsertionOrder()) {
    if (p->State & sfVisible) {
      TRect r = p->GetBounds();
      if (p->State & sfShadow) r.B += ShadowSize;
      r.Intersect(Clip);
      if (!r.Empty()) p->DrawView();
    }
  }
}

void TGroup::Draw() { Redraw(); }

void TGroup::ChangeBounds(const TRect &bounds) {
  TPoint delta = (bounds.B - bounds.A) - Size;
  if (delta == TPoint(0, 0)) {
    SetBounds(bounds);
    Clip = GetExtent();
    DrawView();
    return;
  }
  SetBounds(bounds);
  Clip = GetExtent();
  Lock();
  ForEach([&](TView *p) {
    TRect r;
    p->CalcBounds(r, delta);
    p->ChangeBounds(r);
  });
  LockDirty = true;
  Unlock();
}

Word TGroup::DataSize() {
  Word total = 0;
  ForEach([&](TView *p) { total = Word(total + p->DataSize()); });
  return total;
}

void TGroup::GetData(void *rec) {
  if (!rec) return;
  size_t offset = 0;
  for (TView *v : InsertionOrder()) {
    v->GetData(static_cast<char *>(rec) + offset);
    offset += v->DataSize();
  }
}

void TGroup::SetData(void *rec) {
  if (!rec) return;
  size_t offset = 0;
  for (TView *v : InsertionOrder()) {
    v->SetData(static_cast<char *>(rec) + offset);
    offset += v->DataSize();
  }
}

void TGroup::EndModal(Word command) {
  if (State & sfModal)
    EndState = command;
  else
    TView::EndModal(command);
}

void TGroup::EventError(TEvent &event) {
  if (Owner) Owner->EventError(event);
}

Word TGroup::Execute() {
  do {
    EndState = 0;
    do {
      TEvent event;
      GetEvent(event);
      if (EventsExhausted()) {
        EndState = cmCancel;
        break;
      }
      HandleEvent(event);
      if (event.What != evNothing) EventError(event);
    } while (EndState == 0);
  } while (!Valid(EndState) && !EventsExhausted());
  return EndState;
}

Word TGroup::ExecView(TView *p) {
  if (!p) return cmCancel;
  if (EventsExhausted()) return cmCancel;
  Word saveOptions = p->Options;
  TGroup *saveOwner = p->Owner;
  TView *saveTopView = TheTopView;
  TView *saveCurrent = Current;
  TCommandSet saveCommands;
  GetCommands(saveCommands);
  TheTopView = p;
  p->Options &= Word(~ofSelectable);
  p->SetState(sfModal, true);
  SetCurrent(p, enterSelect);
  if (!saveOwner) Insert(p);
  Word result = p->Execute();
  if (!saveOwner) Delete(p);
  SetCurrent(saveCurrent, leaveSelect);
  p->SetState(sfModal, false);
  p->Options = saveOptions;
  TheTopView = saveTopView;
  SetCommands(saveCommands);
  return result;
}

Word TGroup::GetHelpCtx() {
  Word h = hcNoContext;
  if (Current) h = Current->GetHelpCtx();
  if (h == hcNoContext) h = TView::GetHelpCtx();
  return h;
}

void TGroup::HandleEvent(TEvent &event) {
  TView::HandleEvent(event);
  auto doHandle = [&](TView *p) {
    if (!p) return;
    if ((p->State & sfDisabled) && (event.What & (positionalEvents | focusedEvents))) return;
    if (Phase == phPreProcess && !(p->Options & ofPreProcess)) return;
    if (Phase == phPostProcess && !(p->Options & ofPostProcess)) return;
    if (event.What & p->EventMask) p->HandleEvent(event);
  };
  if (event.What & focusedEvents) {
    Phase = phPreProcess;
    ForEach(doHandle);
    Phase = phFocused;
    doHandle(Current);
    Phase = phPostProcess;
    ForEach(doHandle);
  } else {
    Phase = phFocused;
    if (event.What & positionalEvents) {
      TPoint where = event.Where;
      doHandle(FirstThat([&](TView *p) { return (p->State & sfVisible) && p->MouseInView(where); }));
    } else {
      ForEach(doHandle);
    }
  }
}

void TGroup::SetState(Word aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState & (sfActive | sfDragging)) {
    Lock();
    ForEach([&](TView *p) { p->SetState(aState, enable); });
    Unlock();
  }
  if ((aState & sfFocused) && Current) Current->SetState(sfFocused, enable);
  if (aState & sfExposed) {
    ForEach([&](TView *p) {
      if (p->State & sfVisible) p->SetState(sfExposed, enable);
    });
  }
}

bool TGroup::Valid(Word command) {
  if (command == cmReleasedFocus) {
    if (Current && (Current->Options & ofValidate)) return Current->Valid(command);
    return true;
  }
  return FirstThat([&](TView *p) { return !p->Valid(command); }) == nullptr;
}

void TGroup::Awaken() {
  ForEach([](TView *p) { p->Awaken(); });
}
