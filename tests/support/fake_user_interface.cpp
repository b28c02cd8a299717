/*
 * Implements the scripted user: each question or dialog first records what was shown, then takes
 * the oldest planned answer of its kind through Next. An empty queue gives the fallback (false,
 * Cancel, no file, or an empty dialog) and adds one to unplanned, so a test can check that every
 * request it caused was planned.
 */
#include "fake_user_interface.h"

namespace testsupport {

void FakeUserInterface::ChooseNext(const std::string& path) {
  // A path with no '/' gives npos, and npos + 1 wraps to 0, so the whole path becomes the name;
  // "dir/b.til" gives the name "b.til".
  fileChoices_.push_back(tilecore::FileChoice{path, path.substr(path.find_last_of('/') + 1)});
}

void FakeUserInterface::CancelTileLayout() {
  AnswerTileLayout([](tilecore::TileLayoutFields&, bool) { return false; });
}

void FakeUserInterface::CancelMapLayout() {
  AnswerMapLayout([](mapcore::MapLayoutFields&, bool) { return false; });
}

template <typename T>
T FakeUserInterface::Next(std::deque<T>& queue, T fallback) {
  if (queue.empty()) {
    ++unplanned;
    return fallback;
  }
  T value = std::move(queue.front());
  queue.pop_front();
  return value;
}

void FakeUserInterface::Notice(const tilecore::Message& message) {
  shown.push_back(message.id);
  notices.push_back(message.id);
}

void FakeUserInterface::Ask(const tilecore::Message& message) {
  shown.push_back(message.id);
  questions.push_back(message.id);
}

bool FakeUserInterface::AskOkCancel(const tilecore::Message& message) {
  Ask(message);
  return Next(okCancelAnswers_, false);
}

bool FakeUserInterface::AskYesNo(const tilecore::Message& message) {
  Ask(message);
  return Next(yesNoAnswers_, false);
}

tilecore::PaletteAnswer FakeUserInterface::AskPaletteAnswer(const tilecore::Message& message) {
  Ask(message);
  return Next(paletteAnswers_, tilecore::PaletteAnswer::Cancel);
}

std::optional<tilecore::FileChoice> FakeUserInterface::ChooseFile(
    const tilecore::FileDialogRequest& request) {
  fileRequests.push_back(request);
  return Next(fileChoices_, std::optional<tilecore::FileChoice>{});
}

bool FakeUserInterface::EditTileLayout(tilecore::TileLayoutFields& fields, bool lockSize) {
  tileLayoutsShown.push_back(fields);
  tileLayoutLocks.push_back(lockSize);
  // The fallback is an empty function, which tests false, so an unplanned dialog counts as
  // cancelled without calling anything and leaves the fields as they were; a planned answer may
  // edit them before returning.
  const TileDialog answer = Next(tileDialogs_, TileDialog{});
  return answer && answer(fields, lockSize);
}

bool FakeUserInterface::EditMapLayout(mapcore::MapLayoutFields& fields, bool lockSize) {
  mapLayoutsShown.push_back(fields);
  mapLayoutLocks.push_back(lockSize);
  const MapDialog answer = Next(mapDialogs_, MapDialog{});
  return answer && answer(fields, lockSize);
}

}  // namespace testsupport
