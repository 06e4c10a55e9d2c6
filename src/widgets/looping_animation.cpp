/*
 * Builds a sprite from the first picture and runs an endless animation over the whole list on it.
 */
#include "widgets/looping_animation.h"

#include "engine/animation.h"
#include "engine/motion.h"

namespace kit {

engine::Sprite* createLoopingAnimation(const std::vector<std::string>& frames, float width) {
  if (frames.empty()) return nullptr;
  engine::Sprite* sprite = engine::Sprite::create(frames.front());
  // The zero test guards the division. A first picture 300 wide, asked for 150, gets scale 0.5.
  if (width > 0 && sprite->size().width > 0) sprite->setScale(width / sprite->size().width);
  auto* animation = engine::Animation::create(frames, kAnimationFrameSeconds, false);
  sprite->run(engine::actions::repeatForever(engine::actions::animate(animation)));
  return sprite;
}

}  // namespace kit
