// What a guided procedure is: its texts, its printer operations and a table of stops. A stop is a
// page the user sees, or a printer step run between two pages; each says what sends its step and
// where each of the step's results leads. One frame (procedure_layer.h) runs every table.
//
// Thread: tables are constant data.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "printer/printer_ctrl_plugin.h"

namespace procedure {

// Where a result leads: a stop by its index, or one of these.
inline constexpr int kStay = -1;    // nothing happens; the page stays
inline constexpr int kFinish = -2;  // the procedure is over on the page shown

enum class Send {
  Nothing,    // the page sends nothing (the start page, a last page)
  OnArrival,  // its step goes as soon as the page has slid in
  OnButton,   // the page's button sends its step
  WhenBuilt,  // its step goes while the page slides in
  NoPage,     // the stop has no page: its step goes at once, on the page still shown
};

struct Ways {
  int step = 0;                                // the printer's step number
  std::array<int, 3> to{kStay, kStay, kStay};  // by result 0, 1, 2
  bool anyResult = false;    // one way on: every result that is no error leads to to[0]
  bool evenOnError = false;  // the way on holds after an error too
  bool indicator = false;    // the step runs under the busy indicator
};

// A page of the app that a last page's button leads to.
struct Leave {
  int main = -1, sub = -1;
};

struct Help {
  std::string title = {}, text = {};
};

struct Stop {
  int index = 0;
  int tag = 0;                  // 0: 501 + index
  int step = 0, total = 0;      // the step label; 0 shows none
  std::string text = {};        // the page's text key
  int frames = 0;               // animation frames
  unsigned localized = 0;       // bit f set: frame f differs by language
  std::string caption = {};     // the button's caption picture; empty: no button
  bool wideButton = false;      // a button 504 wide instead of 366
  Leave leave = {};             // where the button leads, instead of sending the step
  int buttonGap = 100;          // the gap under the button
  int textGap = 60;             // the gap under the page's text
  std::string secondText = {};  // a text under the animation
  std::vector<Help> help = {};
  Send send = Send::Nothing;
  Ways ways = {};
  bool finishOnArrival = false;  // the last page: the procedure is over when it has arrived
  bool reverse = false;          // slides in from the left

  bool hasPage() const { return send != Send::NoPage; }
  int pageTag() const { return tag ? tag : 501 + index; }
};

struct Procedure {
  using Start = void (printer::PrinterCtrlPlugin::*)(engine::Node*,
                                                     printer::PrinterCtrlPlugin::Done);
  using StepOp = void (printer::PrinterCtrlPlugin::*)(int, engine::Node*,
                                                      printer::PrinterCtrlPlugin::Done);

  std::string name = {};  // the class's name in lower case: its animation frames carry it
  std::string title = {}, indicator = {}, navigationTitle = {};
  std::string confirm = {}, confirmNo = {}, confirmYes = {};  // the start confirmation
  std::string notice = {};                                    // a text at the foot of every page
  Start start = nullptr;
  StepOp step = nullptr;
  Ways started = {};             // where the start operation's result leads
  bool checksPanel = true;       // the panel is checked on opening and on start
  bool startIndicator = true;    // the start operation runs under the busy indicator
  bool containerPages = false;   // pages as large as their container
  int startGap = 40;             // the gap under the start page's title
  std::vector<Stop> stops = {};  // stops[i].index == i
};

}  // namespace procedure
