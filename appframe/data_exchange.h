#pragma once
// Moves a dialog's fields to its controls or reads them back. Reading validates: at the first
// bad value it shows the message (warning icon, OK), focuses that control, selects its text
// and does nothing more, so the caller can keep the dialog open.

#include <cstdint>
#include <string>

#include <QString>

#include "appframe/dialog_controls.h"

namespace appframe {

class UserPrompts;

inline constexpr const char* kIntegerPrompt = QT_TRANSLATE_NOOP("appframe", "정수를 입력하십시오.");
inline constexpr const char* kRangePrompt =
    QT_TRANSLATE_NOOP("appframe", "%1와(과) %2 사이의 정수를 입력하십시오.");

class DataExchange {
 public:
  DataExchange(const DialogControls& controls, bool saving, UserPrompts& messages);

  // True while reading the controls back into the fields.
  bool saving() const { return saving_; }
  // True once a value failed; every later call does nothing.
  bool failed() const { return failed_; }

  // An edit holding a whole number.
  void Integer(int id, std::int32_t& value);
  // As above, then within min..max. An out-of-range value is still stored, as typed.
  void Integer(int id, std::int32_t& value, std::int32_t min, std::int32_t max);
  void Text(int id, QString& value);
  // An edit showing bytes of the Korean code page; multi-line edits keep line breaks as CR LF.
  void Cp949Text(int id, std::string& bytes);
  void Check(int id, bool& value);
  // The position of the checked button in the radio group starting at `firstId`; -1: none.
  void Radio(int firstId, std::int32_t& value);
  // A check of the dialog's own failed: says `message`, goes back to `control` (may be null),
  // and stops the exchange.
  void Fail(QWidget* control, const QString& message);

 private:
  bool Skip() const { return failed_; }

  const DialogControls& controls_;
  bool saving_;
  UserPrompts& messages_;
  bool failed_ = false;
};

}  // namespace appframe
