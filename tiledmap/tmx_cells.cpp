#include "tiledmap/tmx_cells.h"

#include <string>
#include <unordered_map>

#include "mapcore/map_grid.h"
#include "tiledmap/failure.h"
#include "tiledmap/tile_flip.h"
#include "tiledmap/tmx_gids.h"
#include "tiledmap/tmx_layer_data.h"

namespace tiledmap {
namespace {

// The ids of one cell from the bottom layer up, empty ones left out; flag bits kept.
using Stack = std::vector<std::uint32_t>;

// A layer cell that leaves the cell as the layers below made it.
constexpr std::uint32_t kKeep = 0xFFFFFFFF;
constexpr std::int32_t kFiller = GidTable::kFiller;

// A cell between layers holds kEmptyCell, a tileset tile's number (below the tileset tile
// count) for one unflipped tile, or the tileset tile count plus the index of its stack of
// tiles. Only the stacks that some cell holds are kept, so they are never more than the tiles
// allowed, and every state fits a cell.
class CellComposer {
 public:
  CellComposer(const TmxMap& map, TileColours& tiles, std::int64_t most)
      : map_(map),
        tiles_(tiles),
        most_(most),
        tileBytes_(static_cast<std::size_t>(tiles.tileBytes)),
        tilesetTiles_(static_cast<std::uint32_t>(map.tiles.size())),
        gids_(map) {}

  // Lays one layer over the cells.
  void AddLayer(const TmxTileLayer& layer, std::span<std::uint16_t> cells) {
    if (!layered_) {
      layered_ = true;
      return AddFirstLayer(layer, cells);
    }
    std::vector<std::uint32_t> next = DecodeLayerData(map_, layer);
    std::vector<Stack> stacks;
    std::unordered_map<std::uint64_t, std::uint32_t> made;
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
      next[cell] =
          Over(cells[cell], next[cell] & ~std::uint32_t{0x10000000}, layer, cell, stacks, made);
    // The stacks of cells the layer leaves alone are kept, renumbered after the new ones.
    std::vector<std::uint32_t> kept(stacks_.size(), kKeep);
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
      std::uint32_t state = next[cell];
      if (state == kKeep) {
        state = cells[cell];
        if (IsStack(state)) {
          std::uint32_t& renumbered = kept[state - tilesetTiles_];
          if (renumbered == kKeep)
            renumbered = Keep(std::move(stacks_[state - tilesetTiles_]), stacks);
          state = renumbered;
        }
      }
      cells[cell] = static_cast<std::uint16_t>(state);
    }
    stacks_ = std::move(stacks);
  }

  // The stacks become tiles, numbered in the order the cells first use them.
  void MakeStackTiles(std::span<std::uint16_t> cells) {
    std::vector<std::uint16_t> numberOf(stacks_.size(), mapcore::kEmptyCell);
    std::uint32_t count = tilesetTiles_;
    for (std::uint16_t& cell : cells) {
      if (!IsStack(cell)) continue;
      std::uint16_t& number = numberOf[cell - tilesetTiles_];
      if (number == mapcore::kEmptyCell) {
        number = static_cast<std::uint16_t>(count++);
        Compose(stacks_[cell - tilesetTiles_]);
      }
      cell = number;
    }
  }

  std::int64_t fillerCells() const { return fillerCells_; }

 private:
  static constexpr std::uint16_t kNoTile = GidTable::kNoTile;

  // The first layer goes over empty cells: its ids go straight into them as they are read,
  // with no layer of ids between.
  void AddFirstLayer(const TmxTileLayer& layer, std::span<std::uint16_t> cells) {
    struct Sink final : LayerSink {
      CellComposer& composer;
      const TmxTileLayer& layer;
      std::span<std::uint16_t> cells;
      std::vector<Stack> stacks;
      std::unordered_map<std::uint64_t, std::uint32_t> made;
      Sink(CellComposer& c, const TmxTileLayer& l, std::span<std::uint16_t> s)
          : composer(c), layer(l), cells(s) {}
      // Nearly every cell of a map is one unflipped tileset tile: a flagged id is beyond the
      // table, and id 0 has no tile in it.
      void PutRun(std::size_t first, std::span<const std::uint32_t> gids) override {
        const std::vector<std::uint16_t>& dense = composer.gids_.dense();
        for (std::size_t i = 0; i < gids.size(); ++i) {
          const std::uint32_t gid = gids[i];
          if (gid < dense.size() && dense[gid] != kNoTile)
            cells[first + i] = dense[gid];
          else
            Put(first + i, gid);
        }
      }
      void Put(std::size_t cell, std::uint32_t gid) override {
        const std::uint32_t state = composer.Over(
            mapcore::kEmptyCell, gid & ~std::uint32_t{0x10000000}, layer, cell, stacks, made);
        cells[cell] = state == kKeep ? mapcore::kEmptyCell : static_cast<std::uint16_t>(state);
      }
    } sink(*this, layer, cells);
    DecodeLayerData(map_, layer, sink);
    stacks_ = std::move(sink.stacks);
  }

  bool IsStack(std::uint32_t state) const {
    return state != mapcore::kEmptyCell && state >= tilesetTiles_;
  }

  // What a cell holding `state` holds with `gid` laid over it.
  std::uint32_t Over(std::uint32_t state, std::uint32_t gid, const TmxTileLayer& layer,
                     std::size_t cell, std::vector<Stack>& stacks,
                     std::unordered_map<std::uint64_t, std::uint32_t>& made) {
    if ((gid & ~kFlipFlags) == 0) return kKeep;
    const std::int32_t number = gids_.Number(gid, layer, cell);
    if (number == kFiller) {
      ++fillerCells_;
      return kKeep;
    }
    if (state == mapcore::kEmptyCell && !(gid & kFlipFlags))
      return static_cast<std::uint32_t>(number);
    const auto [entry, added] = made.try_emplace(std::uint64_t{state} << 32 | gid, 0);
    if (added) {
      Stack stack = state == mapcore::kEmptyCell ? Stack{}
                    : IsStack(state)             ? stacks_[state - tilesetTiles_]
                                                 : Stack{map_.tiles[state].gid};
      stack.push_back(gid);
      entry->second = Keep(std::move(stack), stacks);
    }
    return entry->second;
  }

  std::uint32_t Keep(Stack stack, std::vector<Stack>& stacks) const {
    if (static_cast<std::int64_t>(tilesetTiles_ + stacks.size()) >= most_)
      Fail(map_.path, "the map needs more than " + std::to_string(most_) +
                          " tiles (its tileset tiles and the flipped tiles and stacks of tiles it "
                          "draws), more than a tile set of " +
                          SizeText(map_.tileWidth, map_.tileHeight) +
                          " tiles or a map cell can number");
    stacks.push_back(std::move(stack));
    return tilesetTiles_ + static_cast<std::uint32_t>(stacks.size() - 1);
  }

  std::span<const std::uint8_t> Pixels(std::size_t number) const {
    return {tiles_.pixels.data() + number * tileBytes_, tileBytes_};
  }
  std::span<const std::uint8_t> Clear(std::size_t number) const {
    return {tiles_.transparent.data() + number * tileBytes_, tileBytes_};
  }

  // Appends the tile that draws the stack: each layer's tile flipped as its flags say, laid over
  // what is below wherever it is not transparent.
  void Compose(const Stack& stack) {
    const std::size_t at = tiles_.pixels.size();
    tiles_.pixels.resize(at + tileBytes_);
    tiles_.transparent.resize(at + tileBytes_, 1);
    flipped_.resize(tileBytes_);
    flippedClear_.resize(tileBytes_);
    // A stack is what each of its tiles is: solid when any of them is.
    std::uint32_t attribute = 0;
    for (const std::uint32_t gid : stack) {
      const std::uint32_t flags = gid & kFlipFlags;
      const auto number = static_cast<std::size_t>(gids_.Find(gid & ~kAllGidFlags));
      attribute |= tiles_.attributes[number];
      FlipTile(Pixels(number), flipped_, map_.tileWidth, map_.tileHeight, flags);
      FlipTile(Clear(number), flippedClear_, map_.tileWidth, map_.tileHeight, flags);
      for (std::size_t p = 0; p < tileBytes_; ++p) {
        if (flippedClear_[p]) continue;
        tiles_.pixels[at + p] = flipped_[p];
        tiles_.transparent[at + p] = 0;
      }
    }
    tiles_.attributes.push_back(attribute);
  }

  const TmxMap& map_;
  TileColours& tiles_;
  std::int64_t most_;
  std::size_t tileBytes_;
  std::uint32_t tilesetTiles_;
  std::int64_t fillerCells_ = 0;
  bool layered_ = false;  // a layer has gone over the cells
  GidTable gids_;
  std::vector<Stack> stacks_;
  std::vector<std::uint8_t> flipped_;
  std::vector<std::uint8_t> flippedClear_;
};

}  // namespace

Result<std::int64_t> ComposeCells(const TmxMap& map, const std::vector<const TmxTileLayer*>& layers,
                                  TileColours& tiles, std::int64_t most,
                                  std::span<std::uint16_t> cells) {
  if (static_cast<std::int64_t>(map.tiles.size()) > most)
    return Problem{map.path, "the tilesets hold " + std::to_string(map.tiles.size()) +
                                 " tiles, but a map cell numbers at most " + std::to_string(most)};
  return Catching([&] {
    CellComposer composer(map, tiles, most);
    for (const TmxTileLayer* layer : layers) composer.AddLayer(*layer, cells);
    composer.MakeStackTiles(cells);
    return composer.fillerCells();
  });
}

}  // namespace tiledmap
