#pragma once
// The frames' status bar: a stretching message pane that shows "준비" when idle and command
// prompts while a menu item or toolbar button is pointed at, then a position pane (what is
// under the pointer in a view), then the CAP, NUM and SCRL panes.

#include <QStatusBar>
#include <array>

class QLabel;

namespace appframe {

class StatusBar : public QStatusBar {
  Q_OBJECT

 public:
  enum Indicator { kCaps, kNum, kScroll };

  explicit StatusBar(QWidget* parent = nullptr);

  static QString IdleText();
  // What the message pane shows now: a prompt, or the idle text.
  QString ShownMessage() const;
  QLabel* IndicatorPane(Indicator which) const { return indicators_[which]; }
  QLabel* positionPane() const { return position_; }
  // Empty clears the pane.
  void SetPosition(const QString& text);
  // An indicator's text is drawn only while its lock is on.
  void SetIndicator(Indicator which, bool on);
  bool IndicatorOn(Indicator which) const;

  // The lock states carried in the state of an X11 key event: Caps Lock and Num Lock.
  static bool CapsFromX11State(quint32 state) { return state & 0x02; }  // LockMask
  static bool NumFromX11State(quint32 state) { return state & 0x10; }   // Mod2Mask

 protected:
  // Follows the lock keys from the key events of the whole program: a lock key's press
  // toggles its pane; on X11 every other key event also brings the true Caps and Num state.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* idle_;
  QLabel* position_;
  std::array<QLabel*, 3> indicators_{};
};

}  // namespace appframe
