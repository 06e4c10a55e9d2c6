// Head cleaning, super cleaning, damper cleaning and ink circulation: open the function's menu
// item, start it, follow it while it runs and leave the item when the printer is back on it.
#include "printer/operation.h"

namespace printer {

namespace {

enum class Runner { kHeads, kDamper, kCirculate };

struct Cleaning {
  KeyPath path;
  PanelText<15> label;
  int labelWidth;
  Runner runner;
  uint16_t exitKey;
  int timeout = -1;
};

constexpr Cleaning kNormal{"[m: F D R D] [nm: F R] [2h: R]"_keys,
                           panelText<15>("NORMAL CL.     ", "ﾉｰﾏﾙ           "), 13, Runner::kHeads,
                           kKeyFunction};
constexpr Cleaning kMedium{"[m: F D R D2] [nm: F R D] [2h: R]"_keys,
                           panelText<15>("MEDIUM CL.     ", "ﾐﾃﾞｨｱﾑ         "), 13, Runner::kHeads,
                           kKeyFunction};
constexpr Cleaning kPowerful{"[m: F D R D3] [nm: F R D2] [2h: R]"_keys,
                             panelText<15>("POWERFUL CL.   ", "ﾊﾟﾜﾌﾙ          "), 13,
                             Runner::kHeads, kKeyFunction};
constexpr Cleaning kSuper{"M D5 R D10+ap R [8s&!it2: D] [2h: R]"_keys,
                          panelText<15>("SUPER CL.      ", "ｽｰﾊﾟｰ ｸﾘｰﾆﾝｸﾞ  "), 13, Runner::kHeads,
                          kKeyMenu};
constexpr Cleaning kDamper{"M D5 R D10+ap R [8s&!it2: D2] [8s&it2: D] [2h: R]"_keys,
                           panelText<15>("DAMPER CL.     ", "ﾀﾞﾝﾊﾟｰｸﾘｰﾆﾝｸﾞ  "), 13, Runner::kDamper,
                           kKeyMenu};
constexpr int kCirculationWait = 10;
constexpr Cleaning kCirculate{"M D5 R D10+ap R [8s&!it2: D3] [2h: R]"_keys,
                              panelText<15>("CIRCULATE INK  ", "ｲﾝｸ ｼﾞｭﾝｶﾝ     "),
                              15,
                              Runner::kCirculate,
                              kKeyMenu,
                              kCirculationWait};

constexpr int kHeadA = 3, kHeadB = 4;  // columns of the head marks on line 2

bool labelOn(const PanelLine& line, const Cleaning& c, bool en) {
  const auto& t = c.label.in(en);
  for (int i = 0; i < c.labelWidth; ++i)
    if (cell(line[i]) != t[i]) return false;
  return true;
}

// UP toggles the head under the cursor; the cursor starts on A and RIGHT moves it to B.
std::vector<KeyPacket> headKeys(const std::vector<int>& heads, const PanelLine& l2) {
  std::vector<KeyPacket> keys;
  auto toggle = [&](int want, bool marked) {
    if ((want == 1 && !marked) || (want == 0 && marked)) keys.push_back(COMMAND_UP);
  };
  toggle(heads[0], l2[kHeadA] == 'A');
  keys.push_back(COMMAND_RIGHT);
  toggle(heads[1], l2[kHeadB] == 'B');
  keys.push_back(COMMAND_ENTER);
  return keys;
}

void runCleaning(PrinterCtrlPlugin& ctl, engine::Node* node, PrinterCtrlPlugin::Done done,
                 const Cleaning& c, std::vector<int> heads) {
  const bool dual = !ctl.IsSingleHeadUnit();
  if (c.runner == Runner::kHeads && dual && heads.size() < 2)
    return ctl.returnError(node, std::move(done), ERR_UNKNOWN);
  std::vector<KeyPacket> path = c.path.packets(ctl.keyConditions());
  const std::optional<KeyPacket> wayOut = wayOutOf(path);
  ctl.begin<int>(
      node, std::move(done),
      [&ctl, &c, heads = std::move(heads), dual, wayOut](Run<int>& r, const PanelLine& l1,
                                                         const PanelLine& l2) {
        Interrupts& in = ctl.interrupts();
        // The progress screen of a running function is an interrupt: it is what says that the
        // function started, so only a running function moves on to wait for the label again.
        if (in.interruptAnswer) return r.finishCutShort();
        if (in.interruptPending) {
          if (r.state() == 1) {
            r.go(2);
          } else {
            r.restart();
            if (r.state() == 0) r.holdForError();
          }
          return;
        }
        const bool en = r.english();
        const PanelLine& line = (c.runner == Runner::kHeads && dual) ? l1 : l2;
        // An error screen that took the walk's keys leaves the printer short of the item: it is
        // led back to the top, where the cleaning ends with its failure.
        if (r.state() == 0 && r.heldByError() && wayOut && !labelOn(line, c, en))
          return afterTakenKeys(r, l1, *wayOut, {}, false);
        switch (r.state()) {
          case 0:
            if (!labelOn(line, c, en)) return;
            if (c.runner == Runner::kCirculate)
              r.send(COMMAND_ENTER);
            else if (c.runner == Runner::kHeads && dual)
              r.sendPaced(headKeys(heads, l2));
            else
              r.sendPaced({COMMAND_ENTER});
            r.go(1);
            return;
          case 1:
            // A function that runs shows its progress; the item shown on and on means that the
            // ENTER went to something else, and only the timeout can end the wait.
            if (!labelOn(line, c, en)) r.restart();
            return;
          case 2:
            // Only an error takes a running function to the top screen instead of back to its
            // item: it ran in part or not at all, and no item comes back to wait for.
            if (ctl.IsTopMessage(l1)) return r.finish(ERR_UNKNOWN);
            if (labelOn(line, c, en)) {
              r.send(c.exitKey);
              r.go(3);
            }
            return;
          case 3:
            if (ctl.IsTopMessage(l1)) r.finish(ERR_OK);
            return;
        }
      },
      {.timeout = c.timeout, .prologue = false}, std::move(path));
}

}  // namespace

void PrinterCtrlPlugin::CommandCleaningNormal(Node* node, Done done, std::vector<int> heads) {
  runCleaning(*this, node, std::move(done), kNormal, std::move(heads));
}
void PrinterCtrlPlugin::CommandCleaningMedium(Node* node, Done done, std::vector<int> heads) {
  runCleaning(*this, node, std::move(done), kMedium, std::move(heads));
}
void PrinterCtrlPlugin::CommandCleaningPowerful(Node* node, Done done, std::vector<int> heads) {
  runCleaning(*this, node, std::move(done), kPowerful, std::move(heads));
}
void PrinterCtrlPlugin::CommandMaintenanceSuperCleaning(Node* node, Done done,
                                                        std::vector<int> heads) {
  runCleaning(*this, node, std::move(done), kSuper, std::move(heads));
}
// The heads list is unused here, but the signature is the one all heads commands share in the
// screens' tables of member pointers.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void PrinterCtrlPlugin::CommandMaintenanceDamperCleaning(Node* node, Done done, std::vector<int>) {
  runCleaning(*this, node, std::move(done), kDamper, {});
}
void PrinterCtrlPlugin::CommandMaintenanceCirculateInk(Node* node, Done done) {
  runCleaning(*this, node, std::move(done), kCirculate, {});
}

}  // namespace printer
