#pragma once
// TTextViewer: a scroller over a whole text file read into memory, and
// ShowTextFile, which opens one in a window on the desktop.
#include <string>
#include <vector>

#include "tv/Scroller.h"

class TWindow;

class TTextViewer : public TScroller {
public:
  // Reads the file line by line (each line cut to 255 characters, tabs
  // expanded); a file that cannot be opened gives the error box "Cannot
  // open file NAME." and an empty viewer whose IsValid is false.
  TTextViewer(const TRect &bounds, TScrollBar *aHScrollBar, TScrollBar *aVScrollBar,
              const std::string &fileName);

  std::vector<std::string> Lines;
  bool IsValid = true;
  void Draw() override;

  // At most this many lines are read (the scroll range is 16-bit).
  static constexpr size_t MaxLines = 32000;
};

// A 72 x 15 window centred in the desktop, tileable, titled with the file
// name, with both scroll bars and a TTextViewer on the file; inserted into
// the desktop. Gives the window (null when there is no desktop).
TWindow *ShowTextFile(const std::string &fileName);
