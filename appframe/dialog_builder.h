#pragma once
// Turns a dialog template into widgets: dialog units become pixels by the dialog font's base
// units, every control with an id can be found by it, and tab stops follow template order.

#include <QFont>
#include <QRect>

#include "appframe/dialog_controls.h"
#include "appframe/dialog_template.h"

class QDialog;

namespace appframe {

// Base units of a font: the average width of the Latin letters and the line height. A dialog
// unit is a quarter of the first horizontally and an eighth of the second vertically.
struct DialogUnits {
  int baseX = 4;
  int baseY = 8;

  static DialogUnits ForFont(const QFont& font);
  int ToPixelsX(int units) const;
  int ToPixelsY(int units) const;
  QRect ToPixels(int x, int y, int width, int height) const;
};

// The font a template names; "System" is the desktop's default family.
QFont TemplateFont(const DialogTemplate& dialogTemplate);

// Sets the dialog's caption, font and fixed size and creates its controls.
DialogControls BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate);

}  // namespace appframe
