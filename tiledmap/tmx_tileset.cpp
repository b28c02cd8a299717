#include "tiledmap/tmx_tileset.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "tilecore/png_image.h"
#include "tilecore/tile_list.h"
#include "tiledmap/failure.h"
#include "tiledmap/tile_properties.h"
#include "tiledmap/tmx_pictures.h"
#include "tiledmap/xml_attributes.h"

namespace tiledmap {
namespace {

namespace fs = std::filesystem;

// Where a tileset's facts come from: the map's own element or the root of its .tsx file.
struct TilesetSource {
  pugi::xml_node node;
  fs::path folder;   // what picture paths are relative to
  std::string file;  // named in errors
  std::string name;  // for messages: "tileset "name""
};

// How many pixels of pictures may be kept decoded from their reading to their cutting: 64 MB
// of truecolour.
constexpr std::int64_t kMostKeptPixels = std::int64_t{16} << 20;

// How many pixels the tiles of all tilesets may hold: as many as the largest picture read.
constexpr std::int64_t kMostTilePixels = std::int64_t{1} << 28;

struct TileOffset {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// The highest global id a layer can name: the bits above it are flags.
constexpr std::int64_t kLastGid = 0x0FFFFFFF;

std::string NameOf(const std::string& name) { return "tileset \"" + name + "\""; }

fs::path FolderOf(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

std::int64_t IntOr(const TilesetSource& source, const pugi::xml_node& node, const char* name,
                   std::int64_t fallback, std::int64_t least) {
  std::int64_t value = fallback;
  const AttributeRead read = ReadIntAttribute(node, name, value);
  if (read == AttributeRead::Malformed || value < least || value > 0x7FFFFFFF)
    Fail(source.file, source.name + ": " + node.name() + " " + name + "=\"" +
                          node.attribute(name).value() + "\" is not a number from " +
                          std::to_string(least));
  return value;
}

TilesetSource LoadExternal(const std::string& path, XmlFile& file) {
  LoadXmlFile(path, kTsxFile, file);
  const pugi::xml_node root = file.document.document_element();
  if (std::string_view(root.name()) != "tileset")
    Fail(path, std::string("not a TSX tileset (its root element is <") + root.name() +
                   ">, not <tileset>)");
  return {root, FolderOf(path), path, {}};
}

// A picture file once, however many tilesets use it: its size from its header, its pixels
// only when the tiles are cut.
std::int32_t LoadPicture(const std::string& path, TmxMap& map) {
  const auto [found, added] =
      map.pictureByPath.try_emplace(path, static_cast<std::int32_t>(map.pictures.size()));
  if (!added) return found->second;
  map.files.push_back(path);
  TmxPicture picture{path, 0, 0, {}};
  std::string problem;
  errno = 0;
  // Small pictures are decoded now, which saves opening each again (a collection may name
  // thousands); the others only when their tiles are cut, one at a time.
  CheckPictureRead(
      path,
      tilecore::ReadPngImageUpTo(path, kMostKeptPixels - map.keptPixels, picture.png, &problem),
      problem);
  picture.width = picture.png.width;
  picture.height = picture.png.height;
  if (!picture.png.pixels.empty()) map.keptPixels += std::int64_t{picture.width} * picture.height;
  map.pictures.push_back(std::move(picture));
  return static_cast<std::int32_t>(map.pictures.size() - 1);
}

// A picture as a tileset draws it, with its trans colour.
std::int32_t LoadImage(const TilesetSource& source, const pugi::xml_node& image, TmxMap& map) {
  if (image.child("data") || !image.attribute("source"))
    Fail(source.file, source.name +
                          ": its picture is embedded in the file; tilekit reads tileset "
                          "pictures from PNG files only");
  const std::string path =
      (source.folder / image.attribute("source").value()).lexically_normal().string();
  std::optional<std::array<std::uint8_t, 3>> trans;
  if (const pugi::xml_attribute attribute = image.attribute("trans")) {
    const auto colour = ParseColour(attribute.value());
    if (colour) trans = std::array<std::uint8_t, 3>{(*colour)[0], (*colour)[1], (*colour)[2]};
    if (!trans)
      Fail(source.file,
           source.name + ": trans=\"" + attribute.value() + "\" is not a colour (#RRGGBB)");
  }
  const std::int32_t picture = LoadPicture(path, map);
  const std::uint64_t key =
      std::uint64_t(picture) << 25 |
      (trans ? 1u << 24 | (*trans)[0] << 16 | (*trans)[1] << 8 | (*trans)[2] : 0u);
  const auto [found, added] =
      map.imageByKey.try_emplace(key, static_cast<std::int32_t>(map.images.size()));
  if (added) map.images.push_back({picture, trans});
  return found->second;
}

const TmxPicture& PictureOf(const TmxMap& map, std::int32_t image) {
  return map
      .pictures[static_cast<std::size_t>(map.images[static_cast<std::size_t>(image)].picture)];
}

// Tiled draws a tile of another size than the cell from the cell's bottom left corner, over its
// neighbours: the cells are then made from the picture Tiled draws. A tileset that scales its
// tiles to the cells (Tiled 1.9's tilerendersize="grid") is refused: scaling changes pixels.
void NoteTileSize(const TilesetSource& source, const std::string& what, std::int64_t width,
                  std::int64_t height, TmxMap& map) {
  if (width == map.tileWidth && height == map.tileHeight) return;
  if (std::string_view(source.node.attribute("tilerendersize").value()) == "grid")
    Fail(source.file, source.name + ": " + what + " " + SizeText(width, height) +
                          ", which Tiled scales to the map's cells of " +
                          SizeText(map.tileWidth, map.tileHeight) +
                          " (tilerendersize=\"grid\"); scale the tileset to " +
                          SizeText(map.tileWidth, map.tileHeight) + " tiles first");
  map.drawsPastCells = true;
}

// The tileset's <tileoffset>, by which Tiled moves each of its tiles when it draws them.
TileOffset ReadTileOffset(const TilesetSource& source, TmxMap& map) {
  const pugi::xml_node node = source.node.child("tileoffset");
  TileOffset offset;
  for (auto [name, value] : {std::pair{"x", &offset.x}, std::pair{"y", &offset.y}}) {
    std::int64_t read = 0;
    if (ReadIntAttribute(node, name, read) == AttributeRead::Malformed || read < -65535 ||
        read > 65535)
      Fail(source.file, source.name + ": tileoffset " + name + "=\"" +
                            node.attribute(name).value() +
                            "\" is not a number from -65535 to 65535");
    *value = static_cast<std::int32_t>(read);
  }
  if (offset.x || offset.y) map.drawsPastCells = true;
  return offset;
}

// The tiles must fit one tile set; checked before any is cut, so a huge sheet of tiny tiles
// costs no memory.
void CheckRoom(const TilesetSource& source, std::int64_t adding, const TmxMap& map) {
  const std::int64_t room = tilecore::TileList::CapacityFor(map.tileWidth, map.tileHeight);
  const std::int64_t total = static_cast<std::int64_t>(map.tiles.size()) + adding;
  if (total > room)
    Fail(source.file, source.name + ": the tilesets hold " + std::to_string(total) +
                          " tiles, but a set of " + SizeText(map.tileWidth, map.tileHeight) +
                          " tiles holds at most " + std::to_string(room));
}

// Where a tile's pixels lie in its picture.
struct TileRect {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;
};

void AddTile(std::int64_t firstGid, std::int64_t id, std::int32_t image, const TileRect& rect,
             TileOffset offset, const TilesetSource& source, TmxMap& map) {
  const std::int64_t gid = firstGid + id;
  if (gid > kLastGid)
    Fail(source.file, source.name + ": tile " + std::to_string(id) +
                          " has a global id above what a layer can name");
  map.tilePixels += rect.width * rect.height;
  if (map.tilePixels > kMostTilePixels)
    Fail(source.file, source.name +
                          ": the tilesets' tiles hold more than 2^28 pixels together, "
                          "more than tilekit reads");
  map.tiles.push_back({static_cast<std::uint32_t>(gid), image, static_cast<std::int32_t>(rect.x),
                       static_cast<std::int32_t>(rect.y), 0, static_cast<std::int32_t>(rect.width),
                       static_cast<std::int32_t>(rect.height), offset.x, offset.y});
}

// Slots past the tilecount that a saved tileset never has: a whole empty row, or a picture of
// another width than the tileset's columns say.
bool Grown(const pugi::xml_node& tileset, std::int64_t columns, std::int64_t emptySlots) {
  std::int64_t stated = columns;
  ReadIntAttribute(tileset, "columns", stated);
  return emptySlots >= columns || stated != columns;
}

// One picture cut into a grid of tiles, left to right and top to bottom.
void ReadImageTiles(const TilesetSource& source, const pugi::xml_node& image, std::int64_t firstGid,
                    TmxMap& map) {
  const pugi::xml_node& node = source.node;
  const std::int64_t tileWidth = IntOr(source, node, "tilewidth", 0, 1);
  const std::int64_t tileHeight = IntOr(source, node, "tileheight", 0, 1);
  const std::int64_t margin = IntOr(source, node, "margin", 0, 0);
  const std::int64_t spacing = IntOr(source, node, "spacing", 0, 0);
  NoteTileSize(source, "has tiles of", tileWidth, tileHeight, map);
  const TileOffset offset = ReadTileOffset(source, map);
  const std::int32_t index = LoadImage(source, image, map);
  const TmxPicture& png = PictureOf(map, index);
  // As Tiled cuts a picture: a tile wherever one fits after the margin, with no margin needed
  // on the right or at the bottom.
  const std::int64_t columns =
      std::max<std::int64_t>(0, (png.width - margin + spacing) / (tileWidth + spacing));
  const std::int64_t rows =
      std::max<std::int64_t>(0, (png.height - margin + spacing) / (tileHeight + spacing));
  std::int64_t count = columns * rows;
  std::int64_t stated = count;
  if (ReadIntAttribute(node, "tilecount", stated) == AttributeRead::Read && stated >= 0 &&
      stated < count)
    count = stated;
  CheckRoom(source, count, map);
  for (std::int64_t id = 0; id < count; ++id)
    AddTile(firstGid, id, index,
            {margin + id % columns * (tileWidth + spacing),
             margin + id / columns * (tileHeight + spacing), tileWidth, tileHeight},
            offset, source, map);
  // Tiled offers every slot of the grid, those past the tilecount too.
  if (count < columns * rows && firstGid + count <= kLastGid)
    map.fillers.push_back(
        {static_cast<std::uint32_t>(firstGid + count),
         static_cast<std::uint32_t>(std::min(firstGid + columns * rows - 1, kLastGid)),
         Grown(node, columns, columns * rows - count), source.name, count, columns * rows});
}

// A collection: each <tile> has a picture of its own (or, since Tiled 1.9, a part of one).
void ReadCollectionTiles(const TilesetSource& source, std::int64_t firstGid, TmxMap& map) {
  std::vector<std::pair<std::int64_t, pugi::xml_node>> tiles;
  for (const pugi::xml_node tile : source.node.children("tile"))
    if (tile.child("image")) tiles.emplace_back(IntOr(source, tile, "id", 0, 0), tile);
  CheckRoom(source, static_cast<std::int64_t>(tiles.size()), map);
  std::sort(tiles.begin(), tiles.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < tiles.size(); ++i)
    if (tiles[i].first == tiles[i - 1].first)
      Fail(source.file,
           source.name + ": tile " + std::to_string(tiles[i].first) + " is given twice");
  const TileOffset offset = ReadTileOffset(source, map);
  for (const auto& [id, tile] : tiles) {
    const std::int32_t index = LoadImage(source, tile.child("image"), map);
    const TmxPicture& png = PictureOf(map, index);
    const std::int64_t x = IntOr(source, tile, "x", 0, 0);
    const std::int64_t y = IntOr(source, tile, "y", 0, 0);
    const std::int64_t width = IntOr(source, tile, "width", png.width - x, 1);
    const std::int64_t height = IntOr(source, tile, "height", png.height - y, 1);
    NoteTileSize(source, "tile " + std::to_string(id) + " is", width, height, map);
    if (x + width > png.width || y + height > png.height)
      Fail(source.file, source.name + ": tile " + std::to_string(id) +
                            " reaches outside its picture " + png.path);
    AddTile(firstGid, id, index, {x, y, width, height}, offset, source, map);
  }
}

}  // namespace

void ReadTileset(const pugi::xml_node& tileset, TmxMap& map) {
  // Named before its .tsx is read: by its name, or by the file that holds it.
  const pugi::xml_attribute file = tileset.attribute("source");
  TilesetSource source{tileset, FolderOf(map.path), map.path,
                       NameOf(file ? file.value() : tileset.attribute("name").value())};
  const std::int64_t firstGid = IntOr(source, tileset, "firstgid", 0, 1);
  XmlFile external;
  if (file) {
    source =
        LoadExternal((FolderOf(map.path) / file.value()).lexically_normal().string(), external);
    if (source.file != map.path) map.files.push_back(source.file);
    source.name = NameOf(source.node.attribute("name").value());
  }
  const std::size_t first = map.tiles.size();
  if (const pugi::xml_node image = source.node.child("image"))
    ReadImageTiles(source, image, firstGid, map);
  else
    ReadCollectionTiles(source, firstGid, map);
  ReadTileProperties(source.node, static_cast<std::uint32_t>(firstGid), first, source.file,
                     source.name, map);
}

}  // namespace tiledmap
