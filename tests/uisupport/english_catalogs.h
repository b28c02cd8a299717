#pragma once
// English for one test: the catalogs a program loads, installed for the scope and removed after
// it, so every other test sees the Korean source words. And the texts lupdate finds in the
// sources now, so a text added without its English fails a test rather than showing Korean.

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <vector>

namespace uitest {

class ScopedEnglish {
 public:
  // `catalogs`: names under :/i18n ("editorui_en", "tessel_en").
  explicit ScopedEnglish(const QStringList& catalogs);
  ~ScopedEnglish();
  ScopedEnglish(const ScopedEnglish&) = delete;
  ScopedEnglish& operator=(const ScopedEnglish&) = delete;

  // Every catalog loaded.
  bool loaded() const { return loaded_; }
  // The English of `source` in `context`; empty when no catalog has it.
  QString English(const QString& context, const QString& source) const;

 private:
  std::vector<std::unique_ptr<QTranslator>> translators_;
  bool loaded_ = true;
};

struct SourceText {
  QString context;
  QString source;
  bool finished = true;  // false: marked unfinished in the catalog
};

// The messages of a .ts file.
std::vector<SourceText> ReadCatalog(const QString& path, QString* error);
// What lupdate finds in `folders` (under the source tree) now, as a fresh catalog read back.
std::vector<SourceText> ScanSources(const QStringList& folders, QString* error);
// "context: source" of each text lupdate finds in `folders` that `english` has no English for.
QStringList TextsWithoutEnglish(const ScopedEnglish& english, const QStringList& folders,
                                QString* error);
// "context: source" of each text the committed catalog (a file name in translations/) marks
// unfinished: lrelease would count it, and it may carry a draft nobody checked.
QStringList UnfinishedTexts(const QString& catalog, QString* error);
// The source tree.
QString SourceTree();

}  // namespace uitest
