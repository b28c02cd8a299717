#include "carto/cell_area_command.h"

#include <algorithm>
#include <utility>

#include "carto/map_model.h"

namespace carto {
namespace {

bool AllEqual(const std::vector<std::uint16_t>& values) {
  return std::adjacent_find(values.begin(), values.end(), std::not_equal_to<>()) == values.end();
}

}  // namespace

CellAreaCommand::CellAreaCommand(const QString& text, MapModel& model, const mapcore::MapRect& area,
                                 std::vector<std::uint16_t> before,
                                 std::vector<std::uint16_t> after)
    : EditStep(text), model_(model), area_(area), before_(std::move(before)) {
  if (!after.empty() && AllEqual(after))
    fill_ = after.front();
  else
    after_ = std::move(after);
}

void CellAreaCommand::undo() { model_.SetArea(area_, before_); }

void CellAreaCommand::redo() {
  if (std::exchange(applied_, false)) return;
  if (!after_.empty()) {
    model_.SetArea(area_, after_);
    return;
  }
  const std::vector<std::uint16_t> filled(before_.size(), fill_);
  model_.SetArea(area_, filled);
}

std::size_t CellAreaCommand::OwnBytes() const {
  return sizeof(*this) + (before_.capacity() + after_.capacity()) * sizeof(std::uint16_t);
}

void CellAreaCommand::FreeOwn() {
  before_ = {};
  after_ = {};
}

CellAreaEdit::CellAreaEdit(MapModel& model, std::optional<mapcore::MapRect> area) : model_(model) {
  if (!area || !model.doc().grid.Clip(*area)) return;
  area_ = area;
  before_ = model.CellsOf(*area);
}

std::unique_ptr<CellAreaCommand> CellAreaEdit::Finish(const QString& text) {
  if (!area_) return nullptr;
  std::vector<std::uint16_t> after = model_.CellsOf(*area_);
  if (after == before_) return nullptr;
  model_.AreaChanged(*area_);
  return std::make_unique<CellAreaCommand>(text, model_, *area_, std::move(before_),
                                           std::move(after));
}

}  // namespace carto
