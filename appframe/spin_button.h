#pragma once
// A pair of arrow buttons that steps the whole number in its buddy edit, clamped to a range.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace appframe {

class SpinButton : public QWidget {
 public:
  explicit SpinButton(QWidget* parent = nullptr);

  // With `arrowKeys`, Up and Down pressed in the buddy step it as well.
  void SetBuddy(QLineEdit* buddy, bool arrowKeys);
  QLineEdit* buddy() const { return buddy_; }
  // Requires min <= max.
  void SetRange(int min, int max);
  int minimum() const { return min_; }
  int maximum() const { return max_; }
  // Adds `delta` to the buddy's number (or to the last position when the buddy holds no
  // number), clamps it to the range and writes it back.
  void Step(int delta);

  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
  QLineEdit* buddy_ = nullptr;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
};

}  // namespace appframe
