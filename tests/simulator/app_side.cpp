/*
 * Turns key paths into seven-byte key packets for the simulated printer and rebuilds its two-line
 * display from the frames that come back. A path is expanded against facts taken from the
 * printer's configuration, and each packet is followed by a short advance of simulated time.
 * Frames arrive through a sink set in the constructor: text gathers in `incoming` and becomes
 * visible in `current` on a commit frame, while `previous` keeps the display before it, so tests
 * can compare two successive redraws.
 */
#include "app_side.h"

#include <cctype>
#include <stdexcept>

namespace simtest {

namespace {

constexpr double kPacketGap = 0.05;

uint16_t keyBits(char key) {
  switch (key) {
    case 'M':
      return 0x0002;
    case 'F':
      return 0x0200;
    case 'O':
      return 0x8000;
    case 'E':
      return 0x0080;
    case 'P':
      return 0x0004;
    case 'U':
      return 0x0008;
    case 'D':
      return 0x0010;
    case 'L':
      return 0x0020;
    case 'R':
      return 0x0040;
    default:
      throw std::invalid_argument(std::string("no key ") + key);
  }
}

// Stops at the first term that fails. "m&!ap" needs media set up and no auto pinch. An empty term,
// as in "" or "m&", matches no name and throws.
bool holds(std::string_view condition, const PathFacts& f) {
  // Conditions join with '&'; '!' negates one.
  size_t start = 0;
  while (start <= condition.size()) {
    size_t end = condition.find('&', start);
    if (end == std::string_view::npos) end = condition.size();
    std::string_view term = condition.substr(start, end - start);
    bool negate = !term.empty() && term[0] == '!';
    if (negate) term.remove_prefix(1);
    bool value;
    if (term == "m")
      value = f.media;
    else if (term == "nm")
      value = !f.media;
    else if (term == "ap")
      value = f.autoPinch;
    else if (term == "1h")
      value = f.singleHead;
    else if (term == "2h")
      value = !f.singleHead;
    else if (term == "8s")
      value = f.eightSlots;
    else if (term == "it2")
      value = f.inkType2;
    else if (term == "noh")
      value = f.noOptionalHeater;
    else
      throw std::invalid_argument("no condition " + std::string(term));
    // A plain term fails when its value is false, a negated one when it is true; both are the case
    // value == negate.
    if (value == negate) return false;
    start = end + 1;
  }
  return true;
}

// Appends to `out`, so the packets of a bracketed group land in place among those around it.
void addTokens(std::string_view tokens, const PathFacts& facts, std::vector<Packet>& out) {
  size_t i = 0;
  while (i < tokens.size()) {
    while (i < tokens.size() && (tokens[i] == ' ' || tokens[i] == ',')) ++i;
    if (i >= tokens.size()) break;
    if (tokens[i] == '[') {
      const size_t colon = tokens.find(':', i);
      // The first ']' ends the group, so groups cannot nest.
      const size_t close = tokens.find(']', i);
      if (holds(tokens.substr(i + 1, colon - i - 1), facts)) {
        addTokens(tokens.substr(colon + 1, close - colon - 1), facts, out);
      }
      i = close + 1;
      continue;
    }
    size_t end = tokens.find_first_of(" ,", i);
    if (end == std::string_view::npos) end = tokens.size();
    std::string_view token = tokens.substr(i, end - i);
    i = end;
    // The fixed words come before the general case, which would read "PWR" as the key P with the
    // count "WR" and throw in stoi.
    if (token == "PWR") {
      out.push_back({1, 0x0001});
    } else if (token == "PWR0") {
      out.push_back({0, 0x0001});
    } else if (token == "BLANK") {
      out.push_back({0, 0x0000});
    } else if (token == "PWR+M") {
      out.push_back({1, 0x0003});
    } else {
      // A key letter, an optional count and an optional "+ap". "D11+ap" gives key bits 0x0010 with
      // count 11, or 12 when the facts have auto pinch; a bare "R" keeps count 1.
      Packet packet{1, keyBits(token[0])};
      std::string_view rest = token.substr(1);
      bool plusAp = false;
      if (const size_t plus = rest.find("+ap"); plus != std::string_view::npos) {
        plusAp = true;
        rest = rest.substr(0, plus);
      }
      if (!rest.empty()) packet.count = static_cast<uint16_t>(std::stoi(std::string(rest)));
      if (plusAp && facts.autoPinch) ++packet.count;
      out.push_back(packet);
    }
  }
}

}  // namespace

std::string sjis(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = utf8[i];
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
    } else {
      // Half-width katakana are three bytes, EF BD A1 to EF BE 9F.
      const unsigned cp = ((c & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F);
      // Example: U+FF76 lies 0x15 above U+FF61 and becomes 0xB6. Other characters beyond ASCII
      // have no valid result here.
      out += static_cast<char>(0xA1 + (cp - 0xFF61));
      i += 3;
    }
  }
  return out;
}

// The model's prefix decides all but the media and ink facts. It can match one of the two at most,
// so auto pinch and a single head never come together.
PathFacts factsOf(const sim::Config& config) {
  PathFacts facts;
  facts.media = config.mediaSetUp;
  const bool small = config.model.rfind("ZR-", 0) == 0;
  facts.autoPinch = config.model.rfind("ZQ2-", 0) == 0;
  facts.singleHead = small;
  facts.eightSlots = !small;
  facts.noOptionalHeater = small;
  facts.inkType2 = config.inkType == 2;
  return facts;
}

std::vector<Packet> expand(std::string_view path, const PathFacts& facts) {
  std::vector<Packet> packets;
  addTokens(path, facts, packets);
  return packets;
}

AppSide::AppSide(sim::Config config) : printer(std::move(config)) {
  incoming.fill(std::string(16, ' '));
  current = previous = incoming;
  // Both callbacks hold `this`, so the object must stay where it was built: a copy or a moved one
  // would still report to the old address. They are set before connect() because frames already
  // arrive during that call.
  printer.setSink([this](Bytes frame) { onFrame(frame); });
  printer.setOnDisconnect([this] { ++disconnects; });
}

bool AppSide::connect() { return printer.connect(); }

void AppSide::onFrame(const Bytes& frame) {
  frames.push_back(frame);
  if (frame.empty()) return;
  switch (frame[0]) {
    case 0x01:
      ++statusFrames;
      break;
    case 0x05:
      // Byte 2 is the glyph's slot and its eight rows start at byte 3, hence at least 11 bytes.
      if (frame.size() >= 11 && frame[2] < 8) {
        for (size_t row = 0; row < 8; ++row) glyphs[frame[2]][row] = frame[3 + row];
      }
      break;
    case 0x10:
      ++keepAlives;
      if (answerKeepAlives) printer.receive({0x10});
      break;
    case 0x15: {
      // Byte 1 counts the column, the row and the text, so a value below 2 would wrap the
      // subtraction. {0x15, 7, 5, 1, ...} writes five characters to columns 5 to 9 of the second
      // line.
      if (frame.size() < 4 || frame[1] < 2 || frame[3] > 1) break;
      const size_t n = frame[1] - 2u;
      for (size_t i = 0; i < n && 4 + i < frame.size() && frame[2] + i < 16; ++i) {
        incoming[frame[3]][frame[2] + i] = static_cast<char>(frame[4 + i]);
      }
      break;
    }
    case 0x31:
      if (frame.size() >= 2 && frame[1] == 0xFF) ++powerNotices;
      break;
    case 0x41:
      // `incoming` is not cleared, so columns that no later text frame touches keep their
      // characters at the next commit.
      previous = current;
      current = incoming;
      ++commits;
      break;
    default:
      break;
  }
}

// Count and keys go high byte first: "D5" is sent as 00 00 05 00 10 00 00. Time does not move
// here, unlike in send().
void AppSide::packet(uint16_t keys, uint16_t count) {
  printer.receive({0x00, static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count & 0xFF),
                   static_cast<uint8_t>(keys >> 8), static_cast<uint8_t>(keys & 0xFF), 0x00, 0x00});
}

void AppSide::send(std::string_view path) {
  for (const Packet& p : expand(path, facts())) {
    packet(p.keys, p.count);
    wait(kPacketGap);
  }
}

bool AppSide::waitFor(int index, const std::string& text, double seconds) {
  for (double waited = 0; waited <= seconds; waited += 0.1) {
    if (starts(index, text)) return true;
    wait(0.1);
  }
  // The loop ends with a wait, so the display is looked at once more.
  return starts(index, text);
}

}  // namespace simtest
