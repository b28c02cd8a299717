// The document's file commands: new, open, save, recovery, and the tile file a map's cells
// depend on when the map does not carry its tiles. Nothing unsaved goes without a question
// whose Cancel leads back to the map, and a save that fails says why.

#include <filesystem>

#include "appframe/document_manager.h"
#include "appframe/file_names.h"
#include "appframe/user_prompts.h"
#include "carto/carto_doc.h"
#include "carto/tile_commands.h"
#include "carto/tile_set_fingerprint.h"
#include "editorui/edit_history.h"
#include "editorui/message_texts.h"
#include "editorui/open_failure.h"
#include "editorui/recovery_jobs.h"
#include "editorui/save_failure.h"
#include "editorui/tile_set_model.h"
#include "mapcore/map_user_interface.h"
#include "tilecore/message_id.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_format.h"

namespace carto {
namespace {

constexpr const char* kSaveTilesQuestion =
    "지도가 쓰는 타일 세트가 바뀌었지만 타일 파일에는 아직 저장되지 않았습니다.\n"
    "타일 파일도 저장할까요?";
constexpr const char* kSaveTilesToQuestion =
    "지도가 쓰는 타일 세트가 바뀌었지만 타일 파일 %1에는 아직 저장되지 않았습니다.\n"
    "타일 파일도 저장할까요?";

}  // namespace

// The title names the map's file ("제목없음" while it has none); after a successful open or save
// the file also goes to the top of the recent-file list.
void CCartoDoc::AfterFileCommand(bool succeeded) {
  const mapcore::MapDocument& map = map_.mutableDoc();
  if (!map.HasFile()) {
    SetTitle(manager() ? manager()->strings().UntitledTitle(0) : QStringLiteral("제목없음"));
  } else if (succeeded) {
    SetPathName(appframe::FileNameFromBytes(map.filePath));
  } else {
    SetTitle(appframe::DisplayFileName(appframe::FileNameFromBytes(map.fileName)));
  }
  map_.Reset();
}

void CCartoDoc::StartOver() {
  tiles_.Reset();
  history_.Restart();
}

// The title names what is shown: after a failed open that is an empty, untitled map.
void CCartoDoc::ForgetFile() {
  mapcore::MapDocument& map = map_.mutableDoc();
  map.filePath = map.fileName = mapcore::kUntitledMap;
  map.hasFile = false;
}

// --- the tile file beside the map -------------------------------------------------------------

bool CCartoDoc::TilesUnsaved() const {
  return !editorui::EmbedsTileSet(map_.doc().format) &&
         TileSetFingerprint(tiles_.set()) != savedTiles_;
}

void CCartoDoc::KeepTilesAsSaved(const std::string& path) {
  savedTiles_ = TileSetFingerprint(tiles_.set());
  if (!path.empty()) tileFilePath_ = path;
}

bool CCartoDoc::SaveTilesTo(const std::string& path) {
  if (!editorui::SaveTileFileOrSay(tiles_.set(), path, ui_, messages_)) return false;
  KeepTilesAsSaved(path);
  return true;
}

bool CCartoDoc::SaveTilesAs() {
  const auto choice = ui_.ChooseFile({.save = true,
                                      .defaultExt = "til",
                                      .initialName = "*.til",
                                      .filter = {},
                                      .overwritePrompt = true});
  return choice && SaveTilesTo(choice->path);
}

bool CCartoDoc::SaveTiles() {
  return tileFilePath_.empty() ? SaveTilesAs() : SaveTilesTo(tileFilePath_);
}

appframe::Answer CCartoDoc::AskAboutTiles() {
  const QString question =
      tileFilePath_.empty()
          ? QString::fromUtf8(kSaveTilesQuestion)
          : QString::fromUtf8(kSaveTilesToQuestion)
                .arg(QString::fromStdString(std::filesystem::path(tileFilePath_).filename()));
  return messages_.AskYesNoCancel(question);
}

void CCartoDoc::ExportMapBitmap() {
  mapcore::MapDocument& map = map_.mutableDoc();
  map.ExportMapBitmap(tiles_.set(), ui_);
  if (map.saveError) editorui::ReportSaveFailure(messages_, map.failedSavePath, map.saveError);
}

// --- map files -----------------------------------------------------------------------------

// Before the map is replaced or the program ends. Yes saves what is unsaved of the map and of
// the tile file its cells depend on; a failed or cancelled save keeps the map, as Cancel does.
bool CCartoDoc::SaveModified() {
  EndStroke();
  const bool mapChanged = map_.doc().grid.HasCells() && history_.isModified();
  const bool tilesChanged = TilesUnsaved();
  if (!mapChanged && !tilesChanged) return true;
  const QString question =
      QString::fromStdString(editorui::KoreanText(tilecore::MessageId::SaveMapChanges));
  switch (messages_.AskYesNoCancel(question)) {
    case appframe::Answer::Yes:
      if (mapChanged) return SaveMapWith(false, tilesChanged ? Tiles::Save : Tiles::Leave);
      return SaveTiles();
    case appframe::Answer::No: return true;
    case appframe::Answer::Cancel: break;
  }
  return false;
}

// A new or opened map starts an empty history: its steps could not be taken back over it.
bool CCartoDoc::NewMap() {
  if (!SaveModified()) return false;
  if (!map_.mutableDoc().NewMap(ui_)) return false;
  history_.Restart();
  AfterFileCommand(false);
  if (NewTileSet(tiles_, ui_)) KeepTilesAsSaved();
  return true;
}

bool CCartoDoc::OpenMap() {
  if (!SaveModified()) return false;
  // A cancelled dialog changes nothing.
  const auto path = mapcore::MapDocument::ChooseMapToOpen(ui_);
  return path && OpenMapFrom(*path);
}

// Anything else replaces the map: by the file, or by an empty untitled one after a failure.
bool CCartoDoc::OpenMapFrom(const std::string& path) {
  EndStroke();
  mapcore::MapDocument& map = map_.mutableDoc();
  const bool readable = editorui::CheckOpenable(path, messages_);
  if (!readable) map.grid.ReleaseCells();
  const bool ok = readable && tiles_.Load([&](tilecore::TileSet& set) {
    return map.OpenMapFrom(path, set, ui_);
  });
  AfterOpen(ok);
  AfterFileCommand(ok);
  return ok;
}

void CCartoDoc::AfterOpen(bool ok) {
  if (!ok) ForgetFile();
  StartOver();
  if (!ok) return;
  if (editorui::EmbedsTileSet(map_.doc().format)) KeepTilesAsSaved();
  // A short embedded tile file opens as it always did, but not unseen.
  if (tiles_.set().shortBy > 0)
    emit statusMessage(editorui::ShortFileText(map_.doc().filePath, tiles_.set().shortBy));
}

bool CCartoDoc::RecoverMap(const std::string& mapPath, const std::string& tilePath,
                           const std::string& originalPath) {
  EndStroke();
  mapcore::MapDocument& map = map_.mutableDoc();
  const bool ok = tiles_.Load([&](tilecore::TileSet& set) {
    if (!map.OpenMapFrom(mapPath, set, ui_)) return false;
    return editorui::EmbedsTileSet(map.format) || !std::filesystem::exists(tilePath) ||
           tilecore::LoadTileFile(set, tilePath, ui_);
  });
  if (!ok) map = mapcore::MapDocument();
  ForgetFile();
  map.hasFile = ok && !originalPath.empty();
  if (map.hasFile) {
    map.filePath = originalPath;
    map.fileName = std::filesystem::path(originalPath).filename().string();
  }
  // A recovered tile set is unsaved work too, unlike one read from a map that carries it.
  StartOver();
  if (ok) history_.MarkDirty();
  AfterFileCommand(false);
  return ok;
}

bool CCartoDoc::SaveMap() { return SaveMapWith(false, Tiles::Ask); }

bool CCartoDoc::SaveMapAs() { return SaveMapWith(true, Tiles::Ask); }

// The map first, then the tile file its cells depend on: each is written whole or not at all.
bool CCartoDoc::SaveMapWith(bool as, Tiles tiles) {
  EndStroke();
  if (tiles == Tiles::Ask && TilesUnsaved()) {
    switch (AskAboutTiles()) {
      case appframe::Answer::Yes: tiles = Tiles::Save; break;
      case appframe::Answer::No: tiles = Tiles::Leave; break;
      case appframe::Answer::Cancel: return false;
    }
  }
  mapcore::MapDocument& map = map_.mutableDoc();
  const bool ok = as ? map.SaveMapAs(tiles_.set(), ui_) : map.SaveMap(tiles_.set(), ui_);
  if (ok) {
    history_.MarkSaved();
    if (editorui::EmbedsTileSet(map.format)) KeepTilesAsSaved();
  } else if (map.saveError) {
    const std::string& path = map.failedSavePath;
    editorui::ReportSaveFailure(
        messages_, editorui::FailedFileOfPair(path, tilecore::FormatFileName(path, ".mfx")),
        map.saveError);
  }
  AfterFileCommand(ok);
  return ok && (tiles != Tiles::Save || SaveTiles());
}

}  // namespace carto
