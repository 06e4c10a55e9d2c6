/*
 * Runs the shortcut panel from the toggle's tap to the printer's answer. Opening is a chain of
 * printer questions: onOpenClose() asks whether the printer is initialised, initialises it if need
 * be, reads the panel state, and doShortcutOpen() enables the buttons and slides the panel down.
 * Closing asks the printer nothing. Most functions close the panel, ask for confirmation, show the
 * indicator, send a command and take the indicator down in its answer. Whether the panel counts as
 * open is held only in the toggle's selected index, and nodes are found by tag each time, so late
 * answers must check both.
 */
#include "app/shortcut_panel.h"
#include "app/page_ids.h"

#include <cmath>

#include "app/base_layer.h"
#include "app/error_popups.h"
#include "app/texts.h"
#include "engine/motion.h"
#include "engine/stage.h"
#include "printer/bridge/indicator_plugin.h"

namespace {
using printer::isError;

constexpr const char* kPanelPicture = "images/img_shortcut.png";
constexpr float kSlideSeconds = 0.3f;
// Measured downwards from the cell's top edge, while node positions count upwards from the bottom.
constexpr float kCaptionTop = 219;
constexpr engine::Size kPressedBox{250, 298};  // the white tile of the cell in the panel's picture
// A caption's picture stays this far inside its tile's sides; a longer word is drawn smaller.
constexpr float kCaptionMargin = 11;
constexpr engine::Color4B kPressedColor{64, 139, 186, 255};
// Seconds between the answer to CommandInitialize and the next reading of the panel state.
constexpr float kInitializeSettle = 1.0f;
// Seconds between sending the pause and reading the panel state that shows its outcome.
constexpr float kPauseSettle = 2.0f;
// Button i is item 2000 + i inside menu 1000 + i; doShortcutOpen() finds it again by these two
// tags.
constexpr int kMenuTagBase = 1000, kItemTagBase = 2000;

// Ends a settling wait's indicator, shown when `shows` was `IndicatorPlugin::shows()`. One put up
// since (the recovery of a link lost in the meantime) is another wait's and stays until that one
// ends: taken down here, it would leave the screen open to taps while the link is made again.
void hideAfterSettling(unsigned shows) {
  // If the count was 7 when the wait began and is 8 now, another indicator has been put up and
  // nothing is hidden.
  if (IndicatorPlugin::shows() == shows) BaseLayer::hideIndicator();
}

// One button's pictures, by base name, and the panel method that a tap calls.
struct Button {
  const char* icon;
  const char* caption;  // localized picture; the disabled one adds "_d"
  void (ShortcutPanel::*handler)();
};

// The position in this table is the button's index. It sets the cell, the tags and the case in
// enabledFor(), so moving a row means changing those cases too.
constexpr Button kButtonTable[ShortcutPanel::kButtons] = {
    {"btn_basepoint", "txt_basepoint", &ShortcutPanel::onShortcutBasepoint},
    {"btn_testprint", "txt_testprint", &ShortcutPanel::onShortcutTestPrint},
    {"btn_pause", "txt_pause", &ShortcutPanel::onShortcutPause},
    {"btn_setup", "txt_setup", &ShortcutPanel::onShortcutSetup},
    {"btn_cleaning2", "txt_cleaning", &ShortcutPanel::onShortcutCleaning},
    {"btn_testcut", "txt_testcut", &ShortcutPanel::onShortcutTestcut},
    {"btn_sheetcut", "txt_sheetcut", &ShortcutPanel::onShortcutSheetcut},
    {"btn_power", "txt_power", &ShortcutPanel::onShortcutPower},
};

// Where the panel rests, `drop` below its closed place, just above the window. Open, its top edge
// meets the header's lower edge. The picture is opaque up to that edge: an edge inside it, between
// clear and opaque texels, is blended with what lies behind at a window that is not one pixel a
// point, a grey row between the header and the panel. Opening and closing go to these places,
// not by a distance: a close that comes before the opening's answer has nothing to undo.
engine::Vec2 restingPlace(const engine::Node& panel, float drop) {
  // The panel's anchor is its bottom edge, so a drop of 0 leaves it wholly above the window. With
  // a design height of 1280, a drop of 700 puts the bottom edge at 580. x is kept as it is.
  return {panel.position().x, engine::Stage::get().designSize().height - drop};
}

// For example "images/btn_pause.png", or "images/btn_pause_d.png" when disabled.
std::string iconFile(const Button& b, bool disabled) {
  return std::string("images/") + b.icon + (disabled ? "_d" : "") + ".png";
}
std::string captionFile(const Button& b, bool disabled) {
  return app::localizedPicture((std::string(b.caption) + (disabled ? "_d" : "") + ".png").c_str());
}

// One state image of a button: the icon centred in its cell, the caption under it.
engine::Node* cellImage(const Button& b, bool disabled, bool pressed) {
  auto* cell = engine::Node::create();
  cell->setSize(ShortcutPanel::kCell);
  engine::Vec2 centre{ShortcutPanel::kCell.width * 0.5f, ShortcutPanel::kCell.height * 0.5f};
  // Added first, so that the icon and the caption are drawn over it.
  if (pressed) {
    auto* back = engine::Sprite::createSolid(kPressedBox, kPressedColor);
    back->setPosition(centre);
    cell->addChild(back);
  }
  auto* icon = engine::Sprite::create(iconFile(b, disabled));
  icon->setPosition(centre);
  cell->addChild(icon);
  auto* caption = engine::Sprite::create(captionFile(b, disabled));
  // 250 - 2 * 11 leaves 228 points; a caption 285 wide is drawn at scale 0.8, and a narrower one
  // than 228 is not enlarged.
  float room = kPressedBox.width - 2 * kCaptionMargin;
  if (caption->size().width > room) caption->setScale(room / caption->size().width);
  // Keeps the caption's top edge at 316 - 219 = 97 whatever its scale. A picture 40 high is
  // centred at 77 in full size and at 81 when scaled to 0.8. The scale must therefore be set
  // before this line.
  caption->setPosition({centre.x, ShortcutPanel::kCell.height - kCaptionTop -
                                      caption->size().height * caption->scale() * 0.5f});
  cell->addChild(caption);
  return cell;
}
}  // namespace

// --- back layer ---

bool ShortcutBackLayer::init() {
  if (!engine::ColorLayer::init()) return false;
  listener_ = engine::TouchListener::create();
  listener_->swallows = true;
  engine::Weak<ShortcutBackLayer> self(this);
  // Touches are claimed only while the layer is visible; hidden, it stays registered but lets them
  // through to the screen.
  listener_->onBegan = [self](engine::Touch&) { return self && self->visible(); };
  engine::Stage::get().touches().add(listener_.get(), this);
  return true;
}

void ShortcutBackLayer::onExit() {
  // Undoes the registration made in init(); the listener is null if init() stopped before creating
  // it.
  if (listener_) engine::Stage::get().touches().remove(listener_.get());
  engine::ColorLayer::onExit();
}

// --- building ---

void ShortcutPanel::setShortcutBackLayer() {
  engine::Size visible = engine::Stage::get().designSize();
  auto* back = engine::make<ShortcutBackLayer>();
  // Stops short of the navigation bar, so the header's toggle can still be tapped to close the
  // panel.
  back->setSize({visible.width, visible.height - screen_.getNavigationbarHeight()});
  back->setPosition({0, 0});
  back->setVisible(false);
  screen_.addChild(back, BaseLayer::kShortcutBackZ, BaseLayer::kShortcutBackTag);
}

void ShortcutPanel::setShortcutLayer() {
  engine::Size visible = engine::Stage::get().designSize();
  auto* panel = engine::Sprite::create(kPanelPicture);
  panel->setAnchor({0.5f, 0});
  // Flush with the window's right side and just above its top, the same place as restingPlace()
  // with a drop of 0.
  panel->setPosition({visible.width - panel->size().width * 0.5f, visible.height});
  engine::Weak<BaseLayer> screen(&screen_);
  for (int i = 0; i < kButtons; ++i) {
    const Button& b = kButtonTable[i];
    auto handler = b.handler;
    // The three images are the normal, the pressed and the disabled state. The callback reaches
    // the panel through the weak screen, so a tap that outlives the screen does nothing.
    auto* item =
        engine::SpriteItem::create(cellImage(b, false, false), cellImage(b, false, true),
                                   cellImage(b, true, false), [screen, handler](engine::Object*) {
                                     if (screen) (screen->shortcuts().*handler)();
                                   });
    item->setTag(kItemTagBase + i);
    auto* menu = engine::Menu::create({item});
    int column = i % 4, row = i / 4;
    // Four columns in two rows, row 0 being the upper one. Button 5 has column 1 and row 1, so its
    // centre is at 270 * 1.5 = 405 and 316 * 0.5 + 8 = 166; button 1 above it is at 482.
    menu->setPosition({kCell.width * (column + 0.5f), kCell.height * (row == 0 ? 1.5f : 0.5f) + 8});
    panel->addChild(menu, 0, kMenuTagBase + i);
  }
  screen_.addChild(panel, BaseLayer::kShortcutPanelZ, BaseLayer::kShortcutPanelTag);
}

// Null when the screen has no header, no right-hand menu or no toggle in it; callers then leave
// the panel alone.
engine::ToggleItem* ShortcutPanel::toggle() const {
  engine::Node* header = screen_.getChildByTag(BaseLayer::kHeaderTag);
  engine::Node* menu = header ? header->getChildByTag(BaseLayer::kHeaderRightMenuTag) : nullptr;
  return menu ? dynamic_cast<engine::ToggleItem*>(menu->getChildByTag(BaseLayer::kToggleTag))
              : nullptr;
}
engine::Node* ShortcutPanel::panel() const {
  return screen_.getChildByTag(BaseLayer::kShortcutPanelTag);
}
engine::Node* ShortcutPanel::backLayer() const {
  return screen_.getChildByTag(BaseLayer::kShortcutBackTag);
}
// The drop that brings the panel's top edge to the navigation bar's lower edge: its own height
// plus the bar's, cut to whole points. 640 and 88.5 give 728.
float ShortcutPanel::travel() const {
  engine::Node* p = panel();
  return std::trunc((p ? p->size().height : 0) + screen_.getNavigationbarHeight());
}

// --- opening and closing ---

void ShortcutPanel::onOpenClose(engine::Object* sender) {
  // The tap is put off: setHeadAdjust() gets a callback that enters here again. The sender is only
  // passed along for that.
  if (BaseLayer::mNeedHeadAdjust) {
    screen_.setHeadAdjust([this, sender](int) { onOpenClose(sender); });
    return;
  }
  engine::ToggleItem* t = toggle();
  if (!t || !panel()) return;
  // The toggle has already changed when this is called, so index 0 means that the user has just
  // closed the panel.
  if (t->selectedIndex() == 0) {
    if (engine::Node* back = backLayer()) back->setVisible(false);
    // An opening slide may still be running and would pull against this one.
    panel()->stopAllActions();
    panel()->run(engine::actions::moveTo(kSlideSeconds, restingPlace(*panel(), 0)));
    return;
  }
  // The panel has not moved yet, so the toggle is put back to match it.
  if (!screen_.checkPageMoveLocked()) {
    t->setSelectedIndex(0);
    return;
  }
  engine::Stage& stage = engine::Stage::get();
  BaseLayer::printerCtrl()->CommandGetIsInitialize(&screen_, [this, &stage](int initialised) {
    stage.post(&screen_, [this, initialised] {
      // Only the answer 1 skips initialising; any other value, an error code included, takes the
      // longer way.
      if (initialised == 1)
        checkSetupStateByShortcutOpen();
      else
        initializePrinterCommandByShortcutOpen();
    });
  });
}

// Closes at once, without a slide, and does nothing if already closed, so each function can call
// it first. Index 0 also makes a doShortcutOpen() still on its way give up.
void ShortcutPanel::closeShortcutLayer() {
  engine::ToggleItem* t = toggle();
  if (!t || t->selectedIndex() == 0) return;
  if (engine::Node* back = backLayer()) back->setVisible(false);
  if (engine::Node* p = panel()) {
    p->stopAllActions();
    p->setPosition(restingPlace(*p, 0));
  }
  t->setSelectedIndex(0);
}

void ShortcutPanel::initializePrinterCommandByShortcutOpen() {
  PrinterCtrlPlugin* ctl = BaseLayer::printerCtrl();
  ctl->CommandGetPanelState(&screen_, [this, ctl](int state) {
    // A printer that is not idle is not initialised; the panel opens with the state just read.
    if (!app::isIdle(state)) {
      doShortcutOpen(state);
      return;
    }
    engine::Stage::get().post(&screen_, [this, ctl] {
      screen_.showIndicator(app::text("STRING_LAYER_BASE_INDICATOR_MSG"));
      // Read after showIndicator(), so that the count includes this wait's own indicator.
      unsigned shown = IndicatorPlugin::shows();
      ctl->CommandInitialize(
          &screen_,
          [this, shown](int) {
            engine::Stage::get().post(&screen_, [this, shown] {
              // The wait runs as an action of the screen, and the next step is posted to a later
              // turn, not run from inside that action. The result code of the initialisation is
              // not looked at; the panel state read next decides.
              screen_.run(engine::actions::sequence(
                  {engine::actions::delay(kInitializeSettle), engine::actions::call([this, shown] {
                     hideAfterSettling(shown);
                     engine::Stage::get().post(&screen_,
                                               [this] { checkSetupStateByShortcutOpen(); });
                   })}));
            });
          },
          false);
    });
  });
}

void ShortcutPanel::checkSetupStateByShortcutOpen() {
  if (!screen_.checkCompatibility()) return;
  // The state is read afresh here, since an initialisation may have gone before.
  BaseLayer::printerCtrl()->CommandGetPanelState(&screen_,
                                                 [this](int state) { doShortcutOpen(state); });
}

// The cases are indexes into kButtonTable. State -19998 enables everything but setup; -19999
// enables cleaning and power; -19941 enables pause and power; a state listed nowhere, such as 0,
// leaves power alone.
bool ShortcutPanel::enabledFor(int button, int state) {
  switch (button) {
    case 0:  // base point
    case 1:  // test print
    case 5:  // test cut
    case 6:  // sheet cut
      return state == -19998;
    case 2:  // pause
      return state == 1 || state == -20000 || state == -19998 || state == -19944 ||
             state == -19943 || state == -19942 || state == -19941 || state == -19937;
    case 4:  // cleaning
      return state == -19999 || state == -19998;
    case 7:  // power
      return true;
    default:  // setup
      return false;
  }
}

void ShortcutPanel::doShortcutOpen(int state) {
  engine::ToggleItem* t = toggle();
  engine::Node* p = panel();
  // The user may have closed the panel while the printer was answering; it must not then slide
  // open.
  if (!t || !p || t->selectedIndex() == 0) return;
  for (int i = 0; i < kButtons; ++i) {
    engine::Node* menu = p->getChildByTag(kMenuTagBase + i);
    auto* item =
        menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(kItemTagBase + i)) : nullptr;
    if (item) item->setEnabled(enabledFor(i, state));
  }
  if (engine::Node* back = backLayer()) back->setVisible(true);
  p->stopAllActions();
  // The target is a fixed place, so a second call while the panel is sliding ends at the same spot
  // and not lower.
  p->run(engine::actions::moveTo(kSlideSeconds, restingPlace(*p, travel())));
}

// --- the functions ---

void ShortcutPanel::confirm(const char* message, const std::function<void()>& act) {
  // The first button has an empty callback and only dismisses; the second does the work.
  screen_.showPopup(
      app::text(message), &screen_, app::text("STRING_POPUP_LAYER_BASE_BTN4"), {},
      app::text("STRING_POPUP_LAYER_BASE_BTN1"),
      [act, screen = engine::Weak<BaseLayer>(&screen_)](engine::Object*) {
        // `act` holds a bare pointer to the panel, which its screen owns, so it may run only while
        // the screen is there.
        if (!screen) return;
        // Put up before `act` runs, so every operation passed in has to take it down when it ends.
        screen->showIndicator(app::text("STRING_LAYER_BASE_INDICATOR_MSG"));
        act();
      },
      -1, true);
}

// Only changes the page, so it needs neither a confirmation nor the indicator.
void ShortcutPanel::onShortcutBasepoint() {
  closeShortcutLayer();
  BaseLayer::movePage(page::kBasePoint, 0, screen_.ownerLayer);
}

namespace {
// Closes the panel, then runs `fn` on a later engine turn, for as long as the screen is there.
void later(BaseLayer& screen, std::function<void()> fn) {
  screen.shortcuts().closeShortcutLayer();
  engine::Stage::get().post(&screen, std::move(fn));
}

// The usual end of a shortcut's operation: the indicator goes, an error is shown.
std::function<void(int)> reportErrors(BaseLayer& screen) {
  engine::Weak<BaseLayer> weak(&screen);
  return app::unlessCutShort([weak](int code) {
    // Hidden before the screen is checked: the indicator has to go even if the screen is gone,
    // whereas the popup needs the screen.
    BaseLayer::hideIndicator();
    if (weak && isError(code)) weak->showErrorPopup(code, true);
  });
}
}  // namespace

void ShortcutPanel::onShortcutTestPrint() {
  later(screen_, [this] {
    confirm("STRING_POPUP_LAYER_BASE_MSG3", [this] {
      engine::Weak<BaseLayer> weak(&screen_);
      BaseLayer::printerCtrl()->CommandFunctionTestPrint(
          &screen_, app::unlessCutShort([weak](int code) {
            BaseLayer::hideIndicator();
            if (!weak) return;
            // ERR_PAUSE_CANCEL is handled like a success here: the test print popup appears and
            // the monitor starts.
            if (!isError(code) || code == printer::ERR_PAUSE_CANCEL) {
              weak->showPopupForTestPrint();
              weak->startTestPrintMonitor("");
            } else {
              weak->showErrorPopup(code, true);
            }
          }));
    });
  });
}

// The plain form of a function: close, confirm, send one command, and let reportErrors() end it.
void ShortcutPanel::onShortcutCleaning() {
  later(screen_, [this] {
    confirm("STRING_POPUP_LAYER_BASE_MSG4", [this] {
      BaseLayer::printerCtrl()->CommandCleaningNormal(&screen_, reportErrors(screen_), {1, 1});
    });
  });
}

void ShortcutPanel::onShortcutTestcut() {
  later(screen_, [this] {
    confirm("STRING_POPUP_LAYER_BASE_MSG5", [this] {
      engine::Weak<BaseLayer> weak(&screen_);
      BaseLayer::printerCtrl()->CommandMediaSetupSetCutConfigTestCut(
          &screen_, app::unlessCutShort([weak](int code) {
            if (!weak) return;
            if (isError(code)) {
              BaseLayer::hideIndicator();
              weak->showErrorPopup(code, true);
              return;
            }
            // A successful answer only starts the second command, so the indicator stays up across
            // both and reportErrors() takes it down after the head adjustment.
            BaseLayer::printerCtrl()->CommandHeadAdjust(weak.get(), reportErrors(*weak.get()));
          }));
    });
  });
}

void ShortcutPanel::onShortcutSheetcut() {
  later(screen_, [this] {
    confirm("STRING_POPUP_LAYER_BASE_MSG6", [this] {
      BaseLayer::printerCtrl()->CommandFunctionSheetCut(&screen_, reportErrors(screen_));
    });
  });
}

// Acts without a confirmation. CommandPause is given no callback, so the outcome is learnt by
// reading the panel state after the settling time.
void ShortcutPanel::onShortcutPause() {
  closeShortcutLayer();
  BaseLayer::printerCtrl()->CommandPause(&screen_);
  screen_.showIndicator(app::text("STRING_LAYER_BASE_INDICATOR_MSG"));
  unsigned shown = IndicatorPlugin::shows();
  screen_.run(engine::actions::sequence(
      {engine::actions::delay(kPauseSettle), engine::actions::call([this, shown] {
         hideAfterSettling(shown);
         engine::Stage::get().post(&screen_, [this] { doShortcutPause(); });
       })}));
}

void ShortcutPanel::doShortcutPause() {
  engine::Weak<BaseLayer> weak(&screen_);
  BaseLayer::printerCtrl()->CommandGetPanelState(&screen_, [weak](int code) {
    // -19999 and -19998 are states that a pause may end in without a popup, whatever isError()
    // says of them.
    if (weak && isError(code) && code != -19999 && code != -19998) weak->showErrorPopup(code, true);
  });
}

void ShortcutPanel::onShortcutPower() {
  closeShortcutLayer();
  BaseLayer::printerCtrl()->CommandGetPanelState(&screen_, [this](int state) {
    // A sleeping printer gets CommandMenu at once, with no question to the user.
    if (state == printer::ERR_SLEEP) {
      BaseLayer::printerCtrl()->CommandMenu(&screen_);
      return;
    }
    // Only ERR_POWER leads to the offer to switch on; every other state, errors among them, leads
    // to switching off.
    bool off = state != printer::ERR_POWER;
    engine::Stage::get().post(&screen_, [this, off] { doShortcutPower(off); });
  });
}

// Both ways confirm first, then send two commands in turn, the second only if the first went
// through. The indicator from confirm() stays up until the second has answered.
void ShortcutPanel::doShortcutPower(bool powerOff) {
  PrinterCtrlPlugin* ctl = BaseLayer::printerCtrl();
  engine::Weak<BaseLayer> weak(&screen_);
  if (powerOff) {
    confirm("STRING_POPUP_LAYER_BASE_MSG8", [this, ctl, weak] {
      ctl->CommandFunctionPowerOff(&screen_, app::unlessCutShort([ctl, weak](int code) {
        if (!weak) return;
        if (isError(code)) {
          BaseLayer::hideIndicator();
          weak->showErrorPopup(code, true);
          return;
        }
        ctl->CommandFunctionPowerOffStep1(weak.get(), reportErrors(*weak.get()));
      }));
    });
    return;
  }
  confirm("STRING_POPUP_LAYER_BASE_MSG7", [this, ctl, weak] {
    ctl->CommandFunctionPowerOn(&screen_, app::unlessCutShort([ctl, weak](int code) {
      if (!weak) return;
      // Unlike on the way off, -19999 and -19998 do not stop the sequence; the initialisation
      // follows them as it does a success.
      if (isError(code) && code != -19999 && code != -19998) {
        BaseLayer::hideIndicator();
        weak->showErrorPopup(code, true);
        return;
      }
      engine::Stage::get().post(weak.get(), [ctl, weak] {
        // Any answer ends the indicator; its code is not reported.
        ctl->CommandInitialize(
            weak.get(), [](int) { BaseLayer::hideIndicator(); }, false);
      });
    }));
  });
}

// --- the screen base's front ---

void BaseLayer::setShortcutBackLayer() { shortcuts().setShortcutBackLayer(); }
void BaseLayer::setShortcutLayer() { shortcuts().setShortcutLayer(); }
// Lets code that holds only a BaseLayer, such as the screenshot tour, close the panel.
void BaseLayer::closeShortcutLayer() { shortcuts().closeShortcutLayer(); }
