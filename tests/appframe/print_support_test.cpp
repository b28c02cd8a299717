/*
 * Tests PrintSupport. PrintPage draws a view through a callback onto the printer. The print
 * command runs a dialog first and prints only when it is accepted, while direct print skips the
 * dialog. Preview stores the chosen page layout in an AppProfile. Output is a PDF in a temporary
 * directory, and PdfStart reads its first five bytes to check a PDF was written. Dialogs go
 * through a runner callback that returns the dialog result, so tests never wait for a user.
 */
#include "appframe/print_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include "appframe/app_profile.h"
#include "appframe/command_ids.h"
#include "appframe/command_target.h"

namespace appframe {
namespace {

struct PrintTest : ::testing::Test {
  QTemporaryDir dir;
  int drawings = 0;
  QPaintDevice* device = nullptr;
  QRect page;
  // Records how often it ran, which device it painted on and the page area it was given, then
  // paints a black square.
  DrawCallback draw = [this](QPainter& painter, const QRect& area) {
    ++drawings;
    device = painter.device();
    page = area;
    painter.fillRect(QRect(0, 0, 64, 64), Qt::black);
  };

  QString PdfPath() const { return dir.filePath(QStringLiteral("page.pdf")); }
  void ToPdf(QPrinter& printer) const {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(PdfPath());
  }
  QByteArray PdfStart() const {
    QFile file(PdfPath());
    // Returns an empty array when no PDF was written, so a comparison with "%PDF-" fails.
    return file.open(QIODevice::ReadOnly) ? file.read(5) : QByteArray();
  }
};

TEST_F(PrintTest, PageIsTheViewsDrawingOnThePrinterAtScreenSize) {
  QPrinter printer(QPrinter::HighResolution);
  ToPdf(printer);
  ASSERT_TRUE(PrintSupport::PrintPage(printer, draw));
  EXPECT_EQ(drawings, 1);
  EXPECT_EQ(device, &printer);
  EXPECT_EQ(PdfStart(), QByteArray("%PDF-"));
  // An A4 or Letter page is some 8 inches wide: several hundred screen pixels, not thousands.
  EXPECT_GT(page.width(), 500);
  EXPECT_LT(page.width(), 1000);
}

TEST_F(PrintTest, PrintCommandAsksFirstAndCancelPrintsNothing) {
  int runs = 0;
  int answer = QDialog::Rejected;
  // The runner counts dialogs, checks each is a print dialog, and returns `answer`, which starts
  // as Rejected.
  PrintSupport support([&](QDialog& dialog) {
    ++runs;
    EXPECT_NE(qobject_cast<QPrintDialog*>(&dialog), nullptr);
    return answer;
  });
  ToPdf(support.Printer());
  CommandTarget view;
  QWidget widget;
  support.AddViewCommands(view, &widget, draw);

  view.Run(kFilePrint);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(drawings, 0);
  answer = QDialog::Accepted;
  view.Run(kFilePrint);
  EXPECT_EQ(drawings, 1);
  // Direct printing draws without opening a dialog, so runs stays at 2.
  view.Run(kFilePrintDirect);  // no dialog
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(drawings, 2);
  EXPECT_EQ(PdfStart(), QByteArray("%PDF-"));
}

TEST_F(PrintTest, PreviewDrawsThePageAndKeepsThePageCountTheUserChose) {
  QTemporaryDir settingsDir;
  // Points user settings at a temporary directory, so AppProfile writes nothing to the real user
  // settings.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
  AppProfile profile(QStringLiteral("carto"), 4);
  // With a stored count of 0, the first preview opens in single-page view. Choosing facing pages
  // in the dialog stores 2, and the next preview opens in facing-pages view.
  profile.SetPreviewPages(0);
  QPrintPreviewWidget::ViewMode shownMode = QPrintPreviewWidget::AllPagesView;
  PrintSupport support(
      [&](QDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(&dialog), nullptr);
        // Without a preview widget the dialog is rejected, so the test fails on its checks instead
        // of dereferencing null.
        if (!preview) return int(QDialog::Rejected);
        shownMode = preview->viewMode();
        preview->updatePreview();
        preview->setViewMode(QPrintPreviewWidget::FacingPagesView);
        return int(QDialog::Accepted);
      },
      &profile);
  CommandTarget view;
  QWidget widget;
  support.AddViewCommands(view, &widget, draw);

  view.Run(kFilePrintPreview);
  EXPECT_GE(drawings, 1);
  EXPECT_EQ(shownMode, QPrintPreviewWidget::SinglePageView);
  EXPECT_EQ(profile.PreviewPages(), 2);

  view.Run(kFilePrintPreview);  // opens with the count kept
  EXPECT_EQ(shownMode, QPrintPreviewWidget::FacingPagesView);
}

}  // namespace
}  // namespace appframe
