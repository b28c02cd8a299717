/*
 * Builds, for the frame tests, an MdiMainFrame with a command table, two menu bar layouts, a
 * toolbar order and an info dock. Document and view factories record the commands they receive,
 * and the order things are destroyed in, into `log`. Members are initialised in declaration order,
 * so prompts, recent and log exist before the manager and frame that refer to them. Destruction
 * runs in reverse, so the frame goes before the manager. The constructor finishes wiring the
 * frame, and the tests then drive it through Execute and the menus.
 */
#pragma once
// An MDI frame as the tile editor builds it, over text documents whose views record the
// commands they get.

#include <QImage>
#include <QMdiArea>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "appframe/child_frame.h"
#include "appframe/command_ids.h"
#include "appframe/document_manager.h"
#include "appframe/mdi_main_frame.h"
#include "appframe/recent_file_list.h"
#include "document_fake.h"
#include "user_prompts_fake.h"

namespace appframe::testing {

// Command ids used only by these tests. kDeleteTile is handled by views and kChangeFormat by
// documents.
inline constexpr int kDeleteTile = 61451;
inline constexpr int kChangeFormat = 61449;

// Each entry holds an id, menu text with the shortcut shown after a tab, the key sequences, and a
// prompt. The tests show the part of the prompt before the newline going to the status bar and the
// part after it becoming the tooltip.
inline const CommandInfo kCommands[] = {
    {kFileNew, "새 파일(&N)\tCtrl+N", {QKeySequence("Ctrl+N")}, "새 문서를 작성합니다.\n새 파일"},
    {kFileOpen, "열기(&O)...\tCtrl+O", {QKeySequence("Ctrl+O")}, "기존 문서를 엽니다.\n열기"},
    {kFileClose, "닫기(&C)", {}, "실행중인 문서를 닫습니다.\n닫기"},
    {kFileSave, "저장(&S)\tCtrl+S", {QKeySequence("Ctrl+S")}, "실행 중인 문서를 저장합니다.\n저장"},
    {kFileMruFirst, "최근 파일", {}, "이 문서 열기"},
    {kAppExit, "종료(&X)", {}, "문서를 저장할지 물어보고 응용 프로그램을 종료합니다.\n종료"},
    {kChangeFormat, "파일포맷 변경", {}, "파일포맷을 변경합니다.\n파일포맷 변경"},
    {kDeleteTile, "타일 삭제", {}, "타일 삭제\n타일 삭제"},
    {kViewToolbar, "도구모음줄(&T)", {}, "도구모음줄을 보이거나 감춥니다.\n도구모음줄 전환"},
    {kViewStatusBar, "상태표시줄(&S)", {}, "상태표시줄을 보이거나 감춥니다.\n상태표시줄 전환"},
    {kWindowNew, "새 창(&N)", {}, "실행 중인 문서를 위해 또 하나의 창을 엽니다.\n새 창"},
    {kWindowCascade, "계단식(&C)", {}, "창이 겹치도록 계단식으로 배열합니다.\n계단식"},
    {kWindowTileHorz, "바둑판식(&T)", {}, "창을 겹치지 않도록 바둑판식으로 배열합니다.\n바둑판식"},
    {kWindowArrange, "아이콘 정렬(&A)", {}, "창의 아래쪽에 아이콘을 정렬합니다.\n아이콘 정렬"},
    {kAppAbout, "Brix 란??...", {}, "프로그램 정보, 버전 번호 및 저작권을 나타냅니다.\n정보"},
};

// Menu bar used while no document is open. kFileMruFirst marks where the recent-file items appear,
// and kSeparator entries become separators.
inline const MenuDescription kNoDocumentMenu[] = {
    {"파일(&F)", {kFileNew, kFileOpen, kSeparator, kFileMruFirst, kSeparator, kAppExit}},
    {"보기(&V)", {kViewToolbar, kViewStatusBar}},
    {"도움말(&H)", {kAppAbout}},
};

// Menu bar once a document is open. The Window menu's kWindowList is where the numbered list of
// open windows goes.
inline const MenuDescription kDocumentMenu[] = {
    {"파일(&F)",
     {kFileNew, kFileOpen, kFileClose, kFileSave, kSeparator, kFileMruFirst, kSeparator, kAppExit}},
    {"명령들..", {kDeleteTile}},
    {"보기(&V)", {kViewToolbar, kViewStatusBar}},
    {"창(&W)", {kWindowNew, kWindowCascade, kWindowTileHorz, kWindowArrange, kWindowList}},
    {"도움말(&H)", {kAppAbout}},
};

// Five real buttons with separators between groups, matching the five pictures of StripOf(5).
inline const int kToolbarButtons[] = {kFileNew,    kFileOpen,  kFileSave, kSeparator,
                                      kDeleteTile, kSeparator, kAppAbout};

inline const QString kAppTitle = QStringLiteral("Brix - Zoref's Tile  Editor Ver 1.0");

// A view that knows the tile command and records who got it.
// Its destructor notes whether its document still existed, as a view that lets go of it would.
class RecordingView : public QWidget, public CommandTarget {
 public:
  RecordingView(Document& document, std::vector<QString>& log) : document_(&document), log_(log) {
    // Lets the view take keyboard focus, as the focus checks in the MDI tests expect.
    setFocusPolicy(Qt::StrongFocus);
    OnCommand(kDeleteTile,
              [this] { log_.push_back(QStringLiteral("view of ") + document_->GetTitle()); });
  }
  // The QPointer becomes null once its Document is destroyed. So the text logged here tells
  // whether the view was destroyed before its document or after it.
  ~RecordingView() override {
    log_.push_back(document_ ? QStringLiteral("view gone before its document")
                             : QStringLiteral("view outlived its document"));
  }

 private:
  QPointer<Document> document_;
  std::vector<QString>& log_;
};

struct MdiFixture {
  FakeUserPrompts prompts;
  RecentFileList recent{10};
  std::vector<QString> log;
  // Each new document is a TextDocument that logs its title on kChangeFormat. The raw pointer is
  // captured because the unique_ptr's ownership leaves the lambda when it is returned.
  DocumentManager manager{DocumentStrings::Parse(QStringLiteral(
                              "\nTessel\nTessel\n*.til\n.til\nTessel.Document\nTessel Document")),
                          [this] {
                            auto document = std::make_unique<TextDocument>();
                            TextDocument* raw = document.get();
                            raw->OnCommand(kChangeFormat, [this, raw] {
                              log.push_back(QStringLiteral("document ") + raw->GetTitle());
                            });
                            return document;
                          },
                          prompts, &recent};
  CommandTarget app;
  // The frame calls this factory for each child window it opens, so every window gets a
  // RecordingView that logs into the same `log`.
  MdiMainFrame frame{kAppTitle, kCommands, manager,
                     [this](Document& document) { return new RecordingView(document, log); }};

  MdiFixture() {
    // The application target is set first, so commands such as kAppAbout have a handler at the end
    // of the routing chain.
    frame.SetApplicationTarget(&app);
    frame.SetMenus(kNoDocumentMenu, kDocumentMenu);
    frame.CreateToolBar(kToolbarButtons, StripOf(5));
    frame.CreateInfoDock(new QWidget);
    frame.resize(800, 600);
    app.OnCommand(kAppAbout, [this] { log.push_back(QStringLiteral("about")); });
  }

  // Pictures of distinct colours, so each button's image can be told apart.
  static QImage StripOf(int count) {
    // Cell i covers x from 16i to 16i+15 and is filled with the colour (40i, 255-40i, 7). For
    // example, cell 2 is (80, 175, 7), so every cell differs from its neighbours.
    QImage strip(16 * count, 15, QImage::Format_RGB32);
    for (int i = 0; i < count; ++i) {
      for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 16; ++x) strip.setPixel(16 * i + x, y, qRgb(40 * i, 255 - 40 * i, 7));
    }
    return strip;
  }
};

}  // namespace appframe::testing
