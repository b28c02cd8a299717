#pragma once
// Keeps one document's recovery entry up to date: while the document is modified its content
// is written within `delay` of a change and at most once per `delay`; when the document stops
// being modified (saved, undone to its file) or is discarded, the entry goes.
//
// The UI thread only takes a copy (the snapshot); a worker thread of this writer's own writes
// it, writes and removals in the order they were asked for. A failed write is announced once
// until a write succeeds again; it never stops editing.

#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <string>

#include "editorui/recovery_store.h"

namespace editorui {

class EditHistory;

class RecoveryWriter : public QObject {
  Q_OBJECT

 public:
  // Writes the snapshot's files at `base` + their extensions; runs on the worker thread.
  using Job = std::function<bool(const std::string& base)>;
  // Taken on the UI thread: the copy to write, and what the JSON file says.
  using TakeSnapshot = std::function<Job()>;
  using Describe = std::function<RecoveryInfo()>;

  static constexpr int kDelayMs = 10000;

  RecoveryWriter(RecoveryStore& store, EditHistory& history, TakeSnapshot snapshot,
                 Describe describe, QObject* parent = nullptr, int delayMs = kDelayMs);
  // Waits for the worker; the entry stays (a crash-like end keeps it, Discard removes it).
  ~RecoveryWriter() override;

  // Writes now, without waiting for the timer (a recovered document, tests).
  void WriteNow();
  // Drops the entry: the document was saved, closed without saving, or the program ends.
  void Discard();
  // This entry takes the place of an older one (the entry a document was recovered from):
  // `base` goes once this entry has been written in full, or when it is discarded, never
  // before, so a failed write (a full disk) loses nothing.
  void Adopt(std::string base);
  // Whether the last write finished and succeeded (after Wait).
  bool Written() const { return lastOk_; }
  // Blocks until the worker has done everything asked so far (exit, tests).
  void Wait();
  const std::string& base() const { return base_; }
  // A write waits for the timer.
  bool Pending() const { return timer_.isActive(); }

 signals:
  // A write failed; not again until one has succeeded.
  void writeFailed();

 private:
  void OnHistoryChanged();
  void Finished(bool ok);

  RecoveryStore& store_;
  EditHistory& history_;
  TakeSnapshot snapshot_;
  Describe describe_;
  std::string base_;
  QTimer timer_;
  QThreadPool worker_;
  bool written_ = false;  // the entry may exist on disk
  bool failureShown_ = false;
  bool lastOk_ = false;
  std::string adopted_;  // an older entry that goes once this one is written
};

}  // namespace editorui
