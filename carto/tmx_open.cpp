/*
 * Turns the user's layer and bit choices into import options and reads a Tiled map into a
 * TmxOpened. OfferedBits proposes rows and BitTakenTwice validates them. OptionsFor sizes the
 * attribute and adds a layout-limit check, and ImportTmxMap runs the import and copies the set,
 * grid and warnings out. BitNamesOf names the bits taken.
 */
#include "carto/tmx_open.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <filesystem>

#include "mapcore/layout_limits.h"
#include "tiledmap/tile_properties.h"
#include "tiledmap/tmx_import.h"

namespace carto {
namespace {

// from-tmx's layout for a new set: PaletteQuad keeps all 8 bits of Tiled's colours.
constexpr std::uint8_t kTmxTileItems[] = {tilecore::SizeByte, tilecore::CountWord,
                                          tilecore::TileData, tilecore::AttrData,
                                          tilecore::PaletteQuad};

// The width code (0: 1 byte, 1: 2 bytes, 2: 4 bytes) whose bits hold `bits` bits.
std::int32_t AttrWidthFor(std::int32_t bits) {
  // Example: 9 bits give 1 (2 bytes) and 17 give 2 (4 bytes).
  if (bits <= 8) return 0;
  return bits <= 16 ? 1 : 2;
}

std::string TileShortfallText(const mapcore::LayoutShortfall& shortfall,
                              const tiledmap::TmxStage& stage) {
  const std::string item(tilecore::TileFormatItemName(shortfall.item));
  const std::string most = std::to_string(shortfall.most);
  // One message for tiles too large on a side, another for too many tiles.
  if (shortfall.kind == mapcore::Shortfall::TileSide)
    return "the tiles are " + std::to_string(stage.tileFormat.width) + "x" +
           std::to_string(stage.tileFormat.height) + " pixels, but " + item + " holds at most " +
           most + " a side";
  return "the map needs " + std::to_string(stage.tiles) + " tiles, but " + item +
         " holds at most " + most;
}

tiledmap::TmxImportOptions OptionsFor(const LayerChoice& layer,
                                      const std::vector<PropertyBit>& rows,
                                      std::uint32_t largestWhole) {
  // bit_width(0) is 0, so at least 1 bit is kept. A largest whole attribute of 300 needs 9 bits; a
  // row on bit 12 then raises this to 13, which gives width code 1.
  std::int32_t bits = std::max<std::int32_t>(1, std::bit_width(largestWhole));
  tiledmap::AttributeMapping mapping;
  for (const PropertyBit& row : rows) {
    // Rows without a bit in 0–31 add no mapping and do not widen the attribute.
    if (row.bit < 0 || row.bit > 31) continue;
    mapping.bits.emplace_back(row.name, row.bit);
    bits = std::max(bits, row.bit + 1);
  }
  // A "bitN" property the user gave no bit must not take bit N by its name.
  for (const PropertyBit& row : rows)
    if (row.bit < 0) mapping.leftOut.push_back(row.name);
  tilecore::TileFormat format = tilecore::TileFormat::Default();
  format.SetItems(kTmxTileItems, static_cast<int>(std::size(kTmxTileItems)));
  format.attrWidth = AttrWidthFor(bits);
  tiledmap::TmxImportOptions options{std::nullopt, layer.flatten, format,
                                     mapping,      nullptr,       layer.index};
  // Runs on the staged import and turns a layout shortfall into a Problem reported against the
  // map's path.
  options.check = [](const tiledmap::TmxStage& stage) -> std::optional<tiledmap::Problem> {
    if (auto shortfall = mapcore::TileLayoutShortfall(stage.tileFormat, stage.tiles))
      return tiledmap::Problem{stage.map.path, TileShortfallText(*shortfall, stage)};
    return std::nullopt;
  };
  return options;
}

}  // namespace

std::optional<LayerChoice> OnlyLayer(const std::vector<tiledmap::TmxLayerEntry>& layers) {
  // With several layers the user must choose; with none, a default choice (no index, no flatten)
  // is returned.
  if (layers.size() > 1) return std::nullopt;
  if (layers.empty()) return LayerChoice{};
  return LayerChoice{0, false};
}

std::vector<PropertyBit> OfferedBits(const std::vector<std::string>& properties) {
  std::vector<PropertyBit> rows;
  for (const std::string& name : properties) {
    std::int32_t bit = -1;
    // Takes the first n whose default name equals the property name; a name that matches none
    // stays at -1.
    for (std::int32_t n = 0; n < 32 && bit < 0; ++n)
      if (name == tiledmap::DefaultBitName(n)) bit = n;
    rows.push_back({name, bit});
  }
  return rows;
}

std::optional<std::int32_t> BitTakenTwice(const std::vector<PropertyBit>& rows) {
  // Bitmask of the bits seen so far.
  std::uint32_t taken = 0;
  for (const PropertyBit& row : rows) {
    if (row.bit < 0 || row.bit > 31) continue;
    const std::uint32_t mask = std::uint32_t{1} << row.bit;
    // The bit is reported at its first repeat; rows outside 0–31 are skipped.
    if (taken & mask) return row.bit;
    taken |= mask;
  }
  return std::nullopt;
}

tilecore::AttrNames BitNamesOf(const std::vector<PropertyBit>& rows) {
  tilecore::AttrNames names;
  for (const PropertyBit& row : rows)
    if (row.bit >= 0 && row.bit < 32) names[static_cast<std::size_t>(row.bit)] = row.name;
  return names;
}

tiledmap::Status ImportTmxMap(const std::string& path, const LayerChoice& layer,
                              const std::vector<PropertyBit>& rows, std::uint32_t largestWhole,
                              TmxOpened& into) {
  tiledmap::TmxImport tmx;
  const tiledmap::Status imported =
      tiledmap::ImportTmx(path, OptionsFor(layer, rows, largestWhole), tmx);
  if (!imported) return imported;
  // The grid, properties and warnings are moved into `into` only after this copy succeeds.
  if (!tilecore::CopyTileSet(tmx.set, into.set))
    return tiledmap::Problem{path, "the tile set is too large to be held in memory"};
  into.grid = std::move(tmx.grid);
  into.unmappedProperties = std::move(tmx.unmappedProperties);
  // Each warning is flattened into a single line.
  for (const tiledmap::Problem& warning : tmx.warnings) into.warnings.push_back(warning.Line());
  return tiledmap::Done{};
}

bool IsTmxPath(const std::string& path) {
  // The extension includes its dot and is lowercased byte by byte, so ".TMX" matches; a name
  // without an extension gives an empty string.
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".tmx";
}

}  // namespace carto
