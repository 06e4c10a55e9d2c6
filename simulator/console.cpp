/*
 * Turns one typed line into calls on the printer and returns the text to print. The line is split
 * into lower-case words; the first picks the command and the second is usually its argument. The
 * checks run top to bottom and the first match returns, so nothing carries over between lines
 * except the printer's own state. Commands that act answer with an empty string, while queries and
 * mistakes answer with text. Single key presses go in as if made on the panel, but hold and
 * release go in as link packets.
 */
#include "console.h"

#include <cctype>
#include <map>
#include <sstream>
#include <vector>

#include "src/keys.h"

namespace sim {

namespace {

const char* const kHelp =
    "keys:    menu function option up down left right enter pause power [count]\n"
    "         hold <key>, release\n"
    "errors:  error <name> [detail], clear, errors (lists the names)\n"
    "machine: open|close front|left|right|slot, valve open|close, lever low|middle|high,\n"
    "         bottle in|out, media on|off, switch (the power switch), sleep, operator on|off\n"
    "link:    drop, refuse on|off, silent on|off\n"
    "show:    show, value <name>, values, jobs\n";

// These names double as commands, since runCommand looks the first word up here before it tries
// most other verbs.
const std::map<std::string, uint16_t>& keyMasks() {
  static const std::map<std::string, uint16_t> masks{
      {"power", maskOf(Key::Power)},       {"menu", maskOf(Key::Menu)},
      {"pause", maskOf(Key::Pause)},       {"up", maskOf(Key::Up)},
      {"down", maskOf(Key::Down)},         {"left", maskOf(Key::Left)},
      {"right", maskOf(Key::Right)},       {"enter", maskOf(Key::Enter)},
      {"function", maskOf(Key::Function)}, {"option", maskOf(Key::Option)},
  };
  return masks;
}

// Keys must be lower case and without spaces, because they are matched against one lower-cased
// word. The map's order is also the order in which `errors` lists them.
const std::map<std::string, ErrorScreen>& errorNames() {
  using E = ErrorScreen;
  static const std::map<std::string, ErrorScreen> names{
      {"cancel-cropmark", E::CancelCropmark},
      {"dry-up", E::DryUpWarning},
      {"front-cover", E::FrontCover},
      {"cover-l", E::CoverL},
      {"cover-r", E::CoverR},
      {"close-the-cover", E::CloseTheCover},
      {"press-enter", E::PressEnter},
      {"avoiding-dry-up", E::AvoidingDryUp},
      {"set-sol-cartridge", E::SetSolCartridge},
      {"change-solcl", E::ChangeSolClLiquid},
      {"wiper-tray", E::WiperTrayNotFilled},
      {"close-valve", E::CloseWasteValve},
      {"sheet-set", E::SheetSetError},
      {"pinch-right", E::PinchRollRight},
      {"pinch-left", E::PinchRollLeft},
      {"pinch-lower", E::PinchRollLower},
      {"pinch-position", E::PinchRollPosition},
      {"sheet-not-loaded", E::SheetNotLoaded},
      {"end-of-sheet", E::EndOfSheet},
      {"data-error", E::DataError},
      {"head-high", E::HeadHeightHigh},
      {"head-low", E::HeadHeightLow},
      {"check-bottle", E::CheckDrainBottle},
      {"install-bottle", E::InstallDrainBottle},
      {"finished", E::Finished},
      {"maintenance", E::TimeForMaintenance},
      {"wiper-replace", E::TimeForWiperReplace},
      {"media-clamps", E::RemoveMediaClamps},
      {"heating-timeout", E::HeatingTimeout},
      {"cropmark-not-found", E::CropmarkNotFound},
      {"align-point", E::AlignPointInvalid},
      {"wrong-cartridge", E::WrongCartridge},
      {"sheet-too-small", E::SheetTooSmall},
      {"cant-print-crop", E::CantPrintCrop},
      {"take-up", E::TakeUpSetError},
      {"option-dryer", E::OptionDryer},
      {"slot-cover", E::CloseSlotCover},
      {"motor", E::MotorError},
      {"scan-motor", E::ScanMotorError},
      {"temperature-low", E::TemperatureLow},
      {"temperature-high", E::TemperatureHigh},
      {"motor-protection", E::MotorProtection},
      {"pump-protection", E::PumpProtection},
      {"service-call", E::ServiceCall},
      {"empty-bottle", E::EmptyDrainBottle},
      {"now-empty", E::NowEmpty},
      {"change-cl-liquid", E::ChangeClLiquidForWiper},
      {"cleaning-error", E::CleaningError},
      {"head-protection", E::HeadProtection},
      {"new-cartridge", E::ChangeNewInkCartridge},
      {"mid-pinch", E::MidPinchNotSet},
      {"ink-blinking", E::InkSlotBlinking},
  };
  return names;
}

// Anything else counts as off, including a missing or misspelt word: plain `valve` closes the
// valve and plain `bottle` takes the bottle out.
bool onOff(const std::string& word) { return word == "on" || word == "open" || word == "in"; }

}  // namespace

std::string runCommand(Printer& printer, const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) {
    // tolower is undefined for negative values, which a plain char can hold for bytes above 0x7F,
    // hence the cast to unsigned char.
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    words.push_back(word);
  }
  if (words.empty()) return "";
  const std::string& verb = words[0];
  const std::string arg = words.size() > 1 ? words[1] : "";
  // Builds the 7-byte key packet the app would send: a zero, the count and the key mask with their
  // high bytes first, then two zeros. `hold enter`, mask 0x0080, becomes 00 00 00 00 80 00 00.
  auto packet = [&](uint16_t keys, int count) {
    printer.receive({0x00, static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count & 0xFF),
                     static_cast<uint8_t>(keys >> 8), static_cast<uint8_t>(keys & 0xFF), 0x00,
                     0x00});
  };
  if (verb == "help") return kHelp;
  if (auto it = keyMasks().find(verb); it != keyMasks().end()) {
    // Without a number the key is pressed once. The count is kept within 1 to 65535: `up 3` gives
    // 3, while `up 0` and `up x` both give 1 because atoi returns 0 for text.
    const int count = arg.empty() ? 1 : std::max(1, std::min(65535, std::atoi(arg.c_str())));
    printer.pressKey(it->second, count);
    return "";
  }
  // An unknown key name doesn't match here and falls through to the unknown command answer at the
  // end.
  if (verb == "hold" && keyMasks().count(arg)) {
    packet(keyMasks().at(arg), 0);
    return "";
  }
  if (verb == "release") {
    // An empty mask with count 0 stands for no key down, so release needs no key name.
    packet(0, 0);
    return "";
  }
  if (verb == "error") {
    auto it = errorNames().find(arg);
    if (it == errorNames().end()) return "unknown error; 'errors' lists them";
    // The detail is a single word, so a list of slots is typed without spaces, as in `error
    // ink-blinking 1,3`.
    printer.raiseError(it->second, words.size() > 2 ? words[2] : "");
    return "";
  }
  if (verb == "errors") {
    std::string all;
    for (const auto& [name, screen] : errorNames()) all += name + " ";
    return all + "\n";
  }
  if (verb == "clear") {
    printer.clearError();
    return "";
  }
  if (verb == "open" || verb == "close") {
    static const std::map<std::string, Cover> covers{{"front", Cover::Front},
                                                     {"left", Cover::Left},
                                                     {"right", Cover::Right},
                                                     {"slot", Cover::Slot}};
    auto it = covers.find(arg);
    if (it == covers.end()) return "open|close front|left|right|slot";
    // Both verbs share this branch, and the verb itself gives the direction.
    printer.setCover(it->second, verb == "open");
    return "";
  }
  if (verb == "valve") {
    printer.setValve(onOff(arg));
    return "";
  }
  if (verb == "lever") {
    // Low is the fallback: a missing or unknown position also sets the lever low.
    printer.setLever(arg == "high" ? Lever::High : arg == "middle" ? Lever::Middle : Lever::Low);
    return "";
  }
  if (verb == "bottle") {
    printer.setBottle(onOff(arg));
    return "";
  }
  if (verb == "media") {
    printer.setMedia(onOff(arg));
    return "";
  }
  // Toggles the machine's physical switch, whereas `power` presses the POWER key on the panel.
  if (verb == "switch") {
    printer.powerButton();
    return "";
  }
  if (verb == "sleep") {
    printer.sleepNow();
    return "";
  }
  if (verb == "operator") {
    printer.setOperator(onOff(arg));
    return "";
  }
  if (verb == "drop") {
    printer.dropLink();
    return "";
  }
  if (verb == "refuse") {
    printer.refuseConnections(onOff(arg));
    return "";
  }
  if (verb == "silent") {
    printer.setSilent(onOff(arg));
    return "";
  }
  if (verb == "show") {
    // The bars mark the edges of the display, so leading and trailing blanks show. The cursor path
    // follows the second line.
    return "|" + printer.lineUtf8(0) + "|\n|" + printer.lineUtf8(1) + "|  " + printer.cursor() +
           "\n";
  }
  if (verb == "value") {
    // Taken from the raw line, not from `words`: value names are upper case and may contain
    // spaces. `value MENU/HEAD HEIGHT` looks up "MENU/HEAD HEIGHT", where words[1] would be only
    // "menu/head". An unknown name prints 0.
    const std::string name = line.substr(line.find(' ') + 1);
    return std::to_string(printer.value(name)) + "\n";
  }
  if (verb == "values") {
    std::string all;
    // Prints the full names, in the spelling that `value` expects.
    for (const std::string& name : printer.valueNames()) {
      all += name + " = " + std::to_string(printer.value(name)) + "\n";
    }
    return all;
  }
  if (verb == "jobs") {
    std::string all;
    for (const Job& job : printer.finishedJobs()) {
      // One job a line, with detail and mark only where they apply, as in "NORMAL CL. AB
      // (cancelled)". With no finished jobs the answer is empty.
      all += job.name + (job.detail.empty() ? "" : " " + job.detail) +
             (job.cancelled ? " (cancelled)" : "") + "\n";
    }
    return all;
  }
  return "unknown command; try help\n";
}

}  // namespace sim
