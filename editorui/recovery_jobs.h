#pragma once
// The copies the editors hand to their recovery writers: taken on the UI thread, written on
// the worker as normal data files with their format files, the way every save is written.

#include "editorui/recovery_writer.h"
#include "tilecore/attr_names.h"

namespace mapcore {
class MapGrid;
struct MapFormat;
}  // namespace mapcore

namespace tilecore {
class TileSet;
}

namespace editorui {

inline constexpr const char* kRecoveryTileExt = ".til";
inline constexpr const char* kRecoveryTileFormatExt = ".tfx";
// The bit names beside base.til, where the tile editor's open looks for them.
inline constexpr const char* kRecoveryNamesExt = tilecore::kAttrNamesExtension;
inline constexpr const char* kRecoveryMapExt = ".map";
inline constexpr const char* kRecoveryMapFormatExt = ".mfx";

// The files of a tile editor's entry, and of a map editor's (its tile set beside it or not).
RecoveryFiles TileRecoveryFiles();
RecoveryFiles MapRecoveryFiles();

// A tile set as base.til and base.tfx, and the names of its bits beside them when any is named.
// An empty job when the copy could not be had.
RecoveryWriter::Job TileSetRecoveryJob(const tilecore::TileSet& set,
                                       const tilecore::AttrNames& names = {});
// A map as base.map and base.mfx; its tile set goes inside when the layout embeds it, and
// otherwise beside it as base.til and base.tfx (nothing while the set has no tiles). The names
// of its bits go beside base.til with the map, when any is named.
RecoveryWriter::Job MapRecoveryJob(const mapcore::MapGrid& grid, const mapcore::MapFormat& format,
                                   const tilecore::TileSet& tiles,
                                   const tilecore::AttrNames& names = {});

// Whether a map layout carries its tile set inside the map file.
bool EmbedsTileSet(const mapcore::MapFormat& format);

}  // namespace editorui
