#pragma once
// The one way the data core talks to the user. The editors implement it with real message
// boxes and dialogs; tests implement it with a scripted fake. Notices and questions travel as
// identifiers with their arguments; each implementation words them from its own table.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "tilecore/message_id.h"

namespace tilecore {

// What a file dialog is asked to show. `filter` uses the "Text|*.ext|Text|*.ext||" form.
struct FileDialogRequest {
  bool save = false;
  std::string defaultExt;        // without the dot, e.g. "til"
  std::string initialName;       // e.g. "*.til"
  std::string filter;            // empty: no filter list
  bool overwritePrompt = false;  // save mode: ask before replacing an existing file
};

struct FileChoice {
  std::string path;  // full path
  std::string name;  // file name without its folder
};

// Fields of the tile format dialog. Handed in with the item list closed by kItemListEnd; on OK
// the dialog has written every field back. `header` holds bytes in the Korean code page.
struct TileLayoutFields {
  std::string header;
  bool useHeader = false;
  std::int32_t width = 16;
  std::int32_t height = 16;
  std::int32_t attrWidth = 0;
  std::array<std::uint8_t, 256> items{};
  std::int8_t itemCount = 0;
};

// What to do with a picture whose colours the set's palette gives differently.
enum class PaletteAnswer {
  AsIs,     // keep the indices: the tiles take the set's colours
  Nearest,  // give each pixel the set's nearest colour
  Cancel,
};

class UserInterface {
 public:
  virtual ~UserInterface() = default;

  // A notice with an OK button.
  virtual void Notice(const Message& message) = 0;
  // True when the user pressed OK.
  virtual bool AskOkCancel(const Message& message) = 0;
  // True when the user pressed Yes.
  virtual bool AskYesNo(const Message& message) = 0;
  // Three answers to a picture whose palette differs. Where nobody can answer: AsIs, the rule
  // the import always followed.
  virtual PaletteAnswer AskPaletteAnswer(const Message&) { return PaletteAnswer::AsIs; }
  // The chosen file, or nothing when the dialog was cancelled.
  virtual std::optional<FileChoice> ChooseFile(const FileDialogRequest& request) = 0;
  // Runs the tile format dialog; `lockSize` shows the tile size without letting it change.
  // True on OK, with `fields` updated; on Cancel `fields` may hold anything.
  virtual bool EditTileLayout(TileLayoutFields& fields, bool lockSize) = 0;
};

}  // namespace tilecore
