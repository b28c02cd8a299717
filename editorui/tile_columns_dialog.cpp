/*
 * Builds the tile-column dialog from a static template and moves values between the public
 * `columns` field and two controls: a fit-to-window check box and a count edit. ChooseTileColumns
 * seeds `columns` from the view, runs the dialog modally and hands the result back to the view
 * only on OK. OnInitDialog splits `columns` into fit_ and count_ before calling the base
 * OnInitDialog. DoDataExchange folds them back into `columns` when saving.
 */
#include "editorui/tile_columns_dialog.h"

#include <QCheckBox>
#include <QLineEdit>

#include "appframe/data_exchange.h"
#include "editorui/tessel_view.h"

namespace editorui {
namespace {

using appframe::ControlKind;

const appframe::DialogTemplate& ColumnsTemplate() {
  static const appframe::ControlTemplate kControls[] = {
      {kIdFitWindow, ControlKind::CheckBox, QT_TRANSLATE_NOOP("editorui", "창 너비에 맞춤"), 7, 7,
       90, 10, appframe::kTabStop | appframe::kGroup},
      {appframe::kNoId, ControlKind::Label, QT_TRANSLATE_NOOP("editorui", "열 수:"), 7, 24, 30, 9},
      {kIdColumnCount, ControlKind::Edit, "", 40, 22, 40, 12,
       appframe::kTabStop | appframe::kNumber},
      {appframe::kIdOk, ControlKind::PushButton, QT_TRANSLATE_NOOP("editorui", "확인"), 110, 6, 50,
       14, appframe::kTabStop | appframe::kGroup | appframe::kDefault},
      {appframe::kIdCancel, ControlKind::PushButton, QT_TRANSLATE_NOOP("editorui", "취소"), 110, 23,
       50, 14, appframe::kTabStop},
  };
  static const appframe::DialogTemplate kTemplate{
      0, QT_TRANSLATE_NOOP("editorui", "타일 열 수"), 167, 44, "굴림", 9, kControls};
  return kTemplate;
}

}  // namespace

CTileColumnsDlg::CTileColumnsDlg(appframe::UserPrompts& messages, QWidget* parent)
    : TemplateDialog(ColumnsTemplate(), messages, parent) {
  auto* fit = Control<QCheckBox>(kIdFitWindow);
  auto* count = Control<QLineEdit>(kIdColumnCount);
  if (fit && count)
    connect(fit, &QCheckBox::toggled, count, [count](bool on) { count->setEnabled(!on); });
}

bool CTileColumnsDlg::OnInitDialog() {
  // A columns value of 0 or below means fit. A positive value also replaces count_, so columns 0
  // leaves the edit showing the default 16.
  fit_ = columns <= 0;
  if (columns > 0) count_ = columns;
  const bool focus = TemplateDialog::OnInitDialog();
  // The edit's enabled state is set straight from fit_, so it does not depend on a toggle signal
  // having fired during the base call.
  if (auto* count = Control<QLineEdit>(kIdColumnCount)) count->setEnabled(!fit_);
  return focus;
}

// The count is read only when it is to be used.
void CTileColumnsDlg::DoDataExchange(appframe::DataExchange& dx) {
  dx.Check(kIdFitWindow, fit_);
  // On saving with fit checked the edit is skipped, so a blank or out-of-range count cannot fail
  // the exchange. Otherwise the count must lie in 1 to kMostTileColumns.
  if (!dx.saving() || !fit_) dx.Integer(kIdColumnCount, count_, 1, kMostTileColumns);
  // Written only when nothing failed, so a rejected count leaves columns as it was. For example,
  // fit checked gives 0, and unchecked with 40 gives 40.
  if (dx.saving() && !dx.failed()) columns = fit_ ? 0 : count_;
}

bool ChooseTileColumns(CTesselView& view, appframe::UserPrompts& messages,
                       appframe::ModalRunner& runner, QWidget* parent) {
  CTileColumnsDlg dialog(messages, parent);
  dialog.columns = view.fixedColumns();
  if (dialog.DoModal(runner) != appframe::kIdOk) return false;
  view.SetFixedColumns(dialog.columns);
  return true;
}

}  // namespace editorui
