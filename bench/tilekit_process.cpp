/*
 * Starts the tilekit binary as a child process with the given arguments, waits for it, and reads
 * its exit status and resource use back from the kernel, giving callers its CPU time and peak
 * memory.
 */
#include "tilekit_process.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

int RunTilekit(const std::vector<std::string>& args, double& cpuSeconds, std::int64_t* peakKiB) {
  std::vector<std::string> words{TILEKIT_BINARY};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[0], argv.data());
    // _exit rather than exit, so a child whose exec failed runs no atexit handlers; the caller
    // then sees 127.
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  cpuSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  if (peakKiB) *peakKiB = usage.ru_maxrss;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace bench
