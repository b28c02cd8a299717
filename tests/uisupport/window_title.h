#pragma once
// A window's title as the desktop shows it: Qt's "[*]" reads "*" while the window is marked
// modified, and nothing otherwise.

#include <QWidget>

namespace uitest {

inline QString ShownTitle(const QWidget& window) {
  QString title = window.windowTitle();
  title.replace(QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
  return title;
}

}  // namespace uitest
