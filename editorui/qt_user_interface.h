#pragma once
// The data core's user interface on Qt: its notices, questions and file choices are worded here
// and asked through the framework's one user seam; the two format dialogs run through the same
// modal runner.

#include <QString>

#include "appframe/user_prompts.h"
#include "mapcore/map_user_interface.h"
#include "tilecore/tile_format.h"

class QWidget;

namespace appframe {
class ModalRunner;
}

namespace editorui {

class QtUserInterface final : public mapcore::MapUserInterface {
 public:
  // `prompts` and `runner` must outlive this object; `parent` owns the format dialogs (the main
  // window, or null).
  QtUserInterface(appframe::UserPrompts& prompts, tilecore::EditorKind editor,
                  appframe::ModalRunner& runner, QWidget* parent = nullptr);

  void SetParentWindow(QWidget* parent) { parent_ = parent; }
  appframe::UserPrompts& prompts() { return prompts_; }
  appframe::ModalRunner& runner() { return runner_; }

  void Notice(const tilecore::Message& message) override;
  bool AskOkCancel(const tilecore::Message& message) override;
  bool AskYesNo(const tilecore::Message& message) override;
  tilecore::PaletteAnswer AskPaletteAnswer(const tilecore::Message& message) override;
  std::optional<tilecore::FileChoice> ChooseFile(
      const tilecore::FileDialogRequest& request) override;
  // On Cancel the fields are left as they were.
  bool EditTileLayout(tilecore::TileLayoutFields& fields, bool lockSize) override;
  bool EditMapLayout(mapcore::MapLayoutFields& fields, bool lockSize) override;
  bool EditMapSize(mapcore::MapSizeFields& fields) override;

 private:
  appframe::UserPrompts& prompts_;
  appframe::ModalRunner& runner_;
  tilecore::EditorKind editor_;
  QWidget* parent_;
};

}  // namespace editorui
