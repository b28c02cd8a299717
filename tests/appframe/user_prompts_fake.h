#pragma once
// Answers the user seam from a plan and records what was asked.

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "appframe/user_prompts.h"

namespace appframe::testing {

class FakeUserPrompts final : public UserPrompts {
 public:
  std::deque<Answer> answers;                    // Cancel once they run out
  std::deque<int> choices;                       // the escape answer once they run out
  std::deque<std::optional<QString>> openPaths;  // nothing once they run out
  std::deque<std::optional<QString>> savePaths;

  QStringList questions;
  QList<QStringList> choiceAnswers;  // the answers each AskChoice offered
  QStringList notices;
  QStringList proposedSavePaths;
  QStringList filters;
  QStringList suffixes;
  int openRequests = 0;

  // A notice is recorded; any other box is a question that nobody answers.
  bool Show(const QString& text, MessageButtons buttons, MessageIcon) override {
    (buttons == MessageButtons::Ok ? notices : questions) << text;
    return buttons == MessageButtons::Ok;
  }
  Answer AskYesNoCancel(const QString& text) override {
    questions << text;
    return Take(answers, Answer::Cancel);
  }
  int AskChoice(const QString& text, const QStringList& offered, int escape) override {
    questions << text;
    choiceAnswers << offered;
    return Take(choices, escape);
  }
  std::optional<QString> ChooseFile(const FileDialogOptions& options) override {
    filters << options.filter;
    suffixes << options.defaultExt;
    if (!options.save) {
      ++openRequests;
      return TakePath(openPaths);
    }
    proposedSavePaths << options.initialName;
    return TakePath(savePaths);
  }

 private:
  static std::optional<QString> TakePath(std::deque<std::optional<QString>>& plan) {
    if (plan.empty()) return std::nullopt;
    std::optional<QString> next = plan.front();
    plan.pop_front();
    return next;
  }
  template <class T>
  static T Take(std::deque<T>& plan, T fallback) {
    if (plan.empty()) return fallback;
    T next = std::move(plan.front());
    plan.pop_front();
    return next;
  }
};

}  // namespace appframe::testing
