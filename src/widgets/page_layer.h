// Builds a whole screen page from a list of item descriptions (titles, texts, step counters,
// buttons, radio lists, value fields that open pickers, animations, help boxes, ready-made nodes),
// stacked top-down in a vertically scrolling container without bounce. Value fields keep showing
// the last value chosen; the items' call-backs receive what the user chose.
//
// Item i's node is child 2000 + i of the scroll container's (tag 100) content layer; an open
// picker hangs on the running scene with tag 101 and goes when the page goes.
// Bad input: a string field whose index is outside its choices shows "---"; decimal numbers are
// scaled by rounding, never cut.
// Ownership: reference-counted node; the owner is not owned; the page keeps its items' nodes.
// Thread: engine thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "widgets/scroll_layer.h"
#include "widgets/scroll_layer_delegate.h"
#include "widgets/wheel_values.h"

class PageLayer : public engine::Layer, public ScrollLayerDelegate {
 public:
  enum ItemType {
    kGap = 0,
    kLabel = 1,
    kTitleLabel = 2,
    kTextBox = 3,
    kCollapsible1 = 4,
    kCollapsible2 = 5,
    kStepLabel = 6,
    kButton = 7,
    kRadioButton = 8,
    kPickerString = 9,
    kPickerNumber = 10,
    kPickerDecimal = 11,
    kAnimation = 12,
    kCustom = 13,
  };
  static constexpr int kScrollTag = 100;
  static constexpr int kPickerTag = 101;
  static constexpr int kItemTag = 2000;  // + item index

  struct _st_page_result {
    int type = 0;
    float value = 0;
    int intValue = 0;
  };
  struct _st_page_item {
    int type = kGap;
    std::vector<std::string> texts;
    engine::Color4B color{0, 0, 0, 255};
    engine::Ref<engine::Node> node;
    std::vector<int> values;
    std::function<void(_st_page_result)> callback;
  };
  // What a page remembers of each item: the value a field shows.
  struct StoreData {
    int type = 0;
    int index = 0;
    int selected = 0;  // chosen index of a string field, value of a number field
    float value = 0;   // value of a decimal field
    int scaled = 0;    // the same, x 10^digits: what a decimal field works in
    std::string text;
  };

  static PageLayer* create(engine::Node* owner, bool tabletPage, engine::Size size, int margin,
                           std::vector<_st_page_item> items);
  static PageLayer* createCollapsibleBody(bool tabletPage, int width,
                                          std::vector<_st_page_item> items);

  static _st_page_item GAP(int height);
  static _st_page_item TOP_GAP(bool flag, int height);
  static _st_page_item LABEL(std::string text, int fontSize, engine::Color4B color);
  static _st_page_item TITLE_LABEL(bool flag, std::string text, int fontSize,
                                   engine::Color4B color);
  static _st_page_item TEXT_BOX(std::string text, int fontSize, engine::Color4B color);
  static _st_page_item COLLAPSIBLE_TEXT_BOX1(std::string title, engine::Node* body);
  static _st_page_item COLLAPSIBLE_TEXT_BOX2(std::string title, engine::Node* body);
  static _st_page_item STEP_LABEL(int step, int total);
  static _st_page_item BUTTON(std::string picture, engine::Size size,
                              std::function<void(_st_page_result)> callback);
  static _st_page_item RADIO_BUTTON(std::vector<std::string> labels, int selected,
                                    std::function<void(_st_page_result)> callback);
  static _st_page_item PICKER_STRING(std::vector<std::string> choices, int selected,
                                     std::function<void(_st_page_result)> callback);
  static _st_page_item PICKER_NUMBER(int value, int min, int max, int step, std::string unit,
                                     std::function<void(_st_page_result)> callback);
  static _st_page_item PICKER_DECIMAL(float value, float min, float max, float step, int digits,
                                      std::string unit,
                                      std::function<void(_st_page_result)> callback);
  static _st_page_item PICKER_DECIMAL(int value, int min, int max, int step, int digits,
                                      std::string unit,
                                      std::function<void(_st_page_result)> callback);
  static _st_page_item ANIMATION(std::vector<std::string> frames);
  static _st_page_item CUSTOM(engine::Node* node);

  engine::Node* getMainItemNode(int index) const;
  // The tappable field of a value item's node (its first sprite menu item), or null.
  static engine::SpriteItem* getPickerItem(engine::Node* node);
  ScrollLayer* scrollLayer() const;
  const StoreData* store(int index) const;
  // The items the page was built from, in their order.
  const std::vector<_st_page_item>& items() const { return items_; }
  bool tabletPage() const { return tabletPage_; }

  // A help box opened (+) or closed (-) by `change`: the items below it follow.
  void onOpenCloseTextBox(const engine::Node* box, int change);
  void onExit() override;
  void cellDidScroll(bool, float) override {}
  void cellDidScrollDone(bool, float) override {}

 private:
  PageLayer() = default;
  static PageLayer* make(engine::Node* owner, bool tabletPage, engine::Size size, int margin,
                         std::vector<_st_page_item> items);
  void createLayer();
  void createItemObjects(engine::Node* into, bool bodyOnly);
  engine::Node* contentNode() const;

  // One builder per kind; each returns the node and sets where it goes and how high it is.
  struct Built {
    engine::Node* node = nullptr;
    float x = 0;
    float height = 0;
  };
  Built createCtrlLabel(const _st_page_item& item, float x);
  Built createCtrlTitleLabel(const _st_page_item& item);
  Built createCtrlTextBox(const _st_page_item& item, float x, float width);
  Built createCtrlCollapsibleTextBox(const _st_page_item& item);
  Built createCtrlStepLabel(const _st_page_item& item);
  Built createCtrlButton(const _st_page_item& item);
  Built createCtrlRadioButton(const _st_page_item& item);
  Built createCtrlValueField(int index);
  Built createCtrlAnimation(const _st_page_item& item, float x);
  Built createCtrlCustom(const _st_page_item& item);

  std::string fieldText(int index) const;
  void openPicker(int index);
  void picked(int index, int selected, int scaled);

  engine::Node* owner_ = nullptr;
  bool tabletPage_ = false;
  int margin_ = 0;
  std::vector<_st_page_item> items_;
  std::vector<StoreData> store_;
  std::vector<engine::Weak<engine::Label>> fieldLabels_;
  engine::Weak<engine::Node> picker_;  // the picker this page opened, while it is open  // the
                                       // value each field shows, by item
};
