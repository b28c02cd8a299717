#pragma once
// Names for the attribute bits of a tile set, kept in a small JSON file beside the tile file
// (`SET.attrnames.json` for `SET.til`): the tile file's own layout has no room for them, and a
// file of its own leaves every tile file byte for byte as it was. It exists only once a bit has
// a name:
//
//     {"bits": {"0": "solid", "3": "ladder"}}

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace tilecore {

// Bit n's name at [n]; empty for a bit without one.
using AttrNames = std::array<std::string, 32>;

inline constexpr const char* kAttrNamesExtension = ".attrnames.json";
// Larger files are not read: 32 names fit many times over.
inline constexpr std::int64_t kAttrNamesMostBytes = 64 * 1024;

// The names file of the tile file at `tilePath`, in the same folder.
std::string AttrNamesPath(const std::string& tilePath);

bool AnyNamed(const AttrNames& names);

enum class AttrNamesRead { Missing, Read, Unreadable, Malformed };

// Reads the names file at `path` (no file: Missing, all names empty). On Unreadable or
// Malformed, `problem` says why and `names` are all empty.
AttrNamesRead ReadAttrNames(const std::string& path, AttrNames& names, std::string& problem);

// The file's text: the named bits only, in bit order.
std::string AttrNamesText(const AttrNames& names);
// Writes the text to an open stream (an AtomicFile's); false when it could not all be written.
bool WriteAttrNames(std::FILE* f, const AttrNames& names);

}  // namespace tilecore
