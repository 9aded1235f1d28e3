#pragma once
// The design views that can own scroll bars: the list viewer (kind 7) and
// the memo (kind 8). Their bars are plain scroll bars standing in the
// dialog below and right of the view; the view holds them, moves them
// after a drag and takes them along when it goes.
#include <string>

#include "dialogs/DesignView.h"
#include "dialogs/UnitUse.h"
#include "tv/Editors.h"
#include "tv/ListViewer.h"

// Set when a constructor's var part declared "HScrollBar, VScrollBar";
// cleared when a list viewer or memo writes its creation code.
extern bool ScrollBarVarsDeclared;

// What the two kinds share: code, NotSelectable, the bars' code.
struct TScrollingCode {
  TSubviewCode Code;
  bool NotSelectable = false;

  // Stage 5: the variable of a named view and, once per constructor, the
  // scroll-bar variables.
  void WriteVars(TCodeWriter &out, const std::string &pointerType);
  // Stage 3 up to the creation line: the bars, R, the descendant marker.
  void WriteHead(TCodeWriter &out, TView &view, TScrollBar *h, TScrollBar *v, const std::string &kindWord);
  // Stage 3 after the creation line.
  void WriteTail(TCodeWriter &out, TView &view);
  // After the view was made from its Init arguments.
  void ReadTail(TViewSource &source, TView &view, const std::vector<std::string> &params,
                const std::string &defaultType);
  std::string Dump(const TView &view, TScrollBar *h, TScrollBar *v) const;
};

struct TScrollingData;
// The shared part of OK in both dialogs: NotSelectable, the bars, the
// help context.
void ApplyScrollingData(TDesignDialog &dialog, TView &view, TScrollingCode &code, TScrollBar *&h,
                        TScrollBar *&v, const TScrollingData &data);

// Where a view's bar stands: below it, or right of it (one further out
// when the view is framed).
TRect ScrollBarPlace(const TView &owner, bool vertical);
// Makes, places and inserts a bar (GrowMode 0).
TScrollBar *NewScrollBar(TGroup &dialog, const TView &owner, bool vertical);
// Puts a view's bars back at their places.
void PlaceScrollBars(const TView &owner, TScrollBar *h, TScrollBar *v);

class TListViewerView : public TListViewer, public TDesignView {
public:
  TListViewerView(const TRect &bounds, Word numCols, TScrollBar *h, TScrollBar *v);

  TScrollingCode Scrolling;

  TView *View() override { return this; }
  bool EditView(TDesignDialog &dialog) override;
  void WriteCode(TCodeWriter &out, Byte stage, TDesignDialog &dialog) override;
  TView *CloneView(TDesignDialog &target) override;
  std::string ViewName() const override { return Scrolling.Code.Lefthand; }
  void TakeLabelText(const std::string &text) override { Scrolling.Code.TakeLabelText(text); }
  void Deleting(TDesignDialog &dialog) override;
  std::string DumpData(const TDesignDialog &dialog) const override;
  void HandleEvent(TEvent &event) override;
  // The bars follow the view when it is dragged.
  void ChangeBounds(const TRect &bounds) override;

  static TView *FromSource(TViewSource &source);
  static TView *FromPalette(TDesignDialog &dialog, Word command, const TPalettePlace &place);
};

class TMemoView : public TMemo, public TDesignView {
public:
  TMemoView(const TRect &bounds, TScrollBar *h, TScrollBar *v, long bufSize);

  TScrollingCode Scrolling;
  TUnitUse Units;

  TView *View() override { return this; }
  bool EditView(TDesignDialog &dialog) override;
  void WriteCode(TCodeWriter &out, Byte stage, TDesignDialog &dialog) override;
  TView *CloneView(TDesignDialog &target) override;
  void Switch3D(TDesignDialog &dialog, bool on) override;
  std::string ViewName() const override { return Scrolling.Code.Lefthand; }
  void TakeLabelText(const std::string &text) override { Scrolling.Code.TakeLabelText(text); }
  void Deleting(TDesignDialog &dialog) override;
  std::string DumpData(const TDesignDialog &dialog) const override;
  void HandleEvent(TEvent &event) override;
  void ChangeBounds(const TRect &bounds) override;

  // "record  Length : word; Buffer : array[0..n] of char;  end"
  static std::string RecordType(long bufSize);

  static TView *FromSource(TViewSource &source);
  static TView *FromPalette(TDesignDialog &dialog, Word command, const TPalettePlace &place);
};
