#pragma once
// A script for "타일 열 수...": a fixed count, or 0 to fit the window, then OK.

#include <QCheckBox>
#include <QDialog>

#include "appframe/dialog_template.h"
#include "editorui/tile_columns_dialog.h"
#include "uisupport/modal_scripts.h"
#include "uisupport/scripted_modal_runner.h"

namespace uitest {

inline ScriptedModalRunner::Script ChooseTileColumns(int columns) {
  return [columns](QDialog& d) {
    auto& dialog = dynamic_cast<editorui::CTileColumnsDlg&>(d);
    auto* fit = dialog.Control<QCheckBox>(editorui::kIdFitWindow);
    if (fit->isChecked() != (columns == 0)) Click(fit);
    if (columns > 0) Retype(dialog.Control(editorui::kIdColumnCount), QString::number(columns));
    Click(dialog.Control(appframe::kIdOk));
  };
}

}  // namespace uitest
