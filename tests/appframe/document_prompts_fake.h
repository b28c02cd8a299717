/*
 * Answers DocumentPrompts from queues the test fills beforehand. Each prompt records its arguments
 * in the public lists and takes the next planned item. An empty answer queue gives Cancel, and an
 * empty path queue gives no path.
 */
#pragma once
// Answers the document questions from a plan and records what was asked.

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "appframe/document_prompts.h"

namespace appframe::testing {

class FakeDocumentPrompts final : public DocumentPrompts {
 public:
  std::deque<Answer> answers;                    // Cancel once they run out
  std::deque<std::optional<QString>> openPaths;  // nothing once they run out
  // A queued nullopt counts as a cancelled dialog and is consumed like any chosen path.
  std::deque<std::optional<QString>> savePaths;

  QStringList questions;
  QStringList notices;
  QStringList proposedSavePaths;
  QStringList filters;
  QStringList suffixes;
  int openRequests = 0;

  Answer AskYesNoCancel(const QString& text) override {
    questions << text;
    return Take(answers, Answer::Cancel);
  }
  void Notice(const QString& text) override { notices << text; }
  std::optional<QString> ChooseOpenPath(const QString& filter, const QString& suffix) override {
    suffixes << suffix;
    ++openRequests;
    filters << filter;
    return TakePath(openPaths);
  }
  std::optional<QString> ChooseSavePath(const QString& proposed, const QString& filter,
                                        const QString& suffix) override {
    proposedSavePaths << proposed;
    filters << filter;
    suffixes << suffix;
    return TakePath(savePaths);
  }

 private:
  // Reads the front entry before popping it. An empty plan and a planned cancel both return
  // nullopt, but only the planned cancel consumes an entry.
  static std::optional<QString> TakePath(std::deque<std::optional<QString>>& plan) {
    if (plan.empty()) return std::nullopt;
    const bool chosen = plan.front().has_value();
    const QString path = chosen ? *plan.front() : QString();
    plan.pop_front();
    if (!chosen) return std::nullopt;
    return path;
  }
  // Moves the front item out before popping it; the fallback is returned only when nothing is
  // planned.
  template <class T>
  static T Take(std::deque<T>& plan, T fallback) {
    if (plan.empty()) return fallback;
    T next = std::move(plan.front());
    plan.pop_front();
    return next;
  }
};

}  // namespace appframe::testing
