#pragma once
// A test that needs a process killed in the middle of its work: this test program is started
// again, running only `test` with `environment` added, and is killed with SIGKILL once it has
// printed "written".

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <utility>
#include <vector>

namespace uitest {

inline void RunUntilWrittenThenKill(const QString& test,
                                    const std::vector<std::pair<QString, QString>>& environment) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const auto& [name, value] : environment) env.insert(name, value);
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
  ASSERT_TRUE(child.waitForStarted());
  QByteArray out;
  while (!out.contains("written") && child.waitForReadyRead(60000)) out += child.readAll();
  ASSERT_TRUE(out.contains("written")) << out.toStdString();
  ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
  ASSERT_TRUE(child.waitForFinished());
  EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
}

}  // namespace uitest
