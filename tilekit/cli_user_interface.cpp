#include "tilekit/cli_user_interface.h"

#include <algorithm>
#include <filesystem>

#include "tilecore/tile_format.h"
#include "tilekit/message_text.h"

namespace tilekit {
namespace {

// The dialogs take the items up to the end mark.
void PutItems(const std::vector<std::uint8_t>& codes, std::array<std::uint8_t, 256>& items,
              std::int8_t& count) {
  std::copy(codes.begin(), codes.end(), items.begin());
  items[codes.size()] = tilecore::kItemListEnd;
  count = static_cast<std::int8_t>(codes.size());
}

// Only the header's length is used when a layout is set by hand: the text is in the file.
void PutHeaderLength(int length, std::string& header, bool& useHeader) {
  header.assign(static_cast<std::size_t>(length), ' ');
  useHeader = length > 0;
}

}  // namespace

CliUserInterface::CliUserInterface(ManualLayout manual) : manual_(std::move(manual)) {}

void CliUserInterface::Begin(const std::string& path) {
  path_ = path;
  notices_.clear();
  missingFormat_.clear();
}

std::string CliUserInterface::Problem() const {
  if (!missingFormat_.empty()) return missingFormat_;
  if (!notices_.empty()) return EnglishText(notices_.front());
  return {};
}

std::optional<tilecore::MessageId> CliUserInterface::FirstNotice() const {
  if (!missingFormat_.empty() || notices_.empty()) return std::nullopt;
  return notices_.front().id;
}

void CliUserInterface::Notice(const tilecore::Message& message) { notices_.push_back(message); }

bool CliUserInterface::AnswerFormatQuestion(const tilecore::Message& message) {
  const bool tile = message.id == tilecore::MessageId::NoTileFormatFile;
  const bool map = message.id == tilecore::MessageId::NoMapFormatFile;
  if (!tile && !map) return false;  // nothing else is answered Yes without a user
  if (tile ? manual_.tile.given : manual_.map.given) return true;
  const std::string formatFile = tilecore::FormatFileName(path_, tile ? ".tfx" : ".mfx");
  // The core asks the same question for a format file too short to read, or one whose name
  // cannot be examined (a loop of links).
  std::error_code error;
  const bool exists = std::filesystem::exists(formatFile, error);
  const std::string state = error    ? " cannot be read (" + error.message() + ")"
                            : exists ? " cannot be read"
                                     : " is missing";
  missingFormat_ = "format file " + formatFile + state + "; give the layout with " +
                   (tile ? manual_.tileOptions : manual_.mapOptions);
  return false;
}

bool CliUserInterface::AskOkCancel(const tilecore::Message& message) {
  // The output's layout is given on the command line, its attribute width included: what it
  // keeps is the user's choice.
  if (message.id == tilecore::MessageId::MergeDropsHighAttrBits) return true;
  return AnswerFormatQuestion(message);
}

bool CliUserInterface::AskYesNo(const tilecore::Message& message) {
  return AnswerFormatQuestion(message);
}

std::optional<tilecore::FileChoice> CliUserInterface::ChooseFile(
    const tilecore::FileDialogRequest&) {
  return std::nullopt;
}

bool CliUserInterface::EditTileLayout(tilecore::TileLayoutFields& fields, bool lockSize) {
  if (!lockSize) {
    const ManualTileLayout& tile = manual_.tile;
    if (!tile.given) return false;
    fields.width = tile.width;
    fields.height = tile.height;
    fields.attrWidth = tile.attrWidth;
    PutItems(tile.items, fields.items, fields.itemCount);
    PutHeaderLength(tile.headerLength, fields.header, fields.useHeader);
    return true;
  }
  // The tile file inside a map set by hand: only what the options give is changed.
  const ManualMapLayout& map = manual_.map;
  if (map.tileItems) PutItems(*map.tileItems, fields.items, fields.itemCount);
  if (map.tileAttrWidth) fields.attrWidth = *map.tileAttrWidth;
  if (map.tileHeaderLength) PutHeaderLength(*map.tileHeaderLength, fields.header, fields.useHeader);
  return true;
}

bool CliUserInterface::EditMapLayout(mapcore::MapLayoutFields& fields, bool) {
  const ManualMapLayout& map = manual_.map;
  if (!map.given) return false;
  fields.width = map.width;
  fields.height = map.height;
  PutItems(map.items, fields.items, fields.itemCount);
  PutHeaderLength(map.headerLength, fields.header, fields.useHeader);
  return true;
}

}  // namespace tilekit
