#pragma once
// THelpViewer shows one topic of a help file: wrapping paragraphs are
// wrapped to the view's width, the others shown as they stand; cross
// references are highlighted. Tab, Shift+Tab, the arrow keys and the mouse
// select a reference, Enter or a double click follows it, Alt+F1 goes back
// to the topic shown before. THelpWindow frames it with scroll bars.
#include <memory>
#include <string>
#include <vector>

#include "tv/HelpFile.h"
#include "tv/Scroller.h"
#include "tv/Window.h"

// The text shown for a context the help file does not hold.
extern std::string NoHelpText;

class THelpViewer : public TScroller {
public:
  // The viewer owns the help file and, when given, the stream under it.
  THelpViewer(const TRect &bounds, TScrollBar *aHScrollBar, TScrollBar *aVScrollBar,
              std::unique_ptr<THelpFile> aHelpFile, Word context, std::unique_ptr<TStream> aStream = nullptr);
  ~THelpViewer() override;

  void ChangeBounds(const TRect &bounds) override;
  void Draw() override;
  const TPalette *GetPalette() const override;
  void HandleEvent(TEvent &event) override;

  // Shows the topic of a context; the one shown now goes on the back list
  // when remember is set.
  void SwitchToTopic(Word context, bool remember = true);
  // Back to the topic shown before; false when there is none.
  bool GoBack();

  Word Context() const { return CurrentContext; }
  int Selected() const { return SelectedRef; } // 1-based, 0 when the topic has none
  int RefCount() const { return int(Refs.size()); }
  // The shown lines of the topic (code page 437, references as shown).
  const std::vector<std::string> &Lines() const { return Shown; }

private:
  struct TShownRef {
    int Line = 0, Column = 0, Length = 0;
    Word Target = 0;
  };
  struct THistoryEntry {
    Word Context;
    TPoint Delta;
    int Selected;
  };
  // Declared first so that the help file goes before its stream.
  std::unique_ptr<TStream> OwnedStream;
  std::unique_ptr<THelpFile> HelpFile;
  std::unique_ptr<THelpTopic> Topic;
  Word CurrentContext = 0;
  std::vector<std::string> Shown;
  std::vector<TShownRef> Refs;
  std::vector<THistoryEntry> History;
  int SelectedRef = 0;

  void Layout();
  void SelectRef(int index);
  void MakeSelectedVisible();
  int RefAt(TPoint local) const;
};

class THelpWindow : public TWindow {
public:
  // A 50 x 18 window titled "Help", centred, on the topic of context.
  THelpWindow(std::unique_ptr<THelpFile> helpFile, Word context, std::unique_ptr<TStream> stream = nullptr);
  THelpViewer *Viewer = nullptr;
  const TPalette *GetPalette() const override;
  void HandleEvent(TEvent &event) override;
};
