#include "diagnostics/test_database_scene.h"

#include <functional>
#include <string>
#include <vector>

#include "app/printer_remote_app.h"
#include "diagnostics/developer_scene.h"

namespace {
constexpr const char* kDatabase = "pocketdeck";
constexpr const char* kAddress = "testaddress";
constexpr const char* kPrinter1 = "testPrint1";
constexpr const char* kPrinter2 = "testPrint2";
constexpr int kPreset = 2;
constexpr const char* kPresetName = "testPrint1";
constexpr const char* kRenamedPreset = "modPreset2";
constexpr size_t kNameBuffer = 256;
constexpr int kOk = 0;
constexpr engine::Color4B kCommandColour{100, 100, 100, 255};
constexpr engine::Color4B kSpareColour{242, 242, 242, 255};

using Db = DataCtrlDbModule;

std::string countText(const char* what, int result, int count) {
  return result == kOk ? std::string(what) + " count:" + std::to_string(count)
                       : std::string(what) + " ERROR";
}

std::string nameText(const char* what, int result, const char* name) {
  return result == kOk ? std::string(what) + " :" + name : std::string(what) + " ERROR";
}

std::string doneText(const char* what, int result) {
  return std::string(what) + (result == kOk ? " OK" : " ERROR");
}

struct Command {
  const char* title;
  std::function<std::string(Db&)> run;
};

const std::vector<Command>& commands() {
  static const std::vector<Command> table{
      // The first button's popups carry the second one's texts.
      {"dbGetCountPrinterData",
       [](Db& db) {
         int count = 0;
         int r = db.dbGetCountPrinterData(&count);
         return countText("dbGetCountPrinterDataAtAddress", r, count);
       }},
      {"dbGetCountPrinterDataAtAddress",
       [](Db& db) {
         int count = 0;
         int r = db.dbGetCountPrinterDataAtAddress(&count, kAddress);
         return countText("dbGetCountPrinterDataAtAddress", r, count);
       }},
      {"dbGetNamePrinterDataAtAddress",
       [](Db& db) {
         char name[kNameBuffer] = {};
         int r = db.dbGetNamePrinterDataAtAddress(name, kAddress);
         return nameText("dbGetNamePrinterDataAtAddress", r, name);
       }},
      {"dbAddPrinterData",
       [](Db& db) {
         return doneText("dbAddPrinterData", db.dbAddPrinterData(kAddress, kPrinter1));
       }},
      {"updatePrinterName",
       [](Db& db) {
         return doneText("updatePrinterName", db.updatePrinterName(kAddress, kPrinter2));
       }},
      {"deleteTBL_printerData",
       [](Db& db) { return doneText("delete", db.deleteTBL_printerData()); }},
      {"dbGetCountPresetData",
       [](Db& db) {
         int count = 0;
         int r = db.dbGetCountPresetData(&count, kAddress);
         return countText("dbGetCountPresetData", r, count);
       }},
      {"dbGetNamePresetDataAtIndex",
       [](Db& db) {
         char name[kNameBuffer] = {};
         int r = db.dbGetNamePresetDataAtIndex(name, kAddress, kPreset);
         return nameText("dbGetNamePresetDataAtIndex", r, name);
       }},
      {"dbAddPresetData",
       [](Db& db) {
         return doneText("dbAddPresetData", db.dbAddPresetData(kAddress, kPreset, kPresetName));
       }},
      {"updatePresetName",
       [](Db& db) {
         return doneText("updatePresetName",
                         db.updatePresetName(kAddress, kPreset, kRenamedPreset));
       }},
      {"deleteTBL_presetData",
       [](Db& db) { return doneText("delete", db.deleteTBL_presetData()); }},
      {"getPresetNameArray",
       [](Db& db) {
         std::vector<std::string> names = db.getPresetNameArray(kAddress);
         return names.size() > static_cast<size_t>(kPreset)
                    ? names[kPreset]
                    : std::string("getPresetNameArray ERROR");
       }},
  };
  return table;
}
}  // namespace

engine::Scene* TestDataBaseScene::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (auto* layer = engine::make<TestDataBaseScene>()) scene->addChild(layer);
  return scene;
}

TestDataBaseScene::~TestDataBaseScene() { removeAllChildren(); }

bool TestDataBaseScene::init() {
  if (!engine::Layer::init()) return false;
  float titleHeight = diagnostics::addTitle(this, "<TestDatabaseScene クリックで戻る>");
  engine::Size visible = diagnostics::visibleSize();
  engine::Size area{visible.width, visible.height - titleHeight};
  addChild(engine::ColorLayer::create(kCommandColour, area), 0, kCommandAreaTag);
  auto* spare = engine::ColorLayer::create(kSpareColour, area);
  spare->setVisible(false);
  addChild(spare, 0, kSpareAreaTag);
  createCommandLayer();
  return true;
}

void TestDataBaseScene::createCommandLayer() {
  std::vector<std::pair<std::string, engine::MenuItem::Callback>> items;
  for (size_t i = 0; i < commands().size(); ++i)
    items.push_back({commands()[i].title, [this, i](engine::Object*) { onClick(i); }});
  diagnostics::addCommandMenu(getChildByTag(kCommandAreaTag), items);
}

void TestDataBaseScene::showPopupMessage(const std::string& message) {
  diagnostics::showPopupMessage(this, message);
}

void TestDataBaseScene::onClick(size_t index) {
  if (index >= commands().size()) return;
  DataCtrlDbModule* db = PrinterRemoteApp::get()->getDataBase();
  db->dbInitialize(kDatabase);
  showPopupMessage(commands()[index].run(*db));
  db->dbFinalize();
}
