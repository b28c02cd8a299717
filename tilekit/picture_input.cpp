/*
 * Reads a picture file into a tilecore::Picture and turns every failure into a FailData error that
 * names the file. ReadPictureInput first checks that the file is readable. It then picks the type
 * with TypeOf, from the name's extension or, failing that, from the leading bytes, and calls the
 * PCX, BMP or PNG reader. PCX and BMP refusals are worded through the shared notice table, while
 * PNG results get their own wording.
 */
#include "tilekit/picture_input.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "tilecore/input_file.h"
#include "tilecore/message_id.h"
#include "tilecore/picture.h"
#include "tilecore/picture_import.h"
#include "tilecore/picture_png.h"
#include "tilekit/command_error.h"
#include "tilekit/message_text.h"
#include "tilekit/tile_input.h"

namespace tilekit {
namespace {

// Unknown is what neither the name nor the first bytes identify.
enum class PictureType { Unknown, Pcx, Bmp, Png };

// The first bytes of each type: PNG's signature, BMP's "BM", PCX's manufacturer byte 10.
PictureType TypeBySignature(const std::string& path) {
  tilecore::InputFile f = tilecore::OpenForReading(path);
  std::uint8_t start[8] = {};
  // A file that cannot be opened reads nothing; a short file reads fewer bytes, and got counts
  // them, so it can still match the shorter signatures below.
  const std::size_t got = f ? std::fread(start, 1, sizeof start, f.get()) : 0;
  constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // PNG needs all eight bytes and is tried first; BMP then needs two bytes and PCX only one.
  if (got == 8 && std::memcmp(start, kPng, 8) == 0) return PictureType::Png;
  if (got >= 2 && start[0] == 'B' && start[1] == 'M') return PictureType::Bmp;
  // One leading 0x0A byte is enough to hand the file to the PCX reader, which then decides whether
  // it can read it.
  if (got >= 1 && start[0] == 0x0A) return PictureType::Pcx;
  return PictureType::Unknown;
}

PictureType TypeOf(const std::string& path) {
  switch (tilecore::PictureKindOf(path)) {
    case tilecore::PictureKind::Pcx: return PictureType::Pcx;
    case tilecore::PictureKind::Bmp: return PictureType::Bmp;
    case tilecore::PictureKind::Png: return PictureType::Png;
    case tilecore::PictureKind::None: break;
  }
  // Only a name without a known extension falls back to the file's bytes.
  return TypeBySignature(path);
}

// Worded through the same table the core's own notices use.
[[noreturn]] void FailRead(const std::string& path, tilecore::MessageId id) {
  FailData(path, EnglishText(tilecore::Message(id)));
}

void ReadIndexedPng(const std::string& path, tilecore::Picture& picture) {
  std::string problem;
  switch (tilecore::ReadPng(path, picture, &problem)) {
    case tilecore::PngRead::Read: return;
    // FailData does not return, so these cases do not fall into the next.
    case tilecore::PngRead::NotPaletteBased:
      FailData(path, "not palette-based: quantise it to 256 colours first");
    case tilecore::PngRead::TooLarge: FailPictureTooLarge(path);
    case tilecore::PngRead::Failed: break;
  }
  // Failed ends here, with the reader's own detail appended only when it gave one.
  FailData(path,
           "not a readable indexed PNG picture" +
               (problem.empty() ? std::string() : " (damaged or cut short: " + problem + ")"));
}

}  // namespace

void FailPictureTooLarge(const std::string& path) {
  FailData(path, "the picture is larger than 2^28 pixels (16384 x 16384), more than tilekit reads");
}

void ReadPictureInput(const std::string& path, tilecore::Picture& picture) {
  CheckReadable(path);
  switch (TypeOf(path)) {
    case PictureType::Pcx:
      if (!tilecore::ReadPcx(path, picture)) FailRead(path, tilecore::MessageId::OnlyPcx256);
      return;
    case PictureType::Bmp:
      if (!tilecore::ReadBmp(path, picture)) FailRead(path, tilecore::MessageId::OnlyBmp256);
      return;
    case PictureType::Png: ReadIndexedPng(path, picture); return;
    case PictureType::Unknown: break;
  }
  FailData(path,
           "the name ends in neither pcx, bmp nor png, and the file does not start as one of "
           "these pictures does, so the picture type is unknown");
}

}  // namespace tilekit
