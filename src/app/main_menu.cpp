/*
 * Builds the accordion menu from the row tables and carries a tap through the open chain. movePage
 * numbers the chain and asks whether the printer is initialised; if not, the panel must be idle
 * before an initialisation is sent. doMovePage of the concrete screen then leads to moveWhenIdle,
 * which hands the page to the router. The chain's number and the router's move count together tell
 * a page the user asked for from the one the screen opened by itself.
 */
#include "app/main_menu.h"

#include <string>
#include <vector>

#include "app/error_popups.h"
#include "app/main_menu_rows.h"
#include "app/printer_remote_app.h"
#include "app/texts.h"
#include "engine/stage.h"
#include "widgets/active_menu_layer.h"

namespace {
unsigned routerMoves() {
  PrinterRemoteApp* app = PrinterRemoteApp::get();
  return app ? app->pageMoves() : 0;
}
}  // namespace

// The router counts a move before it creates the new scene, so the move that led here is already
// in this reading and is not taken for a later request.
MainMenuLayer::MainMenuLayer() : routerMoves_(routerMoves()) {}

ActiveMenuLayer* MainMenuLayer::createActiveMenuLayer(engine::Layer* owner, engine::Size size) {
  using namespace app::menu;
  bool tablet = isTabletMenu();
  Variant variant = variantOf(*printerCtrl());
  // The records hold plain pointers, read while the menu is built.
  std::vector<std::string> titles;
  // Growing the vector would move the strings and leave the records with dangling title pointers,
  // so the room must cover every title: at present 6 groups and 45 rows, 51 of 64.
  titles.reserve(64);
  auto title = [&](const char* key) {
    titles.push_back(app::text(key));
    return titles.back().c_str();
  };
  engine::Weak<MainMenuLayer> self(this);
  auto open = [self](int main, int sub, bool direct) {
    return [self, main, sub, direct](engine::Object*) {
      if (!self) return;
      if (direct)
        BaseLayer::movePage(main, sub, nullptr);
      else
        self->movePage(main, sub);
    };
  };
  std::vector<ActiveMenuLayer::_st_activemenu_list> list;
  for (const Group& g : groups()) {
    ActiveMenuLayer::_st_activemenu_list row{g.icon, title(g.title), {}, {}};
    if (g.rows.empty()) row.callback = open(g.main, 0, false);
    for (const Row& r : g.rows) {
      if (!shown(r, variant, tablet)) continue;
      row.items.push_back({title(r.title), open(r.main, r.sub, r.phoneDirect && !tablet)});
    }
    list.push_back(std::move(row));
  }
  return ActiveMenuLayer::create(owner, size, list, tablet);
}

void MainMenuLayer::movePage(int main, int sub) {
  engine::Weak<MainMenuLayer> self(this);
  const unsigned request = ++pageRequests_;
  printerCtrl()->CommandGetIsInitialize(this, [self, main, sub, request](int initialised) {
    if (!self) return;
    engine::Stage::get().post(self.get(), [self, main, sub, request, initialised] {
      if (self->givesWay(request)) return;
      if (initialised == 1)
        self->doMovePage(main, sub, request);
      else
        self->initializePrinterCommandByMovePage(main, sub, request);
    });
  });
}

void MainMenuLayer::openOwnPage(int main, int sub) {
  // An earlier chain or router move since construction, even a finished one, keeps the screen's
  // own page closed.
  if (pageAskedBesides(0)) return;
  movePage(main, sub);
  ownRequest_ = pageRequests_;
}

bool MainMenuLayer::pageAskedBesides(unsigned request) const {
  return pageRequests_ != request || routerMoves() != routerMoves_;
}

// Example: the own chain is 1, then a tap starts chain 2. Chain 1 gives way because 2 differs from
// 1; chain 2 goes on because it is not ownRequest_.
bool MainMenuLayer::givesWay(unsigned request) const {
  return request == ownRequest_ && pageAskedBesides(request);
}

void MainMenuLayer::initializePrinterCommandByMovePage(int main, int sub, unsigned request) {
  engine::Weak<MainMenuLayer> self(this);
  printerCtrl()->CommandGetPanelState(this, [self, main, sub, request](int state) {
    if (!self) return;
    engine::Stage::get().post(self.get(), [self, main, sub, request, state] {
      if (printer::isError(state) && !app::isIdle(state)) {
        self->showErrorPopup(state, true);
        return;
      }
      // A panel that is busy without an error ends the chain here with no message.
      if (!app::isIdle(state)) return;
      self->showIndicator(app::text(self->isTabletMenu() ? "STRING_SCENE_TABLE_INDICATOR_MSG"
                                                         : "STRING_SCENE_TOP_INDICATOR_MSG"));
      printerCtrl()->CommandInitialize(
          self.get(), app::unlessCutShort([self, main, sub, request](int result) {
            engine::Stage::get().post(self.get(), [self, main, sub, request, result] {
              hideIndicator();
              if (printer::isError(result)) {
                self->showErrorPopup(result, true);
                return;
              }
              if (self->givesWay(request)) return;
              self->doMovePage(main, sub, request);
            });
          }),
          false);
    });
  });
}

void MainMenuLayer::moveWhenIdle(int main, int sub, engine::Layer* tabletLayer, unsigned request) {
  engine::Weak<MainMenuLayer> self(this);
  engine::Weak<engine::Layer> layer(tabletLayer);
  printerCtrl()->CommandGetPanelState(this, [self, main, sub, layer, request](int state) {
    if (!self) return;
    // The screen's own first page gives way to a page the user asked for while it was on its
    // way: building both would read the printer twice, or hide the user's page behind it.
    if (self->givesWay(request)) return;
    // Unlike the initialise step, a panel that is not idle brings up the popup here, error or not.
    if (app::isIdle(state))
      BaseLayer::movePage(main, sub, layer.get());
    else
      self->showErrorPopup(state, true);
  });
}

// Taking the page clears it, so a second call returns false. It runs as an ordinary chain that
// does not give way, and openOwnPage afterwards does nothing.
bool MainMenuLayer::openStartPage() {
  PrinterRemoteApp* app = PrinterRemoteApp::get();
  auto page = app ? app->takeStartPage() : std::nullopt;
  if (!page) return false;
  movePage(page->first, page->second);
  return true;
}
