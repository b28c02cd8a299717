#pragma once
// Small fixtures made by the tests themselves: file bytes and tile sets.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tilecore/tile_set.h"

namespace mapcore::testsupport {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The bytes written to a scratch stream by `write`.
template <typename Write>
Bytes StreamBytes(Write write) {
  std::FILE* f = std::tmpfile();
  write(f);
  const long size = std::ftell(f);
  Bytes bytes(static_cast<std::size_t>(size));
  std::rewind(f);
  const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
  bytes.resize(got);
  std::fclose(f);
  return bytes;
}

// A scratch stream holding `bytes`, positioned at its start; the caller closes it.
inline std::FILE* StreamOf(const Bytes& bytes) {
  std::FILE* f = std::tmpfile();
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::rewind(f);
  return f;
}

// Pixel y, x of tile `t` in the sets made below; no two tiles are alike.
inline std::uint8_t TilePixel(int t, int y, int x) {
  return static_cast<std::uint8_t>(1 + t * 37 + y * 5 + x);
}

// `count` tiles of width x height in the default tile layout, tile t having attribute t.
inline void MakeTileSet(tilecore::TileSet& set, int width, int height, int count) {
  set.format = tilecore::TileFormat::Default();
  set.format.width = width;
  set.format.height = height;
  set.InitTileSet();
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height));
  for (int t = 0; t < count; ++t) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) pixels[y * width + x] = TilePixel(t, y, x);
    }
    set.tiles.Append(pixels.data(), static_cast<std::uint32_t>(t));
  }
}

}  // namespace mapcore::testsupport
