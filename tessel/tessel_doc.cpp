#include "tessel/tessel_doc.h"

#include "appframe/file_names.h"
#include "tessel/tessel_ids.h"
#include "tilecore/picture_import.h"
#include "tilecore/tile_bitmap.h"
#include "tilecore/tile_file.h"
#include "tilecore/tile_merge.h"
#include "tilecore/user_interface.h"

namespace tessel {

CTesselDoc::CTesselDoc(tilecore::UserInterface& ui, bool& startUp) : ui_(ui), startUp_(startUp) {
  // Until a new layout is chosen or a file read: 16 x 16, 1-byte attributes, no header.
  set_.format.width = 16;
  set_.format.height = 16;
  set_.format.attrWidth = 0;
  OnCommand(kChangeFormat, [this] { OnChangeFormat(); });
  OnCommand(kAddTileFile, [this] { OnAddTileFile(); });
  OnCommand(kAddPicture, [this] { OnAddPicture(); });
  OnCommand(kLoadPalette, [this] { OnLoadPalette(); });
  OnCommand(kSaveBitmap, [this] { OnSaveBitmap(); });
}

CTesselDoc::~CTesselDoc() = default;

std::string CTesselDoc::LocalPath(const QString& path) const {
  return appframe::FileNameBytes(path);
}

bool CTesselDoc::OnNewDocument() {
  if (startUp_) {
    startUp_ = false;
    return false;
  }
  if (!tilecore::EditTileFormat(set_.format, tilecore::LayoutMode::NewLayout, ui_)) return false;
  set_.InitTileSet();
  return Document::OnNewDocument();
}

bool CTesselDoc::OnOpenDocument(const QString& path) {
  return LoadTileFile(set_, LocalPath(path), ui_);
}

bool CTesselDoc::OnSaveDocument(const QString& path) {
  const tilecore::TileSaveResult result = SaveTileFilePair(set_, LocalPath(path));
  // Other failures pass in silence, as the tile editor always did; a name that would overwrite
  // its own format file is refused with a word, since nothing else would tell why.
  if (result == tilecore::TileSaveResult::NamedLikeFormatFile)
    ui_.Notice(tilecore::MessageId::TileFileNamedLikeFormatFile);
  if (result != tilecore::TileSaveResult::Saved) return false;
  SetModifiedFlag(false);
  return true;
}

void CTesselDoc::OnChangeFormat() {
  if (!tilecore::EditTileFormat(set_.format, tilecore::LayoutMode::ChangeLayout, ui_)) return;
  SetModifiedFlag(true);
  // The info bar shows as many bits as the new attribute width keeps.
  RefreshViews();
}

void CTesselDoc::OnAddTileFile() {
  const tilecore::MergeResult result =
      tilecore::MergeTileFile(set_, tilecore::EditorKind::TileEditor, ui_);
  if (result == tilecore::MergeResult::Merged) SetModifiedFlag(true);
  RefreshViews();
}

void CTesselDoc::OnAddPicture() {
  if (tilecore::ImportPictureTiles(set_, ui_) != tilecore::ImportResult::Done) return;
  RefreshViews();
  SetModifiedFlag(true);
}

void CTesselDoc::OnLoadPalette() {
  if (tilecore::ImportPalette(set_, ui_) != tilecore::ImportResult::Done) return;
  RefreshViews();
  SetModifiedFlag(true);
}

void CTesselDoc::OnSaveBitmap() { tilecore::ExportTileBitmapCommand(set_, ui_); }

void CTesselDoc::AddView(editorui::CTesselView* view) { views_.append(view); }

QList<editorui::CTesselView*> CTesselDoc::Views() const {
  QList<editorui::CTesselView*> views;
  for (const auto& view : views_) {
    if (view) views.append(view);
  }
  return views;
}

void CTesselDoc::RefreshViews() {
  for (editorui::CTesselView* view : Views()) view->TilesChanged();
}

void CTesselDoc::TileListChanged(editorui::CTesselView& source) {
  for (editorui::CTesselView* view : Views()) {
    if (view != &source) view->TilesChanged();
  }
}

}  // namespace tessel
