#pragma once
// A FIFO in a test folder that cannot hang a test: while it lives, a helper thread keeps opening
// the FIFO for writing without blocking, which releases a reader stuck in its open (that reader
// then reads an empty file instead of hanging the suite for ever).

#include <atomic>
#include <string>
#include <thread>

namespace testsupport {

class Fifo {
 public:
  explicit Fifo(std::string path);
  ~Fifo();
  Fifo(const Fifo&) = delete;
  Fifo& operator=(const Fifo&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::atomic<bool> done_{false};
  std::thread releaser_;
};

}  // namespace testsupport
