#pragma once
// The tile editor's document: one tile set, its new/open/save through the tile core, and the
// commands on the whole set (picture and palette import, bitmap export, layout change, merge).

#include <QList>
#include <QPointer>

#include "appframe/document.h"
#include "editorui/tile_view.h"
#include "tilecore/tile_set.h"

namespace tilecore {
class UserInterface;
}

namespace tessel {

class CTesselDoc : public appframe::Document, public editorui::TileViewOwner {
  Q_OBJECT

 public:
  // `ui` must outlive the document. `startUp` is the process's start-up flag: while it is set,
  // the next OnNewDocument clears it and declines, so the program starts without a document.
  CTesselDoc(tilecore::UserInterface& ui, bool& startUp);
  ~CTesselDoc() override;

  bool OnNewDocument() override;
  bool OnOpenDocument(const QString& path) override;
  bool OnSaveDocument(const QString& path) override;

  int GetTileCount() const { return set_.tiles.GetCount(); }
  const tilecore::TileSet& TileSet() const { return set_; }

  void OnChangeFormat();
  void OnAddTileFile();
  void OnAddPicture();
  void OnLoadPalette();
  void OnSaveBitmap();

  // The views that show this document; each leaves the list when it is destroyed.
  void AddView(editorui::CTesselView* view);
  QList<editorui::CTesselView*> Views() const;
  // Every view drops its drawn tiles and repaints: the tiles or the palette changed.
  void RefreshViews();

  // What the views and the info bar use.
  tilecore::TileSet& Tiles() override { return set_; }
  void MarkModified() override { SetModifiedFlag(true); }
  QString Title() const override { return GetTitle(); }
  void TileListChanged(editorui::CTesselView& source) override;

 private:
  std::string LocalPath(const QString& path) const;

  tilecore::UserInterface& ui_;
  bool& startUp_;
  tilecore::TileSet set_;
  QList<QPointer<editorui::CTesselView>> views_;
};

}  // namespace tessel
