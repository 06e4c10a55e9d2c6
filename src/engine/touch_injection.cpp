/*
 * Posts each touch as a task for the engine thread, where the view maps the frame point to design
 * points and queues it for the touch phase.
 */
#include "engine/touch_injection.h"

#include "engine/stage.h"

namespace engine {

void injectTouch(TouchPhase phase, int id, Vec2 framePoint) {
  Stage::get().post([phase, id, framePoint] {
    View* view = Stage::get().view();
    // The view is looked up when the task runs, so a touch that finds none by then is dropped.
    if (!view) return;
    switch (phase) {
      case TouchPhase::Began:
        view->touchBegan(id, framePoint);
        break;
      case TouchPhase::Moved:
        view->touchMoved(id, framePoint);
        break;
      case TouchPhase::Ended:
        view->touchEnded(id, framePoint);
        break;
    }
  });
}

}  // namespace engine
