#pragma once
// The one seam through which the framework and the editors ask the user anything: message
// boxes, the save question and file dialogs. The editors answer through real windows
// (QtUserPrompts); tests answer from a script. The caption is always the program's title.

#include <QString>
#include <QStringList>
#include <optional>

namespace appframe {

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageIcon { None, Information, Warning, Question };
enum class Answer { Yes, No, Cancel };

struct FileDialogOptions {
  bool save = false;
  QString defaultExt;   // without the dot; added when the typed name has no extension
  QString initialName;  // a file name, or a wildcard pattern that filters the list
  QString filter;       // "Text|patterns|...||"; empty: no filter list
  bool overwritePrompt = false;
  QString caption = {};  // the file dialog's title; empty: the toolkit's own
};

class UserPrompts {
 public:
  virtual ~UserPrompts() = default;
  // Shows `text` and waits; true when the user pressed OK or Yes.
  virtual bool Show(const QString& text, MessageButtons buttons, MessageIcon icon) = 0;
  // Yes, No and Cancel, for a question whose Cancel goes back to the work; Esc is Cancel. Where
  // nobody can answer, Cancel: nothing is saved or dropped.
  virtual Answer AskYesNoCancel(const QString&) { return Answer::Cancel; }
  // A question whose answers have words of their own (`answers`, first the default); the index
  // of the one pressed. `escape` is the index Esc stands for, and the answer where nobody can.
  virtual int AskChoice(const QString&, const QStringList&, int escape) { return escape; }
  // The chosen full path, or nothing when the dialog was cancelled (or nobody can answer).
  virtual std::optional<QString> ChooseFile(const FileDialogOptions&) { return std::nullopt; }

  void Notice(const QString& text) { Show(text, MessageButtons::Ok, MessageIcon::Warning); }
  bool AskOkCancel(const QString& text) {
    return Show(text, MessageButtons::OkCancel, MessageIcon::Warning);
  }
  bool AskYesNo(const QString& text) {
    return Show(text, MessageButtons::YesNo, MessageIcon::Question);
  }
  // The file to open. `filter` in the "Text|*.til|Text|*||" form; `defaultSuffix` (no dot)
  // names the files listed first.
  std::optional<QString> ChooseOpenPath(const QString& filter, const QString& defaultSuffix);
  // The path to save under, starting from `proposedPath`; `defaultSuffix` is added to a name
  // typed without one. Replacing an existing file has been confirmed when this returns.
  std::optional<QString> ChooseSavePath(const QString& proposedPath, const QString& filter,
                                        const QString& defaultSuffix);
};

}  // namespace appframe
