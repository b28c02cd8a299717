#pragma once
// A modal dialog built from a template, with one data-exchange routine for its fields.
// OK reads the fields back and closes only when every value is valid; Cancel, Esc and the
// close box close without reading anything.

#include <QDialog>

#include "appframe/dialog_controls.h"
#include "appframe/dialog_template.h"

namespace appframe {

class DataExchange;
class UserPrompts;
class ModalRunner;

class TemplateDialog : public QDialog {
 public:
  // `messages` shows the validation messages and must outlive the dialog.
  TemplateDialog(const DialogTemplate& dialogTemplate, UserPrompts& messages,
                 QWidget* parent = nullptr);

  // Initialises the dialog and runs it; kIdOk after OK, kIdCancel otherwise.
  int DoModal(ModalRunner& runner);
  // true: reads the controls into the fields, validating; false at the first bad value.
  // false: writes the fields to the controls.
  bool UpdateData(bool saveAndValidate = true);

  QWidget* Control(int id) const { return controls_.Find(id); }
  template <class T>
  T* Control(int id) const {
    return controls_.Get<T>(id);
  }
  const DialogControls& controls() const { return controls_; }

  void reject() override;

 protected:
  virtual void DoDataExchange(DataExchange& dx);
  // Writes the fields to the controls. True lets the first tab stop take the focus.
  virtual bool OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();

 private:
  DialogControls controls_;
  UserPrompts& messages_;
};

}  // namespace appframe
