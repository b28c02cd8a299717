#pragma once
// A TMX map or TSX tileset file, read whole and parsed in place.

#include <cstdint>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "tilecore/input_file.h"
#include "tiledmap/csv_data_cut.h"

namespace tiledmap {

struct XmlFile {
  std::unique_ptr<char[]> text;  // what the document's strings point into
  pugi::xml_document document;
  // The <data> elements whose CSV text was left in the file, and the file it is read from.
  std::vector<std::pair<pugi::xml_node, CutText>> cut;
  tilecore::InputFile source;

  // Where the text of `data` lies in `source`; null when it is in the document.
  const CutText* CutFor(const pugi::xml_node& data) const;
};

// How a kind of XML file is named in refusals, and how large one may be.
struct XmlFileKind {
  const char* role;     // before "cannot be read": "" or "the map's tileset file "
  const char* name;     // after "not a": "TMX map"
  std::int64_t most;    // bytes
  const char* smaller;  // how to make a larger one smaller, or ""
};

// A 2^28-cell map of CSV layer data still fits; a tileset is a few kilobytes.
inline constexpr XmlFileKind kTmxFile{"", "TMX map", std::int64_t{1} << 30,
                                      " (save its tile layers compressed with zlib in Tiled)"};
inline constexpr XmlFileKind kTsxFile{"the map's tileset file ", "TSX tileset",
                                      std::int64_t{256} << 20, ""};

// Reads and parses the regular file `path`, refusing a larger one than `kind.most` by its size
// before anything is read, and a folder, FIFO or device without waiting. Fails naming the file.
void LoadXmlFile(const std::string& path, const XmlFileKind& kind, XmlFile& file);
// The same, leaving the text of CSV layer data in the file where the file allows it.
void LoadXmlFileCuttingCsv(const std::string& path, const XmlFileKind& kind, XmlFile& file);

}  // namespace tiledmap
