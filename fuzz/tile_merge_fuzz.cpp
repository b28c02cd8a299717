// Merging another tile file into a set: the first byte chooses the editor, whether the other
// file has a format file and whether the user accepts a layout; then come the set's tile size,
// the format file (one length byte, then that many) and the other tile file.
#include "fuzz/fuzz_files.h"
#include "fuzz/silent_user.h"
#include "tilecore/tile_merge.h"
#include "tilecore/tile_set.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzz::ScratchFolder folder;
  fuzz::InputCursor input({data, size});
  const std::uint8_t choices = input.Byte();
  tilecore::TileSet set;
  set.format.width = 1 + input.Byte() % 64;
  set.format.height = 1 + input.Byte() % 64;
  set.format.attrWidth = input.Byte() % 5;
  set.InitTileSet();
  const fuzz::Bytes layout = input.Take(input.Byte());
  if (choices & 2) {
    folder.Put("other.tfx", layout);
  } else {
    folder.Remove("other.tfx");
  }
  folder.Put("other.til", input.Rest());

  const auto editor =
      choices & 1 ? tilecore::EditorKind::MapEditor : tilecore::EditorKind::TileEditor;
  fuzz::SilentUser user((choices & 4) != 0);
  tilecore::MergeTileFileFrom(set, folder.File("other.til"), editor, user);
  return 0;
}
