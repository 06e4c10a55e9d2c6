// A device for engine tests: text is measured as fixed-width characters, pictures are files in a
// map whose contents are "WxH", and every call is counted.
#pragma once

#include <map>
#include <string>

#include "engine/device.h"

namespace enginetest {

class FakeDevice final : public engine::Device {
 public:
  FakeDevice() { engine::setDevice(this); }
  ~FakeDevice() override { engine::setDevice(nullptr); }

  std::map<std::string, std::string> files;  // asset name -> "WxH"
  int measures = 0, renders = 0, decodes = 0, keyboardShown = 0, keyboardHidden = 0;

  // Each character is half the font size wide; a line is the font size high.
  engine::Size measureText(const std::string& s, const engine::TextStyle& style) override {
    ++measures;
    return {s.size() * style.size / 2, style.size};
  }
  engine::Bitmap renderText(const std::string& s, const engine::TextStyle& style,
                            float ppp) override {
    ++renders;
    auto size = measureText(s, style);
    --measures;
    int w = static_cast<int>(size.width * ppp), h = static_cast<int>(size.height * ppp);
    return {w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 255)};
  }
  std::optional<engine::Bitmap> decodePicture(const std::string& bytes) override {
    ++decodes;
    int w = 0, h = 0;
    if (std::sscanf(bytes.c_str(), "%dx%d", &w, &h) != 2) return std::nullopt;
    return engine::Bitmap{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 255)};
  }
  std::string writablePath() override { return "/tmp/"; }
  std::string assetPath(const std::string& name) override {
    return files.count(name) ? name : std::string();
  }
  std::optional<std::string> readFile(const std::string& path) override {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  std::string language() override { return "en"; }
  float dpi() override { return 160; }
  void showKeyboard(const engine::KeyboardRequest&) override { ++keyboardShown; }
  void hideKeyboard() override { ++keyboardHidden; }
  void log(engine::LogLevel, const char*, const std::string&) override {}
  engine::HttpResponse httpPost(const std::string&, const std::map<std::string, std::string>&,
                                const std::string&, const std::atomic<bool>&) override {
    return {};
  }
};

// Keeps every draw list it is given.
class RecordingRenderer final : public engine::Renderer {
 public:
  int submits = 0;
  std::vector<engine::DrawCommand::Kind> kinds;
  std::vector<engine::Vertex> vertices;
  void submit(const engine::DrawList& list, const engine::Viewport&) override {
    ++submits;
    kinds.clear();
    for (auto& c : list.commands()) kinds.push_back(c.kind);
    vertices = list.vertices();
  }
};

}  // namespace enginetest
