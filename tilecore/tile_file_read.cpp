#include "tilecore/tile_file_scan.h"
#include "tilecore/byte_io.h"
#include "tilecore/tile_set.h"

namespace tilecore {

bool TileSet::ReadTileFile(std::FILE* f, int headerLength, UserInterface& ui) {
  if (headerLength > 0) format.header = ReadHeaderText(f, headerLength);
  TileSections sections;
  if (!ScanTileSections(f, format.items.data(), format.itemCount, *this, ui, sections)) return false;
  if (!CheckFormat(sections.count, ui)) return false;
  if (TileBufferBytes(format.width, format.height) < 0) return false;
  InitTileSet();
  ReadPalettes(f, sections, *this);
  ReadTileSections(f, sections, GetAttrBytes(), false, tiles);
  SeekTo(f, sections.end);
  return true;
}

}  // namespace tilecore
