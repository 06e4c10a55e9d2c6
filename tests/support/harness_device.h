// The device seam as the harness fills it: text and pictures as on the desktop (Pango and
// libpng, so sizes are real), assets from the build's assets folder and then the source tree's, a
// fresh writable folder that is removed afterwards, no keyboard but a record of its requests, and
// a log that tests can search.
//
// Ownership: the harness owns it. Thread: `log` from any thread, the rest on the harness's.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "device/desktop_device.h"
#include "engine/device.h"

namespace harness {

struct LogLine {
  engine::LogLevel level;
  std::string tag;
  std::string message;
};

class HarnessDevice final : public engine::Device {
 public:
  explicit HarnessDevice(std::string language);
  ~HarnessDevice() override;

  engine::Size measureText(const std::string& utf8, const engine::TextStyle& style) override;
  engine::Bitmap renderText(const std::string& utf8, const engine::TextStyle& style,
                            float pixelsPerPoint) override;
  std::optional<engine::Bitmap> decodePicture(const std::string& bytes) override;
  std::string writablePath() override { return writable_; }
  std::string assetPath(const std::string& name) override;
  std::optional<std::string> readFile(const std::string& path) override;
  std::string language() override { return language_; }
  float dpi() override { return text_.dpi(); }
  void showKeyboard(const engine::KeyboardRequest& request) override;
  void hideKeyboard() override { keyboardShown = false; }
  void log(engine::LogLevel level, const char* tag, const std::string& message) override;
  engine::HttpResponse httpPost(const std::string&, const std::map<std::string, std::string>&,
                                const std::string&, const std::atomic<bool>&) override {
    return {};
  }

  // The log so far, oldest first.
  std::vector<LogLine> logLines() const;
  // The lines from the `first`-th on, and how many there are so far.
  std::vector<LogLine> logLinesFrom(size_t first) const;
  size_t logSize() const;
  // Whether a line with this tag and exactly this message was logged.
  bool logged(const std::string& tag, const std::string& message) const;
  void clearLog();

  bool keyboardShown = false;
  engine::KeyboardRequest keyboard;

 private:
  std::string language_;
  std::string writable_;
  host::DesktopDevice text_;  // text and pictures
  mutable std::mutex logMutex_;
  std::vector<LogLine> log_;
};

}  // namespace harness
