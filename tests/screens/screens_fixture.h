// The function screens through the harness: the app with every screen family's pages, opened by
// taps on the main menu, driven by taps and wheel turns on their pages, checked at the stand-in
// printer. Pictures of a page can be drawn for looking at.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "screens/common/value_screen.h"
#include "support/pictures/snapshot.h"

class BatchSettingsLayer;

namespace screentest {

// The stand-in printers the table runs on: units and head count both vary.
sim::Config metricTwoHeads();
sim::Config imperialOneHead();

class Screens : public apptest::App {
 public:
  explicit Screens(harness::Options o) : App(std::move(o)) {}
  Screens(bool tablet, sim::Config printer) : App(apptest::options(tablet, {printer})) {}

  // The app with all pages, connected to the first printer, at its main menu.
  PrinterRemoteApp* launch();
  bool toList();
  bool connect();

  // Taps group `groupKey` of the main menu, then its row `rowKey` (scrolling it into view), and
  // waits for that page to settle; the value screen shown, or null.
  ValueScreen* open(const char* groupKey, const char* rowKey);
  // Taps Media settings, then its batch settings row, and waits for the pager; the pager, or null.
  BatchSettingsLayer* openBatchSettings();
  // The value screen the user sees, once its page is up and the indicator has gone.
  ValueScreen* shownScreen(double seconds = 30);

  // --- on the page ---
  // The page the user sees (the first page layer of the shown screen), or null.
  PageLayer* page();
  // Index of the n-th page item of `type` (PageLayer::ItemType), or -1.
  int itemIndex(int type, int n = 0);
  // Taps the n-th button of the page.
  bool tapButton(int n = 0);
  bool save() { return tapButton(0); }
  // Opens the n-th value field of the page, turns wheel `wheel` of its picker by `rows` (positive:
  // later entries) and closes the picker.
  bool pick(int n, int rows, int wheel = 0);
  // The text the n-th value field shows.
  std::string fieldText(int n);
  // Brings a point of the page into view by dragging the page's scroll container.
  void scrollPageTo(engine::Node* node);
  // Where a drag of the page starts.
  engine::Vec2 dragPoint();
  // Drags the page up until its end is in view.
  void scrollToEnd();

  // --- touches ---
  void drag(engine::Vec2 from, engine::Vec2 to, int steps = 12);
  void tapCentre(engine::Node* node);

  // Draws the running scene into snapshots/<name>_<phone|tablet>.png, at the window's pixels;
  // false without GL here.
  bool picture(const std::string& name);
  // The last picture drawn, or null.
  const pictures::Snapshot* lastPicture() const { return picture_.get(); }

 private:
  std::unique_ptr<pictures::Snapshot> picture_;
};

}  // namespace screentest
