/*
 * Installs Qt translators from the catalogs under :/i18n for the lifetime of a ScopedEnglish and
 * looks texts up in them in load order. ReadCatalog parses a .ts file into context and source
 * pairs, each with a finished flag. ScanSources runs lupdate over source folders into a temporary
 * catalog and reads it back through ReadCatalog. TextsWithoutEnglish checks each scanned text
 * against the installed translators, and UnfinishedTexts reads a committed catalog for texts it
 * flags.
 */
#include "uisupport/english_catalogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace uitest {

// A catalog that fails to load clears loaded_, but the others are still installed.
ScopedEnglish::ScopedEnglish(const QStringList& catalogs) {
  for (const QString& name : catalogs) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, QStringLiteral(":/i18n"))) {
      loaded_ = false;
      continue;
    }
    QCoreApplication::installTranslator(translator.get());
    translators_.push_back(std::move(translator));
  }
}

ScopedEnglish::~ScopedEnglish() {
  // Translators are removed here, before translators_ is destroyed and deletes them.
  for (const auto& translator : translators_) QCoreApplication::removeTranslator(translator.get());
}

QString ScopedEnglish::English(const QString& context, const QString& source) const {
  const QByteArray contextBytes = context.toUtf8();
  const QByteArray sourceBytes = source.toUtf8();
  for (const auto& translator : translators_) {
    // Catalogs are asked in load order, and the first non-empty answer wins.
    QString text = translator->translate(contextBytes.constData(), sourceBytes.constData());
    if (!text.isEmpty()) return text;
  }
  return {};
}

// Each source takes the context of the last name element read. A following translation with any
// type attribute marks it unfinished. An XML error sets *error but still returns what was read.
std::vector<SourceText> ReadCatalog(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = path + QStringLiteral(": ") + file.errorString();
    return {};
  }
  std::vector<SourceText> texts;
  QXmlStreamReader xml(&file);
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (xml.name() == QLatin1String("source")) {
      texts.push_back({context, xml.readElementText()});
    } else if (xml.name() == QLatin1String("translation") && !texts.empty()) {
      texts.back().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
      xml.skipCurrentElement();
    }
  }
  if (xml.hasError()) *error = path + QStringLiteral(": ") + xml.errorString();
  return texts;
}

std::vector<SourceText> ScanSources(const QStringList& folders, QString* error) {
  // The temporary folder lasts until return, after ReadCatalog has read the catalog.
  QTemporaryDir scratch;
  const QString catalog = scratch.filePath(QStringLiteral("scan.ts"));
  QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"),
                        QStringLiteral("none")};
  for (const QString& folder : folders) arguments << SourceTree() + QLatin1Char('/') + folder;
  arguments << QStringLiteral("-ts") << catalog;
  QProcess lupdate;
  lupdate.start(QStringLiteral(TESSEL_LUPDATE), arguments);
  // lupdate gets 60 seconds. A timeout or a non-zero exit returns nothing, with its stderr as the
  // error.
  if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0) {
    *error =
        QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(lupdate.readAllStandardError());
    return {};
  }
  return ReadCatalog(catalog, error);
}

QStringList TextsWithoutEnglish(const ScopedEnglish& english, const QStringList& folders,
                                QString* error) {
  const std::vector<SourceText> texts = ScanSources(folders, error);
  // An empty scan with no error set is still reported, so an empty result cannot pass as having
  // nothing missing.
  if (texts.empty() && error->isEmpty()) *error = QStringLiteral("lupdate found no text");
  QStringList missing;
  for (const SourceText& text : texts) {
    if (english.English(text.context, text.source).isEmpty())
      missing << text.context + QStringLiteral(": ") + text.source;
  }
  return missing;
}

QStringList UnfinishedTexts(const QString& catalog, QString* error) {
  QStringList unfinished;
  for (const SourceText& text :
       ReadCatalog(SourceTree() + QStringLiteral("/translations/") + catalog, error)) {
    if (!text.finished) unfinished << text.context + QStringLiteral(": ") + text.source;
  }
  return unfinished;
}

QString SourceTree() { return QStringLiteral(TESSEL_SOURCE_DIR); }

}  // namespace uitest
