/*
 * Builds and runs the two dialogs asked before a Tiled map opens. The layer dialog lists layers
 * and then a flatten row, and the bits dialog pairs each property row with a spin box. TmxDialogs
 * runs each one through the modal runner and turns an accepted dialog into a LayerChoice or into
 * updated rows.
 */
#include "carto/tmx_dialogs.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "appframe/modal_runner.h"
#include "appframe/user_prompts.h"

namespace carto {
namespace {

// Only marked for translation here; Tr translates each text in the "carto" context when a dialog
// is built.
constexpr const char* kLayerTitle = QT_TRANSLATE_NOOP("carto", "Tiled 맵 층 고르기");
constexpr const char* kLayerPrompt =
    QT_TRANSLATE_NOOP("carto", "이 맵에는 타일 층이 여럿 있습니다. 지도로 가져올 층을 고르십시오.");
constexpr const char* kHiddenLayer = QT_TRANSLATE_NOOP("carto", "%1 (숨김)");
constexpr const char* kFlattenAll = QT_TRANSLATE_NOOP("carto", "보이는 층을 모두 겹쳐 한 층으로");
constexpr const char* kBitsTitle = QT_TRANSLATE_NOOP("carto", "타일 속성을 비트로");
constexpr const char* kBitsPrompt =
    QT_TRANSLATE_NOOP("carto", "타일의 참/거짓 속성마다 그 속성이 켤 속성 비트를 고르십시오.");
constexpr const char* kNoBit = QT_TRANSLATE_NOOP("carto", "없음");
constexpr const char* kBitTwice =
    QT_TRANSLATE_NOOP("carto", "비트 %1을(를) 두 속성이 함께 쓸 수 없습니다.");
constexpr const char* kOk = QT_TRANSLATE_NOOP("carto", "확인");
constexpr const char* kCancel = QT_TRANSLATE_NOOP("carto", "취소");

QString Tr(const char* text) { return QCoreApplication::translate("carto", text); }

// Sets the program's own labels on Qt's standard buttons and wires them to accept and reject. The
// dialog owns the box as its parent.
QDialogButtonBox* OkCancel(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(Tr(kOk));
  buttons->button(QDialogButtonBox::Cancel)->setText(Tr(kCancel));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

CTmxLayerDlg::CTmxLayerDlg(const std::vector<tiledmap::TmxLayerEntry>& layers, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)) {
  setObjectName(QStringLiteral("CTmxLayerDlg"));
  setWindowTitle(Tr(kLayerTitle));
  // Index of the first visible layer; -1 when there is none.
  int first = -1;
  for (std::size_t k = 0; k < layers.size(); ++k) {
    const QString name = QString::fromStdString(layers[k].name);
    list_->addItem(layers[k].visible ? name : Tr(kHiddenLayer).arg(name));
    if (first < 0 && layers[k].visible) first = static_cast<int>(k);
  }
  list_->addItem(Tr(kFlattenAll));
  // With no visible layer, row 0 is selected, which is the flatten row when there are no layers.
  // Example: hidden, visible, visible selects row 1.
  list_->setCurrentRow(std::max(first, 0));
  // A double-click accepts, like OK.
  connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(Tr(kLayerPrompt), this));
  layout->addWidget(list_);
  layout->addWidget(OkCancel(*this));
}

int CTmxLayerDlg::chosenRow() const { return list_->currentRow(); }

CTmxBitsDlg::CTmxBitsDlg(const std::vector<PropertyBit>& rows, appframe::UserPrompts& messages,
                         QWidget* parent)
    : QDialog(parent), messages_(messages), rows_(rows) {
  setObjectName(QStringLiteral("CTmxBitsDlg"));
  setWindowTitle(Tr(kBitsTitle));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(Tr(kBitsPrompt), this));
  auto* form = new QFormLayout;
  // boxes_ are pushed in the order of rows_, so rows() can pair them by index.
  for (const PropertyBit& row : rows_) {
    auto* box = new QSpinBox(this);
    // Named after the property so that BitBox can find the box by name.
    box->setObjectName(QString::fromStdString(row.name));
    // -1 is the minimum, so the spin box shows the "none" text in place of the number.
    box->setRange(-1, 31);
    box->setSpecialValueText(Tr(kNoBit));
    box->setValue(row.bit);
    form->addRow(QString::fromStdString(row.name), box);
    boxes_.push_back(box);
  }
  layout->addLayout(form);
  layout->addWidget(OkCancel(*this));
}

QSpinBox* CTmxBitsDlg::BitBox(const QString& name) const {
  // The first box with the name wins.
  for (QSpinBox* box : boxes_)
    if (box->objectName() == name) return box;
  return nullptr;
}

std::vector<PropertyBit> CTmxBitsDlg::rows() const {
  std::vector<PropertyBit> chosen = rows_;
  // Only the bits change; names and order come from the rows given at construction.
  for (std::size_t k = 0; k < chosen.size(); ++k) chosen[k].bit = boxes_[k]->value();
  return chosen;
}

// One bit, one name: two properties on a bit would leave it without a name of its own.
void CTmxBitsDlg::accept() {
  // QDialog::accept is reached only when no bit is taken twice; otherwise the notice is shown and
  // the dialog stays open.
  if (const auto twice = BitTakenTwice(rows())) {
    messages_.Notice(Tr(kBitTwice).arg(*twice));
    return;
  }
  QDialog::accept();
}

TmxDialogs::TmxDialogs(appframe::UserPrompts& messages, appframe::ModalRunner& runner,
                       QWidget* parent)
    : QObject(parent), messages_(messages), runner_(runner), parent_(parent) {}

std::optional<LayerChoice> TmxDialogs::ChooseLayer(
    const std::vector<tiledmap::TmxLayerEntry>& layers) {
  // parent_ is a QPointer, so a destroyed parent gives a dialog with no parent.
  CTmxLayerDlg dialog(layers, parent_);
  if (runner_.Run(dialog) != QDialog::Accepted) return std::nullopt;
  const int row = dialog.chosenRow();
  // -1 means no row is current.
  if (row < 0) return std::nullopt;
  // The row after the layers is the flatten row. With three layers, row 3 gives no index and
  // flatten on.
  if (static_cast<std::size_t>(row) >= layers.size()) return LayerChoice{std::nullopt, true};
  return LayerChoice{static_cast<std::size_t>(row), false};
}

bool TmxDialogs::ChooseBits(std::vector<PropertyBit>& rows) {
  CTmxBitsDlg dialog(rows, messages_, parent_);
  if (runner_.Run(dialog) != QDialog::Accepted) return false;
  // rows is replaced only on OK; on cancel it stays as given.
  rows = dialog.rows();
  return true;
}

}  // namespace carto
