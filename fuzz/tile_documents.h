#pragma once
// A tile file with its format file, opened and saved as the editors do it.
#include <cstdio>

#include "fuzz/fuzz_files.h"
#include "fuzz/silent_user.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_format.h"
#include "tilecore/tile_set.h"

namespace fuzz {

// The open that follows a format file that was found; false when either file is refused.
inline bool OpenTileFile(tilecore::TileSet& set, const FilePair& files) {
  set.format.width = set.format.height = -1;
  int headerLength = 0;
  std::FILE* tfx = files.format.Open();
  const bool laidOut = tilecore::ReadTileFormatFields(tfx, set.format, headerLength);
  std::fclose(tfx);
  if (!laidOut) return false;
  SilentUser user(true);
  std::FILE* til = files.data.Open();
  const bool ok = tilecore::ReadTileFile(set, til, headerLength, user);
  std::fclose(til);
  return ok;
}

// `data` is empty when the save refuses (a set without tiles).
inline SavedPair SaveTileFile(const tilecore::TileSet& set) {
  return {Captured([&](std::FILE* f) { return tilecore::WriteTileFile(set, f); }),
          Captured([&](std::FILE* f) {
            tilecore::WriteTileFormatFields(f, set.format);
            return true;
          })};
}

}  // namespace fuzz
