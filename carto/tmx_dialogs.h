#pragma once
// The two questions before a Tiled map opens: which tile layer (or all of them flattened), and
// which attribute bit each bool tile property sets.

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <optional>
#include <string>
#include <vector>

#include "carto/tmx_open.h"
#include "tiledmap/tmx_survey.h"

class QListWidget;
class QSpinBox;

namespace appframe {
class ModalRunner;
class UserPrompts;
}  // namespace appframe

namespace carto {

// "Tiled 맵 층 고르기": the layers by name, hidden ones marked, then "all flattened".
class CTmxLayerDlg : public QDialog {
  Q_OBJECT

 public:
  CTmxLayerDlg(const std::vector<tiledmap::TmxLayerEntry>& layers, QWidget* parent = nullptr);
  QListWidget* list() const { return list_; }
  // The row chosen: a layer's index, or the layers' count for all flattened.
  int chosenRow() const;

 private:
  QListWidget* list_;
};

// "타일 속성을 비트로": one row per bool property, a bit number or "없음" (-1) for each.
class CTmxBitsDlg : public QDialog {
  Q_OBJECT

 public:
  CTmxBitsDlg(const std::vector<PropertyBit>& rows, appframe::UserPrompts& messages,
              QWidget* parent = nullptr);
  // The spin box of the property named `name`; null when there is none.
  QSpinBox* BitBox(const QString& name) const;
  std::vector<PropertyBit> rows() const;
  void accept() override;

 private:
  appframe::UserPrompts& messages_;
  std::vector<PropertyBit> rows_;
  std::vector<QSpinBox*> boxes_;
};

// Runs the two dialogs for the document through the program's modal runner.
class TmxDialogs : public QObject {
  Q_OBJECT

 public:
  // `messages` and `runner` must outlive this object; `parent` owns the dialogs' windows.
  TmxDialogs(appframe::UserPrompts& messages, appframe::ModalRunner& runner, QWidget* parent);

  // Nothing when cancelled.
  std::optional<LayerChoice> ChooseLayer(const std::vector<tiledmap::TmxLayerEntry>& layers);
  // False when cancelled; on OK `rows` hold the bits chosen.
  bool ChooseBits(std::vector<PropertyBit>& rows);

 private:
  appframe::UserPrompts& messages_;
  appframe::ModalRunner& runner_;
  QPointer<QWidget> parent_;
};

}  // namespace carto
