// The one-page screens of cleaning and maintenance: each shows its page, asks for confirmation and
// runs one printer operation under the busy indicator; only an error shows a popup.
//
//   CleaningCleaningLayer          strength and heads, then the chosen cleaning (no panel check)
//   TestPrintLayer                 reads the test-print position, writes it only when changed,
//                                  then prints and hands the print to the test-print monitor
//   MaintenanceInkRenuewalLayer    heads, then the printer's super cleaning     } the panel is
//   MaintenanceDamperCleaningLayer the damper cleaning                          } checked on
//   MaintenanceSpecialColorInkCirculationLayer   the ink circulation            } opening and start
//   CleaningLightChalkLayer        a title and nothing else; nothing makes it
//
// An answer that the user's reply to an error popup cut short is taken as not done.
// Ownership: reference-counted nodes; pending answers and posted steps end with the screen.
// Thread: engine thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/base_layer.h"
#include "screens/maintenance/make_screen.h"
#include "widgets/page_layer.h"
#include "widgets/scroll_layer_delegate.h"

// The head vector of the cleanings: {A, B}, 1 cleaning that head; {0, 0} on a one-head printer.
// Empty for a selection that is no choice.
std::vector<int> headVector(bool singleHead, int selection);

class OnePageLayer : public BaseLayer, public ScrollLayerDelegate {
 public:
  using Items = std::vector<PageLayer::_st_page_item>;

  virtual void createLayer(bool tabletPage) = 0;
  // Builds the page for `size` and adds it.
  void setPage(engine::Size size);
  virtual Items createPage() = 0;

  void cellDidScroll(bool, float) override {}
  void cellDidScrollDone(bool, float) override {}

 protected:
  static std::string text(const std::string& key);
  // The collapsible help box whose body is one text, and the gap under it.
  Items help(const std::string& title, const std::string& body) const;
  // Runs `fn` on a later pass of the engine loop while the screen exists.
  void later(std::function<void()> fn);
  // Reports a failed result; true when the result is no success (an error or a cut-short answer).
  bool failed(int code);
};

class CleaningCleaningLayer : public OnePageLayer {
 public:
  static CleaningCleaningLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size) {
    return makeScreen<CleaningCleaningLayer>(parent, tabletPage, size);
  }
  bool init() override;
  void createLayer(bool tabletPage) override;
  Items createPage() override;
  void onStartCleaning();
  void startCleaning(std::function<void(int)> done);

  int cleaningType = 0;
  int headSelection = 0;
};

class CleaningLightChalkLayer : public OnePageLayer {
 public:
  static CleaningLightChalkLayer* create(engine::Layer* parent, bool tabletPage,
                                         engine::Size size) {
    return makeScreen<CleaningLightChalkLayer>(parent, tabletPage, size);
  }
  void createLayer(bool tabletPage) override;
  Items createPage() override;
};

class TestPrintLayer : public OnePageLayer {
 public:
  static constexpr const char* kFinishedEvent = "EVENT_SIG_FINISH_TESTPRINT";
  static constexpr int kUnknownPosition = -1;  // neither feed (0) nor scan (1)
  static TestPrintLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size) {
    return makeScreen<TestPrintLayer>(parent, tabletPage, size);
  }
  bool init() override;
  void onEnterDone() override;
  void onExit() override;
  void createLayer(bool tabletPage) override;
  Items createPage() override;
  void onStart();
  void getTestPrintPos();
  void getSetupMode();
  void onStartTestPrint();
  void setTestPrintPos(int position, const std::function<void()>& then);
  void startTestPrint();
  void finishTestPrint() {}

  int currentPosition = 0;
  int editedPosition = 0;

 private:
  int listener_ = 0;
};

// Ink renewal, damper cleaning and special-colour ink circulation: one recipe, one table row each.
struct MaintenanceAction {
  using WithHeads = void (PrinterCtrlPlugin::*)(engine::Node*, PrinterCtrlPlugin::Done,
                                                std::vector<int>);
  using Plain = void (PrinterCtrlPlugin::*)(engine::Node*, PrinterCtrlPlugin::Done);
  enum class Heads { None, Fixed, Radio };
  std::string stem;     // title "STRING_" + stem, indicator, popup and help keys
  std::string textKey;  // the page's text
  Heads heads = Heads::None;
  WithHeads withHeads = nullptr;  // the operation, when it takes the head vector
  Plain plain = nullptr;          // else this one
  int buttonWidth = 504;
  // The gaps between the text and the start button, on one- and two-head printers.
  std::vector<int> gapsOneHead, gapsTwoHeads;
};

class MaintenanceActionLayer : public OnePageLayer {
 public:
  void createLayer(bool tabletPage) override;
  Items createPage() override;
  void onStart();
  void onSet1();
  void onSet2();

  int headSelection = 0;

 protected:
  explicit MaintenanceActionLayer(const MaintenanceAction& action) : action_(action) {}

 private:
  void go(std::vector<int> heads);
  const MaintenanceAction& action_;
};

class MaintenanceInkRenuewalLayer : public MaintenanceActionLayer {
 public:
  MaintenanceInkRenuewalLayer();
  static MaintenanceInkRenuewalLayer* create(engine::Layer* parent, bool tabletPage,
                                             engine::Size size) {
    return makeScreen<MaintenanceInkRenuewalLayer>(parent, tabletPage, size);
  }
};

class MaintenanceDamperCleaningLayer : public MaintenanceActionLayer {
 public:
  MaintenanceDamperCleaningLayer();
  static MaintenanceDamperCleaningLayer* create(engine::Layer* parent, bool tabletPage,
                                                engine::Size size) {
    return makeScreen<MaintenanceDamperCleaningLayer>(parent, tabletPage, size);
  }
};

class MaintenanceSpecialColorInkCirculationLayer : public MaintenanceActionLayer {
 public:
  MaintenanceSpecialColorInkCirculationLayer();
  static MaintenanceSpecialColorInkCirculationLayer* create(engine::Layer* parent, bool tabletPage,
                                                            engine::Size size) {
    return makeScreen<MaintenanceSpecialColorInkCirculationLayer>(parent, tabletPage, size);
  }
};
