#include "appframe/app_profile.h"

#include <QSettings>

namespace appframe {

namespace {
constexpr const char* kPreviewPagesKey = "Settings/PreviewPages";
}

AppProfile::AppProfile(const QString& appTitle, int recentFileCount)
    : appTitle_(appTitle), recentFiles_(recentFileCount) {}

std::unique_ptr<QSettings> AppProfile::OpenSettings() const {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QString::fromUtf8(kSettingsOrganization), appTitle_);
}

void AppProfile::Load() {
  const auto settings = OpenSettings();
  recentFiles_.Load(*settings);
  previewPages_ = settings->value(QLatin1String(kPreviewPagesKey), 0).toInt();
}

void AppProfile::Save() const {
  const auto settings = OpenSettings();
  recentFiles_.Save(*settings);
  if (previewPages_ != 0) settings->setValue(QLatin1String(kPreviewPagesKey), previewPages_);
  settings->sync();
}

}  // namespace appframe
