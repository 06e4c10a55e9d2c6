// The one frame of the guided procedures: a start page, the start confirmation, then one printer
// step per stop of the procedure's table, sliding from page to page as the results come in.
//
// The page-move lock is held from the first step page until the last page has arrived, and only
// while the user can still go on: after a step that failed (or was cut short by an error popup)
// on a page whose button no longer leads anywhere, the lock is released. A page's button does
// nothing while a step of the screen runs, so no second ENTER reaches the printer unseen; the
// start button, nothing once the start has led on.
//
// Ownership: reference-counted node; the table is the subclass's constant data. Pending printer
// answers, posted steps and slides end with the screen. Thread: engine thread only.
#pragma once

#include <vector>

#include "app/base_layer.h"
#include "screens/maintenance/procedure.h"
#include "widgets/page_layer.h"
#include "widgets/scroll_layer_delegate.h"

class ProcedureLayer : public BaseLayer, public ScrollLayerDelegate {
 public:
  using Items = std::vector<PageLayer::_st_page_item>;

  static constexpr int kContainerTag = 500;
  static constexpr int kStartPageTag = 501;
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr int kMargin = 48;
  // The container reaches a little past the screen on every side, so no page edge shows in a
  // slide.
  static constexpr engine::Size kContainerGrowth{8, 4};
  static constexpr engine::Vec2 kContainerAt{-4, -2};

  const procedure::Procedure& table() const { return procedure_; }
  int currentPageTag = 0;

  void createLayer(bool tabletPage);
  void onStart();
  void setPage(engine::Size size);
  PageLayer* createPage(int index, engine::Size size);
  void setWizardPage(int index);
  void slideLayerFromTo(PageLayer* page, int fromTag, float duration, bool reverse, bool animate);
  void onSlideLayerFromDone(engine::Node* sender, int tag);
  void onSlideLayerToDone(engine::Node* sender, int tag);
  void onStartWizardPage(int index);
  // The start button: the panel check, then the confirmation.
  void onNext();
  void onNext0();
  // Sends the step of stop `index`.
  void onNext(int index);

  // The stop whose page shows (or slides in).
  int shownStop() const { return shown_; }
  // A step of the screen runs, or has been posted to run.
  bool stepRunning() const { return running_ || posted_; }

  void cellDidScroll(bool, float) override {}
  void cellDidScrollDone(bool, float) override {}

 protected:
  explicit ProcedureLayer(const procedure::Procedure& table) : procedure_(table) {}
  // The start page's items after the title; a procedure may lay it out its own way.
  virtual Items startItems();
  std::string text(const std::string& key) const;
  Items helpBlock(const procedure::Help& help, int gapAfter) const;
  engine::Node* helpBody(const Items& items) const;

 private:
  Items stepItems(const procedure::Stop& stop);
  std::vector<std::string> frames(const procedure::Stop& stop) const;
  engine::Size pageSize() const;
  void onButton(int index);
  void confirmed();
  // Goes where the result leads; false when it leads nowhere.
  bool follow(const procedure::Ways& ways, int code);
  void finish();
  void releaseIfStuck();
  const procedure::Stop* stopByTag(int tag) const;

  const procedure::Procedure& procedure_;
  int shown_ = 0;
  bool running_ = false;     // a printer operation of this screen has not answered yet
  bool posted_ = false;      // the way on, or a step, has been posted and not yet taken
  bool buttonDone_ = false;  // the shown page's button step has answered and led on
};
