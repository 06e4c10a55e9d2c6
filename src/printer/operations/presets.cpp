// The printer's media presets: which one is current, load one, save into one.
#include "printer/operation.h"
#include "printer/operations/panel_screens.h"

namespace printer {

namespace {

constexpr auto kLoad = panelText<14>("LOAD          ", "ﾖﾋﾞﾀﾞｼ        ");
constexpr auto kSave = panelText<14>("SAVE          ", "ﾎｿﾞﾝ          ");
constexpr auto kPresetItem = panelText<14>("PRESET        ", "ﾌﾟﾘｾｯﾄ        ");
constexpr int kPresetColumn = 13;

std::vector<KeyPacket> choose(int steps, int enters) {
  std::vector<KeyPacket> keys;
  if (steps > 0) keys.push_back(keyPacket(kKeyDown, static_cast<uint16_t>(steps)));
  for (int i = 0; i < enters; ++i) keys.push_back(COMMAND_ENTER);
  return keys;
}

}  // namespace

void PrinterCtrlPlugin::CommandPresetGetCurrent(Node* node, Done done) {
  beginPath<int>(
      node, std::move(done),
      [this](Run<int>& r, const PanelLine& l1, const PanelLine&) {
        if (r.state() == 0 && l1[0] == 'P' && l1[2] == ' ' && l1[10] == 'P' && l1[11] == 'R' &&
            l1[12] == ':') {
          r.value = screens::integerOf(
                        std::string_view(reinterpret_cast<const char*>(l1.data()) + kPresetColumn,
                                         kLineWidth - kPresetColumn)) +
                    1;
          r.send(COMMAND_MENU);
          r.go(1);
        } else if (r.state() == 1 && IsTopMessage(l1)) {
          r.finish(r.value);
        }
      },
      {.walksAgain = true}, "M O"_keys);
}

void PrinterCtrlPlugin::CommandPresetLoad(Node* node, Done done, int steps) {
  begin<int>(
      node, std::move(done),
      [this, steps](Run<int>& r, const PanelLine& l1, const PanelLine&) {
        const bool en = r.english();
        if (r.state() == 0 && shows(l1, kLoad, en)) {
          r.sendPaced(choose(steps, 1));
          r.go(1);
        } else if (r.state() == 1 && shows(l1, kPresetItem, en)) {
          r.send(COMMAND_MENU);
          r.go(2);
        } else if (r.state() == 1 && mediaSetUp != 0 && IsTopMessage(l1)) {
          r.go(2);
        } else if (r.state() == 2 && IsTopMessage(l1)) {
          r.finish(ERR_OK);
        }
      },
      {}, "M D1 R2"_keys.packets(keyConditions()));
}

void PrinterCtrlPlugin::CommandPresetSave(Node* node, Done done, int steps) {
  begin<int>(
      node, std::move(done),
      [this, steps](Run<int>& r, const PanelLine& l1, const PanelLine&) {
        const bool en = r.english();
        if (r.state() == 0 && shows(l1, kSave, en)) {
          r.sendPaced(choose(steps, 2));
          r.go(1);
        } else if (r.state() == 1 && shows(l1, kPresetItem, en)) {
          r.send(COMMAND_MENU);
          r.go(2);
        } else if (r.state() == 2 && IsTopMessage(l1)) {
          r.finish(ERR_OK);
        }
      },
      {}, "M D1 R D1 R"_keys.packets(keyConditions()));
}

}  // namespace printer
