#pragma once
// The About box on template 100: no data of its own; OK or Esc closes it.

#include "appframe/template_dialog.h"

namespace carto {

class CAboutDlg : public appframe::TemplateDialog {
 public:
  CAboutDlg(appframe::UserPrompts& messages, QWidget* parent = nullptr);
};

}  // namespace carto
