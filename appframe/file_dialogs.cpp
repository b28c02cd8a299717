#include "appframe/file_dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>

#include "appframe/file_dialog_memory.h"
#include "appframe/file_names.h"
#include "appframe/modal_runner.h"
#include "appframe/user_prompts.h"

namespace appframe {
namespace {

bool IsWildcard(const QString& name) {
  return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

QString Patterns(const QString& patterns) {
  return patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' ')).trimmed();
}

// The name filter whose patterns include `pattern`, or an empty string.
QString FilterWithPattern(const QStringList& filters, const QString& pattern) {
  for (const QString& f : filters) {
    const qsizetype open = f.lastIndexOf(QLatin1Char('('));
    const QStringList patterns = f.mid(open + 1).chopped(1).split(QLatin1Char(' '));
    if (patterns.contains(pattern, Qt::CaseInsensitive)) return f;
  }
  return {};
}

// Picture kinds in the order the combined filter lists them.
const QStringList& PicturePatterns() {
  static const QStringList kPatterns = {QStringLiteral("*.bmp"), QStringLiteral("*.pcx"),
                                        QStringLiteral("*.png")};
  return kPatterns;
}

// "모든 그림 (*.bmp *.pcx *.png)" when the list offers pictures of more than one kind and
// nothing else, so that no picture hides behind the wrong filter; otherwise empty.
QString AllPicturesFilter(const QStringList& filters) {
  QStringList offered;
  for (const QString& f : filters) {
    const qsizetype open = f.lastIndexOf(QLatin1Char('('));
    for (const QString& pattern : f.mid(open + 1).chopped(1).split(QLatin1Char(' '))) {
      if (!PicturePatterns().contains(pattern, Qt::CaseInsensitive)) return {};
      offered << pattern.toLower();
    }
  }
  if (filters.size() < 2) return {};
  QStringList ordered;
  for (const QString& pattern : PicturePatterns())
    if (offered.contains(pattern)) ordered << pattern;
  return QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("appframe", kAllPictures),
                                       ordered.join(u' '));
}

void ApplyNames(QFileDialog& dialog, const FileDialogOptions& options) {
  QStringList filters = NameFiltersFromFilterString(options.filter);
  const QString all = AllPicturesFilter(filters);
  if (!all.isEmpty()) filters.prepend(all);
  if (IsWildcard(options.initialName)) {
    QString match = all.isEmpty() ? FilterWithPattern(filters, options.initialName) : all;
    if (match.isEmpty()) {
      match = options.initialName;
      filters.prepend(match);
    }
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(match);
    return;
  }
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!options.initialName.isEmpty()) dialog.selectFile(ListedName(options.initialName));
}

void Configure(QFileDialog& dialog, const FileDialogOptions& options) {
  // Qt's own dialog: it runs through the modal runner like every other dialog, and its
  // overwrite question is ours, asked through the message service.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setAcceptMode(options.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(options.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(options.defaultExt);
  ApplyNames(dialog, options);
}

}  // namespace

QStringList NameFiltersFromFilterString(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = Patterns(parts[i + 1]);
    if (parts[i].isEmpty() && patterns.isEmpty()) break;  // the closing "||"
    if (!patterns.isEmpty()) filters.append(QStringLiteral("%1 (%2)").arg(parts[i], patterns));
  }
  return filters;
}

FileDialogs::FileDialogs(UserPrompts& messages, ModalRunner& runner, QWidget* parent)
    : messages_(messages), runner_(runner), parent_(parent) {}

bool FileDialogs::MayReplace(const QString& path) {
  if (!FileExists(path)) return true;
  return messages_.Show(QCoreApplication::translate("appframe", kOverwritePrompt)
                            .arg(DisplayFileName(FileNamePart(path))),
                        MessageButtons::YesNo, MessageIcon::Warning);
}

// The folder and filter this kind of dialog was last left at. A proposed name with a folder of
// its own decides the folder.
void FileDialogs::Recall(QFileDialog& dialog, const QString& kind,
                         const FileDialogOptions& options) const {
  if (!memory_) return;
  const FileDialogMemory::Place place = memory_->Recall(kind);
  if (!place.folder.isEmpty() && FolderPart(options.initialName).isEmpty() &&
      FileExists(place.folder))
    dialog.setDirectory(ListedName(place.folder));
  if (!place.filter.isEmpty() && dialog.nameFilters().contains(place.filter))
    dialog.selectNameFilter(place.filter);
}

std::optional<QString> FileDialogs::Choose(const FileDialogOptions& options) {
  const QString kind = FileDialogMemory::KindOf(options.save, options.filter, options.defaultExt);
  FileDialogOptions current = options;
  for (;;) {
    QFileDialog dialog(parent_);
    Configure(dialog, current);
    if (!current.caption.isEmpty()) dialog.setWindowTitle(current.caption);
    Recall(dialog, kind, current);
    if (runner_.Run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
      return std::nullopt;
    const QString path = ResolveListedName(dialog.selectedFiles().constFirst());
    if (memory_) memory_->Remember(kind, {FolderPart(path), dialog.selectedNameFilter()});
    if (!options.save || !options.overwritePrompt || MayReplace(path)) return path;
    current.initialName = path;  // "No": back to the dialog with the name kept
  }
}

}  // namespace appframe
