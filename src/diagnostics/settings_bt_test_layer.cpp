#include "diagnostics/settings_bt_test_layer.h"

#include "app/printer_remote_app.h"
#include "app/texts.h"
#include "engine/action.h"
#include "engine/label.h"
#include "widgets/page_layer.h"

using diagnostics::formatLine;

namespace {
constexpr int kMargin = 48;
constexpr int kGroupGap = 60;
constexpr int kCaptionFontSize = 56;
constexpr engine::Color4B kCaptionColor{85, 85, 85, 255};
constexpr engine::Size kButtonSize{366, 162};
constexpr int kEndGap = 100;
constexpr float kStatusFontSize = 48;
constexpr engine::Vec2 kStatusCorner{20, 100};

struct Group {
  const char* caption;
  void (SettingsBTTestLayer::*handler)();
};
constexpr Group kGroups[] = {
    {"GET/SET int function", &SettingsBTTestLayer::onStart},
    {"GET/SET vector<int> function", &SettingsBTTestLayer::onStartVector},
    {"configuration", &SettingsBTTestLayer::onStartConfiguration},
    {"Factory Default", &SettingsBTTestLayer::onStartFactoryDefault},
    {"Print functions", &SettingsBTTestLayer::onStartPrint},
    {"Cleaning functions", &SettingsBTTestLayer::onStartCleaning},
    {"Power functions", &SettingsBTTestLayer::onStartPower},
    {"Preset functions", &SettingsBTTestLayer::onStartPreset},
    {"Status functions", &SettingsBTTestLayer::onStartStatus},
};
}  // namespace

SettingsBTTestLayer* SettingsBTTestLayer::create(engine::Layer* parent, bool tabletPage,
                                                 engine::Size size) {
  auto* screen = engine::make<SettingsBTTestLayer>();
  if (!screen) return nullptr;
  screen->adoptRuleA(parent, tabletPage, size);
  screen->createLayer(tabletPage);
  return screen;
}

bool SettingsBTTestLayer::init() {
  if (!BaseLayer::init()) return false;
  setColor(kScreenColor);
  printerCtrl = PrinterRemoteApp::get()->getPrinterCtrl();
  intRows = diagnostics::intRows(printerCtrl);
  vectorRows = diagnostics::vectorRows(printerCtrl);
  printOperations = diagnostics::printOperations(printerCtrl);
  cleaningOperations = diagnostics::cleaningOperations(printerCtrl);
  presetNumbers = diagnostics::kPresetNumbers;
  sheetLengths = diagnostics::kSheetLengths;
  printerCtrl->CommandSettingGetConfiguration(
      this, guard([this](std::vector<int> read) {
        printerConfiguration = read;
        read.resize(3, -1);
        // The last entry writes the printer's own configuration back.
        configurationList = {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}, read};
      }));
  return true;
}

void SettingsBTTestLayer::createLayer(bool) {
  setPage(getPageSize());
  setNavigationbarPhone("BTTest");
}

void SettingsBTTestLayer::setPage(engine::Size size) {
  addChild(createPage(size));
  setText("");
}

PageLayer* SettingsBTTestLayer::createPage(engine::Size size) {
  std::vector<PageLayer::_st_page_item> items;
  const std::string picture = app::localizedPicture("txt_start.png");
  for (const Group& g : kGroups) {
    items.push_back(PageLayer::TOP_GAP(tabletPage, kGroupGap));
    items.push_back(PageLayer::LABEL(g.caption, kCaptionFontSize, kCaptionColor));
    items.push_back(PageLayer::BUTTON(
        picture, kButtonSize, [this, h = g.handler](PageLayer::_st_page_result) { (this->*h)(); }));
  }
  items.push_back(PageLayer::GAP(kEndGap));
  PageLayer* page = PageLayer::create(this, tabletPage, size, kMargin, std::move(items));
  page->setPosition({0, 0});
  return page;
}

void SettingsBTTestLayer::setText(const std::string& text) {
  if (engine::Node* old = getChildByTag(kStatusTag)) old->removeFromParent();
  status_ = text;
  engine::Label* label = engine::Label::create(text, "arial", kStatusFontSize);
  label->setColor({0, 0, 0, 255});
  engine::Size s = label->size();
  label->setPosition({s.width / 2 + kStatusCorner.x, s.height / 2 + kStatusCorner.y});
  addChild(label, 0, kStatusTag);
}

void SettingsBTTestLayer::onStart() { startRun(&SettingsBTTestLayer::AutoTest_Start); }
void SettingsBTTestLayer::onStartVector() { startRun(&SettingsBTTestLayer::AutoTest_StartVector); }
void SettingsBTTestLayer::onStartConfiguration() {
  startRun(&SettingsBTTestLayer::AutoTest_StartConfiguration);
}
void SettingsBTTestLayer::onStartFactoryDefault() {
  startRun(&SettingsBTTestLayer::AutoTest_StartFactoryDefault);
}
void SettingsBTTestLayer::onStartPrint() { startRun(&SettingsBTTestLayer::AutoTest_StartPrint); }
void SettingsBTTestLayer::onStartCleaning() {
  startRun(&SettingsBTTestLayer::AutoTest_StartCleaning);
}
void SettingsBTTestLayer::onStartPower() { startRun(&SettingsBTTestLayer::AutoTest_StartPower); }
void SettingsBTTestLayer::onStartPreset() { startRun(&SettingsBTTestLayer::AutoTest_StartPreset); }
void SettingsBTTestLayer::onStartStatus() { startRun(&SettingsBTTestLayer::AutoTest_StartStatus); }

void SettingsBTTestLayer::startRun(Runner runner) {
  // Until the configuration is read the unit filters and the configuration run have nothing to
  // compare with.
  if (running_ || configurationList.empty()) return;
  running_ = true;
  printerCtrl->CommandGetPanelState(this, guard([this, runner](int code) {
                                      if (!isIdle(code)) {
                                        running_ = false;
                                        showErrorPopup(code, true);
                                        return;
                                      }
                                      rowIndex = 0;
                                      stepIndex = 0;
                                      repost(runner);
                                    }));
}

void SettingsBTTestLayer::repost(Runner runner) {
  later([this, runner] { (this->*runner)(); });
}

void SettingsBTTestLayer::queue(std::function<void()> fn) {
  run(engine::actions::sequence({engine::actions::call(guard(std::move(fn)))}));
}

void SettingsBTTestLayer::startStep(const std::string& text) {
  showIndicator(text);
  setText(text);
}

void SettingsBTTestLayer::report(const std::string& text) {
  showPopup(text, this, "OK", {}, 0, true);
  setText(text);
}

void SettingsBTTestLayer::stopWith(const std::string& text) {
  running_ = false;
  report(text);
}

int SettingsBTTestLayer::settle(int code) const {
  if (!cutShort()) return code;
  return printer::isError(mLastErrorPopupCode) ? mLastErrorPopupCode : printer::ERR_UNKNOWN;
}

std::vector<int> SettingsBTTestLayer::settle(std::vector<int> values) const {
  if (!cutShort()) return values;
  return {settle(0)};
}

void SettingsBTTestLayer::rowPassed(const std::string& name, size_t count, Runner next) {
  setText(formatLine("##### [%s] arg(%zu) OK", name.c_str(), stepIndex));
  if (++stepIndex == count) {
    stepIndex = 0;
    ++rowIndex;
  }
  repost(next);
}

void SettingsBTTestLayer::rowFailed(const std::string& name, bool error, int shown) {
  stopWith(formatLine(error ? "[%s] arg(%zu) ERROR1(%d)" : "[%s] arg(%zu) ERROR2(%d)", name.c_str(),
                      stepIndex, shown));
}
