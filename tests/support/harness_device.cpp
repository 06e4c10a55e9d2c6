/*
 * Fills the engine's device interface for tests. Text and picture work is passed to a desktop
 * device set to the same language, while assets and files come from the real disk. Log lines are
 * kept in memory, and each access to them takes one mutex, since lines may arrive from other
 * threads.
 */
#include "support/harness_device.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

// Pango and fontconfig keep their font caches for the life of the process; whichever test
// measures text through the harness would otherwise report them as leaks.
extern "C" const char* __lsan_default_suppressions() {
  // LeakSanitizer finds this hook by its exact name, hence the C linkage; each entry silences
  // leaks whose stack passes through that library.
  return "leak:libfontconfig.so\nleak:libpango-1.0.so\nleak:libpangoft2-1.0.so\n"
         "leak:libpangocairo-1.0.so\nleak:libcairo.so\nleak:libharfbuzz.so\n"
         "leak:libglib-2.0.so\nleak:libgobject-2.0.so\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace harness {
namespace {
// Text is shaped for the app's language, as on the device: Japanese glyph forms and line breaks.
host::DeviceSettings textSettings(const std::string& language) {
  host::DeviceSettings s;
  s.language = language;
  return s;
}
}  // namespace

// `text_` is built from `language_`, not from the moved parameter, so `language_` must stay
// declared before it.
HarnessDevice::HarnessDevice(std::string language)
    : language_(std::move(language)), text_(textSettings(language_)) {
  // mkdtemp overwrites the six X's in place and so needs a writable buffer. If it fails,
  // `writable_` stays empty and the destructor removes nothing.
  std::string pattern = (std::filesystem::temp_directory_path() / "pocketdeck-XXXXXX").string();
  if (mkdtemp(pattern.data())) writable_ = pattern + "/";
}

HarnessDevice::~HarnessDevice() {
  // The error_code overload reports a failed removal without throwing, which would end the process
  // in a destructor.
  std::error_code ignored;
  if (!writable_.empty()) std::filesystem::remove_all(writable_, ignored);
}

engine::Size HarnessDevice::measureText(const std::string& utf8, const engine::TextStyle& style) {
  return text_.measureText(utf8, style);
}

engine::Bitmap HarnessDevice::renderText(const std::string& utf8, const engine::TextStyle& style,
                                         float pixelsPerPoint) {
  return text_.renderText(utf8, style, pixelsPerPoint);
}

std::optional<engine::Bitmap> HarnessDevice::decodePicture(const std::string& bytes) {
  return text_.decodePicture(bytes);
}

std::string HarnessDevice::assetPath(const std::string& name) {
  // The first root that has the file wins, so a built asset hides a source asset of the same name.
  // A folder does not match, and a name found in neither gives an empty path.
  for (const char* root : {POCKETDECK_BUILD_ASSETS, POCKETDECK_SOURCE_ASSETS}) {
    std::filesystem::path p = std::filesystem::path(root) / name;
    if (std::filesystem::is_regular_file(p)) return p.string();
  }
  return {};
}

std::optional<std::string> HarnessDevice::readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives no value, whereas an empty file gives an empty string.
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void HarnessDevice::showKeyboard(const engine::KeyboardRequest& request) {
  keyboardShown = true;
  keyboard = request;
}

void HarnessDevice::log(engine::LogLevel level, const char* tag, const std::string& message) {
  std::lock_guard lock(logMutex_);
  log_.push_back({level, tag ? tag : "", message});
}

std::vector<LogLine> HarnessDevice::logLines() const {
  // The copy is made under the lock, so the caller can go through it while other threads log.
  std::lock_guard lock(logMutex_);
  return log_;
}

std::vector<LogLine> HarnessDevice::logLinesFrom(size_t first) const {
  std::lock_guard lock(logMutex_);
  // A mark taken before `clearLog` can lie beyond the end, where the iterator below would be
  // invalid. With seven lines, a mark of 5 gives the last two.
  if (first >= log_.size()) return {};
  return {log_.begin() + static_cast<std::ptrdiff_t>(first), log_.end()};
}

size_t HarnessDevice::logSize() const {
  std::lock_guard lock(logMutex_);
  return log_.size();
}

bool HarnessDevice::logged(const std::string& tag, const std::string& message) const {
  std::lock_guard lock(logMutex_);
  for (const auto& l : log_)
    if (l.tag == tag && l.message == message) return true;
  return false;
}

void HarnessDevice::clearLog() {
  std::lock_guard lock(logMutex_);
  log_.clear();
}

}  // namespace harness
