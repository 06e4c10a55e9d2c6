#include "printer/operations/setting_table.h"

namespace printer {

namespace {
#define POCKETDECK_LIST(...) \
  { __VA_ARGS__ }
#define POCKETDECK_MEDIA(name, menu, unit, models, values, otherValues, selfTest, ...) \
  {#name,                                                                              \
   &PrinterCtrlPlugin::CommandMediaSetupGet##name,                                     \
   &PrinterCtrlPlugin::CommandMediaSetupSet##name,                                     \
   menu,                                                                               \
   unit,                                                                               \
   models,                                                                             \
   POCKETDECK_LIST values,                                                             \
   POCKETDECK_LIST otherValues,                                                        \
   selfTest},
#define POCKETDECK_SETTING(name, menu, unit, models, values, otherValues, selfTest, ...) \
  {#name,                                                                                \
   &PrinterCtrlPlugin::CommandSettingGet##name,                                          \
   &PrinterCtrlPlugin::CommandSettingSet##name,                                          \
   menu,                                                                                 \
   unit,                                                                                 \
   models,                                                                               \
   POCKETDECK_LIST values,                                                               \
   POCKETDECK_LIST otherValues,                                                          \
   selfTest},

const std::vector<SettingRow>& rows() {
  static const std::vector<SettingRow> all{POCKETDECK_MEDIA_SETTINGS(POCKETDECK_MEDIA)
                                               POCKETDECK_SYSTEM_SETTINGS(POCKETDECK_SETTING)};
  return all;
}
#undef POCKETDECK_SETTING
#undef POCKETDECK_MEDIA
#undef POCKETDECK_LIST
}  // namespace

std::span<const SettingRow> settingRows() { return rows(); }

}  // namespace printer
