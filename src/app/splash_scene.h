// The product picture shown for 1.5 s after start-up, then the connection screen.
//
// Thread: engine thread only.
#pragma once

#include "engine/layer.h"
#include "engine/scene.h"

class SplashScene : public engine::ColorLayer {
 public:
  static constexpr float kShowSeconds = 1.5f;

  static engine::Scene* createScene();
  SplashScene() : engine::ColorLayer({255, 255, 255, 255}) {}
  bool init() override;
  void onEnter() override;
  // The picture is never shown again, so it leaves the picture cache with the scene.
  void onExit() override;
  void finishSplash(float);

 private:
  const char* picture_ = nullptr;
};
