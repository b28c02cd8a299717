#include "tessel/about_dialog.h"

#include <QLabel>

#include "tessel/about_template.h"
#include "tessel/tessel_icons.h"

namespace tessel {

CAboutDlg::CAboutDlg(appframe::UserPrompts& messages, QWidget* parent)
    : TemplateDialog(AboutTemplate(), messages, parent) {
  if (auto* icon = Control<QLabel>(kIdAboutIcon)) {
    icon->setPixmap(ProgramPixmap(32));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // An icon keeps its own size, whatever the dialog units come to.
    icon->resize(icon->size().expandedTo(QSize(32, 32)));
  }
}

}  // namespace tessel
