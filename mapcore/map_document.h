#pragma once
// The map as the map view keeps it: the map and its layout, the cursor, the selection, the
// remembered area and the file name, with the operations behind the map
// commands. The tile set belongs to the tile view and is handed to the operations that use it;
// the user is reached only through the UserInterface seam.

#include <cstdint>
#include <optional>
#include <string>

#include "mapcore/map_file.h"
#include "mapcore/map_format.h"
#include "mapcore/map_grid.h"
#include "mapcore/map_rect.h"
#include "mapcore/map_user_interface.h"
#include "tilecore/attr_names.h"

namespace tilecore {
class TileSet;
class UserInterface;
}  // namespace tilecore

namespace mapcore {

struct HeaderLengths;

inline constexpr const char* kUntitledMap = "Untitled.map";

// The bit names of a map that carries its tiles, saved beside it in the same commit when a bit
// is named. With none named, a names file there from before goes with the save (it named the
// tiles just replaced), unless it is `unreadFile`: one that could not be read is the user's to
// mend.
struct MapBitNames {
  tilecore::AttrNames names;
  std::string unreadFile;  // absolute
};

// A point in map pixels.
struct MapPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
  friend bool operator==(const MapPoint&, const MapPoint&) = default;
};

class MapDocument {
 public:
  // A 64 x 64 map of empty cells in the default layout, without a file. Whether it holds unsaved
  // work is the editor's to know: its history says so.
  MapDocument();

  MapGrid grid;
  MapFormat format;
  std::int64_t current = 0;             // cursor: row x width + column
  std::optional<MapRect> selection;     // map pixels, whole cells, inclusive edges
  std::optional<MapRect> copiedArea;    // cells; may lie partly or wholly outside the map
  std::string fileName = kUntitledMap;  // without its folder
  std::string filePath = kUntitledMap;  // absolute once the map has a file
  // Whether saving writes to filePath rather than asking for a name: set once the map was read
  // from or written to a path, cleared by a new map and for the question of "save as".
  bool hasFile = false;
  // After a SaveMapTo or ExportMapBitmap whose files could not be written: the path it wrote to
  // and why (an errno value); 0 after any other outcome. The editors say it: a save must never
  // fail unseen.
  std::string failedSavePath;
  int saveError = 0;
  // Why the last open failed to read the map file (None after a read that succeeded).
  MapReadFailure readFailure;

  bool HasFile() const { return hasFile; }

  // The cell under a point in map pixels, the point first clamped into the map, so a point
  // past an edge hits the nearest border cell. -1 while there are no cells or no tile size.
  std::int64_t CellFromPoint(MapPoint point, std::int32_t tileWidth, std::int32_t tileHeight) const;
  // The top-left corner of a cell in map pixels.
  MapPoint CellTopLeft(std::int64_t index, std::int32_t tileWidth, std::int32_t tileHeight) const;

  // Asks for size and layout; the caller asked about unsaved work before. On OK the map becomes a
  // fresh map of empty cells without a file. A size the model cannot hold is refused with the
  // memory message before anything changes. The tile set is not touched: that is the caller's
  // next step.
  bool NewMap(MapUserInterface& ui);
  // Lets the user change layout and header (not the size).
  void ChangeMapFormat(MapUserInterface& ui);

  // Writes map file and format file as SaveMapTo does, to the map's file or, when it has none,
  // to a path the user is asked for. Nothing without cells. A path named like its own format
  // file (".mfx") is refused with a message before anything is written.
  bool SaveMap(const tilecore::TileSet& tiles, tilecore::UserInterface& ui,
               const MapBitNames* bitNames = nullptr);
  // Always asks for a name; on failure the earlier name and path are restored.
  bool SaveMapAs(const tilecore::TileSet& tiles, tilecore::UserInterface& ui,
                 const MapBitNames* bitNames = nullptr);
  // `path` becomes the map's file (also when the write then fails), and map file and format
  // file are written there, both in full before either replaces an earlier file. Nothing without
  // cells, and nothing (the name unchanged, no message)
  // for a path named like its own format file. A map that carries its tiles takes `bitNames`
  // into the same commit; without them no names file is touched.
  bool SaveMapTo(const std::string& path, const tilecore::TileSet& tiles,
                 const MapBitNames* bitNames = nullptr);

  // Asks for a map file to open: its path, or nothing when the dialog was cancelled.
  static std::optional<std::string> ChooseMapToOpen(tilecore::UserInterface& ui);
  // Asks for a map file and opens it as OpenMapFrom does; a cancelled dialog changes nothing.
  bool OpenMap(tilecore::TileSet& tiles, MapUserInterface& ui);
  // Reads the map at `path` with its format file, or with a layout the user sets by hand when
  // that is missing. Discards the current map without asking; after a failure the map has no
  // cells and already carries the new name.
  bool OpenMapFrom(const std::string& path, tilecore::TileSet& tiles, MapUserInterface& ui);

  // Asks for a ".bmp" path and writes the map as a picture, after the checks of
  // ExportMapBitmapTo, which come before the dialog.
  void ExportMapBitmap(const tilecore::TileSet& tiles, tilecore::UserInterface& ui);
  // Writes the map as a picture at `path`. Nothing without cells; a picture too large for the
  // BMP format is refused with a message. False when nothing was written.
  bool ExportMapBitmapTo(const std::string& path, const tilecore::TileSet& tiles,
                         tilecore::UserInterface& ui) const;

  // Area commands. Each returns true when the view should redraw the whole map.
  void CopyArea(std::int32_t tileWidth, std::int32_t tileHeight);
  bool PasteArea();
  bool FillArea(std::int32_t tileWidth, std::int32_t tileHeight, std::int32_t tileNumber);
  // Tile `removed` has left the tile set.
  void RenumberCells(std::int32_t removed);

 private:
  // Reads the map file at filePath in the layout already set; the caller holds the lock.
  bool ReadMapData(tilecore::TileSet& tiles, const HeaderLengths& lengths,
                   tilecore::UserInterface& ui);
  // Brings `current` back inside a map that has shrunk.
  void KeepCurrentInside();
  // Makes `path` the map's file; its name is the part after the folder.
  void UseFile(const std::string& path);
  // True when the map has cells and fits a BMP picture; the message for a picture too large.
  bool CanExportBitmap(const tilecore::TileSet& tiles, tilecore::UserInterface& ui) const;
  // The selection in cells; nothing without a selection or a tile size.
  std::optional<MapRect> SelectedCells(std::int32_t tileWidth, std::int32_t tileHeight) const;
};

}  // namespace mapcore
