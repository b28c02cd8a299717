#pragma once
// The base of the tilekit suites: a fresh work folder per test and a way to run tilekit in it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures.h"
#include "temp_dir.h"
#include "tilekit_process.h"

namespace tilekittest {

class TilekitTest : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return dir_.File(name); }
  Bytes Read(const std::string& name) const { return testsupport::ReadBytes(File(name)); }
  bool Exists(const std::string& name) const { return testsupport::Exists(File(name)); }
  // Runs tilekit in the work folder; relative names in `args` are files of the folder.
  ProcessResult Run(const std::vector<std::string>& args) const {
    return RunTilekit(args, dir_.path());
  }
  const std::string& WorkFolder() const { return dir_.path(); }
  // `actual`.til and .tfx hold exactly the bytes of `expected`.til and .tfx.
  void ExpectSameTileFiles(const std::string& actual, const std::string& expected) const {
    EXPECT_EQ(Read(actual + ".til"), Read(expected + ".til"));
    EXPECT_EQ(Read(actual + ".tfx"), Read(expected + ".tfx"));
  }
  // Runs tilekit, which must succeed without a word and write out.til/.tfx as expected.til/.tfx.
  void ExpectWritesExpected(const std::vector<std::string>& args) const {
    const ProcessResult result = Run(args);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    ExpectSameTileFiles("out", "expected");
  }

 private:
  testsupport::TempDir dir_;
};

}  // namespace tilekittest
