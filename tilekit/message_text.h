#pragma once
// tilekit's words for the data core's notices, for error lines.

#include <string>
#include <string_view>

#include "tilecore/message_id.h"

namespace tilekit {

// What a notice reads as when the table has no line for it.
inline constexpr std::string_view kUnwordedMessage = "the data core refused it";

// The English line for a core notice.
std::string EnglishText(const tilecore::Message& message);

}  // namespace tilekit
