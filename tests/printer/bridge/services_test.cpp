// The indicator, Shift-JIS and platform bridges, and the text conversions they rely on.
#include <cstring>

#include "bridge_fixture.h"
#include "printer/bridge/indicator_plugin.h"
#include "printer/bridge/platform_plugin.h"
#include "printer/bridge/utf.h"
#include "printer/bridge/utility_plugin.h"

namespace bridge_test {
namespace {

// Drives the indicator, utility and platform bridges against a fake Java side, checking both what
// Java was told and what the native caller gets back. The fixture's harness gives the recorded
// Java state, the fake JVM and the device log. Taking a class out of the JVM forces the path where
// Java cannot be reached, so it comes last in a test that needs the class first. The UTF
// converters are called directly, without the fixture.
constexpr const char* kIndicator = "tarnwick/pocketdeck/IndicatorPlugin";

TEST_F(BridgeFixture, IndicatorShowsOnceAndRemembersForRestart) {
  auto& shown = h.java().indicator;
  IndicatorPlugin::show("A", true);
  IndicatorPlugin::show("B", false);  // only the text changes
  EXPECT_TRUE(shown.shown);
  EXPECT_EQ(shown.text, "B");
  EXPECT_EQ(shown.shows, 1);
  EXPECT_EQ(IndicatorPlugin::mLastMessage, "A");

  // Cancelling hides the indicator but keeps the remembered text. Restart therefore brings back
  // "A", the one shown with true, and not "B", which was only displayed.
  IndicatorPlugin::cancel();
  EXPECT_FALSE(shown.shown);
  IndicatorPlugin::restart();
  EXPECT_TRUE(shown.shown);
  EXPECT_EQ(shown.text, "A");

  IndicatorPlugin::hide();
  EXPECT_FALSE(IndicatorPlugin::isShow());
  EXPECT_EQ(IndicatorPlugin::mLastMessage, "");
  IndicatorPlugin::restart();  // nothing remembered: nothing happens
  EXPECT_FALSE(shown.shown);
  // One show for "A" and one for the first restart; the change to "B" and the restart after hide
  // add none.
  EXPECT_EQ(shown.shows, 2);

  IndicatorPlugin::show("C", false);
  IndicatorPlugin::cancel_restart();  // nothing remembered: it hides
  EXPECT_FALSE(shown.shown);
  EXPECT_FALSE(IndicatorPlugin::isShow());
  expectCleanJni();
}

TEST_F(BridgeFixture, IndicatorWithoutJavaKeepsItsOwnState) {
  h.jvm().removeClass(kIndicator);
  IndicatorPlugin::show("A", true);
  EXPECT_TRUE(IndicatorPlugin::isShow());
  EXPECT_TRUE(h.device().logged("IndicatorPluginJNI", "IndicatorPluginNative::show"));
  IndicatorPlugin::hide();
  EXPECT_FALSE(IndicatorPlugin::isShow());
  expectCleanJni();
}

struct Conversion {
  const char* source;  // Shift-JIS
  int capacity;
  const char* expected;  // UTF-8
};

TEST_F(BridgeFixture, ShiftJisConversionCutsAtACharacterBoundary) {
  // "ﾃｽﾄ" is three half-width katakana of three bytes each; "日本" two double-byte characters.
  for (Conversion c : {
           Conversion{"MEDIA  ", 8, "MEDIA  "},        // exactly capacity - 1: whole
           Conversion{"MEDIA   ", 8, "MEDIA  "},       // one more: cut to capacity - 1
           Conversion{"\xC3\xBD\xC4", 10, "ﾃｽﾄ"},      // 9 bytes fit in 10
           Conversion{"\xC3\xBD\xC4", 9, "ﾃｽ"},        // 8 bytes room: no half character
           Conversion{"\x93\xFA\x96\x7B", 7, "日本"},  // double-byte
           Conversion{"\x93\xFA\x96\x7B", 6, "日"},
           Conversion{" 41\xDF"
                      "C",
                      16, " 41ﾟC"},  // the degree sign of the panel
           Conversion{"", 4, ""},
       }) {
    SCOPED_TRACE(c.source);
    char out[32];
    // With the buffer full of x, the terminator that ends the comparison can only be one the
    // conversion wrote.
    std::memset(out, 'x', sizeof out);
    // Capacity counts UTF-8 bytes with the terminator. At 6, five bytes are left: 日 takes three
    // and 本 would bring it to six, so only 日 is written.
    UtilityPlugin::convSJIStoUTF8(c.source, out, c.capacity);
    EXPECT_STREQ(out, c.expected);
  }
  // No room at all writes nothing, not even the terminator.
  for (int capacity : {0, -1}) {
    char around[3] = {'x', 'x', 'x'};
    UtilityPlugin::convSJIStoUTF8("MEDIA", around + 1, capacity);
    EXPECT_EQ(std::string(around, 3), "xxx") << capacity;
  }
  EXPECT_TRUE(h.device().logged("UtilityPluginJNI", "UtilityPluginNative::convSJIStoUTF8 len=5"));
  expectCleanJni();
}

TEST_F(BridgeFixture, ShiftJisConversionThatFailsLeavesTheDestination) {
  char out[8] = "keep";
  // First the class is there and its method throws, then the class itself is gone. In either case
  // the caller's old text stays, without even a terminator written at its start.
  h.jvm().throwFrom("tarnwick/pocketdeck/UtilityPlugin", "convSJIStoUTF8");
  UtilityPlugin::convSJIStoUTF8("ABC", out, sizeof out);
  EXPECT_STREQ(out, "keep");
  h.jvm().removeClass("tarnwick/pocketdeck/UtilityPlugin");
  UtilityPlugin::convSJIStoUTF8("ABC", out, sizeof out);
  EXPECT_STREQ(out, "keep");
  expectCleanJni();
}

TEST_F(BridgeFixture, TabletIsAnAnswerAboveZero) {
  for (auto [answer, tablet] : {std::pair{0, false}, {-1, false}, {1, true}, {2, true}}) {
    h.java().platform.isTablet = answer;
    EXPECT_EQ(PlatformPlugin::isTablet(), tablet) << answer;
  }
  h.jvm().removeClass("tarnwick/pocketdeck/PlatformPlugin");
  // Java would now answer yes, so the false comes from the missing class.
  h.java().platform.isTablet = 1;
  EXPECT_FALSE(PlatformPlugin::isTablet());
  expectCleanJni();
}

TEST_F(BridgeFixture, ModelNameIsCopiedLikeAConversion) {
  h.java().platform.model = "Pixel 7 Pro";
  char out[8];
  EXPECT_TRUE(PlatformPlugin::getModelName(out, sizeof out));
  EXPECT_STREQ(out, "Pixel 7");
  // A null string from Java is an empty name.
  h.jvm().defineMethod("tarnwick/pocketdeck/PlatformPlugin", "getModel", "()Ljava/lang/String;",
                       [](const fakejni::Args&) { return jvalue{}; });
  // True with an empty text is an answer; false below means that there was none and that the
  // buffer was not touched.
  EXPECT_TRUE(PlatformPlugin::getModelName(out, sizeof out));
  EXPECT_STREQ(out, "");
  h.jvm().removeClass("tarnwick/pocketdeck/PlatformPlugin");
  std::strcpy(out, "keep");
  EXPECT_FALSE(PlatformPlugin::getModelName(out, sizeof out));
  EXPECT_STREQ(out, "keep");
  expectCleanJni();
}

// The count of replacements is part of the rule. E3 83 begins a valid character, so the cut-short
// pair gives one; ED cannot be followed by A0, so ED, A0 and 80 give one each.
TEST(Utf, MalformedInputBecomesReplacementCharacters) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  for (const Case& c : {
           Case{"abc", u"abc"},
           Case{"\xE3\x83\x86", u"テ"},
           Case{"\xF0\x9F\x96\xA8", u"\U0001F5A8"},      // a surrogate pair
           Case{"\xFF", u"\uFFFD"},                      // never valid
           Case{"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong
           Case{"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
           Case{"\xE3\x83"
                "A",
                u"\uFFFDA"},  // cut short: the next one survives
           Case{std::string("\0", 1), std::u16string(1, u'\0')},
       })
    EXPECT_EQ(utf::toUtf16(c.utf8), c.utf16);
  EXPECT_EQ(utf::toUtf8(u"\U0001F5A8\uFF83"), "\xF0\x9F\x96\xA8\xEF\xBE\x83");
  EXPECT_EQ(utf::toUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
}

}  // namespace
}  // namespace bridge_test
