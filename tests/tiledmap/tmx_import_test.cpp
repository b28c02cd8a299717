// The library's answers: a map taken in, and every refusal handed back with its file and reason
// instead of ending anything.

#include <gtest/gtest.h>

#include "temp_dir.h"
#include "tiled_files.h"
#include "tiledmap/tmx_import.h"

namespace {

using testsupport::TempDir;
using tiledtest::ImportOptions;
using tiledtest::WriteMap;
using tiledtest::WriteTileset;

// A three-tile set and global ids 1 to 3 land in the grid one lower, while gid 0 becomes the empty
// cell; a map using only tiles the set holds brings no warnings.
TEST(TmxImport, TakesTheCellsAndTilesOfAMap) {
  TempDir dir;
  WriteTileset(dir.path(), 3);
  WriteMap(dir.File("m.tmx"), 2, 2, {1, 3, 0, 2});
  tiledmap::TmxImport map;
  const tiledmap::Status status = tiledmap::ImportTmx(dir.File("m.tmx"), ImportOptions(), map);
  ASSERT_TRUE(status.ok()) << status.problem().Line();
  // The cells are copied into a vector so that the whole grid is compared in one expectation and
  // is printed whole if it differs.
  const std::vector<std::uint16_t> cells(map.grid.cells().begin(), map.grid.cells().end());
  // Traced in order: gid 1 gives 0, gid 3 gives 2, gid 0 gives kEmptyCell and gid 2 gives 1.
  EXPECT_EQ(cells, (std::vector<std::uint16_t>{0, 2, mapcore::kEmptyCell, 1}));
  EXPECT_EQ(map.set.tiles.GetCount(), 3);
  EXPECT_EQ(map.set.format.width, 4);
  EXPECT_TRUE(map.warnings.empty());
}

// The missing file is never written, and the wrong map uses gid 9 against a set of two tiles. Each
// refusal must name the very path passed in and hold its reason as a substring.
TEST(TmxImport, HandsBackWhyAMapIsRefused) {
  TempDir dir;
  WriteTileset(dir.path(), 2);
  WriteMap(dir.File("wrong.tmx"), 2, 1, {1, 9});
  const struct {
    std::string file;
    std::string expected;  // part of the reason
  } cases[] = {
      {dir.File("missing.tmx"), "cannot be read"},
      {dir.File("wrong.tmx"), "global tile id 9"},
  };
  for (const auto& c : cases) {
    // Each case gets a fresh import target, so nothing a refused case filled in reaches the next.
    tiledmap::TmxImport map;
    const tiledmap::Status status = tiledmap::ImportTmx(c.file, ImportOptions(), map);
    ASSERT_FALSE(status.ok()) << c.file;
    EXPECT_EQ(status.problem().file, c.file);
    EXPECT_NE(status.problem().text.find(c.expected), std::string::npos) << status.problem().text;
  }
}

// The check runs once per stage with the count of tiles known so far. Its first non-empty answer
// ends the import and comes back unchanged as the status, so "layout" and "holds too few" return
// as file and text, joined by Line().
TEST(TmxImport, StopsWhereTheCallersCheckRefuses) {
  TempDir dir;
  WriteTileset(dir.path(), 2);
  WriteMap(dir.File("m.tmx"), 2, 1, {1, 2});
  tiledmap::TmxImportOptions options = ImportOptions();
  int stages = 0;
  options.check = [&](const tiledmap::TmxStage& stage) -> std::optional<tiledmap::Problem> {
    ++stages;
    if (stage.tiles == 2) return tiledmap::Problem{"layout", "holds too few"};
    return std::nullopt;
  };
  tiledmap::TmxImport map;
  const tiledmap::Status status = tiledmap::ImportTmx(dir.File("m.tmx"), options, map);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.problem().Line(), "layout: holds too few");
  EXPECT_EQ(stages, 2);  // before the tilesets (none known), then with them
}

// The tileset is saved with a tilecount of 2, but its picture holds 4 tiles. Gid 4 still imports,
// and the second of two warnings names the set, its count and the gids 3 to 4 past it.
TEST(TmxImport, NamesATilesetWhosePictureGrew) {
  TempDir dir;
  WriteTileset(dir.path(), 2, "", 4);
  WriteMap(dir.File("m.tmx"), 2, 1, {1, 4});
  tiledmap::TmxImport map;
  ASSERT_TRUE(tiledmap::ImportTmx(dir.File("m.tmx"), ImportOptions(), map).ok());
  ASSERT_EQ(map.warnings.size(), 2u);
  EXPECT_EQ(map.warnings[1].text,
            "the map uses global ids past the tilecount of tileset \"set\" (2), whose picture now "
            "holds 4 tiles (ids 3 to 4): its TSX file may be stale; open the tileset in Tiled and "
            "save it");
}

// The empty cells a stale tileset leaves need colour 0 as the background, which the tiles draw
// with: the refusal points at the tileset.
TEST(TmxImport, ARefusalTheStaleTilesetCausesNamesIt) {
  // This uses the same stale set, now with a map background colour, and the import refuses it. The
  // reason gains the note that points at the stale tileset.
  TempDir dir;
  WriteTileset(dir.path(), 2, "", 4);
  WriteMap(dir.File("m.tmx"), 2, 1, {1, 4}, "", " backgroundcolor=\"#102030\"");
  tiledmap::TmxImport map;
  const tiledmap::Status status = tiledmap::ImportTmx(dir.File("m.tmx"), ImportOptions(), map);
  ASSERT_FALSE(status.ok());
  EXPECT_NE(status.problem().text.find("the tiles draw with palette entry 0"), std::string::npos);
  EXPECT_NE(status.problem().text.find(" (the empty cells include those drawn past the tilecount "
                                       "of tileset \"set\", whose TSX may be stale)"),
            std::string::npos)
      << status.problem().text;
}

// The object group is passed over with one warning that gives its kind and name, and the tile
// layer still imports.
TEST(TmxImport, WarnsOfLayersItSkips) {
  TempDir dir;
  WriteTileset(dir.path(), 1);
  WriteMap(dir.File("m.tmx"), 1, 1, {1}, " <objectgroup id=\"2\" name=\"things\"/>\n");
  tiledmap::TmxImport map;
  ASSERT_TRUE(tiledmap::ImportTmx(dir.File("m.tmx"), ImportOptions(), map).ok());
  ASSERT_EQ(map.warnings.size(), 1u);
  EXPECT_NE(map.warnings[0].text.find("object layer \"things\""), std::string::npos);
}

}  // namespace
