// What an editor learns of a Tiled map before it imports it, and a bool property left out of
// the attribute although its name is that of a bit.

#include <gtest/gtest.h>

#include "temp_dir.h"
#include "tiled_files.h"
#include "tiledmap/tmx_import.h"
#include "tiledmap/tmx_survey.h"

namespace {

using testsupport::TempDir;
using tiledtest::WriteMap;
using tiledtest::WriteTileset;

// Tile 0 has a true bool and an int "attr" of 300. Tile 1 has a string, a true "bit2" and a false
// "solid", so "solid" occurs on both tiles.
const std::string kTiles =
    " <tile id=\"0\"><properties><property name=\"solid\" type=\"bool\" value=\"true\"/>"
    "<property name=\"attr\" type=\"int\" value=\"300\"/></properties></tile>\n"
    " <tile id=\"1\"><properties><property name=\"kind\" value=\"wall\"/>"
    "<property name=\"bit2\" type=\"bool\" value=\"true\"/>"
    "<property name=\"solid\" type=\"bool\" value=\"false\"/></properties></tile>\n";

// The layer itself says nothing of its visibility; only its group sets visible="0".
const std::string kSecondLayer =
    " <group name=\"g\" visible=\"0\"><layer id=\"2\" name=\"hidden\" width=\"2\" height=\"1\">"
    "<data encoding=\"csv\">0,0</data></layer></group>\n";

TEST(TmxSurvey, ListsTheLayersTheBoolPropertiesAndTheLargestWholeAttribute) {
  TempDir dir;
  WriteTileset(dir.path(), 2, kTiles);
  WriteMap(dir.File("m.tmx"), 2, 1, {1, 2}, kSecondLayer);
  const auto survey = tiledmap::SurveyTmx(dir.File("m.tmx"));
  ASSERT_TRUE(survey.ok()) << survey.problem().Line();
  ASSERT_EQ(survey.value().layers.size(), 2u);
  EXPECT_EQ(survey.value().layers[0].name, "ground");
  EXPECT_TRUE(survey.value().layers[0].visible);
  EXPECT_EQ(survey.value().layers[1].name, "hidden");
  // The layer is reported hidden only through its group, so a group's visibility passes down to
  // the layers inside it.
  EXPECT_FALSE(survey.value().layers[1].visible);
  // Each bool property name appears once, whatever its value, and "solid" is not repeated although
  // both tiles carry it.
  EXPECT_EQ(survey.value().boolProperties, (std::vector<std::string>{"solid", "bit2"}));
  // The "attr" of tile 0 is the set's only whole property, so its 300 is the largest.
  EXPECT_EQ(survey.value().largestWhole, 300u);
}

// A property with no type attribute reads as a string. Where "attr" must be whole, that is
// refused, and the reason names tile 0.
TEST(TmxSurvey, RefusesAWholeAttributeOfAnotherTypeNamingTheTile) {
  TempDir dir;
  WriteTileset(dir.path(), 1,
               " <tile id=\"0\"><properties><property name=\"attr\" value=\"high\"/>"
               "</properties></tile>\n");
  WriteMap(dir.File("m.tmx"), 1, 1, {1});
  const auto survey = tiledmap::SurveyTmx(dir.File("m.tmx"));
  ASSERT_FALSE(survey.ok());
  EXPECT_NE(survey.problem().text.find("tile 0: property \"attr\" is a string"), std::string::npos)
      << survey.problem().text;
}

// With a one-byte attribute, the true "bit2" of tile 1 sets bit 2, giving 4. Listed in
// attributes.leftOut, it sets nothing, leaves the attribute at 0 and is reported among the
// unmapped properties instead.
TEST(TmxImport, ABoolPropertyLeftOutSetsNoBitWhateverItsName) {
  TempDir dir;
  WriteTileset(dir.path(), 2, kTiles);
  WriteMap(dir.File("m.tmx"), 2, 1, {1, 2});
  for (const bool leftOut : {false, true}) {
    tiledmap::TmxImportOptions options;
    options.tileFormat = tilecore::TileFormat::Default();
    options.tileFormat.attrWidth = 1;
    if (leftOut) options.attributes.leftOut = {"bit2"};
    tiledmap::TmxImport map;
    const tiledmap::Status status = tiledmap::ImportTmx(dir.File("m.tmx"), options, map);
    ASSERT_TRUE(status.ok()) << status.problem().Line();
    EXPECT_EQ(map.set.tiles.GetAttr(1), leftOut ? 0u : 4u);
    const auto& unmapped = map.unmappedProperties;
    EXPECT_EQ(std::find(unmapped.begin(), unmapped.end(), "bit2") != unmapped.end(), leftOut);
  }
}

}  // namespace
