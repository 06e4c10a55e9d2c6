#include "engine/animation.h"

#include "engine/sprite.h"

namespace engine {

Animation* Animation::create(std::vector<std::string> files, float secondsPerFrame,
                             bool restoreFirstFrame) {
  auto* a = new Animation(std::move(files), secondsPerFrame, restoreFirstFrame);
  a->autorelease();
  return a;
}

namespace {

class Animate final : public IntervalAction {
 public:
  explicit Animate(Animation* a) : IntervalAction(a->duration()), animation_(a) {}
  void start(Node* t) override {
    IntervalAction::start(t);
    sprite_ = dynamic_cast<Sprite*>(t);
    original_ = sprite_ ? sprite_->texture() : nullptr;
    shown_ = -1;
  }
  void step(float dt) override {
    IntervalAction::step(dt);
    if (done()) restore();
  }
  void stop() override { restore(); }

 protected:
  void update(float p) override {
    const auto& files = animation_->files();
    if (!sprite_ || files.empty()) return;
    int n = static_cast<int>(files.size());
    int frame = std::min(n - 1, static_cast<int>(p * n));
    if (frame == shown_) return;
    shown_ = frame;
    sprite_->setTexture(files[frame]);
  }

 private:
  void restore() {
    if (sprite_ && animation_->restoresFirstFrame() && original_)
      sprite_->setTexture(original_.get());
  }
  Ref<Animation> animation_;
  Sprite* sprite_ = nullptr;  // the target, valid while the action runs
  Ref<Texture> original_;
  int shown_ = -1;
};

}  // namespace

namespace actions {
IntervalAction* animate(Animation* animation) {
  auto* a = new Animate(animation);
  a->autorelease();
  return a;
}
}  // namespace actions

}  // namespace engine
