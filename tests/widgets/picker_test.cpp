/*
 * Opens the number, string and decimal pickers on a scene, turns their wheels by dragging and
 * checks what they deliver when closed. The `done` call-backs note the result in `delivered` and
 * take the picker out of the scene, so a picker whose call-back has not run stays open. Points are
 * worked out from the drum, so it must have reached its place before a test taps or drags on it.
 * Further tests cover bad input, long entries, pictures and the cost of opening a long list.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "engine/menu.h"
#include "widget_fixture.h"
#include "widgets/picker_decimal_layer.h"
#include "widgets/picker_layer.h"

using engine::Vec2;

namespace {

// Real pictures and text: the drum's own size places the wheels and the close button.
struct PickerFixture : widgets_test::WidgetFixture {
  std::vector<std::string> delivered;
  PickerFixture() { realText = true; }

  // A template, so that the caller gets its own picker type back and can reach its wheels without
  // a cast.
  template <class P>
  P* show(P* picker) {
    picker->setPosition({0, 0});
    scene->addChild(picker, 0, 101);
    stage->frame(kFrame);
    return picker;
  }
  // Converts a point on the drum into window coordinates. While the drum slides the result is soon
  // out of date, so take it after the slide has ended.
  static Vec2 onDrum(PickerFrame* p, Vec2 local) { return p->drum()->toWorld(local); }
  static Vec2 closeButton(PickerFrame* p) { return onDrum(p, {p->drum()->size().width - 60, 792}); }
  // Drags a wheel so that it shows `rows` rows further (positive: later entries), then lets it
  // come to rest.
  void turn(PickerFrame* p, PickerWheel* wheel, float rows) {
    // 360 is the height on the drum where the drags take hold. One row is 144 points and an upward
    // drag brings later rows: turn(p, wheel, 2.4f) moves the finger by 345.6 points.
    Vec2 centre = onDrum(p, {wheel->position().x, 360});
    drag(centre, centre + Vec2{0, rows * 144}, 12);
    frames(2.5f);  // the fit after the release, then the snap
  }
  PickerLayer::NumberDone recordNumber() {
    return [this](engine::Node* picker, int v) {
      delivered.push_back(std::to_string(v));
      // Removing the picker is left to the call-back; the lambda touches nothing of the picker
      // afterwards.
      picker->removeFromParent();
    };
  }
  PickerDecimalLayer::Done recordDecimal() {
    return [this](engine::Node* picker, float v, int scaled) {
      char text[64];
      // Both forms of the value go into one string, so a single comparison checks the float and
      // the scaled integer: -0.5 with one decimal gives "-0.5/-5".
      std::snprintf(text, sizeof text, "%g/%d", v, scaled);
      delivered.push_back(text);
      picker->removeFromParent();
    };
  }
};

TEST_F(PickerFixture, NumberPickerStartsAtTheValueOrTheFirstRow) {
  // The rows are 15, 30, 45 and so on up to 120. 45 is one of them; 50 is not, so the picker
  // starts at the first row.
  for (auto [current, expected] : {std::pair{45, "45"}, std::pair{50, "15"}}) {
    delivered.clear();
    auto* p =
        show(PickerLayer::createNumber(scene, true, design, current, 15, 120, 15, recordNumber()));
    tap(closeButton(p));
    EXPECT_EQ(delivered, std::vector<std::string>{expected}) << current;
  }
}

TEST_F(PickerFixture, ReleasedWheelSnapsToTheNearestRow) {
  auto* p = show(PickerLayer::createNumber(scene, true, design, 15, 15, 120, 15, recordNumber()));
  // 2.4 rows on is nearest to row 2. The next turn starts from there, and 2 + 0.6 = 2.6 goes up to
  // row 3, whose value is 15 + 3 * 15 = 60.
  turn(p, p->wheel(), 2.4f);
  EXPECT_NEAR(p->wheel()->getScrollLayer()->position().y, 2 * 144, 0.01);
  turn(p, p->wheel(), 0.6f);
  EXPECT_NEAR(p->wheel()->getScrollLayer()->position().y, 3 * 144, 0.01);
  tap(closeButton(p));
  EXPECT_EQ(delivered, std::vector<std::string>{"60"});
}

// Turned quickly and then held still before the release, the wheel stops at the row it was held
// on, not one further.
TEST_F(PickerFixture, WheelHeldStillStopsWhereItWasHeld) {
  auto* p = show(PickerLayer::createNumber(scene, true, design, 15, 15, 120, 15, recordNumber()));
  Vec2 centre = onDrum(p, {p->wheel()->position().x, 360});
  down(centre);
  // Eight moves of 36 points make 288, exactly two rows. After the pause, the speed of these moves
  // must no longer carry the wheel on: row 2 is 15 + 2 * 15 = 45.
  for (int i = 1; i <= 8; ++i) move(centre + Vec2{0, i * 36.f});  // two rows, 36 points a frame
  frames(1.5f);
  up(centre + Vec2{0, 288});
  frames(2.5f);
  EXPECT_NEAR(p->wheel()->getScrollLayer()->position().y, 2 * 144, 0.01);
  tap(closeButton(p));
  EXPECT_EQ(delivered, std::vector<std::string>{"45"});
}

TEST_F(PickerFixture, SlidingPickerDeliversOnceAfterSlidingOut) {
  auto* p = show(PickerLayer::createNumber(scene, false, design, 30, 15, 120, 15, recordNumber()));
  // The drum starts below the window's lower edge and ends with its centre half its height above
  // that edge, so it stands on the bottom.
  EXPECT_LT(p->drum()->position().y, 0);
  frames(0.4f);
  EXPECT_NEAR(p->drum()->position().y, p->drum()->size().height / 2, 0.01);
  // The point is taken once and used three times, because the drum starts to leave after the first
  // tap. The later taps must not cause a second delivery, and nothing arrives before the slide out
  // is over.
  Vec2 close = closeButton(p);
  tap(close);
  tap(close);
  tap(close);
  EXPECT_TRUE(delivered.empty());
  frames(0.4f);
  EXPECT_EQ(delivered, std::vector<std::string>{"30"});
}

TEST_F(PickerFixture, StringPickerCopesWithBadIndexesAndNoChoices) {
  std::vector<std::string> got;
  auto done = [&](engine::Node* picker, int i, std::string text) {
    got.push_back(std::to_string(i) + ":" + text);
    picker->removeFromParent();
  };
  // Index 7 is outside three choices and falls back to the first. With no choices at all, the
  // picker still closes and delivers -1 with an empty text.
  auto* p = show(PickerLayer::createString(scene, true, design, 7, {"A", "B", "C"}, done));
  tap(closeButton(p));
  p = show(PickerLayer::createString(scene, true, design, 0, {}, done));
  tap(closeButton(p));
  EXPECT_EQ(got, (std::vector<std::string>{"0:A", "-1:"}));
}

// A long entry (a name the user gave) stays on its row: one line, ending in an ellipsis inside the
// wheel, while the whole entry is what is chosen.
TEST_F(PickerFixture, LongEntryShowsOnOneLineWithinItsRow) {
  const std::string name =
      "Glossy vinyl 1370 mm for the outdoor banners of the spring fair, second printer";
  std::string chosen;
  auto* p = show(PickerLayer::createString(scene, true, design, 1, {"Short", name, "Next"},
                                           [&](engine::Node* n, int, const std::string& text) {
                                             chosen = text;
                                             n->removeFromParent();
                                           }));
  PickerWheel* wheel = p->wheel();
  engine::Rect window = wheel->worldBox();
  int rows = 0;
  for (auto& c : wheel->getScrollLayer()->children()) {
    auto* label = dynamic_cast<engine::Label*>(c.get());
    // The content may hold nodes other than labels, so only labels are counted as rows.
    if (!label) continue;
    ++rows;
    engine::Rect box = label->worldBox();
    std::string text = label->string();
    EXPECT_LT(box.size.height, kit::kRowHeight) << "\"" << text << "\" leaves its row";
    // A short label in the same font and size gives the height of exactly one line to compare
    // with.
    engine::Ref<engine::Label> line =
        engine::Label::create("Short", kit::kFont, kit::kBodyFontSize);
    EXPECT_EQ(box.size.height, line->size().height) << "\"" << text << "\" is not one line";
    if (text != "Short" && text != "Next") {
      // The three bytes are the UTF-8 form of the ellipsis. What stands before them must be the
      // beginning of the name, so the text was cut at its end and not changed.
      EXPECT_TRUE(text.ends_with("\xE2\x80\xA6") &&
                  name.starts_with(text.substr(0, text.size() - std::strlen("\xE2\x80\xA6"))))
          << text;
    }
    // A new label without any limit on its width measures how wide the shortened text really is,
    // whatever box the row's label was given.
    engine::Ref<engine::Label> ink = engine::Label::create(text, kit::kFont, kit::kBodyFontSize);
    EXPECT_LE(ink->size().width, window.size.width) << "\"" << text << "\" is wider than the wheel";
  }
  EXPECT_EQ(rows, 3);
  tap(closeButton(p));
  EXPECT_EQ(chosen, name);
}

TEST_F(PickerFixture, NumberPickerWithABadStepStillOpens) {
  // A step of 0 cannot lead from 0 to 10, yet the picker must open and give back the 4 it was
  // opened on.
  auto* p = show(PickerLayer::createNumber(scene, true, design, 4, 0, 10, 0, recordNumber()));
  tap(closeButton(p));
  EXPECT_EQ(delivered, std::vector<std::string>{"4"});
}

TEST_F(PickerFixture, TouchesAroundTheDrumReachNothingBelow) {
  int below = 0;
  auto* item = engine::SpriteItem::create(kit::createFillRect({1080, 400}, kit::kWhite), nullptr,
                                          nullptr, [&](engine::Object*) { ++below; });
  auto* menu = engine::Menu::create({item});
  menu->setPosition({540, 1700});
  scene->addChild(menu);
  // The first tap proves that the item can be hit at this point, so the unchanged count after the
  // picker opens means that the picker kept the touch.
  tap({540, 1700});
  EXPECT_EQ(below, 1);
  show(PickerLayer::createNumber(scene, true, design, 30, 15, 120, 15, recordNumber()));
  tap({540, 1700});
  EXPECT_EQ(below, 1);
  EXPECT_TRUE(delivered.empty());
}

TEST_F(PickerFixture, DecimalPickerOpensOnMinusZeroPointFive) {
  auto* p = show(PickerDecimalLayer::create(scene, true, design, -0.5f, -2.5f, 3.0f, 0.5f, 1,
                                            recordDecimal()));
  // The whole part of -0.5 is 0, which has no sign of its own, so the minus must be kept apart
  // from it for the value to come back as -5.
  EXPECT_EQ(p->getCurrentValueInt(), -5);
  tap(closeButton(p));
  EXPECT_EQ(delivered, std::vector<std::string>{"-0.5/-5"});
}

TEST_F(PickerFixture, DecimalWheelsComeBackIntoRangeAndDeliverInsideIt) {
  auto* p = show(
      PickerDecimalLayer::create(scene, true, design, 2.0f, -2.5f, 3.0f, 0.5f, 1, recordDecimal()));
  turn(p, p->wholeWheel(), 1);    // "3"
  turn(p, p->decimalWheel(), 1);  // "5": 3.5, above the range
  frames(0.3f);
  // 3.5 is above the maximum of 3.0, and the wheels have gone back to 2.5 by themselves, with the
  // picker still open.
  EXPECT_EQ(p->getCurrentValueInt(), 25);

  // Closed while the wheels still show a value outside: what arrives is inside.
  auto* q = show(PickerDecimalLayer::create(scene, true, design, -0.2f, -0.2f, 0.4f, 0.1f, 1,
                                            recordDecimal()));
  Vec2 decimals = onDrum(q, {q->decimalWheel()->position().x, 360});
  // Seven rows on from "2" is "9". The picker is closed without waiting for the wheels to come
  // back, so the limit has to be applied on delivery: -0.9 becomes the minimum, -0.2.
  drag(decimals, decimals + Vec2{0, 7 * 144}, 12);  // "-0" "9": -0.9
  tap(closeButton(q));
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0], "-0.2/-2");
  frames(2);
  // The second picker lay over the first and is gone now, so this tap reaches the first one.
  tap(closeButton(p));
  EXPECT_EQ(delivered.back(), "2.5/25");
}

TEST_F(PickerFixture, EveryScreenRangeGivesBackTheValueItOpenedOn) {
  // Limits and steps are integers scaled by 10 to the power of `digits`: {0, 1500, 25, 3} stands
  // for 0 to 1.5 in steps of 0.025.
  struct Range {
    int min, max, step, digits;
  } ranges[] = {{-200, 200, 1, 2}, {-500, 500, 5, 2}, {-200, 200, 5, 1},
                {0, 1500, 25, 3},  {0, 100, 1, 1},    {0, 999, 1, 1}};
  for (const Range& r : ranges) {
    float p = 1;
    for (int i = 0; i < r.digits; ++i) p *= 10;
    // Each seventh step is tried, which keeps the values on the grid and the run short: with a
    // step of 25 they are 0, 175, 350 and so on.
    for (int v = r.min; v <= r.max; v += r.step * 7) {
      delivered.clear();
      auto* picker = show(PickerDecimalLayer::create(
          scene, true, design, v / p, r.min / p, r.max / p, r.step / p, r.digits, recordDecimal()));
      tap(closeButton(picker));
      ASSERT_EQ(delivered.size(), 1u);
      // Only the integer after the slash is compared, so the way %g prints the float does not
      // matter.
      EXPECT_EQ(delivered[0].substr(delivered[0].find('/') + 1), std::to_string(v));
    }
  }
}

TEST_F(PickerFixture, DecimalStepWithoutADecimalPartDoesNotHang) {
  // None of these steps gives a positive fraction to count the decimal wheel by. The test asks for
  // exactly one delivery and leaves its value open.
  for (float step : {0.f, 1.f, -0.5f}) {
    delivered.clear();
    auto* p = show(PickerDecimalLayer::create(scene, true, design, 0.4f, -0.2f, 0.4f, step, 1,
                                              recordDecimal()));
    tap(closeButton(p));
    ASSERT_EQ(delivered.size(), 1u) << step;
  }
}

struct PickerPictures : PickerFixture, ::testing::WithParamInterface<engine::Size> {
  void SetUp() override {
    design = GetParam();
    PickerFixture::SetUp();
    if (!startPictures()) GTEST_SKIP() << "no offscreen GL here";
  }
};

TEST_P(PickerPictures, ThreeKindsLookRight) {
  std::vector<std::string> names;
  for (int i = 1; i <= 10; ++i) names.push_back("Line" + std::to_string(i));
  // Entry 4 is next to the one the picker opens on, so the long name is in view in the first
  // picture. Turning by 1.4 rows then snaps one row on and brings it to the centre for the second.
  names[4] = "A preset name the user gave, much longer than the wheel is wide";
  auto* s = show(
      PickerLayer::createString(scene, false, design, 3, names,
                                [](engine::Node* n, int, std::string) { n->removeFromParent(); }));
  frames(0.4f);
  picture("picker_string");
  turn(s, s->wheel(), 1.4f);
  picture("picker_string_turned");
  tap(closeButton(s));
  frames(0.4f);

  auto* d = show(PickerDecimalLayer::create(scene, true, design, -0.2f, -2.5f, 2.0f, 0.05f, 2,
                                            recordDecimal()));
  picture("picker_decimal");
  tap(closeButton(d));
  EXPECT_EQ(delivered, std::vector<std::string>{"-0.2/-20"});
}

INSTANTIATE_TEST_SUITE_P(Geometry, PickerPictures,
                         ::testing::Values(widgets_test::kPhone, widgets_test::kTablet),
                         widgets_test::geometryName);

// Opening must not rasterise what is not seen: a long list costs what its visible rows cost.
// The drum's picture and the fonts are loaded once by a first, short picker, as they would be
// by any earlier screen; what is timed is making the long one and building its first frame,
// text rasterised included. The draw list goes to a renderer that only keeps it: submitting it
// is the GPU's part, and reading a software-rendered frame back is the test's.
TEST_P(PickerPictures, ThousandRowPickerOpensWithinOneFrame) {
  auto* warm = show(PickerLayer::createString(scene, true, design, 0, {"A", "B"}, {}));
  warm->removeFromParent();
  stage->frame(kFrame);
  struct Keep : engine::Renderer {
    size_t commands = 0;
    void submit(const engine::DrawList& list, const engine::Viewport&) override {
      // Only the size of the latest list is kept, to show later that a frame with something in it
      // was really built.
      commands = list.commands().size();
    }
  } keep;
  stage->setRenderer(&keep);
  std::vector<std::string> rows;
  for (int i = 0; i < 1000; ++i) rows.push_back("Row number " + std::to_string(i));
  auto start = std::chrono::steady_clock::now();
  // Opening in the middle puts hidden rows on both sides of the visible ones. show() also runs a
  // frame, so the first drawing is part of the time.
  auto* p = show(PickerLayer::createString(scene, true, design, 500, rows, {}));
  double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // The number of labels shows the saving without depending on the machine. The time is checked
  // only where NDEBUG is defined, since a debug build may be much slower.
  EXPECT_LE(p->wheel()->labelsMade(), 9u);
#ifdef NDEBUG
  EXPECT_LT(ms, 16.0);
#endif
  RecordProperty("open_ms", std::to_string(ms));
  std::printf("1000-row picker opened and drawn in %.2f ms\n", ms);
  EXPECT_GT(keep.commands, 0u);
  // `keep` lives on this function's stack, so the stage must stop using it before the test ends,
  // and the picture needs the renderer that really draws.
  stage->setRenderer(snapshot.get());
  picture("picker_thousand");
}

}  // namespace
