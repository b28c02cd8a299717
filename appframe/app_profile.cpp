/*
 * Keeps per-user state in an INI store. Load and Save each open a fresh QSettings through
 * OpenSettings and pass it first to the recent-file list and the file-dialog memory. They then
 * handle the preview page count and the "View" group themselves.
 */
#include "appframe/app_profile.h"

#include <QSettings>

namespace appframe {

namespace {
constexpr const char* kPreviewPagesKey = "Settings/PreviewPages";
constexpr const char* kViewGroup = "View";
}  // namespace

AppProfile::AppProfile(const QString& appTitle, int recentFileCount)
    : appTitle_(appTitle), recentFiles_(recentFileCount) {}

std::unique_ptr<QSettings> AppProfile::OpenSettings() const {
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                     QString::fromUtf8(kSettingsOrganization), appTitle_);
}

void AppProfile::Load() {
  const auto settings = OpenSettings();
  recentFiles_.Load(*settings);
  fileDialogs_.Load(*settings);
  previewPages_ = settings->value(QLatin1String(kPreviewPagesKey), 0).toInt();
  settings->beginGroup(QLatin1String(kViewGroup));
  // Only keys whose value reads as a whole number are kept; any other entry in the group is
  // skipped rather than stored as 0.
  for (const QString& name : settings->childKeys()) {
    bool isNumber = false;
    const int value = settings->value(name).toInt(&isNumber);
    if (isNumber) views_[name] = value;
  }
  settings->endGroup();
}

void AppProfile::Save() const {
  const auto settings = OpenSettings();
  recentFiles_.Save(*settings);
  fileDialogs_.Save(*settings);
  // A count of 0 is not written, so a store that never had one still has none.
  if (previewPages_ != 0) settings->setValue(QLatin1String(kPreviewPagesKey), previewPages_);
  settings->beginGroup(QLatin1String(kViewGroup));
  for (auto it = views_.begin(); it != views_.end(); ++it) settings->setValue(it.key(), it.value());
  settings->endGroup();
  settings->sync();
}

}  // namespace appframe
