/*
 * Names each kind of file dialog by its direction and the extensions its filter offers. It carries
 * one folder and filter per kind to and from QSettings, in one subgroup per kind under the
 * FileDialogs group.
 */
#include "appframe/file_dialog_memory.h"

#include <QRegularExpression>
#include <QSettings>

#include "appframe/file_names.h"

namespace appframe {
namespace {

constexpr const char* kGroup = "FileDialogs";

}  // namespace

QString FileDialogMemory::KindOf(bool save, const QString& filter, const QString& defaultExt) {
  // Only "*.ext" patterns of letters and digits count; a bare "*" adds nothing.
  static const QRegularExpression kPattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
  QString kind = save ? QStringLiteral("Save") : QStringLiteral("Open");
  bool any = false;
  // Extensions are added lower-cased in filter order: an open filter with "*.PCX" then "*.bmp"
  // gives "Open_pcx_bmp", and "Tessel|*.til|All|*||" for saving gives "Save_til".
  for (const auto& match : kPattern.globalMatch(filter)) {
    kind += QLatin1Char('_') + match.captured(1).toLower();
    any = true;
  }
  // The default extension decides only when the filter named none.
  if (!any && !defaultExt.isEmpty()) kind += QLatin1Char('_') + defaultExt.toLower();
  return kind;
}

void FileDialogMemory::Load(QSettings& settings) {
  settings.beginGroup(QLatin1String(kGroup));
  // Every subgroup found is read as a kind; Save writes the folder with FileNameSetting and Load
  // reads it back with FileNameFromSetting.
  for (const QString& kind : settings.childGroups()) {
    settings.beginGroup(kind);
    // A kind already held is replaced; kinds absent from the settings keep what they had.
    places_[kind] = {FileNameFromSetting(settings.value(QStringLiteral("Folder"))),
                     settings.value(QStringLiteral("Filter")).toString()};
    settings.endGroup();
  }
  settings.endGroup();
}

void FileDialogMemory::Save(QSettings& settings) const {
  settings.beginGroup(QLatin1String(kGroup));
  for (auto it = places_.begin(); it != places_.end(); ++it) {
    settings.beginGroup(it.key());
    // Every remembered kind is written, including ones whose folder or filter is empty.
    settings.setValue(QStringLiteral("Folder"), FileNameSetting(it->folder));
    settings.setValue(QStringLiteral("Filter"), it->filter);
    settings.endGroup();
  }
  settings.endGroup();
}

}  // namespace appframe
