#pragma once
// A document whose file is a text file holding its content, with switches to make it refuse.

#include <QFile>
#include <QString>

#include "appframe/document.h"

namespace appframe::testing {

class TextDocument : public Document {
 public:
  QString content;
  bool declineNew = false;
  bool failSave = false;
  int saves = 0;

  bool OnNewDocument() override {
    if (declineNew) return false;
    content.clear();
    return Document::OnNewDocument();
  }
  bool OnOpenDocument(const QString& path) override {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    content = QString::fromUtf8(file.readAll());
    return true;
  }
  bool OnSaveDocument(const QString& path) override {
    ++saves;
    QFile file(path);
    if (failSave || !file.open(QIODevice::WriteOnly)) return false;
    file.write(content.toUtf8());
    SetModifiedFlag(false);
    return true;
  }
  void Edit(const QString& text) {
    content = text;
    SetModifiedFlag(true);
  }
};

}  // namespace appframe::testing
