#include "printer/operations/setting_table.h"

namespace printer {

namespace {
#define POCKETDECK_LIST(...) \
  { __VA_ARGS__ }
// A row's operations are Command<area>Get<name> and Command<area>Set<name>.
#define POCKETDECK_ROW(area, name, menu, unit, models, values, otherValues, selfTest, ...) \
  {#name,                                                                                  \
   &PrinterCtrlPlugin::Command##area##Get##name,                                           \
   &PrinterCtrlPlugin::Command##area##Set##name,                                           \
   menu,                                                                                   \
   unit,                                                                                   \
   models,                                                                                 \
   POCKETDECK_LIST values,                                                                 \
   POCKETDECK_LIST otherValues,                                                            \
   selfTest},
#define POCKETDECK_MEDIA(...) POCKETDECK_ROW(MediaSetup, __VA_ARGS__)
#define POCKETDECK_SETTING(...) POCKETDECK_ROW(Setting, __VA_ARGS__)

const std::vector<SettingRow>& rows() {
  static const std::vector<SettingRow> all{POCKETDECK_MEDIA_SETTINGS(POCKETDECK_MEDIA)
                                               POCKETDECK_SYSTEM_SETTINGS(POCKETDECK_SETTING)};
  return all;
}
#undef POCKETDECK_SETTING
#undef POCKETDECK_MEDIA
#undef POCKETDECK_ROW
#undef POCKETDECK_LIST
}  // namespace

std::span<const SettingRow> settingRows() { return rows(); }

}  // namespace printer
