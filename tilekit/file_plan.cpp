#include "tilekit/file_plan.h"

#include <cerrno>
#include <cstring>

#include "tilecore/tile_format.h"
#include "tilekit/command_error.h"
#include "tilekit/message_text.h"

namespace tilekit {
namespace {

// Two entries for one file; one that stands for no file is none.
bool Same(const std::vector<std::optional<tilecore::FilePlace>>& places, int a, int b) {
  const auto& first = places[static_cast<std::size_t>(a)];
  const auto& second = places[static_cast<std::size_t>(b)];
  return first && second && tilecore::SamePlace(*first, *second);
}

}  // namespace

FilePlan& FilePlan::Reads(const std::string& path, const std::string& role,
                          const std::string& formatExtension) {
  return Add(path, role, Use::Read, formatExtension);
}

FilePlan& FilePlan::ReadsToReplace(const std::string& path, const std::string& role,
                                   const std::string& formatExtension) {
  return Add(path, role, Use::Replaceable, formatExtension);
}

FilePlan& FilePlan::Writes(const std::string& path, const std::string& role,
                           const std::string& formatExtension) {
  return Add(path, role, Use::Written, formatExtension);
}

FilePlan& FilePlan::Add(const std::string& path, const std::string& role, Use use,
                        const std::string& formatExtension) {
  const int data = static_cast<int>(entries_.size());
  const bool paired = !formatExtension.empty();
  entries_.push_back({path, role, use, false, data, paired ? data + 1 : -1});
  if (paired)
    entries_.push_back({tilecore::FormatFileName(path, formatExtension),
                        "the format file of " + role, use, true, data, data + 1});
  return *this;
}

// A place that cannot be found is a file that cannot be written or read. A format file whose
// name is too long cannot be there, so its data file is read without it.
FilePlan::Places FilePlan::PlacesOfAll() const {
  Places places;
  for (const Entry& entry : entries_) {
    errno = 0;
    places.push_back(entry.use == Use::Written ? tilecore::PlaceOf(entry.path)
                                               : tilecore::PlaceOfRead(entry.path));
    if (places.back()) continue;
    if (entry.use == Use::Written)
      FailData(entry.path, std::string("cannot be written: ") + std::strerror(errno));
    if (!entry.isFormatFile || errno != ENAMETOOLONG)
      FailData(entry.path, std::string("cannot be opened: ") + std::strerror(errno));
  }
  return places;
}

bool FilePlan::SamePair(const Places& places, const Entry& a, const Entry& b) const {
  return a.format >= 0 && b.format >= 0 && Same(places, a.data, b.data) &&
         Same(places, a.format, b.format);
}

// The same two files, each in the same part: the input is replaced whole. An input read twice
// (a set merged into itself) is replaced as well.
bool FilePlan::ReplacesWhole(const Places& places, const Entry& input, const Entry& output) const {
  if (input.use == Use::Written || input.isFormatFile != output.isFormatFile ||
      !SamePair(places, input, output))
    return false;
  for (const Entry& entry : entries_)
    if (entry.use == Use::Replaceable && SamePair(places, entry, input)) return true;
  return false;
}

// The format file is written after its data file, and would take its place.
void FilePlan::CheckOwnFormatFiles(const Places& places) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const Entry& format = entries_[i];
    const Entry& data = entries_[static_cast<std::size_t>(format.data)];
    if (!format.isFormatFile || format.use == Use::Read ||
        !Same(places, static_cast<int>(i), format.data))
      continue;
    FailUsage(data.path + ": " +
              EnglishText(format.path.ends_with(".mfx")
                              ? tilecore::MessageId::MapFileNamedLikeFormatFile
                              : tilecore::MessageId::TileFileNamedLikeFormatFile));
  }
}

void FilePlan::FailOverlap(const Entry& first, const Entry& second) const {
  if (first.path == second.path)
    FailUsage(command_ + ": " + first.path + " would be " + first.role + " and " + second.role +
              " at once; give the output another name");
  FailUsage(command_ + ": " + first.path + " (" + first.role + ") and " + second.path + " (" +
            second.role + ") are one file; give the output another name");
}

void FilePlan::Check() const {
  const Places places = PlacesOfAll();
  CheckOwnFormatFiles(places);
  // Only pairs with a written file can clash, and a command writes a few files while it may
  // read tens of thousands (a tileset of single pictures): each file is paired with the
  // written ones before it, and a written file with every file before it.
  std::vector<std::size_t> written;
  for (std::size_t b = 0; b < entries_.size(); ++b) {
    const auto check = [&](std::size_t a) { CheckPair(places, a, b); };
    if (entries_[b].use == Use::Written) {
      for (std::size_t a = 0; a < b; ++a) check(a);
      written.push_back(b);
    } else {
      for (const std::size_t a : written) check(a);
    }
  }
}

tilecore::FolderLocks FilePlan::LockAndCheck() const {
  std::vector<std::string> files;
  bool writes = false;
  for (const Entry& entry : entries_) {
    files.push_back(entry.path);
    writes = writes || entry.use != Use::Read;
  }
  tilecore::FolderLocks locks = tilecore::LockFiles(
      files, writes ? tilecore::LockMode::Exclusive : tilecore::LockMode::Shared);
  Check();
  return locks;
}

void FilePlan::CheckPair(const Places& places, std::size_t a, std::size_t b) const {
  const Entry& first = entries_[a];
  const Entry& second = entries_[b];
  if (!Same(places, static_cast<int>(a), static_cast<int>(b))) return;
  if (ReplacesWhole(places, first, second) || ReplacesWhole(places, second, first)) return;
  FailOverlap(first, second);
}

}  // namespace tilekit
