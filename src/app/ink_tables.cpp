#include "app/ink_tables.h"

#include <array>

#include "app/texts.h"

namespace app::ink {

namespace {
// The values index kLetters and the names in letterName, so a new letter needs its row at the same
// position in both. NA stands in no set; it serves ink types without one.
enum Letter { YE, LC, CY, MG, LK, LM, WH, CC, OR, BK, NA };

struct LetterInfo {
  const char* picture;
  // Null for letters that appear in no `four`; a letter put into one needs this picture first, as
  // slotsFor uses it unchecked.
  const char* picture4;  // the 4-slot picture, where there is one
  engine::Color4B bar;
};

constexpr LetterInfo kLetters[] = {
    {"images/img_status_ye.png", "images/img_status_ye_4c.png", {248, 224, 56, 255}},
    {"images/img_status_lc.png", nullptr, {209, 255, 254, 255}},
    {"images/img_status_cy.png", "images/img_status_cy_4c.png", {39, 125, 211, 255}},
    {"images/img_status_mg.png", "images/img_status_mg_4c.png", {234, 0, 127, 255}},
    {"images/img_status_lk.png", nullptr, {46, 60, 51, 255}},
    {"images/img_status_lm.png", nullptr, {244, 187, 213, 255}},
    {"images/img_status_wh.png", nullptr, {238, 240, 240, 255}},
    {"images/img_status_cc.png", nullptr, {238, 240, 240, 255}},
    {"images/img_status_or.png", nullptr, {255, 165, 0, 255}},
    {"images/img_status_bk.png", "images/img_status_bk_4c.png", {0, 0, 0, 255}},
    {"images/img_status_na.png", nullptr, {0, 0, 0, 255}},
};

using Eight = std::array<Letter, 8>;
using Four = std::array<Letter, 4>;

struct InkSet {
  // Two ink types may share one set, as 7 and 12 do; a set for a single type repeats it.
  int types[2];
  Eight eight;
  bool ownFour;  // a 4-slot printer shows `four` with the 4-slot pictures
  Four four;
  // The error names, or null for "??" in every slot.
  std::array<const char*, 8> names;
};

constexpr InkSet kSets[] = {
    {{2, 2},
     {CY, CY, MG, MG, YE, YE, BK, BK},
     true,
     {CY, MG, YE, BK},
     {"CY", "CY", "MG", "MG", "YE", "YE", "BK", "BK"}},
    // Ink 5 orders its eight slots differently from ink 2; the error names follow the slots shown.
    {{5, 5},
     {YE, YE, CY, CY, MG, MG, BK, BK},
     true,
     {CY, MG, YE, BK},
     {"YE", "YE", "CY", "CY", "MG", "MG", "BK", "BK"}},
    {{3, 3},
     {YE, LC, CY, MG, LK, MG, LM, BK},
     false,
     {},
     {"YE", "Lc", "CY", "MG", "LK", "MG", "LM", "BK"}},
    {{4, 4},
     {YE, LC, CY, WH, LK, MG, LM, BK},
     false,
     {},
     {"YE", "Lc", "CY", "Wh", "LK", "MG", "LM", "BK"}},
    {{7, 12}, {OR, MG, CY, LK, YE, LC, LM, BK}, false, {}, {}},
    {{8, 13}, {CC, MG, CY, LK, YE, LC, LM, BK}, false, {}, {}},
    {{9, 9},
     {YE, YE, MG, MG, CY, CY, BK, BK},
     true,
     {YE, MG, CY, BK},
     {"YE", "YE", "MG", "MG", "CY", "CY", "BK", "BK"}},
    {{10, 10},
     {MG, MG, CY, LK, YE, LC, LM, BK},
     false,
     {},
     {"MG", "MG", "CY", "LK", "YE", "LC", "LM", "BK"}},
    {{11, 11},
     {WH, MG, CY, LK, YE, LC, LM, BK},
     false,
     {},
     {"WH", "MG", "CY", "LK", "YE", "LC", "LM", "BK"}},
};

// Inks 12 and 13 are named although 7 and 8, which share their slots, are not.
constexpr std::array<const char*, 8> kNames12 = {"OR", "MG", "CY", "LK", "YE", "LC", "LM", "BK"};
constexpr std::array<const char*, 8> kNames13 = {"CC", "MG", "CY", "LK", "YE", "LC", "LM", "BK"};

// Null for a type in no row, such as 6. The first match wins, so a type belongs in one row only.
const InkSet* setOf(int inkType) {
  for (const InkSet& s : kSets)
    if (s.types[0] == inkType || s.types[1] == inkType) return &s;
  return nullptr;
}

// Names the slots of the 4-slot orders only. The eight-slot names stay in the sets because their
// spelling can differ, as "Lc" does in ink 3.
const char* letterName(Letter l) {
  constexpr const char* kNames[] = {"YE", "LC", "CY", "MG", "LK", "LM",
                                    "WH", "CC", "OR", "BK", "NA"};
  return kNames[l];
}
}  // namespace

std::vector<Slot> slotsFor(int inkType, int slots) {
  const InkSet* set = setOf(inkType);
  std::vector<Slot> out;
  if (!set) {
    out.assign(slots == 4 ? 4 : 8, Slot{kLetters[NA].picture, kLetters[NA].bar});
  } else if (slots == 4 && set->ownFour) {
    for (Letter l : set->four) out.push_back({kLetters[l].picture4, kLetters[l].bar});
  } else {
    // Also reached with 4 slots when the set has no order of its own for them: ink 3 then still
    // gives eight entries, so go by the size of the result.
    for (Letter l : set->eight) out.push_back({kLetters[l].picture, kLetters[l].bar});
  }
  // The last bar is black whatever letter its slot holds. Each branch above leaves four or eight
  // entries, so back() exists.
  out.back().bar = {0, 0, 0, 255};
  return out;
}

// `slot` counts from 0. One outside the range gives an empty string even for an unknown ink. Ink 9
// at slot 1 is "MG" with 4 slots but "YE" with 8.
std::string errorName(int inkType, int slots, int slot) {
  if (slot < 0 || slot > 7) return {};
  const InkSet* set = setOf(inkType);
  if (!set) return "??";
  if (slots == 4 && set->ownFour) {
    // The names follow the slots shown.
    if (slot > 3) return {};
    return letterName(set->four[slot]);
  }
  if (inkType == 12) return kNames12[slot];
  if (inkType == 13) return kNames13[slot];
  return set->names[slot] ? set->names[slot] : "??";
}

// Only the fifth frame has a version per language; its path goes to localizedPicture without the
// leading "images/".
std::vector<std::string> errorFrames() {
  return {"images/animation/animation_err_ink_0.png",
          "images/animation/animation_err_ink_1.png",
          "images/animation/animation_err_ink_2.png",
          "images/animation/animation_err_ink_3.png",
          localizedPicture("animation/animation_err_ink_4.png"),
          "images/animation/animation_err_ink_5.png",
          "images/animation/animation_err_ink_6.png"};
}

}  // namespace app::ink
