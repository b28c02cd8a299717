#pragma once
// The tile info bar docked at the main window's right edge: an enlarged preview of the current
// tile of the tile view last used, the tile's number and its 32 attribute bits as check boxes.
// One bar per program; tile views report every change of their current tile to it.
//
// Tile editor: the check boxes edit the shown tile's attribute. Each click is written back at
// once (CommitAttr), and only if the shown tile still exists. When there is no tile to show,
// the bar is cleared and its boxes are disabled.
// Map editor: the boxes are disabled and only show the bits; no document title.

#include <QMetaObject>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "appframe/dialog_controls.h"
#include "editorui/tile_info_bar_ids.h"
#include "editorui/tile_view.h"
#include "editorui/tile_view_hub.h"

namespace editorui {

// Where a W x H tile goes in a preview area of areaWidth x areaHeight: scaled to keep its
// aspect ratio and centred. The tile is drawn one pixel smaller than the rectangle.
QRect FitPreview(int tileWidth, int tileHeight, int areaWidth, int areaHeight);

class CTileInfoBar : public QWidget, public TileViewHub {
  Q_OBJECT

 public:
  explicit CTileInfoBar(TileViewRole role, QWidget* parent = nullptr);
  ~CTileInfoBar() override;

  TileViewRole role() const { return role_; }

  // Shows the current tile of `v` (committing the previous edit first in the tile editor).
  void SetCurrentTile(CTesselView& v) override;
  // Tile editor: writes the ticked bits into the shown tile's attribute if it still exists and
  // differs; marks its document modified then. Nothing in the map editor.
  void CommitAttr();
  // Forgets the view (its window is closing), so nothing is committed or dropped from it, and
  // shows nothing.
  void ClearView() override;
  // Shows the current tile of the recorded view again, or nothing; commits nothing. Runs by
  // itself after every change of the view's tile set (an edit, an undo, an import), and for a
  // new document title.
  void Refresh();

  // The control with the template id, or null.
  QWidget* Control(int id) const { return controls_.Find(id); }
  template <class T>
  T* Control(int id) const {
    return controls_.Get<T>(id);
  }
  QWidget* Preview() const { return Control(kIdTilePreview); }

  std::array<std::int32_t, kAttrBitCount> checks{};
  QString title;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Page;

  void Show(CTesselView& v);
  void Follow(CTesselView* v);
  void Exchange(bool save);
  void EnableBits(int bits);
  void ShowNoTile();
  void PaintPreview(QWidget& preview);

  TileViewRole role_;
  int editedBits_ = 0;  // how many low bits of the shown tile's attribute the boxes edit
  Page* page_;
  QMetaObject::Connection followed_;  // to the shown view's tile set
  appframe::DialogControls controls_;
};

}  // namespace editorui
