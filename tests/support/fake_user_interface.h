#pragma once
// A scripted stand-in for the user. A test plans each answer by the kind of question it
// expects, and reads back everything the user was shown. Whatever was not planned is answered
// Cancel/No (dialogs cancelled) and counted in `unplanned`. Messages are kept by identifier:
// their words belong to each program's own table, which the data core's tests do not see.

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "mapcore/map_user_interface.h"

namespace testsupport {

class FakeUserInterface : public mapcore::MapUserInterface {
 public:
  // A dialog answer: edits the fields it is shown and returns true for OK.
  using TileDialog = std::function<bool(tilecore::TileLayoutFields&, bool lockSize)>;
  using MapDialog = std::function<bool(mapcore::MapLayoutFields&, bool lockSize)>;

  // Planned answers, each taken by the next request of its kind.
  void AnswerOk() { okCancelAnswers_.push_back(true); }
  void AnswerCancel() { okCancelAnswers_.push_back(false); }
  void AnswerYes() { yesNoAnswers_.push_back(true); }
  void AnswerNo() { yesNoAnswers_.push_back(false); }
  void AnswerPalette(tilecore::PaletteAnswer answer) { paletteAnswers_.push_back(answer); }
  // A file dialog that picks `path`; its name is the part after the last '/'.
  void ChooseNext(const std::string& path);
  void CancelNextFile() { fileChoices_.push_back(std::nullopt); }
  void AnswerTileLayout(TileDialog answer) { tileDialogs_.push_back(std::move(answer)); }
  void CancelTileLayout();
  void AnswerMapLayout(MapDialog answer) { mapDialogs_.push_back(std::move(answer)); }
  void CancelMapLayout();

  // What the user was shown.
  std::vector<tilecore::MessageId> shown;      // notices and questions, in the order they came
  std::vector<tilecore::MessageId> notices;    // notices only
  std::vector<tilecore::MessageId> questions;  // OK/Cancel, Yes/No and palette questions
  std::vector<tilecore::FileDialogRequest> fileRequests;
  std::vector<tilecore::TileLayoutFields> tileLayoutsShown;  // as each dialog opened
  std::vector<bool> tileLayoutLocks;
  std::vector<mapcore::MapLayoutFields> mapLayoutsShown;
  std::vector<bool> mapLayoutLocks;
  int unplanned = 0;

  void Notice(const tilecore::Message& message) override;
  bool AskOkCancel(const tilecore::Message& message) override;
  bool AskYesNo(const tilecore::Message& message) override;
  tilecore::PaletteAnswer AskPaletteAnswer(const tilecore::Message& message) override;
  std::optional<tilecore::FileChoice> ChooseFile(
      const tilecore::FileDialogRequest& request) override;
  bool EditTileLayout(tilecore::TileLayoutFields& fields, bool lockSize) override;
  bool EditMapLayout(mapcore::MapLayoutFields& fields, bool lockSize) override;

 private:
  void Ask(const tilecore::Message& message);
  template <typename T>
  T Next(std::deque<T>& queue, T fallback);

  std::deque<bool> okCancelAnswers_;
  std::deque<bool> yesNoAnswers_;
  std::deque<tilecore::PaletteAnswer> paletteAnswers_;
  std::deque<std::optional<tilecore::FileChoice>> fileChoices_;
  std::deque<TileDialog> tileDialogs_;
  std::deque<MapDialog> mapDialogs_;
};

}  // namespace testsupport

namespace tilecore {

// A failed comparison names the identifier's number rather than its raw bytes.
inline void PrintTo(MessageId id, std::ostream* os) { *os << "MessageId " << static_cast<int>(id); }

}  // namespace tilecore
