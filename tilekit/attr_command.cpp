// tilekit attr: the tiles' attributes set, cleared or listed, with the set's bit names.

#include <cerrno>
#include <charconv>
#include <optional>
#include <ostream>
#include <string>

#include "tilecore/attr_names.h"
#include "tilecore/tile_set.h"
#include "tilekit/cli_user_interface.h"
#include "tilekit/command_error.h"
#include "tilekit/commands.h"
#include "tilekit/file_plan.h"
#include "tilekit/json_line.h"
#include "tilekit/tile_input.h"
#include "tilekit/tile_output.h"

namespace tilekit {
namespace {

// The attribute width in bits, 8 for each attribute byte. It bounds bit numbers and values and
// sets how many hex digits are listed.
std::int32_t BitsOf(const tilecore::TileSet& set) { return 8 * set.GetAttrBytes(); }

// Pads with zeros to bits / 4 digits, highest first: value 5 with 16 bits gives 0x0005.
std::string Hex(std::uint32_t value, std::int32_t bits) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text = "0x";
  for (std::int32_t shift = bits - 4; shift >= 0; shift -= 4) text += kDigits[value >> shift & 15];
  return text;
}

tilecore::AttrNames ReadNames(const std::string& path) {
  tilecore::AttrNames names;
  std::string problem;
  // Only an unreadable or malformed names file stops the command. Any other result leaves `names`
  // as ReadAttrNames filled it, so a set without names lists its bits unnamed.
  const tilecore::AttrNamesRead read = tilecore::ReadAttrNames(path, names, problem);
  if (read == tilecore::AttrNamesRead::Unreadable || read == tilecore::AttrNamesRead::Malformed)
    FailData(path, "the bit names cannot be read: " + problem);
  return names;
}

// A bit by its number or its name.
std::int32_t BitFrom(const std::string& text, const char* option, std::int32_t bits,
                     const tilecore::AttrNames& names, const std::string& namesPath) {
  // The text is first tried as a number in range, so a bit whose name is written in digits cannot
  // be picked by that name. Otherwise the first bit whose name matches exactly is taken.
  if (const auto number = NumberIn(text, 0, bits - 1)) return static_cast<std::int32_t>(*number);
  for (std::int32_t bit = 0; bit < bits; ++bit)
    if (names[static_cast<std::size_t>(bit)] == text) return bit;
  FailUsage(std::string("attr: --") + option + " " + text + ": expected a bit from 0 to " +
            std::to_string(bits - 1) + ", or a bit's name from " + namesPath);
}

std::uint32_t ValueFrom(const std::string& text, std::int32_t bits) {
  // A 0x or 0X prefix reads the rest in hex, and anything else is read as decimal. "0x" alone, a
  // sign, trailing text, or a value larger than the attribute holds is refused: 0x1ff with a
  // one-byte attribute exceeds 255.
  const bool hex = text.starts_with("0x") || text.starts_with("0X");
  std::uint64_t value = 0;
  const char* begin = text.data() + (hex ? 2 : 0);
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(begin, end, value, hex ? 16 : 10);
  const std::uint64_t most = (std::uint64_t{1} << bits) - 1;
  if (begin == end || error != std::errc() || stop != end || value > most)
    FailUsage("attr: --value " + text + ": a " + std::to_string(bits / 8) +
              "-byte attribute holds 0 to " + std::to_string(most));
  return static_cast<std::uint32_t>(value);
}

std::string BitNamesOf(std::uint32_t attribute, std::int32_t bits,
                       const tilecore::AttrNames& names) {
  std::string text;
  for (std::int32_t bit = 0; bit < bits; ++bit) {
    const std::string& name = names[static_cast<std::size_t>(bit)];
    // Only set bits that have a name appear, the first after a space and the rest after commas.
    // With a one-byte attribute, tile 3 with attribute 5, and bits 0 and 2 named solid and water,
    // this prints "3: 0x05 solid, water".
    if (attribute >> bit & 1 && !name.empty()) text += (text.empty() ? " " : ", ") + name;
  }
  return text;
}

void List(const AttrOptions& options, const tilecore::TileSet& set,
          const tilecore::AttrNames& names, std::ostream& out) {
  const std::int32_t bits = BitsOf(set);
  const std::int32_t count = set.tiles.GetCount();
  if (options.json) {
    Json json = {{"file", options.set}, {"attrBytes", bits / 8}};
    Json named = Json::object();
    // Names are keyed by bit number as a string, empty names are left out, and the attributes
    // follow in tile order.
    for (std::size_t bit = 0; bit < names.size(); ++bit)
      if (!names[bit].empty()) named[std::to_string(bit)] = names[bit];
    json["names"] = named;
    Json attributes = Json::array();
    for (std::int32_t t = 0; t < count; ++t) attributes.push_back(set.tiles.GetAttr(t));
    json["attributes"] = attributes;
    out << JsonLine(json) << '\n';
    return;
  }
  for (std::int32_t t = 0; t < count; ++t) {
    const std::uint32_t attribute = set.tiles.GetAttr(t);
    out << t << ": " << Hex(attribute, bits) << BitNamesOf(attribute, bits, names) << '\n';
  }
}

void Change(const AttrOptions& options, const tilecore::AttrNames& names,
            const std::string& namesPath, tilecore::TileSet& set) {
  const std::int32_t bits = BitsOf(set);
  const std::int32_t count = set.tiles.GetCount();
  // Only the last listed tile is compared with the count, so the list is taken to hold its largest
  // tile last.
  const std::int32_t last = options.tiles.back();
  if (last >= count)
    FailData(options.set, "has no tile " + std::to_string(last) +
                              (count ? " (its tiles are 0 to " + std::to_string(count - 1) + ")"
                                     : " (it holds none)"));
  const char* option = options.change == AttrChange::SetBit ? "set-bit" : "clear-bit";
  // For a value change the operand replaces the whole attribute. For a bit change it is the
  // single-bit mask that is ORed in or cleared.
  const std::uint32_t operand =
      options.change == AttrChange::Value
          ? ValueFrom(options.operand, bits)
          : std::uint32_t{1} << BitFrom(options.operand, option, bits, names, namesPath);
  for (const std::int32_t t : options.tiles) {
    const std::uint32_t attribute = set.tiles.GetAttr(t);
    set.tiles.SetAttr(t, options.change == AttrChange::SetBit     ? attribute | operand
                         : options.change == AttrChange::ClearBit ? attribute & ~operand
                                                                  : operand);
  }
}

// The set, with the bit names beside it when it has any and goes elsewhere, all put in place
// together.
void WriteSet(const tilecore::TileSet& set, const tilecore::AttrNames& names,
              const AttrOptions& options) {
  const std::string& output = options.output;
  // The names are written alongside the set only when some bit is named and the output's names
  // path differs from the input's. Otherwise the tile files are written alone.
  if (!tilecore::AnyNamed(names) ||
      tilecore::AttrNamesPath(output) == tilecore::AttrNamesPath(options.set)) {
    WriteTileOutput(set, output);
    return;
  }
  tilecore::PendingTilePair files;
  WritePendingTileOutput(set, output, files);
  const std::string namesPath = tilecore::AttrNamesPath(output);
  // errno is cleared so that a failing names write that sets no errno reports 0 rather than an
  // older error.
  errno = 0;
  tilecore::AtomicFile namesFile(namesPath);
  if (!namesFile.stream() || !tilecore::WriteAttrNames(namesFile.stream(), names) ||
      !namesFile.Finish())
    FailWrite(namesPath, errno);
  // The three files are committed together, and errno is saved before anything else runs. Which
  // file failed decides the message.
  const tilecore::AtomicFile* failed =
      tilecore::CommitAll({&*files.data, &*files.format, &namesFile});
  const int error = errno;
  if (failed == &*files.data)
    FailTileOutput(tilecore::TileSaveResult::DataFileFailed, output, error);
  if (failed == &*files.format)
    FailTileOutput(tilecore::TileSaveResult::FormatFileFailed, output, error);
  if (failed) FailWrite(namesPath, error);
}

}  // namespace

int RunAttr(const AttrOptions& options, std::ostream& out, std::ostream&) {
  const std::string namesPath = tilecore::AttrNamesPath(options.set);
  FilePlan plan("attr");
  if (options.output.empty()) {
    plan.Reads(options.set, "the tile set", ".tfx");
  } else {
    plan.ReadsToReplace(options.set, "the tile set", ".tfx")
        .Writes(options.output, "the output", ".tfx");
    // The bit names are written only when their path is a different file from the input's names.
    if (tilecore::AttrNamesPath(options.output) != namesPath)
      plan.Writes(tilecore::AttrNamesPath(options.output), "the bit names");
  }
  // The locks last until the command returns, covering the load, the listing or change, and the
  // write.
  const tilecore::FolderLocks locks = plan.LockAndCheck();
  CliUserInterface ui(options.manual);
  tilecore::TileSet set;
  LoadTileInput(options.set, set, ui);
  // Names are always read from beside the input set, even when the output goes elsewhere.
  const tilecore::AttrNames names = ReadNames(namesPath);
  // Without an output the set is only listed, and nothing is written.
  if (options.output.empty()) {
    List(options, set, names, out);
    return kExitOk;
  }
  Change(options, names, namesPath, set);
  WriteSet(set, names, options);
  return kExitOk;
}

}  // namespace tilekit
