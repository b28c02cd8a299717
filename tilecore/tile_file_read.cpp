#include <sys/stat.h>

#include <algorithm>
#include <new>

#include "tilecore/byte_io.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_file_scan.h"

namespace tilecore {
namespace {

// Bytes the layout wants past the end of a regular file; 0 when it has them all or its size is
// not known.
std::int64_t MissingBytes(std::FILE* f, std::int64_t end) {
  struct stat info {};
  if (fstat(fileno(f), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  return std::max<std::int64_t>(end - info.st_size, 0);
}

// A size or count the format check missed: the file's end, or the layout, is why.
bool Refuse(const TileSet& set, const TileSections& sections, TileReadFailure& failure) {
  const bool noSize = set.format.width < 0 || set.format.height < 0;
  const std::int16_t item = noSize ? sections.shortSize : sections.shortCount;
  failure = item < 0 ? TileReadFailure{TileReadStop::Told}
                     : TileReadFailure{
                           noSize ? TileReadStop::EndsBeforeSize : TileReadStop::EndsBeforeCount,
                           static_cast<std::uint8_t>(item)};
  return false;
}

bool ReadTiles(std::FILE* f, int headerLength, TileSet& set, UserInterface& ui,
               TileReadFailure& failure) {
  if (headerLength > 0) set.format.header = ReadHeaderText(f, headerLength);
  TileSections sections;
  if (!ScanTileSections(f, set.format.items.data(), set.format.itemCount, set, ui, sections))
    return Refuse(set, sections, failure);
  if (!set.CheckFormat(sections.count, ui)) return Refuse(set, sections, failure);
  const std::int32_t width = set.format.width;
  const std::int32_t height = set.format.height;
  const std::int64_t tileBytes = TileBufferBytes(width, height);
  failure = {TileReadStop::SizeNotHeld};
  if (tileBytes < 0) return false;
  // Memory first: a read that fails for want of it leaves the tiles as they were.
  TileSectionReader reader;
  if (!reader.Prepare(sections, tileBytes, set.GetAttrBytes(),
                      TileList::CapacityFor(width, height)))
    return false;
  set.InitTileSet();
  ReadPalettes(f, sections, set);
  reader.Read(f, false, set.tiles);
  set.shortBy = MissingBytes(f, sections.end);
  SeekTo(f, sections.end);
  failure = {};
  return true;
}

}  // namespace

bool ReadTileFile(TileSet& set, std::FILE* f, int headerLength, UserInterface& ui) {
  bool ok = false;
  set.shortBy = 0;
  TileReadFailure failure{TileReadStop::SizeNotHeld};
  try {
    ok = ReadTiles(f, headerLength, set, ui, failure);
  } catch (const std::bad_alloc&) { ok = false; }
  set.readFailure = ok ? TileReadFailure{} : failure;
  // Whatever sizes a refused file held, the recorded size stays that of the tiles held, which
  // drawing, export and merge go by.
  if (!ok) {
    set.format.width = set.tiles.width();
    set.format.height = set.tiles.height();
  }
  return ok;
}

}  // namespace tilecore
