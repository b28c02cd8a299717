#pragma once
// The root element's start tag of an XML file, read from its first bytes only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tiledmap {

// Bytes of a file's head searched for the root start tag; Tiled writes it in the first hundred.
inline constexpr std::size_t kXmlHeadBytes = 64 * 1024;

// The first start tag in `head` after the declaration, comments and a document type, with a
// closing "/>" so that it parses alone; nothing when `head` ends before it does.
std::optional<std::string> RootStartTag(std::string_view head);

// The same for the first kXmlHeadBytes of the file at `path`. Fails naming the file when the
// file is larger than that and holds no start tag there; nothing, unread, for a file that cannot
// be read or is larger than `most` bytes, and nothing for a smaller file without a start tag
// (the whole file's read says why).
std::optional<std::string> ReadRootStartTag(const std::string& path, std::int64_t most);

}  // namespace tiledmap
