/*
 * Implements the static text design view: a live TStaticText that the designer can select, edit
 * through the "Static text" dialog, copy, frame and write as code. Control characters are stored
 * raw and shown as ^C and ^M in the dialog; ShowControls and TakeControls convert between the two
 * forms. SetText stores the text and sizes the view to it. FromSource reads the text and an
 * optional Options line back. Framing follows the dialog's 3D state, and the dialog keeps an
 * outline for each framed view.
 */
#include "dialogs/StaticTextView.h"

#include <algorithm>

#include "dialogs/DesignDialog.h"
#include "dialogs/PropertyDialogs.h"
#include "kit/Dialog3D.h"
#include "source/CodeWriter.h"
#include "source/Scanner.h"
#include "source/SourceReader.h"
#include "source/Stages.h"
#include "tv/Group.h"

TStaticTextView::TStaticTextView(const TRect &bounds, const std::string &text)
    : TStaticText(bounds, text), TDesignView(vkStaticText) {
  // Unlike a plain static text, the view is selectable and takes mouse, keyboard, command and
  // broadcast events, so it can be picked and edited.
  Options |= ofSelectable;
  EventMask |= evMouse | evKeyboard | evCommand | evBroadcast;
}

void TStaticTextView::HandleEvent(TEvent &event) {
  if (event.What == evMouseDown && (event.Buttons & mbRightButton)) return;
  TStaticText::HandleEvent(event);
}

std::string TStaticTextView::ShowControls(const std::string &text) {
  std::string out;
  for (char c : text) {
    if (c == '\x03')
      out += "^C";
    else if (c == '\r')
      out += "^M";
    else
      out += c;
  }
  return out;
}

std::string TStaticTextView::TakeControls(const std::string &text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '^' && i + 1 < text.size()) {
      // Clearing bit 0x20 makes the letter case-insensitive: "^m" becomes '\r'. Any other caret,
      // or a trailing one, is kept as typed.
      char c = char(text[i + 1] & ~0x20);
      if (c == 'C' || c == 'M') {
        out += c == 'C' ? '\x03' : '\r';
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

void TStaticTextView::SetText(TDesignDialog &dialog, const std::string &text) {
  const bool hadText = !Text.empty();
  Text = text;
  // The view is resized only when it was empty or is one row high. Its height is 1 plus the count
  // of '\r'.
  if (!hadText || Size.Y == 1) {
    const Integer lines = 1 + Integer(std::count(text.begin(), text.end(), '\r'));
    TRect r = GetBounds();
    // A multi-line text containing \x03 spans the dialog from column 1 to Size.X - 1.
    if (lines > 1 && text.find('\x03') != std::string::npos) {
      r = TRect(1, r.A.Y, dialog.Size.X - 1, r.A.Y + lines);
    } else {
      // Otherwise the width is the text length capped at the dialog width minus 2, and at least 1.
      // Example: "Name:" in a 40-wide dialog gives width 5.
      Integer width = std::min<Integer>(Integer(text.size()), Integer(dialog.Size.X - 2));
      r.B = TPoint(r.A.X + std::max<Integer>(width, 1), r.A.Y + lines);
    }
    dialog.Lock();
    Locate(r);
    UpdateOutline(this);
    dialog.Unlock();
  }
  DrawView();
}

bool TStaticTextView::EditView(TDesignDialog &dialog) {
  std::string shown = ShowControls(Text);
  if (!RunStaticTextDialog(shown)) return false;
  std::string text = TakeControls(shown);
  // An empty result leaves the text as it was. It counts as cancel for a new view and as OK for an
  // existing one.
  if (text.empty()) return !IsNew;
  SetText(dialog, text);
  return true;
}

void TStaticTextView::WriteCode(TCodeWriter &out, Byte stage, TDesignDialog &) {
  if (stage != ImplementationCode) return;
  const bool framed = (Options & ofFramed) != 0;
  out.Line(AssignLine(GetBounds()));
  std::vector<std::string> pieces = TextPieces(Text, true);
  // A framed text goes through P so that its Options can be set before Insert; an unframed one is
  // inserted inline.
  out.Write(framed ? "  P := New(PStaticText, Init(R, " : "  Insert(New(PStaticText, Init(R, ");
  WritePieces(out, pieces);
  if (framed) {
    out.Line("));");
    out.Line("  P^.Options := P^.Options or ofFramed;");
    out.Line("  Insert(P);");
  } else {
    out.Line(")));");
  }
}

TView *TStaticTextView::CloneView(TDesignDialog &) {
  auto *copy = new TStaticTextView(GetBounds(), Text);
  // Only the ofFramed bit is taken over, on top of the constructor's options.
  copy->Options |= Options & ofFramed;
  copy->HelpCtx = HelpCtx;
  return copy;
}

void TStaticTextView::Switch3D(TDesignDialog &dialog, bool on) {
  // Framing adds the outline only when the view is in this dialog. Unframing happens only while
  // the dialog is not 3D.
  if (on && !(Options & ofFramed)) {
    Options |= ofFramed;
    if (Owner == &dialog) dialog.InsertOutline(this);
  } else if (!dialog.Is3D && (Options & ofFramed)) {
    Options &= Word(~ofFramed);
    dialog.RemoveOutline(this);
  }
}

std::string TStaticTextView::DumpData(const TDesignDialog &) const {
  TRect r = GetBounds();
  std::string text;
  for (char c : Text) {
    // Control characters appear as #n, so "\rX" dumps as "#13X".
    if (Byte(c) < 32)
      text += "#" + std::to_string(Byte(c));
    else
      text += c;
  }
  return "bounds " + std::to_string(r.A.X) + "," + std::to_string(r.A.Y) + "," + std::to_string(r.B.X) + "," +
         std::to_string(r.B.Y) + " text '" + text + "'" + ((Options & ofFramed) ? " framed" : "");
}

TView *TStaticTextView::FromSource(TViewSource &source) {
  std::string text = ReadPieces(tkRParen, true);
  ResetScanner();
  // The text's line is done with; a text with the word "Options" in it
  // must not pass for an Options line.
  ScanLine.clear();
  auto *view = new TStaticTextView(source.R, text);
  Word options = 0;
  ReadOptions(options);
  // Only ofFramed is taken from the Options line.
  view->Options |= options & ofFramed;
  return view;
}

TView *TStaticTextView::FromPalette(TDesignDialog &dialog, Word, const TPalettePlace &place) {
  TRect r = place.AtMouse ? TRect(place.Mouse.X, place.Mouse.Y, place.Mouse.X + 10, place.Mouse.Y + 1)
                          : TRect(1, 1, 11, 2);
  auto *view = new TStaticTextView(r, "");
  // A new text is 10 by 1 at the mouse or at (1,1), and framed in a 3D dialog.
  if (dialog.Is3D) view->Options |= ofFramed;
  return view;
}
