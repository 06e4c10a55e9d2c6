// The pages of the procedure frame, built from a stop of the table: the start page, and a step
// page of the fixed head (title, step label, text) followed by the blocks the stop has.
#include "app/texts.h"
#include "screens/maintenance/procedure_layer.h"

namespace {
using procedure::Stop;

constexpr engine::Color4B kTitleBlue{30, 145, 218, 255};
constexpr engine::Color4B kTextGrey{85, 85, 85, 255};
constexpr int kTitleSize = 64, kTextSize = 56, kHelpSize = 52;
constexpr engine::Size kButton{366, 162}, kWideButton{504, 162};
constexpr int kHelpInset = 96;
}  // namespace

std::string ProcedureLayer::text(const std::string& key) const { return app::text(key.c_str()); }

engine::Size ProcedureLayer::pageSize() const {
  // Step pages get the same size as setPage gives the start page: with containerPages, 1000 by 600
  // becomes 1008 by 604.
  engine::Size page = getPageSize();
  if (!procedure_.containerPages) return page;
  return {page.width + kContainerGrowth.width, page.height + kContainerGrowth.height};
}

// --- pages ---

engine::Node* ProcedureLayer::helpBody(const Items& items) const {
  // The body is 96 narrower than the screen, twice the page margin of 48: a width of 1000 leaves
  // 904.
  return PageLayer::createCollapsibleBody(tabletPage, static_cast<int>(size().width) - kHelpInset,
                                          items);
}

ProcedureLayer::Items ProcedureLayer::helpBlock(const procedure::Help& help, int gapAfter) const {
  engine::Node* body =
      helpBody({PageLayer::GAP(60), PageLayer::TEXT_BOX(text(help.text), kHelpSize, kTextGrey),
                PageLayer::GAP(100)});
  return {PageLayer::COLLAPSIBLE_TEXT_BOX1(text(help.title), body), PageLayer::GAP(gapAfter)};
}

ProcedureLayer::Items ProcedureLayer::startItems() {
  // Stop 0 supplies only text, caption and help here; front() needs a table with at least one
  // stop.
  const Stop& start = procedure_.stops.front();
  Items items{PageLayer::GAP(procedure_.startGap),
              PageLayer::TEXT_BOX(text(start.text), kTextSize, kTextGrey), PageLayer::GAP(100),
              PageLayer::BUTTON(app::localizedPicture(start.caption.c_str()), kButton,
                                [this](PageLayer::_st_page_result) { onNext(); }),
              PageLayer::GAP(100)};
  // The vector returned by helpBlock lives until the inner loop ends, so its items can be moved
  // out.
  for (const procedure::Help& help : start.help)
    for (auto& item : helpBlock(help, 100)) items.push_back(std::move(item));
  if (!procedure_.notice.empty()) {
    items.push_back(PageLayer::TEXT_BOX(text(procedure_.notice), kTextSize, kTextGrey));
    items.push_back(PageLayer::GAP(100));
  }
  return items;
}

std::vector<std::string> ProcedureLayer::frames(const Stop& stop) const {
  std::vector<std::string> out;
  // Frames are numbered from 0 and named after procedure and stop: frame 0 of stop 2 in manual
  // cleaning is images/animation/animation_manualcleaninglayer_2_0.png. A frame whose bit is set
  // goes to localizedPicture without the "images/" prefix. The shift needs f to stay below the bit
  // width of unsigned.
  for (int f = 0; f < stop.frames; ++f) {
    std::string name = "animation/animation_" + procedure_.name + "_" + std::to_string(stop.index) +
                       "_" + std::to_string(f) + ".png";
    out.push_back(stop.localized & (1u << f) ? app::localizedPicture(name.c_str())
                                             : "images/" + name);
  }
  return out;
}

ProcedureLayer::Items ProcedureLayer::stepItems(const Stop& stop) {
  Items items{PageLayer::GAP(60), PageLayer::STEP_LABEL(stop.step, stop.total), PageLayer::GAP(40),
              PageLayer::TEXT_BOX(text(stop.text), kTextSize, kTextGrey),
              PageLayer::GAP(stop.textGap)};
  // The notice changes the spacing: the gap under an animation grows from 60 to 100, and the
  // notice, which comes last, is followed by 60 with an animation or 100 without.
  bool notice = !procedure_.notice.empty();
  if (stop.frames) {
    items.push_back(PageLayer::ANIMATION(frames(stop)));
    items.push_back(PageLayer::GAP(notice ? 100 : 60));
  }
  if (!stop.secondText.empty()) {
    items.push_back(PageLayer::TEXT_BOX(text(stop.secondText), kTextSize, kTextGrey));
    items.push_back(PageLayer::GAP(60));
  }
  if (!stop.caption.empty()) {
    // The button keeps only the index; onButton looks the stop up again and checks that its page
    // is still the one shown.
    int index = stop.index;
    items.push_back(PageLayer::BUTTON(
        app::localizedPicture(stop.caption.c_str()), stop.wideButton ? kWideButton : kButton,
        [this, index](PageLayer::_st_page_result) { onButton(index); }));
    // A gap of 0 adds no item at all, as on the pages of manual cleaning with a "next" button.
    if (stop.buttonGap) items.push_back(PageLayer::GAP(stop.buttonGap));
  }
  for (const procedure::Help& help : stop.help)
    for (auto& item : helpBlock(help, 100)) items.push_back(std::move(item));
  if (notice) {
    items.push_back(PageLayer::TEXT_BOX(text(procedure_.notice), kTextSize, kTextGrey));
    items.push_back(PageLayer::GAP(stop.frames ? 60 : 100));
  }
  return items;
}

// Gives null for a stop without a page or when the page cannot be created, so callers test the
// result; an index outside the table makes at() throw.
PageLayer* ProcedureLayer::createPage(int index, engine::Size size) {
  const Stop& stop = procedure_.stops.at(index);
  if (!stop.hasPage()) return nullptr;
  Items items{PageLayer::TOP_GAP(tabletPage, 60),
              PageLayer::TITLE_LABEL(tabletPage, text(procedure_.title), kTitleSize, kTitleBlue)};
  // startItems is virtual, so a procedure can lay out its own start page and still get the common
  // title above it.
  for (auto& item : index == 0 ? startItems() : stepItems(stop)) items.push_back(std::move(item));
  PageLayer* page = PageLayer::create(this, tabletPage, size, kMargin, std::move(items));
  if (!page) return nullptr;
  // The tag ties the page to its stop: the slide reads it, and stopByTag turns it back into the
  // stop when the page arrives. Without a tag of its own, stop 3 gets 504.
  page->setTag(stop.pageTag());
  // This is the resting place; for a step page slideLayerFromTo first moves it out to the side.
  page->setPosition({0, 0});
  return page;
}
