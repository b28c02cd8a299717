#include "carto/about_dialog.h"

#include <QLabel>

#include "carto/about_template.h"
#include "carto/carto_icons.h"

namespace carto {

CAboutDlg::CAboutDlg(appframe::UserPrompts& messages, QWidget* parent)
    : TemplateDialog(AboutTemplate(), messages, parent) {
  if (auto* icon = Control<QLabel>(kIdAboutIcon)) {
    icon->setPixmap(ProgramPixmap(32));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // An icon keeps its own size, whatever the dialog units come to.
    icon->resize(icon->size().expandedTo(QSize(32, 32)));
  }
}

}  // namespace carto
