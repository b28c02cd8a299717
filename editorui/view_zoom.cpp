/*
 * Steps between the fixed zoom levels, checks stored levels, keeps a point still across a scale
 * change and turns wheel deltas into steps.
 */
#include "editorui/view_zoom.h"

#include <QWheelEvent>
#include <algorithm>
#include <cstdint>

namespace editorui {

namespace {
constexpr int kNotch = 120;  // angle delta of one wheel notch, in eighths of a degree
}

int ZoomIn(int level) {
  // The first level above `level`: 3 gives 4, and 5 gives 6.
  const auto* next = std::upper_bound(kZoomLevels.begin(), kZoomLevels.end(), level);
  return next == kZoomLevels.end() ? kZoomLevels.back() : *next;
}

int ZoomOut(int level) {
  // The entry before the first level not below `level`: 4 gives 3, 5 gives 4, and 1 stays 1.
  const auto* at = std::lower_bound(kZoomLevels.begin(), kZoomLevels.end(), level);
  return at == kZoomLevels.begin() ? kZoomLevels.front() : *(at - 1);
}

int KnownZoom(int level) {
  return std::find(kZoomLevels.begin(), kZoomLevels.end(), level) != kZoomLevels.end() ? level : 1;
}

QPoint ScrollForZoom(QPoint scroll, QPoint anchor, int from, int to) {
  const auto scaled = [from, to](int scrollPart, int anchorPart) {
    // 64 bits keep content * to from overflowing; scroll 100, anchor 50, from 2 to 4 gives 150 * 4
    // / 2 - 50 = 250.
    const std::int64_t content = std::int64_t{scrollPart} + anchorPart;
    return static_cast<int>(content * to / from - anchorPart);
  };
  return QPoint(scaled(scroll.x(), anchor.x()), scaled(scroll.y(), anchor.y()));
}

int WheelZoom::Level(const QWheelEvent& event, int level) {
  pending_ += event.angleDelta().y();
  // Division truncates toward zero and the signed remainder is kept: deltas of 40, 40 and 50 make
  // one notch with 10 left.
  const int notches = pending_ / kNotch;
  pending_ -= notches * kNotch;
  for (int i = 0; i < notches; ++i) level = ZoomIn(level);
  for (int i = 0; i > notches; --i) level = ZoomOut(level);
  return level;
}

}  // namespace editorui
