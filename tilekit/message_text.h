#pragma once
// The data core's notices (Korean, as the editors word them) in English for error lines.

#include <string>
#include <string_view>

namespace tilekit {

// The English line for a core notice; an unknown text is passed on unchanged.
std::string EnglishText(std::string_view notice);

}  // namespace tilekit
