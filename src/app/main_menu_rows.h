// The main menu's six groups and their rows, with the page each row opens and the variants of the
// connected printer (model family, ink slots, ink set) that leave rows out or add them.
//
// Thread: constant data, and a function of the controller's model state.
#pragma once

#include <span>

namespace printer {
class PrinterCtrlPlugin;
}

namespace app::menu {

// The columns of the variant table, in its order.
enum Variant : int {
  k8Color,
  k7Color,
  k4Color,
  k4InkSlot,
  k8ColorV2,
  k7ColorV2,
  k4ColorV2,
  k4InkSlotV2,
  kVariants
};

// Where a row is shown in a variant.
enum Shown : char { All = 'a', Both = 'b', TabletOnly = 't', Left = '-' };

struct Row {
  const char* title;
  int main, sub;
  // One letter per variant ("bbbb bbbb" as a string of kVariants); null for every variant.
  const char* variants = nullptr;
  // Opens its page at once, without asking the printer first (the phone's system report).
  bool phoneDirect = false;
};

struct Group {
  const char* icon;
  const char* title;
  int main;  // the page of a group without rows
  std::span<const Row> rows;
};

std::span<const Group> groups();
Variant variantOf(const printer::PrinterCtrlPlugin& ctl);
bool shown(const Row& row, Variant variant, bool tablet);

}  // namespace app::menu
