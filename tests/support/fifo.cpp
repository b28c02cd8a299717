/*
 * Creates the FIFO, then starts a thread that opens and closes its write end every millisecond
 * until the destructor sets done_, which frees any reader blocked in its open.
 */
#include "fifo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include <gtest/gtest.h>

namespace testsupport {

Fifo::Fifo(std::string path) : path_(std::move(path)) {
  EXPECT_EQ(mkfifo(path_.c_str(), 0600), 0) << path_;
  releaser_ = std::thread([this] {
    while (!done_) {
      const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
}

Fifo::~Fifo() {
  done_ = true;
  releaser_.join();
}

}  // namespace testsupport
