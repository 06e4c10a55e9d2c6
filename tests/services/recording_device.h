// A device for tests of the services: files under a folder of the test's own, assets from a map,
// and every log line kept.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/device.h"

namespace services_test {

class RecordingDevice : public engine::Device {
 public:
  // Empty unless a test sets it; writablePath() hands it out unchanged.
  std::string folder;  // with a trailing slash
  std::map<std::string, std::string> assets;
  std::vector<std::string> lines;

  bool logged(const std::string& text) const {
    for (auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  engine::Size measureText(const std::string&, const engine::TextStyle&) override { return {}; }
  engine::Bitmap renderText(const std::string&, const engine::TextStyle&, float) override {
    return {};
  }
  std::optional<engine::Bitmap> decodePicture(const std::string&) override { return {}; }
  std::string writablePath() override { return folder; }
  // Names outside the map give an empty string. The "asset:" prefix is how readFile() tells map
  // entries from files on disk.
  std::string assetPath(const std::string& name) override {
    return assets.count(name) ? "asset:" + name : std::string();
  }
  std::optional<std::string> readFile(const std::string& path) override {
    // Six is the length of "asset:". at() throws if the name is not in the map; an asset with
    // empty contents gives an empty string, not nullopt.
    if (path.rfind("asset:", 0) == 0) return assets.at(path.substr(6));
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string language() override { return "en"; }
  float dpi() override { return 160; }
  void showKeyboard(const engine::KeyboardRequest&) override {}
  void hideKeyboard() override {}
  // The level and the tag are dropped, so tests match on the message alone.
  void log(engine::LogLevel, const char*, const std::string& message) override {
    lines.push_back(message);
  }
  engine::HttpResponse httpPost(const std::string&, const std::map<std::string, std::string>&,
                                const std::string&, const std::atomic<bool>&) override {
    return {};
  }
};

}  // namespace services_test
