#include "uisupport/clipped_widgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <algorithm>

namespace uitest {

namespace {

QString Describe(const QWidget& w, const QString& text, int has, int needs) {
  return QStringLiteral("%1 \"%2\": %3 wide, needs %4")
      .arg(QString::fromUtf8(w.metaObject()->className()), text)
      .arg(has)
      .arg(needs);
}

// Translation changes how wide a text is, never the font's height; and a text without a letter
// (the info bar's bit numbers) reads the same in every language.
bool IsWords(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

QString Shown(const QString& text) {
  QString shown = text;
  return shown.remove(QLatin1Char('&'));
}

// What a widget needs across for its text. A push button's own size hint adds a minimum width
// of the style's that no word needs.
int NeedsAcross(const QWidget& w, const QString& text) {
  if (const auto* label = qobject_cast<const QLabel*>(&w))
    return label->wordWrap() ? 0 : label->sizeHint().width();
  if (qobject_cast<const QPushButton*>(&w))
    return w.fontMetrics().horizontalAdvance(Shown(text)) +
           w.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &w);
  if (const auto* group = qobject_cast<const QGroupBox*>(&w))
    return group->fontMetrics().horizontalAdvance(text) + group->fontMetrics().averageCharWidth();
  return w.sizeHint().width();
}

void CheckEntries(const QWidget& w, const QStringList& texts, int room, QStringList& out) {
  for (const QString& text : texts) {
    const int needs = w.fontMetrics().horizontalAdvance(text);
    if (IsWords(text) && needs > room) out << Describe(w, text, room, needs);
  }
}

void CheckText(const QWidget& w, const QString& text, QStringList& out) {
  if (!IsWords(text)) return;
  const int needs = NeedsAcross(w, text);
  if (w.width() < needs) out << Describe(w, text, w.width(), needs);
}

}  // namespace

QStringList ClippedTexts(const QWidget& root) {
  QStringList out;
  for (const QWidget* w : root.findChildren<QWidget*>()) {
    // A hidden widget keeps whatever size it was made with until it is laid out.
    if (!w->isVisibleTo(&root)) continue;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
      CheckText(*label, label->text(), out);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
      // A tool button shows its icon; its text is the tooltip's.
      if (!qobject_cast<const QToolButton*>(w)) CheckText(*button, button->text(), out);
    } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
      CheckText(*group, group->title(), out);
    } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
      QStringList texts;
      for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
      CheckEntries(*list, texts, list->viewport()->width(), out);
    } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
      // The closed box shows the current entry; the open list is as wide as its widest entry.
      QStyleOptionComboBox option;
      option.initFrom(combo);
      const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, combo);
      CheckEntries(*combo, {combo->currentText()}, field.width(), out);
    }
  }
  return out;
}

}  // namespace uitest
