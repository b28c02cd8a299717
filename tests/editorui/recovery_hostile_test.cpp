// The recovery folder as a tester leaves it: descriptions of the wrong types or none at all,
// pipes, folders and links where files belong, a folder that is a link, a thousand gone owners.
// Every entry whose data can be read is offered, none blocks or aborts the scan, and each can be
// deleted without touching anything outside the folder.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "editorui/recovery_jobs.h"
#include "editorui/recovery_store.h"
#include "failing_disk.h"
#include "temp_dir.h"

namespace editorui {
namespace {

namespace fs = std::filesystem;
using testsupport::Exists;
using testsupport::TempDir;
using testsupport::WriteBytes;

// An owner with no lock file: its process is gone.
constexpr const char* kGone = "999999_0123456789abcdef";

// Turns text into the byte vector that the file helpers write and compare.
testsupport::Bytes Bytes(const std::string& text) {
  testsupport::Bytes bytes;
  testsupport::Append(bytes, text);
  return bytes;
}
void WriteText(const std::string& path, const std::string& text) { WriteBytes(path, Bytes(text)); }

// Counts this process's open descriptors by listing /proc/self/fd, which ties the test to Linux.
// The iterator's own descriptor is counted on every call, so it cancels out in a difference.
int OpenFiles() {
  int count = 0;
  for ([[maybe_unused]] const auto& fd : fs::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

class RecoveryHostileTest : public ::testing::Test {
 protected:
  std::string Folder() const { return dir_.File("recovery"); }
  // Names an entry as owner-n inside the folder; the default is entry 1 of kGone.
  std::string Base(const std::string& owner = kGone, int n = 1) const {
    return Folder() + "/" + owner + "-" + std::to_string(n);
  }
  // A whole entry of a tile editor: description, data file and format file.
  void WriteEntry(const std::string& base) const {
    // Creates the folder first, then writes a valid description with time 100, a four-byte .til
    // and a two-byte .tfx; their six bytes are the size checked later.
    fs::create_directories(Folder());
    WriteText(base + ".json", R"({"originalPath": "/u/a.til", "title": "a.til", "time": 100})");
    WriteBytes(base + ".til", {1, 2, 3, 4});
    WriteBytes(base + ".tfx", {5, 6});
  }

  TempDir dir_;
};

// spoil damages one entry, given its base and a file outside the folder to link to. infoRead and
// damage are what the scan must then report.
struct HostileCase {
  const char* name;
  std::function<void(const std::string& base, const std::string& outside)> spoil;
  bool infoRead;
  RecoveryDamage damage;
};

void Replace(const std::string& path, const std::string& text) { WriteText(path, text); }
// The old file is removed first because mkfifo fails on an existing path; the ASSERT only leaves
// this helper when it fails.
void MakeFifo(const std::string& path) {
  fs::remove(path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}
void MakeFolder(const std::string& path) {
  fs::remove(path);
  // The subfolder keeps the folder from being empty.
  fs::create_directories(path + "/inside");
}
void MakeLink(const std::string& path, const std::string& to) {
  // create_symlink fails on an existing path, hence the remove first.
  fs::remove(path);
  fs::create_symlink(to, path);
}

// Description faults: fields of the wrong type still count as read, while text that is not a JSON
// object (garbage, empty, an array, a long string), a FIFO, a link or no file at all leave
// infoRead false without hiding the entry. Data faults: a missing .til or .tfx gives DataMissing,
// and a FIFO, folder or link in place of the data gives DataNotAFile, wherever the link leads.
const HostileCase kHostile[] = {
    {"originalPath is a number",
     [](auto& b, auto&) { Replace(b + ".json", R"({"originalPath": 5, "title": "a.til"})"); }, true,
     RecoveryDamage::None},
    {"title, pid, time and program of the wrong types",
     [](auto& b, auto&) {
       Replace(b + ".json", R"({"title": 7, "pid": "x", "time": "now", "program": {}})");
     },
     true, RecoveryDamage::None},
    {"garbage description", [](auto& b, auto&) { Replace(b + ".json", "{{{ not json"); }, false,
     RecoveryDamage::None},
    {"empty description", [](auto& b, auto&) { Replace(b + ".json", ""); }, false,
     RecoveryDamage::None},
    {"array description", [](auto& b, auto&) { Replace(b + ".json", "[1, 2]"); }, false,
     RecoveryDamage::None},
    {"huge description",
     [](auto& b, auto&) { Replace(b + ".json", "\"" + std::string(100000, 'x') + "\""); }, false,
     RecoveryDamage::None},
    {"description is a FIFO", [](auto& b, auto&) { MakeFifo(b + ".json"); }, false,
     RecoveryDamage::None},
    {"description is a link", [](auto& b, auto& o) { MakeLink(b + ".json", o); }, false,
     RecoveryDamage::None},
    {"no description", [](auto& b, auto&) { fs::remove(b + ".json"); }, false,
     RecoveryDamage::None},
    {"data file missing", [](auto& b, auto&) { fs::remove(b + ".til"); }, true,
     RecoveryDamage::DataMissing},
    {"format file missing", [](auto& b, auto&) { fs::remove(b + ".tfx"); }, true,
     RecoveryDamage::DataMissing},
    {"data file is a FIFO", [](auto& b, auto&) { MakeFifo(b + ".til"); }, true,
     RecoveryDamage::DataNotAFile},
    {"data file is a folder", [](auto& b, auto&) { MakeFolder(b + ".til"); }, true,
     RecoveryDamage::DataNotAFile},
    {"data file is a link", [](auto& b, auto& o) { MakeLink(b + ".til", o); }, true,
     RecoveryDamage::DataNotAFile},
    {"data file links to /etc/passwd", [](auto& b, auto&) { MakeLink(b + ".til", "/etc/passwd"); },
     true, RecoveryDamage::DataNotAFile},
};

TEST_F(RecoveryHostileTest, EveryEntryIsOfferedAsFarAsItCanBeReadAndCanBeDeleted) {
  // outside is rewritten on every pass and must read the same after the entry is removed, so
  // deleting an entry whose file links to it leaves its contents alone.
  const std::string outside = dir_.File("outside.til");
  for (const HostileCase& c : kHostile) {
    SCOPED_TRACE(c.name);
    WriteText(outside, "not for the taking");
    WriteEntry(Base());
    c.spoil(Base(), outside);
    // Each case gets a new store over the folder this test created, and ok() must hold for it.
    RecoveryStore store("tessel", Folder());
    ASSERT_TRUE(store.ok());
    // kGone has no lock file, so its single entry is found as an orphan.
    const auto entries = store.TakeOrphans(TileRecoveryFiles());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].base, Base());
    EXPECT_EQ(entries[0].infoRead, c.infoRead);
    EXPECT_EQ(entries[0].damage, c.damage);
    // Only an undamaged entry has its size checked: the 4 + 2 bytes written by WriteEntry.
    if (c.damage == RecoveryDamage::None) { EXPECT_EQ(entries[0].bytes, 6); }
    EXPECT_GT(entries[0].info.time, 0);  // the data file's time when the description has none
    // After Remove and FinishOffer, the next scan must find nothing to offer.
    RecoveryStore::Remove(entries[0].base);
    store.FinishOffer();
    EXPECT_EQ(testsupport::ReadBytes(outside), Bytes("not for the taking"));
    EXPECT_TRUE(store.TakeOrphans(TileRecoveryFiles()).empty());
  }
}

TEST_F(RecoveryHostileTest, FieldsOfTheWrongTypeReadAsMissingAndTheRestIsKept) {
  WriteEntry(Base());
  // originalPath 5 and pid "x" are of the wrong type and read as empty and 0; title and time 42
  // are kept.
  Replace(Base() + ".json", R"({"originalPath": 5, "title": "a.til", "pid": "x", "time": 42})");
  RecoveryStore store("tessel", Folder());
  const auto entries = store.TakeOrphans(TileRecoveryFiles());
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].info.originalPath, "");
  EXPECT_EQ(entries[0].info.title, "a.til");
  EXPECT_EQ(entries[0].info.pid, 0);
  EXPECT_EQ(entries[0].info.time, 42);
}

// A thousand gone owners hold no descriptor each, and their lock files go with their entries.
TEST_F(RecoveryHostileTest, AThousandGoneOwnersCostNoDescriptorsAndLeaveNoLocks) {
  fs::create_directories(Folder());
  for (int k = 0; k < 1000; ++k) {
    // Owners 100000 to 100999 each get one entry and an empty lock file, and all 1000 entries must
    // still come back as orphans.
    const std::string owner = std::to_string(100000 + k) + "_00000000000000aa";
    WriteEntry(Base(owner));
    WriteBytes(Folder() + "/" + owner + ".lock", {});
  }
  RecoveryStore store("tessel", Folder());
  // The count is taken after the store is built, so only what the scan leaves open makes a
  // difference; a descriptor for each owner would show as about a thousand more.
  const int before = OpenFiles();
  const auto entries = store.TakeOrphans(TileRecoveryFiles());
  EXPECT_EQ(OpenFiles(), before + 1);  // the offer's lock
  ASSERT_EQ(entries.size(), 1000u);
  std::vector<std::string> bases;
  for (const RecoveryEntry& entry : entries) bases.push_back(entry.base);
  // Remove also takes the whole list of bases in one call.
  RecoveryStore::Remove(bases);
  store.FinishOffer();
  // Only this process's own lock is left.
  EXPECT_EQ(testsupport::RecordOf(Folder()).size(), 1u);
}

TEST_F(RecoveryHostileTest, AGoneOwnersLockGoesOnceItsLastEntryIsDealtWith) {
  WriteEntry(Base(kGone, 1));
  WriteEntry(Base(kGone, 2));
  const std::string lock = Folder() + "/" + kGone + ".lock";
  const std::string idle = Folder() + "/12345_00000000000000bb.lock";  // gone with no work
  WriteBytes(lock, {});
  WriteBytes(idle, {});
  // live serves only as a second owner that is still running, and its lock must survive both
  // offers.
  RecoveryStore live("tessel", Folder());
  RecoveryStore store("tessel", Folder());
  ASSERT_EQ(store.TakeOrphans(TileRecoveryFiles()).size(), 2u);
  RecoveryStore::Remove(Base(kGone, 1));
  // FinishOffer removes a gone owner's lock only once none of its entries remain, while the idle
  // lock, which has no entries, goes at once.
  store.FinishOffer();
  EXPECT_TRUE(Exists(lock));  // the second entry is left for later
  EXPECT_FALSE(Exists(idle));
  // Entry 2 was not removed, so the next scan offers it again.
  ASSERT_EQ(store.TakeOrphans(TileRecoveryFiles()).size(), 1u);
  RecoveryStore::Remove(Base(kGone, 2));
  store.FinishOffer();
  EXPECT_FALSE(Exists(lock));
  EXPECT_EQ(testsupport::RecordOf(Folder()).size(), 2u);  // the two live processes' locks
}

struct FolderCase {
  const char* name;
  uid_t owner;  // of the folder the link leads to; -1: no link, a folder of our own
  mode_t mode;
  bool trusted;
  mode_t modeAfter;
};

TEST_F(RecoveryHostileTest, AFolderReachedThroughALinkIsTrustedOnlyWhenItIsPrivatelyOurs) {
  // Each case gives the owner and mode of the link target, whether ok() must hold, and the mode
  // the target must have afterwards. A folder of our own created as 0755 is narrowed to 0700, and
  // a link to our own 0700 folder is accepted. A sticky world-writable target or one owned by
  // another user is refused and left at its mode.
  const FolderCase cases[] = {
      {"a folder of our own", static_cast<uid_t>(-1), 0755, true, 0700},
      {"a link to our own private folder", ::geteuid(), 0700, true, 0700},
      {"a link to a folder anyone may write to", ::geteuid(), 01777, false, 01777},
      {"a link to someone else's folder", 65534, 0755, false, 0755},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string folder = dir.File("recovery");
    // -1 as a uid_t selects the case without a link, where the folder itself is created.
    const std::string target = c.owner == static_cast<uid_t>(-1) ? folder : dir.File("target");
    fs::create_directories(target);
    ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
    if (target != folder) {
      fs::create_symlink(target, folder);
      // Handing the target to uid 65534 needs the right to chown; without it GTEST_SKIP ends the
      // whole test, including any later case.
      if (c.owner != ::geteuid() && ::chown(target.c_str(), c.owner, c.owner) != 0)
        GTEST_SKIP() << "another owner needs root";
    }
    RecoveryStore store("tessel", folder);
    EXPECT_EQ(store.ok(), c.trusted);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // Compares the permission bits together with setuid, setgid and sticky, ignoring the file type
    // bits.
    EXPECT_EQ(st.st_mode & 07777, c.modeAfter);
  }
}

}  // namespace
}  // namespace editorui
