#pragma once
// A document kind's strings, given as one "\n"-separated line in the order window title,
// document name, name for new files, filter text, extension, file type id, file type name
// ("\nTessel\nTessel\n*.til\n.til\nTessel.Document\nTessel Document").

#include <QString>

namespace appframe {

struct DocumentStrings {
  QString windowTitle;
  QString docName;
  QString fileNewName;
  QString filterName;
  QString filterExt;
  QString fileTypeId;
  QString fileTypeName;

  static DocumentStrings Parse(const QString& line);

  // The title of a new document: the document name and `number` ("Tessel1"), the name alone
  // for number 0, or "제목없음" when the kind has no document name.
  QString UntitledTitle(int number) const;
  // For the file dialogs, in the "Text|*.til|Text|*||" form: this kind's files, then all.
  QString FileDialogFilter() const;
  // The extension without its dot ("til"), empty when the kind has none.
  QString DefaultSuffix() const;
};

}  // namespace appframe
