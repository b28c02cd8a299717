// tilekit's English table words every notice the data core can give.

#include "tilekit/message_text.h"

#include <gtest/gtest.h>

namespace {

TEST(EnglishText, EveryMessageHasItsOwnLine) {
  for (int i = 0; i < tilecore::kMessageIdCount; ++i) {
    const std::string line = tilekit::EnglishText(static_cast<tilecore::MessageId>(i));
    EXPECT_FALSE(line.empty()) << "MessageId " << i;
    EXPECT_NE(line, tilekit::kUnwordedMessage) << "MessageId " << i;
  }
}

}  // namespace
