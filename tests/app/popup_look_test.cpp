// Every kind of popup the app puts up, in every language and both layouts, the phone also in a
// window of 720 x 1280 pixels: each error code's popup as the shell shows it, and the
// confirmations, notices and name fields of the screens with the buttons they are shown with.
// Each must fit: its box within the window, each caption within its button, each text drawn at
// the window's density whole and as measured, in the window and under no field or button. Where
// offscreen GL is at hand each is drawn into snapshots/ for looking at, in the languages that
// pictures are drawn in (English unless PICTURE_LANGUAGES names others).
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/error_decisions.h"
#include "app/status_layer.h"
#include "engine/label.h"
#include "engine/text_field.h"
#include "printer/error_code.h"
#include "services/localized_string.h"
#include "support/drawn_text.h"
#include "support/pictures/snapshot.h"
#include "support/placed_text.h"

namespace apptest {
namespace {

// A caption closer than this to its button's ends reads as cut off.
constexpr float kCaptionMargin = 16;

struct Named {
  const char* message;
  std::vector<const char*> buttons;
  bool field = false;  // a one-line text field under the message
};

// The screens' popups, each with the buttons it is shown with.
const Named kNamed[] = {
    {"STRING_POPUP_SCENE_START_MSG1", {"STRING_POPUP_SCENE_START_BTN1"}},
    {"STRING_POPUP_SCENE_SYSTEM_INFO_MSG1", {"STRING_POPUP_SCENE_SYSTEM_INFO_BTN2"}},
    {"STRING_POPUP_SCENE_SYSTEM_INFO_MSG2",
     {"STRING_POPUP_SCENE_SYSTEM_INFO_BTN1", "STRING_POPUP_SCENE_SYSTEM_INFO_BTN2"},
     true},
    {"STRING_ERR_COMPATIBLE_FIRM", {"STRING_POPUP_LAYER_BASE_BTN1"}},
    {"STRING_ERR_CHECK_DRAIN_BOTTLE", {"STRING_POPUP_LAYER_BASE_BTN1"}},
    {"STRING_POPUP_LAYER_BASE_MSG1",
     {"STRING_POPUP_LAYER_BASE_BTN2", "STRING_POPUP_LAYER_BASE_BTN3"}},
    {"STRING_POPUP_LAYER_BASE_MSG3",
     {"STRING_POPUP_LAYER_BASE_BTN4", "STRING_POPUP_LAYER_BASE_BTN1"}},
    {"STRING_POPUP_LAYER_BASE_MSG4",
     {"STRING_POPUP_LAYER_BASE_BTN4", "STRING_POPUP_LAYER_BASE_BTN1"}},
    {"STRING_POPUP_LAYER_BASE_MSG5",
     {"STRING_POPUP_LAYER_BASE_BTN4", "STRING_POPUP_LAYER_BASE_BTN1"}},
    {"STRING_POPUP_LAYER_BASE_MSG6",
     {"STRING_POPUP_LAYER_BASE_BTN4", "STRING_POPUP_LAYER_BASE_BTN1"}},
    {"STRING_POPUP_LAYER_BASE_MSG7",
     {"STRING_POPUP_LAYER_BASE_BTN4", "STRING_POPUP_LAYER_BASE_BTN1"}},
    {"STRING_POPUP_LAYER_BASE_MSG8",
     {"STRING_POPUP_LAYER_BASE_BTN4", "STRING_POPUP_LAYER_BASE_BTN1"}},
    {"STRING_POPUP_LAYER_BASE_MSG9", {"STRING_POPUP_LAYER_BASE_BTN1"}},
    {"STRING_POPUP_LAYER_BASE_MSG10",
     {"STRING_POPUP_LAYER_BASE_BTN12", "STRING_POPUP_LAYER_BASE_BTN11"}},
    {"STRING_POPUP_LAYER_BASE_MSG11",
     {"STRING_POPUP_LAYER_BASE_BTN2", "STRING_POPUP_LAYER_BASE_BTN3"}},
    {"STRING_POPUP_LAYER_BASE_MSG12",
     {"STRING_POPUP_LAYER_BASE_BTN2", "STRING_POPUP_LAYER_BASE_BTN3"}},
    {"STRING_POPUP_LAYER_BASE_MSG13", {"STRING_POPUP_LAYER_BASE_BTN1"}},
    {"STRING_POPUP_LAYER_BASE_MSG14", {"STRING_POPUP_LAYER_BASE_BTN1"}},
    {"STRING_ERR_PAUSE_CANCEL", {"STRING_POPUP_LAYER_BASE_BTN4", "STRING_POPUP_LAYER_BASE_BTN5"}},
    {"STRING_ERR_UNKNOWN", {"STRING_POPUP_PRINT-HEAD_HEIGHT_BTN2"}},
    {"STRING_POPUP_PRESET_MSG1", {"STRING_POPUP_PRESET_BTN2"}},
    {"STRING_PRESET_TXT4", {"STRING_POPUP_PRESET_BTN1", "STRING_POPUP_PRESET_BTN2"}, true},
    {"STRING_POPUP_BASE_POINT_MSG1",
     {"STRING_POPUP_BASE_POINT_BTN1", "STRING_POPUP_BASE_POINT_BTN2"}},
    {"STRING_POPUP_TEST_PRINT_MSG1",
     {"STRING_POPUP_TEST_PRINT_BTN1", "STRING_POPUP_TEST_PRINT_BTN2"}},
    {"STRING_POPUP_TEST_PRINT_MSG2", {"STRING_POPUP_TEST_PRINT_BTN2"}},
};

// Screens whose confirmation is STEM_MSG1 with STEM_BTN1 and STEM_BTN2.
const char* const kConfirmStems[] = {
    "WIPER_REPLACEMENT",
    "FELT_REPLACEMENT",
    "KNIFE_REPLACEMENT",
    "CUTTER_REPLACEMENT",
    "DRAIN_BOTTLE",
    "TRAY_CLEANING",
    "CLEANING_MANUAL_CLEANING",
    "INK_RENUEWAL",
    "DAMPER_CLEANING",
    "SPECIAL_COLOR_INK_CIRCULATION",
};
// Cleaning asks with one of three messages.
const char* const kCleaningMessages[] = {"_MSG2", "_MSG3", "_MSG4"};
// Adjustment prints: STEM_MSG with STEM_BTN1 and STEM_BTN2, and without media STEM_SETUP with
// STEM_BTN2.
const char* const kPrintStems[] = {
    "FEED_CALIBRATION",
    "BIDIRECTIONAL_ADJ_SIMPLE",
    "BIDIRECTIONAL_ADJ_DETAILED",
    "CUTTER_BLADE",
    "PRINT-CUT_ADJ",
    "CROP-CUT_ADJ",
};
const char* const kSetupOnlyStems[] = {"SYSTEM_REPORT", "SHEET_LENGTH_REGISTRATION"};

struct Shown {
  std::string name;
  std::string message;
  std::vector<std::string> buttons;
  bool field = false;
};

std::string fileName(std::string key) {
  const std::string prefix = "STRING_";
  if (key.starts_with(prefix)) key = key.substr(prefix.size());
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) {
    return std::isalnum(c) ? static_cast<char>(std::tolower(c)) : '_';
  });
  return key;
}

std::vector<Shown> screenPopups() {
  std::vector<Shown> out;
  auto add = [&](const std::string& message, std::vector<std::string> buttons, bool field) {
    std::vector<std::string> labels;
    for (const std::string& b : buttons) labels.push_back(app::text(b.c_str()));
    out.push_back({fileName(message), app::text(message.c_str()), labels, field});
  };
  for (const Named& n : kNamed)
    add(n.message, std::vector<std::string>(n.buttons.begin(), n.buttons.end()), n.field);
  const std::string popup = "STRING_POPUP_";
  for (const char* stem : kConfirmStems)
    add(popup + stem + "_MSG1", {popup + stem + "_BTN1", popup + stem + "_BTN2"}, false);
  for (const char* message : kCleaningMessages)
    add(popup + "CLEANING_CLEANING" + message,
        {popup + "CLEANING_CLEANING_BTN1", popup + "CLEANING_CLEANING_BTN2"}, false);
  for (const char* stem : kPrintStems) {
    add(popup + stem + "_MSG", {popup + stem + "_BTN1", popup + stem + "_BTN2"}, false);
    add(popup + stem + "_SETUP", {popup + stem + "_BTN2"}, false);
  }
  for (const char* stem : kSetupOnlyStems)
    add(popup + stem + "_SETUP", {popup + stem + "_BTN2"}, false);
  return out;
}

// What of a popup leaves its place, one line each: the box taller than the window, a caption (any
// label but the wrapped message and a field's text) wider than its button, or a text that is not
// drawn whole, as measured, at `pixelsPerPoint`, or a text out of the window or under the field
// or a button.
std::vector<std::string> misfits(PopupPlugin& popup, engine::Size window, float pixelsPerPoint) {
  std::vector<std::string> out;
  engine::Node* dialog = popup.getChildByTag(PopupPlugin::kDialogTag);
  if (!dialog) return {"no dialog box"};
  if (dialog->size().height > window.height)
    out.push_back("box " + std::to_string(static_cast<int>(dialog->size().height)) +
                  " high in a window of " + std::to_string(static_cast<int>(window.height)));
  std::vector<engine::Node*> open{dialog};
  while (!open.empty()) {
    engine::Node* n = open.back();
    open.pop_back();
    if (dynamic_cast<engine::TextField*>(n)) continue;
    for (auto& c : n->children()) open.push_back(c.get());
    auto* label = dynamic_cast<engine::Label*>(n);
    if (!label || n->parent() == dialog) continue;
    float room = n->parent()->size().width - 2 * kCaptionMargin;
    if (label->size().width > room)
      out.push_back("\"" + label->string() + "\" is " +
                    std::to_string(static_cast<int>(label->size().width)) + " wide for " +
                    std::to_string(static_cast<int>(room)));
  }
  for (std::string& m : harness::drawnLabelFaults(*dialog, pixelsPerPoint))
    out.push_back(std::move(m));
  for (std::string& m : harness::placedLabelFaults(*dialog, window)) out.push_back(std::move(m));
  return out;
}

struct Look {
  bool tablet;
  std::string language;
  engine::Size window{};  // empty: one pixel a point
  std::string name() const {
    return std::string(tablet ? "_tablet" : "_phone") +
           (window.width > 0 ? std::to_string(static_cast<int>(window.width)) : "");
  }
};

class PopupLook : public ::testing::TestWithParam<Look> {
 protected:
  void SetUp() override {
    // Texts are read once a process; a run of several cases changes language between them.
    services::reloadLocalizedStrings();
    const std::vector<std::string> drawn = pictures::pictureLanguages();
    draws_ = std::find(drawn.begin(), drawn.end(), GetParam().language) != drawn.end();
  }
  // Checks the popup standing on the screen, draws it, and takes it away again.
  void look(App& a, const std::string& name) {
    PopupPlugin* popup = a.find<PopupPlugin>();
    if (!popup) return;  // this code shows the indicator instead
    for (const std::string& m : misfits(*popup, a.h.stage().designSize(), a.h.pixelsPerPoint()))
      ADD_FAILURE() << name << " (" << GetParam().language << "): " << m;
    if (draws_) draw(a, name);
    while (PopupPlugin* p = a.find<PopupPlugin>()) p->removeFromParent();
    BaseLayer::mIsErrorPopup = false;
    a.h.advance(1.0 / 60);
  }
  void draw(App& a, const std::string& name) {
    if (!picture_) picture_ = pictures::Snapshot::create(a.h.stage().designSize());
    if (!picture_) return;
    a.h.stage().setRenderer(picture_.get());
    a.h.stage().setNeedsRedraw();
    a.h.advance(1.0 / 60);
    a.h.stage().setRenderer(nullptr);
    const Look& l = GetParam();
    picture_->save("popup_" + name + "_" + l.language + l.name());
  }
  bool draws_ = false;
  std::unique_ptr<pictures::Snapshot> picture_;
};

TEST_P(PopupLook, EveryPopupFitsTheWindowAndEachCaptionItsButton) {
  harness::Options o = options(GetParam().tablet);
  o.language = GetParam().language;
  o.window = GetParam().window;
  App a(std::move(o));
  ASSERT_TRUE(a.connect());
  BaseLayer* screen = a.screen();
  ASSERT_NE(screen, nullptr);

  std::vector<int> codes{printer::ERR_INK};
  for (const app::errors::Decision& d : app::errors::kDecisions) codes.push_back(d.code);
  for (int code : codes) {
    screen->showErrorPopup(code, true);
    // The idle printer's next report would clear a popup that stands for an error.
    BaseLayer::mIsErrorPopup = false;
    look(a, fileName(a.ctl().errorCode().getErrorString(code)));
  }

  for (const Shown& s : screenPopups()) {
    const auto& b = s.buttons;
    if (s.field)
      screen->showPopupWithEditBox(s.message, screen, b[0], {}, b[1], {}, "Banner 1370 mm");
    else if (b.size() == 1)
      screen->showPopup(s.message, screen, b[0], {}, -1, true);
    else
      screen->showPopup(s.message, screen, b[0], {}, b[1], {}, -1, true);
    look(a, s.name);
  }

  // The status screen's ink popup: a slot's name in front of the ink error's message. (Last, as
  // on a phone the status screen takes the place of the screen above.)
  if (!a.find<StatusLayer>()) {
    ASSERT_TRUE(a.tapKey("STRING_STATUS"));
  }
  ASSERT_TRUE(a.waitFor<StatusLayer>(10));
  a.h.advance(3);  // its first reads done
  a.find<StatusLayer>()->showInkError(3, 0);
  look(a, "status_ink");
}

std::vector<Look> looks() {
  std::vector<Look> out;
  for (const std::string& language : pictures::appLanguages()) {
    for (bool tablet : {false, true}) out.push_back({tablet, language});
    out.push_back({false, language, {720, 1280}});  // the commonest phone, 2/3 pixel a point
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Languages, PopupLook, ::testing::ValuesIn(looks()), [](const auto& info) {
  const Look& l = info.param;
  return l.language + (l.tablet ? "Tablet" : "Phone") +
         (l.window.width > 0 ? std::to_string(static_cast<int>(l.window.width)) : "");
});

}  // namespace
}  // namespace apptest
