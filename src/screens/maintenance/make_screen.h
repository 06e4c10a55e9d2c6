// How a screen of the cleaning and maintenance pages is made, by the page table and the phone
// scene factories alike: the owner and size rule of the screen base, then its own page.
//
// Failure: null when the screen's `init` fails. Thread: engine thread only.
#pragma once

#include "engine/layer.h"

template <class T>
T* makeScreen(engine::Layer* parent, bool tabletPage, engine::Size size) {
  T* screen = engine::make<T>();
  if (!screen) return nullptr;
  screen->adoptRuleA(parent, tabletPage, size);
  screen->createLayer(tabletPage);
  return screen;
}
