/*
 * Keeps a group's subviews in a circular, doubly linked list through Next and Behind, with Last at
 * the back and Last->Next the front view. Drawing, events, state, data and modal runs are all
 * routed through this list. Walks from the front follow Next (ForEach, FirstThat, IndexOf, At),
 * and walks from the back follow Behind (Redraw, data transfer). Current is the selected subview;
 * SetCurrent, Lock/Unlock and SetState batch focus changes into one deferred redraw.
 */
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
  // The loop ends only when Last becomes null, so it depends on deleting a subview taking it out
  // of this list.
  while (Last)
    delete Last;
  Current = nullptr;
}

void TGroup::InsertView(TView *p, TView *target) {
  p->Owner = this;
  if (!Last) {
    p->Next = p->Behind = p;
    Last = p;
    return;
  }
  // p goes in front of target; without one, behind every view (as Last).
  TView *after = target ? target : Last->Next;
  TView *before = after->Behind;
  p->Next = after;
  p->Behind = before;
  before->Next = p;
  after->Behind = p;
  if (!target) Last = p;
}

void TGroup::RemoveView(TView *p) {
  // A null Behind means p is not linked, so a second removal does nothing.
  if (!Last || !p->Behind || p->Owner != this) return;
  if (p->Next == p) {
    Last = nullptr;
  } else {
    p->Behind->Next = p->Next;
    p->Next->Behind = p->Behind;
    if (p == Last) Last = p->Behind;
  }
  p->Next = p->Behind = nullptr;
}

void TGroup::Insert(TView *p) { InsertBefore(p, First()); }

void TGroup::InsertBefore(TView *p, TView *target) {
  if (!p || p->Owner || (target && target->Owner != this)) return;
  if (p->Options & ofCenterX) p->Origin.X = Integer((Size.X - p->Size.X) / 2);
  if (p->Options & ofCenterY) p->Origin.Y = Integer((Size.Y - p->Size.Y) / 2);
  Word saveState = p->State;
  // p is linked while hidden and shown again only if it was visible, so Show draws it in its new
  // place. An active group passes that state on.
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
  // The view keeps its other state bits but is no longer marked exposed.
  p->State = saveState & Word(~sfExposed);
}

void TGroup::ForEach(const std::function<void(TView *)> &action) {
  TView *term = Last;
  if (!term) return;
  TView *next = term->Next;
  TView *temp;
  do {
    temp = next;
    // The following view is taken before action runs, so action may delete the current one. The
    // walk also stops if the group becomes empty.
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
  std::vector<TView *> views;
  ForEachFromBack([&](TView *v) { views.push_back(v); });
  return views;
}

int TGroup::IndexOf(TView *p) const {
  if (!Last || !p) return 0;
  int index = 0;
  TView *v = Last;
  do {
    v = v->Next;
    ++index;
    if (v == p) return index;
  } while (v != Last);
  return 0;
}

TView *TGroup::At(int index) const {
  if (!Last || index < 1) return nullptr;
  TView *v = Last;
  do {
    v = v->Next;
    if (--index == 0) return v;
  } while (v != Last);
  return nullptr;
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
  // When there is no candidate, focus counts as kept.
  return p ? p->Focus() : true;
}

void TGroup::SelectNext(bool forwards) {
  if (TView *p = FindNext(forwards)) p->Select();
}

void TGroup::SetCurrent(TView *p, TSelectMode mode) {
  if (Current == p) return;
  // Focus leaves the old view before it is deselected and reaches the new one after it is
  // selected. Lock gathers the redraws of these changes into at most one.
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
  // Only the outermost Lock clears LockDirty, and only the matching outermost Unlock redraws.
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
  ForEachFromBack([&](TView *p) {
    if (p->State & sfVisible) {
      TRect r = p->GetBounds();
      // A shadow widens the area tested against Clip by ShadowSize.
      if (p->State & sfShadow) r.B += ShadowSize;
      r.Intersect(Clip);
      if (!r.Empty()) p->DrawView();
    }
  });
}

void TGroup::Draw() { Redraw(); }

void TGroup::ChangeBounds(const TRect &bounds) {
  TPoint delta = (bounds.B - bounds.A) - Size;
  // A pure move leaves subview bounds unchanged, so only the group is redrawn.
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
  // Each subview recomputes its bounds from the size change. LockDirty is forced so that Unlock
  // redraws the whole group once.
  LockDirty = true;
  Unlock();
}

Word TGroup::DataSize() {
  Word total = 0;
  // The Word total wraps past 65535.
  ForEach([&](TView *p) { total = Word(total + p->DataSize()); });
  return total;
}

void TGroup::GetData(void *rec) {
  if (!rec) return;
  size_t offset = 0;
  // Walking from the back follows insertion order, so each subview's field starts right after the
  // previous one's DataSize bytes in rec.
  ForEachFromBack([&](TView *v) {
    v->GetData(static_cast<char *>(rec) + offset);
    offset += v->DataSize();
  });
}

void TGroup::SetData(void *rec) {
  if (!rec) return;
  size_t offset = 0;
  ForEachFromBack([&](TView *v) {
    v->SetData(static_cast<char *>(rec) + offset);
    offset += v->DataSize();
  });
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
      // Running out of events ends the run with cmCancel instead of waiting.
      if (EventsExhausted()) {
        EndState = cmCancel;
        break;
      }
      HandleEvent(event);
      // Any event that no subview cleared is passed up the owner chain through EventError.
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
  // Everything changed here is restored below in reverse order, including the command set,
  // whatever the modal run did to it.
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
    // Disabled views get only events that are neither positional nor focused, such as broadcasts.
    if ((p->State & sfDisabled) && (event.What & (positionalEvents | focusedEvents))) return;
    if (Phase == phPreProcess && !(p->Options & ofPreProcess)) return;
    if (Phase == phPostProcess && !(p->Options & ofPostProcess)) return;
    if (event.What & p->EventMask) p->HandleEvent(event);
  };
  // Focused events go in three passes: views with ofPreProcess, then Current, then views with
  // ofPostProcess. Positional events go to the front-most visible view under the mouse, and all
  // other events to every subview.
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
  // Active and dragging pass to every subview under one Lock, focus passes only to Current, and
  // exposure only to visible subviews.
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
    // Losing focus consults only Current, and only if it asks for validation; any other command
    // needs every subview to agree.
    if (Current && (Current->Options & ofValidate)) return Current->Valid(command);
    return true;
  }
  return FirstThat([&](TView *p) { return !p->Valid(command); }) == nullptr;
}

void TGroup::Awaken() {
  ForEach([](TView *p) { p->Awaken(); });
}
