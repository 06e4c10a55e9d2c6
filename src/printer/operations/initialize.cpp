// Initialisation: learns the panel language, the units, the ink set, the menu generation, the
// versions and the ink levels by walking the printer's own menus.
#include <algorithm>

#include "engine/stage.h"
#include "printer/error_code.h"
#include "printer/operation.h"
#include "printer/operations/panel_screens.h"

namespace printer {

namespace {

using namespace screens;

constexpr auto kLengthUnitTitle = panelText<14>("SET LENGTH    ", "ｻﾞﾝﾘｮｳ ｾｯﾃｲ   ");
constexpr auto kTemperatureTitle = panelText<14>("HEATER CONFIG ", "ﾋｰﾀｰ ｾｯﾃｲ     ");
constexpr auto kInkTitle = panelText<15>("INK            ", "ｲﾝｸ            ");
constexpr auto kFirmwareTitle = panelText<15>("FIRMWARE       ", "ﾌｧｰﾑｳｪｱ        ");

struct InkSet {
  PanelText<16> text;
  int inkType;
};
constexpr InkSet kInkSets[] = {
    {panelText<16>("Quenlix 7C      ", "Quenlix 7ｼｮｸ    "), 3},
    {panelText<16>("Quenlix 4C      ", "Quenlix 4ｼｮｸ    "), 2},
    {panelText<16>("Quenlix 8C      ", "Quenlix 8ｼｮｸ    "), 4},
};

constexpr int kLengthUnitColumn = 5;        // "m" of "mm"
constexpr int kTemperatureUnitColumn = 13;  // "C" of the degree sign and unit
constexpr int kOptionPageBlank = 14;        // an old menu leaves this much of page 1 blank

bool setupSheet(const PanelLine& l1) { return showsAny(l1, kSetupSheet); }
bool strictTop(const PanelLine& l1, const PanelLine& l2) {
  return setupSheet(l1) || (l1[0] == 'W' && ErrorCode::isSetupMode(l2));
}
bool quickAcceptance(const PanelLine& l1, const PanelLine& l2) {
  return setupSheet(l1) || (showsMediaWidth(l1) && ErrorCode::isSetupMode(l2));
}

// Whether the language and both units are known. A run started meanwhile (a screen's own, or the
// connection screen's after a reconnect) resets them, and a run that ends after that reset has not
// left the controller initialised.
bool known(const std::vector<int>& configuration) {
  return configuration.size() == 3 &&
         std::find(configuration.begin(), configuration.end(), -1) == configuration.end();
}

// States 2 and 3, the same for both generations. True when the state was handled.
bool menuLanguage(Run<int>& r, const PanelLine& l1, const PanelLine& l2, bool quick,
                  KeyPacket next) {
  PrinterCtrlPlugin& c = r.ctl;
  if (r.state() == 2) {
    if (quick && !quickAcceptance(l1, l2)) {
      r.finish(ERR_OK);
    } else if (strictTop(l1, l2)) {
      r.send(COMMAND_MENU);
      r.go(3);
    }
    return true;
  }
  if (r.state() == 3) {
    if (shows(l1, kMenuTitle.ja))
      c.configuration[0] = 1;
    else if (shows(l1, kMenuTitle.en))
      c.configuration[0] = 0;
    if (c.configuration[0] != -1) {
      r.send(next);
      r.go(4);
    }
    return true;
  }
  return false;
}

}  // namespace

void PrinterCtrlPlugin::CommandInitialize(Node* node, Done done, bool quick) {
  configuration.assign(3, -1);
  // What an earlier run learned is gone with the reset, so until this run completes the
  // controller counts as not initialised: a run that gives up or times out makes the next page
  // initialise in full, rather than walk the menus with no panel language.
  initialized = false;
  begin<int>(node, std::move(done),
             [this, quick](Run<int>& r, const PanelLine& l1, const PanelLine& l2) {
               switch (r.state()) {
                 case 0:
                   if (quick && !quickAcceptance(l1, l2)) {
                     r.finish(ERR_OK);
                   } else if (strictTop(l1, l2)) {
                     r.sendPaced("M O"_keys);
                     r.go(1);
                   }
                   return;
                 case 1:
                   if (showsInfoPage(l1, '1')) {
                     newOptionMenu = !isBlankLine(l2, 0, kOptionPageBlank);
                     r.send(COMMAND_MENU);
                     r.go(2);
                   }
                   return;
                 default:
                   if (newOptionMenu)
                     initializeWithNewOptionMenu(r, l1, l2, quick);
                   else
                     initializeWithOldOptionMenu(r, l1, l2, quick);
               }
             },
             // The initialisation runs through error screens; only a timeout ends it early.
             {.prologue = false}, {});
}

void PrinterCtrlPlugin::initializeWithOldOptionMenu(Run<int>& r, const PanelLine& l1,
                                                    const PanelLine& l2, bool quick) {
  if (menuLanguage(r, l1, l2, quick, COMMAND_MENU)) return;
  const bool en = english();
  switch (r.state()) {
    case 4:
      if (IsTopMessage(l1)) {
        r.sendPaced("M D9 R1 D1 R1"_keys);
        r.go(5);
      }
      return;
    case 5:
      if (shows(l1, kLengthUnitTitle, en)) {
        configuration[1] = l2[kLengthUnitColumn] == 'm' ? 0 : 1;
        r.send(COMMAND_MENU);
        r.go(6);
      }
      return;
    case 6:
      if (shows(l1, kSetupSheet, en)) {
        r.sendPaced("F D1 R1"_keys);
        r.go(7);
      } else if (showsMediaWidth(l1)) {
        r.sendPaced("F D3 R1"_keys);
        r.go(7);
      }
      return;
    case 7:
      if (shows(l1, kTemperatureTitle, en)) {
        configuration[2] = l2[kTemperatureUnitColumn] == 'C' ? 0 : 1;
        r.send(COMMAND_FUNCTION);
        r.go(8);
      }
      return;
    case 8:
      if (IsTopMessage(l1)) {
        r.sendPaced("M D6 R1 D2 R1"_keys);
        r.go(9);
      }
      return;
    case 9:
      if (shows(l1, kInkTitle, en)) {
        for (const auto& set : kInkSets)
          if (shows(l2, set.text, en)) inkType = set.inkType;
        r.send(COMMAND_MENU);
        r.go(10);
      }
      return;
    case 10:
      if (IsTopMessage(l1)) {
        r.sendPaced("M D6 R1 D3 R1"_keys);
        r.go(11);
      }
      return;
    case 11:
      if (shows(l1, kFirmwareTitle, en)) {
        firmwareText = trimmed(l2);
        r.send(COMMAND_MENU);
        r.go(12);
      }
      return;
    case 12:
      if (IsTopMessage(l1)) {
        auto done = r.detach();
        engine::Node* node = r.node();
        engine::Stage::get().post(node, [this, node, done] {
          CommandInkRemain(node, [this, done](const std::vector<int>& levels) {
            if (levels.size() == 8) inkRemain = levels;
            initialized = known(configuration);
            // The walk is done whatever became of the ink read: an answer to a popup that cut
            // the read short does not cut the initialisation short.
            bool cut = wasCutShort();
            setCutShort(false);
            done(ERR_OK);
            setCutShort(cut);
          });
        });
      }
      return;
  }
}

void PrinterCtrlPlugin::initializeWithNewOptionMenu(Run<int>& r, const PanelLine& l1,
                                                    const PanelLine& l2, bool quick) {
  if (menuLanguage(r, l1, l2, quick, COMMAND_OPTION)) return;
  switch (r.state()) {
    case 4:
      if (showsInfoPage(l1, '1')) {
        auto v = infoValues(joined(l1, l2), {"DR:", "PR:", "MV:", "FV:"});
        if (v[2]) menuVersion = decimalOf(*v[2]);
        r.send(COMMAND_DOWN);
        r.go(5);
      }
      return;
    case 5:
      if (showsInfoPage(l1, '2')) {
        auto v = infoValues(joined(l1, l2), {"IR:", "IT:", "LN:", "TM:"});
        if (v[0])
          if (auto levels = inkLevels(*v[0])) inkRemain = *levels;
        if (v[1]) inkType = integerOf(*v[1]);
        if (v[2]) configuration[1] = integerOf(*v[2]);
        if (v[3]) configuration[2] = integerOf(*v[3]);
        r.send(COMMAND_MENU);
        r.go(6);
      }
      return;
    case 6:
      if (IsTopMessage(l1)) {
        initialized = known(configuration);
        r.finish(ERR_OK);
      }
      return;
  }
}

void PrinterCtrlPlugin::CommandGetIsInitialize(Node* node, Done done) {
  returnError(node, std::move(done), initialized ? 1 : 0);
}

}  // namespace printer
