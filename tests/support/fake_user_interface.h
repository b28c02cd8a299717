#pragma once
// A scripted stand-in for the user: records everything shown and gives the planned answers.
// Unplanned questions are answered No/Cancel, unplanned file dialogs are cancelled.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tilecore/user_interface.h"

namespace testsupport {

class FakeUserInterface : public tilecore::UserInterface {
 public:
  // Everything shown, in order: notices and questions by their text.
  std::vector<std::string> shown;
  std::vector<tilecore::FileDialogRequest> fileRequests;
  std::deque<bool> answers;                     // for AskOkCancel and AskYesNo
  std::deque<std::optional<std::string>> files;  // paths for ChooseFile; nullopt cancels
  // Dialog scripts: edit the fields and return OK (true) or Cancel (false).
  std::deque<std::function<bool(tilecore::TileLayoutFields&, bool lockSize)>> tileLayouts;
  std::deque<std::function<bool(tilecore::MapLayoutFields&, bool lockSize)>> mapLayouts;
  // What the dialogs were opened with.
  std::vector<tilecore::TileLayoutFields> tileLayoutsShown;
  std::vector<tilecore::MapLayoutFields> mapLayoutsShown;

  void Notice(const std::string& text) override;
  bool AskOkCancel(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  std::optional<tilecore::FileChoice> ChooseFile(const tilecore::FileDialogRequest& request) override;
  bool EditTileLayout(tilecore::TileLayoutFields& fields, bool lockSize) override;
  bool EditMapLayout(tilecore::MapLayoutFields& fields, bool lockSize) override;

 private:
  bool NextAnswer();
};

}  // namespace testsupport
