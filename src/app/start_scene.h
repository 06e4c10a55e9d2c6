// The connection screen: starts the Bluetooth LE device, searches for printers, lists the
// supported ones under their nicknames, and connects to the one tapped; once it is connected and
// quickly initialised the main menu of the layout replaces it. Each row's info button opens the
// system-information screen of that printer instead.
//
// Ownership: the only child of its scene. Thread: engine thread only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/scene.h"

class StartScene : public engine::ColorLayer {
 public:
  static constexpr int kListTag = 101, kUpdateMenuTag = 100;
  static constexpr int kRowTagBase = 1000, kInfoTagBase = 2000;
  static constexpr float kListOnlySearchDelay = 0.5f;

  static engine::Scene* createScene(bool startDevice);
  static StartScene* create(bool startDevice);

  bool init() override;
  void onEnterDone() override;
  void onExit() override;
  void createLayer();
  void setTopNavigationbar();
  void setPrinterList(const std::vector<std::string>& names);
  void callbackStatus(int status);
  void onUpdate(engine::Object* sender);
  void onSelectPrinter(engine::Object* sender);
  void onShowPrinterInfo(engine::Object* sender);
  void onConnectError();
  void showPopupMessage(const std::string& text);
  static bool isSupportedDecive(const std::string& key);

  const std::vector<std::string>& printers() const { return foundPrinters_; }
  // A printer tapped here is being connected or initialised.
  bool joining() const { return joining_; }

 private:
  bool tablet() const;
  void connect(size_t row);
  float barHeight() const;

  bool layerBuilt_ = false;
  bool listOnly_ = false;
  bool searchStarted_ = false;
  // A connection attempt is under way; its failure, whatever status it ends with, is told.
  bool connecting_ = false;
  // A printer is being connected and then initialised: the busy indicator is the connection's
  // until the main menu replaces this screen, or until the attempt fails.
  bool joining_ = false;
  std::vector<std::string> foundPrinters_;
};
