#include "support/drawn_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/label.h"

namespace harness {
namespace {

// Ink runs shorter than this share of the letter size are marks (dots, accents) of the line
// beside them, not lines of their own.
constexpr float kLineShare = 0.35f;
// A line's ink, drawn finer or coarser, keeps its area to within this share.
constexpr float kAreaShare = 0.02f;

template <typename... Numbers>
std::string format(const char* f, Numbers... n) {
  char s[160];
  std::snprintf(s, sizeof s, f, static_cast<double>(n)...);
  return s;
}

uint8_t alpha(const engine::Bitmap& b, int x, int y) {
  return b.rgba[(static_cast<size_t>(y) * b.width + x) * 4 + 3];
}

// One line of a drawing: its rows and its ink, in points from the bitmap's top left.
struct Line {
  float top = 0, bottom = 0;
  float left = 0, right = 0;  // the outer edges of the outermost inked columns
  float area = 0;             // square points of ink
};

// The ink of rows [top, bottom) points of a bitmap drawn at `ppp`. Its ends are read away from
// the rows at the line's borders, where a neighbour's edge may reach in.
Line inkOf(const engine::Bitmap& b, float ppp, float top, float bottom) {
  Line l{top, bottom, 0, 0, 0};
  int y0 = std::clamp(static_cast<int>(std::lround(top * ppp)), 0, b.height);
  int y1 = std::clamp(static_cast<int>(std::lround(bottom * ppp)), y0, b.height);
  int first = b.width, last = -1;
  double sum = 0;
  for (int y = y0; y < y1; ++y) {
    bool border = (y == y0 && y0 > 0) || (y + 1 == y1 && y1 < b.height);
    for (int x = 0; x < b.width; ++x) {
      uint8_t a = alpha(b, x, y);
      if (!a) continue;
      sum += a / 255.0;
      if (border) continue;
      first = std::min(first, x);
      last = std::max(last, x);
    }
  }
  if (last >= 0) {
    l.left = first / ppp;
    l.right = (last + 1) / ppp;
  }
  l.area = static_cast<float>(sum / (ppp * ppp));
  return l;
}

// The lines of a drawing at one pixel a point: runs of inked rows, with runs too short to be a
// line joined to the nearer neighbour, each line reaching to the middle of the gaps around it.
std::vector<Line> linesOf(const engine::Bitmap& b, float letterSize) {
  std::vector<std::pair<int, int>> runs;
  for (int y = 0; y < b.height; ++y) {
    bool inked = false;
    for (int x = 0; x < b.width && !inked; ++x) inked = alpha(b, x, y) != 0;
    if (!inked) continue;
    if (!runs.empty() && runs.back().second == y)
      ++runs.back().second;
    else
      runs.push_back({y, y + 1});
  }
  for (size_t i = 0; i < runs.size() && runs.size() > 1;) {
    if (runs[i].second - runs[i].first >= kLineShare * letterSize) {
      ++i;
      continue;
    }
    bool up = i > 0 && (i + 1 == runs.size() ||
                        runs[i].first - runs[i - 1].second < runs[i + 1].first - runs[i].second);
    size_t into = up ? i - 1 : i + 1;
    runs[into] = {std::min(runs[into].first, runs[i].first),
                  std::max(runs[into].second, runs[i].second)};
    runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(i));
    i = 0;
  }
  std::vector<Line> out;
  for (size_t i = 0; i < runs.size(); ++i) {
    float top = i == 0 ? 0 : (runs[i - 1].second + runs[i].first) / 2.f;
    float bottom = i + 1 == runs.size() ? b.height : (runs[i].second + runs[i + 1].first) / 2.f;
    out.push_back(inkOf(b, 1, top, bottom));
  }
  return out;
}

// The ink of a line aligned to one side starts within this share of the letter size of that side:
// glyphs keep some space before them, and a full-width bracket's ink starts halfway into its cell.
constexpr float kEdgeShare = 0.75f;

// Empty when the lines all start at the left of a box `width` points wide, or all at its right
// (a right-to-left paragraph, or one aligned right); else where they stand.
std::string raggedEdge(const std::vector<Line>& lines, float width, float letterSize) {
  if (lines.size() < 2) return {};
  float tolerance = kEdgeShare * letterSize;
  bool left = true, right = true;
  for (const Line& l : lines) {
    left = left && l.left <= tolerance;
    right = right && l.right >= width - tolerance;
  }
  if (left || right) return {};
  std::string out = "lines stand on neither edge of the box, ink from";
  for (const Line& l : lines) out += format(" %.0f-%.0f", l.left, l.right);
  return out + format(" pt of %.0f", width);
}

// Whether `text` holds a letter of a right-to-left script (Hebrew, Arabic and their forms).
bool hasRightToLeftLetter(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    uint32_t code = length == 1 ? c : c & (0x7F >> length);
    for (int k = 1; k < length && i + k < text.size(); ++k)
      code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    if ((code >= 0x0590 && code <= 0x08FF) || (code >= 0xFB1D && code <= 0xFDFF) ||
        (code >= 0xFE70 && code <= 0xFEFF))
      return true;
    i += static_cast<size_t>(length);
  }
  return false;
}

bool rightToLeftLanguage(const std::string& language) {
  return language == "ar" || language == "he" || language == "fa" || language == "ur";
}

// Empty when every line stands on the edge a paragraph of its language starts at (the right one
// for a right-to-left text aligned to its start, "left"); else where they stand.
std::string wrongSide(const std::vector<Line>& lines, float width, float letterSize, bool onRight) {
  float tolerance = kEdgeShare * letterSize;
  std::string out;
  for (const Line& l : lines)
    if (onRight ? l.right < width - tolerance : l.left > tolerance)
      out += format(" %.0f-%.0f", l.left, l.right);
  if (out.empty()) return {};
  return std::string("lines do not start at the ") + (onRight ? "right" : "left") +
         " edge as the language reads, ink from" + out + format(" pt of %.0f", width);
}

}  // namespace

std::vector<std::string> drawnTextFaults(engine::Device& device, const std::string& text,
                                         const engine::TextStyle& style, float ppp) {
  std::vector<std::string> out;
  engine::Size measured = device.measureText(text, style);
  engine::Bitmap drawn = device.renderText(text, style, ppp);
  int w = std::max(1, static_cast<int>(std::ceil(measured.width * ppp)));
  int h = std::max(1, static_cast<int>(std::ceil(measured.height * ppp)));
  if (drawn.width != w || drawn.height != h) {
    out.push_back(format("drawn %.0f x %.0f pixels for a measure of %.0f x %.0f", drawn.width,
                         drawn.height, w, h));
    return out;
  }
  // A wrapped text spans its wrap width, its lines standing where the layout put them in it;
  // narrower, the label places it as a block and the lines stand on no edge of the box.
  if (style.wrapWidth > 0 && measured.width != std::ceil(style.wrapWidth))
    out.push_back(
        format("measured %.0f wide for a wrap width of %.0f", measured.width, style.wrapWidth));
  // The same text at one pixel a point is where the measure put each glyph.
  engine::Bitmap reference = ppp == 1 ? drawn : device.renderText(text, style, 1);
  if (style.wrapWidth > 0 && style.align != engine::TextAlign::Center) {
    std::vector<Line> lines = linesOf(reference, style.size);
    std::string ragged = raggedEdge(lines, reference.width, style.size);
    if (!ragged.empty()) out.push_back(ragged);
    // A paragraph with right-to-left letters reads in its language's direction, whatever letter
    // it starts with.
    if (ragged.empty() && rightToLeftLanguage(device.language()) && hasRightToLeftLetter(text)) {
      std::string side =
          wrongSide(lines, reference.width, style.size, style.align == engine::TextAlign::Left);
      if (!side.empty()) out.push_back(side);
    }
  }
  if (ppp == 1) return out;
  // An end of a line is found to within a pixel at each density, and a glyph may sit half a
  // pixel off.
  const float slack = 1 + 1.5f / ppp;
  for (const Line& want : linesOf(reference, style.size)) {
    Line got = inkOf(drawn, ppp, want.top, want.bottom);
    std::string line = format("line at %.0f pt: ", want.top);
    if (std::abs(got.left - want.left) > slack || std::abs(got.right - want.right) > slack)
      out.push_back(line + format("ink from %.1f to %.1f pt, measured from %.1f to %.1f", got.left,
                                  got.right, want.left, want.right));
    if (std::abs(got.area - want.area) > kAreaShare * want.area)
      out.push_back(line +
                    format("%.1f square points of ink, %.1f as measured", got.area, want.area));
  }
  return out;
}

std::vector<std::string> drawnLabelFaults(engine::Node& root, float pixelsPerPoint) {
  std::vector<std::string> out;
  std::vector<engine::Node*> open{&root};
  while (!open.empty()) {
    engine::Node* n = open.back();
    open.pop_back();
    for (auto& c : n->children()) open.push_back(c.get());
    auto* label = dynamic_cast<engine::Label*>(n);
    if (!label || label->string().empty()) continue;
    for (const std::string& fault :
         drawnTextFaults(engine::device(), label->string(), label->style(), pixelsPerPoint))
      out.push_back("\"" + label->string() + "\" " + fault);
  }
  return out;
}

}  // namespace harness
