#include "tessel/tessel_app.h"

#include <QCoreApplication>
#include <QEvent>

#include "appframe/child_frame.h"
#include "appframe/command_ids.h"
#include "appframe/document_strings.h"
#include "appframe/file_names.h"
#include "appframe/modal_runner.h"
#include "appframe/status_bar.h"
#include "editorui/drawing_docks.h"
#include "editorui/recovery_jobs.h"
#include "editorui/recovery_question.h"
#include "editorui/recovery_writer.h"
#include "editorui/tessel_view.h"
#include "editorui/tile_info_bar.h"
#include "editorui/view_commands.h"
#include "editorui/view_settings.h"
#include "tessel/about_dialog.h"
#include "tessel/main_frame.h"
#include "tessel/tessel_doc.h"
#include "tessel/tessel_strings.h"

namespace tessel {

CTesselApp::CTesselApp(appframe::ModalRunner& runner, editorui::TileDragRunner* drags)
    : EditorApp(QString::fromUtf8(kAppTitle), tilecore::EditorKind::TileEditor, kRecentFileCount,
                runner),
      drags_(drags ? *drags : execDrags_),
      manager_(
          appframe::DocumentStrings::Parse(QString::fromUtf8(kDocStrings)),
          [this] { return MakeDocument(); }, prompts_, &profile_.RecentFiles()) {}

CTesselApp::~CTesselApp() {
  // Windows go before the documents they show.
  frame_.reset();
  // A normal end: each document's recovery entry goes, and its writer's thread ends now, not
  // with a deletion that may wait for an event loop that no longer runs.
  for (appframe::Document* document : manager_.Documents()) {
    if (editorui::RecoveryWriter* writer = static_cast<CTesselDoc*>(document)->Recovery()) {
      writer->Discard();
      writer->Wait();
    }
  }
  manager_.CloseAllDocuments();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<appframe::Document> CTesselApp::MakeDocument() {
  auto doc =
      std::make_unique<CTesselDoc>(ui_, prompts_, runner_, profile_, startUp_, recovery_.get());
  QObject::connect(doc.get(), &CTesselDoc::statusMessage, frame_.get(),
                   [this](const QString& text) { frame_->Status()->showMessage(text); });
  // The bar names the document: a new name (Save As) must show there too.
  QObject::connect(
      doc.get(), &appframe::Document::titleChanged, infoBar_.get(),
      [bar = infoBar_.get(), owner = static_cast<editorui::TileViewOwner*>(doc.get())] {
        if (bar->owner() == owner) bar->Refresh();
      });
  if (doc->Recovery()) {
    QObject::connect(doc->Recovery(), &editorui::RecoveryWriter::writeFailed, frame_.get(),
                     [this] { frame_->Status()->showMessage(editorui::RecoveryFailedText()); });
  }
  return doc;
}

QWidget* CTesselApp::MakeView(appframe::Document& document) {
  auto& doc = static_cast<CTesselDoc&>(document);
  auto* view = new editorui::CTesselView(editorui::TileViewRole::TileEditor, doc, prompts_);
  view->SetDragRunner(&drags_);
  view->SetDrawingTools(&tools_);
  view->AttachPrinting(printing_);
  editorui::KeepZoom(*view, profile_, editorui::kTileViewZoomKey);
  view->SetGrid(editorui::GridKept(profile_));
  QObject::connect(view, &editorui::CTesselView::pointerText, frame_->Status(),
                   &appframe::StatusBar::SetPosition);
  doc.AddView(view);
  view->OnCommand(editorui::kViewTileColumns, [&doc, view] { doc.ChooseTileColumns(*view); });
  // The bar shows the document of the view used last.
  QObject::connect(view, &editorui::CTesselView::used, infoBar_.get(),
                   [bar = infoBar_.get(), &doc] { bar->Bind(doc); });
  return view;
}

bool CTesselApp::InitInstance(const QStringList& arguments) {
  profile_.Load();
  recovery_ = std::make_unique<editorui::RecoveryStore>("tessel");
  infoBar_ = std::make_unique<editorui::CTileInfoBar>(editorui::TileViewRole::TileEditor);
  frame_ = std::make_unique<CMainFrame>(
      manager_, [this](appframe::Document& document) { return MakeView(document); });
  if (!frame_->OnCreate(*infoBar_)) return false;
  editorui::AddDrawingDocks(*frame_, tools_, runner_, *infoBar_, *frame_->Status());
  frame_->SetApplicationTarget(this);
  printing_.AddSetupCommand(*this, frame_.get());
  AttachWindow(frame_.get());

  // A file that cannot be opened has been said; the editor goes on without it, as after a
  // failed open.
  if (!arguments.isEmpty()) {
    manager_.OpenDocumentFile(arguments.first());
  } else {
    manager_.NewDocument();
  }

  ShowMainWindow(*frame_, [this] { OfferRecoveries(); });
  return true;
}

void CTesselApp::OfferRecoveries() {
  const std::vector<editorui::RecoveryEntry> entries =
      recovery_->TakeOrphans(editorui::TileRecoveryFiles());
  const std::vector<editorui::RecoveryAnswer> answers = editorui::AskRecoveries(
      entries, QString::fromUtf8(kAppTitle), /*oneAtATime=*/false, runner_, frame_.get());
  std::vector<std::string> doomed;
  for (std::size_t k = 0; k < answers.size(); ++k) {
    if (answers[k] == editorui::RecoveryAnswer::Recover) Recover(entries[k]);
    if (answers[k] == editorui::RecoveryAnswer::Delete) doomed.push_back(entries[k].base);
  }
  editorui::RecoveryStore::Remove(doomed);
  recovery_->FinishOffer();
}

bool CTesselApp::Recover(const editorui::RecoveryEntry& entry) {
  if (!entry.Recoverable()) return false;
  QString title = QString::fromStdString(entry.info.title);
  if (title.isEmpty()) title = manager_.strings().UntitledTitle(0);
  const QString original = appframe::FileNameFromBytes(entry.info.originalPath);
  // The same file opened from the command line gives way, unless it was changed meanwhile.
  if (appframe::Document* open = original.isEmpty() ? nullptr : manager_.FindByPath(original)) {
    if (open->IsModified()) return false;
    manager_.CloseDocument(open);
  }
  auto* doc = static_cast<CTesselDoc*>(manager_.OpenRecovered(
      QString::fromStdString(entry.base + editorui::kRecoveryTileExt), original, title));
  // Without a writer of its own the work has no other copy: the old entry stays.
  if (!doc || !doc->Recovery()) return false;
  doc->Recovery()->Adopt(entry.base);
  doc->Recovery()->WriteNow();
  doc->Recovery()->Wait();
  return true;
}

// One switch for every window, kept between runs.
void CTesselApp::ShowGrid(bool shown) {
  editorui::KeepGrid(profile_, shown);
  for (appframe::ChildFrame* child : frame_->ChildFrames()) {
    if (auto* view = qobject_cast<editorui::CTesselView*>(child->View())) view->SetGrid(shown);
  }
}

void CTesselApp::OnAppAbout() {
  CAboutDlg about(prompts_, frame_.get());
  about.DoModal(runner_);
}

}  // namespace tessel
