/*
 * Keeps the most recently used file paths, newest first, at most `capacity` long, and writes them
 * under one settings group as File1, File2 and so on. Add and Remove change the list and emit
 * changed; Load and Save move it to and from QSettings; DisplayName shortens an entry for a menu
 * by cutting folders from the middle of its path.
 */
#include "appframe/recent_file_list.h"

#include <QSettings>

#include "appframe/file_names.h"

namespace appframe {

namespace {

constexpr const char* kGroup = "Recent File List";

// Keys are numbered from one: index 0 is "File1".
QString EntryKey(int index) { return QStringLiteral("File%1").arg(index + 1); }

QString Normalized(const QString& path) { return AbsoluteFileName(path); }

// "/" for "/a/b", "C:/" for "C:/a/b", "//server/share/" for a network path, else nothing.
QString RootOf(const QString& path) {
  if (path.startsWith(QLatin1String("//"))) {
    const qsizetype share = path.indexOf(QLatin1Char('/'), 2);
    // A network path needs both its server and share parts; "//server" alone has no root.
    const qsizetype end = share < 0 ? -1 : path.indexOf(QLatin1Char('/'), share + 1);
    return end < 0 ? QString() : path.left(end + 1);
  }
  if (path.startsWith(QLatin1Char('/'))) return QStringLiteral("/");
  if (path.size() > 2 && path[1] == QLatin1Char(':') && path[2] == QLatin1Char('/'))
    return path.left(3);
  return {};
}

}  // namespace

RecentFileList::RecentFileList(int capacity, QObject* parent)
    : QObject(parent), capacity_(capacity) {}

void RecentFileList::Add(const QString& path) {
  // An empty path, or a list with no room, is ignored and emits nothing.
  if (path.isEmpty() || capacity_ <= 0) return;
  const QString entry = Normalized(path);
  // The same file added again moves to the front instead of appearing twice, since entries are
  // compared after normalizing.
  paths_.removeAll(entry);
  paths_.prepend(entry);
  while (paths_.size() > capacity_) paths_.removeLast();
  emit changed();
}

void RecentFileList::Remove(int index) {
  if (index < 0 || index >= count()) return;
  paths_.removeAt(index);
  emit changed();
}

void RecentFileList::Load(QSettings& settings) {
  paths_.clear();
  settings.beginGroup(QLatin1String(kGroup));
  for (int i = 0; i < capacity_; ++i) {
    const QString path = FileNameFromSetting(settings.value(EntryKey(i)));
    // Only the first `capacity` keys are read; empty and repeated entries are skipped, so the list
    // may come out shorter than the stored keys.
    if (!path.isEmpty() && !paths_.contains(path)) paths_.append(path);
  }
  settings.endGroup();
  // Emitted even when nothing was read, so the menus are refilled after every load.
  emit changed();
}

void RecentFileList::Save(QSettings& settings) const {
  settings.beginGroup(QLatin1String(kGroup));
  for (int i = 0; i < capacity_; ++i) {
    if (i < count()) {
      settings.setValue(EntryKey(i), FileNameSetting(paths_[i]));
    } else {
      // Keys past the current count but within capacity are removed, so a shortened list leaves no
      // stale entries behind to come back at the next load.
      settings.remove(EntryKey(i));
    }
  }
  settings.endGroup();
}

QString RecentFileList::DisplayName(int index, int maxChars) const {
  return Abbreviate(DisplayFileName(At(index)), maxChars);
}

// The file name itself is never cut: it is what tells the entries apart.
QString RecentFileList::Abbreviate(const QString& path, int maxChars) {
  if (path.size() <= maxChars) return path;
  const QString root = RootOf(path);
  QStringList folders = path.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
  if (folders.isEmpty()) return path;
  const QString name = folders.takeLast();
  const QString prefix = root + QStringLiteral("...");
  QString tail = QLatin1Char('/') + name;
  // When even the root, the dots and the name do not fit, the bare name is returned, even if it is
  // longer than maxChars.
  if (prefix.size() + tail.size() > maxChars) return name;
  // Folders are added back from the one nearest the file until the next would not fit:
  // "/home/user/projects/app/main.cpp" with maxChars 20 gives "/.../app/main.cpp", 17 characters,
  // since adding "projects" would make 26.
  while (!folders.isEmpty()) {
    const QString longer = QLatin1Char('/') + folders.last() + tail;
    if (prefix.size() + longer.size() > maxChars) break;
    tail = longer;
    folders.removeLast();
  }
  return prefix + tail;
}

}  // namespace appframe
