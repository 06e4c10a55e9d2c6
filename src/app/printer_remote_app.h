// The application object: picks the phone or tablet layout once at launch, owns the printer
// controller and the local database for the life of the process, runs the splash, and keeps the
// navigation state that must outlive any one screen (the current page id, the page-move lock, the
// phone main menu's open groups and scroll position).
//
// Ownership: the host owns the one instance (engine::makeApplication); it owns the controller,
// the database module and the page table.
// Thread: engine thread only.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "app/page_table.h"
#include "engine/application.h"
#include "engine/object.h"
#include "printer/printer_ctrl_plugin.h"
#include "services/data_ctrl_db_module.h"

using printer::PrinterCtrlPlugin;

class PrinterRemoteApp : public engine::Application {
 public:
  static constexpr float kPhoneDesignWidth = 1080;
  static constexpr float kTabletDesignWidth = 2560;
  static constexpr float kFrameInterval = 1.f / 60;

  explicit PrinterRemoteApp(PageTable pages);
  ~PrinterRemoteApp() override;

  // The running application object; null when none exists or it is not this class.
  static PrinterRemoteApp* get();

  engine::GLContextAttributes glContextAttributes() override;
  bool launched() override;
  void enteredBackground() override;
  void enteredForeground() override;
  std::vector<Stop> screenshotStops() override;

  void initalizePlugins();
  PrinterCtrlPlugin* getPrinterCtrl() const { return printerCtrl_.get(); }
  DataCtrlDbModule* getDataBase() const { return dataBase_.get(); }
  bool IsTabletUI() const { return tabletUI_; }
  // Between the enter-background and the enter-foreground handlers.
  bool inBackground() const { return inBackground_; }
  const PageTable& pages() const { return pages_; }

  // Every page move the router makes stores its page here, whichever way it was asked for.
  void storePageID(int main, int sub);
  void getCurrentPageID(int* main, int* sub) const;
  // The page moves stored so far: a screen that compares two readings knows whether any page was
  // asked for in between.
  unsigned pageMoves() const { return pageMoves_; }
  bool getPageMoveLocked() const { return pageMoveLocked_; }
  void setPageMoveLocked(bool locked) { pageMoveLocked_ = locked; }

  // For a host's start-up option: connect to the first printer listed and open page (main, sub)
  // through the main menu's open chain, once. The way to pages that no menu offers.
  void openPageOnConnect(int main, int sub) { startPage_ = {main, sub}; }
  bool connectsByItself() const { return startPage_.has_value() && !startPageTaken_; }
  void connectedByItself() { startPageTaken_ = true; }
  // The page asked for, once.
  std::optional<std::pair<int, int>> takeStartPage();

  float getMenuPosY() const { return menuPosY_; }
  void setMenuPosY(float y) { menuPosY_ = y; }
  std::vector<bool> getMenuOpenStateList() const { return menuOpenStateList_; }
  void setMenuOpenStateList(std::vector<bool> list);
  void clearMenuOpenStateList();

 private:
  PageTable pages_;
  engine::Ref<PrinterCtrlPlugin> printerCtrl_;
  engine::Ref<DataCtrlDbModule> dataBase_;
  bool tabletUI_ = false;
  int mainPageID_ = 0;
  int subPageID_ = 0;
  unsigned pageMoves_ = 0;
  bool pageMoveLocked_ = false;
  bool inBackground_ = false;
  float menuPosY_ = 0;
  std::vector<bool> menuOpenStateList_;
  std::optional<std::pair<int, int>> startPage_;
  bool startPageTaken_ = false;
};
