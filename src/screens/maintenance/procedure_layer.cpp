#include "screens/maintenance/procedure_layer.h"

#include "app/printer_remote_app.h"
#include "app/texts.h"
#include "engine/motion.h"
#include "engine/stage.h"

namespace {
using printer::isError;
using procedure::Send;
using procedure::Stop;
using procedure::Ways;

constexpr engine::Color4B kTitleBlue{30, 145, 218, 255};
constexpr engine::Color4B kTextGrey{85, 85, 85, 255};
constexpr int kTitleSize = 64, kTextSize = 56, kHelpSize = 52;
constexpr engine::Size kButton{366, 162}, kWideButton{504, 162};
constexpr int kHelpInset = 96;
// The container reaches a little past the screen on every side, so no page edge shows in a slide.
constexpr engine::Size kContainerGrowth{8, 4};
constexpr engine::Vec2 kContainerAt{-4, -2};

bool idle(int code) { return code == printer::ERR_UNSETUP || code == printer::ERR_SETUP; }

// Where a step's result leads; kStay for a result the step does not know.
int target(const Ways& ways, int code) {
  if (ways.anyResult) return ways.to[0];
  return code >= 0 && code < static_cast<int>(ways.to.size()) ? ways.to[code] : procedure::kStay;
}
}  // namespace

std::string ProcedureLayer::text(const std::string& key) const { return app::text(key.c_str()); }

void ProcedureLayer::createLayer(bool) {
  if (procedure_.checksPanel) {
    showIndicator(text(procedure_.indicator));
    onStart();
  } else {
    setPage(getPageSize());
  }
  setNavigationbarPhone(text(procedure_.navigationTitle));
}

void ProcedureLayer::onStart() {
  engine::Weak<ProcedureLayer> self(this);
  printerCtrl()->CommandGetPanelState(this, [self](int code) {
    if (!self) return;
    if (!idle(code)) {
      self->showErrorPopup(code, true);
      return;
    }
    engine::Stage::get().post(self.get(), [self] { self->setPage(self->getPageSize()); });
    hideIndicator();
  });
}

void ProcedureLayer::setPage(engine::Size size) {
  engine::Layer* container = engine::Layer::create();
  container->setSize({size.width + kContainerGrowth.width, size.height + kContainerGrowth.height});
  container->setPosition(kContainerAt);
  addChild(container, 0, kContainerTag);
  currentPageTag = kStartPageTag;
  shown_ = 0;
  container->addChild(createPage(0, size));
}

engine::Size ProcedureLayer::pageSize() const {
  engine::Size page = getPageSize();
  if (!procedure_.containerPages) return page;
  return {page.width + kContainerGrowth.width, page.height + kContainerGrowth.height};
}

// --- pages ---

engine::Node* ProcedureLayer::helpBody(const Items& items) const {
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
  const Stop& start = procedure_.stops.front();
  Items items{PageLayer::GAP(procedure_.startGap),
              PageLayer::TEXT_BOX(text(start.text), kTextSize, kTextGrey), PageLayer::GAP(100),
              PageLayer::BUTTON(app::localizedPicture(start.caption.c_str()), kButton,
                                [this](PageLayer::_st_page_result) { onNext(); }),
              PageLayer::GAP(100)};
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
    int index = stop.index;
    items.push_back(PageLayer::BUTTON(
        app::localizedPicture(stop.caption.c_str()), stop.wideButton ? kWideButton : kButton,
        [this, index](PageLayer::_st_page_result) { onButton(index); }));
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

PageLayer* ProcedureLayer::createPage(int index, engine::Size size) {
  const Stop& stop = procedure_.stops.at(index);
  if (!stop.hasPage()) return nullptr;
  Items items{PageLayer::TOP_GAP(tabletPage, 60),
              PageLayer::TITLE_LABEL(tabletPage, text(procedure_.title), kTitleSize, kTitleBlue)};
  for (auto& item : index == 0 ? startItems() : stepItems(stop)) items.push_back(std::move(item));
  PageLayer* page = PageLayer::create(this, tabletPage, size, kMargin, std::move(items));
  if (!page) return nullptr;
  page->setTag(stop.pageTag());
  page->setPosition({0, 0});
  return page;
}

// --- moving between stops ---

void ProcedureLayer::setWizardPage(int index) {
  const Stop& stop = procedure_.stops.at(index);
  // The run begins with the first page after the start page, whichever it is.
  if (shown_ == 0 && index != 0) lockPageMove();
  engine::Weak<ProcedureLayer> self(this);
  if (!stop.hasPage() || stop.send == Send::WhenBuilt) {
    posted_ = true;
    engine::Stage::get().post(this, [self, index] {
      self->posted_ = false;
      self->onNext(index);
    });
  }
  if (!stop.hasPage()) return;
  PageLayer* page = createPage(index, pageSize());
  if (!page) return;
  slideLayerFromTo(page, currentPageTag, kSlideSeconds, stop.reverse, true);
}

void ProcedureLayer::slideLayerFromTo(PageLayer* page, int fromTag, float duration, bool reverse,
                                      bool) {
  engine::Node* container = getChildByTag(kContainerTag);
  if (!container || !page || currentPageTag == page->tag()) return;
  const Stop* stop = stopByTag(page->tag());
  float dir = reverse ? -1.f : 1.f;
  float w = size().width;
  page->setPosition({dir * 1.5f * w, 0});
  container->addChild(page);
  currentPageTag = page->tag();
  shown_ = stop ? stop->index : 0;
  buttonDone_ = false;
  engine::Weak<ProcedureLayer> self(this);
  using namespace engine::actions;
  if (engine::Node* leaving = container->getChildByTag(fromTag); leaving && leaving != page) {
    engine::Weak<engine::Node> gone(leaving);
    leaving->run(sequence({moveTo(duration, {-dir * w, 0}), call([self, gone, fromTag] {
                             if (self) self->onSlideLayerFromDone(gone.get(), fromTag);
                           })}));
  }
  engine::Weak<engine::Node> arriving(page);
  int tag = page->tag();
  page->run(sequence({moveTo(duration, {0, 0}), call([self, arriving, tag] {
                        if (self) self->onSlideLayerToDone(arriving.get(), tag);
                      })}));
}

void ProcedureLayer::onSlideLayerFromDone(engine::Node* sender, int) {
  if (sender && sender->parent()) sender->removeFromParent();
}

void ProcedureLayer::onSlideLayerToDone(engine::Node*, int tag) {
  if (const Stop* stop = stopByTag(tag)) onStartWizardPage(stop->index);
}

const Stop* ProcedureLayer::stopByTag(int tag) const {
  for (const Stop& stop : procedure_.stops)
    if (stop.hasPage() && stop.pageTag() == tag) return &stop;
  return nullptr;
}

void ProcedureLayer::onStartWizardPage(int index) {
  const Stop& stop = procedure_.stops.at(index);
  if (stop.finishOnArrival) finish();
  if (stop.send == Send::OnArrival) onNext(index);
}

// --- the start ---

void ProcedureLayer::onNext() {
  if (running_) return;
  if (!procedure_.checksPanel) {
    onNext0();
    return;
  }
  running_ = true;
  engine::Weak<ProcedureLayer> self(this);
  printerCtrl()->CommandGetPanelState(this, [self](int code) {
    if (!self) return;
    self->running_ = false;
    if (!idle(code)) {
      self->showErrorPopup(code, true);
      return;
    }
    engine::Stage::get().post(self.get(), [self] { self->onNext0(); });
  });
}

void ProcedureLayer::onNext0() {
  engine::Weak<ProcedureLayer> self(this);
  showPopup(
      text(procedure_.confirm), this, text(procedure_.confirmNo), {}, text(procedure_.confirmYes),
      [self](engine::Object*) {
        if (self) engine::Stage::get().post(self.get(), [self] { self->confirmed(); });
      },
      -1, true);
}

void ProcedureLayer::confirmed() {
  if (running_) return;
  running_ = true;
  if (procedure_.startIndicator) showIndicator(text(procedure_.indicator));
  engine::Weak<ProcedureLayer> self(this);
  (printerCtrl()->*procedure_.start)(this, [self](int code) {
    if (!self) return;
    self->running_ = false;
    if (self->procedure_.startIndicator) hideIndicator();
    self->follow(self->procedure_.started, code);
  });
}

// --- the steps ---

void ProcedureLayer::onButton(int index) {
  const Stop& stop = procedure_.stops.at(index);
  if (stop.leave.main >= 0) {
    movePage(stop.leave.main, stop.leave.sub, ownerLayer);
    return;
  }
  if (stop.send != Send::OnButton || stepRunning() || buttonDone_ || index != shown_) return;
  onNext(index);
}

void ProcedureLayer::onNext(int index) {
  const Stop& stop = procedure_.stops.at(index);
  if (running_) return;
  running_ = true;
  if (stop.ways.indicator) showIndicator(text(procedure_.indicator));
  engine::Weak<ProcedureLayer> self(this);
  (printerCtrl()->*procedure_.step)(stop.ways.step, this, [self, index](int code) {
    if (!self) return;
    const Stop& stop = self->procedure_.stops.at(index);
    self->running_ = false;
    if (stop.ways.indicator) hideIndicator();
    if (self->follow(stop.ways, code) && stop.send == Send::OnButton) self->buttonDone_ = true;
  });
}

bool ProcedureLayer::follow(const Ways& ways, int code) {
  bool error = isError(code);
  // An answer that the user's reply to an error popup cut short says nothing about the printer.
  bool failed = error || printerCtrl()->wasCutShort();
  if (error) showErrorPopup(code, true);
  int to = failed ? (ways.evenOnError ? ways.to[0] : procedure::kStay) : target(ways, code);
  if (to == procedure::kStay) {
    releaseIfStuck();
    return false;
  }
  if (to == procedure::kFinish) {
    finish();
  } else {
    engine::Weak<ProcedureLayer> self(this);
    posted_ = true;
    engine::Stage::get().post(this, [self, to] {
      self->posted_ = false;
      self->setWizardPage(to);
    });
  }
  return true;
}

void ProcedureLayer::finish() {
  unlockPageMove();
  // Whatever the procedure's prompts had set aside is reported again from now on.
  printerCtrl()->interrupts().clearSuppressed();
}

void ProcedureLayer::releaseIfStuck() {
  if (shown_ == 0) return;
  const Stop& stop = procedure_.stops.at(shown_);
  bool buttonLeadsOn = (stop.send == Send::OnButton && !buttonDone_) || stop.leave.main >= 0;
  if (!buttonLeadsOn) unlockPageMove();
}
