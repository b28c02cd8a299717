/*
 * Transfers values between dialog fields and the controls found through DialogControls, in the
 * direction chosen by saving_. Each call checks Skip first, so once Fail sets failed_, the
 * remaining calls of the same exchange do nothing. Reads parse and range-check numbers, and writes
 * go through SetControlText without emitting change signals.
 */
#include "appframe/data_exchange.h"

#include <QCoreApplication>
#include <limits>
#include <optional>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTextCursor>

#include "appframe/cp949.h"
#include "appframe/user_prompts.h"

namespace appframe {
namespace {

// Null or an unsupported widget reads as empty text, since qobject_cast gives null for both.
QString ControlText(QWidget* w) {
  if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
  if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) return multi->toPlainText();
  return {};
}

// Writes without change notifications, as a program's own writes are not the user's edits;
// an unchanged text is left alone so the caret and the selection stay where they are.
void SetControlText(QWidget* w, const QString& text) {
  if (!w || ControlText(w) == text) return;
  const QSignalBlocker blocker(w);
  if (auto* line = qobject_cast<QLineEdit*>(w)) return line->setText(text);
  auto* multi = qobject_cast<QPlainTextEdit*>(w);
  if (!multi) return;
  const int caret = multi->textCursor().position();
  multi->setPlainText(text);
  QTextCursor cursor = multi->textCursor();
  // The caret is clamped to the new length, so a shorter text puts it at the end.
  cursor.setPosition(std::min<int>(caret, static_cast<int>(text.size())));
  multi->setTextCursor(cursor);
}

void SelectAll(QWidget* w) {
  if (auto* line = qobject_cast<QLineEdit*>(w)) line->selectAll();
  if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) multi->selectAll();
}

// A whole number with optional sign and surrounding blanks, in 64 bits.
std::optional<long long> ParseInteger(const QString& text) {
  // Only optional blanks, an optional sign and digits pass: " -12 " yields -12, while "1e3", "12a"
  // and an empty text are refused.
  static const QRegularExpression kWhole(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
  if (!kWhole.match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const long long value = text.trimmed().toLongLong(&ok);
  // Digits beyond the 64-bit range fail here.
  if (!ok) return std::nullopt;
  return value;
}

bool FitsInt32(long long v) {
  return v >= std::numeric_limits<std::int32_t>::min() &&
         v <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

DataExchange::DataExchange(const DialogControls& controls, bool saving, UserPrompts& messages)
    : controls_(controls), saving_(saving), messages_(messages) {}

// failed_ is set before the message is shown, so later calls skip. Focusing and selecting the
// control lets the user retype the value at once.
void DataExchange::Fail(QWidget* control, const QString& message) {
  failed_ = true;
  messages_.Show(message, MessageButtons::Ok, MessageIcon::Warning);
  if (!control) return;
  control->setFocus(Qt::OtherFocusReason);
  SelectAll(control);
}

void DataExchange::Integer(int id, std::int32_t& value) {
  if (Skip()) return;
  QWidget* w = controls_.Find(id);
  if (!saving_) return SetControlText(w, QString::number(value));
  const auto parsed = ParseInteger(ControlText(w));
  // "3000000000" parses but does not fit 32 bits, so it gets the whole-number message and value is
  // left unchanged.
  if (!parsed || !FitsInt32(*parsed))
    return Fail(w, QCoreApplication::translate("appframe", kIntegerPrompt));
  value = static_cast<std::int32_t>(*parsed);
}

void DataExchange::Integer(int id, std::int32_t& value, std::int32_t min, std::int32_t max) {
  if (Skip()) return;
  QWidget* w = controls_.Find(id);
  if (!saving_) return SetControlText(w, QString::number(value));
  const auto parsed = ParseInteger(ControlText(w));
  if (!parsed) return Fail(w, QCoreApplication::translate("appframe", kIntegerPrompt));
  // A number beyond 32 bits leaves value as it was but still fails the range check below. With min
  // 1 and max 10, typing "12" stores 12 and then shows the range message filled with 1 and 10.
  if (FitsInt32(*parsed)) value = static_cast<std::int32_t>(*parsed);
  if (*parsed < min || *parsed > max)
    Fail(w, QCoreApplication::translate("appframe", kRangePrompt)
                .arg(QString::number(min), QString::number(max)));
}

void DataExchange::Text(int id, QString& value) {
  if (Skip()) return;
  QWidget* w = controls_.Find(id);
  if (saving_)
    value = ControlText(w);
  else
    SetControlText(w, value);
}

void DataExchange::Cp949Text(int id, std::string& bytes) {
  if (Skip()) return;
  QWidget* w = controls_.Find(id);
  // Only a multi-line edit uses CrLf handling; a single-line edit keeps every byte as one
  // character.
  const auto lines = qobject_cast<QPlainTextEdit*>(w) ? Cp949::Lines::CrLf : Cp949::Lines::Keep;
  if (saving_)
    bytes = Cp949::FromText(ControlText(w), lines);
  else
    SetControlText(w, Cp949::ToText(bytes, lines));
}

void DataExchange::Check(int id, bool& value) {
  if (Skip()) return;
  auto* box = controls_.Get<QAbstractButton>(id);
  if (!box) return;
  if (saving_) {
    value = box->isChecked();
  } else {
    const QSignalBlocker blocker(box);
    box->setChecked(value);
  }
}

void DataExchange::Radio(int firstId, std::int32_t& value) {
  if (Skip()) return;
  const auto& group = controls_.RadioGroup(firstId);
  if (saving_) {
    value = -1;
    // When several buttons are checked, the last one wins; none checked gives -1.
    for (std::size_t i = 0; i < group.size(); ++i)
      if (group[i]->isChecked()) value = static_cast<std::int32_t>(i);
    return;
  }
  // An exclusive group refuses to turn its checked button off; a value outside the group
  // shows no button checked.
  QButtonGroup* buttons = group.empty() ? nullptr : group.front()->group();
  const bool exclusive = buttons && buttons->exclusive();
  if (buttons) buttons->setExclusive(false);
  for (std::size_t i = 0; i < group.size(); ++i) {
    const QSignalBlocker blocker(group[i]);
    group[i]->setChecked(static_cast<std::int32_t>(i) == value);
  }
  if (buttons) buttons->setExclusive(exclusive);
}

}  // namespace appframe
