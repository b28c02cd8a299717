#pragma once
// What the tile views of one program report to: the info bar. It records the current tile of
// the view used last, which is also the tile a left-button drag carries to another view.

#include <QPointer>
#include <cstdint>

namespace editorui {

class CTesselView;

class TileViewHub {
 public:
  virtual ~TileViewHub() = default;

  // The view's current tile changed, or the view was used.
  virtual void SetCurrentTile(CTesselView& view) = 0;
  // The recorded view's window is closing.
  virtual void ClearView() = 0;

  // The view whose current tile is recorded; null until the first report or after ClearView.
  QPointer<CTesselView> view;
  std::int32_t tileNumber = 0;
  std::uint32_t attr = 0;
  // The recorded tile's pixels as found when it was recorded; null when no tile was found.
  const std::uint8_t* pixels = nullptr;
  std::int32_t tileWidth = 0;
  std::int32_t tileHeight = 0;
  // Set on a left button press in any tile view, cleared on the release.
  bool dragFlag = false;
};

}  // namespace editorui
