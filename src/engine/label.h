// A label: text shaped by the device. It is measured when made (so layouts can use its size at
// once) and rasterised when first drawn, at the window's pixel density; a text taller than one
// texture may be is drawn in strips. Anchors at its centre; the node's colour is the text colour.
//
// With a box: the width wraps the text and the node takes the box's size (a box height of 0 takes
// the text's height); the text sits in the box by its alignments.
//
// Ownership: reference-counted node. Thread: engine thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/device.h"
#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

enum class VerticalAlign { Top, Center, Bottom };

class Label : public Node {
 public:
  static Label* create(const std::string& text, const std::string& font, float size, Size box = {},
                       TextAlign align = TextAlign::Left,
                       VerticalAlign valign = VerticalAlign::Top);

  void setString(const std::string& text);
  const std::string& string() const { return text_; }
  Size box() const { return box_; }
  const TextStyle& style() const { return style_; }
  VerticalAlign verticalAlign() const { return valign_; }

  void draw(DrawContext& ctx, const Affine& toWorld, float opacity) override;

  // Rows of one strip, in pixels; textures taller than this are cut.
  static constexpr int kStripRows = 2048;

 private:
  void relayout();
  void rasterise(float pixelsPerPoint);

  std::string text_;
  TextStyle style_;
  Size box_;
  VerticalAlign valign_ = VerticalAlign::Top;
  Size textSize_;
  std::vector<Ref<Texture>> strips_;
  float stripsPpp_ = 0;
  int rasterHeight_ = 0;  // pixels, all strips together
};

}  // namespace engine
