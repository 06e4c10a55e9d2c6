/*
 * Forwards file lookups to the device and answers with empty results when none is installed.
 */
#include "engine/files.h"

#include "engine/device.h"

namespace engine::files {

std::string writablePath() { return hasDevice() ? device().writablePath() : std::string(); }

std::string fullPath(const std::string& name) {
  return hasDevice() ? device().assetPath(name) : std::string();
}

std::optional<std::string> read(const std::string& path) {
  if (!hasDevice() || path.empty()) return std::nullopt;
  return device().readFile(path);
}

// A name without an asset gives an empty path, which `read` refuses before reaching the device.
std::optional<std::string> readAsset(const std::string& name) { return read(fullPath(name)); }

}  // namespace engine::files
