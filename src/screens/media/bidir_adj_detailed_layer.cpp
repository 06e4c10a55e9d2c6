#include "screens/media/bidir_adj_detailed_layer.h"

#include <string>

#include "engine/device.h"
#include "screens/common/long_press_button.h"

namespace {
constexpr size_t kColumnsOneHead = 2, kColumnsTwoHeads = 4;
constexpr ValueScreen::Range kColumn{.min = -200, .max = 200, .step = 5};
constexpr engine::Size kArrowSize{156, 162};
constexpr float kArrowGap = 48;
constexpr const char* kLog = "screens";
}  // namespace

BIDirAdjDetailedLayer* BIDirAdjDetailedLayer::create(engine::Layer* parent, bool tabletPage,
                                                     engine::Size size, OnPageReady onPageReady) {
  return make<BIDirAdjDetailedLayer>(parent, tabletPage, size, std::move(onPageReady));
}

BIDirAdjDetailedLayer::BIDirAdjDetailedLayer()
    : ValueScreen(Family::kMedia,
                  {"BIDIRECTIONAL_ADJ_DETAILED", "STRING_BIDIRECTIONAL_ADJUSTMENT_DETAILED"}) {
  saveErrorGoesHome = true;
  size_t columns = printerCtrl()->IsSingleHeadUnit() ? kColumnsOneHead : kColumnsTwoHeads;
  set1.length = set2.length = columns;
}

ValueScreen::PageItems BIDirAdjDetailedLayer::controls() {
  TestPrint print{.popupStem = keys().stem,
                  .indicatorKey = key("_INDICATOR_MSG"),
                  .start = TestPrint::operation(
                      &PrinterCtrlPlugin::CommandMediaSetupAdjustBiDirDetailSettingTestPrint)};
  // The arrows stand right under their heading.
  PageItems items{
      testPrintButton(print),
      {helpHeading("STRING_BIDIRECTIONAL_ADJ_MEDIAFEED"), PageLayer::CUSTOM(createArrows())}};
  int setNumber = 1;
  for (Value<std::vector<int>>* set : {&set1, &set2}) {
    for (size_t column = 0; column < set->length; ++column) {
      std::string label = "STRING_BIDIRECTIONAL_ADJ_DETAILED_" + std::to_string(setNumber) + "-" +
                          std::to_string(column + 1);
      items.push_back(labeled(label, decimalPicker(*set, column, kColumn, 1, "")));
    }
    ++setNumber;
  }
  items.push_back(saveButton());
  return items;
}

engine::Node* BIDirAdjDetailedLayer::createArrows() {
  auto* node = engine::Node::create();
  float w = kArrowSize.width, h = kArrowSize.height;
  node->setSize({3 * w + 2 * kArrowGap, h + 24});
  node->setAnchor({0.5f, 1});
  auto pressed = guard([this](MenuItemSpriteLongPress* item) { onSelected(item); });
  // The release goes out even while the screen leaves: a held key would keep the media moving.
  engine::Weak<BIDirAdjDetailedLayer> self(this);
  auto released = [self](MenuItemSpriteLongPress* item) {
    if (self) self->onUnSelected(item);
  };
  const char* pictures[] = {"images/btn_arrows1.png", "images/btn_arrows4.png"};
  for (int tag : {kUpTag, kDownTag}) {
    engine::Menu* menu = MenuItemSpriteLongPress::createCtrlButton(tag, pictures[tag], kArrowSize,
                                                                   pressed, released);
    // Up stands in the middle of the node, down one button and a gap to its right.
    float offset = tag == kUpTag ? 0 : w + kArrowGap;
    menu->setPosition({node->size().width / 2 + offset, node->size().height - h / 2});
    node->addChild(menu);
  }
  return node;
}

void BIDirAdjDetailedLayer::onSelected(MenuItemSpriteLongPress* item) {
  if (item->tag() == kUpTag) printerCtrl()->CommandLongPressUp(this);
  if (item->tag() == kDownTag) printerCtrl()->CommandLongPressDown(this);
  // The same trace as the base point's arrows: one pair of lines per press.
  engine::logf(engine::LogLevel::Debug, kLog, "BasePointLayer::onSelected");
}

void BIDirAdjDetailedLayer::onUnSelected(MenuItemSpriteLongPress*) {
  engine::logf(engine::LogLevel::Debug, kLog, "BasePointLayer::onUnSelected");
  printerCtrl()->CommandLongPressRelease(this);
  needHeadAdjust(true);
}
