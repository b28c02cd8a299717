/*
 * Builds the About box's template on first call and hands back that same static object on every
 * call.
 */
#include "tessel/about_template.h"

#include <QtGlobal>

#include "tessel/tessel_ids.h"

namespace tessel {

using namespace appframe;

const DialogTemplate& AboutTemplate() {
  // Only the icon label and the OK button carry ids; the other labels are fixed text.
  static const ControlTemplate kControls[] = {
      {kIdAboutIcon, ControlKind::Label, "", 11, 17, 21, 20},
      {kNoId, ControlKind::Label, "Brix", 35, 7, 73, 10},
      {kNoId, ControlKind::Label, "Zoref's Tile Editor", 35, 20, 67, 9},
      {kNoId, ControlKind::Label, "Ver 1.0", 50, 34, 26, 9},
      {kIdOk, ControlKind::PushButton, QT_TRANSLATE_NOOP("tessel", "확인"), 113, 7, 32, 14,
       kTabStop | kGroup | kDefault},
  };
  static const DialogTemplate kTemplate{kAboutTemplate, "Brix ??", 152, 79, "굴림", 9, kControls};
  return kTemplate;
}

}  // namespace tessel
