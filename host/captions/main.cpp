// pocketdeck-captions TABLE OUTDIR LANG...: draws OUTDIR/LANG/<file> for every caption of the
// table in every language given, with the same text shaping the app uses.
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "captions/caption_table.h"
#include "device/desktop_device.h"

namespace {

constexpr int kPadding = 4;  // pixels around the text

bool write(const std::string& path, const engine::Bitmap& text, engine::Color4B color) {
  int w = text.width + 2 * kPadding, h = text.height + 2 * kPadding;
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0);
  for (int y = 0; y < text.height; ++y)
    for (int x = 0; x < text.width; ++x) {
      uint8_t a = text.rgba[(static_cast<size_t>(y) * text.width + x) * 4 + 3];
      uint8_t* p = &rgba[(static_cast<size_t>(y + kPadding) * w + x + kPadding) * 4];
      p[0] = color.r, p[1] = color.g, p[2] = color.b, p[3] = a;  // straight alpha, as PNG has
    }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = w;
  image.height = h;
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: pocketdeck-captions TABLE OUTDIR LANG...\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  std::stringstream table;
  table << in.rdbuf();
  std::string error;
  auto captions = host::parseCaptions(table.str(), error);
  if (!in || !captions) {
    std::fprintf(stderr, "pocketdeck-captions: %s: %s\n", argv[1],
                 in ? error.c_str() : "unreadable");
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    std::string language = argv[i];
    // Shaped as the app shapes it in that language (Japanese glyph forms, for one).
    host::DeviceSettings settings;
    settings.language = language;
    host::DesktopDevice device(settings);
    std::filesystem::path folder = std::filesystem::path(argv[2]) / language;
    std::filesystem::create_directories(folder);
    for (auto& c : *captions) {
      engine::TextStyle style;
      style.size = c.size;
      style.bold = true;
      engine::Bitmap text = device.renderText(c.text(language), style, 1.f);
      if (text.empty() || !write((folder / c.file).string(), text, c.color)) {
        std::fprintf(stderr, "pocketdeck-captions: cannot draw %s for %s\n", c.file.c_str(),
                     language.c_str());
        return 1;
      }
    }
  }
  return 0;
}
