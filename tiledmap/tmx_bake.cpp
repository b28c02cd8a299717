/*
 * BakeCells first checks the row size and the tile count. A CellBaker then decodes each layer once
 * into tileset-tile numbers carrying flip bits. It draws the map one row of cells at a time into a
 * canvas one cell tall and the map wide, with a parallel mask of undrawn pixels. FindReach works
 * out which rows of cells can overhang a row, so each tile is drawn clipped into every strip it
 * reaches. Each cell of the strip is cut out, keyed by its ORed attribute and its pixels, and each
 * new key becomes a tile. The new tiles replace the TileColours passed in only when Bake ends,
 * since drawing reads the tileset tiles from it. Refusals throw and come back as a Problem.
 */
#include "tiledmap/tmx_bake.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

#include "mapcore/map_grid.h"
#include "tiledmap/failure.h"
#include "tiledmap/tile_flip.h"
#include "tiledmap/tmx_gids.h"
#include "tiledmap/tmx_layer_data.h"

namespace tiledmap {
namespace {

// How many pixels a row of cells may hold while its tiles are drawn into it: a canvas of 128 MB
// and its mask.
constexpr std::int64_t kMostRowPixels = std::int64_t{1} << 27;

// A layer cell as drawn: the flag bits over the tileset tile's number, or nothing.
constexpr std::uint32_t kNothing = 0xFFFFFFFF;

// Rounds toward minus infinity for b > 0: FloorDiv(-1, 16) is -1, FloorDiv(-17, 16) is -2,
// FloorDiv(15, 16) is 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

class CellBaker {
 public:
  CellBaker(const TmxMap& map, TileColours& tiles, std::int64_t most)
      : map_(map),
        tiles_(tiles),
        most_(most),
        width_(std::size_t(map.width) * std::size_t(map.tileWidth)),
        cellBytes_(std::size_t(map.tileWidth) * std::size_t(map.tileHeight)),
        gids_(map) {
    FindReach();
    // Only the palette and flags are copied; pixels, attributes and anyTransparent fill as Keep
    // adds cell tiles.
    out_.tileBytes = tiles.tileBytes;
    out_.rgb = tiles.rgb;
    out_.semiTransparent = tiles.semiTransparent;
    out_.zeroDrawn = tiles.zeroDrawn;
  }

  // Each layer's cells as drawn, decoded and looked up once.
  void AddLayer(const TmxTileLayer& layer) {
    std::vector<std::uint32_t> ids = DecodeLayerData(map_, layer);
    for (std::size_t cell = 0; cell < ids.size(); ++cell) {
      // Drops bit 0x10000000, which rotates hexagonal tiles only.
      const std::uint32_t gid = ids[cell] & ~std::uint32_t{0x10000000};
      ids[cell] = kNothing;
      // Gid 0, with or without flip bits, is an empty cell.
      if ((gid & ~kFlipFlags) == 0) continue;
      const std::int32_t number = gids_.Number(gid, layer, cell);
      // An empty slot of a picture's grid draws nothing and is only counted for the result.
      if (number == GidTable::kFiller) {
        ++fillerCells_;
        continue;
      }
      // Draw and Tile read the number back from the low 16 bits.
      ids[cell] = (gid & kFlipFlags) | static_cast<std::uint32_t>(number);
    }
    layers_.push_back(std::move(ids));
  }

  void Bake(std::span<std::uint16_t> cells) {
    // One strip of width_ times tileHeight pixels, reused for every row.
    canvas_.resize(width_ * std::size_t(map_.tileHeight));
    clear_.resize(canvas_.size());
    for (std::int32_t row = 0; row < map_.height; ++row) {
      // Each strip is drawn afresh from all layers, since overhanging tiles from nearby rows land
      // in it.
      std::fill(canvas_.begin(), canvas_.end(), 0);
      std::fill(clear_.begin(), clear_.end(), 1);
      for (const std::vector<std::uint32_t>& layer : layers_) DrawLayer(layer, row);
      for (std::int32_t x = 0; x < map_.width; ++x)
        cells[std::size_t(row) * std::size_t(map_.width) + std::size_t(x)] = CutCell(x, row);
    }
    out_.starts.clear();
    // Every new tile is one cell's size, so starts are multiples of cellBytes_: with 16x16 cells
    // and 3 tiles, 0, 256, 512, 768.
    for (std::size_t t = 0; t <= out_.attributes.size(); ++t) out_.starts.push_back(t * cellBytes_);
    // From here on tiles_ holds the cell tiles; until now Draw and CutCell read the tileset tiles
    // from it.
    tiles_ = std::move(out_);
  }

  std::int64_t fillerCells() const { return fillerCells_; }

 private:
  const TmxTile& Tile(std::uint32_t placed) const { return map_.tiles[placed & 0xFFFF]; }

  // The rows of cells whose tiles can reach a row of cells: from `row + reachFrom_` to
  // `row + reachTo_`.
  void FindReach() {
    const std::int64_t height = map_.tileHeight;
    reachFrom_ = 0;
    reachTo_ = 0;
    for (const TmxTile& tile : map_.tiles) {
      // The tile covers rows of pixels [top, bottom) against its own cell's top.
      const std::int64_t top = height - tile.height + tile.offsetY;
      const std::int64_t bottom = height + tile.offsetY;
      // For that tile reachFrom_ stays 0 and reachTo_ becomes 1, so row r is reached by tiles
      // placed in r and r + 1. An offsetY of 8 on a 16-pixel tile instead gives reachFrom_ -1.
      reachFrom_ = std::min(reachFrom_, -(FloorDiv(bottom - 1, height)));
      reachTo_ = std::max(reachTo_, -FloorDiv(top, height));
    }
  }

  void DrawLayer(const std::vector<std::uint32_t>& layer, std::int32_t row) {
    const std::int64_t first = std::max<std::int64_t>(0, row + reachFrom_);
    const std::int64_t last = std::min<std::int64_t>(map_.height - 1, row + reachTo_);
    for (std::int64_t k = 0; k <= last - first; ++k) {
      // Follows the map's render order, so a tile drawn later covers an earlier one where they
      // overlap, as in Tiled.
      const std::int64_t y = map_.bottomToTop ? last - k : first + k;
      for (std::int32_t i = 0; i < map_.width; ++i) {
        const std::int32_t x = map_.rightToLeft ? map_.width - 1 - i : i;
        const std::uint32_t placed =
            layer[std::size_t(y) * std::size_t(map_.width) + std::size_t(x)];
        if (placed != kNothing) Draw(placed, x, y, row);
      }
    }
  }

  // Draws the part of a tile placed at cell (x, y) that falls in row `row` of cells.
  void Draw(std::uint32_t placed, std::int64_t x, std::int64_t y, std::int32_t row) {
    const TmxTile& tile = Tile(placed);
    // Indexes tileset tiles, whose sizes can differ from a cell's.
    const std::size_t start = tiles_.starts[placed & 0xFFFF];
    const std::size_t size = std::size_t(tile.width) * std::size_t(tile.height);
    std::span<const std::uint8_t> pixels(tiles_.pixels.data() + start, size);
    std::span<const std::uint8_t> clear(tiles_.transparent.data() + start, size);
    if (const std::uint32_t flags = placed & kFlipFlags) {
      // Scratch buffers reused across calls, so flipping does not touch the tileset pixels.
      flipped_.resize(size);
      flippedClear_.resize(size);
      FlipTile(pixels, flipped_, tile.width, tile.height, flags);
      FlipTile(clear, flippedClear_, tile.width, tile.height, flags);
      pixels = flipped_;
      clear = flippedClear_;
    }
    const std::int64_t cellHeight = map_.tileHeight;
    const std::int64_t left = x * map_.tileWidth + tile.offsetX;
    // A tile sits on its cell's bottom edge, moved by its offset: y 2, 16-pixel cells and a
    // 32-pixel tile give top 16, covering pixel rows 16 to 47.
    const std::int64_t top = (y + 1) * cellHeight - tile.height + tile.offsetY;
    const std::int64_t stripTop = row * cellHeight;
    // Clips to the strip; a tile outside it gives an empty loop.
    const std::int64_t fromY = std::max(top, stripTop);
    const std::int64_t toY = std::min(top + tile.height, stripTop + cellHeight);
    // Parts left of pixel 0 or past the map's width are not drawn.
    const std::int64_t fromX = std::max<std::int64_t>(left, 0);
    const std::int64_t toX = std::min<std::int64_t>(left + tile.width, std::int64_t(width_));
    for (std::int64_t py = fromY; py < toY; ++py) {
      const std::size_t source = std::size_t(py - top) * std::size_t(tile.width);
      const std::size_t target = std::size_t(py - stripTop) * width_;
      for (std::int64_t px = fromX; px < toX; ++px) {
        const std::size_t from = source + std::size_t(px - left);
        // A transparent source pixel leaves whatever the lower layers drew.
        if (clear[from]) continue;
        canvas_[target + std::size_t(px)] = pixels[from];
        clear_[target + std::size_t(px)] = 0;
      }
    }
  }

  // The tile of cell (x, row) as drawn: its number among the tiles made so far.
  std::uint16_t CutCell(std::int32_t x, std::int32_t row) {
    const std::size_t cell = std::size_t(row) * std::size_t(map_.width) + std::size_t(x);
    std::uint32_t attribute = 0;
    // The attribute comes from the tiles placed in this cell, whether or not their pixels land in
    // it.
    for (const std::vector<std::uint32_t>& layer : layers_)
      if (layer[cell] != kNothing) attribute |= tiles_.attributes[layer[cell] & 0xFFFF];
    // The key starts with the attribute's raw bytes, then the pixels row by row, so equal pictures
    // with different attributes become different tiles.
    key_.assign(reinterpret_cast<const char*>(&attribute), sizeof attribute);
    cellClear_.clear();
    const std::size_t cellWidth = std::size_t(map_.tileWidth);
    for (std::size_t py = 0; py < std::size_t(map_.tileHeight); ++py) {
      const std::size_t at = py * width_ + std::size_t(x) * cellWidth;
      key_.append(reinterpret_cast<const char*>(&canvas_[at]), cellWidth);
      cellClear_.insert(cellClear_.end(), &clear_[at], &clear_[at] + cellWidth);
    }
    const bool anyDrawn = std::find(cellClear_.begin(), cellClear_.end(), 0) != cellClear_.end();
    // Only a cell that has no drawn pixel and no attribute stays empty.
    if (!anyDrawn && attribute == 0) return mapcore::kEmptyCell;
    const auto [found, added] =
        made_.try_emplace(key_, static_cast<std::uint16_t>(out_.attributes.size()));
    if (added) Keep(attribute);
    return found->second;
  }

  // The cell just cut (key_, cellClear_) becomes a tile.
  void Keep(std::uint32_t attribute) {
    // Checked before adding, so at most `most` tiles are ever made.
    if (static_cast<std::int64_t>(out_.attributes.size()) >= most_)
      Fail(map_.path, "the map needs more than " + std::to_string(most_) +
                          " tiles (the different pictures its cells show, drawn as Tiled draws "
                          "its tiles that reach past their cells), more than a tile set of " +
                          SizeText(map_.tileWidth, map_.tileHeight) +
                          " tiles or a map cell can number");
    // Skips the attribute bytes at the key's front, keeping only the pixels.
    out_.pixels.insert(out_.pixels.end(), key_.begin() + sizeof attribute, key_.end());
    out_.transparent.insert(out_.transparent.end(), cellClear_.begin(), cellClear_.end());
    out_.anyTransparent = out_.anyTransparent ||
                          std::find(cellClear_.begin(), cellClear_.end(), 1) != cellClear_.end();
    out_.attributes.push_back(attribute);
  }

  const TmxMap& map_;
  TileColours& tiles_;
  std::int64_t most_;
  std::size_t width_;  // of the map in pixels
  std::size_t cellBytes_;
  std::int64_t reachFrom_ = 0;
  std::int64_t reachTo_ = 0;
  GidTable gids_;
  std::int64_t fillerCells_ = 0;
  std::vector<std::vector<std::uint32_t>> layers_;
  std::vector<std::uint8_t> canvas_;  // a row of cells: palette indices
  std::vector<std::uint8_t> clear_;   // the same layout: 1 where no tile drew
  std::vector<std::uint8_t> flipped_;
  std::vector<std::uint8_t> flippedClear_;
  std::string key_;                      // a cell's attribute and pixels
  std::vector<std::uint8_t> cellClear_;  // its clear_ pixels
  std::unordered_map<std::string, std::uint16_t> made_;
  TileColours out_;
};

}  // namespace

Result<std::int64_t> BakeCells(const TmxMap& map, const std::vector<const TmxTileLayer*>& layers,
                               TileColours& tiles, std::int64_t most,
                               std::span<std::uint16_t> cells) {
  // Computed in 64 bits: 1000 cells across of 32x32 pixels gives 1,024,000, well under 2^27.
  const std::int64_t rowPixels =
      std::int64_t{map.width} * map.tileWidth * std::int64_t{map.tileHeight};
  if (rowPixels > kMostRowPixels)
    return Problem{map.path, "a row of the map's cells holds " + std::to_string(rowPixels) +
                                 " pixels, more than the 2^27 its tiles can be drawn into at a "
                                 "time (its tiles reach past their cells)"};
  if (map.tiles.size() >= GidTable::kNoTile)
    return Problem{map.path, "the tilesets hold " + std::to_string(map.tiles.size()) +
                                 " tiles, more than the " + std::to_string(GidTable::kNoTile - 1) +
                                 " that can be drawn into the cells"};
  // The baker and its scratch buffers live only inside this call; a refusal thrown while baking
  // returns as the Problem.
  return Catching([&] {
    CellBaker baker(map, tiles, most);
    for (const TmxTileLayer* layer : layers) baker.AddLayer(*layer);
    baker.Bake(cells);
    return baker.fillerCells();
  });
}

}  // namespace tiledmap
