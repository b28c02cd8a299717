/*
 * The command table that the map editor's menus, toolbar and accelerators read. It is a fixed
 * array of rows (id, menu text, key sequence, prompt). QT_TRANSLATE_NOOP only marks each text for
 * extraction under the context "carto", so the rows hold the untranslated source text. Some menu
 * texts carry a key after a tab, and kTakeStamp carries its Ctrl+B as a key sequence of its own.
 * CartoCommands turns these rows into the finished table once and hands the same table to every
 * caller.
 */
#include "carto/carto_commands.h"

#include <QtGlobal>

#include "appframe/accelerators.h"

#include "appframe/command_ids.h"
#include "carto/carto_ids.h"
#include "editorui/view_commands.h"

namespace carto {

using namespace appframe;

namespace {

// Id, menu text, prompt. Commands reached only by keys have neither text nor prompt.
const CommandInfo kCommandRows[] = {
    {kFileNew,
     QT_TRANSLATE_NOOP("carto", "새 파일(&N)\tCtrl+N"),
     {},
     QT_TRANSLATE_NOOP("carto", "새 문서를 작성합니다.\n새 파일")},
    {kOpenMap,
     QT_TRANSLATE_NOOP("carto", "열기"),
     {},
     QT_TRANSLATE_NOOP("carto", "지도파일을 열어줍니다.\n지도열기")},
    {kSaveMap,
     QT_TRANSLATE_NOOP("carto", "저장"),
     {},
     QT_TRANSLATE_NOOP("carto", "지도파일을 파일을 저장합니다.\n지도저장")},
    {kFileSaveAs,
     QT_TRANSLATE_NOOP("carto", "새이름으로..."),
     {},
     QT_TRANSLATE_NOOP("carto", "실행 중인 문서를 다른 이름으로 저장합니다.\n다른 이름으로 저장")},
    {kSaveMapBitmap,
     QT_TRANSLATE_NOOP("carto", "비트맵 파일로 저장"),
     {},
     QT_TRANSLATE_NOOP("carto", "지도를 비트맵으로 저장합니다.\nbmp로 저장")},
    {kExportTmx,
     QT_TRANSLATE_NOOP("carto", "Tiled 맵으로 내보내기"),
     {},
     QT_TRANSLATE_NOOP("carto",
                       "지도를 Tiled 맵(TMX, TSX, PNG)으로 내보냅니다.\nTiled 맵으로 내보내기")},
    {kMapFormat,
     QT_TRANSLATE_NOOP("carto", "파일포맷 변경"),
     {},
     QT_TRANSLATE_NOOP("carto", "지도파일의 포맷을 변경합니다.\n파일포맷 변경")},
    {kResizeMap,
     QT_TRANSLATE_NOOP("carto", "맵 크기 변경..."),
     {},
     QT_TRANSLATE_NOOP("carto", "지도의 가로, 세로 칸 수를 바꿉니다.\n맵 크기 변경")},
    {kAppExit,
     QT_TRANSLATE_NOOP("carto", "종료(&X)"),
     {},
     QT_TRANSLATE_NOOP("carto", "문서를 저장할지 물어보고 응용 프로그램을 종료합니다.\n종료")},
    {kAddTileFile,
     QT_TRANSLATE_NOOP("carto", "타일파일 추가시킴"),
     {},
     QT_TRANSLATE_NOOP("carto", "타일 파일을 추가시킴니다.\n타일추가")},
    {kLoadPalette,
     QT_TRANSLATE_NOOP("carto", "팔렛읽어오기"),
     {},
     QT_TRANSLATE_NOOP("carto", "팔렛을 읽어옵니다.\n팔렛 읽어오기")},
    {kSaveTiles,
     QT_TRANSLATE_NOOP("carto", "저장"),
     {},
     QT_TRANSLATE_NOOP("carto", "타일을 파일을 저장합니다.\n타일저장")},
    {kSaveTileBitmap,
     QT_TRANSLATE_NOOP("carto", "비트맵 파일로 저장"),
     {},
     QT_TRANSLATE_NOOP("carto", "타일을 비트맵으로 저장합니다.\nbmp로 저장")},
    {kTileFormat,
     QT_TRANSLATE_NOOP("carto", "파일포맷 변경"),
     {},
     QT_TRANSLATE_NOOP("carto", "타일파일의 포맷을 변경합니다.\n파일포맷 변경")},
    {kReloadTiles,
     QT_TRANSLATE_NOOP("carto", "타일파일 다시 읽기"),
     {},
     QT_TRANSLATE_NOOP("carto",
                       "타일파일을 다시 읽어 타일을 번호 그대로 바꿉니다.\n타일파일 다시 읽기")},
    {kEditCopy,
     QT_TRANSLATE_NOOP("carto", "영역 복사(&C)\tCtrl+C"),
     {},
     QT_TRANSLATE_NOOP("carto", "선택영역을 기억해 놓습니다.\n선택영역 복사")},
    {kEditPaste,
     QT_TRANSLATE_NOOP("carto", "영역 붙여넣기(&P)\tCtrl+V"),
     {},
     QT_TRANSLATE_NOOP("carto", "기억된 선택영역을 현재위치로 붙여넣습니다.\n선택영역 붙여넣기")},
    {kFillArea,
     QT_TRANSLATE_NOOP("carto", "영역 채우기"),
     {},
     QT_TRANSLATE_NOOP("carto", "선택된 영역을 현재 타일로 채움니다.\n채우기")},
    {kTakeStamp,
     QT_TRANSLATE_NOOP("carto", "선택영역을 도장으로\tCtrl+B"),
     {QKeySequence(Qt::CTRL | Qt::Key_B)},
     QT_TRANSLATE_NOOP("carto", "선택영역의 타일들을 한 번에 칠하는 도장으로 삼습니다.\n도장")},
    {kViewToolbar,
     QT_TRANSLATE_NOOP("carto", "도구모음줄(&T)"),
     {},
     QT_TRANSLATE_NOOP("carto", "도구모음줄을 보이거나 감춥니다.\n도구모음줄 전환")},
    {kViewStatusBar,
     QT_TRANSLATE_NOOP("carto", "상태표시줄(&S)"),
     {},
     QT_TRANSLATE_NOOP("carto", "상태표시줄을 보이거나 감춥니다.\n상태표시줄 전환")},
    {kViewDrawing,
     QT_TRANSLATE_NOOP("carto", "타일 그리기 창"),
     {},
     QT_TRANSLATE_NOOP("carto", "타일을 그리는 창과 팔레트를 보이거나 감춥니다.\n타일 그리기 창")},
    {kAppAbout,
     QT_TRANSLATE_NOOP("carto", "Quarn 란??..."),
     {},
     QT_TRANSLATE_NOOP("carto", "프로그램 정보, 버전 번호 및 저작권을 나타냅니다.\n정보")},
    {kFileOpen, "", {}, ""},
    {kFileSave, "", {}, ""},
    {kFilePrint, "", {}, ""},
    {kFilePrintDirect, "", {}, ""},
    {kFilePrintPreview, "", {}, ""},
    {kEditUndo,
     QT_TRANSLATE_NOOP("carto", "실행 취소(&U)\tCtrl+Z"),
     {},
     QT_TRANSLATE_NOOP("carto", "마지막 작업을 취소합니다.\n실행 취소")},
    {kEditRedo,
     QT_TRANSLATE_NOOP("carto", "다시 실행(&R)\tCtrl+Y"),
     {},
     QT_TRANSLATE_NOOP("carto", "취소한 작업을 다시 실행합니다.\n다시 실행")},
    {kEditCut, "", {}, ""},
    {kNextPane, "", {}, ""},
    {kPrevPane, "", {}, ""},
};

}  // namespace

// The table lives in a function-local static, so it is built on the first call only. C++ runs that
// first initialisation once even when several threads call at the same time. Every later call
// returns the same vector, and its address stays valid until the program ends.
const std::vector<CommandInfo>& CartoCommands() {
  // The order matters. The keys of Accelerators128() are merged into kCommandRows first, and
  // editorui::WithViewCommands is then applied to that merged table, not to the bare rows.
  static const std::vector<CommandInfo> kTable =
      editorui::WithViewCommands(WithAccelerators(kCommandRows, Accelerators128()));
  // This returns a reference to the one static table, not a copy. The table is never rebuilt, so
  // callers may keep the reference and any pointers into it across calls.
  return kTable;
}

}  // namespace carto
