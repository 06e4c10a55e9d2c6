// Numbers on the panel: plain decimals in any locale, read without passing the field's end.
//
// Thread: pure functions, any thread.
#pragma once

#include <cstddef>
#include <cstdint>

namespace printer {

inline constexpr int kNoNumber = -20000;

// The first decimal number in `field[0, length)`, times 10^decimals, truncated. A '-' anywhere
// before the first digit makes it negative. The digits must end inside the field, at a non-digit
// or at a '.', whose following `decimals` bytes are the fraction (blanks count as 0). kNoNumber
// when the field holds no such number.
int parsePanelNumber(const uint8_t* field, int length, int decimals);

// The longest number at the start of `text[0, length)` after leading blanks: optional sign,
// digits, optional '.' and fraction. 0 when there is none. `stoppedAt` (when given) receives the
// index after the number.
double readDecimal(const uint8_t* text, int length, int* stoppedAt = nullptr);

// readDecimal truncated toward zero.
int readInteger(const uint8_t* text, int length);

}  // namespace printer
