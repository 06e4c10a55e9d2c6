#include "widgets/scissor_stack.h"

#include <vector>

namespace kit {
namespace {
// Drawing is one pass on the engine thread, so the boxes of the containers being drawn now are
// all the state there is.
std::vector<engine::Rect> gBoxes;
}  // namespace

void pushScissor(engine::DrawList& list, engine::Rect box) {
  if (!gBoxes.empty()) box = box.intersect(gBoxes.back());
  gBoxes.push_back(box);
  list.scissorOn(box);
}

void popScissor(engine::DrawList& list) {
  if (!gBoxes.empty()) gBoxes.pop_back();
  if (gBoxes.empty())
    list.scissorOff();
  else
    list.scissorOn(gBoxes.back());
}

}  // namespace kit
