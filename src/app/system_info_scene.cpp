/*
 * Connects to one listed printer, reads its values in a chain and shows them on a page that is
 * built twice: in init with the stored nickname and the fields' defaults, and again when the last
 * read has ended. Control runs from init through Connect and the status call-back to
 * CommandInitialize, then through read(0) to read(8), with the steps handed on by posts to the
 * stage. One table ties each read command to the field it fills, and createPage walks the same
 * table for its rows. Call-backs that touch the screen hold a weak pointer, since an answer may
 * come after it has gone.
 */
#include "app/system_info_scene.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/header.h"
#include "app/printer_pictures.h"
#include "app/printer_remote_app.h"
#include "app/start_scene.h"
#include "app/texts.h"
#include "engine/device.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "printer/bridge/indicator_plugin.h"
#include "printer/bridge/utility_plugin.h"
#include "widgets/one_line_label.h"
#include "widgets/page_layer.h"
#include "widgets/popup_plugin.h"

namespace {
// Status values as callbackStatus sorts them: 1 goes on to initialising, 2 and -1 both lead to the
// connection error popup, and other values are ignored.
constexpr int kConnected = 1, kDisconnected = 2, kFailed = -1;
constexpr size_t kBuffer = 256;
constexpr engine::Color4B kBody{85, 85, 85, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr engine::Color4B kPanel{242, 242, 242, 255};
constexpr engine::Color4B kTitle{30, 145, 218, 255};
constexpr float kNicknameLeft = 72, kNicknameSize = 52, kNicknameRowMiddle = 72;
constexpr float kNicknameGap = 24;  // points between the nickname and its edit button

PrinterCtrlPlugin* ctl() { return PrinterRemoteApp::get()->getPrinterCtrl(); }

using Read = void (PrinterCtrlPlugin::*)(engine::Node*, PrinterCtrlPlugin::DoneText);
// One step of the read chain: the command to call, the string member its answer goes into, and
// whether the answer has to be converted from Shift-JIS to UTF-8 first.
struct Value {
  Read read;
  std::string SystemInfoScene::*field;
  bool shiftJis;
};
// The order counts twice: read() asks in it, and createPage() numbers the row headings by it. An
// entry added or moved here needs its heading text at the matching number.
const Value kValues[] = {
    {&PrinterCtrlPlugin::CommandOtherSystemInfoModel, &SystemInfoScene::model, false},
    {&PrinterCtrlPlugin::CommandOtherSystemInfoSerialNo, &SystemInfoScene::serial, false},
    {&PrinterCtrlPlugin::CommandOtherSystemInfoInk, &SystemInfoScene::inkName, true},
    {&PrinterCtrlPlugin::CommandOtherSystemInfoFirmWare, &SystemInfoScene::firmware, false},
    {&PrinterCtrlPlugin::CommandOtherSystemInfoNetGetIPAddress, &SystemInfoScene::networkIP, false},
    {&PrinterCtrlPlugin::CommandOtherSystemInfoNetGetSubnetMask, &SystemInfoScene::networkSubnet,
     false},
    {&PrinterCtrlPlugin::CommandOtherSystemInfoNetGetGatewayAddr,
     &SystemInfoScene::networkDefaultGW, false},
    {&PrinterCtrlPlugin::CommandOtherSystemInfoNetMACAddress, &SystemInfoScene::networkMacAddr,
     false},
};

// The buffer starts zeroed, so a key for which nothing is written gives an empty nickname. strnlen
// keeps the copy inside the buffer even if a name fills it without a terminator.
std::string storedNickname(const std::string& key) {
  char buffer[kBuffer] = {};
  DataCtrlDbModule* db = PrinterRemoteApp::get()->getDataBase();
  db->dbInitialize("pocketdeck");
  db->dbGetNamePrinterDataAtAddress(buffer, key);
  db->dbFinalize();
  return std::string(buffer, strnlen(buffer, kBuffer));
}
}  // namespace

engine::Scene* SystemInfoScene::createScene(const std::string& key) {
  engine::Scene* scene = engine::Scene::create();
  if (SystemInfoScene* layer = create(key)) scene->addChild(layer);
  return scene;
}

SystemInfoScene* SystemInfoScene::create(const std::string& key) {
  auto* screen = new SystemInfoScene();
  screen->printerKey = key;
  if (!screen->init()) {
    screen->release();
    return nullptr;
  }
  screen->autorelease();
  return screen;
}

bool SystemInfoScene::tablet() const { return PrinterRemoteApp::get()->IsTabletUI(); }

bool SystemInfoScene::isValue(const char* text) {
  // The leading number cut to a whole one, compared as it stands: a long run of digits (a serial
  // number) is beyond any int, and turning it into one is undefined.
  return text && std::trunc(std::atof(text)) >= printer::kLowestSuccess;
}

bool SystemInfoScene::init() {
  setColor(tablet() ? kWhite : kPanel);
  if (!engine::ColorLayer::init()) return false;
  // Built before the connection is tried, so the nickname, the picture and the default values are
  // on screen while the printer is being read.
  createPage();
  setTopNavigationbar();
  engine::Weak<SystemInfoScene> self(this);
  // Registered before Connect, so that a status reported during the attempt is not missed. The
  // screen itself is the key under which onExit removes the call-back.
  ctl()->RegisterCallbackEvent(
      this,
      [self](int status) {
        if (self) self->callbackStatus(status);
      },
      -1);
  // On success the indicator stays up until the read chain ends or an error path hides it. On
  // failure the popup is posted, not opened here, because init is still running and the screen is
  // not in its scene yet.
  if (ctl()->Connect(printerKey)) {
    IndicatorPlugin::show(app::text("STRING_SCENE_SYSTEM_INFO_INDICATOR_MSG").c_str(), true);
  } else {
    engine::Stage::get().post(this, [self] {
      if (self) self->onConnectError();
    });
  }
  return true;
}

void SystemInfoScene::onExit() {
  // The screen may outlive the application object when the process ends.
  if (PrinterRemoteApp* app = PrinterRemoteApp::get())
    app->getPrinterCtrl()->RemoveCallbackEvent(this);
  engine::ColorLayer::onExit();
}

// Only sorts the status and posts the follow-up, so the next command or popup does not start from
// inside the plugin's own call-back.
void SystemInfoScene::callbackStatus(int status) {
  engine::Weak<SystemInfoScene> self(this);
  if (status == kConnected) {
    engine::Stage::get().post(this, [self] {
      if (self) self->onConnectSuccess();
    });
  } else if (status == kDisconnected || status == kFailed) {
    engine::Stage::get().post(this, [self] {
      if (self) self->onConnectError();
    });
  }
}

// Initialises the printer, checks its compatibility and only then starts the read chain. Both
// early ways out hide the indicator themselves, because the end of the chain, which would
// otherwise do it, is not reached.
void SystemInfoScene::onConnectSuccess() {
  engine::Weak<SystemInfoScene> self(this);
  ctl()->CommandInitialize(
      this,
      [self](int r) {
        if (!self) return;
        if (printer::isError(r)) {
          IndicatorPlugin::hide();
          return;
        }
        if (!ctl()->checkCompatibility()) {
          IndicatorPlugin::hide();
          // The popup's button leaves for the start screen through onGotoStart, which also
          // disconnects, so no values are read from a printer that failed the check.
          self->showPopupMessage(app::text("STRING_ERR_COMPATIBLE_FIRM"),
                                 [self](engine::Object* s) {
                                   if (self) self->onGotoStart(s);
                                 });
          return;
        }
        engine::Stage::get().post(self.get(), [self] { self->read(0); });
      },
      false);
}

// One link of the chain: it asks for value `index`, and the answer posts the link after it. With
// eight table entries, read(8) asks for nothing; it rebuilds the page from the filled fields and
// takes the indicator down.
void SystemInfoScene::read(size_t index) {
  if (index >= std::size(kValues)) {
    createPage();
    IndicatorPlugin::hide();
    return;
  }
  // The call-back may keep this reference because the table is a constant at namespace scope and
  // outlives any pending answer.
  const Value& v = kValues[index];
  engine::Weak<SystemInfoScene> self(this);
  (ctl()->*v.read)(this, [self, &v, index](const char* text) {
    if (!self) return;
    if (isValue(text)) {
      if (v.shiftJis) {
        char buffer[kBuffer] = {};
        UtilityPlugin::convSJIStoUTF8(text, buffer, kBuffer);
        self.get()->*v.field = std::string(buffer, strnlen(buffer, kBuffer));
      } else {
        self.get()->*v.field = text;
      }
    }
    // Posted instead of called directly, so that each answer's call-back can return before the
    // next command is sent and the eight reads do not nest inside one another.
    engine::Stage::get().post(self.get(), [self, index] { self->read(index + 1); });
  });
}

// Reached from a failed Connect as well as from a later loss of the connection, so the indicator
// may be up or not. The popup's button does nothing more: the page stays with what it shows, and
// the back button leads out.
void SystemInfoScene::onConnectError() {
  IndicatorPlugin::hide();
  showPopupMessage(app::text("STRING_POPUP_SCENE_SYSTEM_INFO_MSG1"), [](engine::Object*) {});
}

void SystemInfoScene::showPopupMessage(const std::string& text,
                                       std::function<void(engine::Object*)> fn) {
  // The order 10001 puts the popup above the page and the tablet's panel, which are both added at
  // 0.
  addChild(PopupPlugin::create(text, this, app::text("STRING_POPUP_SCENE_SYSTEM_INFO_BTN2"),
                               std::move(fn)),
           10001);
}

void SystemInfoScene::setTopNavigationbar() {
  engine::Weak<SystemInfoScene> self(this);
  app::HeaderLook look;
  look.title = app::text("STRING_APPLICATION_TITLE_NAME");
  // The same two heights are taken off the page in createPage, so they have to be changed together
  // or the page and the bar no longer meet.
  look.barHeight = tablet() ? 146.f : 168.f;
  look.stretched = true;
  look.tablet = tablet();
  look.left = app::HeaderButton{"images/btn_back.png", "images/btn_back_s.png",
                                [self](engine::Object* s) {
                                  if (self) self->onGotoStart(s);
                                },
                                kBackMenuTag};
  addChild(app::createHeader(look));
}

engine::Node* SystemInfoScene::createInfoArea(const std::string& text, int width) {
  auto* row = engine::Sprite::createSolid({static_cast<float>(width), 100}, kWhite);
  row->setAnchor({0.5f, 1});
  auto* l = engine::Label::create(text, "arial", 52);
  l->setColor(kBody);
  // The label is placed by its centre, so half its width is added to keep the left edge at 72
  // whatever the text: a label 200 wide is centred at 172.
  l->setPosition({l->size().width * 0.5f + 72, 50});
  row->addChild(l);
  return row;
}

void SystemInfoScene::createPage() {
  // The old page goes first, as the new one takes the same tag. Its nickname label goes with it,
  // which is why nicknameLabel is set again further down.
  if (engine::Node* old = getChildByTag(kPageTag)) old->removeFromParent();
  bool tab = tablet();
  engine::Size v = engine::Stage::get().designSize();
  float n = tab ? 146 : 168;
  // The 184 is twice the tablet margin of 92, so the rows fill the space between the margins; on a
  // phone they run across the whole width.
  int W = static_cast<int>(tab ? v.width - 184 : v.width);
  int margin = tab ? 92 : 48;
  // The tablet's grey panel behind the page, made once however often the page is rebuilt.
  if (tab && !getChildByTag(kPanelTag)) {
    // Leaves 60 points free at the left, right and bottom and 146 for the bar at the top. With a
    // design height of 1536 the panel is 1330 high and its centre lies at 665 + 60 = 725.
    engine::Size s{v.width - 120, v.height - 60 - 146};
    auto* back = engine::Sprite::createSolid(s, kPanel);
    back->setPosition({v.width * 0.5f, s.height * 0.5f + 60});
    addChild(back, 0, kPanelTag);
  }
  auto* nickRow = engine::Sprite::createSolid({static_cast<float>(W), 144}, kWhite);
  nickRow->setAnchor({0.5f, 1});
  engine::Weak<SystemInfoScene> self(this);
  auto* edit = engine::SpriteItem::create(engine::Sprite::create("images/btn_write.png"),
                                          engine::Sprite::create("images/btn_write_s.png"), nullptr,
                                          [self](engine::Object* s) {
                                            if (self) self->onModNickName(s);
                                          });
  auto* editMenu = engine::Menu::create({edit});
  editMenu->setPosition({W - edit->size().width * 0.5f - 12, 72});
  nickRow->addChild(editMenu);
  // What the row has left after the left inset, the button with its 12 points to the edge, and the
  // gap. A row 1080 wide with a button of 100 leaves 1080 - 72 - 112 - 24 = 872. It must be set
  // before showNickname, which cuts the text to it.
  nicknameRoom_ = W - kNicknameLeft - (edit->size().width + 12) - kNicknameGap;
  nicknameLabel = engine::Label::create("", "arial", kNicknameSize);
  nicknameLabel->setColor(kBody);
  // Read from the database at each build, so a nickname changed while the values were still being
  // read survives the rebuild at the end of the chain.
  showNickname(storedNickname(printerKey));
  nickRow->addChild(nicknameLabel);

  std::string file;
  app::printerPicture(printerKey, &file);
  auto* picture = engine::Sprite::create(file);
  picture->setAnchor({0.5f, 1});

  std::vector<PageLayer::_st_page_item> items = {
      PageLayer::TOP_GAP(tab, 60),
      PageLayer::TITLE_LABEL(tab, app::text("STRING_SCENE_SYSTEM_INFO_TXT1"), 64, kTitle),
      PageLayer::GAP(60),
      PageLayer::CUSTOM(picture),
      PageLayer::GAP(60),
      PageLayer::GAP(40),
  };
  std::vector<engine::Node*> rows = {nickRow};
  for (const Value& value : kValues) rows.push_back(createInfoArea(this->*value.field, W));
  for (size_t i = 0; i < rows.size(); ++i) {
    // Text 1 is the page title, so headings start at 2: the nickname in row 0 takes TXT2, the
    // model TXT3 and the MAC address in row 8 TXT10.
    std::string heading = "STRING_SCENE_SYSTEM_INFO_TXT" + std::to_string(i + 2);
    items.push_back(PageLayer::LABEL(app::text(heading.c_str()), 42, kBody));
    items.push_back(PageLayer::GAP(40));
    items.push_back(PageLayer::CUSTOM(rows[i]));
    items.push_back(PageLayer::GAP(i + 1 < rows.size() ? 40 : 100));
  }
  auto* page = PageLayer::create(this, tab, {v.width, v.height - n}, margin, items);
  if (!page) return;
  page->setPosition({0, 0});
  addChild(page, 0, kPageTag);
}

// The position is worked out after the text is set, because the width of the cut text decides
// where the label's centre has to be for a fixed left edge.
void SystemInfoScene::showNickname(const std::string& name) {
  nickname = name;
  engine::Label* l = nicknameLabel;
  l->setString(kit::fitOneLine(name, "arial", kNicknameSize, nicknameRoom_));
  l->setPosition({l->size().width * 0.5f + kNicknameLeft, kNicknameRowMiddle});
}

void SystemInfoScene::onGotoStart(engine::Object*) {
  // Nothing waits for the disconnect to end: its call-back is empty and the scene is replaced at
  // once.
  ctl()->Disconnect([] {});
  engine::Stage::get().replaceScene(StartScene::createScene(false));
}

void SystemInfoScene::onModNickName(engine::Object*) {
  if (!nicknameLabel) return;
  engine::Weak<SystemInfoScene> self(this);
  // The edit box starts with the whole stored nickname, not with the label's text, which may be
  // cut; otherwise confirming without a change would store the shortened name.
  auto* popup = PopupPlugin::createWithEditBox(
      app::text("STRING_POPUP_SCENE_SYSTEM_INFO_MSG2"), this,
      app::text("STRING_POPUP_SCENE_SYSTEM_INFO_BTN1"), [](engine::Object*) {},
      app::text("STRING_POPUP_SCENE_SYSTEM_INFO_BTN2"),
      [self](engine::Object* sender) {
        auto* p = dynamic_cast<PopupPlugin*>(sender);
        if (!self || !p) return;
        std::string name = p->getEditText();
        engine::logf(engine::LogLevel::Debug, "SystemInfoScene", "text = %s", name.c_str());
        if (!self->nicknameLabel) return;
        // The label is updated in place, so the page need not be rebuilt, and the name then goes
        // to the database under the printer's key for the next build to find.
        self->showNickname(name);
        DataCtrlDbModule* db = PrinterRemoteApp::get()->getDataBase();
        db->dbInitialize("pocketdeck");
        db->updatePrinterName(self->printerKey, name);
        db->dbFinalize();
      },
      nickname, DataCtrlDbModule::kNameMaxBytes);
  addChild(popup, 10001);
}
