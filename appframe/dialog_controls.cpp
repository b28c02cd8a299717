/*
 * Keeps a dialog's controls in maps keyed by id and by the first id of their radio group. A lookup
 * of an unknown key gives null or an empty group, never a new entry.
 */
#include "appframe/dialog_controls.h"

namespace appframe {

// A second control added under the same id replaces the first.
void DialogControls::Add(int id, QWidget* control) { byId_[id] = control; }

void DialogControls::AddRadio(int groupFirstId, QRadioButton* button) {
  radioGroups_[groupFirstId].push_back(button);
}

QWidget* DialogControls::Find(int id) const {
  const auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

const std::vector<QRadioButton*>& DialogControls::RadioGroup(int firstId) const {
  // A shared empty vector, so a reference can be returned for a group never added.
  static const std::vector<QRadioButton*> kNone;
  const auto it = radioGroups_.find(firstId);
  return it == radioGroups_.end() ? kNone : it->second;
}

}  // namespace appframe
