/*
 * Builds the printer status page, with ink levels, waste bottle and remaining sheets in three
 * blocks of a scrolling list. Nothing is read unless the printer is connected and initialised. The
 * reads then run one after another, each reply starting the next: ink levels, ink type, drained
 * volume, unit setting, sheets. The end of that chain starts a repeated panel check, which redraws
 * the ink block when an ink error appears or clears. mediaReady, lengthInFeet and inkTypeCode
 * carry earlier replies to later steps, so the order matters. Interrupt codes change only the
 * status text.
 */
#include "app/status_layer.h"
#include "app/page_ids.h"

#include <cmath>

#include "app/error_popups.h"
#include "app/ink_tables.h"
#include "app/page_table.h"
#include "app/texts.h"
#include "engine/device.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/stage.h"
#include "widgets/scroll_layer.h"

namespace {
constexpr const char* kTag = "StatusLayer";
// Compared with getConnectState(), whose numbers are not the status codes of the connection
// screen: there 1 means connected and 2 disconnected.
constexpr int kConnected = 2;
constexpr float kBlinkSeconds = 1;
constexpr const char* kInkNameSeparator = ": ";
constexpr float kSideMargin = 96;
constexpr float kInkHeight = 512, kWasteHeight = 430, kSheetHeight = 434, kBlockGap = 30;
// Tablet blocks start at 210 because the band takes 60 to 180 and a gap of 30 follows. A phone has
// no band, so its blocks start at 60.
constexpr float kBandHeight = 120, kBandTop = 60, kTabletTop = 210, kPhoneTop = 60;
constexpr float kBarsHeight = 282;
// A row of 818 holds eight pictures 76 wide with gaps of 30, or four pictures 152 wide with gaps
// of 70; both come to 608 + 210.
constexpr float kInkRowWidth = 818, kBarBase = 45, kBarFullHeight = 250;
// Percentages, both inclusive: ink at 10 or less and a waste bottle at 80 or more get the blinking
// warning and can be tapped.
constexpr int kLowInk = 10, kFullBottle = 80;
// A line around each level bar, in the cartridge's own outline grey: a light ink (white stands on
// its window at about 1.03:1) would otherwise show no level at all.
constexpr float kBarOutline = 2;
constexpr engine::Color4B kBarOutlineColour{159, 160, 160, 255};
constexpr engine::Color4B kBody{85, 85, 85, 255};
constexpr engine::Color4B kBlack{0, 0, 0, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr engine::Color4B kBand{80, 80, 80, 255};

// Takes a single int, so a format may hold at most one %d; one without any leaves the default 0
// unused.
void log(const char* format, int value = 0) {
  engine::logf(engine::LogLevel::Debug, kTag, format, value);
}

engine::Label* label(const std::string& text, float size, engine::Color4B colour,
                     engine::Size box = {}, engine::TextAlign align = engine::TextAlign::Left) {
  auto* l = engine::Label::create(text, "arial", size, box, align, engine::VerticalAlign::Center);
  l->setColor(colour);
  return l;
}

// The limits are exclusive: 20 still gives the first picture and 21 the second. At 80 the fourth
// is shown, already with the warning that starts at kFullBottle; the fifth begins at 81.
const char* bottlePicture(int level) {
  if (level < 21) return "images/img_bottle_1.png";
  if (level < 41) return "images/img_bottle_2.png";
  if (level < 61) return "images/img_bottle_3.png";
  if (level < 81) return "images/img_bottle_4.png";
  return "images/img_bottle_5.png";
}
}  // namespace

// --- blinking warning ---

StatusLayer::BlinkSprite* StatusLayer::BlinkSprite::create(const std::string& file,
                                                           float interval) {
  auto* sprite = engine::make<BlinkSprite>();
  sprite->setTexture(file);
  engine::Weak<BlinkSprite> self(sprite);
  sprite->schedule(
      "blink",
      [self](float dt) {
        if (self) self->loopBlink(dt);
      },
      interval, -1, interval * 2);
  return sprite;
}

// Each call flips the visibility, so a full cycle of on and off takes two intervals, two seconds
// with kBlinkSeconds.
void StatusLayer::BlinkSprite::loopBlink(float) { setVisible(!visible()); }

// --- creation ---

StatusLayer* StatusLayer::create(engine::Layer* parent, bool tabletPage, engine::Size size) {
  auto* screen = engine::make<StatusLayer>();
  if (!screen) return nullptr;
  screen->adoptRuleA(parent, tabletPage, size);
  screen->prepareCreateLayer(tabletPage);
  return screen;
}

void StatusLayer::addPages(PageTable& table) {
  table.add(page::kStatus, PageTable::kAnySub,
            [](engine::Layer* parent, bool tablet, engine::Size size) {
              return create(parent, tablet, size);
            });
}

// Here the page is a scene of its own, without a parent, in the phone layout and at the full
// design size. A page made through the table gets all three from its caller.
engine::Scene* StatusScene::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (auto* screen = StatusLayer::create(nullptr, false, engine::Stage::get().designSize()))
    scene->addChild(screen);
  return scene;
}

bool StatusLayer::init() {
  if (!BaseLayer::init()) return false;
  mediaReady = lengthInFeet = inkErrorShown = false;
  inkTypeCode = 0;
  setAnchor({0, 0});
  return true;
}

void StatusLayer::prepareCreateLayer(bool tablet) {
  // Without a connection no command is sent and nothing but leaveEmpty() runs.
  if (printerCtrl()->getConnectState() != kConnected) return leaveEmpty();
  engine::Weak<StatusLayer> self(this);
  printerCtrl()->CommandGetIsInitialize(this, [self, tablet](int r) {
    log("CommandGetIsInitialize Callback(%d)", r);
    // The application may be ending meanwhile.
    if (!self || !printerCtrl()) return;
    // Only an exact 1 counts as initialised; an error code takes the same way as a plain no.
    if (r == 1)
      self->createLayer(tablet);
    else
      self->leaveEmpty();
  });
}

void StatusLayer::leaveEmpty() {
  // The page shows nothing for a printer that is not ready, but on a phone it is a scene of its
  // own: without its navigation bar there would be no way back to the main menu, whose next
  // open initialises the printer again (a printer can lose its initialisation on the way here,
  // to one started by the shortcut panel's power-on).
  setNavigationbarPhone(app::text("STRING_STATUS"));
}

void StatusLayer::createLayer(bool tablet) {
  if (tablet)
    createLayerTable();
  else
    createLayerPhone();
}

void StatusLayer::createLayerPhone() {
  engine::Size s = size();
  setStatusBar();
  // The list stands on the bottom edge, so the 282 taken off its height stay free at the top for
  // the bars.
  setStatusLayer({s.width, s.height - kBarsHeight});
  setNavigationbarPhone(app::text("STRING_STATUS"));
  showIndicator(app::text("STRING_STATUS_INDICATOR_MSG"));
  engine::Weak<StatusLayer> self(this);
  getSetupMode(this, [self](int code) {
    if (!self) return;
    // ERR_SETUP is a state here, not a failure: it is the one code that lets getSheetsRemain() ask
    // the printer for its sheets.
    self->mediaReady = code == printer::ERR_SETUP;
    engine::Stage::get().post(self.get(), [self] { self->getInkRemain(); });
  });
}

void StatusLayer::createLayerTable() {
  setStatusLayer(size());
  showIndicator(app::text("STRING_STATUS_INDICATOR_MSG"));
  engine::Weak<StatusLayer> self(this);
  printerCtrl()->CommandGetPanelState(this, [self](int code) {
    log("CommandGetPanelState Callback(%d)", code);
    if (!self) return;
    self->mediaReady = code == printer::ERR_SETUP;
    // Both codes mean an idle printer, though they are checked against isError() too. Without this
    // exception an idle printer could be met with an error popup and its levels would not be read.
    bool idle = code == printer::ERR_UNSETUP || code == printer::ERR_SETUP;
    if (printer::isError(code) && !idle) {
      // A real error ends the chain before its first read. The blocks then keep only their titles,
      // and the panel check, which starts at the chain's end, does not begin.
      hideIndicator();
      self->showErrorPopup(code, true);
    } else {
      engine::Stage::get().post(self.get(), [self] { self->getInkRemain(); });
    }
    self->setStatusBarStringTable(convErrorCode2StatusAreaShowText(code));
  });
}

void StatusLayer::onEnterDone() {
  BaseLayer::onEnterDone();
  // The listener holds a bare this, so onExit() has to stop it before the page can go away.
  listenToInterruptMonitor([this](int code) { interruptMonitor(code); });
}

void StatusLayer::onExit() {
  stopListeningToInterruptMonitor();
  BaseLayer::onExit();
}

// --- layout ---

engine::Node* StatusLayer::block(int tag) {
  auto* list = dynamic_cast<ScrollLayer*>(getChildByTag(kListTag));
  // Null until setStatusLayer() has built the list, and for good on a page left empty. Callers
  // must allow for it, since an interrupt code may arrive in that state.
  return list ? list->getScrollLayer()->getChildByTag(tag) : nullptr;
}

void StatusLayer::setStatusLayer(engine::Size s) {
  float w = s.width, h = s.height;
  auto* list = ScrollLayer::create();
  list->setSize(s);
  list->setPosition({w * 0.5f, h * 0.5f});
  list->enableToBoundingAnimation(false);
  list->clipToBounds(true);
  addChild(list, 0, kListTag);
  engine::Node* content = list->getScrollLayer();
  float W = std::trunc(w - kSideMargin);
  auto addBlock = [&](engine::Size size, engine::Color4B colour, float top, int tag) {
    auto* b = engine::Sprite::createSolid(size, colour);
    // Anchored at the top centre, so a block is placed by its upper edge and grows downward
    // whatever its height.
    b->setAnchor({0.5f, 1});
    b->setPosition({w * 0.5f, top});
    content->addChild(b, 0, tag);
    return b;
  };
  float t = kPhoneTop;
  if (tabletPage) {
    auto* band = addBlock({W, kBandHeight}, kBand, h - kBandTop, kBandTag);
    auto* l = label(app::text("STRING_STATUS_STATUSBAR_UNSETUP"), 48, kWhite);
    l->setPosition({l->size().width * 0.5f + 48, kBandHeight * 0.5f});
    band->addChild(l, 0, kBandLabelTag);
    t = kTabletTop;
  }
  struct Block {
    int tag;
    float height;
    const char* title;
  };
  const Block blocks[] = {{kInkBlockTag, kInkHeight, "STRING_STATUS_INK_REMAIN"},
                          {kWasteBlockTag, kWasteHeight, "STRING_STATUS_INK_DISCHARGED"},
                          {kSheetBlockTag, kSheetHeight, "STRING_STATUS_SHEETS_REMAIN"}};
  float top = t;
  for (const Block& row : blocks) {
    auto* b = addBlock({W, row.height}, kWhite, h - top, row.tag);
    auto* title = label(app::text(row.title), 52, kBody);
    engine::Size ts = title->size();
    title->setPosition({ts.width * 0.5f + 30, row.height - ts.height * 0.5f - 30});
    b->addChild(title);
    top += row.height + kBlockGap;
  }
  // The blocks and their gaps come to 1436, so T is 1496 on a phone and 1646 on a tablet. Content
  // taller than the list gets 100 more to scroll clear of the bottom edge: on a phone with h at
  // 1400 the scroll height is 1596.
  float T = t + kInkHeight + kBlockGap + kWasteHeight + kBlockGap + kSheetHeight;
  list->setScrollSize({w, T > h ? T + 100 : T});
  list->scrollToPoint({0, 0});
}

void StatusLayer::setStatusBarStringTable(const std::string& text) {
  engine::Node* band = block(kBandTag);
  auto* l = band ? dynamic_cast<engine::Label*>(band->getChildByTag(kBandLabelTag)) : nullptr;
  if (!l) return;
  l->setString(text);
  // The label is placed by its centre, so a new text needs a new x to keep its left edge at 48: a
  // text 200 wide goes to 148.
  l->setPosition({l->size().width * 0.5f + 48, band->size().height * 0.5f});
}

// --- the read chain ---

void StatusLayer::getInkRemain() {
  engine::Weak<StatusLayer> self(this);
  printerCtrl()->CommandInkRemain(
      this, app::unlessCutShort([self](std::vector<int> levels) {
        log("CommandInkRemain Callback()");
        if (!self) return;
        // A good reply has exactly eight levels. In any other the first entry is taken as the
        // error code, and an empty one counts as unknown. The chain stops here, so the other two
        // blocks are not filled.
        if (levels.size() != 8) {
          hideIndicator();
          self->showErrorPopup(levels.empty() ? printer::ERR_UNKNOWN : levels[0], true);
          return;
        }
        printerCtrl()->CommandGetInkOrder(self.get(), [self, levels](int type) {
          if (!self) return;
          // An unreadable ink type becomes 0 and the levels are drawn all the same. The next step
          // is posted only on true, because for too short a list showInkRemain() posts it itself.
          self->inkTypeCode = printer::isError(type) ? 0 : type;
          if (self->showInkRemain(levels, self->inkTypeCode))
            engine::Stage::get().post(self.get(), [self] { self->getInkDischarged(); });
        });
      }));
}

void StatusLayer::getInkDischarged() {
  engine::Weak<StatusLayer> self(this);
  printerCtrl()->CommandDrainVolume(this, [self](int volume) {
    log("CommandDrainVolume Callback(%d)", volume);
    if (!self) return;
    if (printer::isError(volume)) {
      hideIndicator();
      self->showErrorPopup(volume, true);
      // Unlike a failed ink read, this does not end the chain: -1 is drawn as unknown, and the
      // unit and the sheets still follow.
      volume = -1;
    }
    // The 0 of a read that an error popup ended is no level; the popup has told the user.
    if (printerCtrl()->wasCutShort()) volume = -1;
    self->showInkDischarged(volume);
  });
}

void StatusLayer::getSheetsRemain() {
  engine::Weak<StatusLayer> self(this);
  // With no media ready there is nothing to ask the printer: the block shows dashes, and the chain
  // ends as it does after a real read, with the indicator hidden and the panel check started.
  if (!mediaReady) {
    showSheetsRemain(-1);
    hideIndicator();
    watchIn(kWatchStart);
    return;
  }
  log("CommandSeetRemain start");
  printerCtrl()->CommandSeetRemain(this, [self](int value) {
    log("CommandSeetRemain Callback(%d)", value);
    if (!self) return;
    self->showSheetsRemain(static_cast<float>(value));
    hideIndicator();
    self->watchIn(kWatchStart);
  });
}

void StatusLayer::watchIn(float seconds) {
  engine::Weak<StatusLayer> self(this);
  // Runs once per call. loopInkMonitor() sets the next round only from its reply, so a slow
  // printer never has two panel checks waiting, and the rounds stop when the page is gone.
  scheduleOnce(
      "loopInkMonitor",
      [self] {
        if (self) self->loopInkMonitor(0);
      },
      seconds);
}

// --- drawing the values ---

bool StatusLayer::showInkRemain(std::vector<int> levels, int inkType) {
  if (levels.size() < 8) {
    engine::Weak<StatusLayer> self(this);
    engine::Stage::get().post(this, [self] {
      if (self) self->getInkDischarged();
    });
    return false;
  }
  engine::Node* ink = block(kInkBlockTag);
  if (!ink) return false;
  // The panel check draws this block again and again, so the previous slots are removed first. All
  // eight tags are tried, as the earlier row may have had another length. For the same reason a
  // row must not exceed eight slots, which is also the number of levels ensured above.
  for (int i = 0; i < 8; ++i) {
    if (engine::Node* n = ink->getChildByTag(kSlotMenuTag + i)) n->removeFromParent();
    if (engine::Node* n = ink->getChildByTag(kSlotNumberTag + i)) n->removeFromParent();
  }
  int slots = printerCtrl()->getInkSlotNumber();
  std::vector<app::ink::Slot> row = app::ink::slotsFor(inkType, slots);
  int count = static_cast<int>(row.size());
  // Centres the row in its block: a block 1146 wide gives trunc((1146 - 818) / 2) = 164 on the
  // left.
  float D = std::trunc((ink->size().width - kInkRowWidth) * 0.5f);
  // Gap between pictures and width of the level bar. Only rows of eight or four have values; any
  // other count gets 0 for both.
  float s = count == 8 ? 30 : count == 4 ? 70 : 0;
  float b = count == 8 ? 42 : count == 4 ? 90 : 0;
  engine::Weak<StatusLayer> self(this);
  for (int i = 0; i < count; ++i) {
    auto* picture = engine::Sprite::create(row[i].picture);
    engine::Size p = picture->size();
    auto* item = engine::SpriteItem::create(picture, picture, picture, [self](engine::Object* o) {
      if (self) self->onClickInk(o);
    });
    item->setTag(kSlotItemTag + i);
    auto* number =
        label(std::to_string(i + 1), 36, kBody, {p.width, 44}, engine::TextAlign::Center);
    float x = D + (s + p.width) * i + p.width * 0.5f;
    number->setPosition({x, number->size().height * 0.5f + 30});
    ink->addChild(number, 0, kSlotNumberTag + i);
    auto* menu = engine::Menu::create({item});
    menu->setPosition({x, number->size().height + 30 + 10 + p.height * 0.5f});
    ink->addChild(menu, 0, kSlotMenuTag + i);
    int level = levels[i];
    // 100 percent fills 250 points, so a level of 40 gives a bar 100 high. It is anchored at its
    // bottom and grows upward from kBarBase.
    auto* bar = engine::Sprite::createSolid({b, level / 100.f * kBarFullHeight}, row[i].bar);
    bar->setAnchor({0.5f, 0});
    bar->setPosition({p.width * 0.5f, kBarBase});
    if (level > 0) {
      engine::Size framed{b + 2 * kBarOutline, bar->size().height + kBarOutline};
      auto* outline = engine::Sprite::createSolid(framed, kBarOutlineColour);
      outline->setAnchor({0.5f, 0});
      outline->setPosition({b * 0.5f, 0});
      bar->addChild(outline, -1);  // behind the bar: it shows at the sides and on top
    }
    item->addChild(bar);
    // Rows past the printer's own slot count get no warning, whatever their level. Only a slot
    // with a warning stays enabled, so onClickInk() is reached from low slots alone.
    if (i < slots && level <= kLowInk) {
      auto* warning = BlinkSprite::create("images/img_caution_s.png", kBlinkSeconds);
      warning->setPosition({p.width * 0.5f, p.height * 0.5f});
      item->addChild(warning);
    } else {
      item->setEnabled(false);
    }
  }
  return true;
}

void StatusLayer::showInkDischarged(int level) {
  engine::Node* waste = block(kWasteBlockTag);
  if (waste) {
    bool known = level >= 0;
    // Unlike the ink block, nothing drawn earlier is removed, so this relies on the chain coming
    // through once per page. An unknown level borrows the emptiest picture, and the dashes below
    // tell it apart from a real 0.
    auto* picture = engine::Sprite::create(bottlePicture(known ? level : 0));
    engine::Size p = picture->size();
    engine::Weak<StatusLayer> self(this);
    auto* item = engine::SpriteItem::create(picture, picture, picture, [self](engine::Object* o) {
      if (self) self->onClickDrainBottle(o);
    });
    auto* menu = engine::Menu::create({item});
    float bw = waste->size().width;
    menu->setPosition({bw * 0.5f, p.height * 0.5f + 30});
    waste->addChild(menu);
    if (known && level >= kFullBottle) {
      auto* warning = BlinkSprite::create("images/img_caution_m.png", kBlinkSeconds);
      warning->setPosition({p.width * 0.5f, p.height * 0.5f});
      item->addChild(warning);
    } else {
      item->setEnabled(false);
    }
    // A failed read is not an empty bottle.
    std::string text = known ? std::to_string(level) + "%" : std::string("---");
    auto* l = label(text, 100, kBlack, {bw - (p.width + 326), 108}, engine::TextAlign::Right);
    l->setPosition({bw - (l->size().width * 0.5f + 30), l->size().height * 0.5f + 30});
    waste->addChild(l);
  }
  engine::Weak<StatusLayer> self(this);
  // Asked even if the block was not found, because the rest of the chain hangs on this reply. The
  // unit must be known before the sheets are drawn, as showSheetsRemain() reads lengthInFeet.
  printerCtrl()->CommandSettingGetConfiguration(this, [self](std::vector<int> configuration) {
    // The second entry is the unit, with 1 for feet. A reply too short to hold it gives -1 and so
    // metres.
    int unit = configuration.size() > 1 ? configuration[1] : -1;
    log("CommandSettingGetConfiguration Callback(%d)", unit);
    if (!self) return;
    self->lengthInFeet = unit == 1;
    engine::Stage::get().post(self.get(), [self] {
      if (self) self->getSheetsRemain();
    });
  });
}

void StatusLayer::showSheetsRemain(float v) {
  engine::Node* sheet = block(kSheetBlockTag);
  if (!sheet) return;
  // Covers the unknown -1 as well, so a page without media shows the caution picture together with
  // the dashes.
  bool low = v <= 1;
  auto* picture = engine::Sprite::create(low ? "images/img_media_1.png" : "images/img_media_5.png");
  engine::Size p = picture->size();
  float bw = sheet->size().width;
  picture->setPosition({bw * 0.5f, p.height * 0.5f + 30});
  sheet->addChild(picture);
  if (low) {
    auto* caution = engine::Sprite::create("images/img_caution_m.png");
    caution->setPosition({p.width * 0.5f, p.height * 0.5f});
    picture->addChild(caution);
  }
  std::string unit = lengthInFeet ? "ft" : "m";
  std::string text = "--- " + unit;
  if (v >= 0) {
    // In metres the value counts tenths: 57 becomes "5.7m" and 8 becomes "0.8m". In feet it is
    // whole, so 57 becomes "57ft".
    int whole = static_cast<int>(v);
    text = lengthInFeet ? std::to_string(whole) + unit
                        : std::to_string(whole / 10) + "." + std::to_string(whole % 10) + unit;
  }
  auto* l = label(text, 100, kBlack, {bw - (p.width + 170), 108}, engine::TextAlign::Right);
  l->setPosition({bw - (l->size().width * 0.5f + 30), l->size().height * 0.5f + 30});
  sheet->addChild(l);
}

// --- watching the panel ---

void StatusLayer::loopInkMonitor(float) {
  engine::Weak<StatusLayer> self(this);
  printerCtrl()->CommandGetPanelState(this, [self](int code) {
    log("CommandGetPanelState Callback(%d)", code);
    if (!self) return;
    // An ink error redraws the levels, and an idle printer may undo that. With any other code the
    // drawing stays as it is until a later round.
    if (code == printer::ERR_INK) {
      log("CommandGetPanelState Callback(ERR_INK)");
      self->onInkError();
    } else if (code == printer::ERR_UNSETUP || code == printer::ERR_SETUP) {
      self->onInkRecover();
    }
    // Set without waiting for the reads that onInkError() or onInkRecover() may just have started.
    self->watchIn(kWatchPeriod);
  });
}

void StatusLayer::onInkError() {
  engine::Weak<StatusLayer> self(this);
  printerCtrl()->CommandInkRemain(this, [self](std::vector<int> levels) {
    log("CommandInkRemain Callback()");
    if (!self) return;
    std::vector<int> flags = printerCtrl()->getInkErrorCartridge();
    if (levels.size() != 8 || flags.size() != 8) return;
    for (int i = 0; i < 8; ++i) {
      // A flagged cartridge is drawn as empty whatever level was read: with flags[2] at 1, a level
      // of 35 becomes 0, so the third slot loses its bar, blinks and can be tapped.
      if (flags[i] == 1) {
        levels[i] = 0;
        self->inkErrorShown = true;
      }
    }
    self->showInkRemain(levels, self->inkTypeCode);
  });
}

void StatusLayer::onInkRecover() {
  // Without this test every idle round would read the ink again and flash the indicator. Only an
  // error drawn by onInkError() needs to be undone.
  if (!inkErrorShown) return;
  showIndicator(app::text("STRING_STATUS_INDICATOR_MSG"));
  engine::Weak<StatusLayer> self(this);
  printerCtrl()->CommandReGetInkRemain(this, [self](const std::vector<int>& levels) {
    log("CommandReGetInkRemain Callback()");
    // Hidden before the page is checked, so that the indicator goes away even if the page has been
    // closed meanwhile.
    hideIndicator();
    // A failed read leaves inkErrorShown set, so the next idle round tries again.
    if (!self || levels.size() != 8) return;
    self->showInkRemain(levels, self->inkTypeCode);
    self->inkErrorShown = false;
  });
}

// --- touches ---

void StatusLayer::onClickInk(engine::Object* sender) {
  log("StatusLayer::onClickInk");
  auto* item = dynamic_cast<engine::Node*>(sender);
  // The tag gives back the slot's index from 0, while the number printed under the slot starts at
  // 1.
  if (item) showInkError(inkTypeCode, item->tag() - kSlotItemTag);
}

void StatusLayer::showInkError(int inkType, int slot) {
  std::string name = app::ink::errorName(inkType, printerCtrl()->getInkSlotNumber(), slot);
  // No name for this slot means no message, so the tap has no effect.
  if (name.empty()) return;
  // The message is the error popup's own, which reads as a sentence on its own; the slot's name
  // goes in front of it as a label, not run into its first word ("YEAn ink cartridge").
  showPopupWithImage(
      name + kInkNameSeparator + app::text("STRING_ERR_INK"), this,
      app::text("STRING_POPUP_LAYER_BASE_BTN1"), [](engine::Object*) {}, app::ink::errorFrames());
}

// Reached only at kFullBottle or above, since showInkDischarged() disables the picture below that
// and for an unknown level.
void StatusLayer::onClickDrainBottle(engine::Object*) {
  showPopup(
      app::text("STRING_ERR_CHECK_DRAIN_BOTTLE"), this, app::text("STRING_POPUP_LAYER_BASE_BTN1"),
      [](engine::Object*) {}, -1, true);
}

void StatusLayer::interruptMonitor(int code) {
  log("StatusLayer::interruptMonitor(%d)", code);
  // The same wording goes to the band in the tablet list or to the phone's status bar. If the band
  // has not been built yet, setStatusBarStringTable() drops the text.
  std::string text = convErrorCode2StatusAreaShowText(code);
  if (tabletPage)
    setStatusBarStringTable(text);
  else
    setStatusBarString(text);
}
