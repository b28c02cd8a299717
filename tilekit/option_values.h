#pragma once
// A command's words as the parser leaves them: positional arguments and the text of each option
// given. Only the edge reads this; commands get the typed record made from it.

#include <optional>
#include <string>
#include <vector>

namespace tilekit {

struct OptionValues {
  std::vector<std::string> positional;
  std::optional<std::string> output, layout, tile, attrBytes, header, headerLength, mapSize,
      tileLayout, tileHeaderLength, inLayout, inTile, inAttrBytes, inHeaderLength, into,
      paletteFrom, tiles, layer, attrProperty, setBit, clearBit, value, margin, spacing, size,
      anchor;
  std::vector<std::string> attrBits;
  bool json = false;
  bool noHeader = false;
  bool flatten = false;
  bool allowShort = false;
  bool list = false;
  bool replace = false;
  bool keepDefaultPalette = false;
  bool remap = false;
};

}  // namespace tilekit
