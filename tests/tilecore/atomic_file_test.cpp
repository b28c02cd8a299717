#include <gtest/gtest.h>

#include <filesystem>

#include "temp_dir.h"
#include "tilecore/atomic_file.h"

namespace {

using namespace testsupport;
using tilecore::AtomicFile;

TEST(AtomicFile, CommitReplacesTheTarget) {
  TempDir dir;
  WriteBytes(dir.File("a"), {1});
  {
    AtomicFile out(dir.File("a"));
    ASSERT_NE(out.stream(), nullptr);
    std::fputc(2, out.stream());
    EXPECT_EQ(ReadBytes(dir.File("a")), std::vector<std::uint8_t>{1});
    ASSERT_TRUE(out.Commit());
  }
  EXPECT_EQ(ReadBytes(dir.File("a")), std::vector<std::uint8_t>{2});
}

TEST(AtomicFile, WithoutCommitTheTargetStaysAndNoTemporaryRemains) {
  TempDir dir;
  WriteBytes(dir.File("a"), {1});
  {
    AtomicFile out(dir.File("a"));
    std::fputc(2, out.stream());
  }
  EXPECT_EQ(ReadBytes(dir.File("a")), std::vector<std::uint8_t>{1});
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(AtomicFile, MissingFolderGivesNoStream) {
  TempDir dir;
  AtomicFile out(dir.File("no/such/a"));
  EXPECT_EQ(out.stream(), nullptr);
  EXPECT_FALSE(out.Commit());
}

}  // namespace
