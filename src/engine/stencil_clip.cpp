/*
 * Draws its children between stencil commands in the draw list, with the stencil node itself
 * supplying the shape. As the stencil is not a child, this code passes stage entry and exit on to
 * it by hand.
 */
#include "engine/stencil_clip.h"

#include "engine/renderer.h"

namespace engine {

StencilClip* StencilClip::create(Node* stencil) {
  auto* c = make<StencilClip>();
  c->setStencil(stencil);
  return c;
}

void StencilClip::setStencil(Node* stencil) {
  if (stencil_ && onStage()) stencil_->onExit();
  stencil_ = stencil;
  if (stencil_ && onStage()) {
    stencil_->onEnter();
    stencil_->onEnterDone();
  }
  changed();
}

void StencilClip::setInverted(bool inverted) {
  inverted_ = inverted;
  changed();
}

void StencilClip::onEnter() {
  Node::onEnter();
  if (stencil_) stencil_->onEnter();
}

void StencilClip::onExit() {
  // Leaves in the reverse order of `onEnter`.
  if (stencil_) stencil_->onExit();
  Node::onExit();
}

void StencilClip::visit(DrawContext& ctx, const Affine& parentToWorld, float parentOpacity) {
  if (!visible()) return;
  if (!stencil_) {
    Node::visit(ctx, parentToWorld, parentOpacity);
    return;
  }
  Affine m = parentToWorld * transform();
  float o = parentOpacity * opacity() / 255.f;
  ctx.list.stencilBegin();
  // Full opacity here, so fading the clip fades its children and not the shape that cuts them.
  stencil_->visit(ctx, m, 1.f);
  ctx.list.stencilUse(inverted_);
  visitInside(ctx, m, o);
  ctx.list.stencilEnd();
  // The same stencil is visited again with the same transform, between `stencilEnd` and
  // `stencilDone`.
  stencil_->visit(ctx, m, 1.f);
  ctx.list.stencilDone();
}

std::optional<Rect> StencilClip::clipBox() const {
  // An inverted clip shows what lies outside the shape, which no single box describes.
  if (!stencil_ || inverted_) return std::nullopt;
  return (worldTransform() * stencil_->transform()).apply(stencil_->contentBounds());
}

}  // namespace engine
