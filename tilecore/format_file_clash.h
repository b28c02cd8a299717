#pragma once
// A data file and its format file must be two files: the format file is written after the data
// file, so a data file named like its own format file would be overwritten by it.

#include <string>

namespace tilecore {

// True when FormatFileName(dataPath, extension) names the data file itself: by its name (a
// data file "set.tfx" for ".tfx"), or through a link to the same file. Never throws; a path
// that cannot be examined (a loop of links, a name too long) clashes with nothing, and the save
// then fails on it.
bool FormatFileClashes(const std::string& dataPath, const std::string& extension);

}  // namespace tilecore
