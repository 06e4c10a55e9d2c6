/*
 * Builds the busy overlay as a small node tree and hands it to the stage. Show, update and hide
 * post their work to the stage, so nodes and the list of raw keys are touched there and not by the
 * caller. A timer on the spinner redraws the ring.
 */
#include "app/indicator.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/label.h"
#include "engine/layer.h"
#include "engine/missing.h"
#include "engine/shape_node.h"
#include "engine/stage.h"

namespace host {
namespace {

constexpr engine::Color4B kDim{0, 0, 0, 128};
constexpr int kDots = 12;
constexpr float kRingRadius = 60, kDotRadius = 11;
constexpr float kStepSeconds = 0.08f;  // one dot further per step
constexpr float kTextSize = 48, kTextGap = 60;
constexpr int kTextTag = 1, kSpinnerTag = 2;

// A dot as a filled polygon centred on `c`.
void dot(engine::ShapeNode* d, engine::Vec2 c, float alpha) {
  std::vector<engine::Vec2> points;
  for (int i = 0; i < 16; ++i) {
    float a = i * 2 * std::numbers::pi_v<float> / 16;
    points.push_back({c.x + kDotRadius * std::cos(a), c.y + kDotRadius * std::sin(a)});
  }
  d->drawPolygon(points, {1, 1, 1, alpha});
}

// The ring, with the brightest dot at `lead`, the others fading behind it.
void drawRing(engine::ShapeNode* d, int lead) {
  d->clear();
  for (int i = 0; i < kDots; ++i) {
    // The angle falls as i grows, from pi/2 in steps of 30 degrees, so dot 3 lies at angle 0.
    float a = std::numbers::pi_v<float> / 2 - i * 2 * std::numbers::pi_v<float> / kDots;
    // Adding kDots keeps the remainder from going negative: lead 2 and dot 5 give (2 - 5 + 12) %
    // 12 = 9, an alpha of about 0.39. The lead itself gets 1, the last dot 0.25.
    int behind = (lead - i + kDots) % kDots;
    dot(d, {kRingRadius * std::cos(a), kRingRadius * std::sin(a)},
        1.f - 0.75f * behind / (kDots - 1));
  }
}

// Engine thread only. Only keys are kept: every text would grow for as long as the app runs.
std::vector<std::string> gRawKeysShown;

void note(const std::string& text) {
  if (engine::isRawKey(text)) gRawKeysShown.push_back(text);
}

engine::Node* build(const std::string& text) {
  engine::Size window = engine::Stage::get().designSize();
  auto* layer = engine::ColorLayer::create(kDim);
  auto* spinner = engine::ShapeNode::create();
  spinner->setPosition({window.width / 2, window.height / 2 + kTextGap});
  layer->addChild(spinner, 0, kSpinnerTag);
  drawRing(spinner, 0);
  // Shared, so the lambda can advance the count without being mutable and its copies keep one
  // count. Twelve steps of 0.08 s make a turn in 0.96 s.
  auto lead = std::make_shared<int>(0);
  spinner->schedule(
      "spin",
      [spinner, lead](float) {
        *lead = (*lead + 1) % kDots;
        drawRing(spinner, *lead);
      },
      kStepSeconds);
  auto* label = engine::Label::create(text, "Arial", kTextSize, {window.width * 0.8f, 0},
                                      engine::TextAlign::Center);
  label->setPosition({window.width / 2, window.height / 2 - kRingRadius - kTextGap});
  layer->addChild(label, 0, kTextTag);
  return layer;
}

}  // namespace

void Indicator::show(const std::string& text) {
  // The text is captured by value because the caller's string may be gone when this runs.
  engine::Stage::get().post([text] {
    note(text);
    engine::Stage::get().setOverlay(build(text));
  });
}

void Indicator::update(const std::string& text) {
  engine::Stage::get().post([text] {
    engine::Node* overlay = engine::Stage::get().overlay();
    // With no overlay, before a show or after a hide, the update is dropped and its text is not
    // noted.
    if (!overlay) return;
    note(text);
    if (auto* label = dynamic_cast<engine::Label*>(overlay->getChildByTag(kTextTag)))
      label->setString(text);
  });
}

void Indicator::hide() {
  engine::Stage::get().post([] { engine::Stage::get().setOverlay(nullptr); });
}

// Reads the overlay directly, so a show that is posted but has not run yet does not count.
bool Indicator::showing() { return engine::Stage::get().overlay() != nullptr; }

std::vector<std::string> Indicator::takeRawKeysShown() { return std::exchange(gRawKeysShown, {}); }

}  // namespace host
