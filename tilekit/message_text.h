#pragma once
// tilekit's words for the data core's notices, for error lines.

#include <string>

#include "tilecore/message_id.h"

namespace tilekit {

// The English line for a core notice.
std::string EnglishText(const tilecore::Message& message);

}  // namespace tilekit
