#pragma once
// The words of the tables that the shared builders turn into widgets: menus, command prompts,
// dialog templates. Each table marks its texts in the context of its own folder; the builders
// do not know which folder a table came from, so they look a text up in every context a
// program's catalogs may hold, the most particular first.

#include <QString>

namespace appframe {

// `source` (UTF-8, the Korean text) in the language installed, or as it reads.
QString TableText(const char* source);

}  // namespace appframe
