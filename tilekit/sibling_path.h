#pragma once
// Names of files written beside another one.

#include <string>

namespace tilekit {

// `path` with the extension of its last part replaced by `extension` (".tsx"), or with
// `extension` added when that part has none. Unlike the editors' format file names, a dot in a
// folder name is never taken for the extension.
std::string SiblingPath(const std::string& path, const std::string& extension);

}  // namespace tilekit
