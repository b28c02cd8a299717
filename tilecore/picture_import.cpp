#include "tilecore/picture_import.h"

#include <algorithm>
#include <cctype>

#include "tilecore/message_id.h"
#include "tilecore/picture.h"
#include "tilecore/picture_tiles.h"
#include "tilecore/tile_set.h"
#include "tilecore/user_interface.h"

namespace tilecore {
namespace {

std::optional<FileChoice> ChoosePicture(UserInterface& ui) {
  return ui.ChooseFile({.save = false,
                        .defaultExt = "bmp",
                        .initialName = "*.bmp",
                        .filter = "256 PCX files|*.pcx|256 BMP files|*.bmp||",
                        .overwritePrompt = false});
}

}  // namespace

PictureKind PictureKindOf(const std::string& path) {
  if (path.size() < 3) return PictureKind::None;
  std::string tail = path.substr(path.size() - 3);
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  if (tail == "pcx") return PictureKind::Pcx;
  if (tail == "bmp") return PictureKind::Bmp;
  return PictureKind::None;
}

ImportResult ImportPictureTiles(TileSet& set, UserInterface& ui) {
  const auto choice = ChoosePicture(ui);
  return choice ? ImportPictureTilesFrom(set, choice->path, ui) : ImportResult::Cancelled;
}

ImportResult ImportPictureTilesFrom(TileSet& set, const std::string& path, UserInterface& ui) {
  const PictureKind kind = PictureKindOf(path);
  if (kind == PictureKind::None) return ImportResult::Done;
  Picture picture;
  const bool read = kind == PictureKind::Pcx ? ReadPcx(path, picture) : ReadBmp(path, picture);
  if (!read) {
    ui.Notice(kind == PictureKind::Pcx ? MessageId::OnlyPcx256 : MessageId::OnlyBitmap256);
    return ImportResult::Failed;
  }
  // A picture that was read is not to blame when the set has no room for a tile of its size.
  const bool cut = AddPictureTiles(set.tiles, picture);
  ReleasePicture(picture);
  if (!cut) {
    ui.Notice(MessageId::TileSetFull);
    return ImportResult::Failed;
  }
  return ImportResult::Done;
}

ImportResult ImportPalette(TileSet& set, UserInterface& ui) {
  const auto choice = ChoosePicture(ui);
  return choice ? ImportPaletteFrom(set, choice->path, ui) : ImportResult::Cancelled;
}

ImportResult ImportPaletteFrom(TileSet& set, const std::string& path, UserInterface& ui) {
  Picture picture;
  switch (PictureKindOf(path)) {
    case PictureKind::Pcx:
      if (!ReadPcx(path, picture)) {
        ui.Notice(MessageId::OnlyPcx256);
        return ImportResult::Failed;
      }
      break;
    case PictureKind::Bmp:
      if (!ReadBmp(path, picture)) {
        ui.Notice(MessageId::OnlyBmp256);
        return ImportResult::Failed;
      }
      break;
    case PictureKind::None: return ImportResult::Cancelled;
  }
  set.SetPaletteRgb6(picture.palette.data());
  ReleasePicture(picture);
  return ImportResult::Done;
}

}  // namespace tilecore
