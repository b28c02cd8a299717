#pragma once
// A view's zoom level kept between runs, per kind of view, in the program's profile.

#include <QObject>
#include <QString>

#include "appframe/app_profile.h"

namespace editorui {

// The keys under "View/": one zoom level per kind of view, and the grid switch.
inline constexpr const char* kMapViewZoomKey = "MapViewZoom";
inline constexpr const char* kTileViewZoomKey = "TileViewZoom";
inline constexpr const char* kGridKey = "Grid";

// Starts `view` at its kind's level and records every later change. The profile must outlive
// the view.
template <class View>
void KeepZoom(View& view, appframe::AppProfile& profile, const char* key) {
  view.SetZoom(profile.ViewSetting(QString::fromLatin1(key), 1));
  QObject::connect(&view, &View::zoomChanged, &view, [&profile, key](int level) {
    profile.SetViewSetting(QString::fromLatin1(key), level);
  });
}

}  // namespace editorui
