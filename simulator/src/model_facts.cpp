#include "model_facts.h"

namespace sim {

ModelFacts modelFacts(const std::string& model) {
  ModelFacts facts;
  // The ZR line is the small one: four ink slots, one head unit, no optional heater.
  if (model.rfind("ZR-", 0) == 0) {
    facts.inkSlots = 4;
    facts.twoHeads = false;
    facts.optionalHeater = false;
    facts.version = "2.20";
  } else {
    facts.version = "2.70";
  }
  // The second generation of the ZQ line adds the automatic middle pinch.
  facts.autoPinch = model.rfind("ZQ2-", 0) == 0;
  return facts;
}

}  // namespace sim
