#include "screens/common/value_screen.h"

#include "app/texts.h"

namespace {
constexpr int kTitleFontSize = 64;
constexpr int kTopGap = 60;
constexpr int kTitleGap = 100;
constexpr int kControlGap = 80;
constexpr int kLabelGap = 30;
constexpr int kBoxGap = 100;
constexpr int kHelpTopGap = 60;
constexpr int kLabelFontSize = 56;
constexpr int kTextFontSize = 52;
// Help bodies are as wide as the screen less both margins of the box.
constexpr float kHelpInset = 96;
}  // namespace

int ValueScreen::Rows::rowOf(int value) const {
  if (shownRow) return shownRow(value);
  for (size_t row = 0; row < values.size(); ++row)
    if (values[row] == value) return static_cast<int>(row);
  return fallback;
}

ValueScreen::ValueScreen(Family family, Keys keys)
    : saveErrorGoesHome(family == Family::kSettings), family_(family), keys_(std::move(keys)) {
  if (keys_.title.empty()) keys_.title = "STRING_" + keys_.stem;
}

std::string ValueScreen::key(const std::string& suffix) const {
  return "STRING_" + keys_.stem + suffix;
}

std::string ValueScreen::indicatorText() const { return app::text(key("_INDICATOR_MSG").c_str()); }

void ValueScreen::start(engine::Layer* parent, bool tablet, engine::Size size, OnPageReady ready) {
  if (family_ == Family::kMedia)
    adoptRuleB(parent, tablet, size, std::move(ready));
  else
    adoptRuleA(parent, tablet, size);
  showIndicator(indicatorText());
  onStart();
  // Inside the batch pager the pager's bar serves every page.
  if (!onPageReady)
    setNavigationbarPhone(
        app::text(family_ == Family::kMedia ? "STRING_MEDIA_SETTINGS" : "STRING_OTHER_SETTINGS"));
}

void ValueScreen::onStart() {
  printerCtrl()->CommandGetPanelState(this, guard([this](int code) {
                                        if (!isIdle(code)) {
                                          showErrorPopup(code, true);
                                          return;
                                        }
                                        later([this] { readFrom(0); });
                                      }));
}

void ValueScreen::readFrom(size_t index) {
  if (index == values_.size()) {
    hideIndicator();
    engine::Size size = getPageSize();
    later([this, size] { setPage(size); });
    return;
  }
  values_[index]->read(*this, [this, index](bool ok) {
    if (ok) later([this, index] { readFrom(index + 1); });
  });
}

void ValueScreen::setPage(engine::Size size) {
  PageLayer* page = createPage(size);
  if (!page) return;
  page_ = page;
  addChild(page);
  onPageShown();
  if (onPageReady) onPageReady(this);
}

PageLayer* ValueScreen::createPage(engine::Size size) {
  std::vector<Item> items{
      PageLayer::TOP_GAP(tabletPage, kTopGap),
      PageLayer::TITLE_LABEL(tabletPage, app::text(keys_.title.c_str()), kTitleFontSize,
                             kTitleBlue),
  };
  PageItems groups = controls();
  for (size_t i = 0; i < groups.size(); ++i) {
    items.push_back(PageLayer::GAP(gapAbove(i)));
    items.insert(items.end(), groups[i].begin(), groups[i].end());
  }
  items.push_back(PageLayer::GAP(kBoxGap));
  for (int box = 1; box <= helpBoxes(); ++box) {
    std::string n = "_COLLAPSIBLE" + std::to_string(box);
    PageLayer* body = PageLayer::createCollapsibleBody(tabletPage, helpWidth(), helpBody(box));
    items.push_back(PageLayer::COLLAPSIBLE_TEXT_BOX1(app::text(key(n + "_TITLE").c_str()), body));
    items.push_back(PageLayer::GAP(kBoxGap));
  }
  PageLayer* page = PageLayer::create(this, tabletPage, size, kMargin, std::move(items));
  if (page) page->setPosition({0, 0});
  return page;
}

int ValueScreen::gapAbove(size_t index) const { return index == 0 ? kTitleGap : kControlGap; }

int ValueScreen::helpWidth() const { return static_cast<int>(size().width - kHelpInset); }

std::vector<ValueScreen::Item> ValueScreen::helpBody(int box) const {
  return {PageLayer::GAP(kHelpTopGap),
          helpText(key("_COLLAPSIBLE" + std::to_string(box) + "_TXT1")), PageLayer::GAP(kBoxGap)};
}

ValueScreen::Item ValueScreen::helpText(const std::string& key) {
  return PageLayer::TEXT_BOX(app::text(key.c_str()), kTextFontSize, kHelpGrey);
}

ValueScreen::Item ValueScreen::helpHeading(const std::string& key) {
  return PageLayer::TEXT_BOX(app::text(key.c_str()), kLabelFontSize, kBlack);
}

// --- save ---

void ValueScreen::onSet(ScreenValue* only) {
  bool changed = false;
  for (ScreenValue* v : values_) changed = changed || ((!only || v == only) && v->changed());
  if (!changed) return;
  auto checked = [this, only](int code) {
    if (!isIdle(code)) {
      showSaveCheckError(code);
      return;
    }
    showIndicator(indicatorText());
    later([this, only] { writeFrom(0, only); });
  };
  printerCtrl()->CommandGetPanelState(this, guard(checked));
}

void ValueScreen::writeFrom(size_t index, ScreenValue* only) {
  auto skipped = [&](ScreenValue* v) { return (only && v != only) || !v->changed(); };
  while (index < values_.size() && skipped(values_[index])) ++index;
  if (index == values_.size()) {
    hideIndicator();
    return;
  }
  values_[index]->write(*this, [this, index, only](bool ok) {
    if (ok) later([this, index, only] { writeFrom(index + 1, only); });
  });
}

// --- controls ---

ValueScreen::Control ValueScreen::numberPicker(Value<int>& value, Range range,
                                               const std::string& unit) {
  return {
      PageLayer::PICKER_NUMBER(value.edited, range.min, range.max, range.step, unit,
                               [&value](Result r) { value.edited = static_cast<int>(r.value); })};
}

ValueScreen::Control ValueScreen::decimalPicker(Value<int>& value, Range range, int digits,
                                                const std::string& unit) {
  return {PageLayer::PICKER_DECIMAL(value.edited, range.min, range.max, range.step, digits, unit,
                                    [&value](Result r) { value.edited = r.intValue; })};
}

ValueScreen::Control ValueScreen::decimalPicker(Value<std::vector<int>>& value, size_t element,
                                                Range range, int digits, const std::string& unit) {
  int shown = element < value.edited.size() ? value.edited[element] : 0;
  return {PageLayer::PICKER_DECIMAL(shown, range.min, range.max, range.step, digits, unit,
                                    [&value, element](Result r) {
                                      if (element < value.edited.size())
                                        value.edited[element] = r.intValue;
                                    })};
}

ValueScreen::Control ValueScreen::choicePicker(Value<int>& value, std::vector<std::string> labels,
                                               const Rows& rows) {
  int selected = rows.rowOf(value.edited);
  return {PageLayer::PICKER_STRING(std::move(labels), selected, [&value, rows](Result r) {
    auto row = static_cast<size_t>(r.value);
    if (row < rows.values.size()) value.edited = rows.values[row];
  })};
}

ValueScreen::Control ValueScreen::radio(Value<int>& value,
                                        const std::vector<std::string>& labelKeys, const Rows& rows,
                                        const std::function<void()>& chosen, bool plainLabels) {
  std::vector<std::string> labels;
  labels.reserve(labelKeys.size());
  for (const auto& k : labelKeys) labels.push_back(plainLabels ? k : app::text(k.c_str()));
  int selected = rows.rowOf(value.edited);
  return {PageLayer::RADIO_BUTTON(std::move(labels), selected, [&value, rows, chosen](Result r) {
    auto row = static_cast<size_t>(r.value);
    if (row < rows.values.size()) value.edited = rows.values[row];
    if (chosen) chosen();
  })};
}

ValueScreen::Control ValueScreen::labeled(const std::string& labelKey, Control control) {
  Control c{PageLayer::TEXT_BOX(app::text(labelKey.c_str()), kLabelFontSize, kBlack),
            PageLayer::GAP(kLabelGap)};
  c.insert(c.end(), control.begin(), control.end());
  return c;
}

ValueScreen::Control ValueScreen::paragraph(const std::string& textKey) {
  return {helpText(textKey)};
}

ValueScreen::Control ValueScreen::button(const char* caption, const std::function<void()>& tapped,
                                         engine::Size size) {
  return {PageLayer::BUTTON(app::localizedPicture(caption), size,
                            guard([tapped](Result) { tapped(); }))};
}

ValueScreen::Control ValueScreen::saveButton() {
  return button("txt_save.png", [this] { onSet(); });
}

ValueScreen::Control ValueScreen::saveButton(ScreenValue& only) {
  return button("txt_save.png", [this, &only] { onSet(&only); });
}

ValueScreen::Control ValueScreen::testPrintButton(const TestPrint& print, const char* caption,
                                                  engine::Size size) {
  return button(
      caption, [this, print] { TestPrintFlow::run(*this, print); }, size);
}
