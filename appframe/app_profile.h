#pragma once
// What a program keeps between runs: the recent-file list, the print-preview page count and
// the views' settings (zoom levels, the grid), in an INI file per user named after the
// program's title.

#include <QMap>
#include <QString>
#include <memory>

#include "appframe/file_dialog_memory.h"
#include "appframe/recent_file_list.h"

class QSettings;

namespace appframe {

inline constexpr char kSettingsOrganization[] = "Local AppWizard-Generated Applications";

class AppProfile {
 public:
  AppProfile(const QString& appTitle, int recentFileCount);

  // The program's settings store (organisation kSettingsOrganization, application `appTitle`).
  std::unique_ptr<QSettings> OpenSettings() const;

  RecentFileList& RecentFiles() { return recentFiles_; }
  FileDialogMemory& FileDialogPlaces() { return fileDialogs_; }
  const RecentFileList& RecentFiles() const { return recentFiles_; }

  // Pages side by side in print preview; 0 until read or set.
  int PreviewPages() const { return previewPages_; }
  void SetPreviewPages(int pages) { previewPages_ = pages; }

  // "View/<name>": a view setting, `fallback` until one was read or set.
  int ViewSetting(const QString& name, int fallback) const { return views_.value(name, fallback); }
  void SetViewSetting(const QString& name, int value) { views_[name] = value; }

  // At start: reads the list, "Settings/PreviewPages" and the view settings.
  void Load();
  // At exit: writes the list, the page count when it is set, and the view settings.
  void Save() const;

 private:
  QString appTitle_;
  RecentFileList recentFiles_;
  FileDialogMemory fileDialogs_;
  int previewPages_ = 0;
  QMap<QString, int> views_;
};

}  // namespace appframe
