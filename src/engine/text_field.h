// A one-line text field. A tap on it starts editing (the device shows its keyboard); typing from
// the host changes the text; Enter, or a tap anywhere else, ends editing. The text is drawn only
// inside the box: a text wider than it shows its end while editing and its start otherwise. However
// editing ends, the delegate hears `editingEnded` and then `returned` before the tap that ended it
// is offered to anyone, so typed text is never lost. A box that leaves the stage while editing ends
// editing without notices.
//
// Ownership: reference-counted node; the delegate is not owned and must outlive the box's stay
// on stage. Thread: engine thread only.
#pragma once

#include <string>

#include "engine/label.h"
#include "engine/node.h"
#include "engine/stencil_clip.h"
#include "engine/touch.h"

namespace engine {

class TextField;

class TextFieldDelegate {
 public:
  virtual ~TextFieldDelegate() = default;
  virtual void editingBegan(TextField*) {}
  virtual void editingEnded(TextField*) {}
  virtual void textChanged(TextField*, const std::string& /*text*/) {}
  virtual void returned(TextField*) = 0;
};

class TextField : public Node {
 public:
  // `background`, when given, is stretched to the box.
  static TextField* create(Size size, Node* background = nullptr);

  void setText(const std::string& text);
  const std::string& text() const { return text_; }
  // Typing past `bytes` (0: no limit) takes only the whole characters that still fit, so the text
  // never grows longer than what its keeper can give back, and never ends inside a character.
  void setMaxBytes(size_t bytes) { maxBytes_ = bytes; }
  void setFont(const std::string& font, float size);
  void setFontColor(Color4B color);
  void setDelegate(TextFieldDelegate* delegate) { delegate_ = delegate; }
  bool editing() const { return editing_; }

  void onEnter() override;
  void onExit() override;

  // Called by the keyboard.
  void beginEditing();
  void finishEditing(bool notify);
  void insert(const std::string& typed);
  void deleteBackward();

  bool init() override;

 private:
  void refresh();
  std::string text_;
  std::string font_ = "Arial";
  float fontSize_ = 48;
  Color4B fontColor_{0, 0, 0, 255};
  bool editing_ = false;
  size_t maxBytes_ = 0;
  TextFieldDelegate* delegate_ = nullptr;
  Ref<Node> background_;
  Ref<StencilClip> clip_;  // holds the label and the caret
  Ref<Label> label_;
  Ref<Node> caret_;
  Ref<TouchListener> listener_;
};

}  // namespace engine
