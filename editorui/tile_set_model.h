#pragma once
// One tile set and the images drawn from it, owned once per document (the tile editor's
// document, the map editor's tile pane). Every edit goes through here and is announced with
// what it touched, so the views, the info bar and the map repaint only that.

#include <QImage>
#include <QList>
#include <QObject>
#include <cstdint>
#include <functional>
#include <vector>

#include "tilecore/attr_names.h"
#include "tilecore/tile_set.h"

namespace editorui {

struct TileChange {
  enum class Kind {
    Attr,      // tile `first`'s attribute
    Pixels,    // tile `first`'s pixels
    Inserted,  // `count` tiles from `first` on; later tiles moved up
    Removed,   // `count` tiles from `first` on; later tiles moved down
    Reset,     // anything: layout, palette, tile size, many tiles
  };
  Kind kind = Kind::Reset;
  int first = 0;
  int count = 0;
};

class TileSetModel : public QObject {
  Q_OBJECT

 public:
  explicit TileSetModel(QObject* parent = nullptr);
  ~TileSetModel() override;

  const tilecore::TileSet& set() const { return set_; }
  // The names of the attribute bits; they live beside the tile file, not in it, and so are
  // kept apart from the set: Load and the whole-set edits leave them as they are.
  const tilecore::AttrNames& attrNames() const { return attrNames_; }
  int count() const { return set_.tiles.GetCount(); }

  // A change of the whole set that is no edit: an open, a new layout, a recovery. Runs `load`
  // on the set, then announces a reset; returns what `load` returns. Edits are steps of the
  // history (TileSetEditCommand and the single-tile calls below).
  bool Load(const std::function<bool(tilecore::TileSet&)>& load);

  bool SetAttr(int index, std::uint32_t value);
  bool Insert(int index, const std::uint8_t* pixels, std::uint32_t attr);
  bool Append(const std::uint8_t* pixels, std::uint32_t attr) {
    return Insert(count(), pixels, attr);
  }
  bool Remove(int index);
  // Tile `index`'s pixels (tileBytes bytes); false (nothing announced) when they are the same.
  bool SetPixels(int index, const std::uint8_t* pixels);
  // One palette entry; announced as a reset, since any tile may show it.
  bool SetPaletteEntry(int entry, tilecore::RgbQuad colour);
  void Reset();
  // Announced with namesChanged when they differ; false when they are the same.
  bool SetAttrNames(const tilecore::AttrNames& names);

  // The tile size the views lay out with: the tiles' own, or the layout's before there are any.
  int TileWidth() const;
  int TileHeight() const;
  // The palette as Qt draws with it.
  QList<QRgb> ColourTable() const;
  // Tile `index` converted once for drawing; null when the index names no tile.
  const QImage* TileImage(int index);

 signals:
  void changed(const editorui::TileChange& change);
  void namesChanged();

 private:
  friend class TileSetEditCommand;  // runs the data core's whole-set operations as steps
  tilecore::TileSet& mutableSet() { return set_; }
  void Announce(TileChange change);
  void CheckCache();

  tilecore::TileSet set_;
  tilecore::AttrNames attrNames_;
  // Drawn tiles by index, with the node each was made from.
  std::vector<QImage> images_;
  std::vector<const void*> imageNodes_;
  QList<QRgb> cachePalette_;
  int cacheWidth_ = 0;
  int cacheHeight_ = 0;
};

}  // namespace editorui
