#include "carto/carto_doc.h"

#include "appframe/document_manager.h"
#include "appframe/file_names.h"
#include "mapcore/map_document.h"

namespace carto {

CCartoDoc::CCartoDoc() = default;

CCartoDoc::~CCartoDoc() = default;

void CCartoDoc::FollowMap(const mapcore::MapDocument& map, bool remember) {
  if (!map.HasFile()) {
    SetTitle(Manager() ? Manager()->Strings().UntitledTitle(0) : QStringLiteral("제목없음"));
    return;
  }
  const QString path = appframe::FileNameFromBytes(map.filePath);
  if (remember) {
    SetPathName(path);
  } else {
    SetTitle(appframe::DisplayFileName(appframe::FileNameFromBytes(map.fileName)));
  }
}

}  // namespace carto
