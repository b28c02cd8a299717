// Tiled's tile properties and the set's attributes: from-tmx takes mapped properties as bits
// or as the whole attribute, to-tmx writes set bits back as bool properties, and the two keep
// every attribute between them.

#include <pugixml.hpp>

#include "fake_user_interface.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_set.h"
#include "tilekit_test.h"
#include "tmx_fixtures.h"

namespace tilekittest {
namespace {

constexpr Rgba R{255, 0, 0, 255}, G{0, 255, 0, 255}, B{0, 0, 255, 255}, W{255, 255, 255, 255};

// A bool property element as Tiled writes it.
std::string Bool(const std::string& name, bool value = true) {
  return "    <property name=\"" + name + "\" type=\"bool\" value=\"" + (value ? "true" : "false") +
         "\"/>\n";
}
std::string Typed(const std::string& name, const std::string& type, const std::string& value) {
  return "    <property name=\"" + name + "\" type=\"" + type + "\" value=\"" + value + "\"/>\n";
}
std::string Tile(int id, const std::string& properties) {
  return "  <tile id=\"" + std::to_string(id) + "\">\n   <properties>\n" + properties +
         "   </properties>\n  </tile>\n";
}

class TmxProperties : public TilekitTest {
 protected:
  // set.tsx: four 2 x 2 tiles of one colour each, with `tiles` inside; m.tmx: a 2 x 2 map
  // drawing each once, the tile set written beside the map.
  void WriteTiled(const std::string& tiles) const {
    WriteRgbaPng(File("sheet.png"), 4, 4, {R, R, G, G, R, R, G, G, B, B, W, W, B, B, W, W});
    std::string tileset = ImageTilesetXml(0, "sheet", 2, 2, "sheet.png", 4, 4);
    tileset.insert(tileset.rfind(" </tileset>"), tiles);
    Write("set.tsx", TsxFile(tileset));
    Write("m.tmx", MapXml(2, 2, 2, 2,
                          " <tileset firstgid=\"1\" source=\"set.tsx\"/>\n" +
                              LayerXml("Ground", 2, 2, CsvData({1, 2, 3, 4}, 2))));
  }
  void Write(const std::string& name, const std::string& text) const {
    testsupport::WriteBytes(File(name), Bytes(text.begin(), text.end()));
  }
  ProcessResult FromTmx(std::vector<std::string> extra) const {
    std::vector<std::string> args = {"from-tmx", "m.tmx",    "-o",
                                     "out.map",  "--layout", "MapSizeWord,MapCellsWord"};
    args.insert(args.end(), extra.begin(), extra.end());
    return Run(args);
  }
  std::vector<std::uint32_t> Attributes(const std::string& name) const {
    tilecore::TileSet set;
    testsupport::FakeUserInterface ui;
    EXPECT_TRUE(tilecore::LoadTileFile(set, File(name), ui));
    std::vector<std::uint32_t> attributes;
    for (std::int32_t t = 0; t < set.tiles.GetCount(); ++t)
      attributes.push_back(set.tiles.GetAttr(t));
    return attributes;
  }
  // The bool properties of each tile of a TSX, read with an XML parser of its own, "name"
  // for true and "name=false" for false.
  std::vector<std::vector<std::string>> TsxProperties(const std::string& name, int tiles) const {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(File(name).c_str()));
    std::vector<std::vector<std::string>> found(static_cast<std::size_t>(tiles));
    for (const pugi::xml_node tile : document.child("tileset").children("tile"))
      for (const pugi::xml_node property : tile.child("properties").children("property")) {
        EXPECT_STREQ(property.attribute("type").value(), "bool");
        const std::string text = property.attribute("name").value();
        found.at(tile.attribute("id").as_uint())
            .push_back(property.attribute("value").as_bool() ? text : text + "=false");
      }
    return found;
  }
};

TEST_F(TmxProperties, MappedPropertiesBecomeAttributes) {
  WriteTiled(Tile(0, Bool("solid")) + Tile(1, Bool("ladder") + Bool("solid", false)) +
             Tile(2, Typed("attr", "int", "64") + Bool("solid")) + Tile(3, Bool("bit5")));
  const struct {
    std::vector<std::string> options;
    std::vector<std::uint32_t> attributes;
  } cases[] = {
      {{"--attr-bit", "solid=0", "--attr-bit", "ladder=3"}, {0x01, 0x08, 0x41, 0x20}},
      {{"--attr-bit", "ladder=7", "--attr-bit", "solid=1"}, {0x02, 0x80, 0x42, 0x20}},
      {{"--attr-bytes", "2", "--attr-bit", "solid=15"}, {0x8000, 0, 0x8040, 0x20}},
  };
  for (const auto& c : cases) {
    const ProcessResult result = FromTmx(c.options);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(Attributes("out.til"), c.attributes) << c.options[1];
  }
}

TEST_F(TmxProperties, UnmappedPropertiesAreListedOnce) {
  WriteTiled(Tile(0, Bool("solid") + Typed("kind", "string", "rock")) +
             Tile(1, Bool("solid") + Bool("wet")));
  const ProcessResult result = FromTmx({});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err,
            "tilekit: warning: m.tmx: tile properties not carried over: \"solid\", \"kind\", "
            "\"wet\" (--attr-bit NAME=N takes a bool property as a bit, --attr-property NAME an "
            "integer one as the whole attribute)\n");
  EXPECT_EQ(Attributes("out.til"), (std::vector<std::uint32_t>{0, 0, 0, 0}));
  EXPECT_FALSE(Exists("out.attrnames.json"));
}

TEST_F(TmxProperties, RefusesAMappedPropertyOfTheWrongType) {
  const struct {
    std::string tiles;
    std::vector<std::string> options;
    std::string line;
  } cases[] = {
      {Tile(2, Typed("solid", "int", "1")),
       {"--attr-bit", "solid=0"},
       "set.tsx: tileset \"sheet\", tile 2: property \"solid\" is a int, but it is mapped to bit 0 "
       "(a bool)"},
      {Tile(1, Bool("attr")),
       {},
       "set.tsx: tileset \"sheet\", tile 1: property \"attr\" is a bool, but it is mapped to the "
       "whole attribute (an int)"},
      {Tile(3, Typed("value", "int", "256")),
       {"--attr-property", "value"},
       "set.tsx: tileset \"sheet\", tile 3: property \"value\" is 256, but an attribute of 8 bits "
       "holds 0 to 255"},
  };
  for (const auto& c : cases) {
    WriteTiled(c.tiles);
    const ProcessResult result = FromTmx(c.options);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "tilekit: " + c.line + "\n");
    EXPECT_FALSE(Exists("out.map"));
  }
}

TEST_F(TmxProperties, RefusesABadBitMapping) {
  WriteTiled("");
  const struct {
    std::vector<std::string> options;
    std::string line;
  } cases[] = {
      {{"--attr-bit", "solid=8"},
       "from-tmx: --attr-bit solid=8: expected NAME=N with N from 0 to 7 (--attr-bytes gives more "
       "bits)"},
      {{"--attr-bit", "solid"},
       "from-tmx: --attr-bit solid: expected NAME=N with N from 0 to 7 "
       "(--attr-bytes gives more bits)"},
      {{"--attr-bit", "a=1", "--attr-bit", "b=1"},
       "from-tmx: --attr-bit b=1: bit 1 is mapped twice"},
      {{"--attr-bit", "a=1", "--attr-bit", "a=2"},
       "from-tmx: --attr-bit a=2: the property \"a\" is mapped twice"},
  };
  for (const auto& c : cases) {
    const ProcessResult result = FromTmx(c.options);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "tilekit: " + c.line + "\n");
  }
}

// What Tiled shows after to-tmx, then what from-tmx makes of it again.
TEST_F(TmxProperties, RoundTripKeepsEveryAttribute) {
  WriteTiled(Tile(0, Bool("solid")) + Tile(1, Bool("ladder") + Bool("solid")) +
             Tile(3, Typed("attr", "int", "132")));
  ASSERT_EQ(FromTmx({"--attr-bit", "solid=0", "--attr-bit", "ladder=2"}).status, 0);
  const std::vector<std::uint32_t> attributes = {0x01, 0x05, 0, 0x84};
  ASSERT_EQ(Attributes("out.til"), attributes);
  const Bytes names = Read("out.attrnames.json");
  EXPECT_EQ(std::string(names.begin(), names.end()),
            "{\n  \"bits\": {\n    \"0\": \"solid\",\n    \"2\": \"ladder\"\n  }\n}\n");

  const ProcessResult back = Run({"to-tmx", "out.map", "--tiles", "out.til", "-o", "back.tmx"});
  ASSERT_EQ(back.status, 0) << back.err;
  EXPECT_EQ(TsxProperties("back.tsx", 4),
            (std::vector<std::vector<std::string>>{
                {"solid"}, {"solid", "ladder"}, {}, {"ladder", "bit7"}}));

  ASSERT_EQ(Run({"from-tmx", "back.tmx", "-o", "again.map", "--layout", "MapSizeWord,MapCellsWord",
                 "--attr-bit", "solid=0", "--attr-bit", "ladder=2"})
                .status,
            0);
  EXPECT_EQ(Attributes("again.til"), attributes);
}

}  // namespace
}  // namespace tilekittest
