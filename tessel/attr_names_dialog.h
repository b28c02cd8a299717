#pragma once
// "속성 이름...": a name for each of the 32 attribute bits, one edit per bit. A name is kept
// trimmed; it may not hold control characters, be made of digits only (tilekit reads those as
// a bit number) or be longer than kMostAttrNameChars, and no two bits may share one. OK with a
// name refused says why and goes back to its edit.

#include "appframe/template_dialog.h"
#include "tilecore/attr_names.h"

namespace tessel {

inline constexpr int kIdFirstAttrName = 1400;  // bit n's edit is kIdFirstAttrName + n
inline constexpr int kMostAttrNameChars = 64;

class CAttrNamesDlg : public appframe::TemplateDialog {
 public:
  explicit CAttrNamesDlg(appframe::UserPrompts& messages, QWidget* parent = nullptr);

  // In and out; UTF-8.
  tilecore::AttrNames names;

 protected:
  void DoDataExchange(appframe::DataExchange& dx) override;
};

}  // namespace tessel
