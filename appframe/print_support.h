#pragma once
// Printing and print preview of a view's ordinary drawing, one page per print, on a printer
// shared by the whole program so that Print Setup carries over. Dialogs are run through the
// program's modal runner.

#include <QObject>
#include <QRect>
#include <functional>
#include <memory>

class QDialog;
class QPainter;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;

namespace appframe {

class AppProfile;
class CommandTarget;

// Draws as on screen: one unit is one screen pixel, (0, 0) the page's printable top left.
// `page` is the printable area in those units.
using DrawCallback = std::function<void(QPainter& painter, const QRect& page)>;
// Shows a dialog modally and gives its result code (QDialog::exec by default).
using DialogRunner = std::function<int(QDialog& dialog)>;

class PrintSupport : public QObject {
  Q_OBJECT

 public:
  // `profile` (may be null) gives and keeps the preview's page count.
  explicit PrintSupport(DialogRunner runner = {}, AppProfile* profile = nullptr,
                        QObject* parent = nullptr);
  ~PrintSupport() override;

  // The printer, made at its first use.
  QPrinter& Printer();

  // Prints the drawing on one page of `printer`. False when the printer could not start.
  static bool PrintPage(QPrinter& printer, const DrawCallback& draw);

  // Print (57607): the print dialog, then the page. Print Direct (57608): no dialog.
  bool Print(QWidget* parent, const DrawCallback& draw, bool askFirst);
  // Print Preview (57609): the preview dialog; the page count chosen there is remembered.
  void Preview(QWidget* parent, const DrawCallback& draw);
  // Print Setup (57606): page and printer settings for the prints that follow.
  void PageSetup(QWidget* parent);

  // Gives a view its print commands (57607, 57608, 57609).
  void AddViewCommands(CommandTarget& target, QWidget* view, DrawCallback draw);
  // Gives the application its Print Setup command (57606).
  void AddSetupCommand(CommandTarget& target, QWidget* parent);

 signals:
  // A preview dialog is ready to be run; tests may look at it.
  void previewCreated(QPrintPreviewDialog* dialog);

 private:
  int Run(QDialog& dialog);
  static void EndHelperThreads();

  DialogRunner runner_;
  AppProfile* profile_;
  std::unique_ptr<QPrinter> printer_;  // null until the first print
};

}  // namespace appframe
