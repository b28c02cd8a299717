#include "mapcore/map_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

#include "tilecore/byte_io.h"
#include "tilecore/message_id.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_set.h"
#include "tilecore/user_interface.h"

namespace mapcore {
namespace {

constexpr std::size_t kChunkCells = 32768;

void ReadHeader(std::FILE* f, int length, MapFormat& format) {
  std::string bytes(static_cast<std::size_t>(length), '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  format.header.assign(bytes.c_str());  // the text ends at the first zero byte
}

// Cells of the size read. EnsureMapCells reports an unknown size itself; memory it could not
// have (also a size above the model's cap) it leaves to the reader, which says it once.
bool EnsureCells(MapGrid& grid, tilecore::UserInterface& ui) {
  if (grid.EnsureMapCells(ui)) return true;
  if (grid.width() >= 1 && grid.height() >= 1) ui.Notice(tilecore::MessageId::MapAllocFailed);
  return false;
}

// A size the file does not supply in full keeps its earlier value. A size that differs from
// that of cells already read replaces them by empty cells of the new size. The first size item
// that gave no usable size is noted in `shortSize`.
bool ReadSize(std::FILE* f, int bytes, std::uint8_t code, MapGrid& grid,
              tilecore::UserInterface& ui, std::int16_t& shortSize) {
  std::uint64_t value = 0;
  std::int32_t width = grid.width();
  std::int32_t height = grid.height();
  const bool wholeWidth = tilecore::ReadLE(f, bytes, value) == bytes;
  if (wholeWidth) width = static_cast<std::int32_t>(value);
  const bool wholeHeight = tilecore::ReadLE(f, bytes, value) == bytes;
  if (wholeHeight) height = static_cast<std::int32_t>(value);
  if ((!wholeWidth || !wholeHeight || width < 0 || height < 0) && shortSize < 0) shortSize = code;
  const bool hadCells = grid.HasCells();
  grid.SetSize(width, height);
  return !hadCells || EnsureCells(grid, ui);
}

void ReadCellsByte(std::FILE* f, std::span<std::uint16_t> cells) {
  std::uint8_t buffer[kChunkCells];
  for (std::size_t at = 0; at < cells.size(); at += kChunkCells) {
    const std::size_t want = std::min(kChunkCells, cells.size() - at);
    const std::size_t got = std::fread(buffer, 1, want, f);
    std::copy_n(buffer, got, cells.begin() + at);
    if (got < want) return;
  }
}

// Bytes between the position and the end of a regular file; -1 when that cannot be known.
std::int64_t BytesLeft(std::FILE* f) {
  struct stat info {};
  const std::int64_t position = tilecore::Tell(f);
  if (position < 0 || fstat(fileno(f), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return std::max<std::int64_t>(info.st_size - position, 0);
}

// Through a small buffer, so that a cell the file ends in the middle of stays as it was.
void ReadCellsWordDecoded(std::FILE* f, std::span<std::uint16_t> cells) {
  std::uint8_t buffer[2 * kChunkCells];
  for (std::size_t at = 0; at < cells.size(); at += kChunkCells) {
    const std::size_t want = std::min(kChunkCells, cells.size() - at);
    const std::size_t got = std::fread(buffer, 1, 2 * want, f) / 2;
    for (std::size_t i = 0; i < got; ++i) {
      cells[at + i] = static_cast<std::uint16_t>(buffer[2 * i] | buffer[2 * i + 1] << 8);
    }
    if (got < want) return;
  }
}

// Straight into the cells when the host is little-endian and the file's end is known: only
// whole cells are read there, and an odd last byte is consumed as the plain read would.
void ReadCellsWord(std::FILE* f, std::span<std::uint16_t> cells) {
  const std::int64_t left = BytesLeft(f);
  if (std::endian::native != std::endian::little || left < 0) {
    ReadCellsWordDecoded(f, cells);
    return;
  }
  const auto whole = std::min<std::uint64_t>(cells.size(), static_cast<std::uint64_t>(left) / 2);
  const std::size_t got = std::fread(cells.data(), sizeof(std::uint16_t), whole, f);
  if (got == whole && whole < cells.size() && left % 2 == 1) std::fgetc(f);
}

MapReadFailure WhyStopped(const MapGrid& grid, bool tileFileRefused, std::int16_t shortSize) {
  if (tileFileRefused) return {MapReadStop::TileFile};
  const std::int32_t w = grid.width();
  const std::int32_t h = grid.height();
  if (w >= 0 && h >= 0) return {w < 1 || h < 1 ? MapReadStop::HoldsNoCell : MapReadStop::Told};
  if (shortSize >= 0) return {MapReadStop::EndsBeforeSize, static_cast<std::uint8_t>(shortSize)};
  return {MapReadStop::Told};
}

}  // namespace

bool ReadMapFile(std::FILE* f, MapGrid& grid, MapFormat& format, tilecore::TileSet& tiles,
                 int mapHeaderLength, int tileHeaderLength, tilecore::UserInterface& ui,
                 MapReadFailure* failure) {
  if (mapHeaderLength > 0) ReadHeader(f, mapHeaderLength, format);
  bool ok = true;
  bool tileFileRefused = false;
  std::int16_t shortSize = -1;
  for (const std::uint8_t code : format.UsedItems()) {
    switch (code) {
      case MapSizeByte:
      case MapSizeWord:
      case MapSizeDword:
        ok = ReadSize(f, 1 << (code - MapSizeByte), code, grid, ui, shortSize);
        break;
      case MapTileFile:
        tiles.format.width = -1;
        tiles.format.height = -1;
        tiles.format.header.clear();
        ok = ReadTileFile(tiles, f, tileHeaderLength, ui);
        tileFileRefused = !ok;
        break;
      case MapCellsByte:
        ok = EnsureCells(grid, ui);
        if (ok) ReadCellsByte(f, grid.cells());
        break;
      case MapCellsWord:
        ok = EnsureCells(grid, ui);
        if (ok) ReadCellsWord(f, grid.cells());
        break;
      default: break;
    }
    if (!ok) break;
  }
  // A layout without a cells item still yields a map of empty cells of the size read.
  if (ok) ok = EnsureCells(grid, ui);
  if (failure) *failure = ok ? MapReadFailure{} : WhyStopped(grid, tileFileRefused, shortSize);
  if (!ok) grid.ReleaseCells();
  return ok;
}

}  // namespace mapcore
