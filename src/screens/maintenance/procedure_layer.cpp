/*
 * Runs a procedure from its table: each printer operation answers with a code, and the Ways of the
 * stop that sent it turn that code into the next stop. Control goes round through follow, a posted
 * setWizardPage, the slide, onStartWizardPage and onNext(index), until a page waits for its button
 * or a result leads to kStay or kFinish. Together running_ and posted_ cover the time from sending
 * a step to taking the way on, while shown_ and currentPageTag name the page in view from the
 * moment its slide begins.
 */
#include "screens/maintenance/procedure_layer.h"

#include "app/printer_remote_app.h"
#include "engine/motion.h"
#include "engine/stage.h"
#include "screens/common/screen_layer.h"

namespace {
using printer::isError;
using procedure::Send;
using procedure::Stop;
using procedure::Ways;

// Where a step's result leads; kStay for a result the step does not know.
int target(const Ways& ways, int code) {
  // The code is not looked at here; follow has already dealt with errors and cut-short answers.
  if (ways.anyResult) return ways.to[0];
  // With to = {7, 8, 9}, code 1 gives stop 8, while code 5 is outside the array and gives kStay.
  return code >= 0 && code < static_cast<int>(ways.to.size()) ? ways.to[code] : procedure::kStay;
}
}  // namespace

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
    if (!isIdle(code)) {
      self->showErrorPopup(code, true);
      return;
    }
    // The page is built on a later loop pass, not inside the printer's answer.
    engine::Stage::get().post(self.get(), [self] { self->setPage(self->getPageSize()); });
    hideIndicator();
  });
}

void ProcedureLayer::setPage(engine::Size size) {
  engine::Layer* container = engine::Layer::create();
  // A 1000 by 600 page gets a 1008 by 604 container at (-4, -2), which is 4 over at the left and
  // right and 2 at the top and bottom.
  engine::Size grown{size.width + kContainerGrowth.width, size.height + kContainerGrowth.height};
  container->setSize(grown);
  container->setPosition(kContainerAt);
  addChild(container, 0, kContainerTag);
  currentPageTag = kStartPageTag;
  shown_ = 0;
  if (PageLayer* start = createPage(0, procedure_.containerPages ? grown : size))
    container->addChild(start);
}

// --- moving between stops ---

void ProcedureLayer::setWizardPage(int index) {
  const Stop& stop = procedure_.stops.at(index);
  // The lock comes with the first step page, whichever one the start leads to, so that no run
  // goes without it.
  if (shown_ == 0 && index != 0) lockPageMove();
  engine::Weak<ProcedureLayer> self(this);
  if (!stop.hasPage() || stop.send == Send::WhenBuilt) {
    // Set before posting, so that stepRunning() already holds the buttons back while the step
    // waits for its turn.
    posted_ = true;
    engine::Stage::get().post(this, [self, index] {
      self->posted_ = false;
      self->onNext(index);
    });
  }
  // shown_ and currentPageTag keep naming the previous page, which stays in view while this step
  // runs.
  if (!stop.hasPage()) return;
  PageLayer* page = createPage(index, pageSize());
  if (!page) return;
  slideLayerFromTo(page, currentPageTag, kSlideSeconds, stop.reverse, true);
}

void ProcedureLayer::slideLayerFromTo(PageLayer* page, int fromTag, float duration, bool reverse,
                                      bool) {
  engine::Node* container = getChildByTag(kContainerTag);
  // A page whose tag is already showing is not added a second time.
  if (!container || !page || currentPageTag == page->tag()) return;
  const Stop* stop = stopByTag(page->tag());
  float dir = reverse ? -1.f : 1.f;
  float w = size().width;
  // With a width of 1000 the new page starts at 1500 and the old one leaves to -1000; `reverse`
  // flips both signs.
  page->setPosition({dir * 1.5f * w, 0});
  container->addChild(page);
  // The state changes as the slide starts, not when it ends, so a press on the page sliding out no
  // longer matches shown_ in onButton.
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
  // A stop without a page still yields a pageTag(), so it has to be passed over explicitly.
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
  // The start page's button is in reach while that page slides out; by then the printer is in
  // the procedure's dialogue and a second start would only find it busy.
  if (stepRunning() || shown_ != 0) return;
  if (!procedure_.checksPanel) {
    onNext0();
    return;
  }
  // Makes a second press during the panel check return at the top of this method.
  running_ = true;
  engine::Weak<ProcedureLayer> self(this);
  printerCtrl()->CommandGetPanelState(this, [self](int code) {
    if (!self) return;
    self->running_ = false;
    if (!isIdle(code)) {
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
  // Drops a confirmation that arrives while the start operation has not answered yet.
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
  // The last test refuses the button of a page that is sliding out; buttonDone_ refuses a second
  // press once the step has led on.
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
    // Cleared before the way on is taken, because onNext(index) returns at once while running_ is
    // set.
    self->running_ = false;
    if (stop.ways.indicator) hideIndicator();
    // Set only when the result led on, so after a failed step the same button can send the step
    // again.
    if (self->follow(stop.ways, code) && stop.send == Send::OnButton) self->buttonDone_ = true;
  });
}

bool ProcedureLayer::follow(const Ways& ways, int code) {
  bool error = isError(code);
  // An answer that the user's reply to an error popup cut short says nothing about the printer.
  bool failed = error || printerCtrl()->wasCutShort();
  if (error) showErrorPopup(code, true);
  // After a failure the code is not used as a result: the way on is to[0] with evenOnError,
  // otherwise the page stays.
  int to = failed ? (ways.evenOnError ? ways.to[0] : procedure::kStay) : target(ways, code);
  if (to == procedure::kStay) {
    releaseIfStuck();
    return false;
  }
  if (to == procedure::kFinish) {
    finish();
  } else {
    engine::Weak<ProcedureLayer> self(this);
    // Closes the gap between the answer, which cleared running_, and the next stop, so no button
    // press slips in between.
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
  // On the start page the start button can still lead on.
  if (shown_ == 0) return;
  const Stop& stop = procedure_.stops.at(shown_);
  // In manual cleaning, a failed step 2 keeps the lock because its button can be pressed again; a
  // failed step 3 releases it, since page 3 has no button.
  bool buttonLeadsOn = (stop.send == Send::OnButton && !buttonDone_) || stop.leave.main >= 0;
  if (!buttonLeadsOn) unlockPageMove();
}
