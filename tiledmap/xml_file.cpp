#include "tiledmap/xml_file.h"

#include <sys/stat.h>

#include <cerrno>

#include "tilecore/input_file.h"
#include "tiledmap/failure.h"

namespace tiledmap {
namespace {

std::string Megabytes(std::int64_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

}  // namespace

void LoadXmlFile(const std::string& path, const XmlFileKind& kind, XmlFile& file) {
  const tilecore::InputFile in = tilecore::OpenForReading(path);
  struct stat status {};
  if (!in || fstat(fileno(in.get()), &status) != 0)
    Fail(path, std::string(kind.role) + "cannot be read: " + tilecore::OpenProblem(errno));
  if (status.st_size > kind.most)
    Fail(path, std::string(kind.role) + "is larger than " + Megabytes(kind.most) +
                   ", more than tilekit reads in a " + kind.name + kind.smaller);
  const auto size = static_cast<std::size_t>(status.st_size);
  file.text = std::make_unique_for_overwrite<char[]>(size + 1);
  const std::size_t got = std::fread(file.text.get(), 1, size, in.get());
  if (std::ferror(in.get()))
    Fail(path, std::string(kind.role) + "cannot be read: " + tilecore::OpenProblem(errno));
  // Ended by a zero as pugixml ends a file it reads itself, so that errors say the same.
  file.text[got] = 0;
  const pugi::xml_parse_result parsed = file.document.load_buffer_inplace(file.text.get(), got + 1);
  if (!parsed)
    Fail(path, std::string("not a ") + kind.name + ": " + parsed.description() + " at byte " +
                   std::to_string(parsed.offset));
}

}  // namespace tiledmap
