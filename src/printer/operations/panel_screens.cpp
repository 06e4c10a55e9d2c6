#include "printer/operations/panel_screens.h"

#include "printer/panel_number.h"

namespace printer::screens {

namespace {
constexpr size_t kFirstTag = 3;
constexpr size_t kTagLength = 3;
constexpr int kFull = 100, kTenth = 10;
}  // namespace

std::string joined(const PanelLine& l1, const PanelLine& l2) {
  std::string text;
  for (uint8_t b : l1) text.push_back(static_cast<char>(cell(b)));
  for (uint8_t b : l2) text.push_back(static_cast<char>(cell(b)));
  return text;
}

std::vector<std::optional<std::string>> infoValues(const std::string& page,
                                                   std::initializer_list<std::string_view> tags) {
  std::vector<std::optional<std::string>> values;
  size_t from = kFirstTag;
  for (std::string_view tag : tags) {
    size_t at = page.find(tag, from);
    if (at == std::string::npos) {
      values.emplace_back();
      continue;
    }
    size_t start = at + kTagLength;
    size_t end = page.find(' ', start);
    if (end == std::string::npos) end = page.size();
    values.emplace_back(page.substr(start, end - start));
    from = end + 1;
  }
  return values;
}

std::optional<std::vector<int>> inkLevels(std::string_view value) {
  if (value.size() != 4 && value.size() != 8) return std::nullopt;
  std::vector<int> levels;
  for (char c : value) {
    if (c == 'A')
      levels.push_back(kFull);
    else if (c >= '0' && c <= '9')
      levels.push_back(kTenth * (c - '0'));
    else
      levels.push_back(0);
  }
  return levels;
}

std::string trimmed(const PanelLine& line, int count) {
  std::string text(line.begin(), line.begin() + count);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

double decimalOf(std::string_view text) {
  return readDecimal(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size()));
}

int integerOf(std::string_view text) {
  return readInteger(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int>(text.size()));
}

}  // namespace printer::screens
