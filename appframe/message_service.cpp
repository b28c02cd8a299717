/*
 * Shows a QMessageBox that the runner runs and reports whether the affirmative button was pressed,
 * with small tables mapping the enum buttons and icons to Qt's.
 */
#include "appframe/message_service.h"

#include <QMessageBox>

#include "appframe/modal_runner.h"

namespace appframe {
namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

struct ButtonSet {
  QMessageBox::StandardButtons all;
  QMessageBox::StandardButton affirmative;
  QMessageBox::StandardButton escape;  // NoButton: left to Qt (No answers Esc in a Yes/No box)
};

ButtonSet Buttons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::OkCancel:
      return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel};
    case MessageButtons::YesNo:
      return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::NoButton};
    case MessageButtons::Ok: break;
  }
  // Plain Ok: Esc presses Ok, so Show returns true for it as well as for a click.
  return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
}

}  // namespace

QtMessageService::QtMessageService(QString caption, ModalRunner& runner, QWidget* parent)
    : caption_(std::move(caption)), runner_(runner), parent_(parent) {}

bool QtMessageService::Show(const QString& text, MessageButtons buttons, MessageIcon icon) {
  const ButtonSet set = Buttons(buttons);
  QMessageBox box(BoxIcon(icon), caption_, text, set.all, parent_);
  box.setDefaultButton(set.affirmative);
  if (set.escape != QMessageBox::NoButton) box.setEscapeButton(set.escape);
  runner_.Run(box);
  // The answer is read from the button pressed, not the run's result code; closing a Yes/No or
  // OK/Cancel box any other way gives false.
  return box.clickedButton() == box.button(set.affirmative);
}

}  // namespace appframe
