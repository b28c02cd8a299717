#include "tilekit_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace tilekittest {
namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string TempFile() {
  std::string path = (std::filesystem::temp_directory_path() / "tilekit-output-XXXXXX").string();
  const int fd = mkstemp(path.data());
  if (fd >= 0) close(fd);
  return path;
}

}  // namespace

ProcessResult RunTilekit(const std::vector<std::string>& args, const std::string& workDir,
                         const std::function<void()>& inChild) {
  return RunProgram(TILEKIT_BINARY, args, workDir, inChild);
}

ProcessResult RunProgram(const std::string& binary, const std::vector<std::string>& args,
                         const std::string& workDir, const std::function<void()>& inChild) {
  // The output goes to files, so a long report cannot block on a pipe; they live apart from
  // the work folder, whose contents the tests check.
  const std::string outPath = TempFile();
  const std::string errPath = TempFile();
  std::vector<std::string> words{binary};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  // The program is opened before the child gives up root: a plain user may not be able to
  // reach it when the checkout lies below a folder only root may enter.
  const int program = open(binary.c_str(), O_RDONLY | O_CLOEXEC);

  // The child changes into the work folder, so relative names resolve there.
  ProcessResult result;
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || chdir(workDir.c_str()) != 0) _exit(127);
    dup2(out, 1);
    dup2(err, 2);
    if (inChild) inChild();
    if (program >= 0) fexecve(program, argv.data(), environ);
    _exit(127);
  }
  if (program >= 0) close(program);
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    result.status = WEXITSTATUS(status);
  result.out = Slurp(outPath);
  result.err = Slurp(errPath);
  unlink(outPath.c_str());
  unlink(errPath.c_str());
  return result;
}

}  // namespace tilekittest
