#include "tilecore/tile_set.h"

#include "tilecore/atomic_file.h"
#include "tilecore/format_file_clash.h"
#include "tilecore/message_id.h"
#include "tilecore/user_interface.h"

namespace tilecore {

void TileSet::InitTileSet() {
  tiles.Create(format.width, format.height);
  bmi.biSize = 40;
  bmi.biWidth = format.width;
  bmi.biHeight = -format.height;
  bmi.biPlanes = 1;
  bmi.biBitCount = 8;
  bmi.biCompression = 0;
  bmi.biSizeImage = static_cast<std::int32_t>(static_cast<std::uint32_t>(format.width) *
                                              static_cast<std::uint32_t>(format.height));
  bmi.biXPelsPerMeter = bmi.biYPelsPerMeter = bmi.biClrUsed = bmi.biClrImportant = 0;
  for (int k = 0; k < 128; ++k) {
    RgbQuad& c = bmi.colors[static_cast<std::size_t>(k)];
    c.red = static_cast<std::uint8_t>(64 + 24 * (k % 8));
    c.green = static_cast<std::uint8_t>(64 + 24 * ((k / 8) % 8));
    c.blue = k < 64 ? 64 : 128;
    c.reserved = 0;
  }
}

void TileSet::SetPaletteRgb6(const std::uint8_t* rgb6) {
  if (!rgb6) return;
  for (std::size_t i = 0; i < 256; ++i) {
    RgbQuad& c = bmi.colors[i];
    c.red = static_cast<std::uint8_t>(rgb6[3 * i] * 4);
    c.green = static_cast<std::uint8_t>(rgb6[3 * i + 1] * 4);
    c.blue = static_cast<std::uint8_t>(rgb6[3 * i + 2] * 4);
    c.reserved = 0;
  }
}

std::array<std::uint8_t, 768> TileSet::PaletteRgb6() const {
  std::array<std::uint8_t, 768> rgb{};
  for (std::size_t i = 0; i < 256; ++i) {
    rgb[3 * i] = bmi.colors[i].red / 4;
    rgb[3 * i + 1] = bmi.colors[i].green / 4;
    rgb[3 * i + 2] = bmi.colors[i].blue / 4;
  }
  return rgb;
}

int TileSet::GetAttrBytes() const {
  switch (format.attrWidth) {
    case 1: return 2;
    case 2: return 4;
    default: return 1;
  }
}

bool TileSet::CheckFormat(std::int64_t count, UserInterface& ui) const {
  if (format.width < 0 || format.height < 0) {
    ui.Notice(MessageId::NoTileSize);
    return false;
  }
  if (count < 0) {
    ui.Notice(MessageId::NoTileCount);
    return false;
  }
  return true;
}

TileSaveResult TileSet::SaveTileFilePair(const std::string& path) const {
  if (FormatFileClashes(path, ".tfx")) return TileSaveResult::NamedLikeFormatFile;
  AtomicFile data(path);
  if (!data.stream()) return TileSaveResult::DataFileFailed;
  if (!WriteTileFile(data.stream())) return TileSaveResult::EmptySet;
  const std::string formatPath = FormatFileName(path, ".tfx");
  AtomicFile formatFile(formatPath);
  if (!formatFile.stream()) return TileSaveResult::FormatFileFailed;
  WriteTileFormatFields(formatFile.stream(), format);
  // Both complete before either replaces anything.
  if (!data.Finish()) return TileSaveResult::DataFileFailed;
  if (!formatFile.Finish()) return TileSaveResult::FormatFileFailed;
  if (!data.Commit()) return TileSaveResult::DataFileFailed;
  return formatFile.Commit() ? TileSaveResult::Saved : TileSaveResult::FormatFileFailed;
}

bool TileSet::SaveTileFile(const std::string& path) const {
  return SaveTileFilePair(path) == TileSaveResult::Saved;
}

bool TileSet::SaveTileFile(const std::string& path, UserInterface& ui) const {
  const TileSaveResult result = SaveTileFilePair(path);
  if (result == TileSaveResult::NamedLikeFormatFile) ui.Notice(MessageId::TileFileNamedLikeFormatFile);
  return result == TileSaveResult::Saved;
}

bool TileSet::LoadTileFile(const std::string& path, UserInterface& ui) {
  format.width = format.height = -1;
  format.header.clear();
  int headerLength = 0;
  if (!ReadFormatFile(FormatFileName(path, ".tfx"), format, headerLength)) {
    if (!ui.AskOkCancel(MessageId::NoTileFormatFile)) return false;
    if (!EditTileFormat(format, LayoutMode::NewLayout, ui)) return false;
    headerLength = format.HeaderLength();
    format.header.clear();  // the header itself comes from the data file
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  const bool ok = ReadTileFile(f, headerLength, ui);
  std::fclose(f);
  return ok;
}

void SaveTileFileCommand(const TileSet& set, UserInterface& ui) {
  const auto choice = ui.ChooseFile({.save = true, .defaultExt = "til", .initialName = "*.til",
                                     .filter = {}, .overwritePrompt = true});
  if (!choice) return;
  // Unlike the editors' own save, nothing else is reported here; a set that cannot be written
  // (an empty one) leaves the earlier files as they were.
  set.SaveTileFile(choice->path, ui);
}

}  // namespace tilecore
