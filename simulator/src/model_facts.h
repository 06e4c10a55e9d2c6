#pragma once

// What the model name decides about the machine.
//
// Thread: pure.

#include <string>

namespace sim {

struct ModelFacts {
  int inkSlots = 8;
  bool twoHeads = true;
  bool optionalHeater = true;
  bool autoPinch = false;
  std::string version;  // the firmware and menu version it ships with
};

ModelFacts modelFacts(const std::string& model);

}  // namespace sim
