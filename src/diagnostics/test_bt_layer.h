// A vertical list of text buttons in a plain scroll view, first entry at the top, for the link
// test scene.
// Ownership: reference-counted node; `parentLayer` and `printerCtrl` are not owned.
// Thread: engine thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/layer.h"
#include "engine/scroll_view.h"
#include "printer/printer_ctrl_plugin.h"

class TestBTLayer : public engine::Layer, public engine::ScrollViewDelegate {
 public:
  static constexpr int kScrollTag = 100, kContainerTag = 101;
  static constexpr float kButtonFontSize = 80;

  struct _st_button_list {
    std::string title;
    std::function<void(engine::Object* sender)> callback;
  };

  // Builds the list from `count` entries at `list`.
  void setButtonList(const _st_button_list* list, size_t count);
  void scrollViewDidScroll(engine::ScrollView*) override {}
  void scrollViewDidZoom(engine::ScrollView*) override {}

  engine::Layer* parentLayer = nullptr;
  printer::PrinterCtrlPlugin* printerCtrl = nullptr;
};
