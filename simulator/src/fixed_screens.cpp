/*
 * Defines the constant texts and prompts behind the accessors in the header. Two macros write one
 * function per text; each holds a static object, builds it on the first call and returns a
 * reference to it, so callers share one copy and need not free it. The macros are undefined at the
 * end to keep their names out of other code.
 */
#include "fixed_screens.h"

namespace sim::texts {

// Each text is built once, on first use.
#define SIM_TEXT(name, ...)              \
  const Text& name() {                   \
    static const Text text{__VA_ARGS__}; \
    return text;                         \
  }
// The arguments run by language, both English lines and then both Japanese ones, while a Prompt is
// grouped by line. The macro regroups them: openFront's top becomes "OPEN FRONT" with its Japanese
// first line, its bottom "COVER" with the second. Swapping en2 and ja1 would still compile.
#define SIM_PROMPT(name, en1, en2, ja1, ja2)                    \
  const Prompt& name() {                                        \
    static const Prompt prompt{Text{en1, ja1}, Text{en2, ja2}}; \
    return prompt;                                              \
  }

// Blanks are part of the layout. The unit options are seven characters wide, so from column 8 they
// fill columns 8 to 14. Texts given with one string, such as celsius, have no separate Japanese
// wording.
SIM_TEXT(setupSheet, "SETUP SHEET     ", "ｼｰﾄ ﾉ ﾄﾘﾂｹ      ")
SIM_TEXT(banner, " Tarnwick Corp. ", "ﾀｰﾝｳｨｯｸ         ")
SIM_TEXT(menuLanguage, "MENU LANGUAGE  ")
SIM_TEXT(japaneseOption, "JAPANESE       ")
SIM_TEXT(englishOption, "ENGLISH        ")
SIM_TEXT(lengthUnit, "LENGTH UNIT    ", "ﾅｶﾞｻ ﾀﾝｲ       ")
SIM_TEXT(millimetre, "   mm  ", "   ﾐﾘ  ")
SIM_TEXT(inchOption, " INCH  ", "  ｲﾝﾁ  ")
SIM_TEXT(temperatureUnit, "TEMP. UNIT     ", "ｵﾝﾄﾞ ﾀﾝｲ       ")
SIM_TEXT(celsius, " ﾟC    ")
SIM_TEXT(fahrenheit, " ﾟF    ")

SIM_TEXT(performing, "PERFORMING      ", "ﾃｽﾄ ﾌﾟﾘﾝﾄ ｼﾃｲﾏｽ ")
SIM_TEXT(testPrintRunning, "      TEST PRINT", "                ")
SIM_TEXT(performingCut, "PERFORMING      ", "ﾃｽﾄ ｶｯﾄ ｼﾃｲﾏｽ   ")
SIM_TEXT(testCutRunning, "      TEST CUT  ", "                ")
SIM_TEXT(canceling, "CANCELING...    ", "ｷｬﾝｾﾙ ｼﾃｲﾏｽ...  ")
SIM_TEXT(sheetCutting, "SHEET CUTTING...", "ｼｰﾄｶｯﾄ ｼﾃｲﾏｽ... ")
SIM_TEXT(cleaningRunning, "CLEANING...     ", "ｸﾘｰﾆﾝｸﾞ ｼﾃｲﾏｽ...")
SIM_TEXT(circulating, "CIRCULATING INK ", "ｲﾝｸ ｼﾞｭﾝｶﾝ ｼﾃｲﾏｽ")
SIM_TEXT(processing, "NOW PROCESSING..", "ｼﾊﾞﾗｸ ｵﾏﾁｸﾀﾞｻｲ..")
SIM_TEXT(filling, "FILLING LIQUID  ", "ｼﾞｭｳﾃﾝﾁｭｳ..     ")
SIM_TEXT(cancelPrompt1, "TO CANCEL, HOLD ", "PAUSEｷｰ ｵｼﾂﾂﾞｹﾙﾄ")
SIM_TEXT(cancelPrompt2, "  DOWN PAUSE KEY", " ﾃﾞｰﾀ ｦ ｷｬﾝｾﾙｼﾏｽ")

SIM_PROMPT(openCoverL, "OPEN COVER L    ", "                ", "ｶﾊﾞｰ L ｦ        ",
           "       ｱｹﾃｸﾀﾞｻｲ ")
SIM_PROMPT(closeCoverL, "CLOSE COVER L   ", "                ", "ｶﾊﾞｰ L ｦ        ",
           "      ﾄｼﾞﾃｸﾀﾞｻｲ ")
SIM_PROMPT(openCoverR, "OPEN COVER R    ", "                ", "ｶﾊﾞｰ R ｦ        ",
           "       ｱｹﾃｸﾀﾞｻｲ ")
SIM_PROMPT(closeCoverR, "CLOSE COVER R   ", "                ", "ｶﾊﾞｰ R ｦ        ",
           "      ﾄｼﾞﾃｸﾀﾞｻｲ ")
SIM_PROMPT(openFront, "OPEN FRONT      ", "          COVER ", "ﾌﾛﾝﾄｶﾊﾞｰ ｦ      ",
           "       ｱｹﾃｸﾀﾞｻｲ ")
SIM_PROMPT(closeFront, "CLOSE FRONT     ", "          COVER ", "ﾌﾛﾝﾄｶﾊﾞｰ ｦ      ",
           "      ﾄｼﾞﾃｸﾀﾞｻｲ ")
SIM_PROMPT(finished, "FINISHED?       ", "                ", "ｼｭｳﾘｮｳｺﾞ ENTER  ", "  ｷｰ ｦ ｵｼﾃｸﾀﾞｻｲ ")
SIM_PROMPT(removeRail, "REMOVE CUT      ", "          RAIL  ", "ｶｯﾄ ﾚｰﾙ ｦ       ",
           "     ﾊｽﾞｼﾃｸﾀﾞｻｲ ")
SIM_PROMPT(replaceRail, "REPLACE CUT     ", "          RAIL  ", "ｶｯﾄ ﾚｰﾙ ｦ       ",
           "     ﾄﾘﾂｹﾃｸﾀﾞｻｲ ")
SIM_PROMPT(openValve, "OPEN            ", "    WASTE VALVE ", "ﾊｲｴｷ ﾊﾞﾙﾌﾞ ｦ    ",
           "       ｱｹﾃｸﾀﾞｻｲ ")
SIM_PROMPT(closeValve, "CLOSE           ", "    WASTE VALVE ", "ﾊｲｴｷ ﾊﾞﾙﾌﾞ ｦ    ",
           "      ﾄｼﾞﾃｸﾀﾞｻｲ ")
SIM_PROMPT(emptyBottle, "EMPTY           ", "   DRAIN BOTTLE ", "ﾊｲｴｷ ｦ ｽﾃﾃｸﾀﾞｻｲ ",
           "                ")
SIM_PROMPT(resetCounter, "RESET DRAIN     ", "        COUNTER ", "ﾊｲｴｷ ﾉ ｶｳﾝﾄ ｦ   ",
           "        ﾘｾｯﾄｼﾏｽ ")

#undef SIM_TEXT
#undef SIM_PROMPT

}  // namespace sim::texts
