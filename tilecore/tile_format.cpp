/*
 * Maps item codes to and from their names, builds the default layout, derives the format file's
 * path from a data path, and moves the format fields between a TileFormat and a stream or file.
 * FindLayoutGap checks that a layout's items can be read back, and EditTileFormat fills the dialog
 * fields from a format (or from the defaults) and takes the result back.
 */
#include "tilecore/tile_format.h"

#include <algorithm>
#include <cstring>

#include "tilecore/atomic_file.h"
#include "tilecore/byte_io.h"
#include "tilecore/input_file.h"
#include "tilecore/user_interface.h"

namespace tilecore {
namespace {

// Index = item code; the names are the ones tilekit's options and reports use.
constexpr std::string_view kItemNames[kTileFormatItemCount] = {
    "SizeByte", "SizeWord", "SizeDword",    "CountByte",  "CountWord",   "CountDword",
    "TileData", "AttrData", "TileAttrData", "PaletteRgb", "PaletteQuad",
};

}  // namespace

std::string_view TileFormatItemName(int code) {
  // Any code outside 0..10 gives an empty view instead of indexing past the table.
  if (code < 0 || code >= kTileFormatItemCount) return {};
  return kItemNames[code];
}

int TileFormatItemFromName(std::string_view name) {
  // An exact, case-sensitive match against the table; unknown names give -1.
  for (int code = 0; code < kTileFormatItemCount; ++code)
    if (kItemNames[code] == name) return code;
  return -1;
}

TileFormat TileFormat::Default() {
  TileFormat format;
  // Width, height and attribute width keep their member defaults; only the items change.
  format.SetItems(kDefaultTileItems.data(), static_cast<int>(kDefaultTileItems.size()));
  return format;
}

void TileFormat::SetItems(const std::uint8_t* codes, int count) {
  // A negative count becomes 0 and one above kMaxItems is cut to it, so the copy stays inside the
  // 256-byte array and the count fits the int8 field.
  count = std::clamp(count, 0, kMaxItems);
  std::copy_n(codes, count, items.begin());
  itemCount = static_cast<std::int8_t>(count);
}

std::string FormatFileName(const std::string& dataPath, const std::string& extension) {
  // Only the file's own name is cut, so that the format file stays beside its data file and
  // no two dotless names share one; a leading dot marks a hidden name, not an extension.
  const auto slash = dataPath.rfind('/');
  // With "dir.v2/tiles", nameStart is 7 and the last dot is at 3, so the result is
  // "dir.v2/tiles.tfx"; "dir/tiles.dat" gives "dir/tiles.tfx" and ".hidden" gives ".hidden.tfx".
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const auto dot = dataPath.rfind('.');
  if (dot == std::string::npos || dot <= nameStart) return dataPath + extension;
  return dataPath.substr(0, dot) + extension;
}

void WriteTileFormatFields(std::FILE* f, const TileFormat& format) {
  const int count = std::max<int>(format.itemCount, 0);
  // Only the low 8 bits are recorded, so a 300-byte header is written as 44.
  std::fputc(format.HeaderLength(), f);
  std::fputc(static_cast<std::uint8_t>(format.attrWidth), f);
  std::fputc(static_cast<std::uint8_t>(format.itemCount), f);
  // A negative itemCount still writes its byte but no codes, which matches the reader taking no
  // codes for it.
  std::fwrite(format.items.data(), 1, static_cast<std::size_t>(count), f);
}

bool ReadTileFormatFields(std::FILE* f, TileFormat& format, int& headerLength) {
  std::uint8_t fields[3];
  if (std::fread(fields, 1, 3, f) != 3) return false;
  const auto count = static_cast<std::int8_t>(fields[2]);
  // Starts from the current codes, so entries past the new count keep their old values and a
  // failed read leaves `format` as it was.
  std::array<std::uint8_t, 256> codes = format.items;
  // A file too short to hold its codes is unreadable rather than half old, half new.
  if (count > 0 && std::fread(codes.data(), 1, static_cast<std::size_t>(count), f) !=
                       static_cast<std::size_t>(count))
    return false;
  // The header length goes to the caller; format.header itself is not read here.
  headerLength = fields[0];
  format.attrWidth = fields[1];
  format.itemCount = count;
  format.items = codes;
  return true;
}

bool WriteFormatFile(const std::string& path, const TileFormat& format) {
  AtomicFile out(path);
  if (!out.stream()) return false;
  WriteTileFormatFields(out.stream(), format);
  return out.Commit();
}

bool ReadFormatFile(const std::string& path, TileFormat& format, int& headerLength) {
  const InputFile f = OpenForReading(path);
  return f && ReadTileFormatFields(f.get(), format, headerLength);
}

LayoutGap FindLayoutGap(const TileFormat& format) {
  bool size = false;
  bool count = false;
  for (int i = 0; i < format.itemCount; ++i) {
    const auto code = static_cast<std::int8_t>(format.items[static_cast<std::size_t>(i)]);
    size = size || (code >= SizeByte && code <= SizeDword);
    count = count || (code >= CountByte && code <= CountDword);
    // Reached at the first data item lacking a size or count; when both are missing, the missing
    // size is reported.
    if (code >= TileData && code <= TileAttrData && !(size && count))
      return size ? LayoutGap::NoCountBeforeData : LayoutGap::NoSizeBeforeData;
  }
  // Only reached when no data item comes early; a missing size again wins over a missing count.
  if (!size) return LayoutGap::NoSize;
  return count ? LayoutGap::None : LayoutGap::NoCount;
}

bool EditTileFormat(TileFormat& format, LayoutMode mode, UserInterface& ui) {
  TileLayoutFields fields;
  if (mode == LayoutMode::NewLayout) {
    const TileFormat defaults = TileFormat::Default();
    fields.items = defaults.items;
    fields.itemCount = defaults.itemCount;
    // The terminator goes right after the last default code; with at most 127 items it stays
    // inside the array.
    fields.items[static_cast<std::size_t>(defaults.itemCount)] = kItemListEnd;
  } else {
    // This writes into the caller's format before the dialog runs, so it stays even when the
    // dialog is cancelled.
    if (format.itemCount >= 0)
      format.items[static_cast<std::size_t>(format.itemCount)] = kItemListEnd;
    fields.header = format.header;
    fields.useHeader = !format.header.empty();
    fields.width = format.width;
    fields.height = format.height;
    fields.attrWidth = format.attrWidth;
    fields.items = format.items;
    fields.itemCount = format.itemCount;
  }
  // The second argument is true only for ChangeLayout; on cancel nothing else in `format` is
  // changed.
  if (!ui.EditTileLayout(fields, mode == LayoutMode::ChangeLayout)) return false;
  format.attrWidth = fields.attrWidth;
  format.itemCount = fields.itemCount;
  format.items = fields.items;
  // An unticked header option clears the header, whatever text the field held.
  format.header = fields.useHeader ? fields.header : std::string();
  // A changed layout keeps the current tile size; only a new layout takes the dialog's width and
  // height.
  if (mode == LayoutMode::NewLayout) {
    format.width = fields.width;
    format.height = fields.height;
  }
  return true;
}

}  // namespace tilecore
