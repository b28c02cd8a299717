// tilekit import: pictures cut into tiles, as the tile editor's picture import does.

#include <algorithm>
#include <filesystem>
#include <string>

#include "tilecore/picture_import.h"
#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/command_error.h"
#include "tilekit/command_line.h"
#include "tilekit/commands.h"
#include "tilekit/layout_options.h"
#include "tilekit/process_heap.h"
#include "tilekit/tile_input.h"
#include "tilekit/tile_output.h"

namespace tilekit {
namespace {

constexpr std::string_view kCommand = "import";

std::string SizeText(std::int32_t width, std::int32_t height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// A new set as the tile editor's new document makes it, with the layout from the options.
void NewTileSet(const CommandLine& line, tilecore::TileSet& set) {
  const Size2 size = ParseSize("tile", RequiredValue(line, kCommand, "tile"));
  set.format = tilecore::TileFormat::Default();
  set.format.width = size.width;
  set.format.height = size.height;
  if (const auto layout = line.Value("layout")) {
    const auto items = ParseTileItems("layout", *layout);
    set.format.SetItems(items.data(), static_cast<int>(items.size()));
  }
  if (const auto attr = line.Value("attr-bytes")) set.format.attrWidth = ParseAttrWidthCode("attr-bytes", *attr);
  if (const auto header = line.Value("header")) set.format.header = ParseHeaderText("header", *header);
  set.InitTileSet();
  if (set.tiles.Capacity() == 0)
    FailUsage("--tile " + SizeText(size.width, size.height) + ": tiles of this size cannot be held");
}

void ExtendTileSet(const CommandLine& line, const std::string& path, CliUserInterface& ui,
                   tilecore::TileSet& set) {
  for (const char* option : {"layout", "attr-bytes", "header"})
    if (line.Has(option))
      FailUsage(std::string("import: --") + option +
                " applies to a new set; --into keeps the set's layout (see tilekit relayout)");
  LoadTileInput(path, set, ui);
  if (const auto tile = line.Value("tile")) {
    const Size2 size = ParseSize("tile", *tile);
    if (size.width != set.format.width || size.height != set.format.height)
      FailData(path, "its tiles are " + SizeText(set.format.width, set.format.height) +
                         ", not " + SizeText(size.width, size.height) + " as --tile says");
  }
}

// The picture type comes from the name, as in the editors; a name that tells none is refused
// here rather than importing nothing.
void CheckPicture(const std::string& path) {
  CheckReadable(path);
  if (tilecore::PictureKindOf(path) == tilecore::PictureKind::None)
    FailData(path, "the name ends in neither pcx nor bmp, so the picture type is unknown");
}

// One picture's pixels at a time, the tiles cut from them and their index: about twice the
// largest picture's bytes.
std::size_t ExpectedMemory(const CommandLine& line) {
  std::size_t largest = 0;
  for (const std::string& picture : line.positional) {
    std::error_code error;
    const auto size = std::filesystem::file_size(picture, error);
    if (!error) largest = std::max(largest, static_cast<std::size_t>(size));
  }
  return (std::size_t{4} << 20) + 2 * largest;
}

}  // namespace

int RunImport(const CommandLine& line, std::ostream&, std::ostream& err) {
  ExpectArguments(line, kCommand, 1, SIZE_MAX, "one or more pictures");
  const std::string output = RequiredValue(line, kCommand, "output");
  CheckTileOutputName(output);
  CliUserInterface ui(ManualLayoutFrom(line, true));
  PrepareProcessHeap(ExpectedMemory(line));
  tilecore::TileSet set;
  if (const auto into = line.Value("into"))
    ExtendTileSet(line, *into, ui, set);
  else
    NewTileSet(line, set);

  for (const std::string& picture : line.positional) {
    CheckPicture(picture);
    ui.Begin(picture);
    if (tilecore::ImportPictureTilesFrom(set, picture, ui) != tilecore::ImportResult::Done)
      FailData(picture, ui.Problem());
  }
  if (const auto palette = line.Value("palette-from")) {
    CheckPicture(*palette);
    ui.Begin(*palette);
    if (tilecore::ImportPaletteFrom(set, *palette, ui) != tilecore::ImportResult::Done)
      FailData(*palette, ui.Problem());
  }

  if (const std::string warning = UnreadableLayoutWarning(set); !warning.empty())
    err << "tilekit: warning: " << output << ": " << warning << "; the file cannot be read back\n";
  WriteTileOutput(set, output);
  return kExitOk;
}

}  // namespace tilekit
