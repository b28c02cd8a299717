#pragma once
// The controls of a dialog built from a template, found by their numeric ids.

#include <map>
#include <vector>

class QRadioButton;
class QWidget;

namespace appframe {

class DialogControls {
 public:
  void Add(int id, QWidget* control);
  void AddRadio(int groupFirstId, QRadioButton* button);

  // The control with `id`, or null.
  QWidget* Find(int id) const;
  template <class T>
  T* Get(int id) const {
    return dynamic_cast<T*>(Find(id));
  }
  // The radio buttons of the group that starts with `firstId`, in template order.
  const std::vector<QRadioButton*>& RadioGroup(int firstId) const;
  // Tab stops in tab order.
  const std::vector<QWidget*>& tabStops() const { return tabStops_; }
  void AddTabStop(QWidget* control) { tabStops_.push_back(control); }

 private:
  std::map<int, QWidget*> byId_;
  std::map<int, std::vector<QRadioButton*>> radioGroups_;
  std::vector<QWidget*> tabStops_;
};

}  // namespace appframe
