/*
 * Builds the attribute-name dialog from a template made at first use, and checks the names on OK.
 * NamesTemplate lays out 32 rows in two columns of 16, each row a fixed bit-number label and an
 * edit, with OK and Cancel at the right. DoDataExchange moves CAttrNamesDlg::names into the edits
 * and back. When saving, each trimmed name goes through Refusal and then a duplicate check against
 * lower bits, and names is written only when every edit passed.
 */
#include "tessel/attr_names_dialog.h"

#include <QCoreApplication>
#include <array>
#include <string>

#include "appframe/data_exchange.h"

namespace tessel {
namespace {

using appframe::ControlKind;
using appframe::ControlTemplate;

constexpr const char* kCaption = QT_TRANSLATE_NOOP("tessel", "속성 이름");
constexpr const char* kOk = QT_TRANSLATE_NOOP("tessel", "확인");
constexpr const char* kCancel = QT_TRANSLATE_NOOP("tessel", "취소");
constexpr const char* kHasControl =
    QT_TRANSLATE_NOOP("tessel", "비트 %1의 이름에 제어 문자가 있습니다.");
constexpr const char* kOnlyDigits = QT_TRANSLATE_NOOP(
    "tessel", "비트 %1의 이름이 숫자뿐입니다. 숫자는 비트 번호로 읽히므로 글자를 넣으십시오.");
constexpr const char* kTooLong = QT_TRANSLATE_NOOP("tessel", "비트 %1의 이름이 %2자보다 깁니다.");
constexpr const char* kTaken =
    QT_TRANSLATE_NOOP("tessel", "비트 %1의 이름 \"%2\"은(는) 이미 비트 %3의 이름입니다.");

// Two columns of 16 bits, the buttons at the right.
constexpr std::size_t kBits = 32;
constexpr int kRows = 16;
constexpr int kRowHeight = 14;
constexpr int kColumnX[2] = {7, 132};
constexpr int kNumberWidth = 16;
constexpr int kEditWidth = 100;
constexpr int kButtonX = 257;
constexpr int kWidth = kButtonX + 57;
// Height 7 + 16 × 14 + 4 = 235; width 257 + 57 = 314.
constexpr int kHeight = 7 + kRows * kRowHeight + 4;

QString Text(const char* text) { return QCoreApplication::translate("tessel", text); }

const appframe::DialogTemplate& NamesTemplate() {
  // The label texts live in a static array so that the c_str pointers the control templates keep
  // stay valid for the program's life.
  static const std::array<std::string, kBits> numbers = [] {
    std::array<std::string, kBits> texts;
    for (std::size_t bit = 0; bit < texts.size(); ++bit) texts[bit] = std::to_string(bit);
    return texts;
  }();
  static const std::array<ControlTemplate, 2 * kBits + 2> controls = [] {
    std::array<ControlTemplate, 2 * kBits + 2> c{};
    std::size_t n = 0;
    for (int bit = 0; bit < 32; ++bit) {
      const int x = kColumnX[bit / kRows];
      // Bit 17 goes to the second column (x 132), row 1, at y 7 + 14 = 21, its label 2 lower.
      const int y = 7 + (bit % kRows) * kRowHeight;
      c[n++] = {appframe::kNoId,
                ControlKind::Label,
                numbers[static_cast<std::size_t>(bit)].c_str(),
                x,
                y + 2,
                kNumberWidth,
                9};
      c[n++] = {
          kIdFirstAttrName + bit, ControlKind::Edit, "", x + kNumberWidth + 2, y, kEditWidth, 12,
          appframe::kTabStop};
    }
    c[n++] = {appframe::kIdOk,
              ControlKind::PushButton,
              kOk,
              kButtonX,
              7,
              50,
              14,
              appframe::kTabStop | appframe::kGroup | appframe::kDefault};
    c[n++] = {appframe::kIdCancel, ControlKind::PushButton, kCancel, kButtonX, 24, 50, 14,
              appframe::kTabStop};
    return c;
  }();
  static const appframe::DialogTemplate kTemplate{0,      kCaption, kWidth,  kHeight,
                                                  "굴림", 9,        controls};
  return kTemplate;
}

bool HasControlCharacter(const QString& name) {
  for (const QChar c : name)
    if (c.category() == QChar::Other_Control) return true;
  return false;
}

bool OnlyDigits(const QString& name) {
  for (const QChar c : name)
    if (c < u'0' || c > u'9') return false;
  // An empty name does not count as digits only, so it passes this check.
  return !name.isEmpty();
}

// Why `name` cannot be bit `bit`'s; empty when it can.
QString Refusal(int bit, const QString& name) {
  if (HasControlCharacter(name)) return Text(kHasControl).arg(bit);
  if (OnlyDigits(name)) return Text(kOnlyDigits).arg(bit);
  // QString::size counts UTF-16 code units, so a character outside the basic plane counts as two.
  if (name.size() > kMostAttrNameChars) return Text(kTooLong).arg(bit).arg(kMostAttrNameChars);
  return {};
}

}  // namespace

CAttrNamesDlg::CAttrNamesDlg(appframe::UserPrompts& messages, QWidget* parent)
    : TemplateDialog(NamesTemplate(), messages, parent) {
  setWindowTitle(Text(kCaption));
}

void CAttrNamesDlg::DoDataExchange(appframe::DataExchange& dx) {
  std::array<QString, kBits> read;
  for (int bit = 0; bit < 32; ++bit) {
    const auto at = static_cast<std::size_t>(bit);
    const int id = kIdFirstAttrName + bit;
    read[at] = QString::fromStdString(names[at]);
    dx.Text(id, read[at]);
    // While loading, or once an earlier bit has failed, no checks run, so only the first refused
    // name is passed to dx.Fail.
    if (!dx.saving() || dx.failed()) continue;
    read[at] = read[at].trimmed();
    QString why = Refusal(bit, read[at]);
    // Only lower bits are compared, so a clash is reported on the higher bit; empty names may
    // repeat.
    for (int other = 0; why.isEmpty() && !read[at].isEmpty() && other < bit; ++other)
      if (read[static_cast<std::size_t>(other)] == read[at])
        why = Text(kTaken).arg(bit).arg(read[at]).arg(other);
    if (!why.isEmpty()) dx.Fail(Control(id), why);
  }
  // names changes only after all 32 edits passed, so a refused OK leaves it as handed in.
  if (!dx.saving() || dx.failed()) return;
  for (std::size_t bit = 0; bit < names.size(); ++bit) names[bit] = read[bit].toStdString();
}

}  // namespace tessel
