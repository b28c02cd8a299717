/*
 * Keeps the layout as a byte array of item codes that the list widget mirrors row for row, so row
 * i shows items[i], and Add and DEL edit both together. Values move between members and controls
 * through UpdateData: false writes the members out and true reads them back. The constructor
 * copies the codes, fills the combo box and wires the signals; OnInitDialog then writes the
 * values, applies the spin range and the size lock, and fills the list.
 */
#include "editorui/layout_list_dialog.h"

#include <QCoreApplication>
#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include "appframe/cp949.h"
#include "appframe/data_exchange.h"
#include "appframe/spin_button.h"
#include "editorui/format_dialog_ids.h"
#include "tilecore/tile_format.h"

namespace editorui {

CLayoutListDlg::CLayoutListDlg(const appframe::DialogTemplate& dialogTemplate,
                               std::vector<QString> itemTexts, SpinRange spinRange,
                               std::string headerText, std::int32_t width, std::int32_t height,
                               const std::uint8_t* codes, bool sizeLocked,
                               appframe::UserPrompts& messages, QWidget* parent)
    : appframe::TemplateDialog(dialogTemplate, messages, parent),
      width(width),
      height(height),
      header(std::move(headerText)),
      headerLength(static_cast<std::int32_t>(header.size())),
      sizeLocked(sizeLocked),
      itemTexts_(std::move(itemTexts)),
      spinRange_(spinRange) {
  // The codes are copied here, but the list widget is only filled in OnInitDialog.
  CopyCodes(codes);
  // The combo position equals the item code, which OnAdd relies on when it takes currentIndex as
  // the code.
  for (const QString& text : itemTexts_) combo()->addItem(text);
  ConnectHandlers();
}

void CLayoutListDlg::CopyCodes(const std::uint8_t* codes) {
  if (!codes) return;
  // Example: codes {2, 3, 0xFF} give itemCount 2. The loop also stops at kMaxItems when no end
  // byte comes first.
  while (itemCount < tilecore::kMaxItems && codes[itemCount] < 0x80) {
    items[itemCount] = codes[itemCount];
    ++itemCount;
  }
}

void CLayoutListDlg::ConnectHandlers() {
  connect(Control<QAbstractButton>(kIdAdd), &QAbstractButton::clicked, this, [this] { OnAdd(); });
  connect(Control<QAbstractButton>(kIdDel), &QAbstractButton::clicked, this, [this] { OnDel(); });
  // Double-clicking an entry deletes it, just as DEL does.
  connect(list(), &QListWidget::itemDoubleClicked, this, [this] { OnDel(); });
  connect(Control<QAbstractButton>(kIdUseHeader), &QAbstractButton::clicked, this,
          [this] { OnHeaderCheck(); });
  // Each edit of the header text recounts its bytes at once.
  connect(Control<QPlainTextEdit>(kIdHeader), &QPlainTextEdit::textChanged, this,
          [this] { OnChangeHeaderText(); });
}

QListWidget* CLayoutListDlg::list() const { return Control<QListWidget>(kIdItemList); }
QComboBox* CLayoutListDlg::combo() const { return Control<QComboBox>(kIdItemCombo); }

QString CLayoutListDlg::ItemText(int code) const {
  if (code >= 0 && code < static_cast<int>(itemTexts_.size())) return itemTexts_[code];
  // A code with no combo entry still appears in the list, showing its number.
  return QCoreApplication::translate("editorui", "알 수 없는 항목 (%1)").arg(code);
}

bool CLayoutListDlg::OnInitDialog() {
  // This first write happens while useHeader is still false; the header case below writes again
  // once the check box should be set.
  UpdateData(false);
  // Both spin buttons share the subclass's range, for example 1..kMaxMapCells in the map property
  // dialog.
  for (int id : {kIdWidthSpin, kIdHeightSpin})
    Control<appframe::SpinButton>(id)->SetRange(spinRange_.min, spinRange_.max);
  // A locked size disables both edits and both spin buttons, so the width and height passed in can
  // only be shown.
  if (sizeLocked)
    for (int id : {kIdWidth, kIdWidthSpin, kIdHeight, kIdHeightSpin})
      Control(id)->setEnabled(false);
  for (int i = 0; i < itemCount; ++i) list()->addItem(ItemText(items[i]));
  combo()->setCurrentIndex(0);
  // A non-empty header turns the header on by itself; an empty one leaves the check box as the
  // first write set it.
  if (headerLength > 0) {
    useHeader = true;
    EnableHeaderEdits(true);
    UpdateData(false);
  }
  return true;
}

void CLayoutListDlg::ExchangeHeader(appframe::DataExchange& dx) {
  // The byte count is range-checked to 0..kHeaderMaxBytes, and the text goes through the CP949
  // conversion because header holds code-page bytes.
  dx.Integer(kIdHeaderLength, headerLength, 0, tilecore::kHeaderMaxBytes);
  dx.Cp949Text(kIdHeader, header);
  dx.Check(kIdUseHeader, useHeader);
}

int CLayoutListDlg::SelectedEntry() const {
  const QModelIndexList rows = list()->selectionModel()->selectedRows();
  // Gives the first selected row, or -1 when nothing is selected.
  return rows.isEmpty() ? -1 : rows.front().row();
}

void CLayoutListDlg::OnAdd() {
  // The combo index is the item code; it is -1 when the combo box has no current item.
  const int code = combo()->currentIndex();
  if (code < 0) return;
  if (itemCount >= tilecore::kMaxItems) {
    QApplication::beep();
    return;
  }
  const int selected = SelectedEntry();
  // Example: with 3 items and row 0 selected, at is 1, so items[1..2] move to [2..3] and the new
  // code goes to items[1], matching the new list row. The selection stays on row 0, so a second
  // Add also goes to row 1, ahead of the first one.
  const int at = selected >= 0 ? selected + 1 : itemCount;
  list()->insertItem(at, ItemText(code));
  // The tail is shifted up by one first, which frees the slot at index at.
  std::copy_backward(items.begin() + at, items.begin() + itemCount, items.begin() + itemCount + 1);
  items[at] = static_cast<std::uint8_t>(code);
  ++itemCount;
}

void CLayoutListDlg::OnDel() {
  const int selected = SelectedEntry();
  if (selected < 0) return;
  // takeItem hands back the removed row, which is deleted here.
  delete list()->takeItem(selected);
  // The entries after the removed one move down by one, keeping items in step with the list rows.
  std::copy(items.begin() + selected + 1, items.begin() + itemCount, items.begin() + selected);
  --itemCount;
  // Clearing the selection makes the next Add append at the end.
  list()->clearSelection();
  list()->setCurrentRow(-1);
}

void CLayoutListDlg::EnableHeaderEdits(bool enable) {
  Control(kIdHeaderLength)->setEnabled(enable);
  Control(kIdHeader)->setEnabled(enable);
}

void CLayoutListDlg::OnHeaderCheck() {
  // When the fields cannot be read back, the header edits keep their current state.
  if (!UpdateData(true)) return;
  EnableHeaderEdits(useHeader);
}

void CLayoutListDlg::OnChangeHeaderText() {
  UpdateData(true);  // on failure `header` keeps its last value and is written back below
  // Only a text longer than kHeaderMaxBytes is cut, at the byte position that Cp949::CutPoint
  // gives with CR LF line ends.
  if (header.size() > static_cast<std::size_t>(tilecore::kHeaderMaxBytes))
    header.resize(
        appframe::Cp949::CutPoint(header, tilecore::kHeaderMaxBytes, appframe::Cp949::Lines::CrLf));
  // The byte count follows the text, cut or not, and both are written back to the controls.
  headerLength = static_cast<std::int32_t>(header.size());
  UpdateData(false);
}

}  // namespace editorui
