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
#include <optional>
#include <string>

#include "tilecore/atomic_file.h"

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

// The names file of a save, written in full but not yet in place: it goes in with CommitAll,
// together with the files whose bits it names. Leaves `pending` empty when no bit is named;
// false (errno tells why) when the file cannot be written.
bool WritePendingAttrNames(const std::string& path, const AttrNames& names,
                           std::optional<AtomicFile>& pending);

// After a save that named no bit, a names file left at `path` named the bits of the tiles just
// replaced. A link or anything else that is no plain file is not ours to remove.
void RemoveStaleAttrNames(const std::string& path);

}  // namespace tilecore
