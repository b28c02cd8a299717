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
    return std::span(f.items).first(static_cast<std::size_t>(std::max<int>(f.itemCount, 0)));
  };
  return a.width == b.width && a.height == b.height && a.attrWidth == b.attrWidth &&
         a.header == b.header && std::ranges::equal(used(a), used(b));
}

}  // namespace

TileSetEditCommand::TileSetEditCommand(const QString& text, TileSetModel& model, TileSetLook before,
                                       TileSetLook after, std::vector<std::uint8_t> addedPixels,
                                       std::vector<std::uint32_t> addedAttrs)
    : EditStep(text),
      model_(model),
      before_(std::move(before)),
      after_(std::move(after)),
      addedPixels_(std::move(addedPixels)),
      addedAttrs_(std::move(addedAttrs)) {}

void TileSetEditCommand::Show(const TileSetLook& look) {
  tilecore::TileSet& set = model_.mutableSet();
  set.format = look.format;
  set.bmi = look.bmi;
  model_.Reset();
}

void TileSetEditCommand::undo() {
  tilecore::TileList& tiles = model_.mutableSet().tiles;
  while (tiles.GetCount() > before_.count) tiles.Remove(tiles.GetCount() - 1);
  Show(before_);
}

void TileSetEditCommand::redo() {
  if (std::exchange(applied_, false)) return;
  tilecore::TileList& tiles = model_.mutableSet().tiles;
  const auto bytes = static_cast<std::size_t>(tiles.tileBytes());
  for (std::size_t i = 0; i < addedAttrs_.size(); ++i)
    tiles.Append(addedPixels_.data() + i * bytes, addedAttrs_[i]);
  Show(after_);
}

TileSetEdit::TileSetEdit(TileSetModel& model) : model_(model), before_(LookOf(model.set())) {
  const tilecore::TileList& tiles = model.set().tiles;
  nodes_.reserve(static_cast<std::size_t>(tiles.GetCount()));
  attrs_.reserve(nodes_.capacity());
  for (int i = 0; i < tiles.GetCount(); ++i) {
    nodes_.push_back(tiles.GetNode(i));
    attrs_.push_back(tiles.GetAttr(i));
  }
}

std::unique_ptr<EditStep> TileSetEdit::Finish(const QString& text) {
  model_.Reset();
  const tilecore::TileSet& set = model_.set();
  const tilecore::TileList& tiles = set.tiles;
  TileSetLook after = LookOf(set);
  bool keptTiles = tiles.GetCount() >= before_.count;
  for (int i = 0; keptTiles && i < before_.count; ++i)
    keptTiles = tiles.GetNode(i) == nodes_[static_cast<std::size_t>(i)] &&
                tiles.GetAttr(i) == attrs_[static_cast<std::size_t>(i)];
  if (!keptTiles) {
    lostHistory_ = true;
    return nullptr;
  }
  if (after.count == before_.count && SameLayout(after.format, before_.format) &&
      after.bmi == before_.bmi)
    return nullptr;
  const auto bytes = static_cast<std::size_t>(tiles.tileBytes());
  std::vector<std::uint8_t> pixels;
  std::vector<std::uint32_t> attrs;
  pixels.reserve(static_cast<std::size_t>(after.count - before_.count) * bytes);
  for (int i = before_.count; i < after.count; ++i) {
    const std::uint8_t* tile = tiles.GetPixels(i);
    pixels.insert(pixels.end(), tile, tile + bytes);
    attrs.push_back(tiles.GetAttr(i));
  }
  return std::make_unique<TileSetEditCommand>(text, model_, before_, std::move(after),
                                              std::move(pixels), std::move(attrs));
}

bool EditWholeSet(TileSetModel& model, EditHistory& history, const char* stepName,
                  const std::function<void(tilecore::TileSet&)>& operation) {
  history.Settle();
  TileSetEdit edit(model);
  operation(model.mutableSet());
  auto step = edit.Finish(QString::fromUtf8(stepName));
  if (!step) {
    if (edit.lostHistory()) history.Forget();
    return false;
  }
  history.Push(step.release());
  return true;
}

}  // namespace editorui
