#pragma once
// A scripted stand-in for the user: records every message and request and gives the answers
// planned by the test, in order. An unplanned question is answered No/Cancel and counted.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tilecore/user_interface.h"

namespace mapcore::testsupport {

class FakeUserInterface : public tilecore::UserInterface {
 public:
  // A dialog answer: edits the fields it is shown and returns true for OK.
  using TileDialog = std::function<bool(tilecore::TileLayoutFields&, bool lockSize)>;
  using MapDialog = std::function<bool(tilecore::MapLayoutFields&, bool lockSize)>;

  std::deque<bool> okCancelAnswers;
  std::deque<bool> yesNoAnswers;
  std::deque<std::optional<tilecore::FileChoice>> fileChoices;
  std::deque<TileDialog> tileDialogs;
  std::deque<MapDialog> mapDialogs;

  std::vector<std::string> notices;
  std::vector<std::string> questions;  // OK/Cancel and Yes/No texts, in order
  std::vector<tilecore::FileDialogRequest> fileRequests;
  std::vector<tilecore::MapLayoutFields> mapDialogInputs;
  std::vector<bool> mapDialogLocks;
  std::vector<tilecore::TileLayoutFields> tileDialogInputs;
  int unplanned = 0;

  // Plans a file dialog that picks `path`; its name is the part after the last '/'.
  void ChooseNext(const std::string& path) {
    fileChoices.push_back(tilecore::FileChoice{path, path.substr(path.find_last_of('/') + 1)});
  }
  void CancelNextFile() { fileChoices.push_back(std::nullopt); }

  void Notice(const std::string& text) override { notices.push_back(text); }
  bool AskOkCancel(const std::string& text) override {
    questions.push_back(text);
    return Next(okCancelAnswers, false);
  }
  bool AskYesNo(const std::string& text) override {
    questions.push_back(text);
    return Next(yesNoAnswers, false);
  }
  std::optional<tilecore::FileChoice> ChooseFile(
      const tilecore::FileDialogRequest& request) override {
    fileRequests.push_back(request);
    return Next(fileChoices, std::optional<tilecore::FileChoice>{});
  }
  bool EditTileLayout(tilecore::TileLayoutFields& fields, bool lockSize) override {
    tileDialogInputs.push_back(fields);
    const TileDialog answer = Next(tileDialogs, TileDialog{});
    return answer && answer(fields, lockSize);
  }
  bool EditMapLayout(tilecore::MapLayoutFields& fields, bool lockSize) override {
    mapDialogInputs.push_back(fields);
    mapDialogLocks.push_back(lockSize);
    const MapDialog answer = Next(mapDialogs, MapDialog{});
    return answer && answer(fields, lockSize);
  }

 private:
  template <typename T>
  T Next(std::deque<T>& queue, T fallback) {
    if (queue.empty()) {
      ++unplanned;
      return fallback;
    }
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
  }
};

}  // namespace mapcore::testsupport
