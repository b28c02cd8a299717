/*
 * Implements the user prompts with QMessageBoxes captioned with the program's title and a
 * FileDialogs member, all run through one modal runner. Show maps the button and icon enums to
 * Qt's and, for Yes/No, installs a filter so that only a button can answer; AskChoice builds a box
 * from arbitrary answer texts and returns an index; RunYesNoCancel is the shared three-way box
 * also used by QtDocumentPrompts. SetParent moves both the boxes and the file dialogs to a new
 * owner.
 */
#include "appframe/qt_user_prompts.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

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
  QMessageBox::StandardButton escape;  // NoButton: Esc and closing the window do nothing
};

// A Yes/No question may decide whether work is discarded, so only a button answers it: Esc
// and the window's close button leave it open, as the platform's own Yes/No box does (Qt would
// take them for No).
class AnswerOnlyByButton final : public QObject {
 public:
  // The box is the filter's parent, so the filter is deleted with the box and needs no other
  // owner.
  explicit AnswerOnlyByButton(QMessageBox& box) : QObject(&box), box_(box) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &box_) return false;
    // Only the cancel key is swallowed; other keys, including Enter on the default Yes, reach the
    // box.
    if (event->type() == QEvent::KeyPress)
      return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel);
    // A close that follows a button click passes, since clickedButton is then set; only a close
    // with no answer yet is refused.
    if (event->type() == QEvent::Close && box_.clickedButton() == nullptr) {
      event->ignore();
      return true;
    }
    return false;
  }

 private:
  QMessageBox& box_;
};

ButtonSet Buttons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::OkCancel:
      return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel};
    case MessageButtons::YesNo:
      return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::NoButton};
    case MessageButtons::Ok: break;
  }
  // Plain Ok: Esc presses Ok, so it reads as the affirmative answer.
  return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
}

}  // namespace

QtUserPrompts::QtUserPrompts(QString caption, ModalRunner& runner, QWidget* parent)
    : caption_(std::move(caption)),
      runner_(runner),
      parent_(parent),
      files_(*this, runner, parent) {}

void QtUserPrompts::SetParent(QWidget* parent) {
  parent_ = parent;
  files_.SetParent(parent);
}

std::optional<QString> QtUserPrompts::ChooseFile(const FileDialogOptions& options) {
  return files_.Choose(options);
}

bool QtUserPrompts::Show(const QString& text, MessageButtons buttons, MessageIcon icon) {
  const ButtonSet set = Buttons(buttons);
  QMessageBox box(BoxIcon(icon), caption_, text, set.all, parent_);
  box.setDefaultButton(set.affirmative);
  if (set.escape != QMessageBox::NoButton)
    box.setEscapeButton(set.escape);
  else
    box.installEventFilter(new AnswerOnlyByButton(box));
  runner_.Run(box);
  // True only when the affirmative button was clicked; Cancel or No gives false.
  return box.clickedButton() == box.button(set.affirmative);
}

Answer QtUserPrompts::AskYesNoCancel(const QString& text) {
  return RunYesNoCancel(caption_, text, runner_, parent_);
}

int QtUserPrompts::AskChoice(const QString& text, const QStringList& answers, int escape) {
  QMessageBox box(QMessageBox::Question, caption_, text, QMessageBox::NoButton, parent_);
  QList<QPushButton*> buttons;
  for (int i = 0; i < answers.size(); ++i) {
    // Only the escape index gets the reject role; every other answer is an accept button.
    const auto role = i == escape ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
    buttons.append(box.addButton(answers[i], role));
  }
  // The first answer is the default, so Enter picks index 0.
  if (!buttons.isEmpty()) box.setDefaultButton(buttons.first());
  // An escape index outside the answers sets no escape button.
  if (escape >= 0 && escape < buttons.size()) box.setEscapeButton(buttons[escape]);
  runner_.Run(box);
  const auto pressed =
      static_cast<int>(buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
  // With answers {"Save", "Discard", "Cancel"} and escape 2, Esc presses Cancel and 2 comes back;
  // a box closed with no button pressed also gives 2, and an escape of -1 then gives -1.
  return pressed < 0 ? escape : pressed;
}

Answer RunYesNoCancel(const QString& caption, const QString& text, ModalRunner& runner,
                      QWidget* parent) {
  QMessageBox box(QMessageBox::Question, caption, text,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  runner.Run(box);
  // The button pressed, not the run's code: a box closed any other way counts as Cancel.
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
  }
}

}  // namespace appframe
