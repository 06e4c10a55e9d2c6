// The frame of every value screen, media settings and system settings alike: check the panel,
// read the screen's values one after another, show the page, and on save check the panel again
// and write, in order, only the values that changed. A screen says only what is its own: its
// values (Value members), its keys, its controls, and where it differs, its help texts.
//
//   class SettingsSleepSettingLayer : public ValueScreen {
//     Value<int> interval{this, &PrinterCtrlPlugin::CommandSettingGetSleepInterval,
//                         &PrinterCtrlPlugin::CommandSettingSetSleepInterval};
//     PageItems controls() override {
//       return {numberPicker(interval, {.min = 15, .max = 120, .step = 15}, "min"), saveButton()};
//     }
//   };
//
// Keys: the title is "STRING_" + stem unless given; the busy indicator "STRING_" + stem +
// "_INDICATOR_MSG"; help box n "STRING_" + stem + "_COLLAPSIBLEn_TITLE" / "_TXT1".
// Families: a media screen may be a page of the batch pager (a page-ready call-back, no
// navigation bar of its own; popups on the parent); a settings screen is a phone scene or a
// tablet page. A failed opening shows the error popup and leaves the screen without a page.
// Ownership: reference-counted node; the page is its child. Thread: engine thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "screens/common/screen_layer.h"
#include "screens/common/screen_value.h"
#include "screens/common/test_print_flow.h"
#include "widgets/page_layer.h"

class ValueScreen : public ScreenLayer {
 public:
  using Item = PageLayer::_st_page_item;
  using Result = PageLayer::_st_page_result;
  using Control = std::vector<Item>;
  using PageItems = std::vector<Control>;

  enum class Family { kMedia, kSettings };
  struct Keys {
    std::string stem;
    std::string title = {};  // "STRING_" + stem when empty
  };
  struct Range {
    int min = 0;
    int max = 0;
    int step = 1;
  };
  // The printer value of each row of a choice control; a value in no row shows `fallback`
  // (-1: no row marked).
  struct Rows {
    std::vector<int> values;
    int fallback = -1;
    // The row shown for a value, when not the row holding it.
    int (*shownRow)(int value) = nullptr;
    int rowOf(int value) const;
  };

  static constexpr engine::Color4B kTitleBlue{30, 145, 218, 255};
  static constexpr engine::Color4B kHelpGrey{85, 85, 85, 255};
  static constexpr engine::Color4B kBlack{0, 0, 0, 255};
  static constexpr int kMargin = 48;
  static constexpr engine::Size kButtonSize{504, 162};
  static constexpr engine::Size kShortButtonSize{366, 162};

  // Makes a screen of class S for one of its hosts; null when it cannot be made.
  template <class S>
  static S* make(engine::Layer* parent, bool tabletPage, engine::Size size,
                 OnPageReady ready = {}) {
    S* screen = new S();
    if (!screen->init()) {
      screen->release();
      return nullptr;
    }
    screen->autorelease();
    screen->start(parent, tabletPage, size, std::move(ready));
    return screen;
  }

  void addValue(ScreenValue* value) { values_.push_back(value); }
  const Keys& keys() const { return keys_; }
  std::string key(const std::string& suffix) const;
  std::string indicatorText() const;
  // The page once shown, else null.
  PageLayer* page() const { return page_.get(); }

  // The save button: writes what changed (of `only`, when given).
  void onSet(ScreenValue* only = nullptr);
  // After the page has been added.
  virtual void onPageShown() {}
  // The error popup of a failed read; the screen stays without a page.
  virtual void showReadError(int code) { showErrorPopup(code, true); }
  // The error popup of a failed write; `goesHome` is the value's own choice, when it has one.
  void showSaveError(int code, std::optional<bool> goesHome = {}) {
    showErrorPopup(code, goesHome.value_or(saveErrorGoesHome));
  }

 protected:
  ValueScreen(Family family, Keys keys);

  // What a save tells when the panel is not idle; nothing has been written.
  virtual void showSaveCheckError(int code) { showErrorPopup(code, false); }
  // Whether the popup of a failed write takes the user home.
  bool saveErrorGoesHome;

  // The controls between the title and the help boxes, top to bottom.
  virtual PageItems controls() = 0;
  // The gap above control `index` of controls(); the first stands under the title.
  virtual int gapAbove(size_t index) const;
  virtual int helpBoxes() const { return 1; }
  // The body of help box `box` (1, 2, ...): its text between gaps.
  virtual std::vector<Item> helpBody(int box) const;

  // --- controls ---
  Control numberPicker(Value<int>& value, Range range, const std::string& unit);
  // Whole numbers counted in units of 10^-digits.
  Control decimalPicker(Value<int>& value, Range range, int digits, const std::string& unit);
  // A picker of one element of a list value.
  Control decimalPicker(Value<std::vector<int>>& value, size_t element, Range range, int digits,
                        const std::string& unit);
  Control choicePicker(Value<int>& value, std::vector<std::string> labels, const Rows& rows);
  // `chosen` runs after each choice. Labels are keys, or plain texts with `plainLabels`.
  Control radio(Value<int>& value, const std::vector<std::string>& labelKeys, const Rows& rows,
                const std::function<void()>& chosen = {}, bool plainLabels = false);
  // A label (56, black) above a control.
  static Control labeled(const std::string& labelKey, Control control);
  // A paragraph of the page (52, grey).
  static Control paragraph(const std::string& textKey);
  Control saveButton();
  // A save button for one value alone.
  Control saveButton(ScreenValue& only);
  Control testPrintButton(const TestPrint& print, const char* caption = "txt_testprintbtn.png",
                          engine::Size size = kButtonSize);
  Control button(const char* caption, const std::function<void()>& tapped,
                 engine::Size size = kButtonSize);

  // A help body item: a paragraph (52, grey) or a heading (56, black).
  static Item helpText(const std::string& key);
  static Item helpHeading(const std::string& key);

  // The size the page builder lays out a body of help in.
  int helpWidth() const;

 private:
  void start(engine::Layer* parent, bool tabletPage, engine::Size size, OnPageReady ready);
  void onStart();
  void readFrom(size_t index);
  void setPage(engine::Size size);
  PageLayer* createPage(engine::Size size);
  void writeFrom(size_t index, ScreenValue* only);

  Family family_;
  Keys keys_;
  std::vector<ScreenValue*> values_;
  engine::Ref<PageLayer> page_;
};
