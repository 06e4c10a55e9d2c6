/*
 * Edits one line of text and routes typing to the box that has focus. The keyboard holds a weak
 * handle to that box and passes queued input to `insert` and `deleteBackward`, which change the
 * text, call `refresh` and then tell the delegate. `refresh` rebuilds the label, the clip window
 * and the caret from the fields, so a change to the text, font, colour or editing state must be
 * followed by it.
 */
#include "engine/text_field.h"

#include <algorithm>
#include "engine/device.h"

#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/stencil_clip.h"
#include "engine/utf8.h"

namespace engine {
namespace {

constexpr float kInset = 12;  // points between either edge of the box and the text
constexpr float kCaretWidth = 3;

}  // namespace

TextField* TextField::create(Size size, Node* background) {
  auto* box = make<TextField>();
  box->setSize(size);
  if (background) {
    box->background_ = background;
    background->setAnchor({0, 0});
    background->setPosition({0, 0});
    background->setSize(size);
    box->addChild(background, -1);
  }
  box->refresh();
  return box;
}

// Builds the parts that `refresh` relies on: the clip, the caret and a first empty label for it to
// replace. `create` sets the size afterwards and then refreshes.
bool TextField::init() {
  label_ = Label::create("", font_, fontSize_, {}, TextAlign::Left, VerticalAlign::Center);
  label_->setAnchor({0, 0.5f});
  clip_ = StencilClip::create();
  addChild(clip_.get());
  clip_->addChild(label_.get());
  caret_ = Sprite::create();
  caret_->setVisible(false);
  clip_->addChild(caret_.get());
  listener_ = TouchListener::create();
  listener_->swallows = true;
  listener_->onBegan = [this](Touch& t) { return worldBox().contains(t.location); };
  listener_->onEnded = [this](Touch& t) {
    // Focus is taken when the finger lifts, and only if it is still inside the box.
    if (worldBox().contains(t.location) && !editing_) Stage::get().keyboard().focus(this);
  };
  return true;
}

void TextField::onEnter() {
  Node::onEnter();
  Stage::get().touches().add(listener_.get(), this);
}

void TextField::onExit() {
  // The keyboard may still point at this box, but `focused()` ignores one that is not editing.
  if (editing_) finishEditing(false);
  Node::onExit();
}

void TextField::setText(const std::string& text) {
  text_ = text;
  refresh();
}

void TextField::setFont(const std::string& font, float size) {
  font_ = font;
  fontSize_ = size;
  refresh();
}

void TextField::setFontColor(Color4B color) {
  fontColor_ = color;
  refresh();
}

void TextField::refresh() {
  Size box = size();
  // A box 300 wide leaves 276; one narrower than both insets leaves 0, not a negative width.
  float room = std::max(0.f, box.width - 2 * kInset);
  // The text shows only inside the box, between the insets.
  Sprite* window = Sprite::createSolid({room, box.height}, {255, 255, 255, 255});
  window->setAnchor({0, 0});
  window->setPosition({kInset, 0});
  clip_->setStencil(window);

  Label* fresh = Label::create(text_, font_, fontSize_, {}, TextAlign::Left, VerticalAlign::Center);
  float width = text_.empty() ? 0 : fresh->size().width;
  // Text wider than the box shows its end while it is typed, so that the caret and the last
  // letters stay in view, and its start once editing ends.
  float shift = editing_ ? std::max(0.f, width + kCaretWidth - room) : 0;
  fresh->setAnchor({0, 0.5f});
  fresh->setPosition({kInset - shift, box.height / 2});
  fresh->setColor(fontColor_);
  clip_->removeChild(label_.get());
  label_ = fresh;
  clip_->addChild(fresh);
  auto* caret = static_cast<Sprite*>(caret_.get());
  caret->setTextureRect({{0, 0}, {kCaretWidth, fontSize_}});
  caret->setColor(fontColor_);
  caret->setAnchor({0, 0.5f});
  caret->setPosition({kInset - shift + width, box.height / 2});
  caret->setVisible(editing_);
  changed();
}

void TextField::beginEditing() {
  if (editing_) return;
  // Set before `refresh`, which shows the caret and picks the shift from it.
  editing_ = true;
  refresh();
  if (hasDevice()) device().showKeyboard({text_, false, 0});
  if (delegate_) delegate_->editingBegan(this);
}

void TextField::finishEditing(bool notify) {
  if (!editing_) return;
  // A callback below may drop the last other reference to this box.
  Ref<TextField> keep(this);
  // Cleared before the callbacks, so a nested call returns at once and the notices go out a single
  // time.
  editing_ = false;
  refresh();
  if (hasDevice()) device().hideKeyboard();
  if (notify && delegate_) {
    delegate_->editingEnded(this);
    delegate_->returned(this);
  }
}

void TextField::insert(const std::string& typed) {
  if (!editing_) return;
  // With a limit of 10 and 9 bytes held, the room is 1: a two-byte letter does not fit, and the
  // delegate hears nothing.
  size_t room = maxBytes_ == 0             ? typed.size()
                : maxBytes_ > text_.size() ? maxBytes_ - text_.size()
                                           : 0;
  std::string_view fits = utf8::cutAtCharacter(typed, room);
  if (fits.empty()) return;
  text_ += fits;
  refresh();
  if (delegate_) delegate_->textChanged(this, text_);
}

void TextField::deleteBackward() {
  if (!editing_ || text_.empty()) return;
  size_t end = text_.size();
  // Steps back over UTF-8 continuation bytes (binary 10xxxxxx) to the first byte of the character:
  // for the bytes C3 A9 it passes A9 and stops at C3, so both go.
  do --end;
  while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80);
  text_.erase(end);
  refresh();
  if (delegate_) delegate_->textChanged(this, text_);
}

// --- keyboard focus ---

void Keyboard::focus(TextField* box) {
  if (focused() == box) return;
  // The previous box ends its editing, with notices, before the new one begins. A null `box` just
  // ends editing.
  endEditing();
  focus_ = WeakHandle(box);
  if (box) box->beginEditing();
}

TextField* Keyboard::focused() const {
  auto* box = static_cast<TextField*>(focus_.get());
  return box && box->editing() ? box : nullptr;
}

void Keyboard::endEditing() {
  TextField* box = focused();
  // Cleared first, so a delegate that focuses another box while hearing the end does not have that
  // focus wiped.
  focus_ = WeakHandle();
  if (box) box->finishEditing(true);
}

void Keyboard::touchStarts(Vec2 p) {
  TextField* box = focused();
  if (box && !box->worldBox().contains(p)) endEditing();
}

void Keyboard::deliver() {
  while (!queue_.empty()) {
    Input in = std::move(queue_.front());
    queue_.pop_front();
    // Looked up for each input, because the one before may have ended editing or moved the focus.
    // Input that finds no focused box is dropped.
    TextField* box = focused();
    if (!box) continue;
    if (!in.isKey)
      box->insert(in.text);
    else if (in.key == Key::Backspace)
      box->deleteBackward();
    else
      endEditing();
  }
}

}  // namespace engine
