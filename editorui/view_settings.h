#pragma once
// What the views keep between runs in the program's profile: a zoom level per kind of view,
// and the grid switch.

#include <QObject>
#include <QString>

#include "appframe/app_profile.h"
#include "editorui/zoomable_view.h"

namespace editorui {

// The keys under "View/": one zoom level per kind of view, and the grid switch.
inline constexpr const char* kMapViewZoomKey = "MapViewZoom";
inline constexpr const char* kTileViewZoomKey = "TileViewZoom";
inline constexpr const char* kGridKey = "Grid";

// The grid switch as kept.
inline bool GridKept(const appframe::AppProfile& profile) {
  return profile.ViewSetting(QString::fromLatin1(kGridKey), 0) != 0;
}
inline void KeepGrid(appframe::AppProfile& profile, bool shown) {
  profile.SetViewSetting(QString::fromLatin1(kGridKey), shown ? 1 : 0);
}

// Starts `view` at its kind's level and records every later change. The profile must outlive
// the view.
inline void KeepZoom(ZoomableView& view, appframe::AppProfile& profile, const char* key) {
  view.SetZoom(profile.ViewSetting(QString::fromLatin1(key), 1));
  QObject::connect(&view, &ZoomableView::zoomChanged, &view, [&profile, key](int level) {
    profile.SetViewSetting(QString::fromLatin1(key), level);
  });
}

}  // namespace editorui
