// Panel texts and display tests that many operations share.
//
// Thread: constant data and pure functions, any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printer/panel_text.h"

namespace printer::screens {

inline constexpr auto kSetupSheet = panelText<16>("SETUP SHEET     ", "ｼｰﾄ ﾉ ﾄﾘﾂｹ      ");
inline constexpr auto kMenuTitle = panelText<14>("MENU          ", "ﾒﾆｭｰ          ");
inline constexpr auto kEnable = panelText<7>("ENABLE ", "ﾕｳｺｳ   ");
inline constexpr auto kDisable = panelText<7>("DISABLE", "ﾑｺｳ    ");

// Line 1 of the top screen with media: "W" and the width, ending in "m" or an inch mark.
constexpr bool showsMediaWidth(const PanelLine& l1) {
  return l1[0] == 'W' && (l1[6] == 'm' || l1[6] == '"');
}
// An information page of the OPTION key: "P", the page digit, a blank.
constexpr bool showsInfoPage(const PanelLine& l1, char page) {
  return l1[0] == 'P' && l1[1] == page && l1[2] == ' ';
}

// The two lines as one text of 32 characters.
std::string joined(const PanelLine& l1, const PanelLine& l2);
// The values of `tags` (three characters each, like "IR:") on an information page, in order: the
// first searched from position 3, each next one after the blank that ended the previous value.
// A value runs to the next blank; a tag that is not there has no value.
std::vector<std::optional<std::string>> infoValues(const std::string& page,
                                                   std::initializer_list<std::string_view> tags);
// Ink levels of an "IR:" value of 4 or 8 characters ('A' full, '-' empty, a digit tenths);
// nothing for any other length.
std::optional<std::vector<int>> inkLevels(std::string_view value);
// Line bytes with trailing blanks removed.
std::string trimmed(const PanelLine& line, int count = kLineWidth);
double decimalOf(std::string_view text);
int integerOf(std::string_view text);

}  // namespace printer::screens
