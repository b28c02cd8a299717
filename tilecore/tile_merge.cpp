#include "tilecore/tile_merge.h"

#include <new>
#include <optional>

#include "tilecore/byte_io.h"
#include "tilecore/folder_lock.h"
#include "tilecore/held_notices.h"
#include "tilecore/input_file.h"
#include "tilecore/message_id.h"
#include "tilecore/tile_file_scan.h"
#include "tilecore/tile_set.h"
#include "tilecore/user_interface.h"

namespace tilecore {
namespace {

// The other file's layout, held apart from the set's own.
struct OtherLayout {
  TileFormat format;
  int headerLength = 0;
};

// Reads the other file's format file, or asks for its layout. False when the user declined.
bool ReadOtherLayout(const std::string& path, TileSet& set, OtherLayout& other) {
  if (!ReadFormatFile(FormatFileName(path, ".tfx"), other.format, other.headerLength)) return false;
  set.format.attrWidth = other.format.attrWidth;
  return true;
}

bool AskOtherLayout(TileSet& set, UserInterface& ui, OtherLayout& other) {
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

// The attribute bits a file of the set's own width keeps: one byte for a width code it does
// not know, as the writer writes.
std::uint32_t KeptAttrBits(std::int32_t attrWidth) {
  return attrWidth == 2 ? 0xFFFFFFFFu : attrWidth == 1 ? 0xFFFFu : 0xFFu;
}

bool AnyAttrBeyond(const TileList& tiles, std::int32_t from, std::uint32_t kept) {
  for (std::int32_t i = from; i < tiles.GetCount(); ++i)
    if ((tiles.GetAttr(i) & ~kept) != 0) return true;
  return false;
}

// What a merge may change besides appending tiles, so that a merge the user takes back leaves
// the set as it was.
struct SetBeforeMerge {
  explicit SetBeforeMerge(const TileSet& set)
      : count(set.tiles.GetCount()), header(set.format.header), bmi(set.bmi) {}
  void Restore(TileSet& set) const {
    while (set.tiles.GetCount() > count) set.tiles.Remove(set.tiles.GetCount() - 1);
    set.format.header = header;
    set.bmi = bmi;
  }
  std::int32_t count;
  std::string header;
  BitmapInfo bmi;
};

// Added tiles whose attributes have bits the set's files cannot keep would lose them at the
// next save without a word: the user is told first and may take the merge back.
MergeResult ConfirmKeptBits(TileSet& set, const SetBeforeMerge& before, std::int32_t attrWidth,
                            UserInterface& ui) {
  if (!AnyAttrBeyond(set.tiles, before.count, KeptAttrBits(attrWidth))) return MergeResult::Merged;
  if (ui.AskOkCancel(MessageId::MergeDropsHighAttrBits)) return MergeResult::Merged;
  before.Restore(set);
  return MergeResult::Cancelled;
}

MergeResult ReadOtherPath(const std::string& path, const OtherLayout& other, TileSet& set,
                          EditorKind editor, UserInterface& ui) {
  const InputFile f = OpenForReading(path);
  if (!f) return MergeResult::Failed;
  try {
    return ReadOtherFile(f.get(), other, set, editor, ui);
  } catch (const std::bad_alloc&) { return MergeResult::Failed; }
}

}  // namespace

MergeResult MergeTileFile(TileSet& set, EditorKind editor, UserInterface& ui) {
  const auto choice = ui.ChooseFile({.save = false,
                                     .defaultExt = "til",
                                     .initialName = "*.til",
                                     .filter = {},
                                     .overwritePrompt = true});
  if (!choice) return MergeResult::Cancelled;
  return MergeTileFileFrom(set, choice->path, editor, ui);
}

MergeResult MergeTileFileFrom(TileSet& set, const std::string& path, EditorKind editor,
                              UserInterface& ui) {
  const std::int32_t width = set.format.width;
  const std::int32_t height = set.format.height;
  const std::int32_t attrWidth = set.format.attrWidth;
  set.format.width = set.format.height = -1;

  const SetBeforeMerge before(set);
  MergeResult result = MergeResult::Cancelled;
  OtherLayout other;
  // Both files are read under their folders' shared locks, never held while the user is asked
  // or told.
  HeldNotices held(ui);
  std::optional<FolderLocks> locks;
  locks.emplace(LockFiles({path, FormatFileName(path, ".tfx")}, LockMode::Shared));
  bool known = ReadOtherLayout(path, set, other);
  if (!known) {
    locks.reset();
    known = AskOtherLayout(set, ui, other);
    locks.emplace(LockFiles({path}, LockMode::Shared));
  }
  if (known) result = ReadOtherPath(path, other, set, editor, held);
  locks.reset();
  held.Show();
  set.format.width = width;
  set.format.height = height;
  set.format.attrWidth = attrWidth;
  if (result == MergeResult::Merged) result = ConfirmKeptBits(set, before, attrWidth, ui);
  return result;
}

}  // namespace tilecore
