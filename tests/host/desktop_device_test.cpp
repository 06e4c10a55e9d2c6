#include "device/desktop_device.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>

#include "support/drawn_text.h"

using namespace engine;

namespace {

host::DesktopDevice makeDevice(const std::string& language = "en") {
  host::DeviceSettings settings;
  settings.language = language;
  return host::DesktopDevice(settings);
}

// Pixels with any coverage.
int inked(const Bitmap& b) {
  int n = 0;
  for (size_t i = 3; i < b.rgba.size(); i += 4) n += b.rgba[i] > 0;
  return n;
}

TEST(DesktopDeviceText, MeasuresAndRendersEveryScriptTheAppShows) {
  auto device = makeDevice();
  TextStyle style;
  style.size = 60;
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"latin", "Heater settings"},
      {"japanese", "\xE3\x83\x98\xE3\x83\x83\xE3\x83\x89\xE9\xAB\x98\xE3\x81\x95"},  // ヘッド高さ
      {"arabic", "\xD8\xA7\xD9\x84\xD8\xB7\xD8\xA7\xD8\xA8\xD8\xB9\xD8\xA9"},  // الطابعة
      {"invalid utf-8", std::string("ab\xFF\xFE", 4)},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Size s = device.measureText(c.text, style);
    EXPECT_GT(s.width, 30);
    EXPECT_GT(s.height, 40);
    Bitmap b = device.renderText(c.text, style, 2.f);
    EXPECT_EQ(b.width, static_cast<int>(std::ceil(s.width * 2)));
    EXPECT_GT(inked(b), 100) << "nothing drawn";
  }
}

TEST(DesktopDeviceText, WrapsJapaneseWithoutSpacesAndScalesLinearly) {
  auto device = makeDevice();
  TextStyle style;
  style.size = 52;
  // Twenty kana with no space: must still break into lines at the wrap width.
  std::string text;
  for (int i = 0; i < 20; ++i) text += "\xE3\x81\x82";
  Size one = device.measureText(text, style);
  style.wrapWidth = 300;
  Size wrapped = device.measureText(text, style);
  EXPECT_LE(wrapped.width, 300);
  EXPECT_GT(wrapped.height, 3 * one.height);
  // Hinting is off: the same text at twice the density is twice as wide, to a pixel or two.
  Bitmap at1 = device.renderText("Save", {}, 1.f), at3 = device.renderText("Save", {}, 3.f);
  EXPECT_NEAR(at3.width, 3 * at1.width, 3);
}

// Letters of a UTF-8 text: the bytes that start one.
int letters(const std::string& utf8) {
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Japanese breaks between phrases: never inside a quoted name, and its last line is more than
// one kana and a full stop, at any width from a narrow popup's to a tablet page's.
TEST(DesktopDeviceText, BreaksJapaneseBetweenItsPhrases) {
  auto device = makeDevice("ja");
  const std::string texts[] = {
      "プリンター右側の下にある廃液ボトルを空にし、カウンターをリセットします。廃液容器と手袋を用"
      "意して、「開始」をタップしてください。",
      "プリントヘッドをふき取るワイパーを交換します。新しいワイパーと手袋を用意して、「開始」を"
      "タップしてください。",
      "「OK」をタップすると、廃液カウンターが空のボトルの状態にリセットされます。",
  };
  const std::string open = "「", close = "」", stop = "。";
  for (const std::string& text : texts)
    for (float width = 360; width <= 1200; width += 8) {
      TextStyle style;
      style.size = 44;
      style.wrapWidth = width;
      std::vector<std::string> lines = device.lines(text, style);
      ASSERT_GT(lines.size(), 1u) << width;
      std::string all;
      for (const std::string& l : lines) all += "[" + l + "]";
      for (const std::string& l : lines) {
        size_t opened = l.rfind(open), closed = l.rfind(close);
        EXPECT_FALSE(opened != std::string::npos &&
                     (closed == std::string::npos || closed < opened))
            << "a quoted name broken at " << width << ": " << all;
      }
      const std::string& last = lines.back();
      EXPECT_GT(letters(last), 2) << "a lone kana at " << width << ": " << all;
      EXPECT_LE(device.measureText(text, style).width, std::ceil(width));
    }
  // A box narrower than a phrase still wraps the text within it.
  TextStyle narrow;
  narrow.size = 44;
  narrow.wrapWidth = 120;
  EXPECT_LE(device.measureText(texts[0], narrow).width, 120);
}

// The densities of the windows the app is shown in: a 540, 720, 810, 1080, 1440, 1620 and 2160
// pixel wide phone.
constexpr float kDensities[] = {0.5f, 0.667f, 0.75f, 1.f, 1.333f, 1.5f, 2.f};

TEST(DesktopDeviceText, DrawsTheMeasuredLayoutWholeAtEveryDensity) {
  struct Case {
    const char* language;
    std::string text;
    float wrapWidth;  // 0: one line
  } cases[] = {
      {"en", "Cleaning functions", 0},
      {"en",
       "Replace the wiper that wipes the print heads. Have a new wiper and gloves ready, then tap "
       "Start. The printer guides you step by step.",
       940},
      {"ja", "メンテナンス", 0},
      {"ja",
       "プリントヘッドをふき取るワイパーを交換します。新しいワイパーと手袋を用意して、「開始」を"
       "タップしてください。",
       940},
      {"ar", "الصيانة", 0},
      {"ar", "استبدل الماسحة التي تمسح رؤوس الطباعة. جهّز ماسحة جديدة وقفازات، ثم انقر على «ابدأ».",
       940},
  };
  for (const Case& c : cases) {
    auto device = makeDevice(c.language);
    for (bool bold : {false, true}) {
      TextStyle style;
      style.size = 60;
      style.bold = bold;
      style.wrapWidth = c.wrapWidth;
      for (float density : kDensities)
        for (const std::string& fault : harness::drawnTextFaults(device, c.text, style, density))
          ADD_FAILURE() << c.language << (bold ? " bold" : "")
                        << (c.wrapWidth > 0 ? " wrapped" : " one line") << " at "
                        << std::to_string(density).substr(0, 5) << ": " << fault;
    }
  }
}

TEST(DesktopDevicePictures, DecodesPngToPremultipliedRgbaAndRejectsJunk) {
  auto device = makeDevice();
  // A 2x1 picture: opaque red, then half-transparent white.
  const uint8_t pixels[] = {255, 0, 0, 255, 255, 255, 255, 128};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 2;
  image.height = 1;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  ASSERT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr));
  std::string bytes(size, '\0');
  ASSERT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, nullptr));
  auto b = device.decodePicture(bytes);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->width, 2);
  EXPECT_EQ(b->height, 1);
  EXPECT_EQ((std::vector<uint8_t>(b->rgba.begin(), b->rgba.end())),
            (std::vector<uint8_t>{255, 0, 0, 255, 128, 128, 128, 128}));
  EXPECT_FALSE(device.decodePicture("not a picture"));
}

}  // namespace
