#include "carto/carto_app.h"

#include <QGuiApplication>
#include <QScreen>

#include "appframe/command_ids.h"
#include "appframe/document_strings.h"
#include "appframe/file_names.h"
#include "appframe/modal_runner.h"
#include "carto/about_dialog.h"
#include "carto/carto_doc.h"
#include "carto/carto_strings.h"
#include "carto/carto_view.h"
#include "carto/main_frame.h"
#include "editorui/tile_info_bar.h"
#include "editorui/tile_view.h"

namespace carto {

CCartoApp::CCartoApp(appframe::ModalRunner& runner)
    : runner_(runner),
      profile_(QString::fromUtf8(kAppTitle), kRecentFileCount),
      ui_(QString::fromUtf8(kAppTitle), tilecore::EditorKind::MapEditor, runner),
      files_(ui_.messages(), runner),
      prompts_(QString::fromUtf8(kAppTitle), runner, files_),
      manager_(
          appframe::DocumentStrings::Parse(QString::fromUtf8(kDocStrings)),
          [] { return std::make_unique<CCartoDoc>(); }, prompts_, &profile_.RecentFiles(),
          /*numberUntitled=*/false),
      printing_([this](QDialog& dialog) { return runner_.Run(dialog); }, &profile_) {
  OnCommand(appframe::kAppAbout, [this] { OnAppAbout(); });
}

CCartoApp::~CCartoApp() {
  // Windows go before the document they show.
  frame_.reset();
  manager_.CloseAllDocuments();
}

bool CCartoApp::InitInstance(const QStringList& arguments) {
  profile_.Load();
  doc_ = static_cast<CCartoDoc*>(manager_.NewDocument());
  if (!doc_) return false;
  infoBar_ = std::make_unique<editorui::CTileInfoBar>(editorui::TileViewRole::MapEditor);
  frame_ = std::make_unique<CMainFrame>();
  if (!frame_->OnCreate(*infoBar_, ui_, printing_)) return false;
  frame_->SetApplicationTarget(this);
  frame_->SetDocument(doc_);
  ui_.SetParentWindow(frame_.get());
  files_.SetParent(frame_.get());
  prompts_.SetParent(frame_.get());

  CCartoView* map = frame_->GetMapView();
  map->SetFileHandler([this](const mapcore::MapDocument& m, bool succeeded) {
    if (doc_) doc_->FollowMap(m, succeeded);
  });
  frame_->AddCloseGuard(
      [map = QPointer<CCartoView>(map)] { return !map || map->AskSaveOnClose(); });

  if (!arguments.isEmpty()) { map->OpenMapFrom(appframe::FileNameBytes(arguments.first())); }

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    frame_->resize(area.width() * 3 / 4, area.height() * 3 / 4);
  }
  frame_->show();
  map->setFocus(Qt::OtherFocusReason);
  return true;
}

void CCartoApp::ExitInstance() { profile_.Save(); }

void CCartoApp::OnAppAbout() {
  CAboutDlg about(ui_.messages(), frame_.get());
  about.DoModal(runner_);
}

}  // namespace carto
