#pragma once
// Where each kind of file dialog was last left: its folder and its file-type filter, so that the
// next one opens there instead of at the start every time. A kind is the dialog's direction
// and the patterns it offers ("Open_pcx_bmp_png"): picture import and palette import share one.
// Kept in the settings under "FileDialogs".

#include <QMap>
#include <QString>

class QSettings;

namespace appframe {

class FileDialogMemory {
 public:
  struct Place {
    QString folder;  // held as FileNameFromBytes holds names
    QString filter;  // the filter's text as the dialog lists it
  };

  static QString KindOf(bool save, const QString& filter, const QString& defaultExt);

  // Nothing (empty fields) for a kind never used.
  Place Recall(const QString& kind) const { return places_.value(kind); }
  void Remember(const QString& kind, const Place& place) { places_[kind] = place; }

  void Load(QSettings& settings);
  void Save(QSettings& settings) const;

 private:
  QMap<QString, Place> places_;
};

}  // namespace appframe
