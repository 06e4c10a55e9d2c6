/*
 * Builds a static page with the app's name, its version and a folding box of licence text.
 * create() makes the screen, gives it its parent, form and size, and only then builds the page,
 * because createPage works from the screen's own size and form.
 */
#include "screens/settings/settings_version_info_layer.h"

#include <memory>

#include "app/texts.h"
#include "screens/common/value_screen.h"
#include "services/resource_ctrl_plugin.h"

namespace {
constexpr const char* kAppName = "Tarnwick PocketDeck";
constexpr const char* kVersion = "Version 1.42";
constexpr int kLicenceFontSize = 36;
}  // namespace

SettingsVersionInfoLayer* SettingsVersionInfoLayer::create(engine::Layer* parent, bool tabletPage,
                                                           engine::Size size) {
  auto* screen = new SettingsVersionInfoLayer();
  if (!screen->init()) {
    // Until autorelease() is called this function owns the new object, so a failed init has to
    // release it here.
    screen->release();
    return nullptr;
  }
  screen->autorelease();
  screen->adoptRuleA(parent, tabletPage, size);
  // Without a page the screen is still returned, with its navigation bar title.
  if (PageLayer* page = screen->createPage(screen->getPageSize())) screen->addChild(page);
  screen->setNavigationbarPhone(app::text("STRING_OTHER_SETTINGS"));
  return screen;
}

PageLayer* SettingsVersionInfoLayer::createPage(engine::Size size) {
  // A missing licence text leaves the box empty.
  std::unique_ptr<char[]> licence(ResourceCtrlPlugin::readFile("License"));
  using V = ValueScreen;
  // The box is 96 narrower than the layer itself, so a width of 1080 gives 984. The this-> is
  // needed because the parameter size hides the method size().
  PageLayer* body = PageLayer::createCollapsibleBody(
      tabletPage, static_cast<int>(this->size().width - 96),
      {PageLayer::GAP(30),
       PageLayer::TEXT_BOX(licence ? licence.get() : "", kLicenceFontSize, V::kHelpGrey),
       PageLayer::GAP(30)});
  PageLayer* page = PageLayer::create(
      this, tabletPage, size, V::kMargin,
      {PageLayer::TOP_GAP(tabletPage, 60),
       PageLayer::TITLE_LABEL(tabletPage, app::text("STRING_VERSION_INFO"), 64, V::kTitleBlue),
       PageLayer::GAP(74), PageLayer::LABEL(kAppName, 52, V::kHelpGrey),
       PageLayer::LABEL(kVersion, 52, V::kHelpGrey), PageLayer::GAP(100),
       PageLayer::COLLAPSIBLE_TEXT_BOX1(app::text("STRING_VERSION_INFO_COLLAPSIBLE1_TITLE"), body),
       PageLayer::GAP(100)});
  if (page) page->setPosition({0, 0});
  return page;
}
