#include "tiledmap/tmx_layer_data.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <span>
#include <string>
#include <string_view>

#include "tiledmap/base64.h"
#include "tiledmap/failure.h"
#include "tiledmap/inflate_data.h"
#include "tiledmap/xml_attributes.h"
#include "tiledmap/xml_file.h"

namespace tiledmap {
namespace {

[[noreturn]] void FailLayer(const TmxMap& map, const TmxTileLayer& layer,
                            const std::string& problem) {
  Fail(map.path, "layer \"" + layer.name + "\": " + problem);
}

[[noreturn]] void FailCount(const TmxMap& map, const TmxTileLayer& layer, std::size_t found,
                            std::size_t cells, const char* more) {
  FailLayer(map, layer,
            "its data holds " + std::to_string(found) + more + " cells, but the map has " +
                std::to_string(map.width) + "x" + std::to_string(map.height) + " = " +
                std::to_string(cells));
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Ids on their way to a sink, a run at a time: one call per run instead of one per cell.
class RunBuffer {
 public:
  explicit RunBuffer(LayerSink& sink) : sink_(sink) {}

  std::size_t count() const { return first_ + size_; }
  void Add(std::uint32_t gid) {
    ids_[size_++] = gid;
    if (size_ == ids_.size()) Flush();
  }
  void Flush() {
    sink_.PutRun(first_, std::span(ids_.data(), size_));
    first_ += size_;
    size_ = 0;
  }

 private:
  LayerSink& sink_;
  std::array<std::uint32_t, 4096> ids_;
  std::size_t first_ = 0;
  std::size_t size_ = 0;
};

// One piece of CSV text, ending after a comma or where the data ends. The ids before a
// refusal reach the sink first, as they would one at a time.
void ParseCsv(const TmxMap& map, const TmxTileLayer& layer, std::string_view text,
              std::size_t cells, RunBuffer& ids) {
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  const auto skipSpace = [&] {
    while (at != end && IsSpace(*at)) ++at;
  };
  const auto refuse = [&](const std::string& problem) {
    ids.Flush();
    FailLayer(map, layer, "its CSV data is not a list of tile ids (" + problem + ")");
  };
  skipSpace();
  while (at != end) {
    std::uint32_t gid = 0;
    const auto [next, error] = std::from_chars(at, end, gid);
    if (error != std::errc())
      refuse("at \"" +
             std::string(at, std::min<std::size_t>(12, static_cast<std::size_t>(end - at))) + "\"");
    if (ids.count() == cells) {
      ids.Flush();
      FailCount(map, layer, cells, cells, " or more");
    }
    ids.Add(gid);
    at = next;
    skipSpace();
    if (at != end && *at == ',') {
      ++at;
      skipSpace();
    } else if (at != end) {
      refuse("a number is followed by \"" + std::string(1, *at) + "\"");
    }
  }
}

// The text is in the document, or was left in the file and is read from it a piece at a time.
void FromCsv(const TmxMap& map, const TmxTileLayer& layer, std::size_t cells, LayerSink& sink) {
  RunBuffer ids(sink);
  const CutText* cut = map.xml ? map.xml->CutFor(layer.data) : nullptr;
  if (!cut) {
    ParseCsv(map, layer, layer.data.child_value(), cells, ids);
  } else if (!ReadCutText(map.xml->source.get(), *cut, [&](std::string_view piece) {
               ParseCsv(map, layer, piece, cells, ids);
             })) {
    ids.Flush();
    FailLayer(map, layer, "its data cannot be read again from the file, which may have changed");
  }
  ids.Flush();
  if (ids.count() != cells) FailCount(map, layer, ids.count(), cells, "");
}

std::vector<std::uint32_t> FromTileElements(const TmxMap& map, const TmxTileLayer& layer,
                                            std::size_t cells) {
  std::vector<std::uint32_t> gids;
  for (const pugi::xml_node tile : layer.data.children("tile")) {
    if (gids.size() == cells) FailCount(map, layer, cells, cells, " or more");
    // Tiled leaves out the gid of an empty cell; anything written must be a tile id.
    std::int64_t gid = 0;
    if (ReadIntAttribute(tile, "gid", gid) == AttributeRead::Malformed || gid < 0 ||
        gid > 0xFFFFFFFF)
      FailLayer(map, layer,
                "its <tile> data holds gid=\"" + std::string(tile.attribute("gid").value()) +
                    "\", which is not a tile id");
    gids.push_back(static_cast<std::uint32_t>(gid));
  }
  if (gids.size() != cells) FailCount(map, layer, gids.size(), cells, "");
  return gids;
}

std::vector<std::uint32_t> FromBase64(const TmxMap& map, const TmxTileLayer& layer,
                                      std::size_t cells) {
  const std::string_view compression = layer.data.attribute("compression").value();
  if (compression == "zstd")
    FailLayer(map, layer,
              "zstd-compressed data is not read; save the map with zlib, gzip or CSV layer data "
              "(Tile Layer Format in the map's properties in Tiled)");
  if (!compression.empty() && compression != "zlib" && compression != "gzip")
    FailLayer(map, layer, "unknown data compression \"" + std::string(compression) + "\"");
  const auto packed = DecodeBase64(layer.data.child_value());
  if (!packed) FailLayer(map, layer, "its base64 data is damaged");
  if (compression.empty() && packed->size() != cells * 4)
    FailLayer(map, layer,
              "its data holds " + std::to_string(packed->size()) + " bytes, but the map's " +
                  std::to_string(cells) + " cells need " + std::to_string(cells * 4));
  // Deflate packs at most about 1032 bytes into one, so a short stream cannot fill a large
  // map: told before memory for it is taken.
  if (!compression.empty() && packed->size() * 1100 + 1024 < cells * 4)
    FailLayer(map, layer, "the compressed data holds fewer bytes than the layer needs");
  // The ids' bytes go straight into the ids, then are put in this machine's order.
  std::vector<std::uint32_t> gids(cells);
  const std::span<std::uint8_t> bytes(reinterpret_cast<std::uint8_t*>(gids.data()), cells * 4);
  if (compression.empty()) {
    std::copy(packed->begin(), packed->end(), bytes.begin());
  } else if (const std::string problem = InflateExactly(*packed, bytes); !problem.empty()) {
    FailLayer(map, layer, problem);
  }
  if constexpr (std::endian::native == std::endian::big)
    for (std::uint32_t& gid : gids) gid = __builtin_bswap32(gid);
  return gids;
}

struct VectorSink final : LayerSink {
  std::vector<std::uint32_t> gids;
  void Put(std::size_t, std::uint32_t gid) override { gids.push_back(gid); }
};

}  // namespace

std::vector<std::uint32_t> DecodeLayerData(const TmxMap& map, const TmxTileLayer& layer) {
  VectorSink sink;
  // Each id takes a digit and a comma at least: a short text takes no memory for a large map.
  const std::size_t cells = static_cast<std::size_t>(std::max(map.width, 0)) *
                            static_cast<std::size_t>(std::max(map.height, 0));
  sink.gids.reserve(std::min(cells, std::string_view(layer.data.child_value()).size() / 2 + 1));
  DecodeLayerData(map, layer, sink);
  return std::move(sink.gids);
}

void DecodeLayerData(const TmxMap& map, const TmxTileLayer& layer, LayerSink& sink) {
  if (layer.width != map.width || layer.height != map.height)
    FailLayer(map, layer,
              "it is " + std::to_string(layer.width) + "x" + std::to_string(layer.height) +
                  " cells, not the map's " + std::to_string(map.width) + "x" +
                  std::to_string(map.height));
  if (!layer.data) FailLayer(map, layer, "it has no <data>");
  if (layer.data.child("chunk"))
    FailLayer(map, layer, "its data is in chunks, as only infinite maps have");
  const std::size_t cells =
      static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height);
  const std::string_view encoding = layer.data.attribute("encoding").value();
  if (encoding == "csv") return FromCsv(map, layer, cells, sink);
  const auto put = [&](const std::vector<std::uint32_t>& gids) {
    for (std::size_t cell = 0; cell < gids.size(); ++cell) sink.Put(cell, gids[cell]);
  };
  if (encoding == "base64") return put(FromBase64(map, layer, cells));
  if (encoding.empty()) return put(FromTileElements(map, layer, cells));
  FailLayer(map, layer, "unknown data encoding \"" + std::string(encoding) + "\"");
}

}  // namespace tiledmap
