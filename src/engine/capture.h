// Screen capture into the writable folder, for developer tools: a PNG of the next frame drawn.
//
// A file of that name left by an earlier capture is removed first, so a failed capture never
// leaves an old picture to be taken for the new one. It fails when no frame is drawn within
// kCaptureFrames frames (no renderer, nothing on stage) or the file cannot be written.
// Thread: engine thread; `takePendingCaptures` on the renderer's thread (the same, with its GL
// context current), right after a frame has been submitted.
#pragma once

#include <functional>
#include <string>

#include "engine/renderer.h"

namespace engine {

using CaptureDone = std::function<void(bool succeeded, const std::string& path)>;
inline constexpr unsigned kCaptureFrames = 3;

// `done` runs on the engine thread with the full path, whether or not the capture succeeded.
void captureScreen(const std::string& fileName, CaptureDone done);
void takePendingCaptures(const Viewport& viewport);

}  // namespace engine
