/*
 * Holds the one table of long options that the argument parser consults. Each row gives the name
 * without dashes, a placeholder for its value, the help line and a pointer to the OptionValues
 * member that receives what is given. Which pointer is set decides the option's kind: the fourth
 * field marks an option taking a value, the fifth a flag, and the sixth one that may be repeated.
 * FindOption looks names up in this table.
 */
#include "tilekit/option_table.h"

namespace tilekit {
namespace {

using V = OptionValues;

// Rows are positional aggregate initialisers, so a flag passes nullptr for the value member before
// its bool member, and attr-bit passes two nullptrs to reach the list member. Each row here sets
// exactly one of the three member pointers, and a row with an empty valueName is a flag. Help text
// states the accepted forms, e.g. "WxH" sizes and comma-separated item lists, but checking them is
// left to whatever turns these strings into typed options.
constexpr OptionSpec kOptions[] = {
    {"output", "OUT", "the file to write (also -o OUT)", &V::output},
    {"json", "", "one JSON object per file instead of text", nullptr, &V::json},
    {"layout", "ITEMS", "item names separated by commas, e.g. SizeByte,CountWord,TileData",
     &V::layout},
    {"tile", "WxH", "tile width and height in pixels, e.g. 8x8", &V::tile},
    {"attr-bytes", "N", "bytes per attribute in the file: 1, 2 or 4", &V::attrBytes},
    {"header", "TEXT", "header text at the start of the file (UTF-8, stored in CP949)", &V::header},
    {"no-header", "", "write the file without a header", nullptr, &V::noHeader},
    {"header-length", "N", "bytes of header the file starts with (0 to 255)", &V::headerLength},
    {"map-size", "WxH", "map width and height in cells, for a layout without a size item",
     &V::mapSize},
    {"tile-layout", "ITEMS",
     "the layout of the tile file inside a map (picture-map, from-tmx: of a new set)",
     &V::tileLayout},
    {"tile-header-length", "N", "bytes of header of the tile file inside a map",
     &V::tileHeaderLength},
    {"in-layout", "ITEMS", "layout of an input tile file whose format file is missing",
     &V::inLayout},
    {"in-tile", "WxH", "tile size of an input tile file whose format file is missing", &V::inTile},
    {"in-attr-bytes", "N", "attribute bytes of an input tile file whose format file is missing",
     &V::inAttrBytes},
    {"in-header-length", "N", "header bytes of an input tile file whose format file is missing",
     &V::inHeaderLength},
    {"into", "SET", "add the tiles to this existing tile file instead of a new set", &V::into},
    {"margin", "M", "pixels before the first tile at the left and the top of each picture",
     &V::margin},
    {"spacing", "S", "pixels between the tiles of each picture", &V::spacing},
    {"palette-from", "PICTURE", "take the palette of this PCX, BMP or PNG picture",
     &V::paletteFrom},
    {"replace", "", "give tile i the i-th tile of the picture, keeping numbers and attributes",
     nullptr, &V::replace},
    {"keep-default-palette", "",
     "a new set keeps the default palette instead of taking the first picture's", nullptr,
     &V::keepDefaultPalette},
    {"remap", "", "map each pixel to the nearest colour of the set's palette", nullptr, &V::remap},
    {"tiles", "SET", "the tile file whose tiles the map's cells number (attr: tile numbers, 3,5-9)",
     &V::tiles},
    {"set-bit", "BIT", "set this attribute bit (a number, or a name from the bit names file)",
     &V::setBit},
    {"clear-bit", "BIT", "clear this attribute bit (a number or a name)", &V::clearBit},
    {"value", "V", "give the whole attribute this value (decimal, or hex after 0x)", &V::value},
    {"list", "", "print every tile's attribute", nullptr, &V::list},
    {"layer", "NAME", "the TMX tile layer to read (default: the first visible one)", &V::layer},
    {"flatten", "", "compose every visible TMX tile layer into one", nullptr, &V::flatten},
    {"attr-bit", "NAME=N", "a bool tile property that sets attribute bit N (again for more)",
     nullptr, nullptr, &V::attrBits},
    {"attr-property", "NAME", "the integer tile property that gives the whole attribute (attr)",
     &V::attrProperty},
    {"size", "WxH", "the map's new width and height in cells", &V::size},
    {"anchor", "WHERE",
     "where the old map sits in the new one: top-left (default), top, top-right, left, center, "
     "right, bottom-left, bottom or bottom-right",
     &V::anchor},
    {"allow-short", "", "use a tile file that ends before its layout does, as it reads", nullptr,
     &V::allowShort},
};

}  // namespace

// Compares the whole name exactly, case-sensitive and without dashes; if two rows shared a name,
// the first would win. The pointer returned refers into the static table and stays valid for the
// whole program.
const OptionSpec* FindOption(std::string_view name) {
  for (const OptionSpec& option : kOptions)
    if (option.name == name) return &option;
  return nullptr;
}

}  // namespace tilekit
