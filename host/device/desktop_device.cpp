/*
 * Answers the engine's requests with desktop means: files through stat and streams, the log
 * through stderr, the keyboard through callbacks that the window sets. The constructor settles the
 * language and the writable folder's trailing slash once, so the getters can return the settings
 * as they are.
 */
#include "device/desktop_device.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace host {

DesktopDevice::DesktopDevice(DeviceSettings settings) : settings_(std::move(settings)) {
  if (settings_.language.empty()) settings_.language = localeLanguage();
  if (!settings_.writablePath.empty() && settings_.writablePath.back() != '/')
    settings_.writablePath += '/';
}

DesktopDevice::~DesktopDevice() = default;

std::string DesktopDevice::assetPath(const std::string& name) {
  if (name.empty()) return {};
  std::string path = name.front() == '/' ? name : settings_.assetRoot + "/" + name;
  struct stat st {};
  // A folder or a missing file gives an empty path, as an empty name does.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return path;
}

std::optional<std::string> DesktopDevice::readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

void DesktopDevice::showKeyboard(const engine::KeyboardRequest& request) {
  if (onShowKeyboard) onShowKeyboard(request);
}

void DesktopDevice::hideKeyboard() {
  if (onHideKeyboard) onHideKeyboard();
}

void DesktopDevice::log(engine::LogLevel level, const char* tag, const std::string& message) {
  if (level < settings_.minLevel) return;
  // Indexed by the level's value, so the names must stay in the order of engine::LogLevel.
  static const char* const kNames[] = {"debug", "info", "warning", "error"};
  std::lock_guard lock(logMutex_);
  std::fprintf(stderr, "[%s] %s: %s\n", kNames[static_cast<int>(level)], tag, message.c_str());
}

std::string localeLanguage() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    std::string s(v);
    // A plain C locale settles on English at once: LC_ALL=C wins even when LANG is de_DE.UTF-8,
    // which alone would give "de".
    if (s == "C" || s == "POSIX" || s.rfind("C.", 0) == 0) return "en";
    if (s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) &&
        std::isalpha(static_cast<unsigned char>(s[1])))
      return {static_cast<char>(std::tolower(s[0])), static_cast<char>(std::tolower(s[1]))};
  }
  return "en";
}

}  // namespace host
