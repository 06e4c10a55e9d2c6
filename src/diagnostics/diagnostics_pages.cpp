/*
 * Registers the Bluetooth self-test as a settings page, through a factory that builds the layer
 * from the given parent, tablet flag and size.
 */
#include "diagnostics/diagnostics_pages.h"

#include "app/page_ids.h"
#include "diagnostics/settings_bt_test_layer.h"

namespace diagnostics {

void addPages(PageTable& table) {
  table.add(page::kSettings, page::settings::BT_TEST,
            [](engine::Layer* parent, bool tabletPage, engine::Size size) -> BaseLayer* {
              return SettingsBTTestLayer::create(parent, tabletPage, size);
            });
}

}  // namespace diagnostics
