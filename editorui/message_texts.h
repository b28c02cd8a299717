#pragma once
// The editors' words for the data core's messages, exactly as the programs show them.

#include <string>

#include "tilecore/message_id.h"

namespace editorui {

// The message as the editors show it, its arguments filled in; empty for an identifier that
// has no words yet.
std::string KoreanText(const tilecore::Message& message);

}  // namespace editorui
