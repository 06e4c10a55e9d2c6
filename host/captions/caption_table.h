// The table of caption words (assets/captions.txt). A caption starts with its file name at the
// start of a line, optionally followed by `size=N` (points) and `color=RRGGBB`; its words follow
// on indented lines, a language code and the text. `#` starts a comment line.
//
//   txt_save.png size=56 color=ffffff
//     en  Save
//     ja  保存
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace host {

struct Caption {
  std::string file;
  float size = 56;
  engine::Color4B color{255, 255, 255, 255};
  std::map<std::string, std::string> words;  // language -> text
  // The text for `language`, English when the table has none for it.
  const std::string& text(const std::string& language) const;
};

// Null with `error` set (line number and reason) when the table is malformed.
std::optional<std::vector<Caption>> parseCaptions(const std::string& table, std::string& error);

}  // namespace host
