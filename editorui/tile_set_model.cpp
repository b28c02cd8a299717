/*
 * Holds one tile set and a cache of drawn tile images indexed like the tiles. Each mutating call
 * changes the set, keeps the cache aligned with the tile indices, and emits changed with the kind,
 * first index and count it touched. The single-tile calls return false and announce nothing when
 * the index names no tile or the value is the same. A palette edit, Reset and Load announce a
 * reset, which also empties the cache. TileImage fills the cache on demand and rebuilds an entry
 * when the node at its index, the palette or the tile size differs from what it was made from.
 */
#include "editorui/tile_set_model.h"

#include <cstring>

namespace editorui {

TileSetModel::TileSetModel(QObject* parent) : QObject(parent) {}

TileSetModel::~TileSetModel() = default;

bool TileSetModel::SetAttr(int index, std::uint32_t value) {
  // GetNode is null for an index that names no tile, so out-of-range calls end here.
  if (!set_.tiles.GetNode(index) || set_.tiles.GetAttr(index) == value) return false;
  set_.tiles.SetAttr(index, value);
  Announce({TileChange::Kind::Attr, index, 1});
  return true;
}

bool TileSetModel::SetPixels(int index, const std::uint8_t* pixels) {
  if (!pixels || !set_.tiles.GetNode(index) || set_.tiles.IsSamePixels(pixels, index)) return false;
  set_.tiles.SetPixels(index, pixels);
  // The cached image is dropped so TileImage rebuilds it; an index past the cache has no entry
  // yet.
  if (static_cast<std::size_t>(index) < images_.size())
    images_[static_cast<std::size_t>(index)] = {};
  Announce({TileChange::Kind::Pixels, index, 1});
  return true;
}

bool TileSetModel::SetPaletteEntry(int entry, tilecore::RgbQuad colour) {
  auto& colours = set_.bmi.colors;
  if (entry < 0 || static_cast<std::size_t>(entry) >= colours.size()) return false;
  tilecore::RgbQuad& slot = colours[static_cast<std::size_t>(entry)];
  if (slot == colour) return false;
  slot = colour;
  // Any tile may use the entry, so the whole cache goes.
  Reset();
  return true;
}

bool TileSetModel::Insert(int index, const std::uint8_t* pixels, std::uint32_t attr) {
  if (!set_.tiles.Insert(index, pixels, attr)) return false;
  const auto at = static_cast<std::size_t>(index);
  // The cache grows only when the index is within it or just at its end; a shorter cache is filled
  // later by TileImage, so the cached entries after the index move up with their tiles.
  if (at <= images_.size()) {
    images_.insert(images_.begin() + index, QImage());
    imageNodes_.insert(imageNodes_.begin() + index, nullptr);
  }
  Announce({TileChange::Kind::Inserted, index, 1});
  return true;
}

bool TileSetModel::Remove(int index) {
  if (!set_.tiles.GetNode(index)) return false;
  set_.tiles.Remove(index);
  // Erasing shifts the later cached images down with their tiles, so cache index and tile index
  // stay equal.
  if (static_cast<std::size_t>(index) < images_.size()) {
    images_.erase(images_.begin() + index);
    imageNodes_.erase(imageNodes_.begin() + index);
  }
  Announce({TileChange::Kind::Removed, index, 1});
  return true;
}

void TileSetModel::Reset() {
  images_.clear();
  imageNodes_.clear();
  cachePalette_.clear();
  // The reset covers every tile, from 0 up to the current count.
  Announce({TileChange::Kind::Reset, 0, count()});
}

bool TileSetModel::Load(const std::function<bool(tilecore::TileSet&)>& load) {
  const bool done = load(set_);
  // The reset runs even when load fails, so no view keeps images of a set that load may have
  // touched.
  Reset();
  return done;
}

bool TileSetModel::SetAttrNames(const tilecore::AttrNames& names) {
  if (names == attrNames_) return false;
  attrNames_ = names;
  emit namesChanged();
  return true;
}

void TileSetModel::Announce(TileChange change) { emit changed(change); }

int TileSetModel::TileWidth() const {
  // A list with no tiles yet has width 0, so the layout's size is used instead.
  return set_.tiles.width() > 0 ? set_.tiles.width() : set_.format.width;
}

int TileSetModel::TileHeight() const {
  return set_.tiles.height() > 0 ? set_.tiles.height() : set_.format.height;
}

QList<QRgb> TileSetModel::ColourTable() const {
  QList<QRgb> palette;
  palette.reserve(static_cast<qsizetype>(set_.bmi.colors.size()));
  for (const tilecore::RgbQuad& c : set_.bmi.colors) palette.append(qRgb(c.red, c.green, c.blue));
  return palette;
}

void TileSetModel::CheckCache() {
  QList<QRgb> palette = ColourTable();
  // Any difference in palette or tile size makes every cached image wrong, so they are all dropped
  // together.
  if (palette != cachePalette_ || cacheWidth_ != set_.tiles.width() ||
      cacheHeight_ != set_.tiles.height()) {
    images_.clear();
    imageNodes_.clear();
    cachePalette_ = std::move(palette);
    cacheWidth_ = set_.tiles.width();
    cacheHeight_ = set_.tiles.height();
  }
}

// Converted once with the set's palette; an entry is made again when another tile node has
// come to its index.
const QImage* TileSetModel::TileImage(int index) {
  const tilecore::TileList& tiles = set_.tiles;
  const tilecore::TileNode* node = tiles.GetNode(index);
  if (!node) return nullptr;
  // An empty cached palette means the cache has not been checked since the last Reset.
  if (cachePalette_.empty() || cacheWidth_ != tiles.width() || cacheHeight_ != tiles.height())
    CheckCache();
  const auto at = static_cast<std::size_t>(index);
  // The cache grows to the full tile count, and new slots get null nodes so that they are built on
  // first use.
  if (images_.size() <= at) {
    images_.resize(static_cast<std::size_t>(tiles.GetCount()));
    imageNodes_.resize(images_.size(), nullptr);
  }
  // A different node at this index means another tile moved here, so a stale image is not reused.
  if (imageNodes_[at] != node || images_[at].isNull()) {
    const int w = tiles.width();
    const int h = tiles.height();
    const std::uint8_t* pixels = tiles.GetPixels(index);
    // Rows of the indexed image are padded to 4 bytes; tile rows are packed.
    QImage indexed(w, h, QImage::Format_Indexed8);
    indexed.setColorTable(cachePalette_);
    for (int y = 0; y < h; ++y)
      std::memcpy(indexed.scanLine(y), pixels + static_cast<std::size_t>(y) * w, w);
    // The tile is converted to RGB32 once here, so drawing it needs no palette lookup.
    images_[at] = indexed.convertToFormat(QImage::Format_RGB32);
    imageNodes_[at] = node;
  }
  // The pointer stays good only until the cache is next resized or cleared.
  return &images_[at];
}

}  // namespace editorui
