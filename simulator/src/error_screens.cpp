/*
 * Turns an error screen into the two lines the panel shows and tells what clears it. Both answers
 * come from one table, built on first use, that keeps the English and Japanese texts next to the
 * clearing rule. errorLines starts from the table's text and then rewrites what depends on the
 * moment: slot numbers, codes, or a second text that takes turns with the first. Apart from that
 * constant table nothing is kept between calls, so blinking needs a caller that changes look.phase
 * between redraws: even gives the plain form, odd the alternate one.
 */
#include "error_screens.h"

#include <array>
#include <cctype>
#include <map>

#include "fixed_screens.h"

namespace sim {

namespace {

// One table entry. The screen is part of the row so that the finished list can be indexed by it. A
// text left as {} is a line errorLines fills in itself, as for ServiceCall, so such a row needs
// its own case in that switch.
struct Row {
  ErrorScreen screen;
  Text top;
  Text bottom;
  ErrorRule rule;
};

// The short rules name just the clearing; cover stays Front and pauseAnswers stays false, from
// ErrorRule's defaults. A screen that waits for a cover has to spell its rule out.
const ErrorRule kEnter{Clearing::Enter};
const ErrorRule kNever{Clearing::Never};
const ErrorRule kPower{Clearing::PowerCycle};

// The map is a function-local static, so the returned reference stays good while the program runs,
// and C++ guards the first fill even when two threads arrive together.
const std::map<ErrorScreen, Row>& rows() {
  using E = ErrorScreen;
  // Filling the map in a lambda that is called on the spot lets the finished table be const.
  static const std::map<ErrorScreen, Row> table = [] {
    // The array takes its size from the rows, so a new screen needs no count changed, but each
    // entry must spell out Row for that to work. Each text is English first, then Japanese. Blanks
    // inside the strings place the words on the line, and a voicing mark takes a column of its
    // own: ﾄﾞ fills two. CancelCropmark names Cover::Front just to reach the third field,
    // pauseAnswers; the cover has no meaning for Clearing::Enter.
    const std::array list{
        Row{E::CancelCropmark,
            {"CANCEL CROPMARK ", "ｸﾛｯﾌﾟﾏｰｸﾉ ｹﾝｼｭﾂｦ"},
            {"      DETECTION?", "      ﾁｭｳｼ ｼﾏｽｶ?"},
            {Clearing::Enter, Cover::Front, true}},
        Row{E::DryUpWarning,
            {"DRY-UP MAY      ", "ﾍｯﾄﾞ ｶﾞ ｶﾝｿｳ ｽﾙﾄ"},
            {" DAMAGE THE HEAD", " ｺﾜﾚﾙ ｺﾄ ｶﾞ ｱﾘﾏｽ"},
            {Clearing::CoverClosed, Cover::Left}},
        Row{E::FrontCover,
            {"CLOSE FRONT     ", "ﾌﾛﾝﾄｶﾊﾞｰ ｦ      "},
            {"          COVER ", "      ﾄｼﾞﾃｸﾀﾞｻｲ "},
            {Clearing::CoverClosed, Cover::Front}},
        Row{E::CoverL,
            {"CLOSE COVER L   ", "ｶﾊﾞｰ L ｦ        "},
            {"                ", "      ﾄｼﾞﾃｸﾀﾞｻｲ "},
            {Clearing::CoverClosed, Cover::Left}},
        Row{E::CoverR,
            {"CLOSE COVER R   ", "ｶﾊﾞｰ R ｦ        "},
            {"                ", "      ﾄｼﾞﾃｸﾀﾞｻｲ "},
            {Clearing::CoverClosed, Cover::Right}},
        Row{E::CloseTheCover,
            {"CLOSE THE COVER ", "ｶﾊﾞｰ ｦ ﾄｼﾞﾃｸﾀﾞｻｲ"},
            {"                ", "                "},
            {Clearing::CoverClosed, Cover::Front}},
        Row{E::PressEnter,
            {"PRESS THE ENTER ", "ENTERｷｰｦｵｼﾃｸﾀﾞｻｲ"},
            {"KEY TO CONTINUE ", " ﾄﾞｳｻｦ ｹｲｿﾞｸｼﾏｽ "},
            kEnter},
        Row{E::AvoidingDryUp,
            {"AVOIDING DRY-UP ", "ﾍｯﾄﾞ ｶﾝｿｳ ﾎｺﾞﾉﾀﾒ"},
            {"  TURN POWER OFF", "        ﾃｲｼ ｼﾏｼﾀ"},
            kPower},
        Row{E::SetSolCartridge, {"SET SOL CRT.    ", "SOLｶｰﾄﾘｯｼﾞ ｾｯﾄ  "}, {}, kNever},
        Row{E::ChangeSolClLiquid,
            {"CHANGE          ", "ｾﾝｼﾞｮｳｴｷ ｦ      "},
            {"    SOLCL-LIQUID", "    ｺｳｶﾝ ｼﾃｸﾀﾞｻｲ"},
            kEnter},
        Row{E::WiperTrayNotFilled,
            {"WIPER TRAY      ", "ｾﾝｼﾞｮｳｴｷ ｦ      "},
            {"   IS NOT FILLED", " ｼﾞｭｳﾃﾝ ｼﾃｸﾀﾞｻｲ "},
            kEnter},
        Row{E::CloseWasteValve,
            {"CLOSE           ", "ﾊｲｴｷﾊﾞﾙﾌﾞｦ      "},
            {"  WASTE VALVE   ", "      ﾄｼﾞﾃｸﾀﾞｻｲ "},
            {Clearing::ValveClosed}},
        Row{E::SheetSetError,
            {"SHEET SET ERROR ", "ｼｰﾄ ｾｯﾄ ｴﾗｰ     "},
            {"       SET AGAIN", "   ｻｲｾｯﾄ ｼﾃｸﾀﾞｻｲ"},
            kNever},
        Row{E::PinchRollRight,
            {"PINCHROLL ERROR ", "ﾋﾟﾝﾁﾛｰﾗ ｴﾗｰ     "},
            {"INVALID RIGHTPOS", "ﾐｷﾞﾉ ｲﾁｶﾞ ﾌｾｲﾃﾞｽ"},
            kNever},
        Row{E::PinchRollLeft,
            {"PINCHROLL ERROR ", "ﾋﾟﾝﾁﾛｰﾗ ｴﾗｰ     "},
            {"INVALID LEFTPOS ", "ﾋﾀﾞﾘﾉｲﾁｶﾞ ﾌｾｲﾃﾞｽ"},
            kNever},
        Row{E::PinchRollLower,
            {"PINCHROLL ERROR ", "ﾋﾟﾝﾁﾛｰﾗ ｴﾗｰ     "},
            {" LOWER PINCHROLL", "  ﾀﾞｳﾝ ｻｾﾃ ｸﾀﾞｻｲ"},
            kNever},
        Row{E::PinchRollPosition, {"PINCHROLL ERROR ", "ﾋﾟﾝﾁﾛｰﾗ ｴﾗｰ     "}, {}, kNever},
        Row{E::SheetNotLoaded,
            {"SHEET NOT LOADED", "ｼｰﾄ ｦ ｾｯﾄ       "},
            {"     SETUP SHEET", "         ｼﾃｸﾀﾞｻｲ"},
            {Clearing::MediaSet}},
        Row{E::EndOfSheet,
            {"END OF THE SHEET", "ｼｰﾄ ｶﾞ ﾅｸﾅﾘﾏｼﾀ  "},
            {"                ", "                "},
            {Clearing::MediaSet}},
        Row{E::DataError,
            {"DATA ERROR      ", "ﾃﾞｰﾀ  ｴﾗｰ       "},
            {"CANCELING...    ", "ｷｬﾝｾﾙ ｼﾃｲﾏｽ...  "},
            {Clearing::ByItself}},
        Row{E::HeadHeightHigh,
            {"SET HEAD HEIGHT ", "ﾍｯﾄﾞﾀｶｻ ｦ ﾀｶｲﾆ  "},
            {"TO HIGH         ", "        ｼﾃ ｸﾀﾞｻｲ"},
            {Clearing::LeverHigh}},
        Row{E::HeadHeightLow,
            {"SET HEAD HEIGHT ", "ﾍｯﾄﾞﾀｶｻ ｦ ﾋｸｲﾆ  "},
            {"TO LOW          ", "        ｼﾃ ｸﾀﾞｻｲ"},
            {Clearing::LeverLow}},
        Row{E::CheckDrainBottle,
            {"CHECK           ", "ﾊｲｴｷﾎﾞﾄﾙ ｦ      "},
            {"   DRAIN BOTTLE ", "    ｶｸﾆﾝｼﾃｸﾀﾞｻｲ "},
            kEnter},
        Row{E::InstallDrainBottle,
            {"INSTALL         ", "ﾊｲｴｷﾎﾞﾄﾙ ｦ      "},
            {"   DRAIN BOTTLE ", "    ｾｯﾄｼﾃ ｸﾀﾞｻｲ "},
            {Clearing::BottleIn}},
        Row{E::Finished,
            {"FINISHED?       ", "ｼｭｳﾘｮｳｺﾞ ENTER  "},
            {"                ", "  ｷｰ ｦ ｵｼﾃｸﾀﾞｻｲ "},
            kEnter},
        Row{E::TimeForMaintenance,
            {"TIME FOR        ", "ﾒﾝﾃﾅﾝｽ ﾉ        "},
            {"    MAINTENANCE ", "         ｼﾞｷﾃﾞｽ "},
            kEnter},
        Row{E::TimeForWiperReplace,
            {"TIME FOR        ", "ﾜｲﾊﾟｰ ｺｳｶﾝ ﾉ    "},
            {"  WIPER REPLACE ", "         ｼﾞｷﾃﾞｽ "},
            kEnter},
        Row{E::RemoveMediaClamps,
            {"REMOVE          ", "ﾒﾃﾞｨｱｸﾗﾝﾌﾟ ｦ    "},
            {"   MEDIA CLAMPS ", "    ﾊｽﾞｼﾃｸﾀﾞｻｲ  "},
            kEnter},
        Row{E::HeatingTimeout,
            {"HEATING TIMEOUT ", "ｵﾝﾄﾞｶﾞ ｱｶﾞﾘｷﾘﾏｾﾝ"},
            {"      CONTINUE? ", "       ﾂﾂﾞｹﾏｽｶ? "},
            kEnter},
        Row{E::CropmarkNotFound,
            {"CROPMARK ERROR  ", "ｸﾛｯﾌﾟ ﾏｰｸ ｶﾞ    "},
            {"       NOT FOUND", "         ﾐﾂｶﾘﾏｾﾝ"},
            kEnter},
        Row{E::AlignPointInvalid,
            {"ALIGN POINT POSI", "ｱﾗｲﾝﾎﾟｲﾝﾄ ﾉ     "},
            {"TION INVALID    ", "    ｲﾁｶﾞ ﾌｾｲﾃﾞｽ "},
            kEnter},
        Row{E::WrongCartridge, {"WRONG CARTRIDGE ", "ﾌｾｲﾅ ｶｰﾄﾘｯｼﾞﾃﾞｽ "}, {}, kNever},
        Row{E::SheetTooSmall,
            {"SHEET TOO SMALL ", "ｼｰﾄ ｶﾞ ﾀﾘﾏｾﾝ    "},
            {"      CONTINUE? ", "ｼｭﾂﾘｮｸｦﾂﾂﾞｹﾏｽｶ? "},
            kEnter},
        Row{E::CantPrintCrop,
            {"CAN'T PRINT CROP", "ｸﾛｯﾌﾟﾏｰｸ ｦ ｶｹﾏｾﾝ"},
            {"      CONTINUE? ", "ｼｭﾂﾘｮｸｦﾂﾂﾞｹﾏｽｶ? "},
            kEnter},
        Row{E::TakeUpSetError,
            {"TU SET ERROR    ", "ﾏｷﾄﾘｿｳﾁ ｾｯﾄ ｴﾗｰ "},
            {"       SET AGAIN", "   ｻｲｾｯﾄ ｼﾃｸﾀﾞｻｲ"},
            kNever},
        Row{E::OptionDryer,
            {"OPTION DRYER IS ", "ｵﾌﾟｼｮﾝﾄﾞﾗｲﾔ ｶﾞ  "},
            {"  NOT CONNECTED ", "   ｾﾂｿﾞｸｻﾚﾃｲﾏｾﾝ "},
            kNever},
        Row{E::CloseSlotCover,
            {"CLOSE SLOT      ", "ｽﾛｯﾄｶﾊﾞｰ ｦ      "},
            {"          COVER ", "      ﾄｼﾞﾃｸﾀﾞｻｲ "},
            {Clearing::CoverClosed, Cover::Slot}},
        Row{E::MotorError,
            {"MOTOR ERROR     ", "ﾓｰﾀｰｴﾗｰ:ﾃﾞﾝｹﾞﾝ  "},
            {"  TURN POWER OFF", "  ｦ ｲﾚﾅｵｼﾃ ｸﾀﾞｻｲ"},
            kNever},
        Row{E::ScanMotorError, {"SCAN MOTOR ERROR", "SCANﾓｰﾀｰ ｴﾗｰ    "}, {}, kNever},
        Row{E::TemperatureLow,
            {"TEMPERATURE IS  ", "ﾃｲｵﾝｴﾗｰ: ﾃﾞﾝｹﾞﾝｦ"},
            {"TOO LOW         ", "ｲﾚﾅｵｼﾃｸﾀﾞｻｲ     "},
            kNever},
        Row{E::TemperatureHigh,
            {"TEMPERATURE IS  ", "ｺｳｵﾝｴﾗｰ: ﾃﾞﾝｹﾞﾝｦ"},
            {"TOO HIGH        ", "ｲﾚﾅｵｼﾃｸﾀﾞｻｲ     "},
            kNever},
        Row{E::MotorProtection,
            {"CANCELED FOR    ", "ﾓｰﾀｰ ﾎｺﾞﾉﾀﾒ     "},
            {"MOTOR PROTECTION", " ﾄﾞｳｻ ｦ ﾃｲｼ ｼﾏｼﾀ"},
            kEnter},
        Row{E::PumpProtection,
            {"CANCELED FOR    ", "ﾎﾟﾝﾌﾟ ﾎｺﾞﾉﾀﾒ    "},
            {" PUMP PROTECTION", " ﾄﾞｳｻ ｦ ﾃｲｼ ｼﾏｼﾀ"},
            kEnter},
        Row{E::ServiceCall, {"SERVICE CALL    ", "ｻｰﾋﾞｽ ｺｰﾙ       "}, {}, kNever},
        Row{E::EmptyDrainBottle,
            {"EMPTY           ", "ﾊｲｴｷ ｦ ｽﾃﾃｸﾀﾞｻｲ "},
            {"   DRAIN BOTTLE ", "                "},
            kEnter},
        Row{E::NowEmpty,
            {"NOW EMPTY?      ", "ﾊｲｴｷ ｦ ｽﾃﾏｼﾀｶ?  "},
            {"                ", "                "},
            kEnter},
        Row{E::ChangeClLiquidForWiper,
            {"CHANGE CL-LIQUID", "ﾜｲﾊﾟｰｾﾝｼﾞｮｳｴｷ ｦ "},
            {"      FOR WIPER ", "   ｺｳｶﾝ ｼﾃｸﾀﾞｻｲ "},
            kEnter},
        Row{E::CleaningError,
            {"CLEANING.ERROR  ", "ｸﾘｰﾆﾝｸﾞ ｴﾗｰ     "},
            {"                ", "                "},
            kEnter},
        Row{E::HeadProtection,
            {"HEAD PROTECTION ", "ﾍｯﾄﾞ ﾎｺﾞ ﾓｰﾄﾞﾆ  "},
            {"      ACTIVATED ", "          ﾊｲﾘﾏｽ "},
            kEnter},
        Row{E::ChangeNewInkCartridge,
            {"CHANGE TO NEW   ", "ｱﾀﾗｼｲ ｲﾝｸ ﾆ     "},
            {" INK CARTRIDGE  ", " ｺｳｶﾝ ｼﾃｸﾀﾞｻｲ   "},
            kNever},
        Row{E::MidPinchNotSet,
            {"SOME MID.PINCHS ", "ﾐﾄﾞﾙﾋﾟﾝﾁ ｶﾞ     "},
            {"NOT SET RIGHT   ", "       ﾌｿｸｼﾃｲﾏｽ "},
            kNever},
        Row{E::InkSlotBlinking, {}, {}, kNever},
    };
    std::map<ErrorScreen, Row> byScreen;
    // Rows are found by their own screen field, so their order in the list is free. If a screen
    // were listed twice, emplace would keep the first row and drop the later one.
    for (const Row& row : list) byScreen.emplace(row.screen, row);
    return byScreen;
  }();
  return table;
}

// The cast matters because char may be signed: std::isdigit has undefined behaviour for negative
// values other than EOF, which bytes beyond ASCII in a detail text could give.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The slots named in `detail` ("1,3"): true for each slot 1..8 that appears.
std::array<bool, 8> namedSlots(const std::string& detail) {
  std::array<bool, 8> slots{};
  for (char c : detail) {
    // Characters are judged one by one, so separators don't matter: "1,3" and "13" both set
    // entries 0 and 2. Anything outside 1 to 8 is passed over, and a repeated digit changes
    // nothing.
    if (c >= '1' && c <= '8') slots[static_cast<size_t>(c - '1')] = true;
  }
  return slots;
}

// Line 2 of the cartridge screens: every slot digit from column 4, the named ones blinking.
std::string cartridgeLine(const ErrorLook& look) {
  // look.inkSlots must not exceed 8, the number of entries here; eight slots then fill columns 4
  // to 11.
  const std::array<bool, 8> blink = namedSlots(look.detail);
  std::string line(kColumns, ' ');
  for (int slot = 0; slot < look.inkSlots; ++slot) {
    // With four slots and detail "1,3", an even phase shows 1234 from column 4; an odd phase
    // blanks columns 4 and 6, leaving 2 and 4. A hidden digit leaves a space, so its neighbours
    // don't move.
    const bool hidden = blink[static_cast<size_t>(slot)] && look.phase % 2 == 1;
    line[4 + static_cast<size_t>(slot)] = hidden ? ' ' : static_cast<char>('1' + slot);
  }
  return line;
}

// Shared by both motor screens so that a code looks the same on each.
std::string codeLine(const std::string& code) { return fit("CODE:" + code); }

// The ink screen with the named slots blinking: digit and gauge blank every other redraw.
Lines blinkingGauges(const ErrorLook& look) {
  // Works on a copy of the caller's gauges. On even phases that copy goes back untouched, so the
  // named slots are seen in full.
  Lines lines = look.gauges;
  const std::array<bool, 8> blink = namedSlots(look.detail);
  if (look.phase % 2 == 0) return lines;
  for (int slot = 0; slot < look.inkSlots; ++slot) {
    if (!blink[static_cast<size_t>(slot)]) continue;
    std::string& line = slot < 4 ? lines.top : lines.bottom;
    const size_t column = static_cast<size_t>(2 * (slot % 4));
    line[column] = ' ';
    line[column + 1] = ' ';
  }
  return lines;
}

}  // namespace

// A screen without a row makes at() throw std::out_of_range, here and in errorLines, so every new
// ErrorScreen value needs an entry in the table.
ErrorRule errorRule(ErrorScreen screen) { return rows().at(screen).rule; }

// The table's text is the starting point for every screen; the switch touches just those with a
// changing or computed line. Equal arguments give equal lines.
Lines errorLines(ErrorScreen screen, const ErrorLook& look) {
  const Row& row = rows().at(screen);
  const Language lang = look.language;
  Lines lines{row.top.in(lang), row.bottom.in(lang)};
  using E = ErrorScreen;
  switch (screen) {
    case E::SetSolCartridge:
    case E::WrongCartridge:
      lines.bottom = cartridgeLine(look);
      break;
    case E::PinchRollPosition: {
      // Only the digits of the detail are kept, in order: "R3" ends as CHECK ROLL 3. Without any
      // digit, roll 1 is shown, so the line never lacks a number.
      std::string number;
      for (char c : look.detail) {
        if (isDigit(c)) number += c;
      }
      lines.bottom = fit(" CHECK ROLL " + (number.empty() ? std::string("1") : number));
      break;
    }
    case E::MotorError:
      // The code takes turns with the advice to switch off.
      if (!look.detail.empty() && look.phase % 2 == 1) lines.bottom = codeLine(look.detail);
      break;
    case E::ScanMotorError:
      lines.bottom = look.detail.empty() ? fit("") : codeLine(look.detail);
      break;
    case E::ServiceCall:
      // The detail is shown as given, with no CODE: in front; 0000 stands in when there is none.
      lines.bottom = fit(look.detail.empty() ? std::string("0000") : look.detail);
      break;
    case E::TemperatureLow:
    case E::TemperatureHigh:
      if (!look.detail.empty()) lines.bottom = place(lines.bottom, 12, fit(look.detail, 4));
      break;
    case E::DryUpWarning:
      // The warning takes turns with the prompt that explains it.
      if (look.phase % 2 == 1) {
        // This prompt names the same cover as the screen's rule, Cover::Left, so the operator sees
        // what clears the warning. Both lines are replaced together; changing one would mix two
        // messages.
        const auto& prompt = texts::closeCoverL();
        lines = {prompt.top.in(lang), prompt.bottom.in(lang)};
      }
      break;
    case E::InkSlotBlinking:
      // The row's texts are empty, so the whole screen comes from look.gauges, which the caller
      // has to supply.
      lines = blinkingGauges(look);
      break;
    // The remaining screens show their table text as it stands, whatever the phase and detail.
    default:
      break;
  }
  return lines;
}

}  // namespace sim
