/*
 * Turns the chosen TMX tile layers into one tile number per map cell. The non-empty ids of each
 * cell, bottom layer first, form a stack. A lone unflipped tile keeps its tileset number, while a
 * flipped tile or a stack of several gets a new tile. That tile is composed once into tiles and
 * shared by every cell with the same stack. New tiles are numbered after the tileset tiles and may
 * not reach most.
 */
#include "tilekit/tmx_cells.h"

#include <string>
#include <unordered_map>

#include "mapcore/map_grid.h"
#include "tilekit/command_error.h"
#include "tilekit/tile_flip.h"
#include "tilekit/tmx_layer_data.h"

namespace tilekit {
namespace {

// The ids of one cell from the bottom layer up, empty ones left out; flag bits kept.
using Stack = std::vector<std::uint32_t>;

struct StackHash {
  std::size_t operator()(const Stack& stack) const {
    std::size_t hash = stack.size();
    // Each id is folded in with a multiply and add, so order matters: the same ids in another
    // layer order hash differently, just as they compose differently.
    for (const std::uint32_t gid : stack) hash = hash * 0x9E3779B97F4A7C15ull + gid;
    return hash;
  }
};

class CellComposer {
 public:
  CellComposer(const TmxMap& map, TileColours& tiles, std::int64_t most)
      : map_(map), tiles_(tiles), most_(most), tileBytes_(static_cast<std::size_t>(tiles.tileBytes)) {
    numberOf_.reserve(map.tiles.size());
    for (std::size_t i = 0; i < map.tiles.size(); ++i)
      numberOf_.emplace(map.tiles[i].gid, static_cast<std::uint16_t>(i));
    // Composed tiles are numbered from here, after all the tileset tiles.
    count_ = static_cast<std::int64_t>(map.tiles.size());
  }

  // The tile number of a tileset tile; fails for an id no tileset holds.
  std::uint16_t Number(std::uint32_t gid, const TmxTileLayer& layer, std::size_t cell) const {
    // Flags are stripped for the lookup but kept in the stack, so flipped and unflipped uses share
    // one tileset number.
    const auto found = numberOf_.find(gid & ~kAllGidFlags);
    if (found == numberOf_.end())
      FailData(map_.path, "layer \"" + layer.name + "\": cell (" + std::to_string(cell % static_cast<std::size_t>(map_.width)) +
                              ", " + std::to_string(cell / static_cast<std::size_t>(map_.width)) +
                              ") holds the global tile id " + std::to_string(gid & ~kAllGidFlags) +
                              ", which no tileset holds");
    // A diagonal flip swaps width and height: a 16x8 tile would become 8x16 and no longer fit the
    // cell.
    if ((gid & kFlipDiagonal) && map_.tileWidth != map_.tileHeight)
      FailData(map_.path, "layer \"" + layer.name + "\": tile " + std::to_string(gid & ~kAllGidFlags) +
                              " is rotated, which turns a " + Size(map_.tileWidth, map_.tileHeight) +
                              " tile into a " + Size(map_.tileHeight, map_.tileWidth) +
                              " one; only square tiles can be rotated");
    return found->second;
  }

  // The number of the tile that draws `stack`, made on first use.
  std::uint16_t StackTile(const Stack& stack, const std::vector<std::uint16_t>& numbers) {
    // A placeholder is added only on first sight; a repeated stack returns its earlier number
    // without composing again.
    const auto [entry, added] = made_.try_emplace(stack, 0);
    if (!added) return entry->second;
    // With most 300 and count 299, this stack takes 299 and count reaches 300, so the next new
    // stack fails.
    if (count_ >= most_)
      FailData(map_.path, "the map needs more than " + std::to_string(most_) +
                              " tiles (its tileset tiles and the flipped tiles and stacks of tiles it "
                              "draws), more than a tile set of " + Size(map_.tileWidth, map_.tileHeight) +
                              " tiles or a map cell can number");
    entry->second = static_cast<std::uint16_t>(count_++);
    Compose(stack, numbers);
    return entry->second;
  }

 private:
  static std::string Size(std::int32_t w, std::int32_t h) { return std::to_string(w) + "x" + std::to_string(h); }

  std::span<const std::uint8_t> Pixels(std::size_t number) const {
    // Tile n spans bytes n*tileBytes up to (n+1)*tileBytes; with 256-byte tiles, tile 3 starts at
    // 768.
    return {tiles_.pixels.data() + number * tileBytes_, tileBytes_};
  }
  std::span<const std::uint8_t> Clear(std::size_t number) const {
    return {tiles_.transparent.data() + number * tileBytes_, tileBytes_};
  }

  // Appends the tile that draws the stack: each layer's tile flipped as its flags say, laid over
  // what is below wherever it is not transparent.
  void Compose(const Stack& stack, const std::vector<std::uint16_t>& numbers) {
    const std::size_t at = tiles_.pixels.size();
    tiles_.pixels.resize(at + tileBytes_);
    // The new tile starts fully transparent, so bytes that no layer draws stay clear.
    tiles_.transparent.resize(at + tileBytes_, 1);
    // Scratch buffers reused across calls, so no stack allocates its own.
    flipped_.resize(tileBytes_);
    flippedClear_.resize(tileBytes_);
    for (std::size_t i = 0; i < stack.size(); ++i) {
      const std::uint32_t flags = stack[i] & kFlipFlags;
      FlipTile(Pixels(numbers[i]), flipped_, map_.tileWidth, map_.tileHeight, flags);
      // The mask gets the same flip as the pixels, so each transparent flag still sits over its
      // byte.
      FlipTile(Clear(numbers[i]), flippedClear_, map_.tileWidth, map_.tileHeight, flags);
      for (std::size_t p = 0; p < tileBytes_; ++p) {
        // Later layers overwrite earlier ones, so the top layer wins wherever several draw.
        if (flippedClear_[p]) continue;
        tiles_.pixels[at + p] = flipped_[p];
        tiles_.transparent[at + p] = 0;
      }
    }
  }

  const TmxMap& map_;
  TileColours& tiles_;
  std::int64_t most_;
  std::size_t tileBytes_;
  std::int64_t count_ = 0;
  std::unordered_map<std::uint32_t, std::uint16_t> numberOf_;
  std::unordered_map<Stack, std::uint16_t, StackHash> made_;
  std::vector<std::uint8_t> flipped_;
  std::vector<std::uint8_t> flippedClear_;
};

}  // namespace

std::vector<std::uint16_t> ComposeCells(const TmxMap& map, const std::vector<const TmxTileLayer*>& layers,
                                        TileColours& tiles, std::int64_t most) {
  // Refused up front, before any layer is decoded or tile composed.
  if (static_cast<std::int64_t>(map.tiles.size()) > most)
    FailData(map.path, "the tilesets hold " + std::to_string(map.tiles.size()) +
                           " tiles, but a map cell numbers at most " + std::to_string(most));
  std::vector<std::vector<std::uint32_t>> data;
  // All layers are decoded before the cells are walked, so a bad layer fails before any tile is
  // composed.
  for (const TmxTileLayer* layer : layers) data.push_back(DecodeLayerData(map, *layer));
  const std::size_t cellCount = static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height);
  // Cells that no layer draws keep kEmptyCell.
  std::vector<std::uint16_t> cells(cellCount, mapcore::kEmptyCell);
  CellComposer composer(map, tiles, most);
  Stack stack;
  std::vector<std::uint16_t> numbers;
  for (std::size_t cell = 0; cell < cellCount; ++cell) {
    stack.clear();
    numbers.clear();
    for (std::size_t l = 0; l < layers.size(); ++l) {
      // This bit is dropped before the empty test and before the id joins the stack.
      const std::uint32_t gid = data[l][cell] & ~std::uint32_t{0x10000000};
      // An id that is zero once its flip flags are masked is empty for this layer, even when
      // flagged.
      if ((gid & ~kFlipFlags) == 0) continue;
      numbers.push_back(composer.Number(gid, *layers[l], cell));
      stack.push_back(gid);
    }
    if (stack.empty()) continue;
    // A lone unflipped tile is the tileset tile itself; any flip, or two or more layers, needs a
    // composed tile.
    cells[cell] = stack.size() == 1 && !(stack[0] & kFlipFlags) ? numbers[0]
                                                                 : composer.StackTile(stack, numbers);
  }
  return cells;
}

}  // namespace tilekit
