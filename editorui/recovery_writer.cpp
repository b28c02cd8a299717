/*
 * Wires a single-shot timer and the edit history's signals together so that a modified document's
 * content is written to one fixed entry base. Snapshots are taken on the UI thread and queued on a
 * one-thread pool. Each result comes back through a queued call to Finished on this object's
 * thread.
 */
#include "editorui/recovery_writer.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <ctime>
#include <utility>
#include <vector>

#include "editorui/edit_history.h"

namespace editorui {

RecoveryWriter::RecoveryWriter(RecoveryStore& store, EditHistory& history, TakeSnapshot snapshot,
                               Describe describe, QObject* parent, int delayMs)
    : QObject(parent),
      store_(store),
      history_(history),
      snapshot_(std::move(snapshot)),
      describe_(std::move(describe)),
      base_(store.NewBase()) {
  timer_.setSingleShot(true);
  timer_.setInterval(delayMs);
  // One thread, so a removal never overtakes the write before it.
  worker_.setMaxThreadCount(1);
  connect(&timer_, &QTimer::timeout, this, [this] {
    if (history_.isModified()) WriteNow();
  });
  connect(&history_, &EditHistory::stateChanged, this, &RecoveryWriter::OnHistoryChanged);
  connect(&history_, &EditHistory::contentChanged, this, &RecoveryWriter::OnHistoryChanged);
}

RecoveryWriter::~RecoveryWriter() { worker_.waitForDone(); }

void RecoveryWriter::OnHistoryChanged() {
  if (history_.isModified()) {
    // A running timer is not restarted, so in a burst of edits the write comes one delay after the
    // first change.
    if (!timer_.isActive()) timer_.start();
  } else if (written_ || timer_.isActive()) {
    // An entry that was never written and has no pending write queues no removal.
    Discard();
  }
}

void RecoveryWriter::WriteNow() {
  timer_.stop();
  // When the store is not ok, the job is empty. The worker's check then fails, and Finished
  // reports the failure once.
  Job job = store_.ok() ? snapshot_() : Job();
  RecoveryInfo info = describe_();
  info.program = store_.program();
  info.pid = ::getpid();
  info.time = std::time(nullptr);
  // This is set before the worker runs, so a Discard made meanwhile queues its removal behind this
  // write.
  written_ = true;
  worker_.start(
      [this, job = std::move(job), info = std::move(info), base = base_, adopted = adopted_] {
        const bool ok = job && job(base) && store_.WriteInfo(base, info);
        // The older entry goes only after data and JSON are both committed.
        if (ok && !adopted.empty()) RecoveryStore::Remove(adopted);
        QMetaObject::invokeMethod(
            this, [this, ok] { Finished(ok); }, Qt::QueuedConnection);
      });
}

void RecoveryWriter::Discard() {
  timer_.stop();
  written_ = false;
  std::vector<std::string> doomed{base_};
  if (!adopted_.empty()) doomed.push_back(std::exchange(adopted_, {}));
  worker_.start([doomed = std::move(doomed)] { RecoveryStore::Remove(doomed); });
}

void RecoveryWriter::Adopt(std::string base) { adopted_ = std::move(base); }

void RecoveryWriter::Wait() {
  worker_.waitForDone();
  // waitForDone leaves the queued Finished calls posted; delivering them here makes Written()
  // reflect the last write.
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void RecoveryWriter::Finished(bool ok) {
  lastOk_ = ok;
  if (ok) {
    adopted_.clear();
    failureShown_ = false;
  } else if (!failureShown_) {
    failureShown_ = true;
    emit writeFailed();
  }
}

}  // namespace editorui
