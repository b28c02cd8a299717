#pragma once
// Shows a top-level widget and makes it the active window, as keys and shortcuts need.

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace appframe::testing {

inline bool ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  QApplication::setActiveWindow(&window);
  return QTest::qWaitForWindowActive(&window);
}

}  // namespace appframe::testing
