#include "tiledmap/csv_data_cut.h"

#include <cstring>

namespace tiledmap {
namespace {

// The parser hands an element's text on as it stands, but for references ("&...;") and a zero
// byte, where its string ends; line ends are white space either way.
bool IsPlainText(const char* text, std::size_t n) {
  return !std::memchr(text, '&', n) && !std::memchr(text, '\0', n);
}

// The file through a window that refills from it, copying what is passed over to the cut text
// unless told to skip it.
class Scanner {
 public:
  explicit Scanner(std::FILE* in) : in_(in) {}

  bool failed() const { return failed_; }
  std::string& out() { return out_; }
  std::int64_t offset() const { return base_ + static_cast<std::int64_t>(at_); }

  // At least `n` bytes ahead, unless the file ends first.
  std::size_t Ahead(std::size_t n) {
    while (window_.size() - at_ < n && Refill()) {}
    return window_.size() - at_;
  }
  bool StartsWith(std::string_view text) {
    return Ahead(text.size()) >= text.size() &&
           std::memcmp(window_.data() + at_, text.data(), text.size()) == 0;
  }
  char Peek(std::size_t i = 0) { return Ahead(i + 1) > i ? window_[at_ + i] : '\0'; }

  // Copies up to the next `c`, leaving it ahead; false at the end of the file.
  bool To(char c) {
    for (;;) {
      const char* from = window_.data() + at_;
      const auto* found = static_cast<const char*>(std::memchr(from, c, window_.size() - at_));
      const std::size_t n = found ? static_cast<std::size_t>(found - from) : window_.size() - at_;
      out_.append(from, n);
      at_ += n;
      if (found) return true;
      if (!Refill()) return false;
    }
  }
  // Passes over the text up to the next `c`, which must be plain text; false when it is not,
  // or the file ends first.
  bool SkipPlainTextTo(char c) {
    for (;;) {
      const char* from = window_.data() + at_;
      const auto* found = static_cast<const char*>(std::memchr(from, c, window_.size() - at_));
      const std::size_t n = found ? static_cast<std::size_t>(found - from) : window_.size() - at_;
      if (!IsPlainText(from, n)) return false;
      at_ += n;
      if (found) return true;
      if (!Refill()) return false;
    }
  }
  // Copies up to and with `end`; false when the file ends first.
  bool Past(std::string_view end) {
    while (To(end.front())) {
      if (StartsWith(end)) return Copy(end.size());
      Copy(1);
    }
    return false;
  }
  bool Copy(std::size_t n) {
    if (Ahead(n) < n) return false;
    out_.append(window_.data() + at_, n);
    at_ += n;
    return true;
  }

 private:
  bool Refill() {
    constexpr std::size_t kWindow = std::size_t{1} << 20;
    base_ += static_cast<std::int64_t>(at_);
    window_.erase(0, at_);
    at_ = 0;
    const std::size_t kept = window_.size();
    window_.resize(kept + kWindow);
    const std::size_t got = std::fread(window_.data() + kept, 1, kWindow, in_);
    window_.resize(kept + got);
    if (std::ferror(in_)) failed_ = true;
    return got > 0;
  }

  std::FILE* in_;
  std::string window_;
  std::size_t at_ = 0;
  std::int64_t base_ = 0;  // the file offset of window_[0]
  std::string out_;
  bool failed_ = false;
};

bool IsNameEnd(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '/' || c == '>';
}

// The value of attribute `name` in a start tag, as written; empty when it has none.
std::string_view Attribute(std::string_view tag, std::string_view name) {
  std::size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    const bool starts = at > 0 && IsNameEnd(tag[at - 1]);
    std::size_t i = at + name.size();
    while (i < tag.size() && IsNameEnd(tag[i]) && tag[i] != '/' && tag[i] != '>') ++i;
    if (starts && i + 1 < tag.size() && tag[i] == '=') {
      ++i;
      while (i < tag.size() &&
             (tag[i] == ' ' || tag[i] == '\t' || tag[i] == '\n' || tag[i] == '\r'))
        ++i;
      if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
        const std::size_t close = tag.find(tag[i], i + 1);
        if (close != std::string_view::npos) return tag.substr(i + 1, close - i - 1);
      }
    }
    at += name.size();
  }
  return {};
}

// Copies a tag from its '<' to its '>', past quoted values that may hold a '>'.
bool CopyTag(Scanner& s) {
  char quote = 0;
  for (;;) {
    const char c = s.Peek();
    if (c == '\0' && s.Ahead(1) == 0) return false;
    s.Copy(1);
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return true;
    }
  }
}

enum class Step { Next, Refuse };

// After the start tag of a CSV <data> element: passes over its content, which must be plain
// text up to "</data", and notes where it was.
Step SkipCsvContent(Scanner& s, std::size_t element, std::vector<CutText>& cut) {
  const std::int64_t begin = s.offset();
  if (!s.SkipPlainTextTo('<') || !s.StartsWith("</data") || !IsNameEnd(s.Peek(6)))
    return Step::Refuse;
  cut.push_back({element, begin, s.offset()});
  return Step::Next;
}

// One piece of markup from its '<'; `elements` counts the <data> elements.
Step Markup(Scanner& s, std::size_t& elements, std::vector<CutText>& cut) {
  if (s.StartsWith("<!--")) return s.Past("-->") ? Step::Next : Step::Refuse;
  if (s.StartsWith("<![CDATA[")) return s.Past("]]>") ? Step::Next : Step::Refuse;
  if (s.StartsWith("<?")) return s.Past("?>") ? Step::Next : Step::Refuse;
  if (s.StartsWith("<!")) return Step::Refuse;  // a document type may define entities
  const std::size_t tagAt = s.out().size();
  if (!CopyTag(s)) return Step::Refuse;
  const std::string_view tag = std::string_view(s.out()).substr(tagAt);
  if (!tag.starts_with("<data") || !IsNameEnd(tag[5])) return Step::Next;
  const std::size_t element = elements++;
  const bool csv = !tag.ends_with("/>") && Attribute(tag, "encoding") == "csv";
  return csv ? SkipCsvContent(s, element, cut) : Step::Next;
}

}  // namespace

bool SeekTo(std::FILE* in, std::int64_t offset) {
  return fseeko(in, static_cast<off_t>(offset), SEEK_SET) == 0;
}

std::optional<std::string> CutCsvData(std::FILE* in, std::vector<CutText>& cut) {
  cut.clear();
  if (!SeekTo(in, 0)) return std::nullopt;
  Scanner s(in);
  // UTF-16 and UTF-32 files begin with a zero byte or a byte-order mark of 0xFE or 0xFF.
  const char first = s.Peek();
  if (s.Ahead(1) > 0 && (first == '\0' || first == '\xFE' || first == '\xFF')) return std::nullopt;
  std::size_t elements = 0;
  while (s.To('<')) {
    if (Markup(s, elements, cut) == Step::Refuse) return std::nullopt;
  }
  if (s.failed()) return std::nullopt;
  return std::move(s.out());
}

}  // namespace tiledmap
