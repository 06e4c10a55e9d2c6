// The file utility: the app's writable folder, where a packaged asset is, and whole-file reads,
// all through the device.
//
// Thread: engine thread only. Failure: empty path or no value.
#pragma once

#include <optional>
#include <string>

namespace engine::files {

// With a trailing slash.
std::string writablePath();
// The full path of a packaged asset ("images/x.png", "License"), or empty when there is none.
std::string fullPath(const std::string& name);
// A whole file, by full path.
std::optional<std::string> read(const std::string& path);
// A packaged asset's contents, by name.
std::optional<std::string> readAsset(const std::string& name);

}  // namespace engine::files
