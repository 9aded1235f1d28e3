#pragma once
// TBackground fills the desktop with its pattern; TDesktop holds the
// windows and arranges them (tile, cascade, next/previous window).
#include "tv/Group.h"

class TBackground : public TView {
public:
  TBackground(const TRect &bounds, char pattern);
  char Pattern;
  void Draw() override;
  const TPalette *GetPalette() const override { return &cpBackground; }
};

class TDesktop : public TGroup {
public:
  explicit TDesktop(const TRect &bounds);

  TBackground *Background = nullptr;
  // Tile fills columns before rows when set.
  bool TileColumnsFirst = false;

  virtual TBackground *InitBackground();
  void Cascade(const TRect &r);
  void Tile(const TRect &r);
  // Called when the windows do not fit the tile or cascade area.
  virtual void TileError() {}
  void HandleEvent(TEvent &event) override;
  void ChangeBounds(const TRect &bounds) override;

private:
  Integer NumCols = 0, NumRows = 0, NumTileable = 0, LeftOver = 0, TileNum = 0;
  TRect CalcTileRect(Integer pos, const TRect &r);
};
