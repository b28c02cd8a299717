#pragma once
// The tile info bar docked at the main window's right edge: an enlarged preview of the current
// tile of the tile view last used, the tile's number and its 32 attribute bits as check boxes.
// One bar per program; tile views report every change of their current tile to it.
//
// Tile editor: the check boxes edit the shown tile's attribute. Each click is written back at
// once (CommitAttr), and only if the shown tile still exists. When there is no tile to show,
// the bar is cleared and its boxes are disabled.
// Map editor: the boxes are disabled and only show the bits; no document title.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "appframe/dialog_controls.h"
#include "editorui/tile_info_bar_ids.h"
#include "editorui/tile_view.h"

namespace editorui {

// Where a W x H tile goes in a preview area of areaWidth x areaHeight: scaled to keep its
// aspect ratio and centred. The tile is drawn one pixel smaller than the rectangle.
QRect FitPreview(int tileWidth, int tileHeight, int areaWidth, int areaHeight);

class CTileInfoBar : public QWidget {
  Q_OBJECT

 public:
  explicit CTileInfoBar(TileViewRole role, QWidget* parent = nullptr);
  ~CTileInfoBar() override;

  TileViewRole role() const { return role_; }

  // Shows the current tile of `v` (committing the previous edit first in the tile editor).
  void SetCurrentTile(CTesselView& v);
  // Tile editor: writes the ticked bits into the shown tile's attribute if it still exists and
  // differs; marks its document modified then. Nothing in the map editor.
  void CommitAttr();
  // Forgets the view (its window is closing), so nothing is committed or dropped from it, and
  // shows nothing.
  void ClearView();
  // Shows the current tile of the recorded view again (its document's title changed, or the
  // tiles did), or nothing.
  void Refresh();

  // The control with the template id, or null.
  QWidget* Control(int id) const { return controls_.Find(id); }
  template <class T>
  T* Control(int id) const {
    return controls_.Get<T>(id);
  }
  QWidget* Preview() const { return Control(kIdTilePreview); }

  // The view whose current tile is shown; null until the first report or after ClearView.
  QPointer<CTesselView> view;
  std::int32_t tileNumber = 0;
  std::uint32_t attr = 0;
  // The shown tile's pixels as found when it was shown; null when no tile was found.
  const std::uint8_t* pixels = nullptr;
  // Tile size of the shown tile's set.
  std::int32_t tileWidth = 0;
  std::int32_t tileHeight = 0;
  std::array<std::int32_t, kAttrBitCount> checks{};
  QString title;
  // Set on a left button press in any tile view, cleared on the release.
  bool dragFlag = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Page;

  void Exchange(bool save);
  void EnableBits(int bits);
  void ShowNoTile();
  void PaintPreview(QWidget& preview);

  TileViewRole role_;
  int editedBits_ = 0;  // how many low bits of the shown tile's attribute the boxes edit
  Page* page_;
  appframe::DialogControls controls_;
};

}  // namespace editorui
