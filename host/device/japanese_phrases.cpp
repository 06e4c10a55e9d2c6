#include "device/japanese_phrases.h"

#include <glib.h>

#include <algorithm>
#include <iterator>
#include <optional>

namespace host {
namespace {

enum class Kind { Hiragana, Katakana, Kanji, Open, Close, Stop, Space, Other };

bool among(gunichar c, const char* utf8Set) {
  for (const char* p = utf8Set; *p; p = g_utf8_next_char(p))
    if (g_utf8_get_char(p) == c) return true;
  return false;
}

Kind kindOf(gunichar c) {
  if (c >= 0x3041 && c <= 0x309F) return Kind::Hiragana;
  if ((c >= 0x30A0 && c <= 0x30FF && c != 0x30FB) || (c >= 0xFF66 && c <= 0xFF9F))
    return Kind::Katakana;
  if ((c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == 0x3005 || c == 0x3006)
    return Kind::Kanji;
  if (among(c, "「『（【〈《〔［｛〘〖“‘(")) return Kind::Open;
  if (among(c, "」』）】〉》〕］｝〙〗”’)")) return Kind::Close;
  if (among(c, "、。，．！？：；・…‥")) return Kind::Stop;
  if (g_unichar_isspace(c)) return Kind::Space;
  return Kind::Other;
}

// The one kana that ends the first verb of a compound ("読み" in 読み込む, "入れ" in 入れ直す,
// "貼り付き" as a noun too). None of them is a particle after a kanji; に, て, で and へ are, and
// are left out.
constexpr const char* kJoiningEndings = "いきしちひみりぎじびぴえけせねめれげべ";
// The honorific prefixes belong to the word after them ("一度" "お試し"), not to the phrase before.
constexpr const char* kPrefixes = "おご";
// Particles that may stand before a word written in kana ("ヘッドを" "ふき取る"), and those
// that may stand between two words of a phrase ("帯状の" "むらを").
constexpr const char* kObjectParticles = "をが";
constexpr const char* kWordParticles = "をがの";

// A verb after the conjunctive て or で that only helps the one before it ("して" "ください",
// "されて" "いません"): the first kana of いる, ください, おく, みる, しまう and ある. ください
// helps after any verb ("お試し" "ください").
constexpr const char* kConjunctive = "てで";
constexpr const char* kSubsidiary = "いくおみしあ";

struct Letter {
  int at;
  gunichar c;
  Kind kind;
};

// Whether a phrase ends between `a` and `b` by their punctuation, spaces and brackets; nullopt
// where the words on both sides decide it.
std::optional<bool> markEnds(const Letter& a, const Letter& b) {
  if (a.kind == Kind::Space || b.kind == Kind::Space) return true;
  // Punctuation and closing brackets stay with what precedes them.
  if (b.kind == Kind::Stop || b.kind == Kind::Close) return false;
  if (a.kind == Kind::Stop) return true;
  // A quoted name keeps its particle: 「開始」を.
  if (a.kind == Kind::Close) return b.kind != Kind::Hiragana;
  // Opening brackets stay with what follows them.
  if (a.kind == Kind::Open) return false;
  if (b.kind == Kind::Open) return true;
  return std::nullopt;
}

bool isWord(Kind k) { return k == Kind::Kanji || k == Kind::Katakana || k == Kind::Other; }

// ends[i]: whether a phrase ends before letters[i]. The kana after a word are its ending,
// particles and auxiliaries, so a phrase ends where kana meet the next word; but the one kana
// between two kanji of a compound verb joins them, an honorific prefix goes with the word after
// it, and a verb written in kana after its object's particle starts its own phrase.
std::vector<bool> phraseEnds(const std::vector<Letter>& letters) {
  std::vector<bool> ends(letters.size() + 1, true);
  for (size_t i = 1; i < letters.size(); ++i) {
    const Letter &a = letters[i - 1], &b = letters[i];
    if (std::optional<bool> mark = markEnds(a, b)) {
      ends[i] = *mark;
      continue;
    }
    ends[i] = false;
    if (a.kind != Kind::Hiragana || !isWord(b.kind)) continue;
    size_t run = i - 1;  // the kana run is letters[run, i)
    while (run > 0 && letters[run - 1].kind == Kind::Hiragana) --run;
    size_t length = i - run;
    bool afterWord =
        run > 0 && (isWord(letters[run - 1].kind) || letters[run - 1].kind == Kind::Close);
    if (b.kind != Kind::Kanji) {
      ends[i] = true;
    } else if (among(a.c, kPrefixes)) {
      if (run < i - 1 || afterWord) ends[i - 1] = true;
    } else if (length == 1 && afterWord && letters[run - 1].kind == Kind::Kanji &&
               among(a.c, kJoiningEndings)) {
      // 読み込んで: one word.
    } else if (length >= 3 && afterWord && among(letters[run].c, kObjectParticles) &&
               among(a.c, kJoiningEndings)) {
      ends[run + 1] = true;
    } else {
      ends[i] = true;
    }
  }
  return ends;
}

// Whether ください begins at letters[i].
bool startsPlease(const std::vector<Letter>& letters, size_t i) {
  static const gunichar kPlease[] = {0x304F, 0x3060, 0x3055, 0x3044};
  if (i + std::size(kPlease) > letters.size()) return false;
  for (size_t k = 0; k < std::size(kPlease); ++k)
    if (letters[i + k].c != kPlease[k]) return false;
  return true;
}

// The words of the phrase letters[begin, end) where it has more than one: a compound of kanji,
// katakana and Latin letters ("現在" "セットアップされている"), a compound verb ("読み" "込んで"),
// a particle after a word or a quoted name and what follows it in kana ("線が" "ぴったり…",
// "「ﾀｶｲ」に" "してください"), and a helping verb after て or で ("して" "ください").
template <typename At>
std::vector<TextRange> wordsOf(const std::vector<Letter>& letters, size_t begin, size_t end,
                               const At& at) {
  std::vector<TextRange> words;
  size_t word = begin;
  for (size_t i = begin + 1; i < end; ++i) {
    Kind a = letters[i - 1].kind, b = letters[i].kind;
    bool joint = isWord(b) && a != b && (isWord(a) || a == Kind::Hiragana);
    Kind before = i >= 2 ? letters[i - 2].kind : Kind::Space;
    bool afterParticle =
        a == Kind::Hiragana && b == Kind::Hiragana && i + 1 < end &&
        letters[i + 1].kind == Kind::Hiragana &&
        (before == Kind::Close || (isWord(before) && among(letters[i - 1].c, kWordParticles)));
    bool subsidiary =
        a == Kind::Hiragana && b == Kind::Hiragana &&
        ((among(letters[i - 1].c, kConjunctive) && among(letters[i].c, kSubsidiary)) ||
         startsPlease(letters, i));
    if (!joint && !afterParticle && !subsidiary) continue;
    words.push_back({at(word), at(i)});
    word = i;
  }
  if (word == begin) return {};
  words.push_back({at(word), at(end)});
  return words;
}

}  // namespace

std::vector<JapanesePhrase> japanesePhrases(const std::string& utf8) {
  std::vector<Letter> letters;
  for (const char* p = utf8.c_str(); *p; p = g_utf8_next_char(p)) {
    gunichar c = g_utf8_get_char(p);
    letters.push_back({static_cast<int>(p - utf8.c_str()), c, kindOf(c)});
  }
  bool kana = std::any_of(letters.begin(), letters.end(), [](const Letter& l) {
    return l.kind == Kind::Hiragana || l.kind == Kind::Katakana;
  });
  std::vector<JapanesePhrase> out;
  if (!kana) return out;
  auto at = [&](size_t i) {
    return i < letters.size() ? letters[i].at : static_cast<int>(utf8.size());
  };
  std::vector<bool> ends = phraseEnds(letters);
  size_t start = 0, paragraph = 0;
  for (size_t i = 1; i <= letters.size(); ++i) {
    bool paragraphEnds = i == letters.size() || letters[i].c == '\n';
    if (!paragraphEnds && !ends[i]) continue;
    if (i - start >= 2) out.push_back({{at(start), at(i)}, wordsOf(letters, start, i, at)});
    start = i;
    if (!paragraphEnds) continue;
    // A last phrase too wide to keep whole still ends on a line with a few of its letters.
    if (i - paragraph > static_cast<size_t>(kLastLineLetters))
      out.push_back({{at(i - kLastLineLetters), at(i)}, {}});
    paragraph = i + 1;
  }
  return out;
}

}  // namespace host
