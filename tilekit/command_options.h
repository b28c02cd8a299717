#pragma once
// What each command is asked to do, typed: made once from the command line at the edge, so the
// commands and their helpers never look at the words again. Making one fails with a usage error
// naming the option at fault.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mapcore/map_resize.h"
#include "tilekit/layout_options.h"
#include "tilekit/manual_layout.h"
#include "tilekit/option_values.h"

namespace tilekit {

struct InfoOptions {
  std::vector<std::string> files;
  bool json = false;
  ManualLayout manual;
};

struct ImportOptions {
  std::vector<std::string> pictures;
  std::string output;
  std::optional<Size2> tile;  // required without `into`
  std::optional<std::vector<std::uint8_t>> layout;
  std::optional<std::int32_t> attrWidth;  // the attribute width code
  std::optional<std::string> header;      // CP949 bytes
  std::optional<std::string> into;
  std::optional<std::string> paletteFrom;
  std::int32_t margin = 0;  // of the tile sheets, in pixels
  std::int32_t spacing = 0;
  bool replace = false;  // with `into`: tile i becomes the pictures' i-th tile
  bool keepDefaultPalette = false;
  bool remap = false;
  ManualLayout manual;  // of the `into` set
};

struct MergeOptions {
  std::string set;
  std::vector<std::string> others;
  std::string output;
  ManualLayout manual;
};

struct RelayoutOptions {
  std::string set;
  std::string output;
  std::vector<std::uint8_t> layout;
  std::optional<std::int32_t> attrWidth;
  std::optional<std::string> header;  // CP949 bytes; empty for --no-header
  ManualLayout manual;
};

// What attr does to the chosen tiles' attributes.
enum class AttrChange { List, SetBit, ClearBit, Value };

struct AttrOptions {
  std::string set;
  std::string output;  // empty for --list
  AttrChange change = AttrChange::List;
  std::string operand;              // the bit (number or name) or the value, as given
  std::vector<std::int32_t> tiles;  // ascending, each once
  bool json = false;
  ManualLayout manual;
};

struct TilesBmpOptions {
  std::string set;
  std::string output;
  ManualLayout manual;
};

struct MapBmpOptions {
  std::string map;
  std::string output;
  std::optional<std::string> tiles;
  ManualLayout manual;
};

struct PictureMapOptions {
  std::string picture;
  std::string output;
  std::optional<Size2> tile;  // required unless `tiles` names an existing set
  std::optional<std::string> tiles;
  std::vector<std::uint8_t> layout;                     // map items
  std::optional<std::vector<std::uint8_t>> tileLayout;  // of a new set
  std::optional<std::string> paletteFrom;
  ManualLayout manual;  // of the `tiles` set
};

struct ResizeOptions {
  std::string map;
  std::string output;
  Size2 size;
  mapcore::MapAnchor anchor;
  ManualLayout manual;
};

struct FromTmxOptions {
  std::string tmx;
  std::string output;
  std::optional<std::string> layer;  // nothing: the first visible tile layer
  bool flatten = false;
  std::vector<std::uint8_t> layout;                            // map items
  std::vector<std::uint8_t> tileLayout;                        // of the new set
  std::int32_t attrWidth = 0;                                  // the attribute width code
  std::vector<std::pair<std::string, std::int32_t>> attrBits;  // property name, bit
  std::string attrProperty = "attr";                           // the whole attribute
};

struct ToTmxOptions {
  std::string map;
  std::string output;
  std::optional<std::string> tiles;
  ManualLayout manual;
};

// The tile layout from-tmx writes unless told otherwise: the editors' default with the palette
// as RGBQUAD entries, which keep all 8 bits of a tileset's colours.
inline constexpr std::array<std::uint8_t, 5> kFromTmxTileItems = {
    tilecore::SizeByte, tilecore::CountWord, tilecore::TileData, tilecore::AttrData,
    tilecore::PaletteQuad};

InfoOptions InfoOptionsFrom(const OptionValues& values);
ImportOptions ImportOptionsFrom(const OptionValues& values);
MergeOptions MergeOptionsFrom(const OptionValues& values);
RelayoutOptions RelayoutOptionsFrom(const OptionValues& values);
AttrOptions AttrOptionsFrom(const OptionValues& values);
TilesBmpOptions TilesBmpOptionsFrom(const OptionValues& values);
MapBmpOptions MapBmpOptionsFrom(const OptionValues& values);
PictureMapOptions PictureMapOptionsFrom(const OptionValues& values);
ResizeOptions ResizeOptionsFrom(const OptionValues& values);
FromTmxOptions FromTmxOptionsFrom(const OptionValues& values);
ToTmxOptions ToTmxOptionsFrom(const OptionValues& values);

}  // namespace tilekit
