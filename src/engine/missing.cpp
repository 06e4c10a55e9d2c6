/*
 * Collects the names of assets that were not found in one process-wide list without duplicates,
 * and searches a node tree for labels that show a raw text key.
 */
#include "engine/missing.h"

#include <algorithm>

#include "engine/device.h"
#include "engine/label.h"

namespace engine {
namespace {
std::vector<std::string>& list() {
  static std::vector<std::string> names;
  return names;
}

constexpr std::string_view kKeyPrefix = "STRING_";

void collectRawKeys(Node* node, std::vector<std::string>& out) {
  // An invisible node ends the walk for everything below it, whatever the children's own flags
  // say.
  if (!node || !node->visible()) return;
  if (auto* label = dynamic_cast<Label*>(node); label && isRawKey(label->string()))
    out.push_back(label->string());
  for (const auto& child : node->children()) collectRawKeys(child.get(), out);
}
}  // namespace

void noteMissing(const std::string& kind, const std::string& name) {
  std::string entry = kind + " " + name;
  // Kind and name are compared together, so the same name may be listed once as a picture and once
  // as a text. A repeat also skips the log line.
  if (std::find(list().begin(), list().end(), entry) != list().end()) return;
  list().push_back(entry);
  logf(LogLevel::Warning, "assets", "missing %s", entry.c_str());
}

const std::vector<std::string>& missingAssets() { return list(); }

bool isRawKey(std::string_view text) { return text.find(kKeyPrefix) != std::string_view::npos; }

std::vector<std::string> rawKeysShown(Node* root) {
  std::vector<std::string> out;
  collectRawKeys(root, out);
  return out;
}

}  // namespace engine
