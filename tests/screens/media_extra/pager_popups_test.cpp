// A page of the batch pager shows its popups over the pager; when the page slides out they go
// with it, so no popup of a page that is gone stays on screen with buttons that do nothing.
#include "screens/media/batch_settings_layer.h"
#include "screens/media/heater_setting_layer.h"
#include "screens_fixture.h"
#include "widgets/popup_plugin.h"

namespace screentest {
namespace {

class PagerPopups : public ::testing::TestWithParam<bool> {};

TEST_P(PagerPopups, APagesPopupGoesWhenThePageSlidesOut) {
  Screens s(GetParam(), metricTwoHeads());
  ASSERT_TRUE(s.connect());
  auto* pager = s.openBatchSettings();
  ASSERT_NE(pager, nullptr);
  ASSERT_TRUE(s.h.runUntil(
      [&] { return s.find<HeaterSettingLayer>() && s.find<HeaterSettingLayer>()->page(); }, 30));
  ASSERT_TRUE(s.quiet());

  // A popup that came up just before the swipe, as a late answer of the page can.
  HeaterSettingLayer* page = s.find<HeaterSettingLayer>();
  page->showPopup("late", page, "OK", {}, -1, true);
  ASSERT_NE(s.find<PopupPlugin>(), nullptr);
  pager->moveBySwipe(false);
  s.h.advance(1);
  EXPECT_EQ(s.find<HeaterSettingLayer>(), nullptr);
  EXPECT_EQ(s.find<PopupPlugin>(), nullptr) << "the popup went with its page";
  EXPECT_EQ(pager->currentPageIndex, 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PagerPopups, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Tablet" : "Phone"; });

}  // namespace
}  // namespace screentest
