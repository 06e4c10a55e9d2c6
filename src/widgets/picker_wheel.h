// The one wheel of both pickers: a clipped scroll container five rows high whose middle row is
// the selection window. Rows are drawn from a function of their index and only while they are
// in view, so a wheel of thousands of rows costs what five rows cost. Each row is one line: an
// entry wider than the wheel is shown up to an ellipsis.
//
// Entry j is in the selection window when the content is at y = j x 144. After a release the
// wheel snaps to the nearest row in 1.0 s and then calls `onSettled`.
// Ownership: reference-counted node. Thread: engine thread only.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/device.h"
#include "engine/label.h"
#include "widgets/scroll_layer.h"

class PickerWheel : public ScrollLayer, public ScrollLayerDelegate {
 public:
  static constexpr int kVisibleRows = 5;
  using RowText = std::function<std::string(int entry)>;

  // `count` entries, each drawn by `text` in a box of the wheel's width, aligned by `align`.
  static PickerWheel* create(float width, int count, RowText text, engine::TextAlign align);
  bool init() override;

  int count() const { return count_; }
  // The entry under the selection window now: the nearest row, limited to the entries.
  int currentEntry() const;
  void scrollToEntry(int entry);
  // Moves the content by whole rows over `seconds`.
  void moveByRows(int rows, float seconds);
  std::function<void()> onSettled;

  void cellDidScroll(bool, float) override {}
  void cellDidScrollDone(bool, float) override;

  // How many row labels exist now; the rest are not made until they come into view.
  size_t labelsMade() const { return labels_.size(); }

 private:
  PickerWheel(float width, int count, RowText text, engine::TextAlign align);
  void moveToEntry(int entry, float seconds);
  void refreshRows();

  float width_;
  int count_;
  RowText text_;
  engine::TextAlign align_;
  std::map<int, engine::Ref<engine::Label>> labels_;
};
