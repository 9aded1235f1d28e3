#pragma once
// Helpers of the dialog tests: a design with dialogs, and a stand-in view
// kind with a record field (the input-line kinds bring their own later).
#include "../source/SourceTestSupport.h"
#include "dialogs/ButtonView.h"
#include "dialogs/DesignDialog.h"
#include "dialogs/DialogObject.h"
#include "dialogs/LabelView.h"
#include "dialogs/StaticTextView.h"
#include "source/Scanner.h"
#include "source/SourceReader.h"
#include "tv/InputLine.h"

// An input line that writes "  P := New(PInputLine, Init(R, 20));" and a
// "string[20]" field, registered as kind 2 for the test's lifetime.
class TFieldView : public TInputLine, public TDesignView {
public:
  explicit TFieldView(const TRect &r) : TInputLine(r, 20), TDesignView(vkInputLine) {
    Code.Type = "string[20]";
  }
  TSubviewCode Code;
  TView *View() override { return this; }
  bool EditView(TDesignDialog &) override { return true; }
  void WriteCode(TCodeWriter &out, Byte stage, TDesignDialog &) override {
    if (stage == InterfaceRec) Code.WriteRecordField(out);
    if (stage == ImplementationCode) {
      out.Line(AssignLine(GetBounds()));
      out.Line("  " + Code.Lefthand + " := New(PInputLine, Init(R, 20));");
      out.Line("  Insert(P);");
    }
  }
  TView *CloneView(TDesignDialog &) override {
    auto *copy = new TFieldView(GetBounds());
    copy->Code = Code;
    return copy;
  }
  std::string ViewName() const override { return Code.Lefthand; }
  void TakeLabelText(const std::string &text) override { Code.TakeLabelText(text); }
  std::string DumpData(const TDesignDialog &) const override {
    return "field " + (Code.HasIdentifier ? Code.Identifier : std::string("(none)")) + " : " + Code.Type;
  }
  static TView *FromSource(TViewSource &source) {
    auto *view = new TFieldView(source.R);
    view->Code.Lefthand = source.Lefthand;
    view->Code.TakeRecordField(*source.Dialog, "string[20]");
    return view;
  }
  static TView *FromPalette(TDesignDialog &, Word, const TPalettePlace &place) {
    return new TFieldView(place.AtMouse
                              ? TRect(place.Mouse.X, place.Mouse.Y, place.Mouse.X + 22, place.Mouse.Y + 1)
                              : TRect(3, 3, 25, 4));
  }
};

class FieldKind {
public:
  FieldKind() {
    if (const TViewKindHooks *h = FindViewKind(vkInputLine)) Saved = *h;
    RegisterViewKind({vkInputLine, TFieldView::FromSource, TFieldView::FromPalette});
  }
  ~FieldKind() { RegisterViewKind(Saved); }

private:
  TViewKindHooks Saved{vkInputLine, nullptr, nullptr};
};

inline TDialogObject *NewDialogObject(Byte kind = tvDialog) {
  Word id = ObjCollection->Create(kind);
  return dynamic_cast<TDialogObject *>(ObjCollection->FindObject(id));
}

// A dialog with every view kind of this unit: a default OK button, a
// button linked to a popup, a quoted title, a long static text with a line
// break and a centring mark, a field with a label, and a plain label.
inline TDialogObject *BuildSampleDialog(Byte kind = tvDialog, bool record = true) {
  TDialogObject *o = NewDialogObject(kind);
  TDesignDialog &d = *o->Dialog;
  d.Name = "Sample";
  d.Title = "Sam's dialog";
  d.HasRecord = record;
  d.Options |= ofCenterX;
  d.Locate(TRect(10, 3, 60, 18));
  Word cmShow = UserCommands.DefineCommand("cmShowPop");
  d.InsertView(new TStaticTextView(TRect(2, 1, 48, 3),
                                   "\x03"
                                   "A long text that is cut in pieces, isn't it?\rSecond line"));
  auto *field = new TFieldView(TRect(12, 4, 34, 5));
  d.InsertView(field);
  auto *label = new TLabelView(TRect(2, 4, 11, 5), "~N~ame", field);
  d.InsertView(label);
  label->LinkTo(d, field);
  d.InsertView(new TButtonView(TRect(2, 11, 12, 13), "O~K~", 10, bfDefault, o->ObjectID, d.Is3D));
  auto *show = new TButtonView(TRect(14, 11, 26, 13), "~S~how", cmShow, bfNormal | bfLeftJust | bfGrabFocus,
                               o->ObjectID, d.Is3D);
  show->HelpCtx = HelpCtxs->ReplaceHelpText(0, "hcShow", "Shows it", "");
  d.InsertView(show);
  d.InsertView(new TButtonView(TRect(28, 11, 40, 13), "Odd", 4711, bfBroadcast, o->ObjectID, d.Is3D));
  d.InsertView(new TLabelView(TRect(2, 8, 20, 9), "Free label", nullptr));
  d.Apply3D();
  return o;
}
