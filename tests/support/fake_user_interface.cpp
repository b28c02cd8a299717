#include "fake_user_interface.h"

namespace testsupport {

void FakeUserInterface::Notice(const std::string& text) { shown.push_back(text); }

bool FakeUserInterface::NextAnswer() {
  if (answers.empty()) return false;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

bool FakeUserInterface::AskOkCancel(const std::string& text) {
  shown.push_back(text);
  return NextAnswer();
}

bool FakeUserInterface::AskYesNo(const std::string& text) {
  shown.push_back(text);
  return NextAnswer();
}

std::optional<tilecore::FileChoice> FakeUserInterface::ChooseFile(
    const tilecore::FileDialogRequest& request) {
  fileRequests.push_back(request);
  if (files.empty()) return std::nullopt;
  const auto path = files.front();
  files.pop_front();
  if (!path) return std::nullopt;
  const auto slash = path->rfind('/');
  return tilecore::FileChoice{*path, slash == std::string::npos ? *path : path->substr(slash + 1)};
}

bool FakeUserInterface::EditTileLayout(tilecore::TileLayoutFields& fields, bool lockSize) {
  tileLayoutsShown.push_back(fields);
  if (tileLayouts.empty()) return false;
  auto script = std::move(tileLayouts.front());
  tileLayouts.pop_front();
  return script(fields, lockSize);
}

bool FakeUserInterface::EditMapLayout(tilecore::MapLayoutFields& fields, bool lockSize) {
  mapLayoutsShown.push_back(fields);
  if (mapLayouts.empty()) return false;
  auto script = std::move(mapLayouts.front());
  mapLayouts.pop_front();
  return script(fields, lockSize);
}

}  // namespace testsupport
