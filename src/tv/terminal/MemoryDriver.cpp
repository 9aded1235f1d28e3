/*
 * Implements the scripted driver. Flush copies dirty cells into Shown and counts those that
 * changed. GetEvent pops script steps from the front of the deque: an event is returned, a resize
 * or idle step only sets a pending flag that TakeResize or TakeIdleRequest later picks up, and a
 * call step runs at once. When the script runs out, OnExhausted fires once, until a newly queued
 * step re-arms it. The free helpers read the global ScreenBuffer.
 */
#include "tv/terminal/MemoryDriver.h"

#include <algorithm>

TMemoryDriver::TMemoryDriver(int width, int height) : Size(width, height) {}

void TMemoryDriver::Flush(TScreenBuffer &buffer) {
  size_t n = size_t(buffer.Width()) * size_t(buffer.Height());
  // When the size changes, Shown restarts at zero, so every dirty cell that differs from 0 counts
  // as changed.
  if (Shown.size() != n) Shown.assign(n, 0);
  LastFlushCells = 0;
  for (int y = 0; y < buffer.Height(); ++y) {
    if (!buffer.RowDirty(y)) continue;
    // The dirty end is clamped to the buffer width.
    for (int x = buffer.DirtyFrom(y); x < std::min(buffer.DirtyTo(y), buffer.Width()); ++x) {
      Word &shown = Shown[size_t(y) * size_t(buffer.Width()) + size_t(x)];
      if (shown != buffer.At(x, y)) {
        shown = buffer.At(x, y);
        ++LastFlushCells;
      }
    }
  }
  buffer.ClearDirty();
}

void TMemoryDriver::SetCursor(TPoint where, bool visible, bool block) {
  CursorPos = where;
  CursorVisible = visible;
  CursorBlock = block;
}

bool TMemoryDriver::GetEvent(TEvent &event) {
  while (!Script.empty()) {
    Step step = std::move(Script.front());
    Script.pop_front();
    switch (step.Kind) {
    case StepKind::Event:
      event = step.Event;
      // ShiftState is kept only from key and mouse events; commands leave it unchanged.
      if (event.What & (evKeyDown | evMouse)) Shift = event.ShiftState;
      return true;
    case StepKind::Resize:
      Size = step.Size;
      PendingSize = step.Size;
      ResizePending = true;
      // Resize and idle steps end the read with false, so the loop handles them before the next
      // event.
      return false;
    case StepKind::Idle:
      IdlePending = true;
      return false;
    case StepKind::Call:
      // A call step does not end the read: the loop goes straight on to the next step.
      if (step.Call) step.Call();
      break;
    }
  }
  // Ended keeps OnExhausted from firing on every later read; each Queue method clears it again.
  if (!Ended) {
    Ended = true;
    if (OnExhausted) OnExhausted();
  }
  return false;
}

bool TMemoryDriver::TakeResize(TPoint &size) {
  if (!ResizePending) return false;
  ResizePending = false;
  size = PendingSize;
  return true;
}

bool TMemoryDriver::TakeIdleRequest() {
  bool r = IdlePending;
  IdlePending = false;
  return r;
}

void TMemoryDriver::QueueEvent(const TEvent &event) {
  Step s{StepKind::Event, event, {}, {}};
  Script.push_back(std::move(s));
  Ended = false;
}

void TMemoryDriver::QueueKey(Word keyCode, Byte shiftState) {
  TEvent e;
  e.What = evKeyDown;
  e.KeyCode = keyCode;
  e.ShiftState = shiftState;
  QueueEvent(e);
}

void TMemoryDriver::QueueText(const std::string &text) {
  for (char c : text)
    QueueKey(Word((unsigned char)c));
}

void TMemoryDriver::QueueCommand(Word command, void *infoPtr) {
  TEvent e;
  e.What = evCommand;
  e.Command = command;
  e.InfoPtr = infoPtr;
  QueueEvent(e);
}

void TMemoryDriver::QueueBroadcast(Word command, void *infoPtr) {
  TEvent e;
  e.What = evBroadcast;
  e.Command = command;
  e.InfoPtr = infoPtr;
  QueueEvent(e);
}

void TMemoryDriver::QueueMouse(Word what, int x, int y, Byte buttons, bool isDouble) {
  TEvent e;
  e.What = what;
  e.Where = TPoint(x, y);
  e.Buttons = buttons;
  e.Double = isDouble;
  QueueEvent(e);
}

void TMemoryDriver::QueueClick(int x, int y, Byte buttons) {
  QueueMouse(evMouseDown, x, y, buttons);
  QueueMouse(evMouseUp, x, y, 0);
}

void TMemoryDriver::QueueDoubleClick(int x, int y) {
  // The first click carries no Double flag; only the second press does.
  QueueClick(x, y);
  QueueMouse(evMouseDown, x, y, mbLeftButton, true);
  QueueMouse(evMouseUp, x, y, 0);
}

void TMemoryDriver::QueueDrag(int x1, int y1, int x2, int y2, Byte buttons) {
  QueueMouse(evMouseDown, x1, y1, buttons);
  int x = x1, y = y1;
  // Each axis moves one cell per step until it arrives, so paths run diagonally first. For
  // example, (0,0) to (3,1) passes (1,1), (2,1) and (3,1).
  while (x != x2 || y != y2) {
    x += (x2 > x) - (x2 < x);
    y += (y2 > y) - (y2 < y);
    QueueMouse(evMouseMove, x, y, buttons);
  }
  QueueMouse(evMouseUp, x2, y2, 0);
}

void TMemoryDriver::QueueWheel(int x, int y, bool up) {
  QueueMouse(evMouseWheel, x, y, up ? mbWheelUp : mbWheelDown);
}

void TMemoryDriver::QueueResize(int width, int height) {
  Step s{StepKind::Resize, {}, TPoint(width, height), {}};
  Script.push_back(std::move(s));
  Ended = false;
}

void TMemoryDriver::QueueIdle() {
  Step s{StepKind::Idle, {}, {}, {}};
  Script.push_back(std::move(s));
  Ended = false;
}

void TMemoryDriver::QueueCall(std::function<void()> call) {
  Step s{StepKind::Call, {}, {}, std::move(call)};
  Script.push_back(std::move(s));
  Ended = false;
}

// Ended is set here, so the next GetEvent skips OnExhausted.
void TMemoryDriver::EndScript() {
  Script.clear();
  Ended = true;
}

std::string ScreenRowText(int y, int x, int width) {
  std::string s;
  if (y < 0 || y >= ScreenBuffer.Height()) return s;
  // A negative width reads to the end of the row. A negative x starts the copy at 0, but the end
  // is still x + width.
  int end = width < 0 ? ScreenBuffer.Width() : std::min(ScreenBuffer.Width(), x + width);
  for (int i = std::max(x, 0); i < end; ++i)
    s.push_back(char(ScreenBuffer.CharAt(i, y)));
  return s;
}

std::string ScreenText(const TRect &r) {
  std::string s;
  for (int y = r.A.Y; y < r.B.Y; ++y) {
    if (y > r.A.Y) s.push_back('\n');
    s += ScreenRowText(y, r.A.X, r.B.X - r.A.X);
  }
  return s;
}

namespace {
bool OnScreen(int x, int y) {
  return x >= 0 && y >= 0 && x < ScreenBuffer.Width() && y < ScreenBuffer.Height();
}
} // namespace

// Cells outside the screen read as 0.
Byte ScreenAttr(int x, int y) { return OnScreen(x, y) ? ScreenBuffer.AttrAt(x, y) : 0; }

Byte ScreenChar(int x, int y) { return OnScreen(x, y) ? ScreenBuffer.CharAt(x, y) : 0; }
