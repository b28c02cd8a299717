/*
 * The tile editor's document. The constructor seeds a 16 x 16 set, registers the whole-set
 * commands, ties the framework's modified flag to the edit history and, given a store, starts a
 * recovery writer. New, open and save go through the tile core and restart or mark the history.
 * Each whole-set command runs through Edit as one undo step. Views are held as QPointers so closed
 * windows drop out, and tile columns are remembered per file path through columns_.
 */
#include "tessel/tessel_doc.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <cerrno>

#include "appframe/app_profile.h"
#include "appframe/file_names.h"
#include "editorui/attr_names_command.h"
#include "editorui/attr_names_file.h"
#include "editorui/edit_step_names.h"
#include "editorui/open_failure.h"
#include "editorui/picture_grid_dialog.h"
#include "editorui/recovery_jobs.h"
#include "editorui/recovery_writer.h"
#include "editorui/save_failure.h"
#include "editorui/status_texts.h"
#include "editorui/tile_columns_dialog.h"
#include "editorui/tile_set_edit_command.h"
#include "editorui/undo_commands.h"
#include "tessel/attr_names_dialog.h"
#include "tessel/tessel_ids.h"
#include "tilecore/message_id.h"
#include "tilecore/picture_import.h"
#include "tilecore/tile_bitmap.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_merge.h"
#include "tilecore/user_interface.h"

namespace tessel {

CTesselDoc::CTesselDoc(tilecore::UserInterface& ui, appframe::UserPrompts& messages,
                       appframe::ModalRunner& runner, appframe::AppProfile& profile, bool& startUp,
                       editorui::RecoveryStore* recovery)
    : ui_(ui), messages_(messages), runner_(runner), profile_(profile), startUp_(startUp) {
  columns_.SetOpener([&profile] { return profile.OpenSettings(); });
  // Until a new layout is chosen or a file read: 16 x 16, 1-byte attributes, no header.
  model_.Load([](tilecore::TileSet& set) {
    set.format.width = 16;
    set.format.height = 16;
    set.format.attrWidth = 0;
    return true;
  });
  OnCommand(kChangeFormat, [this] { OnChangeFormat(); });
  OnCommand(kAddTileFile, [this] { OnAddTileFile(); });
  OnCommand(kAddPicture, [this] { OnAddPicture(); });
  OnCommand(kReplacePicture, [this] { OnReplacePicture(); });
  OnCommand(kLoadPalette, [this] { OnLoadPalette(); });
  OnCommand(kSaveBitmap, [this] { OnSaveBitmap(); });
  OnCommand(kAttrNames, [this] { OnAttrNames(); });
  editorui::AddUndoCommands(*this, history_);
  // The base class's setter is called directly so the history's state reaches the framework
  // without going through this class's override, which would mark the history again.
  connect(&history_, &editorui::EditHistory::modifiedChanged, this,
          [this](bool modified) { Document::SetModifiedFlag(modified); });
  connect(&history_, &editorui::EditHistory::stateChanged, this,
          &appframe::Document::commandStateChanged);
  if (recovery) {
    // The callbacks read model_, the path and the title when they are called, not now, so a later
    // Save As shows in the entries written after it.
    recovery_ = std::make_unique<editorui::RecoveryWriter>(
        *recovery, history_,
        [this] { return editorui::TileSetRecoveryJob(model_.set(), model_.attrNames()); },
        [this] {
          editorui::RecoveryInfo info;
          info.originalPath = appframe::FileNameBytes(GetPathName());
          info.title = GetTitle().toStdString();
          return info;
        });
  }
}

CTesselDoc::~CTesselDoc() {
  // Discard and Wait run before the members the callbacks read are destroyed, so no write runs on
  // a half-destroyed document.
  if (recovery_) {
    recovery_->Discard();
    recovery_->Wait();
  }
}

std::string CTesselDoc::LocalPath(const QString& path) const {
  return appframe::FileNameBytes(path);
}

// The history decides the flag; for example, false after a save calls MarkSaved, so isModified()
// becomes false and that is what the framework is given.
void CTesselDoc::SetModifiedFlag(bool modified) {
  if (modified)
    history_.MarkDirty();
  else
    history_.MarkSaved();
  Document::SetModifiedFlag(history_.isModified());
}

void CTesselDoc::StartOver() {
  model_.Reset();
  unreadNames_.clear();
  history_.Restart();
}

bool CTesselDoc::OnNewDocument() {
  if (startUp_) {
    startUp_ = false;
    return false;
  }
  // A cancelled layout dialog makes Load's callback return false, so no document is made and
  // StartOver never runs.
  const bool chosen = model_.Load([this](tilecore::TileSet& set) {
    if (!tilecore::EditTileFormat(set.format, tilecore::LayoutMode::NewLayout, ui_)) return false;
    set.InitTileSet();
    return true;
  });
  if (!chosen) return false;
  StartOver();
  model_.SetAttrNames({});
  return Document::OnNewDocument();
}

bool CTesselDoc::OnOpenDocument(const QString& path) {
  const std::string local = LocalPath(path);
  if (!editorui::CheckOpenable(local, messages_)) return false;
  const bool loaded =
      model_.Load([&](tilecore::TileSet& set) { return LoadTileFile(set, local, ui_); });
  // StartOver runs even when loading failed, so the history is restarted either way; only `loaded`
  // decides the result.
  StartOver();
  ShowTileColumns();
  const editorui::AttrNamesOfFile names = editorui::ReadAttrNamesOf(local);
  model_.SetAttrNames(names.names);
  QStringList said;
  // A short file opens as it always did, but not unseen.
  if (loaded && model_.set().shortBy > 0)
    said << editorui::ShortFileText(local, model_.set().shortBy);
  // unreadNames_ is set only when the tiles loaded but their names file had a problem.
  if (loaded && !names.problem.isEmpty()) {
    unreadNames_ = tilecore::AttrNamesPath(local);
    said << names.problem;
  }
  if (!said.isEmpty()) emit statusMessage(said.join(QStringLiteral(" · ")));
  return loaded;
}

bool CTesselDoc::OnSaveDocument(const QString& path) {
  // Every failure is said once: a save that fails in silence lets the user believe the work
  // was kept. The document stays modified.
  const std::string local = LocalPath(path);
  // True only when this save goes to the names file that failed to read at open; a Save As to
  // another file gives false.
  const bool keepNames = tilecore::AttrNamesPath(local) == unreadNames_;
  if (!editorui::SaveTileFilesOrSay(model_.set(), model_.attrNames(), keepNames, local, ui_,
                                    messages_))
    return false;
  // A save that named a bit has written that names file, so it no longer counts as unread.
  if (keepNames && tilecore::AnyNamed(model_.attrNames())) unreadNames_.clear();
  columns_.Saved(local);
  SetModifiedFlag(false);
  return true;
}

// A command the tile editor has always counted as a change counts as one even when it changed
// nothing, so that the flag never says less than it did.
void CTesselDoc::Edit(const char* stepName, const std::function<bool(tilecore::TileSet&)>& run,
                      editorui::TilePixels pixels) {
  // When run returns true but EditWholeSet reports no step, the document is still marked modified
  // through SetModifiedFlag(true).
  bool counts = false;
  const bool stepped = editorui::EditWholeSet(
      model_, history_, stepName, [&](tilecore::TileSet& set) { counts = run(set); }, pixels);
  if (counts && !stepped) SetModifiedFlag(true);
}

// The info bar shows as many bits as the new attribute width keeps: it follows the model.
void CTesselDoc::OnChangeFormat() {
  Edit(editorui::kStepChangeFormat, [this](tilecore::TileSet& set) {
    return tilecore::EditTileFormat(set.format, tilecore::LayoutMode::ChangeLayout, ui_);
  });
}

void CTesselDoc::OnAddTileFile() {
  Edit(editorui::kStepAddTileFile, [this](tilecore::TileSet& set) {
    // Only MergeResult::Merged counts as a change.
    return tilecore::MergeTileFile(set, tilecore::EditorKind::TileEditor, ui_) ==
           tilecore::MergeResult::Merged;
  });
}

void CTesselDoc::OnAddPicture() { ImportPicture(editorui::kStepAddPicture, {}); }

void CTesselDoc::OnReplacePicture() {
  ImportPicture(editorui::kStepReplacePicture, {.grid = {}, .replace = true});
}

// The picture first, then how its tiles lie in it; a Cancel of either imports nothing. The
// palette and the tiles change in the same step; the status bar says what else happened.
void CTesselDoc::ImportPicture(const char* stepName, tilecore::PictureImportRequest request) {
  const auto picture = tilecore::ChoosePicture(ui_);
  if (!picture) return;
  const auto grid = editorui::AskPictureGrid(profile_, messages_, runner_, DialogParent());
  if (!grid) return;
  request.grid = *grid;
  tilecore::PictureImportReport report;
  bool done = false;
  // Only a picture that lays out the whole set gives it a natural row length.
  const bool wholeSet = request.replace || model_.count() == 0;
  const auto pixels =
      request.replace ? editorui::TilePixels::MayChange : editorui::TilePixels::Kept;
  Edit(
      stepName,
      [&](tilecore::TileSet& set) {
        done = tilecore::ImportPictureTilesFrom(set, picture->path, ui_, request, &report) ==
               tilecore::ImportResult::Done;
        return done;
      },
      pixels);
  // A failed or cancelled import changes no columns and shows no message.
  if (!done) return;
  if (wholeSet && report.columns > 0) {
    columns_.SetNatural(LocalPath(GetPathName()), static_cast<int>(report.columns));
    ShowTileColumns();
  }
  QStringList said;
  if (report.paletteTaken)
    said << QCoreApplication::translate("editorui", editorui::kPicturePaletteTaken);
  if (report.mapped)
    said << QCoreApplication::translate("editorui", editorui::kPictureColoursMapped);
  if (request.replace)
    said << QCoreApplication::translate("editorui", editorui::kTilesReplaced).arg(report.changed);
  if (!said.isEmpty()) emit statusMessage(said.join(QStringLiteral(" · ")));
}

void CTesselDoc::OnLoadPalette() {
  Edit(editorui::kStepLoadPalette, [this](tilecore::TileSet& set) {
    return tilecore::ImportPalette(set, ui_) == tilecore::ImportResult::Done;
  });
}

void CTesselDoc::OnSaveBitmap() {
  // errno is read right after the failure is returned, before any other call can change it.
  if (const auto failed = tilecore::ExportTileBitmapCommand(model_.set(), ui_))
    editorui::ReportSaveFailure(messages_, *failed, errno);
}

void CTesselDoc::OnAttrNames() {
  CAttrNamesDlg dialog(messages_, DialogParent());
  dialog.names = model_.attrNames();
  if (dialog.DoModal(runner_) == appframe::kIdOk) SetAttrNames(dialog.names);
}

QWidget* CTesselDoc::DialogParent() const {
  const QList<editorui::CTesselView*> views = Views();
  return views.isEmpty() ? QApplication::activeWindow() : views.first()->window();
}

void CTesselDoc::SetAttrNames(const tilecore::AttrNames& names) {
  // The command holds both the old and the new names, so undo brings back the old ones.
  if (names != model_.attrNames())
    history_.Push(new editorui::AttrNamesCommand(model_, model_.attrNames(), names));
}

void CTesselDoc::AddView(editorui::CTesselView* view) {
  // A new view gets the remembered column count at once, as ShowTileColumns gives it to the
  // existing ones.
  views_.append(view);
  view->SetFixedColumns(TileColumns());
}

void CTesselDoc::ShowTileColumns() {
  const int columns = TileColumns();
  for (editorui::CTesselView* view : Views()) view->SetFixedColumns(columns);
}

void CTesselDoc::ChooseTileColumns(editorui::CTesselView& view) {
  if (editorui::ChooseTileColumns(view, messages_, runner_, &view))
    columns_.Choose(LocalPath(GetPathName()), view.fixedColumns());
}

QList<editorui::CTesselView*> CTesselDoc::Views() const {
  QList<editorui::CTesselView*> views;
  // A QPointer becomes null when its view is destroyed; skipping those gives only the live views,
  // in the order they were added.
  for (const auto& view : views_) {
    if (view) views.append(view);
  }
  return views;
}

}  // namespace tessel
