// The print-and-cut adjustment (PrintCutLayer, -5.00 to +5.00 mm) and its twin the crop-mark cut
// adjustment (CropCutLayer, -2.00 to +2.00 mm) of the current media: a feed and a scan
// correction in hundredths of a millimetre that the printer reads and writes as one pair, and
// two test prints. Each write changes one direction: a save that changed both sends two, the
// feed first. The crop-cut save asks to set up the media when the panel is not idle.
// Thread: engine thread only.
#pragma once

#include <vector>

#include "screens/common/value_screen.h"

class PrintCutLayer : public ValueScreen {
 public:
  static PrintCutLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size,
                               OnPageReady onPageReady = {});

  // (feed, scan). Both changed, the first write is (new feed, current scan) and the second
  // (new feed, new scan). A first write that fails still leaves the new feed current: the scan's
  // write, still owed to the next save, carries it.
  struct Pair : Value<std::vector<int>> {
    using Value::Value;
    void write(ValueScreen& screen, Next next) override;
  };
  Pair adjustment;

  // What the twins differ in.
  struct Twin {
    const char* stem;
    const char* title;
    Value<std::vector<int>>::Read read;
    Value<std::vector<int>>::Write write;
    void (PrinterCtrlPlugin::*print1)(engine::Node*, PrinterCtrlPlugin::Done);
    void (PrinterCtrlPlugin::*print2)(engine::Node*, PrinterCtrlPlugin::Done);
    int limit;
  };

 protected:
  friend class ValueScreen;
  explicit PrintCutLayer(const Twin& twin);
  PrintCutLayer();
  PageItems controls() override;
  int gapAbove(size_t index) const override;

 private:
  const Twin& twin_;
};

class CropCutLayer : public PrintCutLayer {
 public:
  static CropCutLayer* create(engine::Layer* parent, bool tabletPage, engine::Size size,
                              OnPageReady onPageReady = {});

 private:
  friend class ValueScreen;
  CropCutLayer();
  void showSaveCheckError(int code) override;
};
