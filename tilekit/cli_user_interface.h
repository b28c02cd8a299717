#pragma once
// The data core's user without a window: notices are kept for the error line, questions are
// answered No/Cancel unless the command line gives what they ask for (a manual layout), and the
// manual layout dialogs are filled from the options. File dialogs are cancelled: the commands
// name their files to the core's by-path operations.

#include <optional>
#include <string>
#include <vector>

#include "mapcore/map_user_interface.h"
#include "tilekit/manual_layout.h"

namespace tilekit {

class CliUserInterface : public mapcore::MapUserInterface {
 public:
  explicit CliUserInterface(ManualLayout manual = {});

  // Starts an operation on `path`: earlier notices are forgotten.
  void Begin(const std::string& path);
  // What went wrong, in English: the first notice shown since Begin, or the missing format
  // file with the options that stand in for it. Empty when the core said nothing.
  std::string Problem() const;
  // The first notice since Begin, for a caller that can say more; nothing when there was none
  // or a missing format file is the problem.
  std::optional<tilecore::MessageId> FirstNotice() const;
  // Whether a tile file that ends early may be used (--allow-short).
  bool AllowsShort() const { return manual_.allowShort; }

  void Notice(const tilecore::Message& message) override;
  bool AskOkCancel(const tilecore::Message& message) override;
  bool AskYesNo(const tilecore::Message& message) override;
  std::optional<tilecore::FileChoice> ChooseFile(
      const tilecore::FileDialogRequest& request) override;
  bool EditTileLayout(tilecore::TileLayoutFields& fields, bool lockSize) override;
  bool EditMapLayout(mapcore::MapLayoutFields& fields, bool lockSize) override;

 private:
  bool AnswerFormatQuestion(const tilecore::Message& message);

  ManualLayout manual_;
  std::string path_;
  std::vector<tilecore::Message> notices_;
  std::string missingFormat_;  // the problem when a format file was missing and not replaced
};

}  // namespace tilekit
