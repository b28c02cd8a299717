#pragma once
// The tile editor's document: one tile set model, its history of steps, its new/open/save
// through the tile core, and the commands on the whole set (picture and palette import, bitmap
// export, layout change, merge). The modified flag follows the history.

#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

#include "appframe/document.h"
#include "editorui/edit_history.h"
#include "editorui/tessel_view.h"
#include "editorui/tile_set_edit_command.h"
#include "editorui/tile_set_model.h"
#include "tessel/tile_columns_memory.h"

namespace tilecore {
class UserInterface;
struct PictureImportRequest;
}  // namespace tilecore

namespace appframe {
class AppProfile;
class ModalRunner;
class UserPrompts;
}  // namespace appframe

namespace editorui {
class RecoveryStore;
class RecoveryWriter;
}  // namespace editorui

namespace tessel {

class CTesselDoc : public appframe::Document, public editorui::TileViewOwner {
  Q_OBJECT

 public:
  // `ui`, `messages`, `runner` (the document's own dialogs) and `profile` (what they remember)
  // must outlive the document. `startUp` is the process's start-up flag: while
  // it is set, the next OnNewDocument clears it and declines, so the program starts without a
  // document. While `recovery` (may be null; must outlive the document) is given, unsaved work is
  // kept there; a document that is destroyed (closed, the program ends) takes its entry with it.
  CTesselDoc(tilecore::UserInterface& ui, appframe::UserPrompts& messages,
             appframe::ModalRunner& runner, appframe::AppProfile& profile, bool& startUp,
             editorui::RecoveryStore* recovery = nullptr);
  ~CTesselDoc() override;

  bool OnNewDocument() override;
  bool OnOpenDocument(const QString& path) override;
  bool OnSaveDocument(const QString& path) override;
  // The flag is the history's: false marks the state now as the file's, true counts the
  // document modified until its next save.
  bool IsModified() const override { return history_.isModified(); }
  void SetModifiedFlag(bool modified = true) override;

  int GetTileCount() const { return model_.count(); }
  const tilecore::TileSet& TileSet() const { return model_.set(); }

  void OnChangeFormat();
  void OnAddTileFile();
  void OnAddPicture();
  void OnReplacePicture();
  void OnLoadPalette();
  void OnSaveBitmap();
  // "속성 이름...": the bits' names in a dialog; OK with other names is one step.
  void OnAttrNames();
  // The names of the attribute bits, as one step; nothing when they are the same.
  void SetAttrNames(const tilecore::AttrNames& names);
  const tilecore::AttrNames& AttrNames() const { return model_.attrNames(); }

  // The views that show this document; each leaves the list when it is destroyed.
  void AddView(editorui::CTesselView* view);
  QList<editorui::CTesselView*> Views() const;

  // Tiles per row in this document's windows, remembered per tile file.
  int TileColumns() const { return columns_.Columns(LocalPath(GetPathName())); }
  // "타일 열 수..." for one of the document's windows.
  void ChooseTileColumns(editorui::CTesselView& view);

  // What the views and the info bar use.
  editorui::TileSetModel& model() override { return model_; }
  editorui::EditHistory& history() override { return history_; }
  editorui::CurrentTile& selection() override { return selection_; }
  QString title() const override { return GetTitle(); }
  // Null without a recovery store.
  editorui::RecoveryWriter* Recovery() const { return recovery_.get(); }

 signals:
  // A word for the status bar (a file that was read although it was short).
  void statusMessage(const QString& text);

 private:
  std::string LocalPath(const QString& path) const;
  void ImportPicture(const char* stepName, tilecore::PictureImportRequest request);
  // The window the document's own dialogs belong to.
  QWidget* DialogParent() const;
  // A new or opened set: the views show it from the start, with no steps behind it.
  void StartOver();
  // Every window of the document shows the remembered count.
  void ShowTileColumns();
  // One command on the whole set as one step; `run` says whether it counts as a change.
  void Edit(const char* stepName, const std::function<bool(tilecore::TileSet&)>& run,
            editorui::TilePixels pixels = editorui::TilePixels::Kept);

  tilecore::UserInterface& ui_;
  appframe::UserPrompts& messages_;
  appframe::ModalRunner& runner_;
  appframe::AppProfile& profile_;
  bool& startUp_;
  editorui::TileSetModel model_;
  editorui::EditHistory history_;
  editorui::CurrentTile selection_;
  QList<QPointer<editorui::CTesselView>> views_;
  std::unique_ptr<editorui::RecoveryWriter> recovery_;
  TileColumnsMemory columns_;
  // The names file that could not be read when the document was opened (bytes; empty: none).
  // A save to it that names no bit leaves it as it is.
  std::string unreadNames_;
};

}  // namespace tessel
