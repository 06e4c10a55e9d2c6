/*
 * Keeps the one installed device in a plain pointer, which it never deletes, and formats log lines
 * for it.
 */
#include "engine/device.h"

#include <cassert>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {
Device* gDevice = nullptr;
}

Device& device() {
  assert(gDevice && "no device installed");
  return *gDevice;
}

void setDevice(Device* d) { gDevice = d; }

bool hasDevice() { return gDevice != nullptr; }

void logf(LogLevel level, const char* tag, const char* format, ...) {
  if (!gDevice) return;
  // A longer message is cut to 1023 characters plus the terminator.
  char buffer[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  gDevice->log(level, tag, buffer);
}

}  // namespace engine
