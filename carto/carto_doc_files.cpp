// The document's file commands: new, open, save, recovery, and the tile file a map's cells
// depend on when the map does not carry its tiles. Nothing unsaved goes without a question
// whose Cancel leads back to the map, and a save that fails says why.

#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QSettings>
#include <filesystem>
#include <system_error>

#include "appframe/app_profile.h"
#include "appframe/document_manager.h"
#include "appframe/file_names.h"
#include "appframe/user_prompts.h"
#include "carto/carto_doc.h"
#include "carto/carto_strings.h"
#include "carto/reload_tiles_command.h"
#include "carto/tile_commands.h"
#include "carto/tile_set_fingerprint.h"
#include "carto/tmx_open.h"
#include "editorui/attr_names_file.h"
#include "editorui/edit_history.h"
#include "editorui/message_texts.h"
#include "editorui/open_failure.h"
#include "editorui/recovery_jobs.h"
#include "editorui/save_failure.h"
#include "editorui/tile_file_memory.h"
#include "editorui/tile_set_model.h"
#include "mapcore/map_user_interface.h"
#include "tilecore/attr_names.h"
#include "tilecore/message_id.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_format.h"

namespace carto {
namespace {

constexpr const char* kSaveTilesQuestion =
    QT_TRANSLATE_NOOP("carto",
                      "지도가 쓰는 타일 세트가 바뀌었지만 타일 파일에는 아직 저장되지 않았습니다.\n"
                      "타일 파일도 저장할까요?");
constexpr const char* kFindTileFile =
    QT_TRANSLATE_NOOP("carto", "이 맵의 타일파일을 찾아 주십시오");
constexpr const char* kTileFileRead =
    QT_TRANSLATE_NOOP("carto", "타일파일 %1을(를) 읽었습니다: %2 × %3 타일 %4개");
constexpr const char* kAskReload =
    QT_TRANSLATE_NOOP("carto", "타일파일 %1이(가) 바뀌었습니다. 다시 읽을까요?");
constexpr const char* kCellsPastEnd = QT_TRANSLATE_NOOP("carto", "%1칸이 없는 타일을 가리킵니다");
constexpr const char* kSaveTilesToQuestion = QT_TRANSLATE_NOOP(
    "carto",
    "지도가 쓰는 타일 세트가 바뀌었지만 타일 파일 %1에는 아직 저장되지 않았습니다.\n"
    "타일 파일도 저장할까요?");

// The map editor's own files first, then Tiled's maps, which open as new maps.
constexpr const char* kMapFiles = QT_TRANSLATE_NOOP("carto", "지도 파일");
constexpr const char* kTiledMaps = QT_TRANSLATE_NOOP("carto", "Tiled 맵");

std::string OpenFilter() {
  const QString filter =
      QCoreApplication::translate("carto", kMapFiles) + QStringLiteral("|*.map|") +
      QCoreApplication::translate("carto", kTiledMaps) + QStringLiteral("|*.tmx||");
  return filter.toStdString();
}

// Read and written when needed, never at start.
std::unique_ptr<QSettings> OpenCartoSettings() {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QString::fromUtf8(appframe::kSettingsOrganization),
                                     QString::fromUtf8(kAppTitle));
}

}  // namespace

// The title names the map's file ("제목없음" while it has none); after a successful open or save
// the file also goes to the top of the recent-file list.
void CCartoDoc::AfterFileCommand(bool succeeded) {
  const mapcore::MapDocument& map = map_.mutableDoc();
  if (!map.HasFile()) {
    SetTitle(manager() ? manager()->strings().UntitledTitle(0)
                       : QCoreApplication::translate("carto", "제목없음"));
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
  layoutPending_ = false;
}

// The bits' names are those beside the file the tiles were read from (a tile file, or a map
// that carries its tiles); none for tiles of no file.
void CCartoDoc::ReadBitNames(const std::string& tilesFrom) {
  unreadNames_.clear();
  if (tilesFrom.empty()) {
    tiles_.SetAttrNames({});
    return;
  }
  const editorui::AttrNamesOfFile read = editorui::ReadAttrNamesOf(tilesFrom);
  tiles_.SetAttrNames(read.names);
  if (read.problem.isEmpty()) return;
  unreadNames_ = tilecore::AttrNamesPath(editorui::AbsolutePath(tilesFrom));
  emit statusMessage(read.problem);
}

// The names go wherever the tiles are saved, so that none is lost on the way (a Tiled map's
// names live nowhere else); a names file that could not be read is left to the user.
mapcore::MapBitNames CCartoDoc::BitNamesToSave() const {
  return {tiles_.attrNames(), unreadNames_};
}

bool CCartoDoc::KeepsNamesFile(const std::string& tilePath) const {
  return !unreadNames_.empty() &&
         tilecore::AttrNamesPath(editorui::AbsolutePath(tilePath)) == unreadNames_;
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
  if (!path.empty()) UseTileFile(path);
}

void CCartoDoc::UseTileFile(const std::string& path) {
  const std::string absolute = editorui::AbsolutePath(path);
  if (absolute == tileFilePath_) return;
  if (!watcher_) {
    watcher_ = std::make_unique<QFileSystemWatcher>();
    connect(watcher_.get(), &QFileSystemWatcher::fileChanged, this, [this] { OfferReload(); });
  }
  if (!tileFilePath_.empty()) watcher_->removePath(appframe::FileNameFromBytes(tileFilePath_));
  tileFilePath_ = absolute;
  watcher_->addPath(appframe::FileNameFromBytes(tileFilePath_));
  emit tileFileChanged();
}

QStringList CCartoDoc::watchedFiles() const { return watcher_ ? watcher_->files() : QStringList(); }

bool CCartoDoc::ReloadTiles() {
  if (tileFilePath_.empty()) return false;
  auto read = std::make_unique<tilecore::TileSet>();
  return tilecore::LoadTileFile(*read, tileFilePath_, ui_) && ReplaceTiles(std::move(read));
}

// The tiles keep their numbers, and so the stamp keeps its meaning.
bool CCartoDoc::ReplaceTiles(std::unique_ptr<tilecore::TileSet> read) {
  EndStroke();
  const editorui::TileStamp stamp = selection_.stamp();
  if (TileSetFingerprint(*read) != TileSetFingerprint(tiles_.set()))
    history_.Push(new ReloadTilesCommand(tiles_, std::move(read)));
  ReadBitNames(tileFilePath_);
  selection_.SelectStamp(stamp);
  KeepTilesAsSaved();
  const int count = tiles_.count();
  std::int64_t past = 0;
  for (const std::uint16_t cell : map_.doc().grid.cells())
    past += cell != mapcore::kEmptyCell && cell >= count;
  if (past > 0) messages_.Notice(QCoreApplication::translate("carto", kCellsPastEnd).arg(past));
  return true;
}

// Editors often save by writing a new file over the old name, which ends the watch: it is
// taken up again. A change that brings nothing new (a save of this set, or tiles the user has
// declined already) is no question.
void CCartoDoc::OfferReload() {
  if (offering_ || tileFilePath_.empty()) return;
  const QString path = appframe::FileNameFromBytes(tileFilePath_);
  if (watcher_ && !watcher_->files().contains(path) && appframe::FileExists(path))
    watcher_->addPath(path);
  if (TileSetFingerprint(tiles_.set()) != savedTiles_) return;
  auto read = std::make_unique<tilecore::TileSet>();
  if (!tilecore::LoadTileFile(*read, tileFilePath_, ui_)) return;
  const std::uint64_t onDisk = TileSetFingerprint(*read);
  if (onDisk == savedTiles_ || onDisk == offered_) return;
  offered_ = onDisk;
  offering_ = true;
  const bool yes = messages_.AskYesNo(
      QCoreApplication::translate("carto", kAskReload).arg(appframe::FileNamePart(path)));
  offering_ = false;
  if (yes) ReplaceTiles(std::move(read));
}

int CCartoDoc::RememberedTileColumns() const {
  return editorui::RememberedColumns(*OpenCartoSettings(), tileFilePath_);
}

void CCartoDoc::RememberTileColumns(int columns) {
  editorui::RememberColumns(*OpenCartoSettings(), tileFilePath_, columns);
}

// The pair is what a later open of the map looks for first.
void CCartoDoc::RememberMapTiles() {
  const mapcore::MapDocument& map = map_.doc();
  if (map.HasFile() && !tileFilePath_.empty() && !editorui::EmbedsTileSet(map.format))
    editorui::RememberTileFile(*OpenCartoSettings(), map.filePath, tileFilePath_);
}

// The tile file last used with the map, else "<stem>.til" beside it, else the one the user
// points to; a remembered file that is gone is passed over. Cancel leaves the set as the map's
// read left it.
void CCartoDoc::FindTileFile() {
  const std::string& mapPath = map_.doc().filePath;
  const std::string candidates[] = {
      editorui::RememberedTileFile(*OpenCartoSettings(), mapPath),
      std::filesystem::path(mapPath).replace_extension(".til").string()};
  for (const std::string& path : candidates) {
    std::error_code error;
    if (!path.empty() && std::filesystem::is_regular_file(path, error) && ReadTileFileOf(path))
      return;
  }
  const auto choice =
      messages_.ChooseFile({.save = false,
                            .defaultExt = QStringLiteral("til"),
                            .initialName = QStringLiteral("*.til"),
                            .filter = {},
                            .overwritePrompt = false,
                            .caption = QCoreApplication::translate("carto", kFindTileFile)});
  if (choice) ReadTileFileOf(appframe::FileNameBytes(*choice));
}

// The set becomes the file's, with its own tile size, only once it was read whole.
bool CCartoDoc::ReadTileFileOf(const std::string& path) {
  tilecore::TileSet read;
  if (!tilecore::LoadTileFile(read, path, ui_)) return false;
  if (!tiles_.Load([&read](tilecore::TileSet& set) { return tilecore::CopyTileSet(read, set); }))
    return false;
  KeepTilesAsSaved(path);
  RememberMapTiles();
  emit statusMessage(QCoreApplication::translate("carto", kTileFileRead)
                         .arg(appframe::FileNamePart(appframe::FileNameFromBytes(path)))
                         .arg(tiles_.TileWidth())
                         .arg(tiles_.TileHeight())
                         .arg(tiles_.count()));
  ReadBitNames(path);
  return true;
}

bool CCartoDoc::SaveTilesTo(const std::string& path) {
  const bool keepNames = KeepsNamesFile(path);
  if (!editorui::SaveTileFilesOrSay(tiles_.set(), tiles_.attrNames(), keepNames, path, ui_,
                                    messages_))
    return false;
  if (keepNames && tilecore::AnyNamed(tiles_.attrNames())) unreadNames_.clear();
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
          ? QCoreApplication::translate("carto", kSaveTilesQuestion)
          : QCoreApplication::translate("carto", kSaveTilesToQuestion)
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
      QString::fromStdString(editorui::MessageText(tilecore::MessageId::SaveMapChanges));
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
  layoutPending_ = false;
  AfterFileCommand(false);
  if (NewTileSet(tiles_, ui_)) KeepTilesAsSaved();
  ReadBitNames({});
  return true;
}

bool CCartoDoc::OpenMap() {
  if (!SaveModified()) return false;
  // A cancelled dialog changes nothing.
  const auto choice = ui_.ChooseFile({.save = false,
                                      .defaultExt = "map",
                                      .initialName = "*.map",
                                      .filter = OpenFilter(),
                                      .overwritePrompt = false});
  return choice && OpenMapFrom(choice->path);
}

// Anything else replaces the map: by the file, or by an empty untitled one after a failure. A
// Tiled map that is refused or cancelled leaves the map as it was.
bool CCartoDoc::OpenMapFrom(const std::string& path) {
  if (IsTmxPath(path)) return OpenTmxFrom(path);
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
  ReadBitNames({});
  if (!ok) return;
  if (editorui::EmbedsTileSet(map_.doc().format)) {
    KeepTilesAsSaved();
    ReadBitNames(map_.doc().filePath);
  } else {
    FindTileFile();
  }
  // A short embedded tile file opens as it always did, but not unseen.
  if (tiles_.set().shortBy > 0)
    emit statusMessage(editorui::ShortFileText(map_.doc().filePath, tiles_.set().shortBy));
}

bool CCartoDoc::RecoverMap(const std::string& mapPath, const std::string& tilePath,
                           const std::string& originalPath, bool layoutPending) {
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
  ReadBitNames(ok ? tilePath : std::string());
  layoutPending_ = ok && layoutPending && !map.hasFile;
  if (ok) history_.MarkDirty();
  AfterFileCommand(false);
  return ok;
}

bool CCartoDoc::SaveMap() { return SaveMapWith(false, Tiles::Ask); }

bool CCartoDoc::SaveMapAs() { return SaveMapWith(true, Tiles::Ask); }

// The names file is said by its own name; of the pair, the file that stood in the way.
void CCartoDoc::ReportMapSaveFailure() {
  const mapcore::MapDocument& map = map_.doc();
  const std::string& path = map.failedSavePath;
  editorui::ReportSaveFailure(
      messages_,
      path == tilecore::AttrNamesPath(map.filePath)
          ? path
          : editorui::FailedFileOfPair(path, tilecore::FormatFileName(path, ".mfx")),
      map.saveError);
}

// The map first, then the tile file its cells depend on: each is written whole or not at all.
bool CCartoDoc::SaveMapWith(bool as, Tiles tiles) {
  EndStroke();
  if (layoutPending_ && !ChooseFirstLayout()) return false;
  if (tiles == Tiles::Ask && TilesUnsaved()) {
    switch (AskAboutTiles()) {
      case appframe::Answer::Yes: tiles = Tiles::Save; break;
      case appframe::Answer::No: tiles = Tiles::Leave; break;
      case appframe::Answer::Cancel: return false;
    }
  }
  mapcore::MapDocument& map = map_.mutableDoc();
  const mapcore::MapBitNames names = BitNamesToSave();
  const bool ok = layoutPending_ ? SaveFirstTime(names)
                  : as           ? map.SaveMapAs(tiles_.set(), ui_, &names)
                                 : map.SaveMap(tiles_.set(), ui_, &names);
  if (ok) {
    layoutPending_ = false;
    history_.MarkSaved();
    if (editorui::EmbedsTileSet(map.format)) KeepTilesAsSaved();
    if (tilecore::AnyNamed(names.names) && unreadNames_ == tilecore::AttrNamesPath(map.filePath))
      unreadNames_.clear();
  } else if (map.saveError) {
    ReportMapSaveFailure();
  }
  AfterFileCommand(ok);
  if (!ok || (tiles == Tiles::Save && !SaveTiles())) return false;
  RememberMapTiles();
  return true;
}

}  // namespace carto
