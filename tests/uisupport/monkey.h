#pragma once
// A monkey at the keyboard for the editors' headless tests: a seeded source of random mouse
// and key input, command picks and answers to every dialog the program shows. The same seed
// gives the same events, so a failure can be replayed with the seed and the event count the
// test prints.
//
// Environment: MONKEY_SEED (number) and MONKEY_EVENTS (count) replace the test's defaults;
// MONKEY_TRACE=1 prints every event as it is sent, which names the last one before a crash.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>

#include <cstdio>
#include <deque>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "appframe/accelerators.h"
#include "appframe/template_dialog.h"
#include "uisupport/scripted_modal_runner.h"

namespace uitest {

struct MonkeyConfig {
  unsigned seed;
  long events;
};

// The test's defaults unless MONKEY_SEED or MONKEY_EVENTS say otherwise.
inline MonkeyConfig MonkeyConfigFromEnvironment(unsigned seed, long events) {
  bool ok = false;
  const unsigned envSeed = qEnvironmentVariable("MONKEY_SEED").toUInt(&ok);
  if (ok) seed = envSeed;
  const long envEvents = qEnvironmentVariable("MONKEY_EVENTS").toLong(&ok);
  if (ok && envEvents >= 0) events = envEvents;
  return {seed, events};
}

// One entry of a table of choices and how often it is picked relative to the others.
template <class T>
struct Weighted {
  T value;
  int weight;
};

class Monkey {
 public:
  explicit Monkey(unsigned seed)
      : rng_(seed), trace_(qEnvironmentVariableIntValue("MONKEY_TRACE")) {}

  // --- Randomness -------------------------------------------------------------------------

  int Below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <class T>
  const T& Pick(std::span<const T> from) {
    return from[static_cast<std::size_t>(Below(static_cast<int>(from.size())))];
  }
  template <class T>
  const T& Pick(const std::vector<T>& from) {
    return Pick(std::span<const T>(from));
  }
  template <class T>
  T PickWeighted(std::span<const Weighted<T>> table) {
    int total = 0;
    for (const auto& row : table) total += row.weight;
    int at = Below(total);
    for (const auto& row : table) {
      if (at < row.weight) return row.value;
      at -= row.weight;
    }
    return table.back().value;
  }

  // A point inside `widget`, now and then a few pixels past its edge.
  QPoint PointIn(const QWidget& widget) {
    const int margin = Chance(10) ? 8 : 0;
    return {Below(widget.width() + 2 * margin) - margin,
            Below(widget.height() + 2 * margin) - margin};
  }

  // Carries out what the last event left pending (deletions, repaints, window events), but no
  // timer: a tick that depends on the clock would make a run unrepeatable. A test sends the
  // ticks it needs as events of their own.
  static void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
  }

  // --- The event log ------------------------------------------------------------------------

  // Notes what the next event does; the last ones are shown when a check fails.
  void Note(const QString& what) {
    const QString line = QStringLiteral("#%1 %2").arg(sent_).arg(what);
    if (trace_) std::fprintf(stderr, "monkey %s\n", qPrintable(line));
    recent_.push_back(line);
    if (recent_.size() > 40) recent_.pop_front();
  }
  void count() { ++sent_; }
  long sent() const { return sent_; }
  std::string Recent() const {
    std::string out;
    for (const QString& line : recent_) out += line.toStdString() + "\n";
    return out;
  }

  // --- Mouse and keys -----------------------------------------------------------------------

  // A press, release, move, drag, click or double click somewhere on `widget`, with a random
  // button and now and then Shift or Ctrl held.
  void Mouse(QWidget* widget, const QString& where) {
    static const Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton,
                                               Qt::MiddleButton};
    static const Qt::KeyboardModifiers kModifiers[] = {
        Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier};
    const Qt::MouseButton button = Pick(std::span<const Qt::MouseButton>(kButtons));
    const Qt::KeyboardModifiers modifiers =
        Pick(std::span<const Qt::KeyboardModifiers>(kModifiers));
    const QPoint at = PointIn(*widget);
    const int kind = Below(6);
    Note(QStringLiteral("mouse %1 kind %2 button %3 mod %4 at (%5,%6)")
             .arg(where)
             .arg(kind)
             .arg(int(button))
             .arg(int(modifiers))
             .arg(at.x())
             .arg(at.y()));
    switch (kind) {
      case 0: QTest::mousePress(widget, button, modifiers, at); break;
      case 1: QTest::mouseRelease(widget, button, modifiers, at); break;
      case 2: QTest::mouseClick(widget, button, modifiers, at); break;
      case 3: QTest::mouseDClick(widget, button, modifiers, at); break;
      case 4:
        Move(widget, at, Chance(50) ? Qt::MouseButtons(button) : Qt::NoButton, modifiers);
        break;
      default: Drag(widget, button, modifiers, at); break;
    }
  }

  // Mouse input on `parent` or one of its visible children (a check box of the info bar, a
  // toolbar button, a dock's title).
  void MouseOnPart(QWidget* parent, const QString& where) {
    if (!parent || !parent->isVisible()) return;
    std::vector<QWidget*> parts{parent};
    for (QWidget* w : parent->findChildren<QWidget*>()) {
      if (w->isVisible()) parts.push_back(w);
    }
    QWidget* part = Pick(parts);
    Mouse(part,
          QStringLiteral("%1 %2").arg(where, QString::fromLatin1(part->metaObject()->className())));
  }

  // A move carrying `buttons`, as the platform sends it while buttons are held.
  static void Move(QWidget* widget, QPoint at, Qt::MouseButtons buttons,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton,
                     buttons, modifiers);
    QApplication::sendEvent(widget, &move);
  }

  // Press at `from`, a few moves with the button held, release at the last point.
  void Drag(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint from) {
    QTest::mousePress(widget, button, modifiers, from);
    QPoint at = from;
    for (int step = Below(6); step >= 0; --step) {
      at = PointIn(*widget);
      Move(widget, at, button, modifiers);
    }
    QTest::mouseRelease(widget, button, modifiers, at);
  }

  // Press in one widget, release in another (a tile dragged between two views).
  void DragBetween(QWidget* from, QWidget* to, const QString& where) {
    const QPoint a = PointIn(*from);
    const QPoint b = PointIn(*to);
    Note(QStringLiteral("drag %1 (%2,%3) -> (%4,%5)")
             .arg(where)
             .arg(a.x())
             .arg(a.y())
             .arg(b.x())
             .arg(b.y()));
    QTest::mousePress(from, Qt::LeftButton, Qt::NoModifier, a);
    Move(from, a, Qt::LeftButton);
    QTest::mouseRelease(to, Qt::LeftButton, Qt::NoModifier, b);
  }

  // A key the editors use, or one of the accelerators, sent to `widget` as a click or, now
  // and then, as a press or a release alone (the map view tracks Enter held down).
  void Key(QWidget* widget, const QString& where) {
    static const Qt::Key kKeys[] = {
        Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,        Qt::Key_Down,   Qt::Key_Left,
        Qt::Key_Right,  Qt::Key_Up,       Qt::Key_Down,      Qt::Key_Insert, Qt::Key_Delete,
        Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,      Qt::Key_End,    Qt::Key_Tab,
        Qt::Key_Escape, Qt::Key_Return,   Qt::Key_Enter,     Qt::Key_Space,  Qt::Key_Shift,
        Qt::Key_A,      Qt::Key_Z,        Qt::Key_Backspace, Qt::Key_F6,     Qt::Key_1,
    };
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (Chance(10)) {
      const auto accelerators = appframe::Accelerators128();
      const appframe::Accelerator& a = Pick(accelerators);
      key = a.keys.key();
      modifiers = a.keys.keyboardModifiers();
    } else {
      key = Pick(std::span<const Qt::Key>(kKeys));
      if (Chance(15)) modifiers = Qt::ShiftModifier;
    }
    const int kind = Below(10);
    Note(QStringLiteral("key %1 kind %2 key %3 mod %4")
             .arg(where)
             .arg(kind)
             .arg(QKeySequence(key).toString())
             .arg(int(modifiers)));
    if (kind == 0)
      QTest::keyPress(widget, key, modifiers);
    else if (kind == 1)
      QTest::keyRelease(widget, key, modifiers);
    else
      QTest::keyClick(widget, key, modifiers);
  }

  // --- Dialogs ------------------------------------------------------------------------------

  // While armed, every modal run the program makes, nested ones too, is answered at random:
  // one answer is always planned in `runner`, and each answer plans the next before it acts.
  void Arm(uitest::ScriptedModalRunner& runner) {
    runner_ = &runner;
    armed_ = true;
    if (runner.pending() == 0) runner.Plan(Answer());
  }
  // Answers from now on cancel at once and plan no more; the one still planned is used by
  // the next dialog the test brings up.
  void Disarm() { armed_ = false; }

  // Files the answers pick: open dialogs take any existing file in `folder` (pictures, tile
  // and map files, their format files, odd bytes), save dialogs one of `saveNames` there.
  void SetFiles(const QString& folder, QStringList saveNames) {
    folder_ = folder;
    saveNames_ = std::move(saveNames);
  }

  uitest::ScriptedModalRunner::Script Answer() {
    return [this](QDialog& dialog) {
      if (!armed_) {
        dialog.reject();
        return;
      }
      runner_->Plan(Answer());
      AnswerDialog(dialog);
      if (dialog.isVisible()) dialog.reject();  // OK refused by a check: the user gives up
    };
  }

 private:
  void AnswerDialog(QDialog& dialog) {
    const QString kind = QString::fromLatin1(dialog.metaObject()->className());
    Note(QStringLiteral("dialog %1 \"%2\"").arg(kind, dialog.windowTitle()));
    // Printing goes no further than its dialogs: nothing reaches a real printer.
    if (dialog.inherits("QAbstractPrintDialog") || dialog.inherits("QPrintPreviewDialog") ||
        dialog.inherits("QPageSetupDialog")) {
      dialog.reject();
      return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(&dialog)) return AnswerBox(*box);
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) return AnswerFiles(*files);
    FillIn(dialog);
  }

  void AnswerBox(QMessageBox& box) {
    const QList<QAbstractButton*> buttons = box.buttons();
    if (buttons.isEmpty()) return box.reject();
    QAbstractButton* button = buttons[Below(static_cast<int>(buttons.size()))];
    Note(QStringLiteral("  box \"%1\" -> %2").arg(box.text().left(30), button->text()));
    QTest::mouseClick(button, Qt::LeftButton);
  }

  void AnswerFiles(QFileDialog& files) {
    if (Chance(15)) return files.reject();
    QString path;
    if (files.acceptMode() == QFileDialog::AcceptSave) {
      if (saveNames_.isEmpty()) return files.reject();
      path = QDir(folder_).filePath(saveNames_[Below(static_cast<int>(saveNames_.size()))]);
    } else {
      // Only files that exist: the dialog's own complaint about a missing one is a real
      // modal loop.
      QStringList names = QDir(folder_).entryList(QDir::Files, QDir::Name);
      // Mostly what the dialog asks for, as a user picks; now and then any file at all.
      const QString suffix = files.defaultSuffix();
      const QStringList fitting = names.filter(
          QRegularExpression(QStringLiteral("\\.%1$").arg(QRegularExpression::escape(suffix)),
                             QRegularExpression::CaseInsensitiveOption));
      if (!suffix.isEmpty() && !fitting.isEmpty() && Chance(75)) names = fitting;
      if (names.isEmpty()) return files.reject();
      path = QDir(folder_).filePath(names[Below(static_cast<int>(names.size()))]);
    }
    Note(QStringLiteral("  file %1").arg(QFileInfo(path).fileName()));
    files.selectFile(path);
    static_cast<QDialog&>(files).accept();  // the Open or Save button
  }

  // A template dialog or any other: a few random edits of its controls, then OK or Cancel.
  void FillIn(QDialog& dialog) {
    for (int step = Below(8); step > 0 && dialog.isVisible(); --step) Poke(dialog);
    if (!dialog.isVisible()) return;
    if (Chance(25)) return dialog.reject();
    Note(QStringLiteral("  ok"));
    auto* templated = dynamic_cast<appframe::TemplateDialog*>(&dialog);
    QWidget* ok = templated ? templated->Control(appframe::kIdOk) : nullptr;
    if (ok)
      QTest::mouseClick(ok, Qt::LeftButton);
    else
      dialog.accept();
  }

  void Poke(QDialog& dialog) {
    std::vector<QWidget*> targets;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
      if (!w->isVisible() || !w->isEnabled()) continue;
      if (qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
          qobject_cast<QAbstractButton*>(w) || qobject_cast<QListWidget*>(w))
        targets.push_back(w);
    }
    if (targets.empty()) return;
    QWidget* target = targets[static_cast<std::size_t>(Below(static_cast<int>(targets.size())))];
    if (auto* combo = qobject_cast<QComboBox*>(target)) {
      // A click would open its popup; a user's choice is what matters.
      if (combo->count() == 0) return;
      const int index = Below(combo->count());
      Note(QStringLiteral("  combo %1").arg(index));
      combo->setCurrentIndex(index);
      emit combo->activated(index);
    } else if (auto* edit = qobject_cast<QLineEdit*>(target)) {
      static const char* const kTexts[] = {"",   "0",  "1",    "2",           "4",     "8",
                                           "16", "32", "-1",   "300",         "99999", "abc",
                                           "7",  "12", "HEAD", "\xea\xb0\x80"};
      const QString text = QString::fromUtf8(Pick(std::span<const char* const>(kTexts)));
      Note(QStringLiteral("  type \"%1\"").arg(text));
      edit->setFocus();
      edit->selectAll();
      edit->del();
      for (const QChar c : text) {
        if (c.unicode() < 0x80) {
          QTest::keyClick(edit, c.toLatin1());
        } else {
          edit->insert(QString(c));
        }
      }
    } else if (auto* list = qobject_cast<QListWidget*>(target)) {
      if (list->count() == 0) return;
      const int row = Below(list->count());
      Note(QStringLiteral("  list row %1").arg(row));
      QListWidgetItem* item = list->item(row);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    } else {
      Note(QStringLiteral("  click %1 \"%2\"")
               .arg(QString::fromLatin1(target->metaObject()->className()),
                    static_cast<QAbstractButton*>(target)->text()));
      QTest::mouseClick(target, Qt::LeftButton);
    }
  }

  std::mt19937 rng_;
  bool trace_;
  long sent_ = 0;
  std::deque<QString> recent_;
  uitest::ScriptedModalRunner* runner_ = nullptr;
  bool armed_ = false;
  QString folder_;
  QStringList saveNames_;
};

}  // namespace uitest
