/*
 * Answers the column count from three places in order: a choice made in this session, the value
 * remembered for the file in the settings, and then the natural count. Choose and SetNatural keep
 * the value in memory and also write it to the settings when there is a path and an opener. Saved
 * writes the kept values under a new path.
 */
#include "tessel/tile_columns_memory.h"

#include "editorui/tile_file_memory.h"

namespace tessel {

int TileColumnsMemory::Columns(const std::string& path) const {
  // A choice made in this session wins over anything remembered, even when it is 0.
  if (chosen_) return *chosen_;
  if (!path.empty()) {
    if (const auto settings = Open()) return editorui::RememberedColumns(*settings, path);
  }
  return natural_;
}

void TileColumnsMemory::Choose(const std::string& path, int columns) {
  chosen_ = columns;
  if (path.empty()) return;
  if (const auto settings = Open()) editorui::RememberColumns(*settings, path, columns);
}

void TileColumnsMemory::SetNatural(const std::string& path, int columns) {
  // A count below 1 is ignored, so natural_ keeps its previous value, which starts at 0 ("fit the
  // window").
  if (columns < 1) return;
  natural_ = columns;
  if (path.empty()) return;
  if (const auto settings = Open()) editorui::RememberNaturalColumns(*settings, path, columns);
}

void TileColumnsMemory::Saved(const std::string& path) {
  const auto settings = Open();
  if (!settings) return;
  // Only a choice actually made is written. The natural count is written even when it is still 0.
  if (chosen_) editorui::RememberColumns(*settings, path, *chosen_);
  editorui::RememberNaturalColumns(*settings, path, natural_);
}

}  // namespace tessel
