#pragma once
// Toolbar 128: the buttons in order, and bitmap 128 with one 16 x 15 image per button.

#include <QImage>
#include <span>

namespace carto {

// Command numbers and separators (appframe::kSeparator), left to right.
std::span<const int> ToolbarButtons128();
// New, Open map, Save map, Area copy, Area paste, Area fill, About, side by side.
QImage ToolbarBitmap128();

}  // namespace carto
