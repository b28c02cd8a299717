#pragma once
// The bridge to and from Tiled's TMX maps, one command each way.

#include <ostream>

#include "tilekit/command_options.h"

namespace tilekit {

int RunFromTmx(const FromTmxOptions& options, std::ostream& out, std::ostream& err);
int RunToTmx(const ToTmxOptions& options, std::ostream& out, std::ostream& err);

}  // namespace tilekit
