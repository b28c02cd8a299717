/*
 * Prints a view's drawing one page at a time on a single QPrinter made lazily and kept for the
 * object's life, so settings from Page Setup and the print dialog carry over to later prints.
 * Print, Preview and PageSetup run their dialogs through the injected runner or plain exec; all
 * drawing goes through the static PrintPage, which scales screen units to printer dots. After a
 * print or preview the global thread pool is drained. AddViewCommands and AddSetupCommand bind
 * these to command numbers on a CommandTarget.
 */
#include "appframe/print_support.h"

#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QThreadPool>

#include "appframe/app_profile.h"
#include "appframe/command_ids.h"
#include "appframe/command_target.h"

namespace appframe {

namespace {

qreal ScreenDpi() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const qreal dpi = screen ? screen->logicalDotsPerInch() : 0;
  // Falls back to 96 when there is no primary screen or it reports no positive DPI, so the scale
  // below never divides by zero.
  return dpi > 0 ? dpi : 96;
}

int PagesOf(QPrintPreviewWidget::ViewMode mode) {
  return mode == QPrintPreviewWidget::FacingPagesView ? 2 : 1;
}

}  // namespace

PrintSupport::PrintSupport(DialogRunner runner, AppProfile* profile, QObject* parent)
    : QObject(parent), runner_(std::move(runner)), profile_(profile) {}

PrintSupport::~PrintSupport() { EndHelperThreads(); }

// Made at the first print: it asks the printing system for its printers, which a start need not
// wait for.
QPrinter& PrintSupport::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

// Drawing at printer resolution scales and converts images on the global pool's threads; they
// are ended here instead of lingering until they expire, so none is alive at exit.
void PrintSupport::EndHelperThreads() { QThreadPool::globalInstance()->waitForDone(); }

// An empty runner means the dialog's own exec.
int PrintSupport::Run(QDialog& dialog) { return runner_ ? runner_(dialog) : dialog.exec(); }

bool PrintSupport::PrintPage(QPrinter& printer, const DrawCallback& draw) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The drawing keeps its size on screen instead of shrinking to printer dots.
  const qreal scaleX = printer.logicalDpiX() / ScreenDpi();
  const qreal scaleY = printer.logicalDpiY() / ScreenDpi();
  const QRect paper = printer.pageLayout().paintRectPixels(printer.resolution());
  // Rounded down so the page in screen units never reaches past the paper's printable rectangle.
  const QRect page(0, 0, qFloor(paper.width() / scaleX), qFloor(paper.height() / scaleY));
  painter.scale(scaleX, scaleY);
  painter.setClipRect(page);
  draw(painter, page);
  // The result of end() is returned, so a print that fails while finishing also counts as false.
  return painter.end();
}

bool PrintSupport::Print(QWidget* parent, const DrawCallback& draw, bool askFirst) {
  if (askFirst) {
    QPrintDialog dialog(&Printer(), parent);
    // Refusing the print dialog prints nothing and returns false, and the helper threads are not
    // waited for since nothing was drawn.
    if (Run(dialog) != QDialog::Accepted) return false;
  }
  const bool printed = PrintPage(Printer(), draw);
  EndHelperThreads();
  return printed;
}

void PrintSupport::Preview(QWidget* parent, const DrawCallback& draw) {
  QPrintPreviewDialog dialog(&Printer(), parent);
  connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
          [&draw](QPrinter* printer) { PrintPage(*printer, draw); });
  auto* widget = dialog.findChild<QPrintPreviewWidget*>();
  // Any stored count other than 2 and a null profile both start in single-page view.
  const int pagesBefore = profile_ && profile_->PreviewPages() == 2 ? 2 : 1;
  if (widget) {
    widget->setViewMode(pagesBefore == 2 ? QPrintPreviewWidget::FacingPagesView
                                         : QPrintPreviewWidget::SinglePageView);
  }
  emit previewCreated(&dialog);
  Run(dialog);
  // The count is written back only when the user changed it, and only if the preview widget was
  // found and a profile exists.
  if (widget && profile_ && PagesOf(widget->viewMode()) != pagesBefore) {
    profile_->SetPreviewPages(PagesOf(widget->viewMode()));
  }
  EndHelperThreads();
}

void PrintSupport::PageSetup(QWidget* parent) {
  QPageSetupDialog dialog(&Printer(), parent);
  Run(dialog);
}

void PrintSupport::AddViewCommands(CommandTarget& target, QWidget* view, DrawCallback draw) {
  target.OnCommand(kFilePrint, [this, view, draw] { Print(view, draw, true); });
  target.OnCommand(kFilePrintDirect, [this, view, draw] { Print(view, draw, false); });
  target.OnCommand(kFilePrintPreview, [this, view, draw] { Preview(view, draw); });
}

void PrintSupport::AddSetupCommand(CommandTarget& target, QWidget* parent) {
  target.OnCommand(kFilePrintSetup, [this, parent] { PageSetup(parent); });
}

}  // namespace appframe
