#include "mapcore/map_format_file.h"

#include <algorithm>
#include <cstdint>

#include "tilecore/atomic_file.h"
#include "tilecore/byte_io.h"

namespace mapcore {

void WriteMapFormatFields(std::FILE* f, const MapFormat& map, const tilecore::TileFormat& tile) {
  const auto items = map.UsedItems();
  tilecore::WriteLE(f, static_cast<std::uint64_t>(map.HeaderLength()), 1);
  tilecore::WriteLE(f, items.size(), 1);
  std::fwrite(items.data(), 1, items.size(), f);
  tilecore::WriteTileFormatFields(f, tile);
}

HeaderLengths ReadMapFormatFields(std::FILE* f, MapFormat& map, tilecore::TileFormat& tile) {
  HeaderLengths lengths;
  std::uint64_t value = 0;
  if (tilecore::ReadLE(f, 1, value) == 1) lengths.map = static_cast<int>(value);
  if (tilecore::ReadLE(f, 1, value) == 1) {
    // A count the model cannot hold reads as no items; its codes are not taken as such.
    const int count = value < 128 ? static_cast<int>(value) : 0;
    const std::size_t got = std::fread(map.items.data(), 1, count, f);
    map.itemCount = static_cast<std::int8_t>(count);
    if (got < static_cast<std::size_t>(count)) return lengths;
  }
  int tileHeaderLength = 0;
  tilecore::ReadTileFormatFields(f, tile, tileHeaderLength);
  lengths.tile = tileHeaderLength;
  return lengths;
}

bool WriteMapFormatFile(const std::string& path, const MapFormat& map,
                        const tilecore::TileFormat& tile) {
  tilecore::AtomicFile file(path);
  if (!file.stream()) return false;
  WriteMapFormatFields(file.stream(), map, tile);
  return file.Commit();
}

bool ReadMapFormatFile(const std::string& path, MapFormat& map, tilecore::TileFormat& tile,
                       HeaderLengths& lengths) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  lengths = ReadMapFormatFields(f, map, tile);
  std::fclose(f);
  return true;
}

}  // namespace mapcore
