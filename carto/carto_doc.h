#pragma once
// The map editor's document. It holds no data: the map view's mapcore::MapDocument is the one
// owner of the map's file, name and modified flag. This document only mirrors that file for
// the window title and the recent-file list, and never counts as modified itself, so the map's
// own question about unsaved changes is the only one the program asks.

#include "appframe/document.h"

namespace mapcore {
class MapDocument;
}

namespace carto {

class CCartoDoc : public appframe::Document {
  Q_OBJECT

 public:
  CCartoDoc();
  ~CCartoDoc() override;

  bool IsModified() const override { return false; }
  void SetModifiedFlag(bool) override {}

  // Takes the map's file as the title ("제목없음" while it has none). With `remember` (after
  // a successful open or save) the file also goes to the top of the recent-file list.
  void FollowMap(const mapcore::MapDocument& map, bool remember);
};

}  // namespace carto
