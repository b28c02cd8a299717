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
  ProcessResult Run(const std::vector<std::string>& args) const { return RunTilekit(args, dir_.path()); }

 private:
  testsupport::TempDir dir_;
};

}  // namespace tilekittest
