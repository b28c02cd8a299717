#include "appframe/file_dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>

#include "appframe/message_service.h"
#include "appframe/modal_runner.h"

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

void ApplyNames(QFileDialog& dialog, const FileDialogOptions& options) {
  QStringList filters = NameFiltersFromFilterString(options.filter);
  if (IsWildcard(options.initialName)) {
    QString match = FilterWithPattern(filters, options.initialName);
    if (match.isEmpty()) {
      match = options.initialName;
      filters.prepend(match);
    }
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(match);
    return;
  }
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!options.initialName.isEmpty()) dialog.selectFile(options.initialName);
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

FileDialogs::FileDialogs(MessageService& messages, ModalRunner& runner, QWidget* parent)
    : messages_(messages), runner_(runner), parent_(parent) {}

bool FileDialogs::MayReplace(const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  return messages_.Show(QString::fromUtf8(kOverwritePrompt).arg(QFileInfo(path).fileName()),
                        MessageButtons::YesNo, MessageIcon::Warning);
}

std::optional<QString> FileDialogs::Choose(const FileDialogOptions& options) {
  FileDialogOptions current = options;
  for (;;) {
    QFileDialog dialog(parent_);
    Configure(dialog, current);
    if (runner_.Run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
      return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    if (!options.save || !options.overwritePrompt || MayReplace(path)) return path;
    current.initialName = path;  // "No": back to the dialog with the name kept
  }
}

}  // namespace appframe
