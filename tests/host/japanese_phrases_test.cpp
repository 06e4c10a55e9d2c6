#include "device/japanese_phrases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using host::TextRange;

std::string textOf(const std::string& text, TextRange r) {
  return text.substr(r.first, r.second - r.first);
}

// The phrases of `text` in order between "|", each with its words in brackets where it has more
// than one; the last letters of a paragraph, kept together over the end of its last phrase, are
// left out.
std::string phrasesOf(const std::string& text) {
  std::string out;
  int end = 0;
  for (const host::JapanesePhrase& p : host::japanesePhrases(text)) {
    if (p.whole.first < end) continue;
    end = p.whole.second;
    out += (out.empty() ? "" : "|") + textOf(text, p.whole);
    std::string words;
    for (TextRange w : p.words) words += (words.empty() ? "" : "/") + textOf(text, w);
    if (!words.empty()) out += "(" + words + ")";
  }
  return out;
}

TEST(JapanesePhrases, KeepEachWordWithItsKanaAndBreakBetweenWords) {
  struct Case {
    const char* text;
    const char* phrases;
  } cases[] = {
      // Compound verbs are one word, whatever follows them.
      {"設定を読み込んでいます…", "設定を|読み込んでいます…(読み/込んで/います…)"},
      {"プラテンに貼り付きません。", "プラテンに|貼り付きません。(貼り/付きません。)"},
      {"カッターを取り外す前に", "カッターを|取り外す(取り/外す)|前に"},
      {"電源を入れ直してください。", "電源を|入れ直してください。(入れ/直して/ください。)"},
      {"ボトルを引き出します。刃を押し出して",
       "ボトルを|引き出します。(引き/出します。)|刃を|押し出して(押し/出して)"},
      // A helping verb after て or で is a word of its own, but not a phrase.
      {"もう一度クリーニングしてください。",
       "もう|一度クリーニングしてください。(一度/クリーニングして/ください。)"},
      {"セットアップされていません。",
       "セットアップされていません。(セットアップされて/いません。)"},
      {"ピンから持ち上げて外す", "ピンから|持ち上げて(持ち/上げて)|外す"},
      {"インクを吸い取る、", "インクを|吸い取る、(吸い/取る、)"},
      // A particle or an ending before a word still ends the phrase.
      {"横に並べて印刷します。", "横に|並べて|印刷します。"},
      {"新しい洗浄液に交換", "新しい|洗浄液に|交換"},
      // An honorific prefix goes with its word, not with the phrase before.
      {"もう一度お試しください。", "もう|一度|お試しください。(お/試し/ください。)"},
      {"終わるまでお待ちください。", "終わるまで|お待ちください。(お/待ち/ください。)"},
      // A verb in kana after its object's particle; a particle before more kana.
      {"ヘッドをふき取る", "ヘッドを|ふき取る(ふき/取る)"},
      {"線がぴったり重なっている", "線が|ぴったり重なっている(ぴったり/重なって/いる)"},
      {"フィルムがきれいにはがれ、", "フィルムがきれいにはがれ、(フィルムが/きれいにはがれ、)"},
      {"帯状のむらをなくせる", "帯状のむらをなくせる(帯状の/むらをなくせる)"},
      // A quoted name keeps its particle; brackets stay with what they enclose.
      {"「開始」をタップしてください。", "「開始」を|タップしてください。(タップして/ください。)"},
      {"高さを「ﾀｶｲ」にしてください。",
       "高さを|「ﾀｶｲ」にしてください。(「ﾀｶｲ」に/して/ください。)"},
      {"発生しました（コード[CODE]）。", "発生しました|（コード[CODE]）。(（コード/[CODE]）。)"},
      // A compound of kanji, katakana and Latin letters is one phrase of several words.
      {"現在セットアップされているメディアに",
       "現在セットアップされている(現在/セットアップされて/いる)|メディアに"},
      {"PAUSEキーを押し、", "PAUSEキーを(PAUSE/キーを)|押し、"},
      // Spaces and line breaks end phrases.
      {"0.30 mm上げます。\n印刷物", "0.30|mm上げます。(mm/上げます。)|印刷物"},
  };
  for (const Case& c : cases) EXPECT_EQ(phrasesOf(c.text), c.phrases);
}

TEST(JapanesePhrases, KeepTheLastLettersOfEachParagraphAndLeaveOtherScriptsAlone) {
  const std::string text = "空にしてください。\nタップします。";
  std::vector<std::string> lasts;
  int end = 0;
  for (const host::JapanesePhrase& p : host::japanesePhrases(text)) {
    if (p.whole.first < end) lasts.push_back(textOf(text, p.whole));
    end = std::max(end, p.whole.second);
  }
  EXPECT_EQ(lasts, (std::vector<std::string>{"ださい。", "します。"}));
  EXPECT_TRUE(host::japanesePhrases("Replace the wiper, then tap Next.").empty());
  EXPECT_TRUE(host::japanesePhrases("一覧").empty());
}

}  // namespace
