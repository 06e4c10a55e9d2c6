/*
 * Answers questions about a model from fixed name tables, with three kinds of match. The slot,
 * head, heater and pinch functions need the whole name, the version limits accept a fragment of a
 * supported name, and offered looks for a supported name inside a longer key. A name that matches
 * nothing gets the defaults: eight slots, no single head, no automatic pinch and no supported
 * version.
 */
#include "printer/models.h"

#include <array>

#include "printer/panel_number.h"

namespace printer::models {

namespace {

struct ModelLimits {
  std::string_view name;
  double minFirmware, maxFirmware, minMenu, maxMenu;
};

constexpr std::array<ModelLimits, 5> kSupported = {{
    {"ZQ-910", 2.7, 2.7, 2.7, 2.7},
    {"ZQ-810", 2.7, 2.7, 2.7, 2.7},
    {"ZQ-710", 2.7, 2.7, 2.7, 2.7},
    {"ZR-810", 2.2, 2.2, 2.2, 2.2},
    {"ZR-710", 2.2, 2.2, 2.2, 2.2},
}};

constexpr std::array<std::string_view, 2> kFourSlotSingleHead = {"ZR-810", "ZR-710"};
constexpr std::array<std::string_view, 3> kAutoPinch = {"ZQ2-910", "ZQ2-810", "ZQ2-710"};
constexpr int kFirmwarePrefix = 4;  // "Ver." or the like before the number

template <size_t N>
bool oneOf(std::string_view model, const std::array<std::string_view, N>& list) {
  for (auto m : list)
    if (m == model) return true;
  return false;
}

// Supported entries containing the model, as the version limits are looked up; the empty model
// is contained in every entry.
const ModelLimits* limitsOf(std::string_view model) {
  if (model.empty()) return &kSupported[0];
  for (const auto& m : kSupported)
    if (m.name.find(model) != std::string_view::npos) return &m;
  return nullptr;
}

}  // namespace

std::string modelOf(std::string_view key) {
  size_t slash = key.find('/');
  if (slash == std::string_view::npos) return {};
  return std::string(key.substr(0, slash));
}

int inkSlots(std::string_view model) { return oneOf(model, kFourSlotSingleHead) ? 4 : 8; }
bool singleHeadUnit(std::string_view model) { return oneOf(model, kFourSlotSingleHead); }
bool noOptionalHeater(std::string_view model) { return oneOf(model, kFourSlotSingleHead); }
bool autoPinch(std::string_view model) { return oneOf(model, kAutoPinch); }

bool allowedInkType(int inkType) { return inkType >= 2 && inkType <= 13 && inkType != 6; }

bool offered(std::string_view key) {
  for (const auto& m : kSupported)
    if (key.find(m.name) != std::string_view::npos) return true;
  return false;
}

bool allowedVersions(std::string_view model, bool newOptionMenu, double menuVersion,
                     std::string_view firmwareText) {
  const ModelLimits* limits = limitsOf(model);
  if (!limits) return false;
  // The firmware text is not looked at on this path, so it may be empty.
  if (newOptionMenu) return limits->minMenu <= menuVersion && menuVersion <= limits->maxMenu;
  // Text of four characters or fewer holds no number after the prefix; "Ver.2.7" leaves "2.7" to
  // be read.
  if (firmwareText.size() <= kFirmwarePrefix) return false;
  std::string_view number = firmwareText.substr(kFirmwarePrefix);
  double firmware =
      readDecimal(reinterpret_cast<const uint8_t*>(number.data()), static_cast<int>(number.size()));
  return limits->minFirmware <= firmware && firmware <= limits->maxFirmware;
}

}  // namespace printer::models
