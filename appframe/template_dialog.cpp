/*
 * Wraps a template-built dialog: the constructor builds its controls and wires OK and Cancel,
 * DoModal writes the fields out and runs it, and OK reads them back through the subclass's
 * DoDataExchange before accepting.
 */
#include "appframe/template_dialog.h"

#include <QAbstractButton>

#include "appframe/data_exchange.h"
#include "appframe/dialog_builder.h"
#include "appframe/modal_runner.h"

namespace appframe {

TemplateDialog::TemplateDialog(const DialogTemplate& dialogTemplate, UserPrompts& messages,
                               QWidget* parent)
    : QDialog(parent), controls_(BuildDialog(*this, dialogTemplate)), messages_(messages) {
  // A template without an OK or Cancel button simply gets no connection for it.
  if (auto* ok = controls_.Get<QAbstractButton>(kIdOk))
    connect(ok, &QAbstractButton::clicked, this, [this] { OnOK(); });
  if (auto* cancel = controls_.Get<QAbstractButton>(kIdCancel))
    connect(cancel, &QAbstractButton::clicked, this, [this] { OnCancel(); });
}

int TemplateDialog::DoModal(ModalRunner& runner) {
  if (OnInitDialog() && !controls_.tabStops().empty())
    controls_.tabStops().front()->setFocus(Qt::TabFocusReason);
  // Any result but Accepted, including a close by the runner, reads as Cancel.
  return runner.Run(*this) == QDialog::Accepted ? kIdOk : kIdCancel;
}

bool TemplateDialog::UpdateData(bool saveAndValidate) {
  DataExchange dx(controls_, saveAndValidate, messages_);
  DoDataExchange(dx);
  return !dx.failed();
}

// Esc and the close box come through reject, so they reach an overridden OnCancel.
void TemplateDialog::reject() { OnCancel(); }

void TemplateDialog::DoDataExchange(DataExchange&) {}

bool TemplateDialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void TemplateDialog::OnOK() {
  if (UpdateData(true)) accept();
}

// Calls the base reject directly; calling reject here would loop back into OnCancel.
void TemplateDialog::OnCancel() { QDialog::reject(); }

}  // namespace appframe
