#pragma once
// The most recently opened or saved files, newest first, kept in the settings under
// "Recent File List" as File1..FileN.

#include <QObject>
#include <QStringList>

class QSettings;

namespace appframe {

class RecentFileList : public QObject {
  Q_OBJECT

 public:
  explicit RecentFileList(int capacity, QObject* parent = nullptr);

  int capacity() const { return capacity_; }
  int count() const { return static_cast<int>(paths_.size()); }
  const QStringList& paths() const { return paths_; }
  QString At(int index) const { return paths_.value(index); }

  // Puts `path` (made absolute) first; an equal entry further down moves up instead of
  // appearing twice, and the oldest entry falls off a full list.
  void Add(const QString& path);
  void Remove(int index);

  // Entries are read up to the capacity; empty ones are skipped.
  void Load(QSettings& settings);
  // Writes File1..FileN and removes entries left over from a longer list.
  void Save(QSettings& settings) const;

  // The entry as a menu shows it: at most `maxChars` characters, keeping the start of the path
  // and as many whole trailing folders as fit ("/home/…/tiles/forest.til").
  QString DisplayName(int index, int maxChars = 30) const;
  static QString Abbreviate(const QString& path, int maxChars);

 signals:
  void changed();

 private:
  int capacity_;
  QStringList paths_;
};

}  // namespace appframe
