// A vertical list of mutually exclusive options, 144 high each, option 0 on top. A tap on an
// option checks it, clears the others and tells the call-back its index (also when it was
// checked already). The list keeps no index of its own: the options' states are the state.
//
// Placement: the position refers to the anchor (the page builder uses (0, 1)).
// Ownership: reference-counted node; the owner is stored only. Thread: engine thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/menu.h"

class RadioButton : public engine::ColorLayer {
 public:
  static constexpr int kMenuTag = 1000;    // + option
  static constexpr int kToggleTag = 2000;  // + option

  static RadioButton* create(engine::Node* owner, int width, const std::vector<std::string>& labels,
                             int selected, std::function<void(int)> done, bool disabled);
  // Checks option `index` and clears the others without telling the call-back; an index that is
  // no option leaves every option clear.
  void setSelect(int index);
  void onSelect(engine::Object* sender);
  // The option checked now, or -1.
  int selectedIndex() const;
  int optionCount() const { return count_; }

 private:
  RadioButton() : engine::ColorLayer({255, 255, 255, 255}) {}
  void createLayer(const std::vector<std::string>& labels, int selected);
  engine::ToggleItem* toggle(int index) const;

  engine::Node* owner_ = nullptr;
  std::function<void(int)> done_;
  int width_ = 0;
  int count_ = 0;
  bool disabled_ = false;
};
