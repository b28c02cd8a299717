#pragma once
// The questions the document flows put to the user. The editors answer them with real message
// boxes and file dialogs (QtDocumentPrompts); tests answer them from a script.

#include <QString>
#include <optional>

namespace appframe {

enum class Answer { Yes, No, Cancel };

class DocumentPrompts {
 public:
  virtual ~DocumentPrompts() = default;

  // A question with Yes, No and Cancel.
  virtual Answer AskYesNoCancel(const QString& text) = 0;
  // A notice with an OK button.
  virtual void Notice(const QString& text) = 0;
  // The file to open, or nothing when the dialog was cancelled. `filter` in the
  // "Text|*.til|Text|*||" form; `defaultSuffix` (no dot) names the files listed first.
  virtual std::optional<QString> ChooseOpenPath(const QString& filter,
                                                const QString& defaultSuffix) = 0;
  // The path to save under, starting from `proposedPath`; `defaultSuffix` is added to a name
  // typed without one. Replacing an existing file has been confirmed when this returns.
  virtual std::optional<QString> ChooseSavePath(const QString& proposedPath, const QString& filter,
                                                const QString& defaultSuffix) = 0;
};

// "변경 내용을 %1에 저장할까요?" with the document's title filled in.
QString SaveChangesQuestion(const QString& title);
// Save As refused: the file is the one another window shows.
QString OpenElsewhereNotice(const QString& fileName, const QString& window);

}  // namespace appframe
