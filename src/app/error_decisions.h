// Which popup each printer error code gets: its kind and its buttons (label key and what the
// button does at the printer and to the waiting operation). Codes not listed are handled as
// ERR_UNKNOWN.
//
// Thread: constant data.
#pragma once

#include <array>
#include <optional>

namespace app::errors {

enum class Answer { Close, Home, HomeOrClose, Enter, LeftEnter, Continue, Cancel, PowerOff, Pause };

// Unknown: the message of ERR_UNKNOWN, closes every other popup, answers "stop" at once.
// Fatal: answers "stop" at once and stays until the user answers it.
// Cover: only the latest cover message stands.
enum class Kind { Plain, Unknown, Fatal, Cover };

struct Button {
  const char* label;
  Answer answer;
};

struct Decision {
  int code;
  Kind kind;
  int buttons;
  std::array<Button, 3> button;
};

inline constexpr const char* BTN1 = "STRING_POPUP_LAYER_BASE_BTN1";
inline constexpr const char* BTN2 = "STRING_POPUP_LAYER_BASE_BTN2";
inline constexpr const char* BTN3 = "STRING_POPUP_LAYER_BASE_BTN3";
inline constexpr const char* BTN4 = "STRING_POPUP_LAYER_BASE_BTN4";
inline constexpr const char* BTN5 = "STRING_POPUP_LAYER_BASE_BTN5";
inline constexpr const char* BTN6 = "STRING_POPUP_LAYER_BASE_BTN6";
inline constexpr const char* BTN7 = "STRING_POPUP_LAYER_BASE_BTN7";
inline constexpr const char* BTN8 = "STRING_POPUP_LAYER_BASE_BTN8";
inline constexpr const char* BTN9 = "STRING_POPUP_LAYER_BASE_BTN9";

using enum Answer;
using enum Kind;

constexpr Decision one(int code, Answer a, Kind k = Plain) { return {code, k, 1, {{{BTN1, a}}}}; }

inline constexpr Decision kDecisions[] = {
    one(-20000, HomeOrClose, Unknown),
    {-19997, Plain, 3, {{{BTN5, Continue}, {BTN6, Enter}, {BTN7, Cancel}}}},
    {-19996, Plain, 2, {{{BTN4, Cancel}, {BTN5, Continue}}}},
    one(-19995, Home),
    one(-19994, Home),
    one(-19993, HomeOrClose, Unknown),
    one(-19992, Close, Cover),
    one(-19991, Close, Cover),
    one(-19990, Close, Cover),
    one(-19989, Close, Cover),
    one(-19988, Enter, Cover),
    one(-19987, PowerOff),
    one(-19985, Close),
    one(-19984, Enter),
    one(-19983, Enter),
    one(-19982, Close),
    one(-19981, Enter),
    one(-19980, HomeOrClose, Unknown),
    one(-19979, Enter),
    one(-19978, Enter),
    one(-19977, Enter),
    one(-19976, Enter),
    one(-19975, Enter),
    one(-19974, Enter),
    one(-19973, Close),
    one(-19972, Enter),
    one(-19971, Enter),
    one(-19970, Enter),
    one(-19969, Enter),
    one(-19968, Close),
    one(-19967, Enter),
    one(-19966, Enter),
    one(-19965, Enter),
    one(-19964, Enter),
    {-19963, Plain, 3, {{{BTN8, Enter}, {BTN9, Continue}, {BTN4, Close}}}},
    one(-19962, Enter),
    one(-19961, Enter),
    one(-19960, Close),
    {-19959, Plain, 2, {{{BTN2, Cancel}, {BTN3, Enter}}}},
    {-19958, Plain, 2, {{{BTN2, Cancel}, {BTN3, Enter}}}},
    one(-19957, Enter),
    one(-19956, Enter),
    one(-19955, Enter),
    one(-19954, Home, Fatal),
    one(-19953, HomeOrClose, Unknown),
    one(-19952, Home, Fatal),
    one(-19951, Home, Fatal),
    one(-19950, Home, Fatal),
    one(-19949, Home, Fatal),
    one(-19948, Home, Fatal),
    one(-19946, Enter),
    {-19945, Plain, 2, {{{BTN2, Enter}, {BTN3, LeftEnter}}}},
    {-19943, Plain, 1, {{{BTN6, Pause}}}},
    one(-19940, Close),
    one(-19939, Home, Fatal),
    one(-19938, Enter),
    one(-19936, Enter),
    one(-19935, Enter),
};

inline constexpr Decision kUnknown = one(-20000, HomeOrClose, Unknown);

constexpr const Decision& decisionFor(int code) {
  for (const Decision& d : kDecisions)
    if (d.code == code) return d;
  return kUnknown;
}

// Popups that hide-all leaves standing until the user answers them.
constexpr bool keptByHideAll(int code) { return decisionFor(code).kind == Fatal || code == -19947; }

// Popups that go by themselves once the panel no longer shows their error, as hide-all closes
// them on the idle panel: not the ones that wait for their answer, not the unknown-error ones (no
// error on the panel to end), not a printer off or asleep (blank), whose Home answer matters.
constexpr bool endsWithItsError(int code) {
  constexpr int kInk = -19986, kPower = -19995, kSleep = -19994;
  if (code == kInk) return true;
  return !keptByHideAll(code) && decisionFor(code).kind != Unknown && code != kPower &&
         code != kSleep;
}

// The range of codes whose popups carry a tag (code + 20300).
inline constexpr int kTagOffset = 20300;
inline constexpr int kLowestTagged = -20000, kHighestTagged = -19935;

}  // namespace app::errors
