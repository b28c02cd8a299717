#include "tiledmap/xml_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "tilecore/input_file.h"
#include "tiledmap/failure.h"

namespace tiledmap {
namespace {

std::string Megabytes(std::int64_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

}  // namespace

const CutText* XmlFile::CutFor(const pugi::xml_node& data) const {
  for (const auto& [node, text] : cut)
    if (node == data) return &text;
  return nullptr;
}

namespace {

tilecore::InputFile OpenXmlFile(const std::string& path, const XmlFileKind& kind,
                                std::size_t& size) {
  tilecore::InputFile in = tilecore::OpenForReading(path);
  struct stat status {};
  if (!in || fstat(fileno(in.get()), &status) != 0)
    Fail(path, std::string(kind.role) + "cannot be read: " + tilecore::OpenProblem(errno));
  if (status.st_size > kind.most)
    Fail(path, std::string(kind.role) + "is larger than " + Megabytes(kind.most) +
                   ", more than tilekit reads in a " + kind.name + kind.smaller);
  size = static_cast<std::size_t>(status.st_size);
  return in;
}

void ParseWhole(const std::string& path, const XmlFileKind& kind, std::FILE* in, std::size_t size,
                XmlFile& file) {
  file.text = std::make_unique_for_overwrite<char[]>(size + 1);
  const std::size_t got = std::fread(file.text.get(), 1, size, in);
  if (std::ferror(in))
    Fail(path, std::string(kind.role) + "cannot be read: " + tilecore::OpenProblem(errno));
  // Ended by a zero as pugixml ends a file it reads itself, so that errors say the same.
  file.text[got] = 0;
  const pugi::xml_parse_result parsed = file.document.load_buffer_inplace(file.text.get(), got + 1);
  if (!parsed)
    Fail(path, std::string("not a ") + kind.name + ": " + parsed.description() + " at byte " +
                   std::to_string(parsed.offset));
}

// The <data> elements in document order, as the cut counted them.
void DataElements(const pugi::xml_node& parent, std::vector<pugi::xml_node>& found) {
  for (const pugi::xml_node child : parent.children()) {
    if (child.type() != pugi::node_element) continue;
    if (std::string_view(child.name()) == "data") found.push_back(child);
    DataElements(child, found);
  }
}

// Parses the cut text; false (the document then empty) when it does not parse or its <data>
// elements are not the ones the cut counted.
bool ParseCut(std::string text, const std::vector<CutText>& cut, XmlFile& file) {
  file.text = std::make_unique_for_overwrite<char[]>(text.size() + 1);
  std::copy(text.begin(), text.end(), file.text.get());
  file.text[text.size()] = 0;
  if (!file.document.load_buffer_inplace(file.text.get(), text.size() + 1)) return false;
  std::vector<pugi::xml_node> elements;
  DataElements(file.document, elements);
  for (const CutText& piece : cut) {
    if (piece.element >= elements.size()) {
      file.document.reset();
      file.cut.clear();
      return false;
    }
    file.cut.emplace_back(elements[piece.element], piece);
  }
  return true;
}

}  // namespace

void LoadXmlFile(const std::string& path, const XmlFileKind& kind, XmlFile& file) {
  std::size_t size = 0;
  const tilecore::InputFile in = OpenXmlFile(path, kind, size);
  ParseWhole(path, kind, in.get(), size, file);
}

void LoadXmlFileCuttingCsv(const std::string& path, const XmlFileKind& kind, XmlFile& file) {
  std::size_t size = 0;
  tilecore::InputFile in = OpenXmlFile(path, kind, size);
  std::vector<CutText> cut;
  std::optional<std::string> text = CutCsvData(in.get(), cut);
  if (text && !cut.empty() && ParseCut(std::move(*text), cut, file)) {
    file.source = std::move(in);
    return;
  }
  // What cannot be cut is read whole, and a file that does not parse is refused as it is.
  if (!SeekTo(in.get(), 0))
    Fail(path, std::string(kind.role) + "cannot be read: " + tilecore::OpenProblem(errno));
  ParseWhole(path, kind, in.get(), size, file);
}

}  // namespace tiledmap
