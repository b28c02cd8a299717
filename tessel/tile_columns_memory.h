#pragma once
// How many tiles a row of a document's windows shows: the user's choice or the set's natural
// count (its source picture's tiles per row), remembered per tile file in the settings. A set
// that has no file yet keeps both until its first save, so that naming it loses neither.

#include <QSettings>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tessel {

class TileColumnsMemory {
 public:
  using SettingsOpener = std::function<std::unique_ptr<QSettings>()>;

  // Without an opener nothing outlives the document.
  void SetOpener(SettingsOpener opener) { opener_ = std::move(opener); }

  // What the windows of the set at `path` (empty: no file yet) show; 0 fits the window.
  int Columns(const std::string& path) const;
  // The user's choice; 0 ("fit the window") outranks a natural count too.
  void Choose(const std::string& path, int columns);
  // The source picture's tiles per row.
  void SetNatural(const std::string& path, int columns);
  // The set now has the file at `path`: what was kept for it goes to the settings.
  void Saved(const std::string& path);

 private:
  std::unique_ptr<QSettings> Open() const { return opener_ ? opener_() : nullptr; }

  SettingsOpener opener_;
  std::optional<int> chosen_;
  int natural_ = 0;
};

}  // namespace tessel
