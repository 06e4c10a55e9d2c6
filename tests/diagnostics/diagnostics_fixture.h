// The app with the diagnostics page through the harness: launched, connected to its first
// stand-in printer, then at the page a developer opens by its id.
#pragma once

#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "app/base_layer.h"
#include "app/start_scene.h"
#include "diagnostics/diagnostics_pages.h"

namespace diagtest {

class Diagnostics : public apptest::App {
 public:
  explicit Diagnostics(harness::Options o) : App(std::move(o)) {}

  PrinterRemoteApp* launchAll() {
    PageTable pages;
    StatusLayer::addPages(pages);
    diagnostics::addPages(pages);
    auto made = std::make_unique<PrinterRemoteApp>(std::move(pages));
    app = made.get();
    h.launch(std::move(made));
    return app;
  }
  // Launched with the diagnostics page and connected, at the main menu.
  bool connectAll() {
    launchAll();
    if (!waitForText(h.printer().scanKey(), 15)) {
      // Printers the list leaves out are connected to directly, as the list would.
      if (!find<StartScene>()) return false;
      ctl().Connect(h.printer().scanKey());
    } else if (!tap(h.printer().scanKey())) {
      return false;
    }
    return mainMenuSettles();
  }
};

}  // namespace diagtest
