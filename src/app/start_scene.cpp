/*
 * Drives the printer search from device start-up to a live connection. init() registers
 * callbackStatus() with the printer controller and then starts the device or, for a list-only
 * screen, schedules a search; from there the status codes move things on, from ready to search,
 * list, connect and initialise. foundPrinters_ is the shared state: a finished search fills it,
 * setPrinterList() draws a row for each name looked up for it, and the row's tag holds the index
 * that leads a tap back to its key. Callbacks hold the screen weakly, since a reply may come after
 * another scene has replaced it.
 */
#include "app/start_scene.h"
#include "app/page_ids.h"

#include "app/header.h"
#include "app/printer_pictures.h"
#include "app/printer_remote_app.h"
#include "app/system_info_scene.h"
#include "app/tablet_scene.h"
#include "app/texts.h"
#include "app/top_scene.h"
#include "engine/label.h"
#include "engine/nine_slice.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "printer/bridge/indicator_plugin.h"
#include "printer/models.h"
#include "widgets/list_menu.h"
#include "widgets/one_line_label.h"
#include "widgets/popup_plugin.h"
#include "widgets/scroll_layer.h"

namespace {
// The codes callbackStatus() receives, matched by value in its switch; a code not listed here has
// no effect there.
constexpr int kConnected = 1, kDisconnected = 2, kFailed = -1, kReady = 5, kSearchDone = 6,
              kNotReady = -3;
constexpr engine::Color4B kHeading{30, 145, 218, 255};
constexpr engine::Color4B kBody{85, 85, 85, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr engine::Color4B kPanel{242, 242, 242, 255};
// The tablet panel leaves 60 points free below it and 120 across, which centring splits into 60 on
// each side.
constexpr float kTabletFrame = 60, kTabletFrameSides = 120;
constexpr float kNameGap = 24;  // points between a printer's name and its info button

PrinterCtrlPlugin* ctl() { return PrinterRemoteApp::get()->getPrinterCtrl(); }

engine::Label* label(const std::string& text, float size, engine::Color4B colour, float wrap = 0) {
  auto* l = engine::Label::create(text, "Arial", size, {wrap, 0});
  l->setColor(colour);
  return l;
}
}  // namespace

engine::Scene* StartScene::createScene(bool startDevice) {
  engine::Scene* scene = engine::Scene::create();
  if (StartScene* layer = create(startDevice)) scene->addChild(layer);
  return scene;
}

StartScene* StartScene::create(bool startDevice) {
  auto* screen = new StartScene();
  // Must be set before init(), which reads it to choose between a delayed search and starting the
  // device.
  screen->listOnly_ = !startDevice;
  if (!screen->init()) {
    screen->release();
    return nullptr;
  }
  screen->autorelease();
  // Does nothing if init() or a status has already built the layer. When startDevice() succeeds
  // and no status has come yet, this is the call that puts up the empty list and the header.
  screen->createLayer();
  return screen;
}

bool StartScene::tablet() const { return PrinterRemoteApp::get()->IsTabletUI(); }
float StartScene::barHeight() const { return tablet() ? 146 : 168; }

bool StartScene::init() {
  setColor(tablet() ? kWhite : kPanel);
  ctl()->CommandResetVariable();
  if (!engine::ColorLayer::init()) return false;
  engine::Size v = engine::Stage::get().designSize();
  if (tablet()) {
    // 146 is the tablet value of barHeight(). With a design height of 2048 the panel is 2048 - 60
    // - 146 = 1842 high and centred at 921 + 60 = 981, so it reaches from 60 up to 1902, where the
    // bar begins.
    engine::Size s{v.width - kTabletFrameSides, v.height - kTabletFrame - 146};
    auto* back = engine::Sprite::createSolid(s, kPanel);
    back->setPosition({v.width * 0.5f, s.height * 0.5f + kTabletFrame});
    addChild(back);
  }
  engine::Weak<StartScene> self(this);
  // Registered before startDevice(), so that a status sent during start-up finds its receiver. The
  // screen's pointer is the key by which onExit() removes the entry again.
  ctl()->RegisterCallbackEvent(
      this,
      [self](int status) {
        if (self) self->callbackStatus(status);
      },
      -1);
  if (listOnly_) {
    createLayer();
    // A list-only screen does not wait for a ready status: after half a second it searches through
    // the same onUpdate() that the header button uses.
    run(engine::actions::sequence(
        {engine::actions::delay(kListOnlySearchDelay), engine::actions::call([self] {
           if (self) self->onUpdate(nullptr);
         })}));
    return true;
  }
  if (!ctl()->startDevice()) createLayer();
  return true;
}

void StartScene::onEnterDone() {
  engine::ColorLayer::onEnterDone();
  // The list may come in as the application object is going, when the process ends.
  if (PrinterRemoteApp* app = PrinterRemoteApp::get()) app->clearMenuOpenStateList();
}

void StartScene::onExit() {
  // The screen may outlive the application object when the process ends.
  if (PrinterRemoteApp* app = PrinterRemoteApp::get())
    app->getPrinterCtrl()->RemoveCallbackEvent(this);
  engine::ColorLayer::onExit();
}

void StartScene::createLayer() {
  // create(), init() and two of the statuses all lead here. Without the flag each call would add
  // another header and replace the rows already listed with an empty list.
  if (layerBuilt_) return;
  layerBuilt_ = true;
  setPrinterList({});
  setTopNavigationbar();
}

void StartScene::setTopNavigationbar() {
  engine::Weak<StartScene> self(this);
  app::HeaderLook look;
  look.title = app::text("STRING_APPLICATION_TITLE_NAME");
  look.barHeight = barHeight();
  look.stretched = true;
  look.tablet = tablet();
  look.right = app::HeaderButton{"images/btn_update.png", "images/btn_update_s.png",
                                 [self](engine::Object* s) {
                                   if (self) self->onUpdate(s);
                                 },
                                 kUpdateMenuTag};
  addChild(app::createHeader(look));
}

void StartScene::setPrinterList(const std::vector<std::string>& names) {
  // Each search result builds the whole list anew, so the previous one has to go first or the two
  // would lie on top of each other.
  if (engine::Node* old = getChildByTag(kListTag)) old->removeFromParent();
  bool tab = tablet();
  engine::Size v = engine::Stage::get().designSize();
  float n = barHeight(), t = tab ? kTabletFrame : 0;
  float W = v.width, H = v.height - n - t;
  auto* list = ScrollLayer::create();
  list->setSize({W, H});
  list->setPosition({W * 0.5f, H * 0.5f + t});
  list->clipToBounds(true);
  addChild(list, 0, kListTag);
  engine::Node* content = list->getScrollLayer();

  auto* heading = label(app::text("STRING_SCENE_START_TXT1"), 64, kHeading);
  engine::Size hs = heading->size();
  // y grows upward, while the layout is reckoned downward from the top, hence the "H - ..." in the
  // positions. h is the depth at which the heading ends and m the side margin of the explanation.
  float h, m;
  if (tab) {
    engine::Size band{v.width, hs.height + 120};
    auto* white = engine::Sprite::createSolid(band, kWhite);
    white->setPosition({band.width * 0.5f, H - band.height * 0.5f});
    content->addChild(white);
    heading->setPosition({hs.width * 0.5f + 92, band.height * 0.5f});
    white->addChild(heading);
    h = band.height;
    m = 140;
  } else {
    heading->setPosition({hs.width * 0.5f + 48, H - (hs.height * 0.5f + 60)});
    content->addChild(heading);
    h = hs.height + 60;
    m = 48;
  }
  auto* explanation = label(app::text("STRING_SCENE_START_TXT2"), 52, kBody, v.width - 2 * m);
  engine::Size es = explanation->size();
  explanation->setPosition({es.width * 0.5f + m, H - (h + 40 + es.height * 0.5f)});
  content->addChild(explanation);
  // With no names, as on the first build, the list ends after the heading and the explanation.
  if (names.empty()) return;

  float r = tab ? 345 : 260, a = tab ? 140 : 0;
  engine::Size picture = tab ? engine::Size{438, 245} : engine::Size{354, 200};
  // Depth at which the rows begin: 40 above the explanation, its own height and 60 below it.
  float E = h + es.height + 100;
  engine::Weak<StartScene> self(this);
  for (size_t i = 0; i < names.size(); ++i) {
    engine::Size rs{v.width - 2 * a, r};
    auto* rect = engine::Sprite::createSolid(rs, kWhite);
    std::string file;
    app::printerPicture(names[i], &file);
    engine::Rect pr{{0, 0}, {354, 200}};
    auto* pic = engine::NineSliceSprite::create(file, pr, pr);
    pic->setSize(picture);
    pic->setPosition({picture.width * 0.5f + 48, r * 0.5f});
    rect->addChild(pic);
    auto* info = engine::SpriteItem::create(engine::Sprite::create("images/btn_info.png"),
                                            engine::Sprite::create("images/btn_info_s.png"),
                                            nullptr, [self](engine::Object* s) {
                                              if (self) self->onShowPrinterInfo(s);
                                            });
    // The name the user gave may be long: it ends before the info button.
    float nameLeft = picture.width + 48 + 30;
    // What remains after the button with its 12-point margin, the gap and the name's left edge. On
    // a phone row 1242 wide with a button 100 wide that is 1242 - 112 - 24 - 432 = 674.
    float room = rs.width - (info->size().width + 12) - kNameGap - nameLeft;
    auto* name = kit::createOneLineLabel(names[i], "Arial", 64, room);
    name->setColor(kBody);
    name->setPosition({nameLeft + name->size().width * 0.5f, r * 0.5f});
    rect->addChild(name);
    // Tags carry the row index: for index 3 the info button gets 2003 and the row 1003. The tap
    // handlers subtract the base again.
    info->setTag(kInfoTagBase + static_cast<int>(i));
    auto* infoMenu = engine::Menu::create({info});
    infoMenu->setPosition({rs.width - (info->size().width * 0.5f + 12), r * 0.5f});
    rect->addChild(infoMenu);

    auto* row = engine::SpriteItem::create(rect, rect, nullptr, [self](engine::Object* s) {
      if (self) self->onSelectPrinter(s);
    });
    row->setTag(kRowTagBase + static_cast<int>(i));
    auto* menu = ListMenu::createWithArray({row}, list);
    // Rows are r high with 60 between them. On a phone r is 260, so the centre of the row with
    // index 2 lies 130 + 2 * 320 = 770 below the start of the rows.
    menu->setPosition({a + rs.width * 0.5f, H - E - r * 0.5f - i * (r + 60)});
    content->addChild(menu);
  }
  list->setScrollSize({v.width, E + (r + 60) * names.size()});
  list->scrollToPoint({0, 0});
}

void StartScene::callbackStatus(int status) {
  PrinterCtrlPlugin* c = ctl();
  switch (status) {
    case kReady:
      createLayer();
      // A ready status that comes again, or after onUpdate() has begun a search, must not start
      // another one.
      if (!searchStarted_) {
        searchStarted_ = true;
        c->search();
        IndicatorPlugin::show(app::text("STRING_SCENE_START_INDICATOR_MSG1").c_str(), true);
      }
      break;
    case kSearchDone: {
      // While a printer connects the indicator is the connection's: hidden here, it would let
      // the list take a second tap that closes the link being made.
      if (!joining_) IndicatorPlugin::hide();
      std::vector<std::string> keys = c->getPeripheralList();
      // An empty result keeps the printers of the previous search, which are then listed again. A
      // result with only unsupported printers does clear them.
      if (!keys.empty()) {
        foundPrinters_.clear();
        for (auto& k : keys)
          if (isSupportedDecive(k)) foundPrinters_.push_back(k);
      }
      DataCtrlDbModule* db = PrinterRemoteApp::get()->getDataBase();
      db->dbInitialize("pocketdeck");
      // Rows are drawn from names but opened through foundPrinters_, so name i has to belong to
      // key i.
      std::vector<std::string> names = db->getPrinterNameArray(foundPrinters_);
      setPrinterList(names);
      db->dbFinalize();
      // Connects to the first printer without a tap if the application is set to do so. The
      // joining_ test keeps a further search result from starting a second attempt.
      if (PrinterRemoteApp::get()->connectsByItself() && !foundPrinters_.empty() && !joining_) {
        PrinterRemoteApp::get()->connectedByItself();
        connect(0);
      }
      break;
    }
    case kNotReady:
      createLayer();
      break;
    case kFailed:
    case kDisconnected:
      // A connection's last attempt may end with either; both are its failure.
      if (status == kFailed || connecting_) {
        connecting_ = joining_ = false;
        engine::Weak<StartScene> self(this);
        // Posted rather than called, so that the popup is built outside the controller's callback.
        engine::Stage::get().post(this, [self] {
          if (self) self->onConnectError();
        });
      }
      break;
    case kConnected: {
      // The link is up, so a later kDisconnected no longer counts as a failed attempt. joining_
      // stays set, which keeps a late search result from hiding the indicator or connecting again
      // during initialisation.
      connecting_ = false;
      engine::Weak<StartScene> self(this);
      c->CommandInitialize(
          this,
          [self](int result) {
            IndicatorPlugin::hide();
            PrinterRemoteApp* app = PrinterRemoteApp::get();
            // The result is not judged here: whatever it is, it is handed to the main menu scene
            // that takes over.
            engine::Scene* next;
            if (app->IsTabletUI()) {
              next = TabletScene::createScene(result);
            } else {
              // Stored first, as the router does: the main menu counts the page moves made after
              // it was built as pages asked for besides its own.
              app->storePageID(page::kTopMenu, 0);
              next = TopScene::createScene(result);
            }
            engine::Stage::get().replaceScene(next);
          },
          true);
      break;
    }
    default:
      break;
  }
}

// The sender is not used, which lets init() pass null for its delayed search.
void StartScene::onUpdate(engine::Object*) {
  searchStarted_ = true;
  ctl()->search();
  IndicatorPlugin::show(app::text("STRING_SCENE_START_INDICATOR_MSG1").c_str(), true);
}

void StartScene::onSelectPrinter(engine::Object* sender) {
  auto* item = dynamic_cast<engine::Node*>(sender);
  if (!item || item->tag() < kRowTagBase || foundPrinters_.empty()) return;
  connect(item->tag() - kRowTagBase);
}

void StartScene::connect(size_t row) {
  if (row >= foundPrinters_.size()) return;
  IndicatorPlugin::show(app::text("STRING_SCENE_START_INDICATOR_MSG2").c_str(), true);
  // Set before Connect(), so that a failure reported while that call is still running is taken as
  // this attempt's.
  connecting_ = joining_ = true;
  // On a refusal the flags are taken back at once, without waiting for a status. foundPrinters_ is
  // untouched, so the same row can be tapped again.
  if (!ctl()->Connect(foundPrinters_[row])) {
    connecting_ = joining_ = false;
    engine::Weak<StartScene> self(this);
    engine::Stage::get().post(this, [self] {
      if (self) self->onConnectError();
    });
  }
}

void StartScene::onShowPrinterInfo(engine::Object* sender) {
  auto* item = dynamic_cast<engine::Node*>(sender);
  if (!item || item->tag() < kInfoTagBase) return;
  size_t i = item->tag() - kInfoTagBase;
  if (i >= foundPrinters_.size()) return;
  engine::Stage::get().replaceScene(SystemInfoScene::createScene(foundPrinters_[i]));
}

void StartScene::onConnectError() {
  // The refused call and the failure status both end here, and either may leave the indicator from
  // connect() showing.
  IndicatorPlugin::hide();
  showPopupMessage(app::text("STRING_POPUP_SCENE_START_MSG1"));
}

void StartScene::showPopupMessage(const std::string& text) {
  // 10001 lifts the popup above the list, which is added at 0.
  addChild(PopupPlugin::create(text, this, app::text("STRING_POPUP_SCENE_START_BTN1"),
                               [](engine::Object*) {}),
           10001);
}

// callbackStatus() lets only keys accepted here into foundPrinters_, so neither the rows nor the
// automatic connection can reach another printer.
bool StartScene::isSupportedDecive(const std::string& key) { return printer::models::offered(key); }
