#include "mapcore/map_format_file.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "tilecore/atomic_file.h"
#include "tilecore/byte_io.h"
#include "tilecore/input_file.h"

namespace mapcore {

void WriteMapFormatFields(std::FILE* f, const MapFormat& map, const tilecore::TileFormat& tile) {
  const auto items = map.UsedItems();
  tilecore::WriteLE(f, static_cast<std::uint64_t>(map.HeaderLength()), 1);
  tilecore::WriteLE(f, items.size(), 1);
  std::fwrite(items.data(), 1, items.size(), f);
  tilecore::WriteTileFormatFields(f, tile);
}

namespace {

// One single-byte field; false, the field untouched, once the file has ended.
bool ReadByte(std::FILE* f, std::uint8_t& field) {
  const int c = std::fgetc(f);
  if (c == EOF) return false;
  field = static_cast<std::uint8_t>(c);
  return true;
}

// `count` codes into the front of `items`; false when the file ends first, the codes it did
// hold taken.
bool ReadCodes(std::FILE* f, std::array<std::uint8_t, 256>& items, int count) {
  const auto wanted = static_cast<std::size_t>(std::max(count, 0));
  return std::fread(items.data(), 1, wanted, f) == wanted;
}

// The tile part, laid out as a whole ".tfx", read field by field as the map part is.
bool ReadTileFields(std::FILE* f, tilecore::TileFormat& tile, int& headerLength) {
  std::uint8_t length = 0;
  if (!ReadByte(f, length)) return false;
  headerLength = length;
  std::uint8_t attrWidth = 0;
  if (!ReadByte(f, attrWidth)) return false;
  tile.attrWidth = attrWidth;
  std::uint8_t count = 0;
  if (!ReadByte(f, count)) return false;
  // As a ".tfx" reads it: a count byte of 128 or more is a negative count, with no codes.
  tile.itemCount = static_cast<std::int8_t>(count);
  return ReadCodes(f, tile.items, tile.itemCount);
}

}  // namespace

HeaderLengths ReadMapFormatFields(std::FILE* f, MapFormat& map, tilecore::TileFormat& tile) {
  HeaderLengths lengths;
  lengths.complete = false;
  std::uint8_t length = 0;
  if (!ReadByte(f, length)) return lengths;
  lengths.map = length;
  std::uint8_t count = 0;
  if (!ReadByte(f, count)) return lengths;
  // A count the model cannot hold reads as no items; its codes are not taken as such.
  map.itemCount = static_cast<std::int8_t>(count < 128 ? count : 0);
  if (!ReadCodes(f, map.items, map.itemCount)) return lengths;
  lengths.complete = ReadTileFields(f, tile, lengths.tile);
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
  const tilecore::InputFile f = tilecore::OpenForReading(path);
  if (!f) return false;
  lengths = ReadMapFormatFields(f.get(), map, tile);
  return true;
}

}  // namespace mapcore
