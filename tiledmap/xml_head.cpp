#include "tiledmap/xml_head.h"

#include <sys/stat.h>

#include <cstdio>

#include "tilecore/input_file.h"
#include "tiledmap/failure.h"

namespace tiledmap {
namespace {

// Where the markup starting at `at` ends: after "?>", "-->" or ">"; npos when it runs past.
std::size_t SkipMarkup(std::string_view head, std::size_t at) {
  const std::string_view rest = head.substr(at);
  const std::string_view end = rest.starts_with("<?")     ? "?>"
                               : rest.starts_with("<!--") ? "-->"
                                                          : ">";
  const std::size_t found = head.find(end, at);
  return found == std::string_view::npos ? found : found + end.size();
}

// The end of the start tag at `at`, past its '>'; a '>' inside a quoted value does not end it.
std::size_t EndOfTag(std::string_view head, std::size_t at) {
  char quote = 0;
  for (std::size_t i = at + 1; i < head.size(); ++i) {
    const char ch = head[i];
    if (quote)
      quote = ch == quote ? 0 : quote;
    else if (ch == '"' || ch == '\'')
      quote = ch;
    else if (ch == '>')
      return i + 1;
  }
  return std::string_view::npos;
}

}  // namespace

std::optional<std::string> RootStartTag(std::string_view head) {
  std::size_t at = 0;
  while ((at = head.find('<', at)) != std::string_view::npos) {
    const bool markup = at + 1 < head.size() && (head[at + 1] == '?' || head[at + 1] == '!');
    const std::size_t end = markup ? SkipMarkup(head, at) : EndOfTag(head, at);
    if (end == std::string_view::npos) return std::nullopt;
    if (!markup) {
      std::string tag(head.substr(at, end - at));
      // A "/" before the last character; written so as not to trip GCC 12's -Wrestrict in
      // optimised builds, which string::insert does.
      if (!tag.ends_with("/>")) {
        const char last = tag.back();
        tag.back() = '/';
        tag += last;
      }
      return tag;
    }
    at = end;
  }
  return std::nullopt;
}

std::optional<std::string> ReadRootStartTag(const std::string& path, std::int64_t most) {
  const tilecore::InputFile in = tilecore::OpenForReading(path);
  struct stat status {};
  if (!in || fstat(fileno(in.get()), &status) != 0 || status.st_size > most) return std::nullopt;
  std::string head(kXmlHeadBytes, '\0');
  head.resize(std::fread(head.data(), 1, head.size(), in.get()));
  std::optional<std::string> tag = RootStartTag(head);
  if (!tag && status.st_size > static_cast<off_t>(kXmlHeadBytes))
    Fail(path, "not a TMX map: no start tag of an element in its first " +
                   std::to_string(kXmlHeadBytes / 1024) + " KiB");
  return tag;
}

}  // namespace tiledmap
