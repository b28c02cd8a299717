#pragma once
// A large map's CSV layer data is most of its file. Parsing the file without that text, and
// reading the text from the file when the layer is decoded, keeps the map's memory to its cells.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tiledmap {

// The text of one <data encoding="csv"> element, the `element`-th <data> element of the file
// (from 0, in document order), left out of the cut text; [begin, end) in the file.
struct CutText {
  std::size_t element = 0;
  std::int64_t begin = 0;
  std::int64_t end = 0;
};

// Reads `in` from its start, giving its text with the content of every <data encoding="csv">
// element left out, and where each content was. Empty when the file is not plain enough to cut
// safely (a document type, markup, a reference or a zero byte in such an element, UTF-16 or
// UTF-32, or a read error): the caller then parses the file whole, which
// says what is wrong with it.
std::optional<std::string> CutCsvData(std::FILE* in, std::vector<CutText>& cut);

// Reads [text.begin, text.end) of `in` a piece at a time, each piece ending with a comma or
// with the text, so that no number is split. False on a read error or a short file.
template <typename Piece>
bool ReadCutText(std::FILE* in, const CutText& text, Piece&& piece);

bool SeekTo(std::FILE* in, std::int64_t offset);

template <typename Piece>
bool ReadCutText(std::FILE* in, const CutText& text, Piece&& piece) {
  constexpr std::size_t kPiece = std::size_t{1} << 20;
  if (!SeekTo(in, text.begin)) return false;
  std::string buffer;
  std::int64_t left = text.end - text.begin;
  while (left > 0) {
    const std::size_t carried = buffer.size();
    const auto want = static_cast<std::size_t>(std::min<std::int64_t>(left, kPiece));
    buffer.resize(carried + want);
    if (std::fread(buffer.data() + carried, 1, want, in) != want) return false;
    left -= static_cast<std::int64_t>(want);
    const std::size_t comma = left > 0 ? buffer.rfind(',') : buffer.size() - 1;
    if (comma == std::string::npos) continue;
    piece(std::string_view(buffer.data(), comma + 1));
    buffer.erase(0, comma + 1);
  }
  if (!buffer.empty()) piece(std::string_view(buffer));
  return true;
}

}  // namespace tiledmap
