// The test print screen: the position read on opening, written only when the user changed it,
// then the print, whose end the test-print monitor announces.
#include "app/texts.h"
#include "engine/device.h"
#include "engine/stage.h"
#include "screens/maintenance/one_page_screens.h"

namespace {
constexpr engine::Color4B kTitleBlue{30, 145, 218, 255};
}

bool TestPrintLayer::init() {
  currentPosition = editedPosition = 0;
  return OnePageLayer::init();
}

void TestPrintLayer::onEnterDone() {
  OnePageLayer::onEnterDone();
  engine::Weak<TestPrintLayer> self(this);
  listener_ = engine::Stage::get().events().add(
      kFinishedEvent,
      [self](void*) {
        engine::logf(engine::LogLevel::Debug, "TestPrintLayer", "%s", kFinishedEvent);
        if (self) self->finishTestPrint();
      },
      this, 1);
}

void TestPrintLayer::onExit() {
  engine::Stage::get().events().remove(listener_);
  listener_ = 0;
  OnePageLayer::onExit();
}

void TestPrintLayer::createLayer(bool) {
  onStart();
  setNavigationbarPhone(text("STRING_CLEANING"));
}

void TestPrintLayer::onStart() { getTestPrintPos(); }

void TestPrintLayer::getTestPrintPos() {
  showIndicator(text("STRING_TEST_PRINT_INDICATOR_MSG"));
  engine::Weak<TestPrintLayer> self(this);
  printerCtrl()->CommandSettingGetTestPrintPos(this, [self](int code) {
    if (!self) return;
    if (printer::isError(code)) {
      hideIndicator();
      self->showErrorPopup(code, true);
      return;
    }
    // A read cut short by the answer to an error popup says nothing of the position: it is
    // unknown, so whichever one the user picks is written before the print.
    self->currentPosition = printerCtrl()->wasCutShort() ? kUnknownPosition : code;
    self->later([self] { self->setPage(self->getPageSize()); });
    hideIndicator();
  });
}

TestPrintLayer::Items TestPrintLayer::createPage() {
  editedPosition = currentPosition;
  engine::Weak<TestPrintLayer> self(this);
  return {
      PageLayer::TOP_GAP(tabletPage, 60),
      PageLayer::TITLE_LABEL(tabletPage, text("STRING_TEST_PRINT"), 64, kTitleBlue),
      PageLayer::GAP(80),
      PageLayer::RADIO_BUTTON({text("STRING_TEST_PRINT_TXT1"), text("STRING_TEST_PRINT_TXT2")},
                              editedPosition,
                              [self](PageLayer::_st_page_result r) {
                                if (self) self->editedPosition = static_cast<int>(r.value);
                              }),
      PageLayer::GAP(80),
      PageLayer::BUTTON(app::localizedPicture("txt_startprinting.png"), {366, 162},
                        [self](PageLayer::_st_page_result) {
                          if (self) self->getSetupMode();
                        }),
      PageLayer::GAP(100),
  };
}

void TestPrintLayer::getSetupMode() {
  engine::Weak<TestPrintLayer> self(this);
  printerCtrl()->CommandGetPanelState(this, [self](int state) {
    if (!self) return;
    if (state == printer::ERR_SETUP) {
      self->later([self] { self->onStartTestPrint(); });
    } else if (state == printer::ERR_UNSETUP) {
      self->showPopup(text("STRING_POPUP_TEST_PRINT_MSG2"), self.get(),
                      text("STRING_POPUP_TEST_PRINT_BTN2"), {}, -1, true);
    } else {
      self->showErrorPopup(state, true);
    }
  });
}

void TestPrintLayer::onStartTestPrint() {
  engine::Weak<TestPrintLayer> self(this);
  showPopup(
      text("STRING_POPUP_TEST_PRINT_MSG1"), this, text("STRING_POPUP_TEST_PRINT_BTN1"), {},
      text("STRING_POPUP_TEST_PRINT_BTN2"),
      [self](engine::Object*) {
        if (!self) return;
        self->showIndicator(text("STRING_TEST_PRINT_INDICATOR_MSG"));
        if (self->editedPosition == self->currentPosition)
          self->later([self] { self->startTestPrint(); });
        else
          self->setTestPrintPos(self->editedPosition, [self] { self->startTestPrint(); });
      },
      -1, true);
}

void TestPrintLayer::setTestPrintPos(int position, const std::function<void()>& then) {
  engine::Weak<TestPrintLayer> self(this);
  printerCtrl()->CommandSettingSetTestPrintPos(
      this,
      [self, position, then](int code) {
        if (!self) return;
        // A write cut short by an error popup may not have reached the printer: the old value
        // stays, so the next start writes again.
        if (self->failed(code)) {
          hideIndicator();
          return;
        }
        self->currentPosition = position;
        self->later(then);
      },
      position);
}

void TestPrintLayer::startTestPrint() {
  engine::Weak<TestPrintLayer> self(this);
  printerCtrl()->CommandFunctionTestPrint(this, [self](int code) {
    hideIndicator();
    if (!self || self->failed(code)) return;
    self->showPopupForTestPrint();
    self->startTestPrintMonitor(kFinishedEvent);
  });
}
