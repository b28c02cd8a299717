/*
 * Builds the tile editor's command table. Each row gives an id, a menu text and a prompt, marked
 * for translation in the "tessel" context but stored untranslated, and each prompt holds two texts
 * split at a newline. Rows with empty texts still make their ids known commands, so keys bound to
 * them are taken rather than passed on to a view. The table is then joined with accelerator table
 * 128 and the views' shared commands.
 */
#include "tessel/tessel_commands.h"

#include <QtGlobal>

#include "appframe/accelerators.h"
#include "appframe/command_ids.h"
#include "editorui/view_commands.h"
#include "tessel/tessel_ids.h"

namespace tessel {

using namespace appframe;

namespace {

// Id, menu text, prompt. Commands reached only by keys have neither text nor prompt.
const CommandInfo kCommandRows[] = {
    {kFileNew,
     QT_TRANSLATE_NOOP("tessel", "새 파일(&N)\tCtrl+N"),
     {},
     QT_TRANSLATE_NOOP("tessel", "새 문서를 작성합니다.\n새 파일")},
    {kFileOpen,
     QT_TRANSLATE_NOOP("tessel", "열기(&O)...\tCtrl+O"),
     {},
     QT_TRANSLATE_NOOP("tessel", "기존 문서를 엽니다.\n열기")},
    {kFileClose,
     QT_TRANSLATE_NOOP("tessel", "닫기(&C)"),
     {},
     QT_TRANSLATE_NOOP("tessel", "실행중인 문서를 닫습니다.\n닫기")},
    {kFileSave,
     QT_TRANSLATE_NOOP("tessel", "저장(&S)\tCtrl+S"),
     {},
     QT_TRANSLATE_NOOP("tessel", "실행 중인 문서를 저장합니다.\n저장")},
    {kFileSaveAs,
     QT_TRANSLATE_NOOP("tessel", "다른 이름으로 저장(&A)..."),
     {},
     QT_TRANSLATE_NOOP("tessel", "실행 중인 문서를 다른 이름으로 저장합니다.\n다른 이름으로 저장")},
    {kSaveBitmap,
     QT_TRANSLATE_NOOP("tessel", "비트맵 파일로 저장"),
     {},
     QT_TRANSLATE_NOOP("tessel", "타일을 비트맵 파일(.bmp)로 저장해 줍니다.\nbmp로 저장")},
    {kChangeFormat,
     QT_TRANSLATE_NOOP("tessel", "파일포맷 변경"),
     {},
     QT_TRANSLATE_NOOP("tessel", "파일포맷을 변경합니다.\n파일포맷 변경")},
    {kFilePrint,
     QT_TRANSLATE_NOOP("tessel", "인쇄(&P)...\tCtrl+P"),
     {},
     QT_TRANSLATE_NOOP("tessel", "실행 중인 문서를 인쇄합니다.\n인쇄")},
    {kFilePrintDirect, "", {}, ""},
    {kFilePrintPreview,
     QT_TRANSLATE_NOOP("tessel", "미리 보기(&V)"),
     {},
     QT_TRANSLATE_NOOP("tessel", "인쇄할 내용을 화면으로 미리 봅니다.\n미리 보기")},
    {kFilePrintSetup,
     QT_TRANSLATE_NOOP("tessel", "인쇄 설정(&R)..."),
     {},
     QT_TRANSLATE_NOOP("tessel", "프린터 및 인쇄 옵션을 바꿉니다.\n인쇄 설정")},
    {kFileMruFirst,
     QT_TRANSLATE_NOOP("tessel", "최근 파일"),
     {},
     QT_TRANSLATE_NOOP("tessel", "이 문서 열기")},
    {kAppExit,
     QT_TRANSLATE_NOOP("tessel", "종료(&X)"),
     {},
     QT_TRANSLATE_NOOP("tessel", "문서를 저장할지 물어보고 응용 프로그램을 종료합니다.\n종료")},
    {kAddPicture,
     QT_TRANSLATE_NOOP("tessel", "그림파일 추가시킴"),
     {},
     QT_TRANSLATE_NOOP("tessel", "그림화일을 타일로 추가시킵니다.\n그림추가")},
    {kReplacePicture,
     QT_TRANSLATE_NOOP("tessel", "그림으로 타일 바꾸기..."),
     {},
     QT_TRANSLATE_NOOP("tessel", "고친 그림으로 같은 번호의 타일을 바꿉니다.\n그림으로 바꾸기")},
    {kAddTileFile,
     QT_TRANSLATE_NOOP("tessel", "타일파일 추가시킴"),
     {},
     QT_TRANSLATE_NOOP("tessel", "타일 파일을 추가시킴니다.\n타일추가")},
    {kLoadPalette,
     QT_TRANSLATE_NOOP("tessel", "팔렛읽어오기"),
     {},
     QT_TRANSLATE_NOOP("tessel", "팔렛을 읽어옵니다.\n팔렛 읽어오기")},
    {kDeleteTile,
     QT_TRANSLATE_NOOP("tessel", "타일 삭제"),
     {},
     QT_TRANSLATE_NOOP("tessel", "타일 삭제\n타일 삭제")},
    {kDuplicateTile,
     QT_TRANSLATE_NOOP("tessel", "타일 복제"),
     {},
     QT_TRANSLATE_NOOP("tessel", "타일 복제\n타일 복제")},
    {kViewToolbar,
     QT_TRANSLATE_NOOP("tessel", "도구모음줄(&T)"),
     {},
     QT_TRANSLATE_NOOP("tessel", "도구모음줄을 보이거나 감춥니다.\n도구모음줄 전환")},
    {kViewStatusBar,
     QT_TRANSLATE_NOOP("tessel", "상태표시줄(&S)"),
     {},
     QT_TRANSLATE_NOOP("tessel", "상태표시줄을 보이거나 감춥니다.\n상태표시줄 전환")},
    {kWindowNew,
     QT_TRANSLATE_NOOP("tessel", "새 창(&N)"),
     {},
     QT_TRANSLATE_NOOP("tessel", "실행 중인 문서를 위해 또 하나의 창을 엽니다.\n새 창")},
    {kWindowCascade,
     QT_TRANSLATE_NOOP("tessel", "계단식(&C)"),
     {},
     QT_TRANSLATE_NOOP("tessel", "창이 겹치도록 계단식으로 배열합니다.\n계단식")},
    {kWindowTileHorz,
     QT_TRANSLATE_NOOP("tessel", "바둑판식(&T)"),
     {},
     QT_TRANSLATE_NOOP("tessel", "창을 겹치지 않도록 바둑판식으로 배열합니다.\n바둑판식")},
    {kWindowArrange,
     QT_TRANSLATE_NOOP("tessel", "아이콘 정렬(&A)"),
     {},
     QT_TRANSLATE_NOOP("tessel", "창의 아래쪽에 아이콘을 정렬합니다.\n아이콘 정렬")},
    {kAppAbout,
     QT_TRANSLATE_NOOP("tessel", "Brix 란??..."),
     {},
     QT_TRANSLATE_NOOP("tessel", "프로그램 정보, 버전 번호 및 저작권을 나타냅니다.\n정보")},
    {kEditUndo,
     QT_TRANSLATE_NOOP("tessel", "실행 취소(&U)\tCtrl+Z"),
     {},
     QT_TRANSLATE_NOOP("tessel", "마지막 작업을 취소합니다.\n실행 취소")},
    {kEditRedo,
     QT_TRANSLATE_NOOP("tessel", "다시 실행(&R)\tCtrl+Y"),
     {},
     QT_TRANSLATE_NOOP("tessel", "취소한 작업을 다시 실행합니다.\n다시 실행")},
    {kEditCut, "", {}, ""},
    {kEditCopy, "", {}, ""},
    {kEditPaste, "", {}, ""},
    {kNextPane, "", {}, ""},
    {kPrevPane, "", {}, ""},
};

}  // namespace

// The table is built once, on the first call, and kept for the program's life; C++ makes that
// first initialization of a function-local static thread-safe, so concurrent first calls still
// build it once.
const std::vector<CommandInfo>& TesselCommands() {
  // Key bindings from Accelerators128 are joined to the rows first, and WithViewCommands is
  // applied to that result; kCommandRows is const, so what is kept is a new vector built from it.
  static const std::vector<CommandInfo> kTable =
      editorui::WithViewCommands(WithAccelerators(kCommandRows, Accelerators128()));
  // Every caller gets a reference to the same vector, valid until static destruction at exit, so a
  // frame may keep it rather than copy it.
  return kTable;
}

}  // namespace tessel
