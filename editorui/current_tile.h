#pragma once
// The tile a document's edits use: the tile views choose it, the map view paints with it and
// the info bar shows it. One per document, so that no view has to ask another which it is.
// Beside it, a block of tiles (a stamp) that painting puts instead, until a single tile is
// chosen again.

#include <QObject>
#include <utility>

#include "editorui/tile_stamp.h"

namespace editorui {

class CurrentTile : public QObject {
  Q_OBJECT

 public:
  explicit CurrentTile(QObject* parent = nullptr) : QObject(parent) {}

  // May be -1 or name no tile, as a view's cursor may.
  int index() const { return index_; }
  // Choosing a tile, even the current one again, ends a stamp.
  void Select(int index) {
    DropStamp();
    if (index == index_) return;
    index_ = index;
    emit changed(index);
  }

  // Empty (no block) unless a block was chosen after the last Select.
  const TileStamp& stamp() const { return stamp_; }
  // A block of one tile or none is no stamp.
  void SelectStamp(TileStamp stamp) {
    if (!stamp.IsBlock()) stamp = {};
    if (stamp == stamp_) return;
    stamp_ = std::move(stamp);
    emit stampChanged();
  }
  void DropStamp() { SelectStamp({}); }

 signals:
  void changed(int index);
  void stampChanged();

 private:
  int index_ = 0;
  TileStamp stamp_;
};

}  // namespace editorui
