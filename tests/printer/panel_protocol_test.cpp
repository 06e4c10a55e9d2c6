// The panel's bytes: frames, key packets, key paths, panel texts and panel numbers.
#include <gtest/gtest.h>

#include "printer/display.h"
#include "printer/key_path.h"
#include "printer/panel_number.h"
#include "printer/protocol.h"

namespace printer {
namespace {

std::vector<uint8_t> text(int line, int column, std::string_view bytes) {
  std::vector<uint8_t> f(4 + bytes.size());
  f[0] = 0x15;
  f[1] = static_cast<uint8_t>(bytes.size() + 2);
  f[2] = static_cast<uint8_t>(column);
  f[3] = static_cast<uint8_t>(line);
  std::copy(bytes.begin(), bytes.end(), f.begin() + 4);
  return f;
}

void feed(PanelDisplay& d, const std::vector<uint8_t>& f) {
  Frame decoded = decodeFrame(f.data(), f.size());
  if (auto* t = std::get_if<frame::Text>(&decoded)) d.applyText(*t);
  if (auto* g = std::get_if<frame::Glyph>(&decoded)) d.applyGlyph(*g);
  if (std::holds_alternative<frame::Commit>(decoded)) d.commit();
}

std::string line(const PanelLine& l) { return std::string(l.begin(), l.end()); }

TEST(PanelFrames, TextBuildsTheIncomingLinesAndACommitPublishesThem) {
  PanelDisplay d;
  feed(d, text(0, 0, "SETUP SHEET     "));
  feed(d, text(0, 5, "XYZ"));
  feed(d, {0x41});
  EXPECT_EQ(line(d.current().line1), "SETUPXYZEET     ");
  feed(d, {0x41});  // nothing new: the same lines again
  EXPECT_EQ(d.previous().line1, d.current().line1);
}

TEST(PanelFrames, MalformedFramesAreDroppedWhole) {
  const std::vector<std::vector<uint8_t>> bad = {
      text(0, 14, "ABC"),                          // past column 15
      {0x15, 0x01, 0x00, 0x00},                    // length byte below 2
      {0x15, 0x06, 0x00, 0x00, 'A'},               // shorter than its length says
      {0x15, 0x03},                                // shorter than its header
      text(2, 0, "A"),                             // no such line
      {0x05, 0x00, 0x08, 1, 2, 3, 4, 5, 6, 7, 8},  // glyph slot 8
      {0x05, 0x00, 0x01, 1, 2},                    // glyph frame too short
  };
  for (const auto& f : bad) {
    PanelDisplay d;
    feed(d, text(0, 0, "0123456789ABCDEF"));
    feed(d, f);
    feed(d, {0x41});
    EXPECT_EQ(line(d.current().line1), "0123456789ABCDEF") << ::testing::PrintToString(f);
    EXPECT_EQ(line(d.current().line2), std::string(16, '\0'));
  }
  EXPECT_TRUE(std::holds_alternative<frame::Ignored>(decodeFrame(nullptr, 0)));
  const uint8_t notOff[] = {0x31, 0x00};
  EXPECT_TRUE(std::holds_alternative<frame::Ignored>(decodeFrame(notOff, 2)));
}

TEST(PanelFrames, BarGlyphsRememberTheirLatestSlot) {
  PanelDisplay d;
  feed(d, {0x05, 0, 3, 0x1C, 0x1C, 0x1C, 0x1C, 0x1C, 0x1C, 0x1C, 0x00});
  EXPECT_EQ(d.barGlyphSlot(2), 3);
  feed(d, {0x05, 0, 6, 0x1C, 0x1C, 0x1C, 0x1C, 0x1C, 0x1C, 0x1C, 0x00});
  EXPECT_EQ(d.barGlyphSlot(2), 6);
  feed(d, {0x05, 0, 1, 0x1C, 0x1C, 0x1C, 0x1C, 0x1C, 0x1C, 0x1C, 0x1C});  // no bar
  EXPECT_EQ(d.barGlyphSlot(2), 6);
  EXPECT_EQ(d.barGlyphSlot(0), PanelDisplay::kNoSlot);
  EXPECT_EQ(d.glyph(1), (std::array<uint8_t, 8>{0x1C, 0x1C, 0x1C, 0x1C, 0x1C, 0x1C, 0x1C, 0x1C}));
}

TEST(KeyPaths, CountsConditionsAndTheAutomaticPinch) {
  struct Case {
    KeyPath path;
    uint8_t conditions;
    std::vector<KeyPacket> packets;
  };
  const std::vector<Case> cases = {
      {"M D5 R D11+ap R E"_keys,
       0,
       {COMMAND_MENU, keyPacket(kKeyDown, 5), COMMAND_RIGHT, keyPacket(kKeyDown, 11), COMMAND_RIGHT,
        COMMAND_ENTER}},
      {"M D5 R D11+ap R E"_keys,
       kAutoPinch,
       {COMMAND_MENU, keyPacket(kKeyDown, 5), COMMAND_RIGHT, keyPacket(kKeyDown, 12), COMMAND_RIGHT,
        COMMAND_ENTER}},
      {"[m: F D R D] [nm: F R] [2h: R]"_keys,
       kMedia,
       {COMMAND_FUNCTION, COMMAND_DOWN, COMMAND_RIGHT, COMMAND_DOWN, COMMAND_RIGHT}},
      {"[m: F D R D] [nm: F R] [2h: R]"_keys, kSingleHead, {COMMAND_FUNCTION, COMMAND_RIGHT}},
      {"M D5 R D10+ap R [8s&!it2: D2] [8s&it2: D] [2h: R]"_keys,
       kEightSlots | kInkType2 | kAutoPinch,
       {COMMAND_MENU, keyPacket(kKeyDown, 5), COMMAND_RIGHT, keyPacket(kKeyDown, 11), COMMAND_RIGHT,
        COMMAND_DOWN, COMMAND_RIGHT}},
      {"PWR0 BLANK R300"_keys,
       0,
       {keyPacket(kKeyPower, 0), COMMAND_BLANK, keyPacket(kKeyRight, 300)}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.path.packets(c.conditions), c.packets);
}

TEST(PanelTexts, KatakanaBecomeSingleShiftJisBytes) {
  constexpr auto t = panelText<14>("INTERVAL      ", "ｼﾞｶﾝ          ");
  EXPECT_EQ(t.ja[0], 0xBC);  // ｼ
  EXPECT_EQ(t.ja[1], 0xDE);  // ﾞ
  constexpr auto degree = panelBytes<4>("30ﾟC");
  EXPECT_EQ(degree[2], kDegree);
  EXPECT_EQ(panelToUtf8(std::string_view("\xBC\xDE\x03X", 4)), "ｼﾞ X");
}

TEST(PanelNumbers, PlainDecimalsThatNeverReadPastTheField) {
  struct Case {
    std::string field;
    int decimals;
    int value;
    int length = 0;  // of the field at the string's start; 0: all of it
  };
  const std::vector<Case> cases = {
      {"-0.25%  -0.30%  ", 2, -25},
      {" 0.25%  -0.30%  ", 2, 25},
      {"-0.30%  ", 2, -30},
      {" 1.500mm", 3, 1500},
      {"  30", 0, kNoNumber},  // the digits run to the field's end
      {"ABCD", 1, kNoNumber},
      {"1.5 ", 2, 105},  // the fraction is the next bytes, whatever they are
      {" 77.3m", 1, 773},
      {"999999999999.9 ", 1, 1000000000},
      {"1.599", 3, 1059, 4},  // the fraction stops at the field's end, not in the 9 after it
  };
  for (const auto& c : cases)
    EXPECT_EQ(parsePanelNumber(reinterpret_cast<const uint8_t*>(c.field.data()),
                               c.length ? c.length : static_cast<int>(c.field.size()), c.decimals),
              c.value)
        << c.field;
  const std::string version = "2.70";
  EXPECT_EQ(readDecimal(reinterpret_cast<const uint8_t*>(version.data()), 4), 2.7);
  const std::string comma = "2,70";
  EXPECT_EQ(readDecimal(reinterpret_cast<const uint8_t*>(comma.data()), 4), 2.0);
}

}  // namespace
}  // namespace printer
