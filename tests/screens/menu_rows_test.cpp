// Every row of the main menu, in both layouts (the phone also in a window of 720 x 1280 pixels),
// on a printer that offers them all: the row's title has a text, its page is in the app's page
// table, and the page it opens shows no text key in place of a text, neither when it stands nor
// while it reads the printer. Each text on the menu and on each page, with the bars around it,
// stands inside the window and under no field or button, and is drawn whole and as measured at
// the window's density. (Other languages: the pictures tests and the shell's look test.)
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/main_menu_rows.h"
#include "app/page_ids.h"
#include "app/start_scene.h"
#include "app/tablet_scene.h"
#include "app/top_scene.h"
#include "engine/application.h"
#include "support/drawn_text.h"
#include "support/placed_text.h"

namespace {

using Texts = std::vector<std::string>;

// The family of the automatic middle pinch with eight colours: every row of the menu shows.
sim::Config everyRowPrinter() {
  sim::Config c;
  c.model = "ZQ2-810";
  c.inkType = 4;
  return c;
}

struct Look {
  bool tablet;
  std::string language;
  engine::Size window{};  // empty: one pixel a point
};

// What of the texts on the screen a reader could not read, one line each.
std::vector<std::string> unreadable(apptest::App& a) {
  engine::Scene* scene = a.h.stage().runningScene();
  std::vector<std::string> out = harness::placedLabelFaults(*scene, a.h.stage().designSize());
  for (std::string& m : harness::drawnLabelFaults(*scene, a.h.pixelsPerPoint()))
    out.push_back(std::move(m));
  return out;
}

class MenuRows : public ::testing::TestWithParam<Look> {};

TEST_P(MenuRows, EachOpensARegisteredPageWithItsTexts) {
  bool tablet = GetParam().tablet;
  harness::Options o = apptest::options(tablet, {everyRowPrinter()});
  o.language = GetParam().language;
  o.window = GetParam().window;
  apptest::App a(std::move(o));
  // The app as the entry makes it, with every family's pages.
  std::unique_ptr<engine::Application> made = engine::makeApplication();
  a.app = dynamic_cast<PrinterRemoteApp*>(made.get());
  a.h.launch(std::move(made));
  // A model outside the list of supported ones is not listed; it is connected to directly, as
  // the list would.
  ASSERT_TRUE(a.waitFor<StartScene>(15));
  a.h.advance(5);
  a.ctl().Connect(a.h.printer().scanKey());
  ASSERT_TRUE(tablet ? a.waitFor<TabletScene>(20) : a.waitFor<TopScene>(20));
  ASSERT_TRUE(a.mainMenuSettles());
  ASSERT_EQ(app::menu::variantOf(a.ctl()), app::menu::k8ColorV2);

  auto dropNotices = [&] {
    // The tablet's notice that the model is not a listed one stands over its pages.
    while (auto* notice = a.find<PopupPlugin>()) notice->removeFromParent();
  };
  dropNotices();
  // Every group open, so that every row's title is on the menu.
  for (const app::menu::Group& g : app::menu::groups()) {
    if (g.rows.empty()) continue;
    ASSERT_TRUE(a.tapKey(g.title)) << g.title;
    a.h.advance(1);
  }
  EXPECT_EQ(a.h.rawKeys(), Texts{}) << "keys without a text on the main menu";
  EXPECT_EQ(unreadable(a), Texts{}) << "on the main menu";

  auto visit = [&](int main, int sub, const char* title) {
    SCOPED_TRACE(std::string(title) + " (" + std::to_string(main) + ", " + std::to_string(sub) +
                 ")");
    if (!a.app->pages().has(main, sub)) {
      ADD_FAILURE() << "no page is registered for the row";
      return;
    }
    BaseLayer::movePage(main, sub, nullptr);
    bool settled = a.h.runUntil(
        [&] {
          int m = -1, s = -1;
          a.app->getCurrentPageID(&m, &s);
          return m == main && s == sub && a.screen() && !a.h.stage().inTransition() &&
                 !a.indicatorShown();
        },
        60);
    a.h.advance(1);
    dropNotices();
    EXPECT_TRUE(settled) << "the page did not settle";
    BaseLayer* shown = a.screen();
    EXPECT_FALSE(!shown || dynamic_cast<TopScene*>(shown) || dynamic_cast<TabletScene*>(shown))
        << "no page stands";
    EXPECT_EQ(a.h.rawKeys(), Texts{}) << "keys without a text";
    EXPECT_EQ(unreadable(a), Texts{});
    if (!tablet) BaseLayer::movePage(page::kTopMenu, 0, nullptr);
    a.h.runUntil([&] { return !a.h.stage().inTransition() && !a.indicatorShown(); }, 30);
    a.h.advance(1);
  };
  for (const app::menu::Group& g : app::menu::groups()) {
    if (g.rows.empty()) {
      visit(g.main, 0, g.title);
    }
    for (const app::menu::Row& r : g.rows) {
      if (!app::menu::shown(r, app::menu::k8ColorV2, tablet)) continue;
      visit(r.main, r.sub, r.title);
    }
  }
}

// The commonest phone, 2/3 pixel a point.
const Look kLooks[] = {{false, "en"}, {true, "en"}, {false, "en", {720, 1280}}};

INSTANTIATE_TEST_SUITE_P(Layouts, MenuRows, ::testing::ValuesIn(kLooks), [](const auto& info) {
  const Look& l = info.param;
  return std::string(l.tablet ? "Tablet" : "Phone") +
         (l.window.width > 0 ? std::to_string(static_cast<int>(l.window.width)) : "");
});

}  // namespace
