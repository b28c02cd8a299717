#pragma once
// The palette pane: a document's 256 palette entries as a 16 x 16 grid. The foreground entry
// is framed solid, the background dashed. A left click chooses the foreground, a right click
// the background; a double click edits the entry in a colour dialog, as one step, rounded as
// the tile file stores it.

#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "tilecore/tile_set.h"

namespace appframe {
class ModalRunner;
}

namespace editorui {

class CurrentTile;
class DrawingTools;
class TileViewOwner;

// The colour a palette entry keeps once saved: 6 bits per component when the layout stores
// the palette as PaletteRgb, 8 bits otherwise.
tilecore::RgbQuad StoredColour(const tilecore::TileFormat& format, tilecore::RgbQuad colour);
bool StoresSixBitPalette(const tilecore::TileFormat& format);

class CPalettePane : public QWidget {
  Q_OBJECT

 public:
  CPalettePane(DrawingTools& tools, appframe::ModalRunner& runner, QWidget* parent = nullptr);
  ~CPalettePane() override;

  void Bind(TileViewOwner* owner);
  TileViewOwner* owner() const { return selection_ ? owner_ : nullptr; }
  // The entry under a point of the pane, or -1.
  int EntryAt(QPoint position) const;
  QRect EntryRect(int entry) const;
  // Edits `entry` through the colour dialog; true when a step landed.
  bool EditEntry(int entry);

  QSize sizeHint() const override { return {16 * 14 + 1, 16 * 14 + 1}; }

 signals:
  // The entry chosen, for the status bar.
  void statusText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  int Cell() const;

  DrawingTools& tools_;
  appframe::ModalRunner& runner_;
  TileViewOwner* owner_ = nullptr;
  QPointer<CurrentTile> selection_;
  std::vector<QMetaObject::Connection> followed_;
};

}  // namespace editorui
