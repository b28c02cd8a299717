#pragma once
// What a program keeps between runs: the recent-file list and the print-preview page count,
// in an INI file per user named after the program's title.

#include <QString>
#include <memory>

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
  const RecentFileList& RecentFiles() const { return recentFiles_; }

  // Pages side by side in print preview; 0 until read or set.
  int PreviewPages() const { return previewPages_; }
  void SetPreviewPages(int pages) { previewPages_ = pages; }

  // At start: reads the list and "Settings/PreviewPages".
  void Load();
  // At exit: writes the list, and the page count when it is set.
  void Save() const;

 private:
  QString appTitle_;
  RecentFileList recentFiles_;
  int previewPages_ = 0;
};

}  // namespace appframe
