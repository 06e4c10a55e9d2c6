#pragma once

// A panel text in both panel languages, held as panel bytes.
//
// Thread: immutable after construction.

#include <string>
#include <string_view>

#include "panel_bytes.h"
#include "sim/printer.h"

namespace sim {

struct Text {
  Text() = default;
  // Both arguments are UTF-8; a single argument serves both languages.
  Text(std::string_view english, std::string_view japanese)
      : en(panelBytes(english)), ja(panelBytes(japanese)) {}
  explicit Text(std::string_view both) : Text(both, both) {}

  const std::string& in(Language language) const {
    return language == Language::Japanese ? ja : en;
  }

  std::string en;
  std::string ja;
};

// The two display lines of one screen.
struct Lines {
  std::string top = std::string(kColumns, ' ');
  std::string bottom = std::string(kColumns, ' ');
  bool operator==(const Lines&) const = default;
};

inline Lines blankLines() { return {}; }

}  // namespace sim
