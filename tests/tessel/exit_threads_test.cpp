// Nothing the program started still runs once it has ended, as main() ends it (no event loop
// after, then the application object, which ends Qt's global pool): LeakSanitizer's tracer can
// crash at exit while threads are alive (google/sanitizers#1353).
#include <QPrinter>
#include <QThreadPool>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editorui/recovery_writer.h"
#include "tessel_fixture.h"

namespace tessel::test {
namespace {

// The names of the process's threads.
std::vector<std::string> Threads() {
  std::vector<std::string> names;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(TesselTest, AfterPrintingAndARecoveryWriteTheEndLeavesNoThreadRunning) {
  const std::vector<std::string> before = Threads();
  ASSERT_TRUE(Start({Q(WriteTilePair(dir, "a", 8, 8, {1, 2, 3}, {0, 0, 0}))}));
  ASSERT_TRUE(ActiveDoc()->model().SetAttr(0, 77));
  ActiveDoc()->SetModifiedFlag(true);
  // Written by the writer's thread, which then waits idle for more, as after a timed write.
  ActiveDoc()->Recovery()->WriteNow();
  const std::string written = ActiveDoc()->Recovery()->base() + ".json";
  ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(written); }));
  QPrinter& printer = app->printing().Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(Q(dir.File("direct.pdf")));
  Run(appframe::kFilePrintDirect);
  app->ExitInstance();
  app.reset();
  // What the application object itself ends on its way out, before the exit.
  QThreadPool::globalInstance()->waitForDone();
  // A thread on its way out is given a moment; an idle pool's thread would stay for 30 s.
  EXPECT_TRUE(QTest::qWaitFor([&] { return Threads() == before; }, 2000));
  EXPECT_EQ(Threads(), before);
}

}  // namespace
}  // namespace tessel::test
