#pragma once

// The app's end of the link, as small as the tests need: it sends key packets written in the
// key-path notation and rebuilds the two display lines from the frames, commit by commit.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "sim/printer.h"

namespace simtest {

using Bytes = std::vector<uint8_t>;

// Panel bytes from UTF-8 (ASCII and half-width katakana), written here once more so that the
// tests do not share the printer's converter.
std::string sjis(std::string_view utf8);

// What the conditions of a key path depend on.
struct PathFacts {
  bool media = true;
  bool autoPinch = false;
  bool singleHead = false;
  bool eightSlots = true;
  bool inkType2 = false;
  bool noOptionalHeater = false;
};
PathFacts factsOf(const sim::Config& config);

struct Packet {
  uint16_t count = 1;
  uint16_t keys = 0;
};
// "M D5 R D11+ap R [m: F D R] [2h: R]" as packets.
std::vector<Packet> expand(std::string_view path, const PathFacts& facts);

class AppSide {
 public:
  explicit AppSide(sim::Config config = {});

  sim::Printer printer;
  std::array<std::string, 2> incoming;
  std::array<std::string, 2> current;
  std::array<std::string, 2> previous;
  std::array<std::array<uint8_t, 8>, 8> glyphs{};
  int commits = 0;
  int keepAlives = 0;
  int powerNotices = 0;
  int statusFrames = 0;
  int disconnects = 0;
  bool answerKeepAlives = true;
  std::vector<Bytes> frames;

  bool connect();
  // Sends the path one packet at a time, a little apart, as a paced sequence goes out.
  void send(std::string_view path);
  void packet(uint16_t keys, uint16_t count);
  void wait(double seconds) { printer.advance(seconds); }
  // Waits, in redraw steps, until `line` starts with `text`; false after `seconds`.
  bool waitFor(int line, const std::string& text, double seconds = 10);
  const std::string& line(int index) const { return current[static_cast<size_t>(index)]; }
  bool starts(int index, const std::string& text) const { return line(index).rfind(text, 0) == 0; }
  PathFacts facts() const { return factsOf(printer.config()); }

 private:
  void onFrame(const Bytes& frame);
};

// The two-language text for a language.
inline const std::string& pick(sim::Language language, const std::string& en,
                               const std::string& ja) {
  return language == sim::Language::Japanese ? ja : en;
}

}  // namespace simtest
