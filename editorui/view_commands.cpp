/*
 * Supplies the shared "보기" command rows and attaches their handlers to a command target. The rows
 * carry only text, keys and prompts. AddZoomCommands and AddGridCommand add the behaviour through
 * callbacks the view passes in, so no state is kept here.
 */
#include "editorui/view_commands.h"

#include <QtGlobal>

#include "appframe/command_ids.h"
#include "appframe/command_target.h"
#include "editorui/view_zoom.h"

namespace editorui {

std::span<const appframe::CommandInfo> ViewCommandRows() {
  // QT_TRANSLATE_NOOP only marks these strings for extraction under the "editorui" context; they
  // stay untranslated here, so they must be looked up in that same context where they are shown.
  static const appframe::CommandInfo kRows[] = {
      {kViewZoomIn,
       QT_TRANSLATE_NOOP("editorui", "확대(&I)\tCtrl++"),
       // On a US keyboard "+" is Shift+=: X11 reports it as Plus with Shift still held.
       {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Equal),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus)},
       QT_TRANSLATE_NOOP("editorui", "타일을 한 단계 크게 보여줍니다.\n확대")},
      {kViewZoomOut,
       QT_TRANSLATE_NOOP("editorui", "축소(&O)\tCtrl+-"),
       {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
       QT_TRANSLATE_NOOP("editorui", "타일을 한 단계 작게 보여줍니다.\n축소")},
      {kViewZoomReset,
       QT_TRANSLATE_NOOP("editorui", "원래 크기(&A)\tCtrl+0"),
       {QKeySequence(Qt::CTRL | Qt::Key_0)},
       QT_TRANSLATE_NOOP("editorui", "타일을 원래 크기(1:1)로 보여줍니다.\n원래 크기")},
      {kViewGrid,
       QT_TRANSLATE_NOOP("editorui", "격자(&G)"),
       {},
       QT_TRANSLATE_NOOP("editorui", "칸 사이에 격자를 보이거나 감춥니다.\n격자")},
      {kViewTileColumns,
       QT_TRANSLATE_NOOP("editorui", "타일 열 수..."),
       {},
       QT_TRANSLATE_NOOP("editorui", "타일 창의 한 줄에 보일 타일 수를 정합니다.\n타일 열 수")},
      {appframe::kViewLanguageKorean,
       QT_TRANSLATE_NOOP("editorui", "한국어(&K)"),
       {},
       QT_TRANSLATE_NOOP("editorui", "다음에 시작할 때부터 한국어로 보여줍니다.\n한국어")},
      {appframe::kViewLanguageEnglish,
       QT_TRANSLATE_NOOP("editorui", "English(&E)"),
       {},
       QT_TRANSLATE_NOOP("editorui", "다음에 시작할 때부터 영어로 보여줍니다.\n영어")},
  };
  return kRows;
}

// `rows` is taken by value and the view rows go after the caller's, with no check for ids already
// present.
std::vector<appframe::CommandInfo> WithViewCommands(std::vector<appframe::CommandInfo> rows) {
  const auto view = ViewCommandRows();
  rows.insert(rows.end(), view.begin(), view.end());
  return rows;
}

void AddZoomCommands(appframe::CommandTarget& target, std::function<int()> level,
                     std::function<void(int)> zoomTo) {
  // Each handler reads the level when the command arrives; ZoomIn and ZoomOut stop at the ends, so
  // 8 stays 8.
  target.OnCommand(kViewZoomIn, [level, zoomTo] { zoomTo(ZoomIn(level())); });
  target.OnCommand(kViewZoomOut, [level, zoomTo] { zoomTo(ZoomOut(level())); });
  target.OnCommand(kViewZoomReset, [zoomTo] { zoomTo(1); });
  target.OnUpdate(kViewZoomIn, [level](appframe::CommandState& state) {
    // Disabled only at the top level: at 6 the item is on and leads to 8; at 8 it is off.
    state.enabled = level() < kZoomLevels.back();
  });
  target.OnUpdate(kViewZoomOut, [level](appframe::CommandState& state) {
    state.enabled = level() > kZoomLevels.front();
  });
}

void AddGridCommand(appframe::CommandTarget& target, std::function<bool()> shown,
                    std::function<void(bool)> show) {
  // The new state comes from `shown` each time rather than being stored, so it follows changes
  // made elsewhere.
  target.OnCommand(kViewGrid, [shown, show] { show(!shown()); });
  target.OnUpdate(kViewGrid, [shown](appframe::CommandState& state) {
    state.checkable = true;
    state.checked = shown();
  });
}

}  // namespace editorui
