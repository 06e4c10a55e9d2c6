// Media settings: the walks of the rows of setting_rows.h, with the reads they name.
#include "printer/operation.h"
#include "printer/operations/panel_screens.h"
#include "printer/operations/value_setting.h"

namespace printer {

namespace {

bool at(const PanelLine& l, int col, std::string_view text) {
  if (col + static_cast<int>(text.size()) > kLineWidth) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (l[col + i] != static_cast<uint8_t>(text[i])) return false;
  return true;
}

int feedCalibration(const PanelLine& l2, int col, const PrinterCtrlPlugin& c) {
  if (!at(l2, 2, ".") || !at(l2, 5, "%") || !at(l2, 10, ".") || !at(l2, 13, "%")) return kUnread;
  return decimalAt<2>(l2, col, c);
}
int cuttingCalibration(const PanelLine& l2, int col, const PrinterCtrlPlugin& c) {
  if (!at(l2, col + 2, ".") || !at(l2, col + 5, "%")) return kUnread;
  return decimalAt<2>(l2, col, c);
}
int force(const PanelLine& l2, int col, const PrinterCtrlPlugin& c) {
  return at(l2, col + 3, "gf") ? integerAt(l2, col, c) : kUnread;
}
int speed(const PanelLine& l2, int col, const PrinterCtrlPlugin& c) {
  return at(l2, col + 3, "cm/s") ? integerAt(l2, col, c) : kUnread;
}
int offset(const PanelLine& l2, int col, const PrinterCtrlPlugin& c) {
  return at(l2, col + 1, ".") && at(l2, col + 5, "mm") ? decimalAt<3>(l2, col, c) : kUnread;
}

constexpr Words<7, 3> kFeedForDry{
    {{{screens::kDisable, 0}, {screens::kEnable, 1}, {panelText<7>("P&C    "), 2}}}, -1};

// The heaters' degrees in each of the panel's units (0 Celsius, 1 Fahrenheit).
Range heaterRange(int unit) { return unit == 1 ? Range{86, 112} : Range{30, 45}; }
Range dryerRange(int unit) { return unit == 1 ? Range{86, 130} : Range{30, 55}; }

// The walks of setting_rows.h.
#define POCKETDECK_MEDIA(name, menu, unit, models, values, otherValues, selfTest, ...) \
  constexpr ValueSetting k##name##Setting{__VA_ARGS__};
POCKETDECK_MEDIA_SETTINGS(POCKETDECK_MEDIA)
#undef POCKETDECK_MEDIA

}  // namespace

#define POCKETDECK_MEDIA(name, ...)                                                      \
  void PrinterCtrlPlugin::CommandMediaSetupGet##name(Node* node, Done done) {            \
    readValue(*this, node, std::move(done), k##name##Setting);                           \
  }                                                                                      \
  void PrinterCtrlPlugin::CommandMediaSetupSet##name(Node* node, Done done, int value) { \
    stepValue(*this, node, std::move(done), k##name##Setting, value);                    \
  }
POCKETDECK_MEDIA_SETTINGS(POCKETDECK_MEDIA)
#undef POCKETDECK_MEDIA

}  // namespace printer
