/*
 * Reads a TMX file in two stages. ReadTmxHeader checks the <map> start tag from the file's head
 * alone, then loads the whole XML and checks the root again, filling in the sizes, render order
 * and background. ReadTmxTilesets then reads each <tileset> child, sorts the tiles by global id
 * and refuses duplicates, and walks the layer tree into map.layers. The second stage needs the map
 * from the first, since the layers keep nodes of map.xml's document. Failures raised through Fail
 * become a Result or Status by way of Catching and CatchingStatus.
 */
#include "tiledmap/tmx_reader.h"

#include <algorithm>
#include <string_view>

#include "mapcore/map_grid.h"
#include "tilecore/tile_list.h"
#include "tiledmap/failure.h"
#include "tiledmap/tmx_tileset.h"
#include "tiledmap/xml_attributes.h"
#include "tiledmap/xml_file.h"
#include "tiledmap/xml_head.h"

namespace tiledmap {
namespace {

// What a group passes on to the layers inside it.
struct Inherited {
  bool visible = true;
  // Set when the layer or any group around it changes its look.
  bool changesLook = false;
  int depth = 0;  // groups around the layer
};

// Far beyond what anyone draws; keeps a crafted file from exhausting the stack.
constexpr int kMostGroupDepth = 100;

// Any read other than Read fails, as does a value outside 1 to 0x7FFFFFFF, which keeps the result
// within int32.
std::int64_t PositiveInt(const TmxMap& map, const pugi::xml_node& node, const char* name) {
  std::int64_t value = 0;
  const AttributeRead read = ReadIntAttribute(node, name, value);
  if (read != AttributeRead::Read || value < 1 || value > 0x7FFFFFFF)
    Fail(map.path, std::string("the map's ") + name + " must be a whole number from 1 (it is \"" +
                       node.attribute(name).value() + "\")");
  return value;
}

void CheckKind(const TmxMap& map, const pugi::xml_node& root) {
  // A missing orientation counts as orthogonal.
  const std::string_view orientation = root.attribute("orientation").as_string("orthogonal");
  if (orientation != "orthogonal")
    Fail(map.path, "the map is " + std::string(orientation) +
                       "; tilekit reads orthogonal maps only (a grid of rectangular cells)");
  // A missing infinite attribute counts as 0, a fixed-size map.
  if (root.attribute("infinite").as_int(0) != 0)
    Fail(map.path,
         "the map is infinite; tilekit reads fixed-size maps only (in Tiled, untick "
         "Infinite in the map's properties, then save it again)");
}

void ReadSizes(TmxMap& map, const pugi::xml_node& root) {
  const std::int64_t width = PositiveInt(map, root, "width");
  const std::int64_t height = PositiveInt(map, root, "height");
  // The size is checked in 64 bits before it is narrowed to int32.
  if (!mapcore::IsValidMapSize(width, height))
    Fail(map.path, "the map is " + std::to_string(width) + "x" + std::to_string(height) +
                       " cells, more than the " + std::to_string(mapcore::kMaxMapCells) +
                       " a map holds");
  map.width = static_cast<std::int32_t>(width);
  map.height = static_cast<std::int32_t>(height);
  const std::int64_t tileWidth = PositiveInt(map, root, "tilewidth");
  const std::int64_t tileHeight = PositiveInt(map, root, "tileheight");
  // The 65535 bound on each side comes before the int32 casts. A capacity of 0 means a TileList
  // cannot hold tiles of this size.
  if (tileWidth > 65535 || tileHeight > 65535 ||
      tilecore::TileList::CapacityFor(static_cast<std::int32_t>(tileWidth),
                                      static_cast<std::int32_t>(tileHeight)) == 0)
    Fail(map.path, "the map's cells are " + std::to_string(tileWidth) + "x" +
                       std::to_string(tileHeight) + " pixels; tiles of this size cannot be held");
  map.tileWidth = static_cast<std::int32_t>(tileWidth);
  map.tileHeight = static_cast<std::int32_t>(tileHeight);
}

// "right-down", "right-up", "left-down" or "left-up"; anything else Tiled reads as its default,
// right-down.
void ReadRenderOrder(TmxMap& map, const pugi::xml_node& root) {
  const std::string_view order = root.attribute("renderorder").as_string("right-down");
  // Only the three non-default orders set the flags. For example, "left-up" sets both, while an
  // unknown value such as "up" sets neither, just as right-down does.
  const bool known = order == "right-up" || order == "left-down" || order == "left-up";
  map.rightToLeft = known && order.starts_with("left");
  map.bottomToTop = known && order.ends_with("up");
}

// A transparent background (Tiled's default) shows as black.
void ReadBackground(TmxMap& map, const pugi::xml_node& root) {
  const pugi::xml_attribute attribute = root.attribute("backgroundcolor");
  if (!attribute) return;
  const auto colour = ParseColour(attribute.value());
  if (!colour)
    Fail(map.path, std::string("the map's backgroundcolor \"") + attribute.value() +
                       "\" is not a colour (#RRGGBB or #AARRGGBB)");
  // Index 3 is the alpha. A fully transparent colour leaves background at its zero-initialised
  // black.
  if ((*colour)[3] != 0) map.background = {(*colour)[0], (*colour)[1], (*colour)[2]};
}

void SortTiles(TmxMap& map) {
  // The stable sort keeps tiles of equal gid in reading order, and it places them side by side so
  // that adjacent_find sees any duplicate.
  std::stable_sort(map.tiles.begin(), map.tiles.end(),
                   [](const TmxTile& a, const TmxTile& b) { return a.gid < b.gid; });
  const auto twice =
      std::adjacent_find(map.tiles.begin(), map.tiles.end(),
                         [](const TmxTile& a, const TmxTile& b) { return a.gid == b.gid; });
  if (twice != map.tiles.end())
    Fail(map.path, "two tilesets claim the global tile id " + std::to_string(twice->gid) +
                       "; their firstgid values overlap");
}

// Opacity, tint, offsets and parallax change how Tiled draws a layer; our cells cannot carry them.
bool ChangesLook(const pugi::xml_node& layer) {
  double opacity = 1;
  // A missing opacity leaves the value at 1.
  ReadRealAttribute(layer, "opacity", opacity);
  return opacity != 1 || layer.attribute("tintcolor") ||
         layer.attribute("offsetx").as_double(0) != 0 ||
         layer.attribute("offsety").as_double(0) != 0;
}

void Warn(Warnings& warnings, const TmxMap& map, const std::string& what) {
  warnings.push_back({map.path, what});
}

void ReadLayers(TmxMap& map, const pugi::xml_node& parent, Inherited inherited, Warnings& err) {
  // Other children, such as <tileset> or <properties>, fall through every branch.
  for (const pugi::xml_node child : parent.children()) {
    const std::string_view kind = child.name();
    const std::string name = child.attribute("name").value();
    // Visibility is ANDed down the tree and the look flag ORed. The depth counts this child too,
    // so a group directly under the map has depth 1.
    const Inherited own{inherited.visible && child.attribute("visible").as_int(1) != 0,
                        inherited.changesLook || ChangesLook(child), inherited.depth + 1};
    if (kind == "layer") {
      // A layer without its own width or height takes the map's. The data node stays in map.xml's
      // document.
      map.layers.push_back({name, own.visible, child.attribute("width").as_int(map.width),
                            child.attribute("height").as_int(map.height), child.child("data"),
                            own.changesLook});
    } else if (kind == "group") {
      // Checked before recursing, so the recursion never goes deeper than kMostGroupDepth groups.
      if (own.depth > kMostGroupDepth)
        Fail(map.path,
             "group layers are nested more than " + std::to_string(kMostGroupDepth) + " deep");
      ReadLayers(map, child, own, err);
    } else if (kind == "objectgroup") {
      Warn(err, map, "object layer \"" + name + "\" skipped (a tilekit map holds tiles only)");
    } else if (kind == "imagelayer") {
      Warn(err, map, "image layer \"" + name + "\" skipped (a tilekit map holds tiles only)");
    }
  }
}

void CheckMapElement(TmxMap& map, const pugi::xml_node& root) {
  // Run both on the head's tag alone and on the whole document's root, so both pass the same
  // checks.
  if (std::string_view(root.name()) != "map")
    Fail(map.path,
         std::string("not a TMX map (its root element is <") + root.name() + ">, not <map>)");
  CheckKind(map, root);
  ReadSizes(map, root);
  ReadRenderOrder(map, root);
  ReadBackground(map, root);
}

// The <map> start tag is checked from the file's first bytes, so that a file refused by it is
// refused before the rest is read. A head whose start tag cannot be parsed alone is left to
// the whole file's parse, which says where it fails.
void CheckHead(TmxMap& map) {
  const std::optional<std::string> tag = ReadRootStartTag(map.path, kTmxFile.most);
  // Without a tag read from the head, the full load below decides.
  if (!tag) return;
  pugi::xml_document element;
  // A tag that does not parse alone is likewise left to the full load.
  if (element.load_buffer(tag->data(), tag->size()))
    CheckMapElement(map, element.document_element());
}

TmxMap ReadHeader(const std::string& path) {
  TmxMap map;
  map.path = path;
  CheckHead(map);
  // Held by pointer, so the document and the nodes the layers keep stay at one address when the
  // TmxMap is moved.
  map.xml = std::make_unique<XmlFile>();
  LoadXmlFileCuttingCsv(path, kTmxFile, *map.xml);
  CheckMapElement(map, map.xml->document.document_element());
  return map;
}

void ReadTilesets(TmxMap& map, Warnings& err) {
  const pugi::xml_node root = map.xml->document.document_element();
  // Tilesets are read in file order, each one appending its tiles. Sorting comes after all of
  // them, so the duplicate check covers overlaps between tilesets.
  for (const pugi::xml_node tileset : root.children("tileset")) ReadTileset(tileset, map);
  SortTiles(map);
  // The top level starts at depth 0, visible and with no change of look.
  ReadLayers(map, root, {}, err);
}

}  // namespace

Result<TmxMap> ReadTmxHeader(const std::string& path) {
  // Catching turns a Fail inside ReadHeader into the Result's problem.
  return Catching([&] { return ReadHeader(path); });
}

Status ReadTmxTilesets(TmxMap& map, Warnings& warnings) {
  return CatchingStatus([&] { ReadTilesets(map, warnings); });
}

}  // namespace tiledmap
