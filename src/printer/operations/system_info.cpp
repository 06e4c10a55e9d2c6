// The system information menu: model, serial number, ink, firmware and network addresses, read as
// text from line 2 of each item.
#include "printer/operation.h"
#include "printer/operations/panel_screens.h"

namespace printer {

namespace {

enum class Form { kTrimmed, kFifteen };

struct InfoItem {
  KeyPath path;
  PanelText<15> title;
  Form form;
};

constexpr InfoItem kModel{"M D6 R2"_keys, panelText<15>("MODEL          ", "ﾓﾃﾞﾙ           "),
                          Form::kTrimmed};
constexpr InfoItem kSerial{"M D6 R D R"_keys, panelText<15>("SERIAL NO.     ", "ｼﾘｱﾙ ﾊﾞﾝｺﾞｳ    "),
                           Form::kTrimmed};
constexpr InfoItem kInk{"M D6 R D2 R"_keys, panelText<15>("INK            ", "ｲﾝｸ            "),
                        Form::kTrimmed};
constexpr InfoItem kFirmware{"M D6 R D3 R"_keys,
                             panelText<15>("FIRMWARE       ", "ﾌｧｰﾑｳｪｱ        "), Form::kTrimmed};
constexpr InfoItem kIpAddress{"M D6 R D4 R2"_keys,
                              panelText<15>("IP ADDRESS     ", "IPｱﾄﾞﾚｽ        "), Form::kFifteen};
constexpr InfoItem kSubnetMask{"M D6 R D4 R D R"_keys,
                               panelText<15>("SUBNET MASK    ", "ｻﾌﾞﾈｯﾄﾏｽｸ      "), Form::kFifteen};
constexpr InfoItem kGateway{"M D6 R D4 R D2 R"_keys,
                            panelText<15>("GATEWAY ADDR.  ", "ｹﾞｰﾄｳｪｲ ｱﾄﾞﾚｽ  "), Form::kFifteen};
constexpr InfoItem kMacAddress{"M D6 R D4 R D3 R"_keys,
                               panelText<15>("MAC ADDRESS    ", "MAC ｱﾄﾞﾚｽ      "), Form::kTrimmed};

// Reads run through error popups: only the item and the top screen matter. An error screen that
// took the walk's keys leaves the printer short of the item, and the read walks again.
void readInfo(PrinterCtrlPlugin& ctl, engine::Node* node, PrinterCtrlPlugin::DoneText done,
              const InfoItem& item) {
  ctl.begin<const char*>(
      node, std::move(done),
      [&ctl, &item](Run<const char*>& r, const PanelLine& l1, const PanelLine& l2) {
        if (ctl.interrupts().interruptPending) return r.holdForError();
        if (r.state() == 0 && r.heldByError() && !shows(l1, item.title, r.english()))
          return afterTakenKeys(
              r, l1, COMMAND_MENU, [&] { return item.path.packets(ctl.keyConditions()); }, true);
        if (r.state() == 0 && shows(l1, item.title, r.english())) {
          r.text = item.form == Form::kTrimmed ? screens::trimmed(l2)
                                               : std::string(l2.begin(), l2.begin() + 15);
          r.send(COMMAND_MENU);
          r.go(1);
        } else if (r.state() == 1 && ctl.IsTopMessage(l1)) {
          r.finish(r.text.c_str());
        }
      },
      {.prologue = false}, item.path.packets(ctl.keyConditions()));
}

}  // namespace

void PrinterCtrlPlugin::CommandOtherSystemInfoModel(Node* node, DoneText done) {
  readInfo(*this, node, std::move(done), kModel);
}
void PrinterCtrlPlugin::CommandOtherSystemInfoSerialNo(Node* node, DoneText done) {
  readInfo(*this, node, std::move(done), kSerial);
}
void PrinterCtrlPlugin::CommandOtherSystemInfoInk(Node* node, DoneText done) {
  readInfo(*this, node, std::move(done), kInk);
}
void PrinterCtrlPlugin::CommandOtherSystemInfoFirmWare(Node* node, DoneText done) {
  readInfo(*this, node, std::move(done), kFirmware);
}
void PrinterCtrlPlugin::CommandOtherSystemInfoNetGetIPAddress(Node* node, DoneText done) {
  readInfo(*this, node, std::move(done), kIpAddress);
}
void PrinterCtrlPlugin::CommandOtherSystemInfoNetGetSubnetMask(Node* node, DoneText done) {
  readInfo(*this, node, std::move(done), kSubnetMask);
}
void PrinterCtrlPlugin::CommandOtherSystemInfoNetGetGatewayAddr(Node* node, DoneText done) {
  readInfo(*this, node, std::move(done), kGateway);
}
void PrinterCtrlPlugin::CommandOtherSystemInfoNetMACAddress(Node* node, DoneText done) {
  readInfo(*this, node, std::move(done), kMacAddress);
}

}  // namespace printer
