// A node whose children draw only where its stencil node draws (or only where it does not, when
// inverted). The stencil is drawn in the clip's own space and is not a child. Stencil clips
// nest: an inner one clips within the outer one.
//
// Touch: when not inverted, the stencil's box is the clip box for touches on the children.
// Ownership: reference-counted node; keeps its stencil. Thread: engine thread only.
#pragma once

#include "engine/node.h"

namespace engine {

class StencilClip : public Node {
 public:
  static StencilClip* create(Node* stencil = nullptr);
  void setStencil(Node* stencil);
  Node* stencil() const { return stencil_.get(); }
  void setInverted(bool inverted);
  bool inverted() const { return inverted_; }

  void visit(DrawContext& ctx, const Affine& parentToWorld, float parentOpacity) override;
  std::optional<Rect> clipBox() const override;
  void onEnter() override;
  void onExit() override;

 private:
  Ref<Node> stencil_;
  bool inverted_ = false;
};

}  // namespace engine
