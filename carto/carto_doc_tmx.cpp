// The document's bridge to Tiled: a Tiled map opened as a new map with a set of its own, and the
// map exported as the three files Tiled opens. The library does the reading and the writing, as
// for the command line; here the user is asked, and told why when it refuses.

#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QStringList>
#include <algorithm>
#include <filesystem>

#include "appframe/file_names.h"
#include "appframe/user_prompts.h"
#include "carto/carto_doc.h"
#include "carto/tile_set_fingerprint.h"
#include "carto/tmx_dialogs.h"
#include "carto/tmx_open.h"
#include "editorui/save_failure.h"
#include "mapcore/map_layout_fields.h"
#include "tilecore/tile_set.h"
#include "tiledmap/tmx_export.h"
#include "tiledmap/tmx_survey.h"

namespace carto {
namespace {

constexpr const char* kCannotOpen = QT_TRANSLATE_NOOP("carto", "Tiled 맵을 열 수 없습니다.\n%1");
constexpr const char* kOpenWarnings =
    QT_TRANSLATE_NOOP("carto", "Tiled 맵을 열었지만 다음은 그대로 옮기지 못했습니다.\n%1");
constexpr const char* kNotCarried = QT_TRANSLATE_NOOP("carto", "%1: 옮기지 않은 타일 속성: %2");
constexpr const char* kOpened =
    QT_TRANSLATE_NOOP("carto", "Tiled 맵 %1을(를) 열었습니다: %2 × %3 칸, 타일 %4개");
constexpr const char* kExportName =
    QT_TRANSLATE_NOOP("carto", "%1: Tiled 맵은 level.tmx처럼 이름이 .tmx로 끝나야 합니다.");
constexpr const char* kNoTileSize =
    QT_TRANSLATE_NOOP("carto", "타일의 크기가 0이라 Tiled 맵으로 내보낼 수 없습니다.");
constexpr const char* kExported =
    QT_TRANSLATE_NOOP("carto", "Tiled 맵 %1과(와) %2, %3을(를) 썼습니다");
constexpr const char* kNoTmxSave = QT_TRANSLATE_NOOP(
    "carto", "지도를 Tiled 맵(.tmx) 이름으로 저장하지 않습니다. 다른 이름을 고르십시오.");
constexpr const char* kTmxFilter = QT_TRANSLATE_NOOP("carto", "Tiled 맵");

QString Tr(const char* text) { return QCoreApplication::translate("carto", text); }
QString Q(const std::string& text) { return QString::fromStdString(text); }

QString FileOf(const std::string& path) {
  return appframe::FileNamePart(appframe::FileNameFromBytes(path));
}

// The properties nothing takes that the user was not asked about (not bool ones).
QString NotCarried(const std::vector<std::string>& unmapped,
                   const std::vector<PropertyBit>& asked) {
  QStringList names;
  for (const std::string& name : unmapped) {
    const bool offered = std::any_of(asked.begin(), asked.end(),
                                     [&](const PropertyBit& row) { return row.name == name; });
    if (!offered) names << QStringLiteral("\"%1\"").arg(Q(name));
  }
  return names.join(QStringLiteral(", "));
}

}  // namespace

void CCartoDoc::SetTmxDialogs(TmxDialogs* dialogs) { tmxDialogs_ = dialogs; }

bool CCartoDoc::OpenTmxFrom(const std::string& path) {
  EndStroke();
  if (!tmxDialogs_) return false;
  const auto refuse = [this](const tiledmap::Problem& problem) {
    messages_.Notice(Tr(kCannotOpen).arg(Q(problem.Line())));
    return false;
  };
  const tiledmap::Result<tiledmap::TmxSurvey> survey = tiledmap::SurveyTmx(path);
  if (!survey) return refuse(survey.problem());
  std::optional<LayerChoice> layer = OnlyLayer(survey.value().layers);
  if (!layer) layer = tmxDialogs_->ChooseLayer(survey.value().layers);
  if (!layer) return false;
  std::vector<PropertyBit> rows = OfferedBits(survey.value().boolProperties);
  if (!rows.empty() && !tmxDialogs_->ChooseBits(rows)) return false;

  TmxOpened opened;
  const tiledmap::Status imported =
      ImportTmxMap(path, *layer, rows, survey.value().largestWhole, opened);
  if (!imported) return refuse(imported.problem());
  TakeTmx(opened, path);
  // The properties' names become the bits' names, as from-tmx writes them beside the set.
  tiles_.SetAttrNames(BitNamesOf(rows));

  QStringList lines;
  for (const std::string& warning : opened.warnings) lines << Q(warning);
  if (const QString others = NotCarried(opened.unmappedProperties, rows); !others.isEmpty())
    lines << Tr(kNotCarried).arg(Q(path), others);
  if (!lines.isEmpty()) messages_.Notice(Tr(kOpenWarnings).arg(lines.join(u'\n')));
  return true;
}

// The map is new and untitled: it was never a file of ours, and its first save must not
// guess a layout or write over the Tiled map.
void CCartoDoc::TakeTmx(TmxOpened& tmx, const std::string& path) {
  mapcore::MapDocument& map = map_.mutableDoc();
  map = mapcore::MapDocument();
  map.grid = std::move(tmx.grid);
  tiles_.Load([&tmx](tilecore::TileSet& set) { return tilecore::CopyTileSet(tmx.set, set); });
  if (!tileFilePath_.empty()) {
    if (watcher_) watcher_->removePath(appframe::FileNameFromBytes(tileFilePath_));
    tileFilePath_.clear();
    emit tileFileChanged();
  }
  // No tile file holds these tiles: a layout that does not embed them asks to save them.
  savedTiles_ = ~TileSetFingerprint(tiles_.set());
  StartOver();
  history_.MarkDirty();
  layoutPending_ = true;
  AfterFileCommand(false);
  emit statusMessage(Tr(kOpened)
                         .arg(FileOf(path))
                         .arg(map.grid.width())
                         .arg(map.grid.height())
                         .arg(tiles_.count()));
}

// As for a new map: the layout first (the size is the Tiled map's), then, by the caller, the
// name. Cancel saves nothing.
bool CCartoDoc::ChooseFirstLayout() {
  mapcore::MapDocument& map = map_.mutableDoc();
  mapcore::MapLayoutFields fields = mapcore::MapLayoutFieldsOf(map.format, map.format.header,
                                                               map.grid.width(), map.grid.height());
  if (!ui_.EditMapLayout(fields, true)) return false;
  mapcore::TakeMapLayout(fields, map.format);
  map_.Reset();
  return true;
}

// The first save of a map from a Tiled map: a name in the map editor's own format, never the
// Tiled map's. A failed save leaves the map untitled, as "새이름으로..." leaves the name it had.
bool CCartoDoc::SaveFirstTime(const mapcore::MapBitNames& names) {
  mapcore::MapDocument& map = map_.mutableDoc();
  const auto choice = ui_.ChooseFile({.save = true,
                                      .defaultExt = "map",
                                      .initialName = "*.map",
                                      .filter = {},
                                      .overwritePrompt = true});
  if (!choice) return false;
  if (IsTmxPath(choice->path)) {
    messages_.Notice(Tr(kNoTmxSave));
    return false;
  }
  map.filePath = choice->path;
  map.fileName = choice->name;
  map.hasFile = true;
  if (map.SaveMap(tiles_.set(), ui_, &names)) return true;
  map.filePath = map.fileName = mapcore::kUntitledMap;
  map.hasFile = false;
  return false;
}

bool CCartoDoc::ExportTmx() {
  if (!map_.doc().grid.HasCells()) return false;
  const auto choice = messages_.ChooseFile({.save = true,
                                            .defaultExt = QStringLiteral("tmx"),
                                            .initialName = QStringLiteral("*.tmx"),
                                            .filter = Tr(kTmxFilter) + QStringLiteral("|*.tmx||"),
                                            .overwritePrompt = true});
  return choice && ExportTmxTo(appframe::FileNameBytes(*choice));
}

// Only a ".tmx" name: a slip of the name must not put Tiled's text over a map or tile file.
bool CCartoDoc::ExportTmxTo(const std::string& path) {
  EndStroke();
  const std::optional<tiledmap::TmxExportPaths> paths = tiledmap::TmxExportPathsFor(path);
  if (!paths || !IsTmxPath(path)) {
    messages_.Notice(Tr(kExportName).arg(FileOf(path)));
    return false;
  }
  if (tiles_.set().tiles.width() < 1 || tiles_.set().tiles.height() < 1) {
    messages_.Notice(Tr(kNoTileSize));
    return false;
  }
  const mapcore::MapDocument& map = map_.doc();
  const std::string layer = std::filesystem::path(map.fileName).stem().string();
  if (const auto failed =
          tiledmap::ExportTmx(*paths, layer, map.grid, tiles_.set(), tiles_.attrNames())) {
    editorui::ReportSaveFailure(messages_, failed->path, failed->error);
    return false;
  }
  emit statusMessage(Tr(kExported).arg(FileOf(paths->tmx), FileOf(paths->tsx), FileOf(paths->png)));
  return true;
}

}  // namespace carto
