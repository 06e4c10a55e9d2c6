#include "services/resource_ctrl_plugin.h"

#include <cstring>
#include <string>

#include "engine/device.h"
#include "engine/files.h"

namespace {

constexpr const char* kTag = "assets";

void logLine(const char* text) { engine::logf(engine::LogLevel::Info, kTag, "%s", text); }

// A label gives an empty line no height, so it is written as two blanks.
std::string withBlankLinesFilled(const std::string& text) {
  std::string out;
  out.reserve(text.size() + 16);
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    if (end == begin)
      out += "  ";
    else
      out.append(text, begin, end - begin);
    out += '\n';
    begin = end + 1;
  }
  return out;
}

}  // namespace

char* ResourceCtrlPlugin::readFile(const char* name) {
  std::string path = name ? engine::files::fullPath(name) : std::string();
  if (path.empty()) {
    logLine("ResourceCtrlPlugin::readFile ERROR1");
    return nullptr;
  }
  std::string text = engine::files::read(path).value_or(std::string());
  if (text.empty()) {
    logLine("ResourceCtrlPlugin::readFile ERROR2");
    return nullptr;
  }
  // Text that is not empty always builds to at least one line, so nothing further can fail.
  std::string built = withBlankLinesFilled(text);
  engine::logf(engine::LogLevel::Info, kTag, "ResourceCtrlPlugin::readFile SUCCESS length= %d",
               static_cast<int>(built.size()));
  char* buffer = new char[built.size() + 1]();
  // A NUL inside the text ends what the caller can see of it, as for any C string.
  std::strncpy(buffer, built.c_str(), built.size());
  return buffer;
}
