// The app's only modal dialog: a dimmed window that swallows every touch, with a white box in the
// middle holding a wrapped message and one, two or three buttons, optionally a one-line text
// field or a looping picture. A button runs its call-back (given the popup) and closes the
// popup. The creator adds it to a parent.
//
// Bad input: a null or empty message shows an empty box of the smallest height; no pictures
// show none. A null owner closes on a button without running any call-back.
// Ownership: reference-counted node; the owner is not owned. Thread: engine thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/text_field.h"
#include "engine/touch.h"
#include "widgets/kit_text.h"

class PopupPlugin : public engine::ColorLayer {
 public:
  using Callback = std::function<void(engine::Object* popup)>;
  static constexpr int kFirstButtonTag = 100;
  static constexpr int kSecondButtonTag = 101;
  static constexpr int kThirdButtonTag = 102;
  static constexpr int kDialogTag = 103;
  static constexpr int kEditTag = 104;

  static PopupPlugin* create(kit::Text message, engine::Node* owner, kit::Text label,
                             Callback done);
  static PopupPlugin* create(kit::Text message, engine::Node* owner, kit::Text label1,
                             Callback done1, kit::Text label2, Callback done2);
  static PopupPlugin* create(kit::Text message, engine::Node* owner, kit::Text label1,
                             Callback done1, kit::Text label2, Callback done2, kit::Text label3,
                             Callback done3);
  // The field starts with `text` and takes at most `maxBytes` bytes of typing (0: no limit).
  static PopupPlugin* createWithEditBox(kit::Text message, engine::Node* owner, kit::Text label1,
                                        Callback done1, kit::Text label2, Callback done2,
                                        kit::Text text, size_t maxBytes = 0);
  static PopupPlugin* createWithImage(kit::Text message, engine::Node* owner, kit::Text label,
                                      Callback done, std::vector<std::string> pictures);

  // The field's text as of its last return (at first the text it was made with); empty when the
  // popup has no field.
  std::string getEditText() const;

  // Keeps the text a field had when it last returned.
  class PopupPluginEditDelegate : public engine::Node, public engine::TextFieldDelegate {
   public:
    explicit PopupPluginEditDelegate(std::string text) : text_(std::move(text)) {}
    void returned(engine::TextField* box) override;
    const std::string& text() const { return text_; }

   private:
    std::string text_;
  };

  void onButtonSelect(engine::Object* sender);
  void onExit() override;

 private:
  struct Style {
    Style(std::string m, engine::Node* o) : message(std::move(m)), owner(o) {}
    void add(kit::Text label, Callback done) {
      buttons.emplace_back(std::move(label.value), std::move(done));
    }
    std::string message;
    engine::Node* owner;
    std::vector<std::pair<std::string, Callback>> buttons;
    bool withEdit = false;
    std::string editText;
    size_t editMaxBytes = 0;
    std::vector<std::string> pictures;
  };
  PopupPlugin();
  bool init() override;
  static PopupPlugin* build(const Style& style);
  void setStyle(const Style& style);
  engine::Node* setBGLayout(engine::Size size);
  void setEditBox(engine::Node* dialog, float offset, const std::string& text, size_t maxBytes);

  engine::Node* owner_ = nullptr;
  std::vector<Callback> callbacks_;
  engine::Ref<engine::TouchListener> listener_;
  engine::Ref<PopupPluginEditDelegate> editDelegate_;
};
