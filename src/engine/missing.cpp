#include "engine/missing.h"

#include <algorithm>

#include "engine/device.h"

namespace engine {
namespace {
std::vector<std::string>& list() {
  static std::vector<std::string> names;
  return names;
}
}  // namespace

void noteMissing(const std::string& kind, const std::string& name) {
  std::string entry = kind + " " + name;
  if (std::find(list().begin(), list().end(), entry) != list().end()) return;
  list().push_back(entry);
  logf(LogLevel::Warning, "assets", "missing %s", entry.c_str());
}

const std::vector<std::string>& missingAssets() { return list(); }

}  // namespace engine
