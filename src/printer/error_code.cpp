/*
 * Classifies two panel lines by testing for a lost link, blinking ink digits and a media width,
 * then comparing them with a table of English and Japanese screens. checkErrorCode() is the entry:
 * it clears the last detail, ink flags and message, picks a code, and lets that code decide which
 * cells become its detail. getErrorMessage() puts the detail into the localized text, so it
 * belongs before the next check. The char pointers returned point into members that later calls
 * overwrite.
 */
#include "printer/error_code.h"

#include <algorithm>
#include <utility>

#include "printer/error_table.h"
#include "printer/panel_number.h"

namespace printer {

namespace {

using error_table::kCodes;
using error_table::kScreens;

constexpr int kConnected = 2;
constexpr int kInkSlotsMax = 8;
constexpr const char* kNoData = "NO DATA";
constexpr int kTemperatureCompare = 12;  // the temperature screens compare only this much of line 2

const error_table::CodeInfo* infoOf(int code) {
  for (const auto& c : kCodes)
    if (c.code == code) return &c;
  return nullptr;
}

PanelLine cells(const PanelLine& line) {
  PanelLine out;
  for (int i = 0; i < kLineWidth; ++i) out[i] = cell(line[i]);
  return out;
}

bool equals(const PanelLine& line, const PanelText<16>& text) {
  return line == text.en || line == text.ja;
}

bool prefixEquals(const PanelLine& line, const PanelText<16>& text, int n) {
  return std::equal(line.begin(), line.begin() + n, text.en.begin()) ||
         std::equal(line.begin(), line.begin() + n, text.ja.begin());
}

bool showsMediaWidth(const PanelLine& l1) { return l1[0] == 'W' && (l1[6] == 'm' || l1[6] == '"'); }

bool isProgress(int code) {
  return code == ERR_CLEANING || code == ERR_HEATING || code == ERR_FILLING_LIQUID ||
         code == ERR_NOW_PROCESSING || code == ERR_CIRCULATING_INK;
}

std::string text(const PanelLine& line, int from, int count) {
  return std::string(line.begin() + from, line.begin() + from + count);
}

}  // namespace

ErrorCode::ErrorCode(Owner owner, Localize localize)
    : owner_(std::move(owner)), localize_(std::move(localize)), inkError_(kInkSlotsMax, 0) {}

// Cells 1 to 3 may each hold their own digit or a blank, so "B1 3" and "B 2 " count, while "B21"
// fails at cell 1.
bool ErrorCode::isSetupMode(const PanelLine& line2) {
  if (isBlankLine(line2)) return true;
  PanelLine l = cells(line2);
  return l[0] == 'B' && (l[1] == ' ' || l[1] == '1') && (l[2] == ' ' || l[2] == '2') &&
         (l[3] == ' ' || l[3] == '3') && isBlankLine(l, 4);
}

int ErrorCode::getErrorCodeType(int code) {
  for (const auto& s : kScreens)
    if (s.code == code) return s.type;
  return kTypeNoRow;
}

const char* ErrorCode::getErrorString(int code) {
  const auto* info = infoOf(code);
  errorName_ = info ? info->name : "";
  return errorName_.c_str();
}

const char* ErrorCode::getErrorMessage(int code) {
  const auto* info = infoOf(code);
  const char* key = info ? info->messageKey : "STRING_ERR_UNKNOWN";
  message_ = localize_ ? localize_(key) : std::string();
  if (!info || !info->placeholder) return message_.c_str();
  // A failed read leaves kNoData for the cartridge codes but an empty detail for the motor and
  // service codes, so each pair has its own test.
  if ((code == ERR_SOLCRT || code == ERR_WRONG_CARTRIDGE) &&
      detail_.find(kNoData) != std::string::npos)
    return nullptr;
  if ((code == ERR_MOTOR_ERROR || code == ERR_SERVICE_CALL) && detail_.empty()) return nullptr;
  size_t at = message_.find(info->placeholder);
  // The detail is panel bytes; the message is UTF-8. A field read off the panel keeps the blanks
  // that pad it there, which would stand inside the sentence: "(code 0123     )".
  if (at != std::string::npos) {
    std::string shown = panelToUtf8(detail_);
    // For a detail of blanks only, find_last_not_of gives npos, npos + 1 wraps to 0, and the whole
    // string is erased.
    shown.erase(shown.find_last_not_of(' ') + 1);
    message_.replace(at, std::string(info->placeholder).size(), shown);
  }
  return message_.c_str();
}

std::string ErrorCode::getErrorMessageWithoutDetail(int code) const {
  const auto* info = infoOf(code);
  if (!info || !info->placeholder || !localize_) return {};
  std::string m = localize_(info->messageKey);
  size_t at = m.find(info->placeholder);
  if (at == std::string::npos) return {};
  // Round brackets, or the full-width ones of Japanese text.
  constexpr std::pair<const char*, const char*> kBrackets[] = {{"(", ")"}, {"\uFF08", "\uFF09"}};
  for (const auto& [open, close] : kBrackets) {
    // Searches outward from the placeholder. In "Error (code X). Go" with X as placeholder, at is
    // 12, from is 6 and to is 13; the space before the bracket moves from to 5, and erasing nine
    // characters leaves "Error. Go".
    size_t from = m.rfind(open, at);
    size_t to = m.find(close, at);
    if (from == std::string::npos || to == std::string::npos) continue;
    if (from > 0 && m[from - 1] == ' ') --from;
    return m.erase(from, to + std::string(close).size() - from);
  }
  return {};
}

bool ErrorCode::checkErrInk(const PanelLine& line1, const PanelLine& line2,
                            const PanelLine& previousLine1, const PanelLine& previousLine2) {
  const int slots = owner_.inkSlots ? owner_.inkSlots() : kInkSlotsMax;
  auto headings = [](const PanelLine& a, const PanelLine& b, char firstDigit) {
    // Each digit, in cells 0, 2, 4 and 6, must show in at least one of the two frames, because a
    // blinking digit is absent from one of them.
    for (int k = 0; k < 4; ++k) {
      uint8_t digit = static_cast<uint8_t>(firstDigit + k);
      if (a[2 * k] != digit && b[2 * k] != digit) return false;
    }
    return true;
  };
  if (!headings(line1, previousLine1, '1')) return false;
  if (slots == kInkSlotsMax && !headings(line2, previousLine2, '5')) return false;
  bool any = false;
  auto mark = [&](const PanelLine& a, const PanelLine& b, char firstDigit, int firstSlot) {
    for (int k = 0; k < 4; ++k) {
      int c = 2 * k;
      uint8_t digit = static_cast<uint8_t>(firstDigit + k);
      // With "1 2 3 4 " now and "1 2   4 " before, k = 2 finds '3' against a blank in cell 4 and
      // sets inkError_[2]. A change in the cell after the digit counts too.
      if ((a[c] == digit || b[c] == digit) && (a[c + 1] != b[c + 1] || a[c] != b[c])) {
        inkError_[firstSlot + k] = 1;
        any = true;
      }
    }
  };
  mark(line1, previousLine1, '1', 0);
  if (slots == kInkSlotsMax) mark(line2, previousLine2, '5', 4);
  return any;
}

int ErrorCode::checkSecondErrorCode(const PanelLine& previousLine1,
                                    const PanelLine& previousLine2) const {
  PanelLine p1 = cells(previousLine1), p2 = cells(previousLine2);
  for (const auto& s : kScreens) {
    // Rows of other codes are passed over, so a previous screen that is none of these prompts
    // gives ERR_UNKNOWN.
    if (s.code != ERR_FRONTCOVER && s.code != ERR_COVER_L && s.code != ERR_COVER_R &&
        s.code != ERR_CLOSECOVER && s.code != ERR_PRESSENTER && s.code != ERR_FINISHED)
      continue;
    if (equals(p1, s.line1) && (s.line1Only || equals(p2, s.line2))) return s.code;
  }
  return ERR_UNKNOWN;
}

void ErrorCode::readCartridgeDetail(const PanelLine& line2, const PanelLine& previousLine2) {
  const int slots = owner_.inkSlots ? owner_.inkSlots() : kInkSlotsMax;
  const int digitsEnd = 4 + slots;
  // The previous line must have the slot layout: cells 0 to 3 blank and nothing after the last
  // slot. Otherwise a cell-by-cell comparison would report differences between unrelated screens
  // as slots.
  if (isBlankLine(previousLine2) || !isBlankLine(previousLine2, 0, 4) ||
      !isBlankLine(previousLine2, std::min(digitsEnd, kLineWidth), kLineWidth)) {
    detail_ = kNoData;
    return;
  }
  for (int c = 4; c < digitsEnd && c < kLineWidth; ++c) {
    // With four slots, "    1234" before and "    1 34" now differ only in cell 5. It is blank
    // now, so the digit comes from the previous line and detail_ becomes "2".
    if (line2[c] == previousLine2[c]) continue;
    if (!detail_.empty()) detail_ += ",";
    detail_ += static_cast<char>(cell(line2[c]) == kBlank ? previousLine2[c] : line2[c]);
  }
}

void ErrorCode::readCodeDetail(const PanelLine& line, int from, int count) {
  detail_ = text(line, from, count);
  const auto* bytes = reinterpret_cast<const uint8_t*>(detail_.data());
  // A field that reads as 0 counts as no code; the empty detail then makes getErrorMessage()
  // return null.
  if (readInteger(bytes, static_cast<int>(detail_.size())) == 0) detail_.clear();
}

int ErrorCode::checkErrorCode(const PanelLine& line1, const PanelLine& line2,
                              const PanelLine& previousLine1, const PanelLine& previousLine2,
                              bool showProgress) {
  message_.clear();
  detail_.clear();
  std::fill(inkError_.begin(), inkError_.end(), 0);
  const PanelLine l1 = cells(line1), l2 = cells(line2);

  int code = ERR_UNKNOWN;
  // Tested first, so a lost link overrides whatever the lines still show. Without a connectState
  // callback this test is skipped.
  if (owner_.connectState && owner_.connectState() != kConnected) {
    code = ERR_DISCONNECTED;
  } else if (checkErrInk(line1, line2, previousLine1, previousLine2)) {
    code = ERR_INK;
  } else if (showsMediaWidth(l1)) {
    // No other screen clears mediaWidth_, so getMediaWidth() gives the width from the last screen
    // that showed one.
    mediaWidth_ = "( " + text(l1, 1, 6) + " )";
    code = isSetupMode(l2) ? ERR_SETUP : ERR_UNKNOWN;
  } else {
    for (const auto& s : kScreens) {
      if (!equals(l1, s.line1)) continue;
      if (s.line1Only) {
        if ((s.code == ERR_TEMPERATURE_LOW || s.code == ERR_TEMPERATURE_HIGH) &&
            !prefixEquals(l2, s.line2, kTemperatureCompare))
          continue;
        code = s.code;
        break;
      }
      if (equals(l2, s.line2)) {
        code = s.code;
        break;
      }
    }
    if (code == ERR_POWER && powerOffFlag) code = ERR_SLEEP;
  }

  switch (code) {
    case ERR_PRIVATE_DAMAGE_HEAD:
      code = checkSecondErrorCode(previousLine1, previousLine2);
      break;
    case ERR_SOLCRT:
    case ERR_WRONG_CARTRIDGE:
      readCartridgeDetail(line2, previousLine2);
      break;
    case ERR_SERVICE_CALL:
      readCodeDetail(l2, 0, l2[4] == '_' ? 11 : 4);
      break;
    case ERR_MOTOR_ERROR:
      // Here the code is read from the previous line, cells 5 to 13 after a colon in cell 4;
      // without the colon the detail stays empty.
      if (cell(previousLine2[4]) == ':') readCodeDetail(cells(previousLine2), 5, 9);
      break;
    case ERR_PRIVATE_SCAN_ERROR:
      if (l2[4] == ':') {
        readCodeDetail(l2, 5, 9);
        code = ERR_MOTOR_ERROR;
      }
      break;
    case ERR_PRIVATE_PINCHROLL: {
      // A second line that matches no row keeps this code, and its first run of digits becomes the
      // detail: "AT 12 MM" gives "12".
      code = ERR_PINCHROLL_RIGHT_POS;
      for (const auto& p : error_table::kPinchRollScreens)
        if (equals(l2, p.line2)) code = p.code;
      if (code == ERR_PINCHROLL_RIGHT_POS) {
        int first = 0;
        while (first < kLineWidth && (l2[first] < '0' || l2[first] > '9')) ++first;
        int end = first;
        while (end < kLineWidth && l2[end] >= '0' && l2[end] <= '9') ++end;
        if (first < kLineWidth && end < kLineWidth) detail_ = text(l2, first, end - first);
      }
      break;
    }
    default:
      break;
  }
  if (isProgress(code)) {
    if (!showProgress)
      code = ERR_UNKNOWN;
    else if (code != ERR_HEATING && code != ERR_NOW_PROCESSING)
      detail_ = text(line2, 11, 5);
  }
  // Comes last, so the list is matched against the code after the changes above, for example
  // ERR_SLEEP instead of ERR_POWER. The detail and ink flags stay set even when the code is
  // ignored.
  if (std::find(ignoreList_.begin(), ignoreList_.end(), code) != ignoreList_.end())
    code = ERR_UNKNOWN;
  return code;
}

}  // namespace printer
