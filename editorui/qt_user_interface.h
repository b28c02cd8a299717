#pragma once
// The data core's user interface on Qt: message boxes captioned with the program's title,
// Qt file dialogs, and the two format dialogs, each run through one modal runner.

#include <QString>

#include "appframe/file_dialogs.h"
#include "appframe/message_service.h"
#include "mapcore/map_user_interface.h"
#include "tilecore/tile_format.h"

class QWidget;

namespace appframe {
class ModalRunner;
}

namespace editorui {

class QtUserInterface final : public mapcore::MapUserInterface {
 public:
  // `runner` must outlive this object; `parent` owns the dialogs (the main window, or null).
  QtUserInterface(QString title, tilecore::EditorKind editor, appframe::ModalRunner& runner,
                  QWidget* parent = nullptr);

  void SetParentWindow(QWidget* parent);
  appframe::MessageService& messages() { return messages_; }
  // Where each kind of file dialog was left (may be null); must outlive this object.
  void SetFileDialogMemory(appframe::FileDialogMemory* memory) { files_.SetMemory(memory); }

  void Notice(const tilecore::Message& message) override;
  bool AskOkCancel(const tilecore::Message& message) override;
  bool AskYesNo(const tilecore::Message& message) override;
  std::optional<tilecore::FileChoice> ChooseFile(
      const tilecore::FileDialogRequest& request) override;
  // On Cancel the fields are left as they were.
  bool EditTileLayout(tilecore::TileLayoutFields& fields, bool lockSize) override;
  bool EditMapLayout(mapcore::MapLayoutFields& fields, bool lockSize) override;

 private:
  appframe::ModalRunner& runner_;
  tilecore::EditorKind editor_;
  QWidget* parent_;
  appframe::QtMessageService messages_;
  appframe::FileDialogs files_;
};

}  // namespace editorui
