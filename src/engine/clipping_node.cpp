#include "engine/clipping_node.h"

#include "engine/renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node* stencil) {
  auto* c = make<ClippingNode>();
  c->setStencil(stencil);
  return c;
}

void ClippingNode::setStencil(Node* stencil) {
  if (stencil_ && onStage()) stencil_->onExit();
  stencil_ = stencil;
  if (stencil_ && onStage()) {
    stencil_->onEnter();
    stencil_->onEnterDone();
  }
  changed();
}

void ClippingNode::setInverted(bool inverted) {
  inverted_ = inverted;
  changed();
}

void ClippingNode::onEnter() {
  Node::onEnter();
  if (stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
  if (stencil_) stencil_->onExit();
  Node::onExit();
}

void ClippingNode::visit(DrawContext& ctx, const Affine& parentToWorld, float parentOpacity) {
  if (!visible()) return;
  if (!stencil_) {
    Node::visit(ctx, parentToWorld, parentOpacity);
    return;
  }
  Affine m = parentToWorld * transform();
  float o = parentOpacity * opacity() / 255.f;
  ctx.list.stencilBegin();
  stencil_->visit(ctx, m, 1.f);
  ctx.list.stencilUse(inverted_);
  visitInside(ctx, m, o);
  ctx.list.stencilEnd();
  stencil_->visit(ctx, m, 1.f);
  ctx.list.stencilDone();
}

std::optional<Rect> ClippingNode::clipBox() const {
  if (!stencil_ || inverted_) return std::nullopt;
  return (worldTransform() * stencil_->transform()).apply(stencil_->contentBounds());
}

}  // namespace engine
