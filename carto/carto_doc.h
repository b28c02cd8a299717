#pragma once
// The map editor's document: the one owner of the map, its tile set, their history, the file
// they came from, the recovery copy and the current tile. Every map and tile command is carried
// out here, with or without windows; the views only turn input into these calls and show what
// the models announce.
//
// Who tells whom:
// - `Map()` announces changed cells (`cellsChanged`) and anything larger (`reset`);
// - `model()` announces tile changes;
// - `history()` is the one writer of the modified state (`modifiedChanged`), and announces what
//   the undo and redo items show (`stateChanged`);
// - `selection()` announces the current tile.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <string>

#include "appframe/document.h"
#include "carto/map_model.h"
#include "editorui/current_tile.h"
#include "editorui/edit_history.h"
#include "editorui/tessel_view.h"
#include "editorui/tile_set_model.h"

namespace appframe {
class UserPrompts;
enum class Answer;
}  // namespace appframe

namespace editorui {
class RecoveryStore;
class RecoveryWriter;
}  // namespace editorui

namespace mapcore {
class MapUserInterface;
}

namespace tilecore {
class TileSet;
}

class QFileSystemWatcher;

namespace carto {

class TmxDialogs;
struct TmxOpened;

class CCartoDoc : public appframe::Document, public editorui::TileViewOwner {
  Q_OBJECT

 public:
  // `ui` and `messages` must outlive the document; so must `recovery` (may be null: no
  // recovery copies). The map starts as an empty 64 x 64 map in the default layout, the tile
  // set as an empty set of 32 x 32 tiles.
  CCartoDoc(mapcore::MapUserInterface& ui, appframe::UserPrompts& messages,
            editorui::RecoveryStore* recovery = nullptr);
  ~CCartoDoc() override;

  // The history's: false marks the state now as the file's, true counts the map modified
  // until its next save.
  bool IsModified() const override { return history_.isModified(); }
  void SetModifiedFlag(bool modified = true) override;
  // The end of the program, a new or another map: asks "변경된 파일을 저장할까요?" (Yes, No,
  // Cancel) when the map has cells and changes, or its tile file is not saved. False for
  // Cancel, and when the user chose to save and the save did not happen.
  bool SaveModified() override;

  MapModel& map() { return map_; }
  const mapcore::MapDocument& MapData() const { return map_.doc(); }
  editorui::TileSetModel& model() override { return tiles_; }
  editorui::EditHistory& history() override { return history_; }
  editorui::CurrentTile& selection() override { return selection_; }
  // Deleting a tile also empties and renumbers the map's cells, in the same step.
  std::unique_ptr<editorui::EditStep> RemoveTileStep(int index) override;
  // Null without a recovery store.
  editorui::RecoveryWriter* Recovery() const { return recovery_.get(); }

  // --- files (carto_doc_files.cpp) ---
  // New and open first ask about unsaved work as the end of the program does; a new map then
  // asks for the layout of a new, empty tile set.
  bool NewMap();
  bool OpenMap();
  // Opens the map at `path` as "열기" would after its file dialog (the command line).
  bool OpenMapFrom(const std::string& path);
  // Saving a map whose cells depend on a tile file it does not carry asks about that file too.
  bool SaveMap();
  bool SaveMapAs();
  // Unsaved work brought back after a crash: the map at `mapPath` (with the tile set at
  // `tilePath` when the map does not carry it) becomes the map of `originalPath` (bytes; empty
  // for an untitled map), modified, with the bit names beside `tilePath`. An untitled map from a
  // Tiled map whose layout was still to be chosen (`layoutPending`) asks for it at its first
  // save. False when it could not be read: the map is then a fresh untitled one.
  bool RecoverMap(const std::string& mapPath, const std::string& tilePath,
                  const std::string& originalPath, bool layoutPending = false);
  void ExportMapBitmap();
  // Whether the map's cells depend on a tile file (the map does not carry its tiles) whose
  // tiles differ from the set here.
  bool TilesUnsaved() const;
  // The tile file the set was read from or last written to (absolute); empty: none.
  const std::string& tileFilePath() const { return tileFilePath_; }
  // The tile pane's column count remembered for that file (0: fit the window), and the
  // user's choice of it.
  int RememberedTileColumns() const;
  void RememberTileColumns(int columns);
  // "타일파일 다시 읽기": reads tileFilePath() again as one step; the tiles keep their numbers
  // and the map repaints. Cells that point past the new last tile are reported and left as
  // they are. False when there is no file or it could not be read.
  bool ReloadTiles();
  // The tile file changed on disk (its watcher calls this): when the set has no unsaved
  // changes and the file's tiles differ from it, asks whether to read it again.
  void OfferReload();
  // The files watched for that offer.
  QStringList watchedFiles() const;
  // "타일 저장": asks for a path and writes the tile file and its ".tfx"; a failure says why.
  bool SaveTilesAs();

  // --- Tiled maps (carto_doc_tmx.cpp) ---
  // Where the questions before a Tiled map opens are asked; without them (null) no Tiled map
  // opens. Must outlive the document or be taken back.
  void SetTmxDialogs(TmxDialogs* dialogs);
  // Opens the Tiled map at `path` as from-tmx reads it, after asking for its layer and the
  // bits of its bool tile properties: the map becomes an untitled, modified map with a set of
  // its own, whose first save asks for a layout and a name. A refusal says why and changes
  // nothing; so does Cancel.
  bool OpenTmxFrom(const std::string& path);
  // "Tiled 맵으로 내보내기": asks for a ".tmx" path and writes the map, its tileset and tile
  // sheet there as to-tmx does; a failure says why.
  bool ExportTmx();
  bool ExportTmxTo(const std::string& path);
  // Whether the next save asks for the layout first (a map from a Tiled map, never saved).
  bool layoutPending() const { return layoutPending_; }

  // --- edits (carto_doc.cpp) ---
  // Paints the current tile's low 16 bits into cell `index`, or the stamp with its top-left
  // corner there (StampCorner); true when a cell changed. The cells of one stroke are one step
  // until EndStroke.
  bool PaintCell(std::int64_t index);
  void EndStroke();
  // Where a stamp painted at cell `index` puts its top-left corner: the cell itself, or within
  // a stroke the cell that keeps the stamps of the stroke side by side from its first one.
  std::int64_t StampCorner(std::int64_t index) const;
  // "선택영역을 도장으로": the selected cells become the stamp painting puts.
  void TakeStamp();
  // The tile of cell `index` becomes the current tile, when it has one; the map is not changed.
  void PickTile(std::int64_t index);
  void ChangeMapFormat();
  // "맵 크기 변경...": asks for the size and the anchor, then resizes as one step.
  void ChangeMapSize();
  // The map becomes `width` x `height` cells, the old ones kept against `anchor` (0 left or
  // top, 1 centre, 2 right or bottom), new ones empty. False when the size is the same, more
  // than the layout's size item or the model holds, or memory ran out.
  bool ResizeMap(std::int32_t width, std::int32_t height, int anchorX, int anchorY);
  void CopyArea();
  void PasteArea();
  void FillArea();
  // The tile commands of the map editor's tile pane.
  void LoadPalette();
  void ChangeTileFormat();
  void AddTileFile();
  void ExportTileBitmap();

 signals:
  // A word for the status bar (a map whose tile file was read although it was short).
  void statusMessage(const QString& text);
  // The set now comes from, or was saved to, another tile file (tileFilePath()).
  void tileFileChanged();

 private:
  enum class Tiles { Ask, Save, Leave };

  void StartRecovery(editorui::RecoveryStore& store);
  void SetUpTileSet();
  int TileWidth() const { return tiles_.TileWidth(); }
  int TileHeight() const { return tiles_.TileHeight(); }
  std::int64_t CurrentInside();
  bool PaintStamp(std::int64_t index);

  // Files (carto_doc_files.cpp).
  void AfterFileCommand(bool succeeded);
  void StartOver();
  void ForgetFile();
  void AfterOpen(bool ok);
  bool SaveMapWith(bool as, Tiles tiles);
  void ReportMapSaveFailure();
  appframe::Answer AskAboutTiles();
  void KeepTilesAsSaved(const std::string& path = {});
  bool SaveTiles();
  bool SaveTilesTo(const std::string& path);
  void UseTileFile(const std::string& path);
  // The map's own tile file, for a map that does not carry its tiles.
  void FindTileFile();
  bool ReadTileFileOf(const std::string& path);
  void ReadBitNames(const std::string& tilesFrom);
  mapcore::MapBitNames BitNamesToSave() const;
  bool KeepsNamesFile(const std::string& tilePath) const;
  void RememberMapTiles();
  bool ReplaceTiles(std::unique_ptr<tilecore::TileSet> read);

  // Tiled maps (carto_doc_tmx.cpp).
  void TakeTmx(TmxOpened& tmx, const std::string& path);
  bool ChooseFirstLayout();
  bool SaveFirstTime(const mapcore::MapBitNames& names);

  mapcore::MapUserInterface& ui_;
  appframe::UserPrompts& messages_;
  MapModel map_;
  editorui::TileSetModel tiles_;
  editorui::EditHistory history_;
  editorui::CurrentTile selection_;
  std::uint64_t savedTiles_ = 0;   // the fingerprint of the tiles as on disk
  std::string tileFilePath_;       // where the tiles were last written; empty: nowhere
  std::int64_t strokeStart_ = -1;  // the cell the stroke's first stamp went to; -1: no stroke
  std::unique_ptr<editorui::RecoveryWriter> recovery_;
  std::unique_ptr<QFileSystemWatcher> watcher_;  // made with the first tile file
  bool offering_ = false;
  QPointer<TmxDialogs> tmxDialogs_;
  // A map from a Tiled map has no layout of its own yet: its first save asks for one.
  bool layoutPending_ = false;
  std::uint64_t offered_ = 0;  // the fingerprint of the file's tiles last offered
  // The names file beside the tiles' file when it could not be read (absolute): no save that
  // names no bit removes it.
  std::string unreadNames_;
};

}  // namespace carto
