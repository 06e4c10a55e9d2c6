// What a scroll container tells about the end of a touch on it: whether the touch was a tap (it
// moved no more than 12 points vertically) and, once any fling has settled, that the content
// has come to rest. `y` is the last touch point's y in window coordinates (origin top-left).
#pragma once

class ScrollLayer;

class ScrollLayerDelegate {
 public:
  virtual ~ScrollLayerDelegate() = default;
  virtual void ScrollLayerDidScroll(ScrollLayer* /*layer*/) {}
  // At the end (or cancel) of a touch. A cancelled touch is never a tap.
  virtual void cellDidScroll(bool tapped, float y) = 0;
  // When the content has come to rest after a touch.
  virtual void cellDidScrollDone(bool tapped, float y) = 0;
};
