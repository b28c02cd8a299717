// Nothing the program started still runs once it has ended, as main() ends it (no event loop
// after): LeakSanitizer's tracer can crash at exit while threads are alive
// (google/sanitizers#1353).
#include <QPrinter>
#include <filesystem>

#include "editorui/recovery_writer.h"
#include "tessel_fixture.h"

namespace tessel::test {
namespace {

int Threads() {
  int count = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
    ++count;
  return count;
}

TEST_F(TesselTest, AfterPrintingAndARecoveryWriteTheEndLeavesNoThreadRunning) {
  const int before = Threads();
  ASSERT_TRUE(Start({Q(WriteTilePair(dir, "a", 8, 8, {1, 2, 3}, {0, 0, 0}))}));
  ASSERT_TRUE(ActiveDoc()->Model().SetAttr(0, 77));
  ActiveDoc()->SetModifiedFlag(true);
  // Written by the writer's thread, which then waits idle for more, as after a timed write.
  ActiveDoc()->Recovery()->WriteNow();
  const std::string written = ActiveDoc()->Recovery()->base() + ".json";
  ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(written); }));
  QPrinter& printer = app->Printing().Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(Q(dir.File("direct.pdf")));
  Run(appframe::kFilePrintDirect);
  app->ExitInstance();
  app.reset();
  EXPECT_EQ(Threads(), before);
}

}  // namespace
}  // namespace tessel::test
