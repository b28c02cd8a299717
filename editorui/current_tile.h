#pragma once
// The tile a document's edits use: the tile views choose it, the map view paints with it and
// the info bar shows it. One per document, so that no view has to ask another which it is.

#include <QObject>

namespace editorui {

class CurrentTile : public QObject {
  Q_OBJECT

 public:
  explicit CurrentTile(QObject* parent = nullptr) : QObject(parent) {}

  // May be -1 or name no tile, as a view's cursor may.
  int index() const { return index_; }
  void Select(int index) {
    if (index == index_) return;
    index_ = index;
    emit changed(index);
  }

 signals:
  void changed(int index);

 private:
  int index_ = 0;
};

}  // namespace editorui
