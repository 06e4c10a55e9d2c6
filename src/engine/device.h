// The one seam between the app and the device it runs on. A host (the phone's glue, the desktop
// program, the test harness) implements it once and installs it before the stage starts; nothing
// in src/ talks to the system in any other way.
//
// Thread: every function may be called from the engine thread; `log` from any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
  std::string font = "Arial";
  float size = 60;  // design points
  bool bold = false;
  TextAlign align = TextAlign::Left;
  float wrapWidth = 0;    // design points; 0 keeps one line per paragraph
  float lineSpacing = 0;  // extra design points between lines
  bool operator==(const TextStyle&) const = default;
};

// Premultiplied RGBA, rows top to bottom.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  bool empty() const { return width <= 0 || height <= 0; }
};

enum class LogLevel { Debug, Info, Warning, Error };

struct HttpResponse {
  int status = 0;  // 0 when no answer came
  std::string body;
  std::string error;  // the client's own account of why no answer came
  bool succeeded() const { return status >= 200 && status < 300; }
};

// Text fields ask the device for a keyboard; the device reports typing back through the stage.
struct KeyboardRequest {
  std::string text;
  bool password = false;
  int maxLength = 0;  // 0: no limit
};

class Device {
 public:
  virtual ~Device() = default;

  // --- text: shaped, with line breaking, font fallback and bidirectional runs ---
  // Labels are laid out from the measure and drawn from the bitmap, at whatever density the
  // window has, so every host keeps these two in step at any `pixelsPerPoint`:
  //  - the bitmap is the measured size at that density, ceil(size * pixelsPerPoint) pixels each
  //    way, so the text fits the box its label was given;
  //  - it holds the measured layout, scaled: the same line breaks, each line as long as measured;
  //  - the text is whole: no glyph is cut at the bitmap's edge;
  //  - a text with a wrap width is as wide as that width, each line standing in it where its
  //    alignment and direction put it, so that a paragraph's lines share one edge of the box;
  //  - a paragraph runs in the direction of the device's language, not of its first letter: in a
  //    right-to-left language a text with its letters starts at the right edge (aligned "left"),
  //    even when it begins with a Latin name; texts without such letters keep their sides.
  // A layout made afresh at each density breaks this wherever glyph positions or advances are
  // rounded to whole pixels: its widths then do not scale, and a line is cut or wraps elsewhere.
  // Size of the laid-out text in design points, whole points up.
  virtual Size measureText(const std::string& utf8, const TextStyle& style) = 0;
  // White coverage in the alpha channel (premultiplied white), at `pixelsPerPoint` pixels per
  // design point. Invalid UTF-8 shows as replacement characters.
  virtual Bitmap renderText(const std::string& utf8, const TextStyle& style,
                            float pixelsPerPoint) = 0;

  // --- pictures ---
  virtual std::optional<Bitmap> decodePicture(const std::string& bytes) = 0;

  // --- files ---
  // Folder for the app's own files (the database), with a trailing slash.
  virtual std::string writablePath() = 0;
  // Where an asset of the app package is, or empty when there is none.
  virtual std::string assetPath(const std::string& name) = 0;
  virtual std::optional<std::string> readFile(const std::string& path) = 0;

  // --- device facts ---
  // Two-letter language code of the device ("en", "ja", ...).
  virtual std::string language() = 0;
  virtual float dpi() = 0;

  // --- keyboard ---
  virtual void showKeyboard(const KeyboardRequest& request) = 0;
  virtual void hideKeyboard() = 0;

  // --- log ---
  virtual void log(LogLevel level, const char* tag, const std::string& message) = 0;

  // --- network (developer tools only) ---
  // Blocks until the answer or a failure; soon after `cancel` turns true it gives up, with no
  // answer.
  virtual HttpResponse httpPost(const std::string& url,
                                const std::map<std::string, std::string>& headers,
                                const std::string& body, const std::atomic<bool>& cancel) = 0;
};

// The installed device. Hosts call `setDevice` before creating the stage.
Device& device();
void setDevice(Device* d);
bool hasDevice();

// printf-style logging through the device; quiet when no device is installed.
void logf(LogLevel level, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace engine
