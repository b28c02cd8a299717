/*
 * Builds a QDialog from a template measured in dialog units. BuildDialog sets the font, derives
 * DialogUnits from it, then creates the controls in template order. Each control is made, placed,
 * given its enabled state and focus policy, registered and passed to RadioGrouper. The previous
 * control is kept so a spin button can attach to the edit before it, and the tab order is chained
 * at the end.
 */
#include "appframe/dialog_builder.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "appframe/multi_line_edit.h"
#include "appframe/spin_button.h"
#include "appframe/table_text.h"

namespace appframe {
namespace {

int Scale(int units, int base, int divisor) {
  // Rounds to the nearest pixel: 100 units at base 7 over divisor 4 give 175.
  return static_cast<int>(std::lround(static_cast<double>(units) * base / divisor));
}

bool Has(const ControlTemplate& c, std::uint32_t style) { return (c.style & style) != 0; }

QString Text(const ControlTemplate& c) { return TableText(c.text); }

QWidget* MakeEdit(const ControlTemplate& c, QWidget* parent) {
  if (Has(c, kMultiLine)) {
    auto* edit = new MultiLineEdit(parent);
    edit->setPlainText(Text(c));
    edit->setReadOnly(Has(c, kReadOnly));
    // A multi-line edit shows its vertical bar always when the template asks for one and never
    // otherwise.
    edit->setVerticalScrollBarPolicy(Has(c, kVScroll) ? Qt::ScrollBarAlwaysOn
                                                      : Qt::ScrollBarAlwaysOff);
    return edit;
  }
  auto* edit = new QLineEdit(Text(c), parent);
  edit->setReadOnly(Has(c, kReadOnly));
  // Accepts digits only, with no sign; an empty text also passes.
  if (Has(c, kNumber))
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
  return edit;
}

QWidget* MakeSpin(const ControlTemplate& c, QWidget* parent, QWidget* previous) {
  auto* spin = new SpinButton(parent);
  // The buddy is the control just before this one, or null when that is no single-line edit.
  spin->SetBuddy(qobject_cast<QLineEdit*>(previous), Has(c, kArrowKeys));
  return spin;
}

QWidget* MakeList(const ControlTemplate& c, QWidget* parent) {
  auto* list = new QListWidget(parent);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setVerticalScrollBarPolicy(Has(c, kVScroll) ? Qt::ScrollBarAsNeeded
                                                    : Qt::ScrollBarAlwaysOff);
  return list;
}

QWidget* MakeGroupBox(const ControlTemplate& c, QWidget* parent) {
  auto* box = new QGroupBox(Text(c), parent);
  box->setAttribute(Qt::WA_TransparentForMouseEvents);  // a frame only; the buttons sit on it
  return box;
}

QWidget* MakeControl(const ControlTemplate& c, QWidget* parent, QWidget* previous) {
  switch (c.kind) {
    case ControlKind::PushButton: {
      auto* button = new QPushButton(Text(c), parent);
      button->setDefault(Has(c, kDefault));
      return button;
    }
    case ControlKind::Edit: return MakeEdit(c, parent);
    case ControlKind::SpinButton: return MakeSpin(c, parent, previous);
    case ControlKind::RadioButton: return new QRadioButton(Text(c), parent);
    case ControlKind::CheckBox: return new QCheckBox(Text(c), parent);
    case ControlKind::ListBox: return MakeList(c, parent);
    case ControlKind::DropDownList: return new QComboBox(parent);
    case ControlKind::Label: {
      auto* label = new QLabel(Text(c), parent);
      label->setAttribute(Qt::WA_TransparentForMouseEvents);
      return label;
    }
    case ControlKind::GroupBox: return MakeGroupBox(c, parent);
  }
  // A kind outside the switch yields a plain empty widget, so the loop always has something to
  // place.
  return new QWidget(parent);
}

// These kinds never take focus and never become tab stops.
bool CanFocus(ControlKind kind) {
  return kind != ControlKind::Label && kind != ControlKind::GroupBox &&
         kind != ControlKind::SpinButton;
}

// A drop-down list is as tall as its closed box. Check and radio buttons draw a larger mark
// here than the platform the templates were laid out for, and a translated label may be wider
// than the word the template was laid out for; they grow to show their whole text.
void Place(QWidget* w, const ControlTemplate& c, const DialogUnits& units) {
  QRect r = units.ToPixels(c.x, c.y, c.width, c.height);
  if (c.kind == ControlKind::DropDownList) r.setHeight(w->sizeHint().height());
  if (c.kind == ControlKind::RadioButton || c.kind == ControlKind::CheckBox ||
      c.kind == ControlKind::Label)
    r.setWidth(std::max(r.width(), w->sizeHint().width()));
  w->setGeometry(r);
}

// Radio buttons from a kGroup button up to the next control that is no radio button or starts
// a group of its own form one exclusive group.
class RadioGrouper {
 public:
  void Add(const ControlTemplate& c, QWidget* w, QDialog& dialog, DialogControls& controls) {
    auto* radio = qobject_cast<QRadioButton*>(w);
    if (!radio) {
      // A control that is no radio button ends the current group.
      group_ = nullptr;
      return;
    }
    // All buttons of a group are registered under the id of its first button.
    if (!group_ || Has(c, kGroup)) {
      group_ = new QButtonGroup(&dialog);
      firstId_ = c.id;
    }
    group_->addButton(radio);
    controls.AddRadio(firstId_, radio);
  }

 private:
  QButtonGroup* group_ = nullptr;
  int firstId_ = kNoId;
};

}  // namespace

DialogUnits DialogUnits::ForFont(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // letters spans 52 letters, so letters/26 is twice the average width, and adding 1 then halving
  // rounds it: 364 pixels give (14+1)/2 = 7.
  return {(letters / 26 + 1) / 2, metrics.height()};
}

// Horizontal units are quarters of baseX and vertical ones eighths of baseY: with baseX 7 and
// baseY 16, 40 by 8 units become 70 by 16 pixels.
int DialogUnits::ToPixelsX(int units) const { return Scale(units, baseX, 4); }
int DialogUnits::ToPixelsY(int units) const { return Scale(units, baseY, 8); }

QRect DialogUnits::ToPixels(int x, int y, int width, int height) const {
  return {ToPixelsX(x), ToPixelsY(y), ToPixelsX(width), ToPixelsY(height)};
}

QFont TemplateFont(const DialogTemplate& t) {
  const QString family = QString::fromUtf8(t.fontFamily);
  // The family "System" means the application's default font, and any other name is used as given;
  // the template's point size applies either way.
  QFont font = family == QLatin1String("System") ? QApplication::font() : QFont(family);
  font.setPointSize(t.pointSize);
  return font;
}

DialogControls BuildDialog(QDialog& dialog, const DialogTemplate& t) {
  dialog.setWindowTitle(TableText(t.caption));
  dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
  // The font must be set first, because the units below are measured from it and every control
  // inherits it.
  dialog.setFont(TemplateFont(t));
  const DialogUnits units = DialogUnits::ForFont(dialog.font());
  dialog.setFixedSize(units.ToPixelsX(t.width), units.ToPixelsY(t.height));

  DialogControls controls;
  RadioGrouper radios;
  QWidget* previous = nullptr;
  for (const ControlTemplate& c : t.controls) {
    QWidget* w = MakeControl(c, &dialog, previous);
    Place(w, c, units);
    w->setEnabled(!Has(c, kDisabled));
    // Tab stops get StrongFocus, while other focusable kinds get only ClickFocus, so Tab passes
    // over them.
    w->setFocusPolicy(!CanFocus(c.kind)  ? Qt::NoFocus
                      : Has(c, kTabStop) ? Qt::StrongFocus
                                         : Qt::ClickFocus);
    // Lowering a group box puts it beneath its siblings, so it does not cover the buttons placed
    // on it.
    if (c.kind == ControlKind::GroupBox) w->lower();
    if (c.id != kNoId) controls.Add(c.id, w);
    if (Has(c, kTabStop) && CanFocus(c.kind)) controls.AddTabStop(w);
    radios.Add(c, w, dialog, controls);
    previous = w;
  }
  const auto& stops = controls.tabStops();
  // Each stop follows the one registered before it, which gives template order.
  for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
  return controls;
}

}  // namespace appframe
