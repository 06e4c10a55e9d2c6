#include "value_table.h"

namespace sim {

namespace {

const Text kDisable{"DISABLE", "ﾑｺｳ    "};
const Text kEnable{"ENABLE ", "ﾕｳｺｳ   "};

std::vector<Text> enableOptions() { return {kDisable, kEnable}; }

Setting options(std::string id, std::vector<Text> list, int initial, bool upForward = true) {
  Setting setting;
  setting.id = std::move(id);
  setting.look = Look::Options;
  setting.options = std::move(list);
  setting.initial = initial;
  setting.upWalksForward = upForward;
  return setting;
}

Setting number(std::string id, Look look, int min, int max, int step, int initial) {
  Setting setting;
  setting.id = std::move(id);
  setting.look = look;
  setting.min = min;
  setting.max = max;
  setting.step = step;
  setting.initial = initial;
  return setting;
}

Setting media(Setting setting) {
  setting.media = true;
  return setting;
}

Setting temperature(std::string id, int celsiusMax, int fahrenheitMax, int initial) {
  Setting setting = number(std::move(id), Look::Temperature, 0, celsiusMax, 1, initial);
  setting.fahrenheitMax = fahrenheitMax;
  setting.media = true;
  return setting;
}

std::vector<Setting> build() {
  const std::string bidir = "MENU/ADJUST BI-DIR.";
  const std::string sub = "MENU/SUB MENU";
  const std::string heater = "MENU/HEATER MENU";
  const std::string cutting = "MENU/CUTTING MENU";
  const std::string cut = "FUNCTION/CUT CONFIG";
  std::vector<Setting> table{
      media(number(bidir + "/SIMPLE SETTING", Look::HalfSteps, -200, 200, 5, -35)),
      media(number("MENU/CALIBRATION/SETTING", Look::Percent, -500, 500, 5, -115)),
      media(options(
          std::string(ids::kHeadHeight),
          {Text{"  HIGH ", "  ﾀｶｲ  "}, Text{"  LOW  ", "  ﾋｸｲ  "}, Text{"  MID. ", "  ﾁｭｳ  "}},
          kHeadLow)),
      options(sub + "/EDGE DETECTION", enableOptions(), 1),
      number(sub + "/SCAN INTERVAL", Look::Seconds, 0, 100, 1, 5),
      number(sub + "/VACUUM POWER", Look::Vacuum, 0, 110, 10, 110),
      options(sub + "/FULL WIDTH S",
              {Text{" OFF   ", " ｵﾌ    "}, Text{" FULL  ", " ｾﾞﾝｲｷ "}, Text{" SHEET ", " ｼｰﾄ   "}},
              0, false),
      options(std::string(ids::kPeriodicMode),
              {Text{"NONE          ", "ﾅｼ            "}, Text{"PAGE          ", "ﾍﾟｰｼﾞ         "},
               Text{"INTERVAL(JOB) ", "ﾃｲｷ(ｼﾞｮﾌﾞﾕｳｾﾝ)"}, Text{"INTERVAL(TIME)", "ﾃｲｷ(ｼﾞｶﾝﾕｳｾﾝ) "}},
              0, false),
      number(sub + "/PERIODIC CL./INTERVAL(JOB)", Look::Count, 10, 990, 10, 50),
      number(sub + "/PERIODIC CL./INTERVAL(TIME)", Look::Count, 10, 990, 10, 120),
      options(sub + "/MEDIA RELEASE", enableOptions(), 0),
      options(sub + "/AUTO M.PINCH", enableOptions(), 1),
      number(std::string(ids::kSleepInterval), Look::Minutes, 15, 120, 15, 30),
      options(sub + "/INK CONTROL/EMPTY MODE",
              {Text{" STOP  ", " ﾃｲｼ   "}, Text{" CONT. ", " ｿﾞｯｺｳ "}}, 0),
      options(sub + "/TEST PRINT POS", {Text{" FEED  ", " ﾀﾃ    "}, Text{" SCAN  ", " ﾖｺ    "}}, 1),
      media(options(heater + "/FEED FOR DRY", {kDisable, kEnable, Text{"P&C    "}}, 0)),
      options(std::string(ids::kPreheating),
              {Text{" MENU  ", " ﾒﾆｭｰ  "}, Text{" 30ﾟC  "}, Text{" OFF   ", " ｵﾌ    "}}, 2, false),
      media(number(heater + "/DRYING TIME", Look::Minutes, 0, 60, 1, 5)),
      media(number(heater + "/DRY TIME P&C", Look::Minutes, 0, 60, 1, 10)),
      number(std::string(ids::kSheetLength), Look::Length, 0, 999, 1, 773),
      options("MENU/SHEET REMAIN/AUTO DISPLAY", enableOptions(), 1),
      media(number(cutting + "/PRINT-CUT ADJ./ADJUST/FEED", Look::Percent, -500, 500, 1, 29)),
      media(number(cutting + "/PRINT-CUT ADJ./ADJUST/SCAN", Look::Percent, -500, 500, 1, -57)),
      media(number(cutting + "/CROP-CUT ADJ./ADJUST/FEED", Look::Percent, -200, 200, 1, 0)),
      media(number(cutting + "/CROP-CUT ADJ./ADJUST/SCAN", Look::Percent, -200, 200, 1, 0)),
      media(number(cutting + "/CALIBRATION/FEED SETTING", Look::Percent, -200, 200, 1, -25)),
      media(number(cutting + "/CALIBRATION/SCAN SETTING", Look::Percent, -200, 200, 1, 10)),
      options(cutting + "/PREFEED", enableOptions(), 0),
      options(cutting + "/CUTTING PRIOR", {Text{"COMMAND", "ｺﾏﾝﾄﾞ  "}, Text{"MENU   ", "ﾒﾆｭｰ   "}},
              0),
      options(cutting + "/AUTO ENV.MATCH", enableOptions(), 1),
      temperature(std::string(ids::kPrintHeater), 45, 112, 35),
      temperature(std::string(ids::kDryer), 55, 130, 40),
      media(number(cut + "/FORCE", Look::Force, 30, 300, 5, 135)),
      media(number(cut + "/SPEED", Look::Speed, 1, 30, 1, 17)),
      media(number(cut + "/OFFSET", Look::Offset, 0, 1500, 25, 250)),
      media(number(cut + "/UP-SPEED", Look::Speed, 1, 30, 1, 20)),
  };
  for (Setting& setting : table) {
    if (setting.id == ids::kPreheating) {
      setting.fahrenheitOptions = {setting.options[0], Text{"  86ﾟF "}, setting.options[2]};
    }
  }
  Setting light =
      options("FUNCTION/PRINT LIGHT",
              {Text{"   ON ", "   ｵﾝ "}, Text{"  OFF ", "   ｵﾌ "}, Text{" AUTO ", "  ｵｰﾄ "}}, 2);
  light.pendingColumn = 7;
  table.push_back(light);
  static const int kHeadValues[] = {-105, 5, 15, 0};
  for (const char* set : {"/SETTING NO.1", "/SETTING NO.2"}) {
    for (int head = 0; head < 4; ++head) {
      table.push_back(
          media(number(bidir + "/DETAIL SETTING" + set + "/H" + std::to_string(head + 1),
                       Look::HalfSteps, -200, 200, 5, kHeadValues[head])));
    }
  }
  return table;
}

}  // namespace

const std::vector<Setting>& valueTable() {
  static const std::vector<Setting> table = build();
  return table;
}

const Setting* findValue(std::string_view id) {
  for (const Setting& setting : valueTable()) {
    if (setting.id == id) return &setting;
  }
  return nullptr;
}

}  // namespace sim
