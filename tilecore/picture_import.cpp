/*
 * Runs the tile editor's picture and palette imports. A path's extension picks a PictureReader,
 * which pairs a reading function with the notices for a refused picture; the picture read is then
 * either cut into the set's tiles or only lends its palette. CutPicture asks every question first,
 * palette difference and then, when replacing, consent to append past the end, before Cut changes
 * the set, and it sets the palette only after the tiles went in. The report is filled in a local
 * copy and handed to the caller only when one was given.
 */
#include "tilecore/picture_import.h"

#include <algorithm>
#include <cctype>

#include "tilecore/message_id.h"
#include "tilecore/picture.h"
#include "tilecore/picture_palette.h"
#include "tilecore/picture_png.h"
#include "tilecore/picture_tiles.h"
#include "tilecore/tile_set.h"
#include "tilecore/user_interface.h"

namespace tilecore {

// The filter offers all three kinds, but the reader is picked later from the chosen path's
// extension, not from the filter.
std::optional<FileChoice> ChoosePicture(UserInterface& ui) {
  return ui.ChooseFile({.save = false,
                        .defaultExt = "bmp",
                        .initialName = "*.bmp",
                        .filter = "256 PCX files|*.pcx|256 BMP files|*.bmp|256 PNG files|*.png||",
                        .overwritePrompt = false});
}

namespace {

// Every PngRead result other than Read counts as a refused picture.
bool ReadIndexedPng(const std::string& path, Picture& picture) {
  return ReadPng(path, picture) == PngRead::Read;
}

// How each kind is read, and what a picture that cannot be read is told with. A PNG that is not
// palette-based, damaged or too large gets the BMP's messages, as such a BMP does.
struct PictureReader {
  bool (*read)(const std::string& path, Picture& picture);
  MessageId tilesRefused;
  MessageId paletteRefused;
};

// The readers are static, so the returned pointers stay valid; None gives nullptr, which the
// callers treat as a name of no picture kind.
const PictureReader* ReaderOf(PictureKind kind) {
  static constexpr PictureReader kPcx{ReadPcx, MessageId::OnlyPcx256, MessageId::OnlyPcx256};
  static constexpr PictureReader kBmp{ReadBmp, MessageId::OnlyBitmap256, MessageId::OnlyBmp256};
  static constexpr PictureReader kPng{ReadIndexedPng, MessageId::OnlyBitmap256,
                                      MessageId::OnlyBmp256};
  switch (kind) {
    case PictureKind::Pcx: return &kPcx;
    case PictureKind::Bmp: return &kBmp;
    case PictureKind::Png: return &kPng;
    case PictureKind::None: break;
  }
  return nullptr;
}

// Settles the picture's colours with the set before anything changes: a set on its start
// palette takes the picture's; otherwise a difference is the user's to settle.
bool MatchPalette(const TileSet& set, Picture& picture, UserInterface& ui,
                  PictureImportReport& report) {
  // Decided before any comparison: a set on its start palette never asks the user.
  report.paletteTaken = HasStartPalette(set);
  if (report.paletteTaken || !PaletteDiffers(picture, set)) return true;
  switch (ui.AskPaletteAnswer(MessageId::PaletteDiffers)) {
    case PaletteAnswer::AsIs: return true;
    case PaletteAnswer::Nearest:
      // Changes the picture's pixels in place, before they are cut.
      MapToSetPalette(picture, set);
      report.mapped = true;
      return true;
    case PaletteAnswer::Cancel: break;
  }
  return false;
}

// Replacing: the picture's tiles past the set's end are added only when the user agrees.
bool AgreeToAppend(const TileSet& set, const Picture& picture, PictureGrid grid,
                   UserInterface& ui) {
  // For example, a set of 40 tiles and a picture that replaces 50 gives 10, and the question
  // carries "10".
  const std::int64_t past = ReplacedTileCount(set.tiles, picture, grid) - set.tiles.GetCount();
  return past <= 0 || ui.AskOkCancel({MessageId::PictureTilesPastEnd, {std::to_string(past)}});
}

// A picture that was read is not to blame when the set has no room for a tile of its size.
bool Cut(TileSet& set, const Picture& picture, const PictureImportRequest& request,
         PictureImportReport& report) {
  // Adding reports no changed count; only the replace path fills report.changed.
  if (!request.replace) return AddPictureTiles(set.tiles, picture, request.grid).added;
  const PictureTilesReplaced replaced = ReplacePictureTiles(set.tiles, picture, request.grid);
  report.changed = replaced.changed;
  return replaced.done;
}

ImportResult CutPicture(TileSet& set, Picture& picture, UserInterface& ui,
                        const PictureImportRequest& request, PictureImportReport& report) {
  // The columns are reported even when a later step cancels, because the caller's report is filled
  // for every result of CutPicture.
  const PictureTileGrid cut = GridOf(picture, set.tiles.width(), set.tiles.height(), request.grid);
  report.columns = cut.columns;
  if (!MatchPalette(set, picture, ui, report)) return ImportResult::Cancelled;
  if (request.replace && !AgreeToAppend(set, picture, request.grid, ui))
    return ImportResult::Cancelled;
  if (!Cut(set, picture, request, report)) {
    ui.Notice(MessageId::TileSetFull);
    // Clears whatever the palette step recorded, so a failed cut reports nothing.
    report = {};
    return ImportResult::Failed;
  }
  // Comes after the cut, so a set-full failure leaves the set's palette as it was.
  if (report.paletteTaken) set.SetPaletteRgb6(picture.palette.data());
  return ImportResult::Done;
}

}  // namespace

PictureKind PictureKindOf(const std::string& path) {
  if (path.size() < 3) return PictureKind::None;
  std::string tail = path.substr(path.size() - 3);
  // The cast to unsigned char keeps std::tolower defined for bytes above 127; "photo.PNG" gives
  // "png".
  std::transform(tail.begin(), tail.end(), tail.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  if (tail == "pcx") return PictureKind::Pcx;
  if (tail == "bmp") return PictureKind::Bmp;
  if (tail == "png") return PictureKind::Png;
  return PictureKind::None;
}

ImportResult ImportPictureTiles(TileSet& set, UserInterface& ui,
                                const PictureImportRequest& request, PictureImportReport* report) {
  const auto choice = ChoosePicture(ui);
  return choice ? ImportPictureTilesFrom(set, choice->path, ui, request, report)
                : ImportResult::Cancelled;
}

ImportResult ImportPictureTilesFrom(TileSet& set, const std::string& path, UserInterface& ui,
                                    const PictureImportRequest& request,
                                    PictureImportReport* report) {
  const PictureReader* reader = ReaderOf(PictureKindOf(path));
  if (!reader) return ImportResult::Done;
  Picture picture;
  // A refused picture returns before the report is written, so the caller's report keeps its old
  // values.
  if (!reader->read(path, picture)) {
    ui.Notice(reader->tilesRefused);
    return ImportResult::Failed;
  }
  PictureImportReport done;
  const ImportResult result = CutPicture(set, picture, ui, request, done);
  ReleasePicture(picture);
  // Reached for Done, Cancelled and Failed from CutPicture alike.
  if (report) *report = done;
  return result;
}

ImportResult ImportPalette(TileSet& set, UserInterface& ui) {
  const auto choice = ChoosePicture(ui);
  return choice ? ImportPaletteFrom(set, choice->path, ui) : ImportResult::Cancelled;
}

ImportResult ImportPaletteFrom(TileSet& set, const std::string& path, UserInterface& ui) {
  const PictureReader* reader = ReaderOf(PictureKindOf(path));
  if (!reader) return ImportResult::Cancelled;
  Picture picture;
  if (!reader->read(path, picture)) {
    ui.Notice(reader->paletteRefused);
    return ImportResult::Failed;
  }
  // Taken whole without a question, whatever palette the set had before.
  set.SetPaletteRgb6(picture.palette.data());
  ReleasePicture(picture);
  return ImportResult::Done;
}

}  // namespace tilecore
