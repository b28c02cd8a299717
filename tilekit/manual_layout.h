#pragma once
// The layout given on the command line for an input whose format file is missing: what the
// user would type into the editors' manual layout dialogs.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tilekit {

struct OptionValues;

struct ManualTileLayout {
  bool given = false;  // false: the format file is required
  std::int32_t width = 16;
  std::int32_t height = 16;
  std::int32_t attrWidth = 0;
  std::vector<std::uint8_t> items;  // the dialog's default items unless given
  int headerLength = 0;
};

// The map property dialog's fields, and what is changed in the tile layout of the tile file
// inside the map (the "Config" dialog, tile size locked).
struct ManualMapLayout {
  bool given = false;
  std::int32_t width = 64;
  std::int32_t height = 64;
  std::vector<std::uint8_t> items;  // the default map items unless given
  int headerLength = 0;
  std::optional<std::vector<std::uint8_t>> tileItems;
  std::optional<std::int32_t> tileAttrWidth;
  std::optional<int> tileHeaderLength;
};

struct ManualLayout {
  ManualTileLayout tile;
  ManualMapLayout map;
  // The options that give it, named in the message about a missing format file.
  std::string tileOptions;
  std::string mapOptions;
  // --allow-short: a tile file that ends before its layout does is used as it reads.
  bool allowShort = false;
};

// From --layout, --tile, --attr-bytes, --header-length, --map-size, --tile-layout and
// --tile-header-length; with `inputPrefix` from --in-layout, --in-tile, --in-attr-bytes and
// --in-header-length (tile files only), for commands whose plain options describe the output.
ManualLayout ManualLayoutFrom(const OptionValues& values, bool inputPrefix);

}  // namespace tilekit
