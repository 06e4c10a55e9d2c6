// The device seam on a desktop: Pango with Cairo shapes and draws text, libpng decodes pictures,
// assets come from a folder, the writable folder is given, the language comes from the locale
// unless set, and the log goes to standard error.
//
// "Arial" (any case) maps to Liberation Sans; Japanese and Arabic fall back to the Noto fonts.
// Ownership: the host (or a test) owns it and installs it with engine::setDevice.
// Thread: engine thread, except `log`, which any thread may call.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/device.h"

namespace host {

struct DeviceSettings {
  std::string assetRoot;     // folder that holds images/, strings/, License
  std::string writablePath;  // folder for the app's own files
  std::string language;      // two letters; empty: from the locale
  float dpi = 160;
  engine::LogLevel minLevel = engine::LogLevel::Info;
};

class DesktopDevice final : public engine::Device {
 public:
  explicit DesktopDevice(DeviceSettings settings);
  ~DesktopDevice() override;

  engine::Size measureText(const std::string& utf8, const engine::TextStyle& style) override;
  engine::Bitmap renderText(const std::string& utf8, const engine::TextStyle& style,
                            float pixelsPerPoint) override;
  std::optional<engine::Bitmap> decodePicture(const std::string& bytes) override;
  std::string writablePath() override { return settings_.writablePath; }
  std::string assetPath(const std::string& name) override;
  std::optional<std::string> readFile(const std::string& path) override;
  std::string language() override { return settings_.language; }
  float dpi() override { return settings_.dpi; }
  void showKeyboard(const engine::KeyboardRequest& request) override;
  void hideKeyboard() override;
  void log(engine::LogLevel level, const char* tag, const std::string& message) override;
  engine::HttpResponse httpPost(const std::string& url,
                                const std::map<std::string, std::string>& headers,
                                const std::string& body, const std::atomic<bool>& cancel) override;

  // The text of each line that `utf8` is laid out in, as measured and drawn: where lines break.
  std::vector<std::string> lines(const std::string& utf8, const engine::TextStyle& style);

  void setDpi(float dpi) { settings_.dpi = dpi; }
  void setMinLogLevel(engine::LogLevel level) { settings_.minLevel = level; }
  // The window starts and stops text input through these.
  std::function<void(const engine::KeyboardRequest&)> onShowKeyboard;
  std::function<void()> onHideKeyboard;

 private:
  DeviceSettings settings_;
  std::mutex logMutex_;
};

// The two-letter language of the process's locale (LC_ALL, LC_MESSAGES, LANG); "en" when none.
std::string localeLanguage();

}  // namespace host
