#pragma once
// The editors' words for the data core's messages, exactly as the programs show them.

#include <string>

#include "tilecore/message_id.h"

namespace editorui {

// The message in its Korean words, its arguments filled in; empty for an identifier that has
// no words yet.
std::string KoreanText(const tilecore::Message& message);
// The same in the language installed, as the editors show it.
std::string MessageText(const tilecore::Message& message);

}  // namespace editorui
