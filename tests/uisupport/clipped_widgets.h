#pragma once
// Words cut off by their widget: a label, button, check or radio button smaller than it needs
// to be for its text, or a list or drop-down entry wider than the list shows. The dialogs are
// laid out in fixed units for the Korean words; a translation must still fit.

#include <QStringList>

class QWidget;

namespace uitest {

// One line per clipped widget or entry that `root` shows: its class, text, and the width it has
// against the width it needs. `root` should be shown, so that its layouts have run.
QStringList ClippedTexts(const QWidget& root);

}  // namespace uitest
