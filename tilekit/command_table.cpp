/*
 * Holds the fixed list of commands and the help texts around them. Each entry of kCommands pairs a
 * name, synopsis, one-line summary and help paragraphs with the names of the options the command
 * accepts and a run function made by Runs. The parser walks Commands() to define one subcommand
 * per entry and looks each option name up in the option table. After parsing, it maps the chosen
 * subcommand's name back to its entry with FindCommand, whose run function then builds the typed
 * options and runs the command.
 */
#include "tilekit/command_table.h"

#include "tilekit/command_options.h"
#include "tilekit/commands.h"
#include "tilekit/tmx_commands.h"

namespace tilekit {
namespace {

// "layout", "tile", "attr-bytes" and "header-length" give the layout of an input whose format
// file is missing; in import and relayout they describe the output, and the "in-" forms the input.
constexpr std::string_view kInfoOptions[] = {
    "json",          "layout",   "tile",        "attr-bytes",
    "header-length", "map-size", "tile-layout", "tile-header-length",
    "allow-short"};
// Besides the two layout groups, import carries the cutting options margin and spacing and the
// switches replace, keep-default-palette and remap, which ImportOptions keeps as fields. Every
// name in these lists must be one the option table holds, because the parser looks each one up and
// uses the result without a check.
constexpr std::string_view kImportOptions[] = {
    "output",  "tile",          "layout",           "attr-bytes",
    "header",  "into",          "palette-from",     "in-layout",
    "in-tile", "in-attr-bytes", "in-header-length", "allow-short",
    "margin",  "spacing",       "replace",          "keep-default-palette",
    "remap"};
// Merge has no in- forms: its one group of layout options fills the single ManualLayout of
// MergeOptions, and it offers no header or attribute choice for the output, whose layout is the
// set's.
constexpr std::string_view kMergeOptions[] = {"output",     "layout",        "tile",
                                              "attr-bytes", "header-length", "allow-short"};
// Both header and no-header are listed; RelayoutOptions::header holds the text given, or empty
// bytes for no-header. There is no tile option for the output, whose tiles are the set's.
constexpr std::string_view kRelayoutOptions[] = {
    "output",    "layout",  "attr-bytes",    "header",           "no-header",
    "in-layout", "in-tile", "in-attr-bytes", "in-header-length", "allow-short"};
// set-bit, clear-bit, value and list choose one AttrChange, and list writes nothing, which is why
// AttrOptions::output may be empty; tiles is the list text, such as 3,5-9, that becomes ascending
// tile numbers.
constexpr std::string_view kAttrOptions[] = {
    "output", "tiles",  "set-bit", "clear-bit",  "value",         "list",
    "json",   "layout", "tile",    "attr-bytes", "header-length", "allow-short"};
// No output option here: the synopsis takes OUT.bmp as the word after SET.til, so both names
// arrive as words after the command.
constexpr std::string_view kTilesBmpOptions[] = {"layout", "tile", "attr-bytes", "header-length",
                                                 "allow-short"};
// Like info, map-bmp accepts map-size, tile-layout and tile-header-length, which describe a map
// without its .mfx and the tile file it embeds; its output is again a word, not an option.
constexpr std::string_view kMapBmpOptions[] = {
    "tiles",         "layout",   "tile",        "attr-bytes",
    "header-length", "map-size", "tile-layout", "tile-header-length",
    "allow-short"};
// Here layout means map items and tile-layout the layout of a new set, while the in- forms
// describe an existing --tiles set whose format file is missing; no attr-bytes is offered for the
// new set.
constexpr std::string_view kPictureMapOptions[] = {
    "output",    "tile",    "tiles",         "layout",           "tile-layout", "palette-from",
    "in-layout", "in-tile", "in-attr-bytes", "in-header-length", "allow-short"};
// size and anchor fill ResizeOptions::size and the anchor; the rest is the map-reading group
// shared with info and map-bmp.
constexpr std::string_view kResizeOptions[] = {
    "output",     "size",          "anchor",   "layout",      "tile",
    "attr-bytes", "header-length", "map-size", "tile-layout", "tile-header-length",
    "allow-short"};

// From-tmx reads a TMX file, not a tile or map file, so it takes none of the reading options and
// no allow-short; layout, tile-layout and attr-bytes describe the files it writes, and attr-bit,
// which may be given again, fills FromTmxOptions::attrBits.
constexpr std::string_view kFromTmxOptions[] = {"output",   "layer",        "flatten",
                                                "layout",   "tile-layout",  "attr-bytes",
                                                "attr-bit", "attr-property"};
// The map-reading group of resize, without size and anchor, plus tiles for a map that embeds no
// set.
constexpr std::string_view kToTmxOptions[] = {"output",     "tiles",       "layout",
                                              "tile",       "attr-bytes",  "header-length",
                                              "map-size",   "tile-layout", "tile-header-length",
                                              "allow-short"};

constexpr std::string_view kManualNote =
    "An input file is read through its format file beside it (.tfx for a tile file, .mfx for a\n"
    "map file). When that is missing, the layout options give it by hand, as the editors'\n"
    "manual layout does; without them the command fails.";

constexpr std::string_view kProgramDescription =
    "Tile and map files as the tile and map editors write them, without a window.";

// ParseCommandLine sets this as the footer of the top-level help, which both tilekit --help and
// tilekit help print.
constexpr std::string_view kProgramFooter =
    "Layouts are item names separated by commas: tile items SizeByte, SizeWord,\n"
    "SizeDword, CountByte, CountWord, CountDword, TileData, AttrData, TileAttrData,\n"
    "PaletteRgb, PaletteQuad; map items MapSizeByte, MapSizeWord, MapSizeDword,\n"
    "MapTileFile, MapCellsByte, MapCellsWord.\n\n"
    "Exit status: 0 success, 1 a file could not be read or written, 2 a wrong command line.\n"
    "Run \"tilekit COMMAND --help\" for a command's options.";

// The typed options are made before the command runs, so a wrong command line stops it first.
template <auto OptionsFrom, auto Run>
int Runs(const OptionValues& values, std::ostream& out, std::ostream& err) {
  // Each instantiation is a plain function matching CommandSpec::run, so the table can hold it as
  // a pointer; Runs<MergeOptionsFrom, RunMerge> builds MergeOptions from the values and passes it,
  // with both streams, to RunMerge, returning its exit status unchanged.
  return Run(OptionsFrom(values), out, err);
}

// Fields follow CommandSpec: name, synopsis, summary, details, accepted options, run. The name is
// both the parser's subcommand name and the word FindCommand compares, and the array's order is
// the order in which Commands() yields the entries and the parser defines them. Each option array
// becomes the span with its own length, so adding a name to a list needs no count elsewhere. The
// from-tmx and to-tmx run functions come from tmx_commands.h, the rest from commands.h.
constexpr CommandSpec kCommands[] = {
    {"info", "info FILE... [--json]",
     "show the layout, header, sizes and counts of tile and map files",
     "For a tile file: layout, header, tile size, tile count, attribute width, stored palette.\n"
     "For a map file: layout, header, size, empty cells, highest tile number and the figures\n"
     "of the tile file it embeds. A file is a map when FILE.mfx exists, or, without format\n"
     "files, when its name ends in .map.\n\n"
     "For a map without its .mfx: --layout takes map items (default MapSizeByte,MapCellsByte,\n"
     "MapTileFile), --header-length the map header, --tile-layout, --attr-bytes and\n"
     "--tile-header-length the embedded tile file.",
     kInfoOptions, Runs<InfoOptionsFrom, RunInfo>},
    {"import", "import PICTURE... (--tile WxH | --into SET.til [--replace]) -o OUT.til [--remap]",
     "cut 256-colour PCX, BMP or indexed PNG pictures into tiles",
     "Makes a new tile set of WxH tiles (default layout SizeByte,CountWord,TileData,AttrData,\n"
     "PaletteRgb with 1-byte attributes and no header, unless --layout, --attr-bytes or\n"
     "--header say otherwise), or extends SET.til with --into, and cuts each picture into\n"
     "tiles as the tile editor's picture import does: in reading order, skipping tiles the set\n"
     "holds already with attribute 0, ignoring part-tiles at the right and bottom edges. The\n"
     "picture type comes from the name's ending (pcx, bmp or png), or else from the file's\n"
     "first bytes. --margin and --spacing cut sheets with gaps: tiles start M pixels from the\n"
     "left and top and lie S pixels apart (as Tiled cuts them). A picture whose new tiles do\n"
     "not all fit in the set is refused, naming the room left, and nothing is written.\n"
     "--replace (with --into) gives tile i of the set the i-th tile of the pictures instead,\n"
     "keeping tile numbers and attributes, and appends the tiles past the set's end.\n"
     "A set still on the default palette (a new set, or one whose file stores none) takes the\n"
     "first picture's palette, unless --keep-default-palette is given. A picture whose colours\n"
     "differ from the set's palette is imported as is, with a warning: its pixels keep their\n"
     "indices. --remap maps each pixel to the nearest colour of the set's palette instead.\n"
     "--palette-from takes a picture's palette as the palette import does, before the\n"
     "pictures are cut. The --in-... options give the layout of SET.til when its format file\n"
     "is missing.",
     kImportOptions, Runs<ImportOptionsFrom, RunImport>},
    {"merge", "merge SET.til OTHER.til... -o OUT.til",
     "append the tiles of other tile files that the set does not hold",
     "Appends the tiles of each OTHER file, in its order, that the set does not hold with the\n"
     "same attribute, as the tile editor's merge does. Tile sizes must match; the set's\n"
     "palette, header and layout stay.",
     kMergeOptions, Runs<MergeOptionsFrom, RunMerge>},
    {"relayout",
     "relayout SET.til -o OUT.til --layout ITEMS [--attr-bytes N] [--header TEXT | --no-header]",
     "write the same tiles in another layout",
     "Writes the tiles and palette of SET.til in the layout ITEMS. The attribute width and the\n"
     "header stay unless given. The --in-... options give the layout of SET.til when its\n"
     "format file is missing.",
     kRelayoutOptions, Runs<RelayoutOptionsFrom, RunRelayout>},
    {"attr",
     "attr SET.til --tiles LIST (--set-bit BIT | --clear-bit BIT | --value V) -o OUT.til | "
     "attr SET.til --list [--json]",
     "set or list the tiles' attributes",
     "Sets bit BIT, clears it, or gives the whole attribute the value V, in each tile of LIST\n"
     "(tile numbers from 0 and ranges, such as 3,5-9), and writes the set to OUT.til, which\n"
     "may be SET.til itself. BIT is a number up to the attribute width (0 to 7 for one byte)\n"
     "or a name from the set's bit names file (SET.attrnames.json); V is decimal or hex after\n"
     "0x, and must fit the attribute. The layout, palette and other tiles stay; the bit names\n"
     "go along to OUT.attrnames.json. --list prints each tile's attribute in hex with the\n"
     "names of its set bits, --json as one JSON object. The layout options give the layout\n"
     "of SET.til when its format file is missing.",
     kAttrOptions, Runs<AttrOptionsFrom, RunAttr>},
    {"tiles-bmp", "tiles-bmp SET.til OUT.bmp",
     "write a tile set as one 256-colour BMP, ten tiles to a row",
     "Writes the bitmap the editors' tile bitmap export writes.", kTilesBmpOptions,
     Runs<TilesBmpOptionsFrom, RunTilesBmp>},
    {"map-bmp", "map-bmp MAP.map OUT.bmp [--tiles SET.til]", "write a map as one 256-colour BMP",
     "Writes the bitmap the map editor's export writes: every cell drawn with its tile, empty\n"
     "cells and numbers beyond the set in colour 0. --tiles gives the tile set of a map that\n"
     "does not embed one; a map that embeds one is drawn with its own.",
     kMapBmpOptions, Runs<MapBmpOptionsFrom, RunMapBmp>},
    {"picture-map",
     "picture-map PICTURE --tile WxH -o OUT.map [--tiles SET.til] [--layout MAPITEMS] "
     "[--tile-layout ITEMS] [--palette-from PICTURE]",
     "turn a picture into a tile set and the map that draws it again",
     "Cuts PICTURE into whole WxH tiles in reading order, as the picture import does: a tile\n"
     "the set holds with equal pixels and attribute 0 is reused, any other is appended. The\n"
     "map is the picture's size in tiles, each cell the number of its tile; part-tiles at the\n"
     "right and bottom edges are left out. The map is written as the map editor saves it, in\n"
     "the map layout MAPITEMS (default MapSizeByte,MapCellsByte,MapTileFile).\n\n"
     "Without --tiles the set is new (layout --tile-layout, default SizeByte,CountWord,\n"
     "TileData,AttrData,PaletteRgb) and the layout must embed it (MapTileFile). --tiles SET.til\n"
     "starts from that set when it exists (its layout stays; --tile only checks its tile size)\n"
     "or makes it new; a set on the default palette takes the picture's palette (as import\n"
     "does). With a map layout without MapTileFile the set is written back to\n"
     "SET.til, otherwise it is embedded and SET.til is left alone. A picture that needs more\n"
     "tiles than the set holds or than a cell can number, or more cells a side than the size\n"
     "item holds, writes nothing. --palette-from takes a picture's palette.",
     kPictureMapOptions, Runs<PictureMapOptionsFrom, RunPictureMap>},
    {"resize", "resize MAP.map --size WxH [--anchor WHERE] -o OUT.map",
     "give a map another width and height",
     "Writes MAP.map at WxH cells in its own layout, with its tile file when it embeds one. The\n"
     "old cells keep their place against the anchor, the side or corner of the new map the old\n"
     "one sits at (default top-left; center halves the change, rounding towards the top-left);\n"
     "new cells are empty and cells outside the new size are cut away. A size larger than the\n"
     "layout's size item holds writes nothing. The layout options give the layout of MAP.map\n"
     "when its format file is missing.",
     kResizeOptions, Runs<ResizeOptionsFrom, RunResize>},
    {"from-tmx",
     "from-tmx MAP.tmx -o OUT.map [--layer NAME | --flatten] [--layout MAPITEMS] "
     "[--tile-layout ITEMS] [--attr-bytes N] [--attr-bit NAME=N]... [--attr-property NAME]",
     "turn a map drawn in Tiled (TMX) into a map file and its tile set",
     "Reads an orthogonal, fixed-size TMX map: layer data as CSV, <tile> elements or base64\n"
     "(uncompressed, zlib or gzip); tilesets inline or in .tsx files, each one PNG picture\n"
     "(margin and spacing too) or a collection of PNG pictures, every tile the map's cell size.\n"
     "The tiles become the tile set in the order of their global ids; a tile drawn flipped or\n"
     "rotated becomes a tile of its own, appended once. Empty cells stay empty (0xFFFF).\n\n"
     "A palette PNG keeps its palette; truecolour pictures get an exact palette of their colours\n"
     "(at most 256, the background colour among them). Fully transparent pixels become colour 0,\n"
     "which is then the map's background colour (black when it has none), as Tiled shows them.\n"
     "--layer takes one tile layer (default: the first visible one); --flatten lays every\n"
     "visible tile layer over the one below, each distinct stack of tiles becoming one tile.\n"
     "Object and image layers are skipped with a warning; isometric, staggered, hexagonal and\n"
     "infinite maps are refused, and so is a map that needs more colours, tiles or cells than\n"
     "the files hold; nothing is then written.\n\n"
     "The map is written as the map editor saves it, in the map layout MAPITEMS (default\n"
     "MapSizeByte,MapCellsByte,MapTileFile), the set in the layout --tile-layout (default\n"
     "SizeByte,CountWord,TileData,AttrData,PaletteQuad, which keeps 8 bits a colour) with\n"
     "--attr-bytes bytes of attribute. A map layout without MapTileFile writes the set\n"
     "beside the map, as OUT.til with its .tfx.\n\n"
     "Tile properties become attributes: --attr-bit NAME=N (again for more) makes the bool\n"
     "property NAME set bit N, and bool properties named bit0 ... bit31 set their bit unless\n"
     "mapped otherwise; the integer property attr (or --attr-property NAME) gives the whole\n"
     "attribute, the bits set over it. A mapped property of another type is refused; the\n"
     "others are listed once in a warning. A flipped tile keeps its tile's attribute, a stack\n"
     "of tiles the bits of all of them. With --attr-bit the bit names are written beside the\n"
     "set, in SET.attrnames.json (to-tmx writes the bits back as those bool properties).",
     kFromTmxOptions, Runs<FromTmxOptionsFrom, RunFromTmx>},
    {"to-tmx", "to-tmx MAP.map -o OUT.tmx [--tiles SET.til]",
     "write a map as a TMX map, TSX tileset and PNG tile sheet for Tiled",
     "Writes OUT.tmx (an orthogonal map with one tile layer in CSV; tile n is global id n + 1,\n"
     "an empty cell 0), OUT.tsx (the tileset it names) and OUT.png (the tile set as a palette\n"
     "PNG in the set's palette, ten tiles to a row). The map's background colour is colour 0,\n"
     "so Tiled draws the pixels map-bmp writes. --tiles gives the tile set of a map that does\n"
     "not embed one.",
     kToTmxOptions, Runs<ToTmxOptionsFrom, RunToTmx>},
};

}  // namespace

// These accessors return views of constants with static storage, so the text stays valid for the
// whole run.
std::string_view ManualLayoutNote() { return kManualNote; }
std::string_view ProgramDescription() { return kProgramDescription; }
std::string_view ProgramFooter() { return kProgramFooter; }

// A view over all eleven entries of kCommands, in table order.
std::span<const CommandSpec> Commands() { return kCommands; }

// A linear search comparing the whole name exactly, so "Info" or "inf" is not found. The parser
// calls it first on the first word, to reject an unknown command before CLI11 parses. It calls it
// again on the chosen subcommand's name, which was defined from this table and so is always found.
const CommandSpec* FindCommand(std::string_view name) {
  for (const CommandSpec& command : kCommands)
    if (command.name == name) return &command;
  // Also reached for an empty name, since no entry's name is empty.
  return nullptr;
}

}  // namespace tilekit
