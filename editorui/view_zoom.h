#pragma once
// The zoom levels the tile and map views share: whole multiples, drawn nearest-neighbour, so a
// pixel of a tile stays a crisp square on the screen.

#include <QPoint>
#include <array>

class QWheelEvent;

namespace editorui {

inline constexpr std::array<int, 6> kZoomLevels = {1, 2, 3, 4, 6, 8};

// The next level up or down; the ends stay where they are.
int ZoomIn(int level);
int ZoomOut(int level);
// A level read from the settings: itself when it is one of the levels, else 1.
int KnownZoom(int level);

// The scroll position that keeps the content point under `anchor` (viewport coordinates)
// where it is when the scale goes from `from` to `to`.
QPoint ScrollForZoom(QPoint scroll, QPoint anchor, int from, int to);

// Ctrl+wheel: whole notches, a touchpad's small deltas added up until they make one.
class WheelZoom {
 public:
  // The level `level` becomes with the notches up or down this event completes.
  int Level(const QWheelEvent& event, int level);

 private:
  int pending_ = 0;
};

}  // namespace editorui
