#pragma once
// Dialog template 100, the About box.

#include "appframe/dialog_template.h"

namespace carto {

// The label that shows the program icon.
inline constexpr int kIdAboutIcon = 1000;

const appframe::DialogTemplate& AboutTemplate();

}  // namespace carto
