// Two writers switch one pair between two layouts again and again, a reader describes it all
// the while, and a killer sends SIGKILL to the writers at random moments. Every read must be
// whole (exit status 0 and the set's true figures), every writer that was not killed must
// succeed, and at the end the pair must be one layout's data file with its own format file.
//
// The killer's delays are random and so are its victims' stages; the checks hold whatever they
// hit. Short by default; PAIR_STRESS_ROUNDS (saves per writer, default 12) and PAIR_STRESS_TILES
// (tiles of 8 x 8 in the set, default 2000) make a longer round. The figures go to standard
// output.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

#include "tilecore/commit_intent.h"
#include "tilecore/tile_file.h"
#include "tilekit_test.h"

extern char** environ;

namespace tilekittest {
namespace {

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

// Starts tilekit in `workDir` with standard output to `outPath` (or nowhere) and standard error
// nowhere; the child's id, or -1.
pid_t Spawn(const std::vector<std::string>& args, const std::string& workDir,
            const std::string& outPath = "/dev/null") {
  std::vector<std::string> words{TILEKIT_BINARY};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
  pid_t pid = -1;
  if (posix_spawn(&pid, TILEKIT_BINARY, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int Reap(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  return status;
}

// The writers' running children, which the killer may signal: a child is taken off the list
// before it is reaped, so its id can never belong to another process when it is signalled.
class Victims {
 public:
  void Add(int writer, pid_t pid) {
    const std::lock_guard hold(mutex_);
    pids_[writer] = pid;
  }
  // Waits for the child's end, then takes it off and reaps it.
  int Finish(int writer, pid_t pid) {
    siginfo_t info{};
    while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {}
    {
      const std::lock_guard hold(mutex_);
      pids_[writer] = 0;
    }
    return Reap(pid);
  }
  bool Kill(int writer) {
    const std::lock_guard hold(mutex_);
    return pids_[writer] > 0 && kill(pids_[writer], SIGKILL) == 0;
  }

 private:
  std::mutex mutex_;
  pid_t pids_[2] = {0, 0};
};

struct Figures {
  std::atomic<int> saved{0};
  std::atomic<int> killed{0};
  std::atomic<int> failedWrites{0};
  std::atomic<int> reads{0};
  std::atomic<int> badReads{0};
};

class PairStress : public TilekitTest {
 protected:
  const std::vector<std::string> layouts_[2] = {
      {"--layout", "SizeByte,CountWord,TileData,AttrData,PaletteRgb", "--attr-bytes", "1"},
      {"--layout", "SizeWord,CountDword,TileAttrData,PaletteQuad", "--attr-bytes", "2"}};

  void Relayout(const std::string& from, const std::string& to, int layout) const {
    std::vector<std::string> args{"relayout", from, "-o", to};
    args.insert(args.end(), layouts_[layout].begin(), layouts_[layout].end());
    const ProcessResult result = Run(args);
    ASSERT_EQ(result.status, 0) << result.err;
  }

  void Writer(int w, int rounds, Victims& victims, Figures& figures) const {
    std::vector<std::string> args{"relayout", "S.til", "-o", "S.til"};
    args.insert(args.end(), layouts_[w].begin(), layouts_[w].end());
    for (int round = 0; round < rounds; ++round) {
      const pid_t pid = Spawn(args, WorkFolder());
      if (pid < 0) continue;
      victims.Add(w, pid);
      const int status = victims.Finish(w, pid);
      if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        ++figures.killed;
      else if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        ++figures.saved;
      else
        ++figures.failedWrites;
    }
  }

  // One description of the pair: whole when it succeeds with the set's figures.
  bool ReadWhole(int tiles) const {
    const std::string out = File("info.json");
    const int status = Reap(Spawn({"info", "--json", "S.til"}, WorkFolder(), out));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    const Bytes text = Read("info.json");
    const auto json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    return !json.is_discarded() && json.value("tiles", -1) == tiles &&
           json.value("tileWidth", -1) == 8 && json.value("tileHeight", -1) == 8;
  }
};

TEST_F(PairStress, TwoWritersAReaderAndAKillerLeaveAWholePair) {
  const int rounds = FromEnvironment("PAIR_STRESS_ROUNDS", 12);
  const int tiles = FromEnvironment("PAIR_STRESS_TILES", 2000);
  tilecore::TileSet set;
  FillTileSet(set, TileFormatOf(8, 8, {0, 4, 6, 7, 9}, 0), tiles);
  for (auto& colour : set.bmi.colors) colour = {0x3C, 0x80, 0xFC, 0};  // 6-bit values, shifted
  ASSERT_TRUE(SaveTileFile(set, File("start.til")));
  // The two layouts' pairs; a round trip through both changes nothing.
  Relayout("start.til", "a.til", 0);
  Relayout("a.til", "b.til", 1);
  const auto started = std::chrono::steady_clock::now();
  Relayout("b.til", "S.til", 0);
  // The killer strikes at random within three times one save, so that about half the saves
  // are killed, at every stage of their work.
  const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - started);
  ExpectSameTileFiles("S", "a");

  Victims victims;
  Figures figures;
  std::atomic<int> writing{2};
  std::vector<std::thread> threads;
  for (int w = 0; w < 2; ++w)
    threads.emplace_back([&, w] {
      Writer(w, rounds, victims, figures);
      --writing;
    });
  threads.emplace_back([&] {
    while (writing > 0) {
      ++figures.reads;
      figures.badReads += !ReadWhole(tiles);
    }
  });
  threads.emplace_back([&] {
    std::mt19937 random(12345);
    while (writing > 0) {
      std::this_thread::sleep_for(std::chrono::microseconds(random() % (3 * oneSave.count() + 1)));
      victims.Kill(static_cast<int>(random() % 2));
    }
  });
  for (std::thread& thread : threads) thread.join();

  EXPECT_TRUE(ReadWhole(tiles));  // also completes a commit the last kill cut off
  EXPECT_FALSE(Exists(tilecore::kCommitIntentName));
  const bool isA = Read("S.til") == Read("a.til") && Read("S.tfx") == Read("a.tfx");
  const bool isB = Read("S.til") == Read("b.til") && Read("S.tfx") == Read("b.tfx");
  EXPECT_TRUE(isA || isB) << "the pair is mixed";
  EXPECT_EQ(figures.failedWrites, 0);
  EXPECT_EQ(figures.badReads, 0);
  std::cout << "pair stress: " << tiles << " tiles, " << figures.saved << " saves, "
            << figures.killed << " writers killed, " << figures.failedWrites << " failed writes, "
            << figures.reads << " reads, " << figures.badReads << " bad reads\n";
}

}  // namespace
}  // namespace tilekittest
