// The head height: read where the lever stands, then watch it move until the screen finishes.
#include "printer/operation.h"

namespace printer {

namespace {

constexpr auto kHeadHeightTitle = panelText<14>("HEAD HEIGHT   ", "ﾍｯﾄﾞ ﾀｶｻ      ");
constexpr auto kHigh = panelText<7>("  HIGH ", "  ﾀｶｲ  ");
constexpr auto kLow = panelText<7>("  LOW  ", "  ﾋｸｲ  ");
constexpr int kPollLeft = 11, kPollEnded = 12;

int headHeight(const PanelLine& l2, int col, bool en) {
  if (shows(l2, kHigh, en, col)) return 0;
  if (shows(l2, kLow, en, col)) return 1;
  return -1;
}

}  // namespace

void PrinterCtrlPlugin::CommandMediaSetupGetHeadHeight(Node* node, Done done) {
  beginPath<int>(
      node, std::move(done),
      [](Run<int>& r, const PanelLine& l1, const PanelLine& l2) {
        if (shows(l1, kHeadHeightTitle, r.english())) r.finish(headHeight(l2, 0, r.english()));
      },
      {.walksAgain = true}, "M D4 R"_keys);
}

void PrinterCtrlPlugin::CommandMediaSetupGetHeadHeightPoll(Node* node, Done done) {
  begin<int>(node, std::move(done),
             [this](Run<int>& r, const PanelLine& l1, const PanelLine& l2) {
               const bool en = r.english();
               switch (r.state()) {
                 case 0:
                   if (!shows(l1, kHeadHeightTitle, en)) {
                     r.report(kPollLeft);
                     r.go(2);
                   } else if (int v = headHeight(l2, 8, en); v >= 0) {
                     r.report(v);
                     r.restart();
                   }
                   return;
                 case 1:
                   r.send(COMMAND_ENTER);
                   r.go(2);
                   return;
                 case 2:
                   if (shows(l2, kHeadHeightTitle, en)) {
                     r.send(COMMAND_MENU);
                     r.go(3);
                   }
                   return;
                 case 3:
                   if (IsTopMessage(l1)) r.finish(kPollEnded);
                   return;
               }
             },
             {}, {});
}

void PrinterCtrlPlugin::CommandMediaSetupGetHeadHeightFinish(Node* node) { setState(node, 1); }

}  // namespace printer
