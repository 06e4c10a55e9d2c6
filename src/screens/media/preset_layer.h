// The printer's eight media presets: pick one, give it a name kept on this device for this
// printer, save the printer's current media settings into it, or load it into the printer. The
// printer counts its preset list from the current preset, so the screen first asks for that.
// In the batch pager there is no load button. An answer that cuts the question short is no
// current preset: nothing is saved or loaded. A save or load asked for while one is under way is
// not started.
// Thread: engine thread only.
#pragma once

#include <string>
#include <vector>

#include "screens/common/screen_layer.h"

class PageLayer;

class PresetLayer : public ScreenLayer {
 public:
  static constexpr int kPresets = 8;
  static PresetLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size,
                             bool batchMode, OnPageReady onPageReady = {});
  // As a page of the batch pager.
  static PresetLayer* create(engine::Layer* pager, bool tabletPage, engine::Size size,
                             OnPageReady onPageReady) {
    return create(pager, tabletPage, size, true, std::move(onPageReady));
  }

  bool batchMode = false;
  int selectedPreset = -1;  // 0 to 7, -1 while none is picked

  std::vector<std::string> getPresetNameList();
  void setPresetName(int preset, const std::string& name);
  void onShowPopupEdit();
  void onSavePreset() { start(true); }
  void onSetPreset() { start(false); }
  // DOWN presses from the current preset to the picked one, counting round the list.
  static int stepsTo(int selected, int current);

 private:
  void setPage();
  PageLayer* createPage(engine::Size size);
  void start(bool save);
  // Every end of a save or load, cut short included.
  void end();
  std::string key() const;

  engine::Weak<PageLayer> page_;
  bool underWay_ = false;  // a save or load of this screen's is at the printer
};
