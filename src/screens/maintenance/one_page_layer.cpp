/*
 * Supplies what the one-page screens share: laying out the items a subclass returns from
 * createPage, a collapsible help block, putting work off to a later loop pass, and judging a
 * printer answer.
 */
#include "app/texts.h"
#include "engine/stage.h"
#include "screens/maintenance/one_page_screens.h"

std::vector<int> headVector(bool singleHead, int selection) {
  // The selection is ignored here, so even 2 gives {0, 0}.
  if (singleHead) return {0, 0};
  switch (selection) {
    case 0:
      return {1, 0};
    case 1:
      return {0, 1};
    case 2:
      return {1, 1};
    default:
      return {};
  }
}

std::string OnePageLayer::text(const std::string& key) { return app::text(key.c_str()); }

void OnePageLayer::setPage(engine::Size size) {
  constexpr int kMargin = 48;
  PageLayer* page = PageLayer::create(this, tabletPage, size, kMargin, createPage());
  if (!page) return;
  page->setPosition({0, 0});
  addChild(page);
}

OnePageLayer::Items OnePageLayer::help(const std::string& title, const std::string& body) const {
  constexpr int kInset = 96, kHelpSize = 52;
  engine::Node* box = PageLayer::createCollapsibleBody(
      tabletPage, static_cast<int>(size().width) - kInset,
      {PageLayer::GAP(60), PageLayer::TEXT_BOX(text(body), kHelpSize, {85, 85, 85, 255}),
       PageLayer::GAP(100)});
  return {PageLayer::COLLAPSIBLE_TEXT_BOX1(text(title), box), PageLayer::GAP(100)};
}

void OnePageLayer::later(std::function<void()> fn) {
  engine::Stage::get().post(this, std::move(fn));
}

bool OnePageLayer::failed(int code) {
  if (printer::isError(code)) {
    showErrorPopup(code, true);
    return true;
  }
  // A cut-short answer counts as failed but opens no popup of its own, because the user has just
  // replied to one.
  return printerCtrl()->wasCutShort();
}
