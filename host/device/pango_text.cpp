#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "device/desktop_device.h"
#include "device/japanese_phrases.h"

namespace host {
namespace {

// Liberation Sans has Arial's metrics; the Noto fonts cover Japanese and Arabic.
constexpr const char* kFamilies = "Liberation Sans,Noto Sans CJK JP,Noto Naskh Arabic,sans-serif";

std::string familyFor(const std::string& font) {
  std::string lower;
  for (char c : font) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.empty() || lower == "arial" || lower.find(".ttf") != std::string::npos)
    return kFamilies;
  return font + "," + kFamilies;
}

// Invalid UTF-8 shows as replacement characters rather than nothing.
std::string validUtf8(const std::string& s) {
  if (g_utf8_validate(s.data(), static_cast<gssize>(s.size()), nullptr)) return s;
  gchar* fixed = g_utf8_make_valid(s.data(), static_cast<gssize>(s.size()));
  std::string out(fixed);
  g_free(fixed);
  return out;
}

bool isRightToLeft(gunichar c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF);
}

bool hasRightToLeft(const std::string& utf8) {
  for (const char* p = utf8.c_str(); *p; p = g_utf8_next_char(p))
    if (isRightToLeft(g_utf8_get_char(p))) return true;
  return false;
}

// Languages written from right to left.
bool isRightToLeftLanguage(const std::string& language) {
  for (const char* l : {"ar", "he", "fa", "ur"})
    if (language.rfind(l, 0) == 0) return true;
  return false;
}

bool isLatinAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// In a right-to-left text the space or degree sign between a number and its unit is neutral, so
// the two change places ("30 °C" comes out as "C° 30", "1600 mm" as "mm 1600"). Each number
// with a unit is therefore set apart as one left-to-right piece between directional isolates
// (U+2066 ... U+2069). A number glued to a Latin word ("H1") already keeps its order and is left
// alone, as are texts without right-to-left letters.
std::string isolateNumbers(const std::string& utf8) {
  if (!hasRightToLeft(utf8)) return utf8;
  static const std::string kOpen = "\u2066", kClose = "\u2069", kDegree = "\u00b0";
  std::string out;
  size_t at = 0;
  while (at < utf8.size()) {
    bool starts = std::isdigit(static_cast<unsigned char>(utf8[at])) &&
                  (at == 0 || !isLatinAlnum(utf8[at - 1]));
    if (!starts) {
      out += utf8[at++];
      continue;
    }
    size_t begin = at;
    if (begin > 0 && (utf8[begin - 1] == '-' || utf8[begin - 1] == '+')) --begin;
    // The number, with inner separators (1,600.5  3:20).
    size_t end = at;
    while (end < utf8.size() && (std::isdigit(static_cast<unsigned char>(utf8[end])) ||
                                 (std::strchr(".,:", utf8[end]) && end + 1 < utf8.size() &&
                                  std::isdigit(static_cast<unsigned char>(utf8[end + 1])))))
      ++end;
    // Its unit: an optional space, a degree or percent sign and/or Latin letters.
    size_t unit = end < utf8.size() && utf8[end] == ' ' ? end + 1 : end, after = unit;
    if (utf8.compare(after, kDegree.size(), kDegree) == 0)
      after += kDegree.size();
    else if (after < utf8.size() && utf8[after] == '%')
      ++after;
    while (after < utf8.size() && std::isalpha(static_cast<unsigned char>(utf8[after]))) ++after;
    if (after == unit) {  // a bare number keeps its order by itself
      out.append(utf8, at, end - at);
    } else {
      out.erase(out.size() - (at - begin));  // a sign goes inside
      out += kOpen;
      out.append(utf8, begin, after - begin);
      out += kClose;
      end = after;
    }
    at = end;
  }
  return out;
}

// The font options of every layout and drawing: no hinting, so that outlines and advances scale
// linearly with the density.
const cairo_font_options_t* fontOptions() {
  static cairo_font_options_t* options = [] {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    return o;
  }();
  return options;
}

// One layout in design points. Glyph positions are not rounded to whole units: rounded, each
// density would give other widths and other line breaks than the measure.
struct Layout {
  cairo_surface_t* surface;
  cairo_t* cr;
  PangoLayout* layout;

  Layout(const std::string& text, const engine::TextStyle& style, const std::string& language) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cr = cairo_create(surface);
    cairo_set_font_options(cr, fontOptions());
    layout = pango_cairo_create_layout(cr);
    PangoContext* context = pango_layout_get_context(layout);
    pango_context_set_round_glyph_positions(context, FALSE);
    // The language picks the glyph forms (Japanese kanji, not Chinese) and line breaking rules.
    if (!language.empty())
      pango_context_set_language(context, pango_language_from_string(language.c_str()));
    pango_layout_context_changed(layout);
    PangoFontDescription* desc = pango_font_description_from_string(familyFor(style.font).c_str());
    pango_font_description_set_absolute_size(desc, style.size * PANGO_SCALE);
    pango_font_description_set_weight(desc, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    if (style.wrapWidth > 0) {
      pango_layout_set_width(layout, static_cast<int>(style.wrapWidth * PANGO_SCALE));
      pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    std::string valid = isolateNumbers(validUtf8(text));
    // A paragraph runs in its language's direction, whatever its first letter: in a right-to-left
    // language a text with its letters is right to left even when it starts with a Latin name
    // ("YE: ..."), and its start edge, the one aligned "left", is the right one. Texts without
    // such letters (numbers, units, model names) keep their order and their sides.
    bool rtl = isRightToLeftLanguage(language) && hasRightToLeft(valid);
    pango_context_set_base_dir(context, rtl ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
    pango_layout_set_auto_dir(layout, FALSE);
    pango_layout_context_changed(layout);
    static const PangoAlignment kAlign[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER,
                                            PANGO_ALIGN_RIGHT};
    static const PangoAlignment kMirrored[] = {PANGO_ALIGN_RIGHT, PANGO_ALIGN_CENTER,
                                               PANGO_ALIGN_LEFT};
    pango_layout_set_alignment(layout, (rtl ? kMirrored : kAlign)[static_cast<int>(style.align)]);
    if (style.lineSpacing != 0)
      pango_layout_set_spacing(layout, static_cast<int>(style.lineSpacing * PANGO_SCALE));
    pango_layout_set_text(layout, valid.data(), static_cast<int>(valid.size()));
    if (style.wrapWidth > 0) keepPhrasesWhole(valid);
  }
  // Japanese breaks between its phrases. A phrase wider than the whole line (a narrow box)
  // breaks between its words, and a word wider than the line as the text library breaks it, so
  // that the text still keeps to its width.
  void keepPhrasesWhole(const std::string& text) {
    std::vector<JapanesePhrase> phrases = japanesePhrases(text);
    if (phrases.empty()) return;
    int width = pango_layout_get_width(layout);
    int length = static_cast<int>(text.size());
    pango_layout_set_width(layout, -1);  // each phrase measured on one unbroken line
    PangoAttrList* attributes = pango_attr_list_new();
    auto keepWhole = [&](TextRange range) {
      if (phraseWidth(range.first, range.second, length) > width) return false;
      PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
      whole->start_index = static_cast<guint>(range.first);
      whole->end_index = static_cast<guint>(range.second);
      pango_attr_list_insert(attributes, whole);
      return true;
    };
    for (const JapanesePhrase& phrase : phrases)
      if (!keepWhole(phrase.whole))
        for (TextRange word : phrase.words) keepWhole(word);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_width(layout, width);
  }
  // The width of bytes [begin, end) of a one-line layout, in Pango units.
  int phraseWidth(int begin, int end, int length) const {
    PangoRectangle from, to;
    pango_layout_index_to_pos(layout, begin, &from);
    if (end < length) {
      pango_layout_index_to_pos(layout, end, &to);
      return std::abs(to.x - from.x);
    }
    PangoRectangle ink, all;
    pango_layout_get_extents(layout, &ink, &all);
    return all.x + all.width - from.x;
  }
  ~Layout() {
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  // What is measured and drawn, in Pango units: the laid-out text, and when it wraps the whole
  // wrap width across. Pango stands each line of a paragraph on its edge of that width (the right
  // one in a right-to-left paragraph, whatever alignment was asked); cut to the widest line
  // instead, the lines would stand on that line's edge, wherever it ends in the label's box.
  PangoRectangle extents() const {
    PangoRectangle ink, rect;
    pango_layout_get_extents(layout, &ink, &rect);
    int width = pango_layout_get_width(layout);
    if (width <= 0) return rect;
    int left = std::min(rect.x, 0), right = std::max(rect.x + rect.width, width);
    return {left, rect.y, right - left, rect.height};
  }
  // The measured size in points, whole points up.
  engine::Size size() const {
    PangoRectangle r = extents();
    return {std::ceil(r.width / float(PANGO_SCALE)), std::ceil(r.height / float(PANGO_SCALE))};
  }
};

}  // namespace

engine::Size DesktopDevice::measureText(const std::string& utf8, const engine::TextStyle& style) {
  if (utf8.empty()) return {0, 0};
  return Layout(utf8, style, settings_.language).size();
}

std::vector<std::string> DesktopDevice::lines(const std::string& utf8,
                                              const engine::TextStyle& style) {
  Layout l(utf8, style, settings_.language);
  const char* text = pango_layout_get_text(l.layout);
  std::vector<std::string> out;
  for (GSList* line = pango_layout_get_lines_readonly(l.layout); line; line = line->next) {
    auto* one = static_cast<PangoLayoutLine*>(line->data);
    out.emplace_back(text + one->start_index, static_cast<size_t>(one->length));
  }
  return out;
}

engine::Bitmap DesktopDevice::renderText(const std::string& utf8, const engine::TextStyle& style,
                                         float pixelsPerPoint) {
  engine::Bitmap out;
  if (utf8.empty() || pixelsPerPoint <= 0) return out;
  // The measured layout itself, drawn scaled: its line breaks and its size are the measure's at
  // every density.
  Layout l(utf8, style, settings_.language);
  PangoRectangle r = l.extents();
  engine::Size points = l.size();
  int w = std::max(1, static_cast<int>(std::ceil(points.width * pixelsPerPoint)));
  int h = std::max(1, static_cast<int>(std::ceil(points.height * pixelsPerPoint)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return out;
  }
  cairo_t* cr = cairo_create(surface);
  cairo_set_font_options(cr, fontOptions());
  cairo_scale(cr, pixelsPerPoint, pixelsPerPoint);
  cairo_move_to(cr, -r.x / double(PANGO_SCALE), -r.y / double(PANGO_SCALE));
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  pango_cairo_show_layout(cr, l.layout);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  out.width = w;
  out.height = h;
  out.rgba.resize(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t a = data[y * stride + x];
      uint8_t* p = &out.rgba[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = p[1] = p[2] = p[3] = a;  // premultiplied white
    }
  cairo_surface_destroy(surface);
  return out;
}

}  // namespace host
