// The error recogniser and the interrupt rules on displays made by hand.
#include <gtest/gtest.h>

#include "engine/stage.h"
#include "printer/error_code.h"
#include "printer/interrupts.h"

namespace printer {
namespace {

// Sets up panel text by hand and checks which error the recogniser names and which reports the
// interrupt rules send, with no printer behind them. Recogniser tests pass one screen, and where
// needed a second, straight to checkErrorCode, then read the detail or message kept from that
// check. Interrupt tests write two rows to a display, commit them and call sendInterruptCallback,
// whose reports the listener collects. State carries over from step to step inside a test, so
// their order matters.
PanelLine L(std::string_view utf8OrBytes) { return lineOf(utf8OrBytes); }
// A cell holds one panel byte, so the sixteen count characters and not UTF-8 bytes, and a voiced
// mark takes a cell of its own: ﾍｯﾄﾞ fills four.
constexpr auto kDryUp1 = panelBytes<16>("ﾍｯﾄﾞ ｶﾞ ｶﾝｿｳ ｽﾙﾄ");
constexpr auto kFrontJa2 = panelBytes<16>("      ﾄｼﾞﾃｸﾀﾞｻｲ ");
constexpr auto kDryUp2 = panelBytes<16>(" ｺﾜﾚﾙ ｺﾄ ｶﾞ ｱﾘﾏｽ");
std::string_view bytes(const PanelBytes<16>& b) {
  return {reinterpret_cast<const char*>(b.data()), 16};
}

struct Recogniser : ::testing::Test {
  int connectState = 2, slots = 8;
  // Both lambdas read the fixture's fields at each call, so a test can change the link state
  // midway. The message stub returns its key with all four placeholders, which shows the one a
  // detail fills and those left alone.
  ErrorCode ec{{[this] { return connectState; }, [this] { return slots; }},
               [](const char* key) { return std::string(key) + " [SLOT][CODE][TIME][NUMBER]"; }};
  int check(std::string_view l1, std::string_view l2, std::string_view p1 = "",
            std::string_view p2 = "", bool progress = true) {
    return ec.checkErrorCode(L(l1), L(l2), L(p1), L(p2), progress);
  }
};

TEST_F(Recogniser, ScreensAndTheirFollowUps) {
  struct Case {
    std::string l1, l2, p1, p2;
    bool progress;
    int code;
    std::string detail;
  };
  const std::string blank(16, ' ');
  // The cases share one recogniser, so an empty detail after a filled one shows that the old one
  // is dropped: "12" from ROLL NO. is gone at INVALID LEFTPOS. Near misses stand beside their
  // matches: B12 with blanks is a setup screen, B124 is not.
  const std::vector<Case> cases = {
      {blank, blank, "", "", true, ERR_POWER, ""},
      {"TEMPERATURE IS  ", "TOO LOW     1234", "", "", true, ERR_TEMPERATURE_LOW, ""},
      {"TEMPERATURE IS  ", "TOO HIGH        ", "", "", true, ERR_TEMPERATURE_HIGH, ""},
      {"CLOSE FRONT     ", std::string(bytes(kFrontJa2)), "", "", true, ERR_FRONTCOVER, ""},
      {"W1346mm  L 77.3m", "B12" + std::string(13, ' '), "", "", true, ERR_SETUP, ""},
      {"W1346mm  L 77.3m", "B124" + std::string(12, ' '), "", "", true, ERR_UNKNOWN, ""},
      {std::string(bytes(kDryUp1)), std::string(bytes(kDryUp2)), "CLOSE COVER L   ", blank, true,
       ERR_COVER_L, ""},
      {"DRY-UP MAY      ", " DAMAGE THE HEAD", "MENU          ", blank, true, ERR_UNKNOWN, ""},
      {"PINCHROLL ERROR ", "ROLL NO.  12    ", "", "", true, ERR_PINCHROLL_RIGHT_POS, "12"},
      {"PINCHROLL ERROR ", "INVALID LEFTPOS ", "", "", true, ERR_PINCHROLL_LEFT, ""},
      {"SERVICE CALL    ", "0000" + std::string(12, ' '), "", "", true, ERR_SERVICE_CALL, ""},
      {"SERVICE CALL    ", "0042" + std::string(12, ' '), "", "", true, ERR_SERVICE_CALL, "0042"},
      {"SCAN MOTOR ERROR", "CODE:0123       ", "", "", true, ERR_MOTOR_ERROR, "0123     "},
      {"CLEANING...     ", std::string(11, ' ') + "01:30", "", "", true, ERR_CLEANING, "01:30"},
      {"CLEANING...     ", std::string(11, ' ') + "01:30", "", "", false, ERR_UNKNOWN, ""},
      {std::string("CLOSE\x02"
                   "COVER L   ",
                   16),
       blank, "", "", true, ERR_COVER_L, ""},
      {"WRONG CARTRIDGE ", "    1 3 5 7     ", "", "    1234 678    ", true, ERR_WRONG_CARTRIDGE,
       "2,4,5,6,8"},
      {"WRONG CARTRIDGE ", "    1 3 5 7     ", "", blank, true, ERR_WRONG_CARTRIDGE, "NO DATA"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(check(c.l1, c.l2, c.p1, c.p2, c.progress), c.code) << c.l1 << "|" << c.l2;
    // For the cartridges the detail lists the positions that differ between the two screens: 1 3 5
    // 7 and 1234 678 agree on 1, 3 and 7, which leaves 2, 4, 5, 6 and 8.
    EXPECT_EQ(ec.detail(), c.detail) << c.l1 << "|" << c.l2;
  }
}

TEST_F(Recogniser, PowerOffNoticeIgnoreListAndDisconnection) {
  const std::string blank(16, ' ');
  // Without this flag a blank screen is ERR_POWER.
  ec.powerOffFlag = true;
  EXPECT_EQ(check(blank, blank), ERR_SLEEP);
  ec.setIgnoreError({ERR_FRONTCOVER});
  EXPECT_EQ(check("CLOSE FRONT     ", "          COVER "), ERR_UNKNOWN);
  // A lost link outranks what the lines say: the cover text is not reported as ERR_COVER_L.
  connectState = 0;
  EXPECT_EQ(check("CLOSE COVER L   ", blank), ERR_DISCONNECTED);
}

TEST_F(Recogniser, BlinkingInkSlots) {
  EXPECT_EQ(check("1#2#3#4#        ", "5#6#7#8#        ", "1#2 3#4#        ", "5#6#7#8 "), ERR_INK);
  // A slot is marked where its # differs between the two screens: slot 2 in the upper line and
  // slot 8 in the lower, at indexes 1 and 7.
  EXPECT_EQ(ec.getInkErrorCartridge(), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 1}));
}

TEST_F(Recogniser, MessagesFillTheirDetailAsUtf8OrHaveNone) {
  check("SERVICE CALL    ", "0000" + std::string(12, ' '));
  // 0000 gives no detail, and without one this error has no message, so callers must expect null.
  EXPECT_EQ(ec.getErrorMessage(ERR_SERVICE_CALL), nullptr);
  // A detail in panel bytes: half-width katakana become UTF-8 in the message.
  check("CLEANING...     ", std::string(11, ' ') + "5\xCC\xDD  ");
  ASSERT_NE(ec.getErrorMessage(ERR_CLEANING), nullptr);
  EXPECT_EQ(std::string(ec.getErrorMessage(ERR_CLEANING)),
            "STRING_ERR_CLEANING [SLOT][CODE]5ﾌﾝ[NUMBER]");
  // A code padded to its field on the panel reads without the padding.
  check("SCAN MOTOR ERROR", "CODE:0123       ");
  ASSERT_NE(ec.getErrorMessage(ERR_MOTOR_ERROR), nullptr);
  EXPECT_EQ(std::string(ec.getErrorMessage(ERR_MOTOR_ERROR)),
            "STRING_ERR_MOTOR_ERROR [SLOT]0123[TIME][NUMBER]");
  check("WRONG CARTRIDGE ", "    1 3 5 7     ", "", std::string(16, ' '));
  EXPECT_EQ(ec.getErrorMessage(ERR_WRONG_CARTRIDGE), nullptr);
  EXPECT_STREQ(ec.getErrorString(ERR_COVER_R), "ERR_COVER_R");
  // Unlike a message, the name of an unknown code is empty and not null.
  EXPECT_STREQ(ec.getErrorString(12345), "");
  EXPECT_EQ(ErrorCode::getErrorCodeType(ERR_CLEANING), kTypeActivity);
  EXPECT_EQ(ErrorCode::getErrorCodeType(ERR_SERVICE_CALL), kTypeFatal);
  EXPECT_EQ(ErrorCode::getErrorCodeType(ERR_INK), kTypeNoRow);
}

struct InterruptRules : ::testing::Test {
  engine::Stage stage;
  int slots = 8;
  ErrorCode ec{{[] { return 2; }, [this] { return slots; }},
               [](const char* k) { return std::string(k); }};
  PanelDisplay display;
  Interrupts in{ec, display};
  engine::Ref<engine::Node> screen = engine::Node::create();
  std::vector<std::pair<int, bool>> reports;
  void SetUp() override {
    in.RegisterInterruptEvent(screen.get(), [this](int c, bool s) { reports.push_back({c, s}); });
  }
  void show(std::string_view l1, std::string_view l2) {
    // Named locals keep the bytes alive while applyText reads them through the pointers.
    PanelLine a = L(l1), b = L(l2);
    display.applyText({0, 0, 16, a.data()});
    display.applyText({1, 0, 16, b.data()});
    display.commit();
  }
};

TEST_F(InterruptRules, WhatIsReportedAfterEachRedraw) {
  const std::string blank(16, ' ');
  show("MENU          ", "SUB MENU        ");
  in.sendInterruptCallback({}, true);
  EXPECT_EQ(reports.back(), (std::pair<int, bool>{ERR_UNKNOWN, false}));
  show("CLEANING...     ", blank);
  in.sendInterruptCallback({}, false);
  EXPECT_EQ(reports.back(), (std::pair<int, bool>{ERR_CLEANING, true}));
  EXPECT_TRUE(in.interruptPending);
  in.setInterruptResult(false);
  reports.clear();
  show("W1346mm  L 77.3m", blank);
  in.sendInterruptCallback({}, false);
  // The cleaning was reported before, so its end is told first and the new error after it.
  EXPECT_EQ(reports,
            (std::vector<std::pair<int, bool>>{{ERR_CLEAR_ERROR, true}, {ERR_SETUP, true}}));

  // The same error again is reported again; the drain-bottle prompt only while pending.
  reports.clear();
  show("CLOSE COVER R   ", blank);
  in.sendInterruptCallback({}, false);
  in.sendInterruptCallback({}, false);
  EXPECT_EQ(reports.size(), 2u);
  reports.clear();
  in.setInterruptResult(false);
  show("EMPTY           ", "   DRAIN BOTTLE ");
  in.sendInterruptCallback({}, false);
  in.setInterruptResult(false);
  in.sendInterruptCallback({}, false);
  // Two redraws with an answer between them make one report, where the open cover made two with no
  // answer between.
  EXPECT_EQ(reports.size(), 1u);
  // A waiter's own prompt is not reported.
  reports.clear();
  show("FINISHED?       ", blank);
  in.sendInterruptCallback({ERR_FINISHED}, false);
  EXPECT_TRUE(reports.empty());
}

TEST_F(InterruptRules, AListenerMayRemoveItselfOrAnotherWhileBeingCalled) {
  engine::Ref<engine::Node> other = engine::Node::create();
  int otherCalls = 0;
  in.RegisterInterruptEvent(other.get(), [&](int, bool) { ++otherCalls; });
  // The fixture registered the screen first. Taking it out and adding it again puts it behind the
  // other node, so the other is called once before the screen's listener removes both.
  in.UnRegisterInterruptEvent(screen.get());
  in.RegisterInterruptEvent(screen.get(), [&](int, bool) {
    // The lambda still uses its captures after removing itself, so its function must outlive the
    // removal until the call returns.
    in.UnRegisterInterruptEvent(screen.get());
    in.UnRegisterInterruptEvent(other.get());
  });
  in.interruptSend(ERR_COVER_R, true);
  EXPECT_EQ(otherCalls, 1);  // it came first
  in.interruptSend(ERR_COVER_R, true);
  EXPECT_EQ(otherCalls, 1);
  EXPECT_FALSE(in.hasListeners());
}

}  // namespace
}  // namespace printer
