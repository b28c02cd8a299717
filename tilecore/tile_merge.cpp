#include "tilecore/tile_merge.h"

#include <new>

#include "tilecore/byte_io.h"
#include "tilecore/message_id.h"
#include "tilecore/tile_file_scan.h"
#include "tilecore/tile_set.h"
#include "tilecore/user_interface.h"
#include "tilecore/input_file.h"

namespace tilecore {
namespace {

// The other file's layout, held apart from the set's own.
struct OtherLayout {
  TileFormat format;
  int headerLength = 0;
};

// Reads the other file's format file, or asks for its layout. False when the user declined.
bool OtherFileLayout(const std::string& path, TileSet& set, UserInterface& ui, OtherLayout& other) {
  if (ReadFormatFile(FormatFileName(path, ".tfx"), other.format, other.headerLength)) {
    set.format.attrWidth = other.format.attrWidth;
    return true;
  }
  if (!ui.AskOkCancel(MessageId::NoTileFormatFile)) return false;
  if (!EditTileFormat(other.format, LayoutMode::NewLayout, ui)) return false;
  set.format.attrWidth = other.format.attrWidth;
  set.format.width = other.format.width;
  set.format.height = other.format.height;
  other.headerLength = other.format.HeaderLength();
  return true;
}

// The other file's tiles must have the size of the tiles held; what the set's format records
// plays no part, so a size left behind by a refused read cannot make the tiles be read wrongly.
MergeResult ReadOtherFile(std::FILE* f, const OtherLayout& other, TileSet& set, EditorKind editor,
                          UserInterface& ui) {
  if (other.headerLength > 0) {
    if (editor == EditorKind::MapEditor)
      set.format.header = ReadHeaderText(f, other.headerLength);
    else
      SeekTo(f, Tell(f) + other.headerLength);
  }
  TileSections sections;
  if (!ScanTileSections(f, other.format.items.data(), other.format.itemCount, set, ui, sections) ||
      !set.CheckFormat(sections.count, ui))
    return MergeResult::Failed;
  if (set.format.width != set.tiles.width() || set.format.height != set.tiles.height()) {
    ui.Notice(MessageId::TileSizeMismatch);
    return MergeResult::Failed;
  }
  TileSectionReader reader;
  if (!reader.Prepare(sections, set.tiles.tileBytes(), set.GetAttrBytes(), set.tiles.Capacity()))
    return MergeResult::Failed;
  if (editor == EditorKind::MapEditor) ReadPalettes(f, sections, set);
  reader.Read(f, true, set.tiles);
  return MergeResult::Merged;
}

}  // namespace

MergeResult MergeTileFile(TileSet& set, EditorKind editor, UserInterface& ui) {
  const auto choice = ui.ChooseFile({.save = false, .defaultExt = "til", .initialName = "*.til",
                                     .filter = {}, .overwritePrompt = true});
  if (!choice) return MergeResult::Cancelled;
  return MergeTileFileFrom(set, choice->path, editor, ui);
}

MergeResult MergeTileFileFrom(TileSet& set, const std::string& path, EditorKind editor,
                              UserInterface& ui) {
  const std::int32_t width = set.format.width;
  const std::int32_t height = set.format.height;
  const std::int32_t attrWidth = set.format.attrWidth;
  set.format.width = set.format.height = -1;

  MergeResult result = MergeResult::Cancelled;
  OtherLayout other;
  if (OtherFileLayout(path, set, ui, other)) {
    result = MergeResult::Failed;
    if (const InputFile f = OpenForReading(path)) {
      try {
        result = ReadOtherFile(f.get(), other, set, editor, ui);
      } catch (const std::bad_alloc&) {
        result = MergeResult::Failed;
      }
    }
  }
  set.format.width = width;
  set.format.height = height;
  set.format.attrWidth = attrWidth;
  return result;
}

}  // namespace tilecore
