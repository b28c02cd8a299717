/*
 * Totals and frees a step's memory recursively. Each step counts or frees its own share, then does
 * the same for every child that is also an EditStep.
 */
#include "editorui/edit_step.h"

namespace editorui {

std::size_t EditStep::bytes() const {
  std::size_t bytes = OwnBytes();
  for (int i = 0; i < childCount(); ++i)
    if (const auto* step = dynamic_cast<const EditStep*>(child(i))) bytes += step->bytes();
  return bytes;
}

void EditStep::Drop() {
  FreeOwn();
  for (int i = 0; i < childCount(); ++i)
    if (auto* step = dynamic_cast<EditStep*>(const_cast<QUndoCommand*>(child(i)))) step->Drop();
  dropped_ = true;
}

}  // namespace editorui
