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
  std::deque<std::optional<QString>> savePaths;

  QStringList questions;
  QStringList proposedSavePaths;
  QStringList filters;
  QStringList suffixes;
  int openRequests = 0;

  Answer AskYesNoCancel(const QString& text) override {
    questions << text;
    return Take(answers, Answer::Cancel);
  }
  std::optional<QString> ChooseOpenPath(const QString& filter, const QString& suffix) override {
    suffixes << suffix;
    ++openRequests;
    filters << filter;
    return Take(openPaths, std::optional<QString>());
  }
  std::optional<QString> ChooseSavePath(const QString& proposed, const QString& filter,
                                        const QString& suffix) override {
    proposedSavePaths << proposed;
    filters << filter;
    suffixes << suffix;
    return Take(savePaths, std::optional<QString>());
  }

 private:
  template <class T>
  static T Take(std::deque<T>& plan, T fallback) {
    if (plan.empty()) return fallback;
    T next = plan.front();
    plan.pop_front();
    return next;
  }
};

}  // namespace appframe::testing
