#pragma once
// The tile info bar docked at the main window's right edge: an enlarged preview of a document's
// current tile, the tile's number and its 32 attribute bits as check boxes. One bar per
// program. It is bound to one owner at a time (the document of the tile view used last) and
// reads everything from the owner: the tile from its model, the number from its selection. It
// shows the tile again whenever either announces a change, whoever made it.
//
// Tile editor: the check boxes edit the shown tile's attribute. Each click is written back at
// once (CommitAttr) as a step in the owner's history. When there is no tile to show, the bar is
// cleared and its boxes are disabled.
// Map editor: the boxes are disabled and only show the bits; no document title.
//
// Bits with a name (the owner's model has them) get it as their box's tooltip, and a second box
// with the bit's number and name below the grid, which shows and edits the same bit. The bar
// grows to hold them; without names it has the template's size.

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "appframe/dialog_controls.h"
#include "editorui/tile_info_bar_ids.h"
#include "editorui/tile_view_owner.h"
#include "tilecore/attr_names.h"

class QCheckBox;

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

  // Shows the current tile of `owner` from now on (committing the previous edit first in the
  // tile editor). `owner` is let go by itself when its selection is destroyed.
  void Bind(TileViewOwner& owner);
  // Lets go of the owner (its document is closing), so nothing is committed to it, and shows
  // nothing.
  void Unbind();
  // Tile editor: writes the ticked bits into the shown tile's attribute if it still is the
  // owner's current tile and the bits differ, as one step in the owner's history. Nothing in
  // the map editor.
  void CommitAttr();
  // Shows the owner's current tile again, or nothing; commits nothing. Runs by itself after
  // every change of the owner's tile set or selection, and is called for a new document title.
  void Refresh();

  // The owner shown; null until the first Bind and after Unbind.
  TileViewOwner* owner() const { return selection_ ? owner_ : nullptr; }
  // What is shown: the tile's number, whether it names a tile, its attribute as read when it
  // was shown, the tile size of the last preview paint, the document's title.
  std::int32_t tileNumber() const { return tileNumber_; }
  bool HasTile() const { return hasTile_; }
  std::uint32_t attr() const { return attr_; }
  std::int32_t tileWidth() const { return tileWidth_; }
  std::int32_t tileHeight() const { return tileHeight_; }
  const QString& title() const { return title_; }

  // The control with the template id, or null.
  QWidget* Control(int id) const { return controls_.Find(id); }
  template <class T>
  T* Control(int id) const {
    return controls_.Get<T>(id);
  }
  QWidget* Preview() const { return Control(kIdTilePreview); }
  // The box beside bit `bit`'s name below the grid; null while the bit has no name.
  QCheckBox* NamedBox(int bit) const;

 signals:
  // The document the bar now follows (null: none); the drawing and palette panes follow it too.
  void ownerChanged(editorui::TileViewOwner* owner);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Page;

  void Show();
  void Follow(TileViewOwner* owner);
  void Exchange(bool save);
  void EnableBits(int bits);
  void ShowNoTile();
  void PaintPreview(QWidget& preview);
  void ShowNames();
  void SyncNamedBoxes();

  TileViewRole role_;
  TileViewOwner* owner_ = nullptr;
  QPointer<CurrentTile> selection_;  // the owner's; gone with the owner
  std::int32_t tileNumber_ = 0;
  bool hasTile_ = false;
  std::uint32_t attr_ = 0;
  std::int32_t tileWidth_ = 0;
  std::int32_t tileHeight_ = 0;
  std::array<std::int32_t, kAttrBitCount> checks_{};
  QString title_;
  int editedBits_ = 0;  // how many low bits of the shown tile's attribute the boxes edit
  Page* page_;
  QWidget* names_;  // the named boxes, below the page
  std::array<QCheckBox*, kAttrBitCount> namedBoxes_{};
  tilecore::AttrNames shownNames_;
  QList<QMetaObject::Connection> followed_;  // to the owner's tile set and selection
  appframe::DialogControls controls_;
};

}  // namespace editorui
