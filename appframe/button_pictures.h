#pragma once
// Toolbar button images written as pixel tables in code: 15 rows of 16 letters, one letter a
// pixel. k black, w white, g silver, d grey, y yellow, o dark yellow, b navy, c cyan, G green,
// r red; any other letter is transparent.

#include <QImage>
#include <array>
#include <span>

namespace appframe {

using ButtonPicture = std::array<const char*, 15>;

// The pictures side by side, in button order, as the toolbar builder takes its strip.
QImage ButtonStrip(std::span<const ButtonPicture* const> pictures);

}  // namespace appframe
