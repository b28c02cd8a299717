/*
 * Builds the resize dialog from a static control template and exchanges the new width, height and
 * anchor with it. Each side is limited to 1..largestSide_, and then the width and height together
 * are checked against what the map model can hold.
 */
#include "editorui/map_size_dialog.h"

#include <QCoreApplication>
#include <QLocale>

#include "appframe/data_exchange.h"
#include "mapcore/map_grid.h"

namespace editorui {
namespace {

using appframe::ControlKind;
using appframe::kTabStop;

constexpr const char* kMapTooLarge = QT_TRANSLATE_NOOP(
    "editorui", "지도가 너무 큽니다. 가로 칸 수와 세로 칸 수를 곱해 %1을(를) 넘을 수 없습니다.");

const appframe::DialogTemplate& SizeTemplate() {
  // Anchor button kIdAnchorFirst + n stands for anchor value n, counted row by row, which dx.Radio
  // relies on.
  static const appframe::ControlTemplate kControls[] = {
      {appframe::kNoId, ControlKind::Label, QT_TRANSLATE_NOOP("editorui", "가로:"), 7, 9, 24, 9},
      {kIdResizeWidth, ControlKind::Edit, "", 34, 7, 44, 12, kTabStop | appframe::kNumber},
      {appframe::kNoId, ControlKind::Label, QT_TRANSLATE_NOOP("editorui", "세로:"), 7, 26, 24, 9},
      {kIdResizeHeight, ControlKind::Edit, "", 34, 24, 44, 12, kTabStop | appframe::kNumber},
      {appframe::kNoId, ControlKind::GroupBox, QT_TRANSLATE_NOOP("editorui", "기준"), 86, 4, 62,
       56},
      {kIdAnchorFirst, ControlKind::RadioButton, "", 96, 16, 12, 10, kTabStop | appframe::kGroup},
      {kIdAnchorFirst + 1, ControlKind::RadioButton, "", 112, 16, 12, 10},
      {kIdAnchorFirst + 2, ControlKind::RadioButton, "", 128, 16, 12, 10},
      {kIdAnchorFirst + 3, ControlKind::RadioButton, "", 96, 30, 12, 10},
      {kIdAnchorFirst + 4, ControlKind::RadioButton, "", 112, 30, 12, 10},
      {kIdAnchorFirst + 5, ControlKind::RadioButton, "", 128, 30, 12, 10},
      {kIdAnchorFirst + 6, ControlKind::RadioButton, "", 96, 44, 12, 10},
      {kIdAnchorFirst + 7, ControlKind::RadioButton, "", 112, 44, 12, 10},
      {kIdAnchorFirst + 8, ControlKind::RadioButton, "", 128, 44, 12, 10},
      {appframe::kIdOk, ControlKind::PushButton, QT_TRANSLATE_NOOP("editorui", "확인"), 156, 7, 50,
       14, kTabStop | appframe::kGroup | appframe::kDefault},
      {appframe::kIdCancel, ControlKind::PushButton, QT_TRANSLATE_NOOP("editorui", "취소"), 156, 24,
       50, 14, kTabStop},
  };
  // The template is built on first use and kept, so every resize dialog refers to the same one.
  static const appframe::DialogTemplate kTemplate{
      0, QT_TRANSLATE_NOOP("editorui", "맵 크기 변경"), 213, 66, "굴림", 9, kControls};
  return kTemplate;
}

}  // namespace

CMapSizeDlg::CMapSizeDlg(std::int32_t largestSide, appframe::UserPrompts& messages, QWidget* parent)
    : TemplateDialog(SizeTemplate(), messages, parent), largestSide_(largestSide) {}

// The side range checks run first. The map size check runs only when saving and when neither side
// has already failed, so only one error is raised. Example: 4000 x 4000 passes both side checks
// when largestSide_ is at least 4000, yet still fails if 16,000,000 cells exceed kMaxMapCells.
void CMapSizeDlg::DoDataExchange(appframe::DataExchange& dx) {
  dx.Integer(kIdResizeWidth, width, 1, largestSide_);
  dx.Integer(kIdResizeHeight, height, 1, largestSide_);
  // The limit is formatted with the C locale so it appears as plain digits, and the error is tied
  // to the width edit.
  if (dx.saving() && !dx.failed() && !mapcore::IsValidMapSize(width, height))
    dx.Fail(Control(kIdResizeWidth), QCoreApplication::translate("editorui", kMapTooLarge)
                                         .arg(QLocale::c().toString(mapcore::kMaxMapCells)));
  // anchor receives the index of the checked button, counted from kIdAnchorFirst.
  dx.Radio(kIdAnchorFirst, anchor);
}

}  // namespace editorui
