// What a listed printer reports about itself (model, serial number, ink, firmware, network
// addresses) with its nickname, which the user may change. Opened from the connection screen
// before any main menu exists: it connects and initialises the printer itself, reads the eight
// values one after another, and its back button disconnects.
//
// Ownership: the only child of its scene. Thread: engine thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/scene.h"

class SystemInfoScene : public engine::ColorLayer {
 public:
  static constexpr int kPageTag = 1, kBackMenuTag = 0, kPanelTag = 2;

  static engine::Scene* createScene(const std::string& key);
  static SystemInfoScene* create(const std::string& key);

  bool init() override;
  void onExit() override;
  void createPage();
  void setTopNavigationbar();
  engine::Node* createInfoArea(const std::string& text, int width);
  void callbackStatus(int status);
  void onConnectSuccess();
  void onConnectError();
  void onGotoStart(engine::Object* sender);
  void onModNickName(engine::Object* sender);
  void showPopupMessage(const std::string& text, std::function<void(engine::Object*)> fn);
  // A read text is kept unless it stands for an error.
  static bool isValue(const char* text);

  std::string printerKey;
  engine::Label* nicknameLabel = nullptr;
  std::string nickname;  // whole, as stored; the label shows it cut when it is too wide
  std::string model, serial, inkName, firmware;
  std::string networkIP = "0.0.0.0", networkSubnet = "0.0.0.0", networkDefaultGW = "0.0.0.0";
  std::string networkMacAddr;

 private:
  // Shows `name` in the nickname label, cut to end before the edit button, and keeps it whole.
  void showNickname(const std::string& name);
  // Reads value `index` of the eight and goes on with the next.
  void read(size_t index);
  bool tablet() const;
  float nicknameRoom_ = 0;  // points the nickname may take on its row
};
