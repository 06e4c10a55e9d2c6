#include "widgets/one_line_label.h"

#include <vector>

namespace kit {
namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";  // …

float measure(const std::string& text, const std::string& font, float size) {
  engine::Ref<engine::Label> l = engine::Label::create(text, font, size);
  return l->size().width;
}

}  // namespace

std::string fitOneLine(const std::string& text, const std::string& font, float size, float width) {
  if (text.empty() || measure(text, font, size) <= width) return text;
  // The places a letter starts; the text is cut only there, never inside a UTF-8 sequence.
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  // The most letters whose start with the ellipsis fits; none leaves the ellipsis alone.
  size_t low = 0, high = starts.size() - 1;
  while (low < high) {
    size_t mid = (low + high + 1) / 2;
    if (measure(text.substr(0, starts[mid]) + kEllipsis, font, size) <= width)
      low = mid;
    else
      high = mid - 1;
  }
  return text.substr(0, starts[low]) + kEllipsis;
}

engine::Label* createOneLineLabel(const std::string& text, const std::string& font, float size,
                                  float width) {
  return engine::Label::create(fitOneLine(text, font, size, width), font, size);
}

}  // namespace kit
