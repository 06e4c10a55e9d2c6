#include "diagnostics/diagnostics_pages.h"

#include "diagnostics/settings_bt_test_layer.h"

namespace diagnostics {

void addPages(PageTable& table) {
  table.add(kSelfTestMain, kSelfTestSub,
            [](engine::Layer* parent, bool tabletPage, engine::Size size) -> BaseLayer* {
              return SettingsBTTestLayer::create(parent, tabletPage, size);
            });
}

}  // namespace diagnostics
