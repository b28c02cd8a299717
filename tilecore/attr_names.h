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
#include <vector>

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

// What a commit with a names file left undone.
struct NamesCommit {
  bool done = true;
  AtomicFile* failed = nullptr;  // the file given whose commit failed; null: the names file
};

// Writes the names file at `namesPath` when any bit is named and puts it in place together with
// `files` (CommitAll), all or none; errno tells why a commit failed. With no bit named, a names
// file left at `namesPath` named the bits of the tiles just replaced and goes once the files are
// in place, unless `keepOld` (one that could not be read is the user's). A link or anything else
// that is no plain file is never removed.
NamesCommit CommitWithNames(std::vector<AtomicFile*> files, const std::string& namesPath,
                            const AttrNames& names, bool keepOld);

}  // namespace tilecore
