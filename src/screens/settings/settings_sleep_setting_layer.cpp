/*
 * Offers the sleep interval in steps of a quarter of an hour from 15 to 120 minutes, eight
 * choices, with one save button.
 */
#include "screens/settings/settings_sleep_setting_layer.h"

SettingsSleepSettingLayer* SettingsSleepSettingLayer::create(engine::Layer* parent, bool tabletPage,
                                                             engine::Size size) {
  return make<SettingsSleepSettingLayer>(parent, tabletPage, size);
}

ValueScreen::PageItems SettingsSleepSettingLayer::controls() {
  return {numberPicker(interval, {.min = 15, .max = 120, .step = 15}, " min"), saveButton()};
}
