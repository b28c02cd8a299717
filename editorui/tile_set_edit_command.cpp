/*
 * Wraps a whole-set operation as an undoable step. The first redo runs the operation once and
 * records the layout, palette and tile count before and after, copies of the appended tiles and,
 * for MayChange, the before and after bytes of existing tiles whose pixels differ. Later redos
 * replay these records instead of running the operation again. Undo trims the list back to the old
 * count, puts the old pixels back and restores the old layout and palette. Each restore ends in a
 * model reset, so every view redraws. EditWholeSet pushes such a step and forgets the history when
 * existing tiles were removed, replaced or given new attributes.
 */
#include "editorui/tile_set_edit_command.h"

#include <algorithm>
#include <span>
#include <utility>

#include "editorui/edit_history.h"
#include "editorui/tile_set_model.h"

namespace editorui {
namespace {

TileSetLook LookOf(const tilecore::TileSet& set) {
  return {set.format, set.bmi, set.tiles.GetCount()};
}

// What a file would show of the layout: the items after the count are scratch (the layout
// dialog marks the list's end there).
bool SameLayout(const tilecore::TileFormat& a, const tilecore::TileFormat& b) {
  const auto used = [](const tilecore::TileFormat& f) {
    // Only the first itemCount items count, and a negative count counts as none; with itemCount 3,
    // only items 0 to 2 are compared.
    return std::span(f.items).first(static_cast<std::size_t>(std::max<int>(f.itemCount, 0)));
  };
  return a.width == b.width && a.height == b.height && a.attrWidth == b.attrWidth &&
         a.header == b.header && std::ranges::equal(used(a), used(b));
}

}  // namespace

TileSetEditCommand::TileSetEditCommand(const QString& text, TileSetModel& model,
                                       Operation operation, bool* lostHistory, TilePixels pixels)
    : EditStep(text),
      model_(model),
      operation_(std::move(operation)),
      lostHistory_(lostHistory),
      pixels_(pixels) {}

void TileSetEditCommand::Show(const TileSetLook& look) {
  tilecore::TileSet& set = model_.mutableSet();
  set.format = look.format;
  set.bmi = look.bmi;
  model_.Reset();
}

void TileSetEditCommand::undo() {
  tilecore::TileList& tiles = model_.mutableSet().tiles;
  while (tiles.GetCount() > before_.count) tiles.Remove(tiles.GetCount() - 1);
  PutChangedTiles(changedBefore_);
  Show(before_);
}

void TileSetEditCommand::redo() {
  // operation_ is only set before the first redo; RunOperation empties it, so every later redo
  // takes the replay path below.
  if (operation_) {
    RunOperation();
    return;
  }
  tilecore::TileList& tiles = model_.mutableSet().tiles;
  const auto bytes = static_cast<std::size_t>(tiles.tileBytes());
  // The saved tiles sit back to back; with 64-byte tiles, the second one starts at offset 64.
  for (std::size_t i = 0; i < addedAttrs_.size(); ++i)
    tiles.Append(addedPixels_.data() + i * bytes, addedAttrs_[i]);
  // Appends first, then pixels, then Show: Show's reset tells the views about all of it at once.
  PutChangedTiles(changedAfter_);
  Show(after_);
}

// The operations only append tiles: the step keeps the tiles before by their nodes, to be sure,
// and a copy of the appended ones.
void TileSetEditCommand::RunOperation() {
  const tilecore::TileList& tiles = model_.set().tiles;
  before_ = LookOf(model_.set());
  // Node addresses identify each tile, so a tile that was swapped for another node is noticed even
  // when its pixels are equal.
  std::vector<const void*> nodes;
  std::vector<std::uint32_t> attrs;
  for (int i = 0; i < tiles.GetCount(); ++i) {
    nodes.push_back(tiles.GetNode(i));
    attrs.push_back(tiles.GetAttr(i));
  }
  // Only while the operation runs: the step keeps the tiles that changed.
  std::vector<std::uint8_t> pixels;
  // The full copy costs count × tileBytes, so it is only made when the operation may rewrite
  // pixels.
  if (pixels_ == TilePixels::MayChange)
    for (int i = 0; i < tiles.GetCount(); ++i)
      pixels.insert(pixels.end(), tiles.GetPixels(i), tiles.GetPixels(i) + tiles.tileBytes());
  // The exchange leaves operation_ empty, so this is the only call of the operation.
  std::exchange(operation_, nullptr)(model_.mutableSet());
  model_.Reset();
  after_ = LookOf(model_.set());
  // The old tiles count as kept only if none was removed and each index still holds the same node
  // with the same attribute.
  bool keptTiles = tiles.GetCount() >= before_.count;
  for (int i = 0; keptTiles && i < before_.count; ++i)
    keptTiles = tiles.GetNode(i) == nodes[static_cast<std::size_t>(i)] &&
                tiles.GetAttr(i) == attrs[static_cast<std::size_t>(i)];
  // A step cannot take back such a change, so the caller learns it must drop the history.
  if (!keptTiles && lostHistory_) *lostHistory_ = true;
  if (keptTiles && !pixels.empty()) KeepChangedTiles(pixels, before_.count);
  // With nothing restorable, or nothing changed at all, the step is marked obsolete and keeps no
  // tile copies.
  if (!keptTiles || (after_.count == before_.count && SameLayout(after_.format, before_.format) &&
                     after_.bmi == before_.bmi && changed_.empty())) {
    setObsolete(true);
    return;
  }
  const auto bytes = static_cast<std::size_t>(tiles.tileBytes());
  addedPixels_.reserve(static_cast<std::size_t>(after_.count - before_.count) * bytes);
  for (int i = before_.count; i < after_.count; ++i) {
    const std::uint8_t* tile = tiles.GetPixels(i);
    addedPixels_.insert(addedPixels_.end(), tile, tile + bytes);
    addedAttrs_.push_back(tiles.GetAttr(i));
  }
}

void TileSetEditCommand::KeepChangedTiles(const std::vector<std::uint8_t>& before, int count) {
  const tilecore::TileList& tiles = model_.set().tiles;
  const auto bytes = static_cast<std::size_t>(tiles.tileBytes());
  for (int i = 0; i < count; ++i) {
    const std::uint8_t* was = before.data() + static_cast<std::size_t>(i) * bytes;
    // Unchanged tiles are skipped; for the k-th changed tile, changed_[k] holds its number and its
    // bytes sit at k × bytes in both byte vectors.
    if (tiles.IsSamePixels(was, i)) continue;
    changed_.push_back(i);
    changedBefore_.insert(changedBefore_.end(), was, was + bytes);
    changedAfter_.insert(changedAfter_.end(), tiles.GetPixels(i), tiles.GetPixels(i) + bytes);
  }
}

void TileSetEditCommand::PutChangedTiles(const std::vector<std::uint8_t>& pixels) {
  tilecore::TileList& tiles = model_.mutableSet().tiles;
  const auto bytes = static_cast<std::size_t>(tiles.tileBytes());
  for (std::size_t k = 0; k < changed_.size(); ++k)
    tiles.SetPixels(changed_[k], pixels.data() + k * bytes);
}

bool EditWholeSet(TileSetModel& model, EditHistory& history, const char* stepName,
                  const std::function<void(tilecore::TileSet&)>& operation, TilePixels pixels) {
  bool lost = false;
  // lost is only written by RunOperation, which runs at most once for the step, so it is read
  // right after Push.
  const bool landed = history.Push(
      new TileSetEditCommand(QString::fromUtf8(stepName), model, operation, &lost, pixels));
  if (lost) history.Forget();
  return landed;
}

}  // namespace editorui
