#pragma once
// History lists by identifier, and THistory: the small button beside an
// input line that drops the list of texts entered there before.
#include <string>

#include "tv/InputLine.h"
#include "tv/ListViewer.h"
#include "tv/Window.h"

// The texts of history list id, newest first. Adding a text moves it to
// the front (no duplicates); each list keeps at most HistoryLimit texts.
void HistoryAdd(Byte id, const std::string &str);
Integer HistoryCount(Byte id);
std::string HistoryStr(Byte id, Integer index);
void ClearHistory();
extern Integer HistoryLimit;

class THistoryViewer : public TListViewer {
public:
  THistoryViewer(const TRect &bounds, TScrollBar *hScrollBar, TScrollBar *vScrollBar, Word historyId);
  Word HistoryId;
  const TPalette *GetPalette() const override;
  std::string GetText(Integer item, Integer maxLen) override;
  void HandleEvent(TEvent &event) override;
  Integer HistoryWidth();
};

class THistoryWindow : public TWindow {
public:
  THistoryWindow(const TRect &bounds, Word historyId);
  THistoryViewer *Viewer = nullptr;
  const TPalette *GetPalette() const override;
  virtual std::string GetSelection();
};

class THistory : public TView {
public:
  THistory(const TRect &bounds, TInputLine *link, Word historyId);
  TInputLine *Link;
  Word HistoryId;

  void Draw() override;
  const TPalette *GetPalette() const override;
  void HandleEvent(TEvent &event) override;
  virtual THistoryWindow *InitHistoryWindow(const TRect &bounds);
  virtual void RecordHistory(const std::string &s);

protected:
  void OpenList();
};
