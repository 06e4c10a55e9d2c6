// How the app writes a number with its unit: one space between them ("0.250 mm", "-1.15 %",
// "30 °C"), as its texts do. Right-to-left text keeps such a pair in order, space included.
//
// Thread: any. Failure: none; a reading that is not a number with a unit comes back as it was.
#pragma once

#include <string>
#include <string_view>

namespace kit {

// `number` followed by `unit`, or `number` alone when there is no unit.
std::string withUnit(std::string number, std::string_view unit);

// A reading the printer writes with its unit attached and padded to its field (" 914mm"), spaced
// like the app's own numbers ("914 mm"). The inch mark stays attached, as on a ruler ("53.0\"").
std::string spacedReading(std::string_view reading);

}  // namespace kit
