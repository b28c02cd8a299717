#pragma once
// Modal message boxes behind one interface; the caption is always the program's title.

#include <QString>

#include "appframe/document_prompts.h"

class QWidget;

namespace appframe {

class ModalRunner;

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageIcon { None, Information, Warning, Question };

class MessageService {
 public:
  virtual ~MessageService() = default;
  // Shows `text` and waits; true when the user pressed OK or Yes.
  virtual bool Show(const QString& text, MessageButtons buttons, MessageIcon icon) = 0;

  void Notice(const QString& text) { Show(text, MessageButtons::Ok, MessageIcon::Warning); }
  bool AskOkCancel(const QString& text) {
    return Show(text, MessageButtons::OkCancel, MessageIcon::Warning);
  }
  bool AskYesNo(const QString& text) {
    return Show(text, MessageButtons::YesNo, MessageIcon::Question);
  }
  // Yes, No and Cancel, for a question whose Cancel goes back to the work; Esc is Cancel. Where
  // nobody can answer, Cancel: nothing is saved or dropped.
  virtual Answer AskYesNoCancel(const QString&) { return Answer::Cancel; }
};

// A real Yes/No/Cancel box, run through `runner`.
Answer RunYesNoCancel(const QString& caption, const QString& text, ModalRunner& runner,
                      QWidget* parent);

// Real QMessageBox windows, run through `runner`, owned by `parent` (may be null).
class QtMessageService final : public MessageService {
 public:
  QtMessageService(QString caption, ModalRunner& runner, QWidget* parent = nullptr);
  bool Show(const QString& text, MessageButtons buttons, MessageIcon icon) override;
  Answer AskYesNoCancel(const QString& text) override;
  void SetParent(QWidget* parent) { parent_ = parent; }
  const QString& caption() const { return caption_; }

 private:
  QString caption_;
  ModalRunner& runner_;
  QWidget* parent_;
};

}  // namespace appframe
