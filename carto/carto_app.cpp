/*
 * Runs the map editor application. It makes the one map document through its document manager,
 * builds the main frame and its two views around it, restores zoom and grid from the profile, and
 * opens a map named on the command line. Once the window is shown it offers orphaned recovery
 * files and recovers at most one of them. Teardown discards the recovery writer's work, then
 * closes the frame before the documents.
 */
#include "carto/carto_app.h"

#include "appframe/command_ids.h"
#include "appframe/document_strings.h"
#include "appframe/file_names.h"
#include "appframe/modal_runner.h"
#include "appframe/status_bar.h"
#include "carto/about_dialog.h"
#include "carto/carto_doc.h"
#include "carto/carto_strings.h"
#include "carto/carto_view.h"
#include "carto/main_frame.h"
#include "editorui/recovery_jobs.h"
#include "editorui/recovery_question.h"
#include "editorui/recovery_writer.h"
#include "editorui/tessel_view.h"
#include "editorui/tile_info_bar.h"
#include "editorui/view_commands.h"
#include "editorui/view_settings.h"

namespace carto {

// The factory runs when manager_ makes a document, and gives the document the app's ui_, prompts_
// and recovery store_.
CCartoApp::CCartoApp(appframe::ModalRunner& runner)
    : EditorApp(QString::fromUtf8(kAppTitle), tilecore::EditorKind::MapEditor, kRecentFileCount,
                runner),
      manager_(
          appframe::DocumentStrings::Parse(QString::fromUtf8(kDocStrings)),
          [this] { return std::make_unique<CCartoDoc>(ui_, prompts_, &store_); }, prompts_,
          &profile_.RecentFiles(),
          /*numberUntitled=*/false) {}

CCartoApp::~CCartoApp() {
  // A normal end: the unsaved work was either saved or given up when the frame closed.
  if (editorui::RecoveryWriter* recovery = Recovery()) {
    recovery->Discard();
    // Blocks until the writer's pending work is done, while doc_ and its writer still exist.
    recovery->Wait();
  }
  // Windows go before the document they show.
  frame_.reset();
  manager_.CloseAllDocuments();
}

// Null until InitInstance makes the document, or when NewDocument failed.
editorui::RecoveryWriter* CCartoApp::Recovery() const { return doc_ ? doc_->Recovery() : nullptr; }

bool CCartoApp::InitInstance(const QStringList& arguments) {
  // The profile is loaded first because the zoom and grid settings below read it.
  profile_.Load();
  doc_ = static_cast<CCartoDoc*>(manager_.NewDocument());
  if (!doc_) return false;
  infoBar_ = std::make_unique<editorui::CTileInfoBar>(editorui::TileViewRole::MapEditor);
  frame_ = std::make_unique<CMainFrame>();
  // The frame is built on the document and the info bar, so both must exist first; a failed create
  // ends start-up.
  if (!frame_->OnCreate(*doc_, *infoBar_, ui_, printing_)) return false;
  // The tile pane draws as tessel's views do, when "보기에서 그리기" is on.
  frame_->GetTileView()->SetDrawingTools(&tools_);
  frame_->AddDrawingDocks(tools_, runner_, *infoBar_);
  frame_->SetApplicationTarget(this);
  AttachWindow(frame_.get());

  CCartoView* map = frame_->GetMapView();
  editorui::KeepZoom(*map, profile_, editorui::kMapViewZoomKey);
  editorui::KeepZoom(*frame_->GetTileView(), profile_, editorui::kTileViewZoomKey);
  ShowGrid(editorui::GridKept(profile_));
  frame_->UpdateCommandUI();
  if (editorui::RecoveryWriter* recovery = Recovery()) {
    QObject::connect(recovery, &editorui::RecoveryWriter::writeFailed, frame_.get(),
                     [this] { frame_->Status()->showMessage(editorui::RecoveryFailedText()); });
  }
  // Only the first argument is opened; any others are ignored.
  if (!arguments.isEmpty()) doc_->OpenMapFrom(appframe::FileNameBytes(arguments.first()));

  // OfferRecoveries is handed to ShowMainWindow rather than called here, so the recovery questions
  // come after the frame is built and any map is opened.
  ShowMainWindow(*frame_, [this] { OfferRecoveries(); });
  map->setFocus(Qt::OtherFocusReason);
  return true;
}

bool CCartoApp::OfferRecoveries() {
  const std::vector<editorui::RecoveryEntry> entries =
      store_.TakeOrphans(editorui::MapRecoveryFiles());
  const std::vector<editorui::RecoveryAnswer> answers = editorui::AskRecoveries(
      entries, QString::fromUtf8(kAppTitle), /*oneAtATime=*/true, runner_, frame_.get());
  bool recovered = false;
  std::vector<std::string> doomed;
  // Recovers at most one entry: after a success, later Recover answers are passed over, but one
  // that fails lets the next be tried. For example, the answers Recover, Recover, Delete recover
  // the first entry and remove the third.
  for (std::size_t k = 0; k < answers.size(); ++k) {
    if (answers[k] == editorui::RecoveryAnswer::Recover && !recovered)
      recovered = Recover(entries[k]);
    if (answers[k] == editorui::RecoveryAnswer::Delete) doomed.push_back(entries[k].base);
  }
  editorui::RecoveryStore::Remove(doomed);
  store_.FinishOffer();
  return recovered;
}

bool CCartoApp::Recover(const editorui::RecoveryEntry& entry) {
  editorui::RecoveryWriter* recovery = Recovery();
  // The map shown (one named on the command line) gives way only after its own question.
  if (!entry.Recoverable() || !recovery || !doc_->SaveModified()) return false;
  if (!doc_->RecoverMap(entry.base + editorui::kRecoveryMapExt,
                        entry.base + editorui::kRecoveryTileExt, entry.info.originalPath,
                        entry.info.layoutPending))
    return false;
  // The writer takes over the recovered files and writes them at once, and the call waits until it
  // is done.
  recovery->Adopt(entry.base);
  recovery->WriteNow();
  recovery->Wait();
  return true;
}

// One switch for both panes, kept between runs.
void CCartoApp::ShowGrid(bool shown) {
  // Saved to the profile first, then applied to the map and tile panes alike.
  editorui::KeepGrid(profile_, shown);
  frame_->GetMapView()->SetGrid(shown);
  frame_->GetTileView()->SetGrid(shown);
}

void CCartoApp::OnAppAbout() {
  CAboutDlg about(prompts_, frame_.get());
  about.DoModal(runner_);
}

}  // namespace carto
