// A map's CSV layer text is left in the file and read from it when the layer is decoded. Every
// map must come out as it does when the file is parsed whole: markup that could hide or fake a
// <data> element, text the cut cannot take, and numbers split where the file is read in pieces.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "temp_dir.h"
#include "tiled_files.h"
#include "tiledmap/csv_data_cut.h"
#include "tiledmap/failure.h"
#include "tiledmap/tmx_import.h"
#include "tiledmap/tmx_layer_data.h"
#include "tiledmap/tmx_reader.h"

namespace {

using testsupport::TempDir;
using tiledtest::ImportOptions;
using tiledtest::WriteText;
using tiledtest::WriteTileset;

// A 2 x 2 map on "set.tsx" whose document holds `before` ahead of its layer, and `data` as the
// layer's <data> element whole.
std::string Map(const std::string& before, const std::string& data,
                const std::string& declaration = "") {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + declaration +
         "<map version=\"1.10\" orientation=\"orthogonal\" width=\"2\" height=\"2\" "
         "tilewidth=\"4\" tileheight=\"4\" infinite=\"0\">\n"
         " <tileset firstgid=\"1\" source=\"set.tsx\"/>\n" +
         before + " <layer id=\"1\" name=\"a > b\" width=\"2\" height=\"2\">\n  " + data +
         "\n </layer>\n</map>\n";
}

std::vector<std::uint16_t> Import(const std::string& path, std::string* problem = nullptr) {
  tiledmap::TmxImport map;
  const tiledmap::Status status = tiledmap::ImportTmx(path, ImportOptions(), map);
  if (!status.ok()) {
    if (problem) *problem = status.problem().text;
    return {};
  }
  return {map.grid.cells().begin(), map.grid.cells().end()};
}

bool IsCut(const std::string& path, std::size_t* pieces = nullptr) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  std::vector<tiledmap::CutText> cut;
  const bool isCut = tiledmap::CutCsvData(f, cut).has_value() && !cut.empty();
  std::fclose(f);
  if (pieces) *pieces = cut.size();
  return isCut;
}

TEST(CsvDataCut, EveryWayOfWritingTheLayerGivesTheSameCells) {
  const std::string csv = "<data encoding=\"csv\">\n1,3,\n0,2\n</data>";
  const struct {
    const char* name;
    std::string text;
    bool cut;
  } cases[] = {
      {"plain", Map("", csv), true},
      {"single quotes and spaces", Map("", "<data  encoding = 'csv' >1,3,0,2</data >"), true},
      {"a commented-out layer", Map(" <!-- <data encoding=\"csv\">3,3,3,3</data> -->\n", csv),
       true},
      {"a processing instruction", Map(" <?editor <data encoding=\"csv\">?>\n", csv), true},
      {"a property that looks like markup",
       Map(" <properties><property name=\"p\" value=\"<data>\"/></properties>\n", csv), true},
      {"a property quoting '>'",
       Map(" <properties><property name=\"p\" value='x>\"<y'/></properties>\n", csv), true},
      {"Windows line ends", Map("", "<data encoding=\"csv\">\r\n1,3,\r\n0,2\r\n</data>"), true},
      {"a character reference", Map("", "<data encoding=\"csv\">&#49;,3,0,2</data>"), false},
      {"a document type", Map("", csv, "<!DOCTYPE map>\n"), false},
      {"tile elements",
       Map("",
           "<data><tile gid=\"1\"/><tile gid=\"3\"/><tile/><tile gid=\"2\"/>"
           "</data>"),
       false},
      {"base64", Map("", "<data encoding=\"base64\">AQAAAAMAAAAAAAAAAgAAAA==</data>"), false},
  };
  TempDir dir;
  WriteTileset(dir.path(), 3);
  for (const auto& c : cases) {
    const std::string path = dir.File("m.tmx");
    WriteText(path, c.text);
    std::string problem;
    EXPECT_EQ(Import(path, &problem), (std::vector<std::uint16_t>{0, 2, mapcore::kEmptyCell, 1}))
        << c.name << ": " << problem;
    EXPECT_EQ(IsCut(path), c.cut) << c.name;
  }
}

// The markup-like property value is refused by the parser; the text that cannot be cut is
// parsed whole, and its refusal names the same place as before.
TEST(CsvDataCut, AFileThatDoesNotParseIsRefusedWhereItFails) {
  TempDir dir;
  WriteTileset(dir.path(), 3);
  const std::string path = dir.File("m.tmx");
  WriteText(path, Map("", "<data encoding=\"csv\">1,3,0,2</data>") + "<extra>");
  std::string problem;
  EXPECT_TRUE(Import(path, &problem).empty());
  EXPECT_NE(problem.find("not a TMX map"), std::string::npos) << problem;
  EXPECT_NE(problem.find("at byte"), std::string::npos) << problem;
}

// 700 x 700 ids of up to three digits, spaced unevenly: several megabytes, read in pieces of a
// megabyte whose ends fall inside numbers and runs of white space.
TEST(CsvDataCut, ALayerReadInPiecesKeepsEveryNumber) {
  constexpr int kSide = 700;
  constexpr unsigned kTiles = 250;  // each its own colour
  TempDir dir;
  WriteTileset(dir.path(), kTiles);
  std::string csv;
  std::string empty;  // a layer over it that changes nothing
  std::vector<std::uint16_t> expected;
  for (int cell = 0; cell < kSide * kSide; ++cell) {
    const unsigned gid = (cell * 7919u) % (kTiles + 1);
    if (cell > 0) csv += cell % 5 == 0 ? "  ,\n " : ",", empty += ",";
    csv += std::to_string(gid);
    empty += "0";
    expected.push_back(gid == 0 ? mapcore::kEmptyCell : static_cast<std::uint16_t>(gid - 1));
  }
  const std::string side = std::to_string(kSide);
  const std::string path = dir.File("big.tmx");
  WriteText(path, "<map orientation=\"orthogonal\" width=\"" + side + "\" height=\"" + side +
                      "\" tilewidth=\"4\" tileheight=\"4\">\n <tileset firstgid=\"1\" "
                      "source=\"set.tsx\"/>\n <layer name=\"g\"><data encoding=\"csv\">" +
                      csv + "</data></layer>\n <layer name=\"h\"><data encoding=\"csv\">" + empty +
                      "</data></layer>\n</map>\n");
  ASSERT_GT(csv.size(), std::size_t{2} << 20);
  std::size_t pieces = 0;
  ASSERT_TRUE(IsCut(path, &pieces));
  EXPECT_EQ(pieces, 2u);
  std::string problem;
  const std::vector<std::uint16_t> cells = Import(path, &problem);
  ASSERT_EQ(cells.size(), expected.size()) << problem;
  const auto differ = std::mismatch(cells.begin(), cells.end(), expected.begin());
  EXPECT_TRUE(differ.first == cells.end()) << "cell " << differ.first - cells.begin() << ": "
                                           << *differ.first << " for " << *differ.second;
}

// The refusals of bad CSV text say what they said when the text was in the document. The
// parser takes the text before a comment as the element's text; such data is not cut.
TEST(CsvDataCut, BadCsvTextIsRefusedAsBefore) {
  const struct {
    const char* data;
    const char* expected;
    bool cut = true;
  } cases[] = {
      {"1,,3,0,2", "its CSV data is not a list of tile ids (at \",3,0,2\")"},
      {"1 3,0,2", "its CSV data is not a list of tile ids (a number is followed by \"3\")"},
      {"1,3,0", "its data holds 3 cells, but the map has 2x2 = 4"},
      {"1,3,0,2,1", "its data holds 4 or more cells, but the map has 2x2 = 4"},
      {"1,3,0,99999999999", "its CSV data is not a list of tile ids (at \"99999999999\")"},
      {"1,3,<!-- x -->0,2", "its data holds 2 cells, but the map has 2x2 = 4", false},
  };
  TempDir dir;
  WriteTileset(dir.path(), 3);
  for (const auto& c : cases) {
    const std::string path = dir.File("m.tmx");
    WriteText(path, Map("", std::string("<data encoding=\"csv\">") + c.data + "</data>"));
    EXPECT_EQ(IsCut(path), c.cut) << c.data;
    std::string problem;
    EXPECT_TRUE(Import(path, &problem).empty()) << c.data;
    EXPECT_EQ(problem, std::string("layer \"a > b\": ") + c.expected) << c.data;
  }
}

}  // namespace

namespace {

// The layer's text is read again when the layer is decoded: a file cut short meanwhile is
// refused, never taken as fewer cells.
TEST(CsvDataCut, AFileCutShortBeforeItsLayerIsReadIsRefused) {
  TempDir dir;
  WriteTileset(dir.path(), 3);
  const std::string path = dir.File("m.tmx");
  WriteText(path, Map("", "<data encoding=\"csv\">1,3,0,2</data>"));
  tiledmap::Result<tiledmap::TmxMap> map = tiledmap::ReadTmxHeader(path);
  ASSERT_TRUE(map.ok());
  tiledmap::Warnings warnings;
  ASSERT_TRUE(tiledmap::ReadTmxTilesets(map.value(), warnings).ok());
  std::filesystem::resize_file(path, 100);
  const tiledmap::Result<std::vector<std::uint32_t>> ids = tiledmap::Catching(
      [&] { return tiledmap::DecodeLayerData(map.value(), map.value().layers.front()); });
  ASSERT_FALSE(ids.ok());
  EXPECT_NE(ids.problem().text.find("cannot be read again"), std::string::npos);
}

}  // namespace
