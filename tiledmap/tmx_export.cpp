/*
 * Writes a map and its tile set as the three linked files Tiled reads: an indexed PNG tile sheet,
 * a TSX tileset that cuts it and a TMX map that names the tileset. The sheet, the palette and the
 * tileset text are built first. Then each file is written to its own AtomicFile in the order PNG,
 * TSX, TMX, and any write failure returns that file's path with errno. Only after all three are
 * finished does CommitAll put them in place, and a failed commit is traced back to its path.
 */
#include "tiledmap/tmx_export.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "tilecore/atomic_file.h"
#include "tilecore/png_writer.h"
#include "tilecore/tile_set.h"
#include "tiledmap/tmx_writer.h"

namespace tiledmap {
namespace {

namespace fs = std::filesystem;

// Tiled's files are made again from the map at will: renamed into place, never waited for.
constexpr tilecore::Durability kExport = tilecore::Durability::Unsynced;

// Swaps the extension, so "maps/level.tmx" gives "maps/level.tsx"; a path with no extension gets
// one added.
std::string Sibling(const std::string& path, const char* extension) {
  return fs::path(path).replace_extension(extension).string();
}

// One attribute word per tile, indexed by tile number, for the tileset's properties.
std::vector<std::uint32_t> Attributes(const tilecore::TileSet& tiles) {
  std::vector<std::uint32_t> attributes(static_cast<std::size_t>(tiles.tiles.GetCount()));
  for (std::size_t t = 0; t < attributes.size(); ++t)
    attributes[t] = tiles.tiles.GetAttr(static_cast<std::int32_t>(t));
  return attributes;
}

// Flattens the 256 palette entries into red, green, blue triplets: 256 × 3 = 768 bytes.
std::array<std::uint8_t, 768> Rgb(const tilecore::TileSet& tiles) {
  std::array<std::uint8_t, 768> rgb{};
  for (std::size_t i = 0; i < 256; ++i) {
    rgb[3 * i] = tiles.bmi.colors[i].red;
    rgb[3 * i + 1] = tiles.bmi.colors[i].green;
    rgb[3 * i + 2] = tiles.bmi.colors[i].blue;
  }
  return rgb;
}

// The && chain stops at the first failure, so Finish runs only after a full write to an open
// stream.
bool WriteText(tilecore::AtomicFile& file, const std::string& text) {
  return file.stream() && std::fwrite(text.data(), 1, text.size(), file.stream()) == text.size() &&
         file.Finish();
}

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

}  // namespace

// Replacing the extension gives back the same string when the map already ends in ".tsx" or
// ".png", and one file would overwrite another.
std::optional<TmxExportPaths> TmxExportPathsFor(const std::string& tmxPath) {
  TmxExportPaths paths{tmxPath, Sibling(tmxPath, ".tsx"), Sibling(tmxPath, ".png")};
  if (paths.tsx == tmxPath || paths.png == tmxPath) return std::nullopt;
  return paths;
}

std::optional<TmxExportFailure> ExportTmx(const TmxExportPaths& paths, const std::string& layerName,
                                          const mapcore::MapGrid& grid,
                                          const tilecore::TileSet& tiles,
                                          const tilecore::AttrNames& names) {
  const std::int64_t count = tiles.tiles.GetCount();
  const std::int32_t tw = tiles.tiles.width();
  const std::int32_t th = tiles.tiles.height();
  const TileSheet sheet = MakeTileSheet(tiles);
  const std::array<std::uint8_t, 768> rgb = Rgb(tiles);
  // Palette colour 0 (the first triplet) goes into the map's facts.
  const TmxMapFacts mapFacts{layerName, FileName(paths.tsx), {rgb[0], rgb[1], rgb[2]}};
  const std::string tsxText =
      TsxText({fs::path(paths.tsx).stem().string(), FileName(paths.png), tw, th, count, sheet.width,
               sheet.height, Attributes(tiles), names});
  // Cleared so a failure that sets no errno reports 0 and not an earlier value.
  errno = 0;
  tilecore::AtomicFile png(paths.png, kExport);
  if (!png.stream() ||
      !tilecore::WriteIndexedPng(png.stream(), sheet.width, sheet.height, sheet.pixels.data(),
                                 rgb) ||
      !png.Finish())
    return TmxExportFailure{paths.png, errno};
  tilecore::AtomicFile tsx(paths.tsx, kExport);
  if (!WriteText(tsx, tsxText)) return TmxExportFailure{paths.tsx, errno};
  tilecore::AtomicFile tmx(paths.tmx, kExport);
  if (!tmx.stream() || !WriteTmxMap(tmx.stream(), grid, tw, th, count, mapFacts) || !tmx.Finish())
    return TmxExportFailure{paths.tmx, errno};
  // The map last: it names the tileset, which names the picture.
  if (tilecore::AtomicFile* failed = tilecore::CommitAll({&png, &tsx, &tmx}))
    return TmxExportFailure{failed == &png   ? paths.png
                            : failed == &tsx ? paths.tsx
                                             : paths.tmx,
                            errno};
  return std::nullopt;
}

}  // namespace tiledmap
