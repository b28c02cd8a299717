#pragma once
// Every command of the map editor's menu, toolbar and accelerators: menu text and prompt
// (status-bar text, then the tooltip after "\n"), with the keys of accelerator table 128.

#include <vector>

#include "appframe/command_table.h"

namespace carto {

// Built once; lives as long as the program.
const std::vector<appframe::CommandInfo>& CartoCommands();

}  // namespace carto
