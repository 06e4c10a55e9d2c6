#include "screens/common/test_print_flow.h"

#include "app/texts.h"

namespace {
std::string popupKey(const TestPrint& p, const char* suffix) {
  return app::text(("STRING_POPUP_" + p.popupStem + suffix).c_str());
}
}  // namespace

TestPrint::Start TestPrint::operation(void (PrinterCtrlPlugin::*op)(engine::Node*,
                                                                    PrinterCtrlPlugin::Done)) {
  return [op](engine::Node* screen, PrinterCtrlPlugin::Done done) {
    (BaseLayer::printerCtrl()->*op)(screen, std::move(done));
  };
}

void TestPrintFlow::run(ScreenLayer& screen, const TestPrint& print) {
  ScreenLayer* s = &screen;
  BaseLayer::printerCtrl()->CommandGetPanelState(s, s->guard([s, print](int code) {
    if (code == printer::ERR_SETUP && !print.confirm) {
      s->later([s, print] { go(*s, print); });
    } else if (code == printer::ERR_SETUP) {
      s->later([s, print] { confirm(*s, print); });
    } else if (code == printer::ERR_UNSETUP) {
      s->showPopup(popupKey(print, "_SETUP"), s, popupKey(print, "_BTN2"), {}, -1, true);
    } else {
      s->showErrorPopup(code, true);
    }
  }));
}

void TestPrintFlow::confirm(ScreenLayer& screen, const TestPrint& print) {
  ScreenLayer* s = &screen;
  auto yes = s->guard([s, print](engine::Object*) { go(*s, print); });
  s->showPopup(popupKey(print, "_MSG"), s, popupKey(print, "_BTN1"), {}, popupKey(print, "_BTN2"),
               yes, -1, true);
}

void TestPrintFlow::go(ScreenLayer& screen, const TestPrint& print) {
  ScreenLayer* s = &screen;
  s->showIndicator(app::text(print.indicatorKey.c_str()));
  if (print.prepare)
    print.prepare(s->guard([s, print] { TestPrintFlow::print(*s, print); }));
  else
    TestPrintFlow::print(*s, print);
}

void TestPrintFlow::print(ScreenLayer& screen, const TestPrint& print) {
  ScreenLayer* s = &screen;
  print.start(s, s->guard([s, print](int code) {
    BaseLayer::hideIndicator();
    if (ScreenLayer::cutShort()) return;
    if (!print.followPrint) {
      if (printer::isError(code)) s->showErrorPopup(code, true);
    } else if (printStarted(code)) {
      s->showPopupForTestPrint();
      s->startTestPrintMonitor(print.finishedEvent);
    } else {
      s->showErrorPopup(code, true);
    }
  }));
}
