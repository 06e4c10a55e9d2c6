/*
 * Moves a content layer under a clipped view box by touch. A touch records where finger and
 * content started, each move places the content relative to those points, and the release adds a
 * fling from the last step and runs an action that ends in range. touchState_ is set along the way
 * and read when delegates are told, which happens once at the release and again when the content
 * has come to rest. The listener is registered only between onEnter() and onExit().
 */
#include "widgets/scroll_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/device.h"
#include "engine/motion.h"
#include "engine/renderer.h"
#include "engine/stage.h"
#include "widgets/scissor_stack.h"

using engine::Vec2;

namespace {
constexpr float kFitSeconds = 1.0f;
constexpr float kSettleSeconds = 0.6f;
constexpr float kFlingSeconds = 0.87f;
constexpr const char* kTag = "widgets";
}  // namespace

ScrollLayer* ScrollLayer::create() { return engine::make<ScrollLayer>(); }

ScrollLayer::ScrollLayer() = default;
ScrollLayer::~ScrollLayer() = default;

bool ScrollLayer::init() {
  if (!Layer::init()) return false;
  listener_ = engine::TouchListener::create();
  listener_->onBegan = [this](engine::Touch& t) { return onTouchBegan(t); };
  listener_->onMoved = [this](engine::Touch& t) { onTouchMoved(t); };
  listener_->onEnded = [this](engine::Touch& t) { onTouchEnded(t); };
  listener_->onCancelled = [this](engine::Touch& t) { onTouchCancelled(t); };

  setAnchor({0.5f, 0.5f});
  setIgnoresAnchor(false);
  background_ = engine::ColorLayer::create({0, 0, 0, 0}, size());
  background_->setAnchor({0, 0});
  addChild(background_.get(), 0);
  content_ = engine::ColorLayer::create({0, 0, 0, 0}, scrollSize_);
  content_->setAnchor({0, 1});
  addChild(content_.get(), 1);
  return true;
}

// Before init() there is no background yet; the size is kept by the base and init() reads it back
// through size().
void ScrollLayer::setSize(engine::Size size) {
  Layer::setSize(size);
  if (background_) background_->setSize(size);
}

void ScrollLayer::setScrollSize(engine::Size size) {
  scrollSize_ = size;
  if (content_) content_->setSize(size);
}

void ScrollLayer::clipToBounds(bool clip) {
  clip_ = clip;
  insideOnly_ = clip;
  changed();
}

void ScrollLayer::enableToScroll(bool enable) {
  scroll_ = enable;
  // Delegates are told of a tap only in state 1, so a touch held while scrolling is switched off
  // no longer counts as one.
  if (!enable) touchState_ = 0;
}

void ScrollLayer::scrollToPoint(Vec2 point) { content_->setPosition(point); }

// A delegate that is not an engine object cannot be watched and its entry always counts as alive,
// so it must outlive that entry.
ScrollLayer::Entry ScrollLayer::entryFor(ScrollLayerDelegate* delegate) {
  auto* object = dynamic_cast<engine::Object*>(delegate);
  return {delegate, engine::WeakHandle(object), object != nullptr};
}

void ScrollLayer::addDelegate(ScrollLayerDelegate* delegate) {
  if (delegate) oneShot_.push_back(entryFor(delegate));
}

// Duplicates are not filtered: a delegate added twice is told twice and needs two removals, as
// removePermanentDelegate() erases only the first match.
void ScrollLayer::addPermanentDelegate(ScrollLayerDelegate* delegate) {
  if (delegate) permanent_.push_back(entryFor(delegate));
}

void ScrollLayer::removePermanentDelegate(ScrollLayerDelegate* delegate) {
  auto it = std::find_if(permanent_.begin(), permanent_.end(),
                         [&](const Entry& e) { return e.delegate == delegate; });
  if (it != permanent_.end()) permanent_.erase(it);
}

bool ScrollLayer::awaitsTouchEnd() const {
  return std::any_of(oneShot_.begin(), oneShot_.end(), [](const Entry& e) { return e.alive(); });
}

engine::Rect ScrollLayer::absoluteBoundingBox() const { return worldBox(); }

bool ScrollLayer::canScrollVertical() const { return scrollSize_.width > size().width; }
bool ScrollLayer::canScrollHorizontal() const { return scrollSize_.height > size().height; }

std::optional<engine::Rect> ScrollLayer::clipBox() const {
  if (!clip_) return std::nullopt;
  return absoluteBoundingBox();
}

void ScrollLayer::visit(engine::DrawContext& ctx, const engine::Affine& parentToWorld,
                        float parentOpacity) {
  if (!visible()) return;
  if (!clip_) return Layer::visit(ctx, parentToWorld, parentOpacity);
  // The box is this layer's own rectangle taken to world space. Each push needs its pop after the
  // children are drawn, or the clipping would spill onto whatever is drawn next; the early returns
  // above come before the push.
  kit::pushScissor(ctx.list, (parentToWorld * transform()).apply(engine::Rect{{0, 0}, size()}));
  Layer::visit(ctx, parentToWorld, parentOpacity);
  kit::popScissor(ctx.list);
}

void ScrollLayer::onEnter() {
  Layer::onEnter();
  // Listening from each entry, so a container that comes back on stage still scrolls.
  engine::Stage::get().touches().add(listener_.get(), this);
}

void ScrollLayer::onExit() {
  engine::Stage::get().touches().remove(listener_.get());
  Layer::onExit();
}

bool ScrollLayer::onTouchBegan(engine::Touch& touch) {
  Vec2 at = touch.locationInView();
  if (hasDelegates() && scroll_) touchState_ = 1;
  engine::Rect box = absoluteBoundingBox();
  // The box is measured from the bottom and the touch from the top, so the box is flipped: in a
  // view 1000 high, a box 300 high at y 200 becomes one starting at 500.
  box.origin.y = touch.viewHeight - box.size.height - box.origin.y;
  if (insideOnly_ && !box.contains(at)) return false;
  // The running fit is stopped before contentStart_ is read; otherwise it would go on moving the
  // content against the finger. A touch rejected above leaves the fit running.
  if (fitAction_) {
    content_->stop(fitAction_.get());
    fitAction_ = nullptr;
  }
  touchStart_ = lastTouch_ = at;
  lastMoveAt_ = engine::Stage::get().time();
  contentStart_ = content_->position();
  return true;
}

void ScrollLayer::onTouchMoved(engine::Touch& touch) {
  Vec2 at = touch.locationInView();
  // Measured from the start of the touch, not from the last move, so slow drags count too. Exactly
  // 12 points is still a tap, and returning to the start does not turn a drag back into one.
  if (hasDelegates() && scroll_ && std::abs(touchStart_.y - at.y) > kTapSlop) touchState_ = 2;
  if (scroll_) {
    Vec2 p = content_->position();
    if (canScrollVertical()) {
      // Offsets are taken from the start points, so rounding does not add up over many moves.
      // Content larger than the view both ways follows the finger sideways only.
      p.x = contentStart_.x - touchStart_.x + at.x;
    } else if (canScrollHorizontal()) {
      p.y = contentStart_.y + touchStart_.y - at.y;
      // Without the bounding animation nothing brings the content back after the release, so y is
      // held in range during the drag. The upper limit is positive here because the content is
      // taller than the view.
      if (!bounding_) p.y = std::clamp(p.y, 0.f, scrollSize_.height - size().height);
    }
    content_->setPosition(p);
  }
  // Keeps the point before this move, so that the release can measure the last step even when the
  // finger lifts exactly where it last moved to.
  lastTouch_ = touch.previousInView();
  lastMoveAt_ = engine::Stage::get().time();
}

void ScrollLayer::onTouchEnded(engine::Touch& touch) {
  // A delegate may release the layer while it is told; the members are still used afterwards.
  engine::Ref<ScrollLayer> keep(this);
  sendScrollbyDelegaete(false);
  // No action will run, so the content is already at rest and the second message follows at once.
  if (!(scroll_ && bounding_)) {
    sendScrollbyDelegaete(true);
    return;
  }
  Vec2 end = touch.locationInView();
  float dx = lastTouch_.x - end.x, dy = lastTouch_.y - end.y;
  // The last step tells how fast the finger went only if it was still going when it lifted.
  bool held = engine::Stage::get().time() - lastMoveAt_ >= kHeldStillSeconds;
  // Example: a last step from y 300 up to 280 gives dy = 20, at least 14, so the content is thrown
  // 12 * 20 = 240 further up. The signs differ because view y grows downwards while content y
  // grows upwards.
  Vec2 fling{!held && std::abs(dx) >= kFlingThreshold ? -kFlingFactor * dx : 0.f,
             !held && std::abs(dy) >= kFlingThreshold ? kFlingFactor * dy : 0.f};
  engine::Weak<ScrollLayer> self(this);
  // Clearing fitAction_ before the delegates are told keeps the next touch from stopping an action
  // that has already ended.
  engine::Action* done = engine::actions::call([self] {
    if (ScrollLayer* layer = self.get()) {
      layer->fitAction_ = nullptr;
      layer->sendScrollbyDelegaete(true);
    }
  });
  fitAction_ = content_->run(fitToAction(fling, done));
}

void ScrollLayer::onTouchCancelled(engine::Touch&) {
  // The system took the touch away: whatever was under the finger is not tapped.
  touchState_ = 0;
  // Uses up the one-shot delegates as a normal release does, but with the tap flag false.
  sendScrollbyDelegaete(false);
}

engine::Action* ScrollLayer::fitToAction(Vec2 fling, engine::Action* done) {
  namespace a = engine::actions;
  // Judges the point where the fling would land, not the present one: with content 1000 high in a
  // view of 400, maxY is 600, so content at 500 thrown by 240 would reach 740 and is sent to 600
  // instead.
  Vec2 p = content_->position() + fling;
  float minX = size().width - scrollSize_.width;
  float maxY = scrollSize_.height - size().height;
  std::optional<Vec2> edge;
  if (canScrollHorizontal() && p.y < 0)
    edge = Vec2{std::clamp(p.x, std::min(minX, 0.f), 0.f), 0};
  else if (canScrollHorizontal() && p.y > maxY)
    edge = Vec2{std::clamp(p.x, std::min(minX, 0.f), 0.f), maxY};
  else if (canScrollVertical() && p.x < minX)
    edge = Vec2{minX, 0};
  else if (canScrollVertical() && p.x > 0)
    edge = Vec2{0, 0};

  // Landing in range needs no correction. Only axes that can scroll take the fling; with no fling
  // the target is the present position, and `done` still comes after the full move time.
  if (!edge) {
    Vec2 target = content_->position() +
                  Vec2{canScrollVertical() ? fling.x : 0.f, canScrollHorizontal() ? fling.y : 0.f};
    return a::sequence(
        {a::easeSineOut(a::moveTo(kFlingSeconds, target)),
         a::call([] { engine::logf(engine::LogLevel::Debug, kTag, "###### func_done"); }), done});
  }
  Vec2 target = *edge;
  std::vector<engine::Action*> steps{a::easeExponentialOut(a::moveTo(kFitSeconds, target))};
  if (fitting_) {
    engine::Weak<engine::ColorLayer> content(content_.get());
    steps.push_back(a::call([content, target] {
      engine::ColorLayer* c = content.get();
      if (!c) return;
      engine::logf(engine::LogLevel::Debug, kTag, "###### func_done fitPoint.x=%f, fitPoint.y=%f",
                   target.x, target.y);
      engine::logf(engine::LogLevel::Debug, kTag, "###### func_done point.x=%f, point.y=%f",
                   c->position().x, c->position().y);
      // Run as an action of its own rather than as a step, so `done` does not wait for it.
      c->run(a::easeExponentialInOut(a::moveTo(kSettleSeconds, target)));
    }));
  }
  steps.push_back(done);
  return a::sequence(steps);
}

void ScrollLayer::tell(const std::vector<Entry>& list, bool done, bool tapped, float y) {
  for (const Entry& e : list) {
    // Checked right before each call, because a delegate told earlier may have destroyed this one.
    // The reference below keeps an engine object alive until its own call returns.
    if (!e.alive()) continue;
    engine::Ref<engine::Object> keep(e.object.get());
    if (done)
      e.delegate->cellDidScrollDone(tapped, y);
    else
      e.delegate->cellDidScroll(tapped, y);
  }
}

void ScrollLayer::sendScrollbyDelegaete(bool done) {
  engine::Ref<ScrollLayer> keep(this);
  float y = lastTouch_.y;
  if (!oneShot_.empty()) {
    // Taken first: a delegate may register again for the next touch while it is told.
    std::vector<Entry> once = std::move(oneShot_);
    // A moved-from vector has no guaranteed content; clearing makes it surely empty before
    // delegates register again.
    oneShot_.clear();
    tell(once, done, touchState_ == 1, y);
    touchState_ = 0;
  }
  if (!permanent_.empty()) {
    // A copy, because a delegate may add or remove entries while it is told, which would
    // invalidate the loop; such changes count from the next message.
    std::vector<Entry> all = permanent_;
    tell(all, done, touchState_ == 1, y);
    touchState_ = 0;
  }
}
