// Key paths: the keys an operation sends, written as the panel's operators write them and parsed
// at compile time.
//
//   "M D5 R D11+ap R E"_keys      MENU, DOWN x5, RIGHT, DOWN x11 (x12 with the automatic middle
//                                 pinch), RIGHT, ENTER
//   "[m: F D R D] [nm: F R] [2h: R]"_keys
//
// Tokens: M F O E P (MENU FUNCTION OPTION ENTER PAUSE), U D L R with an optional count (one
// packet whose press count is that number), PWR, PWR0 (POWER held), BLANK (release). "+ap" adds
// one with the automatic middle pinch. "[c: ...]" sends its tokens only when condition c holds:
// m (media set up), nm, ap, 1h (one head unit), 2h, 8s (eight ink slots), it2 (ink type 2),
// noh (no optional heater), negated with ! and joined with &.
//
// Thread: pure values and functions, any thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "printer/protocol.h"

namespace printer {

// What the printer at hand is like when a path is built.
enum Condition : uint8_t {
  kMedia = 1,
  kAutoPinch = 2,
  kSingleHead = 4,
  kEightSlots = 8,
  kInkType2 = 16,
  kNoHeater = 32,
};

struct KeyStep {
  uint16_t mask = 0;
  uint16_t count = 1;
  bool plusAutoPinch = false;
  uint8_t need = 0;    // conditions that must hold
  uint8_t forbid = 0;  // conditions that must not hold
};

struct KeyPath {
  static constexpr size_t kMaxSteps = 16;
  std::array<KeyStep, kMaxSteps> steps{};
  size_t size = 0;

  // The packets for a printer with these conditions.
  std::vector<KeyPacket> packets(uint8_t conditions) const {
    std::vector<KeyPacket> out;
    for (size_t i = 0; i < size; ++i) {
      const KeyStep& s = steps[i];
      if ((conditions & s.need) != s.need || (conditions & s.forbid) != 0) continue;
      uint16_t count = s.count + ((s.plusAutoPinch && (conditions & kAutoPinch)) ? 1 : 0);
      out.push_back(keyPacket(s.mask, count));
    }
    return out;
  }
};

namespace detail {

consteval bool isSpace(char c) { return c == ' ' || c == ','; }

// string_view::find is not usable on a template argument object in constant evaluation here.
consteval size_t findChar(std::string_view text, char c, size_t from = 0) {
  for (size_t i = from; i < text.size(); ++i)
    if (text[i] == c) return i;
  return std::string_view::npos;
}
consteval bool endsWith(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  for (size_t i = 0; i < tail.size(); ++i)
    if (text[text.size() - tail.size() + i] != tail[i]) return false;
  return true;
}
consteval bool same(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

consteval void parseCondition(std::string_view text, uint8_t& need, uint8_t& forbid) {
  while (!text.empty()) {
    size_t amp = findChar(text, '&');
    std::string_view term = text.substr(0, amp);
    bool negated = !term.empty() && term[0] == '!';
    if (negated) term.remove_prefix(1);
    uint8_t flag = 0;
    bool inverse = false;
    if (same(term, "m"))
      flag = kMedia;
    else if (same(term, "nm"))
      flag = kMedia, inverse = true;
    else if (same(term, "ap"))
      flag = kAutoPinch;
    else if (same(term, "1h"))
      flag = kSingleHead;
    else if (same(term, "2h"))
      flag = kSingleHead, inverse = true;
    else if (same(term, "8s"))
      flag = kEightSlots;
    else if (same(term, "it2"))
      flag = kInkType2;
    else if (same(term, "noh"))
      flag = kNoHeater;
    else
      throw "unknown key path condition";
    if (negated != inverse)
      forbid |= flag;
    else
      need |= flag;
    if (amp == std::string_view::npos) break;
    text.remove_prefix(amp + 1);
  }
}

consteval KeyStep parseToken(std::string_view t) {
  KeyStep s;
  if (endsWith(t, "+ap")) {
    s.plusAutoPinch = true;
    t.remove_suffix(3);
  }
  if (same(t, "PWR")) return s.mask = kKeyPower, s;
  if (same(t, "PWR0")) return s.mask = kKeyPower, s.count = 0, s;
  if (same(t, "BLANK")) return s.mask = kKeyNone, s.count = 0, s;
  switch (t[0]) {
    case 'M':
      s.mask = kKeyMenu;
      break;
    case 'F':
      s.mask = kKeyFunction;
      break;
    case 'O':
      s.mask = kKeyOption;
      break;
    case 'E':
      s.mask = kKeyEnter;
      break;
    case 'P':
      s.mask = kKeyPause;
      break;
    case 'U':
      s.mask = kKeyUp;
      break;
    case 'D':
      s.mask = kKeyDown;
      break;
    case 'L':
      s.mask = kKeyLeft;
      break;
    case 'R':
      s.mask = kKeyRight;
      break;
    default:
      throw "unknown key in key path";
  }
  if (t.size() > 1) {
    unsigned n = 0;
    for (char c : t.substr(1)) {
      if (c < '0' || c > '9') throw "bad press count in key path";
      n = n * 10 + static_cast<unsigned>(c - '0');
    }
    if (n == 0 || n > 0xFFFF) throw "press count out of range";
    s.count = static_cast<uint16_t>(n);
  }
  return s;
}

consteval KeyPath parseKeyPath(std::string_view text) {
  KeyPath path;
  uint8_t need = 0, forbid = 0;
  bool inGroup = false;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (isSpace(c)) {
      ++i;
      continue;
    }
    if (c == '[') {
      if (inGroup) throw "nested condition in key path";
      size_t colon = findChar(text, ':', i);
      if (colon == std::string_view::npos) throw "condition without ':'";
      need = forbid = 0;
      parseCondition(text.substr(i + 1, colon - i - 1), need, forbid);
      inGroup = true;
      i = colon + 1;
      continue;
    }
    if (c == ']') {
      if (!inGroup) throw "unbalanced ']' in key path";
      inGroup = false;
      need = forbid = 0;
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && !isSpace(text[end]) && text[end] != ']') ++end;
    if (path.size == KeyPath::kMaxSteps) throw "key path too long";
    KeyStep s = parseToken(text.substr(i, end - i));
    s.need = need;
    s.forbid = forbid;
    path.steps[path.size++] = s;
    i = end;
  }
  if (inGroup) throw "unclosed condition in key path";
  return path;
}

template <size_t N>
struct KeyText {
  char text[N]{};
  consteval KeyText(const char (&s)[N]) {
    for (size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

}  // namespace detail

template <detail::KeyText S>
consteval KeyPath operator""_keys() {
  return detail::parseKeyPath(std::string_view(S.text, sizeof(S.text) - 1));
}

}  // namespace printer
