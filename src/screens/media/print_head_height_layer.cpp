/*
 * Leads from a Start button to a live view of the lever and back, on two sliding pages. onStart()
 * checks the panel, getHeadHeight() stores the first reading in headHeight, and setPage1() locks
 * page moves and begins polling once page 1 has slid in. From then on onPoll() decides everything:
 * lever codes move the radio mark, and an ending code unlocks the screen and brings page 0 back.
 * onEnd() only asks the printer to finish, so the OK button too returns by way of onPoll().
 */
#include "screens/media/print_head_height_layer.h"

#include "app/texts.h"
#include "screens/common/page_slide.h"
#include "screens/common/value_screen.h"
#include "widgets/radio_button.h"

namespace {
// These two codes are also the row numbers of the radio button on page 1, so onPoll() passes them
// to setSelect() unchanged.
constexpr int kHigh = 0, kLow = 1;
constexpr int kLeftDisplay = 11, kPollEnded = 12;
// Counted from 0 in the list of createPage1(): top gap, title, gap, text, gap, radio button. An
// item added or removed above the radio button must change this number, or onPoll() looks up
// another node and the mark no longer follows the lever.
constexpr int kRadioItem = 5;  // of page 1
constexpr engine::Color4B kCaution{194, 87, 88, 255};
constexpr const char* kIndicator = "STRING_PRINT-HEAD_HEIGHT_INDICATOR_MSG";
}  // namespace

PrintHeadHeightLayer* PrintHeadHeightLayer::create(engine::Layer* parent, bool tabletPage,
                                                   engine::Size size, OnPageReady onPageReady) {
  auto* screen = new PrintHeadHeightLayer();
  if (!screen->init()) {
    // The object has not been given to autorelease yet, so a failed init has to be released here.
    screen->release();
    return nullptr;
  }
  screen->autorelease();
  // Must come before createLayer(), which uses the page size, tabletPage and onPageReady.
  screen->adoptRuleB(parent, tabletPage, size, std::move(onPageReady));
  screen->createLayer();
  return screen;
}

void PrintHeadHeightLayer::createLayer() {
  engine::Size size = getPageSize();
  pages_ = PageSlide::create(size);
  addChild(pages_.get());
  if (PageLayer* page = createPage0(size)) pages_->show(page);
  if (onPageReady)
    onPageReady(this);
  else
    setNavigationbarPhone(app::text("STRING_MEDIA_SETTINGS"));
}

PageLayer* PrintHeadHeightLayer::createPage0(engine::Size size) {
  using V = ValueScreen;
  auto body = [&](const char* key) {
    // The this-> on size() below is needed because the parameter of the same name hides the
    // method.
    return PageLayer::createCollapsibleBody(
        tabletPage, static_cast<int>(this->size().width - 96),
        {PageLayer::GAP(60), PageLayer::TEXT_BOX(app::text(key), 52, V::kHelpGrey),
         PageLayer::GAP(100)});
  };
  PageLayer* page = PageLayer::create(
      this, tabletPage, size, V::kMargin,
      {PageLayer::TOP_GAP(tabletPage, 60),
       PageLayer::TITLE_LABEL(tabletPage, app::text("STRING_PRINT-HEAD_HEIGHT"), 64, V::kTitleBlue),
       PageLayer::GAP(60),
       PageLayer::TEXT_BOX(app::text("STRING_PRINT-HEAD_HEIGHT_TXT1"), 56, kCaution),
       PageLayer::GAP(40),
       PageLayer::TEXT_BOX(app::text("STRING_PRINT-HEAD_HEIGHT_TXT2"), 56, V::kHelpGrey),
       PageLayer::GAP(60),
       PageLayer::BUTTON(app::localizedPicture("txt_start.png"), V::kShortButtonSize,
                         guard([this](PageLayer::_st_page_result) {
                           showIndicator(app::text(kIndicator));
                           onStart();
                         })),
       PageLayer::GAP(88),
       PageLayer::COLLAPSIBLE_TEXT_BOX1(app::text("STRING_PRINT-HEAD_HEIGHT_COLLAPSIBLE1_TITLE"),
                                        body("STRING_PRINT-HEAD_HEIGHT_COLLAPSIBLE1_TXT1")),
       PageLayer::GAP(100),
       PageLayer::COLLAPSIBLE_TEXT_BOX1(app::text("STRING_PRINT-HEAD_HEIGHT_COLLAPSIBLE2_TITLE"),
                                        body("STRING_PRINT-HEAD_HEIGHT_COLLAPSIBLE2_TXT1")),
       PageLayer::GAP(100)});
  // The tag is how onPoll() tells which page is showing.
  if (page) page->setTag(kPage0);
  return page;
}

PageLayer* PrintHeadHeightLayer::createPage1(engine::Size size) {
  using V = ValueScreen;
  PageLayer* page = PageLayer::create(
      this, tabletPage, size, V::kMargin,
      {PageLayer::TOP_GAP(tabletPage, 60),
       PageLayer::TITLE_LABEL(tabletPage, app::text("STRING_PRINT-HEAD_HEIGHT"), 64, V::kTitleBlue),
       PageLayer::GAP(80),
       PageLayer::TEXT_BOX(app::text("STRING_PRINT-HEAD_HEIGHT_HEIGHT"), 56, V::kBlack),
       PageLayer::GAP(30),
       // Shown, not changed here: the lever at the printer decides.
       PageLayer::RADIO_BUTTON(
           {app::text("STRING_PRINT-HEAD_HEIGHT_HIGH"), app::text("STRING_PRINT-HEAD_HEIGHT_LOW")},
           headHeight, {}),
       PageLayer::GAP(100),
       PageLayer::BUTTON(app::localizedPicture("txt_OK.png"), V::kShortButtonSize,
                         guard([this](PageLayer::_st_page_result) { onEnd(); })),
       PageLayer::GAP(100)});
  if (page) page->setTag(kPage1);
  return page;
}

void PrintHeadHeightLayer::onStart() {
  printerCtrl()->CommandGetPanelState(this, guard([this](int code) {
                                        if (isIdle(code))
                                          later([this] { getHeadHeight(); });
                                        else
                                          showErrorPopup(code, true);
                                      }));
}

void PrintHeadHeightLayer::getHeadHeight() {
  printerCtrl()->CommandMediaSetupGetHeadHeight(
      this, guard([this](int code) {
        // Comes before the checks so that the indicator goes on every outcome. A question cut
        // short then ends quietly with page 0 still up, and only a real error gets the popup.
        hideIndicator();
        if (cutShort()) return;
        if (printer::isError(code)) {
          showPopup(printerCtrl()->getErrorMessage(code), this,
                    app::text("STRING_POPUP_PRINT-HEAD_HEIGHT_BTN2"), {}, -1, true);
          return;
        }
        // Past the error check the code is the height itself. It must be stored before setPage1()
        // runs, because createPage1() takes the first radio mark from it.
        headHeight = code;
        later([this] { setPage1(); });
      }));
}

// The lock is held for as long as the polling lasts and is given back in the ending branch of
// onPoll(). Polling waits for the slide to finish, since onPoll() drops lever codes while page 1
// is not the shown page.
void PrintHeadHeightLayer::setPage1() {
  lockPageMove();
  if (PageLayer* page = createPage1(getPageSize()))
    pages_->slideIn(page, false, guard([this] { poll(); }));
}

void PrintHeadHeightLayer::setPage0() {
  if (PageLayer* page = createPage0(getPageSize())) pages_->slideIn(page, true);
}

// Asked once for each visit to page 1: onPoll() does not ask again after a lever code, so this one
// request has to deliver the whole series of codes.
void PrintHeadHeightLayer::poll() {
  printerCtrl()->CommandMediaSetupGetHeadHeightPoll(this,
                                                    guard([this](int code) { onPoll(code); }));
}

void PrintHeadHeightLayer::onPoll(int code) {
  // Tested ahead of the code's value: an answer that was cut short counts as the end even if its
  // code happens to be 0 or 1.
  bool cut = cutShort();
  if (!cut && (code == kHigh || code == kLow)) {
    if (pages_->shownTag() != kPage1) return;
    auto* page = static_cast<PageLayer*>(pages_->shown());
    if (auto* radio = dynamic_cast<RadioButton*>(page->getMainItemNode(kRadioItem)))
      radio->setSelect(code);
    return;
  }
  if (!cut && code == kLeftDisplay) {
    // Not the end yet: the lock stays on and the indicator covers the wait until an ending code
    // arrives.
    showIndicator(app::text(kIndicator));
    return;
  }
  // The end, at the top display or not: the lock and the indicator go and page 0 returns, so
  // the screen is never left locked with nothing running.
  unlockPageMove();
  hideIndicator();
  // kPollEnded is the normal end and a cut-short question needs no message, so only other codes
  // raise the popup.
  if (!cut && code != kPollEnded) showErrorPopup(code, true);
  later([this] { setPage0(); });
}

// No callback is passed here. The indicator put up now is taken down by onPoll() when the polling
// ends.
void PrintHeadHeightLayer::onEnd() {
  showIndicator(app::text(kIndicator));
  printerCtrl()->CommandMediaSetupGetHeadHeightFinish(this);
}
