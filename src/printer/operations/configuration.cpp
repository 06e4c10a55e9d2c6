// Panel language and units: the printer takes them only in the set-up menu it shows when it is
// switched on with MENU held, so a change is a power cycle in three steps.
#include "printer/operation.h"
#include "printer/operations/press_guard.h"

namespace printer {

namespace {

constexpr auto kLanguageTitle = panelBytes<15>("MENU LANGUAGE  ");
constexpr std::array<PanelBytes<15>, 2> kLanguages = {panelBytes<15>("ENGLISH        "),
                                                      panelBytes<15>("JAPANESE       ")};
constexpr auto kLengthTitle = panelText<15>("LENGTH UNIT    ", "ﾅｶﾞｻ ﾀﾝｲ       ");
constexpr std::array<PanelText<7>, 2> kLengths = {panelText<7>("   mm  ", "   ﾐﾘ  "),
                                                  panelText<7>(" INCH  ", "  ｲﾝﾁ  ")};
constexpr auto kTemperatureTitle = panelText<15>("TEMP. UNIT     ", "ｵﾝﾄﾞ ﾀﾝｲ       ");
constexpr std::array<PanelBytes<7>, 2> kTemperatures = {panelBytes<7>(" ﾟC    "),
                                                        panelBytes<7>(" ﾟF    ")};
constexpr int kOptionColumn = 8;
constexpr KeyPacket kPowerOnIntoSetUp = keyPacket(kKeyMenu | kKeyPower);

bool valid(const std::vector<int>& c) {
  if (c.size() != 3) return false;
  for (int v : c)
    if (v != 0 && v != 1) return false;
  return true;
}

}  // namespace

void PrinterCtrlPlugin::CommandSettingSetConfiguration(Node* node, Done done,
                                                       std::vector<int> wanted) {
  if (!valid(wanted)) return returnError(node, std::move(done), ERR_UNKNOWN);
  wantedConfiguration_ = std::move(wanted);
  CommandFunctionPowerOff(node, [this, done = std::move(done)](int result) {
    // Whatever the printer holds now is read again at the next initialisation.
    if (result != ERR_OK) initialized = false;
    done(result);
  });
}

void PrinterCtrlPlugin::CommandSettingSetConfigurationStep1(Node* node, Done done) {
  CommandFunctionPowerOffStep1(node, [this, done = std::move(done)](int result) {
    if (result != ERR_OK) initialized = false;
    done(result);
  });
}

void PrinterCtrlPlugin::CommandSettingSetConfigurationStep2(Node* node, Done done) {
  std::vector<int> wanted = valid(wantedConfiguration_) ? wantedConfiguration_ : configuration;
  if (!valid(wanted)) return returnError(node, std::move(done), ERR_UNKNOWN);
  auto guard = std::make_shared<PressGuard>();
  begin<int>(
      node,
      [this, done](int result) {
        if (result != ERR_OK || wasCutShort()) initialized = false;
        if (result == ERR_OK && !wasCutShort()) wantedConfiguration_.clear();
        done(result);
      },
      [this, wanted, guard](Run<int>& r, const PanelLine& l1, const PanelLine& l2) {
        const bool en = wanted[0] == 0;
        // Each list is walked one UP per change of the display until the wanted option shows.
        auto choose = [&](bool shown, int entry, int next) {
          if (shown) {
            r.send(COMMAND_ENTER);
            configuration[entry] = wanted[entry];
            r.go(next);
            return;
          }
          r.restart();
          if (!guard->mayPress(display_.current())) return;
          r.send(COMMAND_UP);
          guard->pressed(display_.current());
        };
        switch (r.state()) {
          case 0:
            if (shows(l1, kLanguageTitle)) choose(shows(l2, kLanguages[wanted[0]]), 0, 1);
            return;
          case 1:
            if (shows(l1, kLengthTitle, en))
              choose(shows(l2, kLengths[wanted[1]], en, kOptionColumn), 1, 2);
            return;
          case 2:
            if (shows(l1, kTemperatureTitle, en))
              choose(shows(l2, kTemperatures[wanted[2]], kOptionColumn), 2, 3);
            return;
          case 3:
            if (IsTopMessage(l1)) r.finish(ERR_OK);
            return;
        }
      },
      {.ignore = {ERR_POWER, ERR_SLEEP}}, {kPowerOnIntoSetUp});
}

}  // namespace printer
