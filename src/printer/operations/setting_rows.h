// Every setting that is one number, as one row: everything the controller, the self-test and the
// tests know of it. A row is
//
//   X(Name, "where it sits in the printer's menu", unit, models, (values), (other-unit values),
//     self-test, walk...)
//
// - Name gives the controller's CommandSettingGetName / CommandSettingSetName (system settings) or
//   CommandMediaSetupGetName / CommandMediaSetupSetName (media settings).
// - The menu place, in the printer's own words ("MENU/SUB MENU/TEST PRINT POS"), says what the key
//   path walks to; the tests find the value the printer stored under it.
// - unit: kNoUnit, or kLengthUnit / kTemperatureUnit when the numbers written depend on the
//   printer's unit. values are written in mm or °C, the other-unit values in inch or °F; () for
//   the same values in both.
// - models: kEveryModel, or kAutoPinchModels for a row the other models' menus do not have.
// - values: what the tests write and read back, in order; each lies in the walk's range, so a
//   printer that stores what it is sent answers each read with it.
// - self-test: what the Bluetooth self-test writes and reads back, in the order of the rows:
//   kSelfTested for the row's values, selfTest(...) for values of its own, kNotSelfTested to
//   leave the row out. A complete run leaves each setting it runs at the last of those values.
// - walk: the fields of the row's ValueSetting (value_setting.h): key path, panel title, read,
//   range, step. They are read where the walks are defined (settings.cpp, media_setup.cpp), next
//   to the panel words and reads they name.
//
// A new setting is a new row here, and nothing else in the controller, the self-test or the
// operation tests; a row the self-test runs also gets its line in the self-test's table test,
// which holds the self-test to its own rows, order and values.
#pragma once

// clang-format off
#define POCKETDECK_SYSTEM_SETTINGS(X) \
  X(TestPrintPos, "MENU/SUB MENU/TEST PRINT POS", kNoUnit, kEveryModel, (1, 0), (), \
    kSelfTested, \
    .path = "M D5 R1 D12+ap R1"_keys, \
    .title = panelText<14>("TEST PRINT POS", "ﾃｽﾄ ﾌﾟﾘﾝﾄ ｲﾁ  "), \
    .read = words<kTestPrintPos>, \
    .readPending = words<kTestPrintPosSet>, \
    .step = StepKeys::kToggle, \
    .confirmColumn = 8) \
  X(FullWidth, "MENU/SUB MENU/FULL WIDTH S", kNoUnit, kEveryModel, (0, 1, 2, 0, 2, 1), (), \
    kSelfTested, \
    .path = "M D5 R1 D3 R1"_keys, \
    .title = panelText<14>("FULL WIDTH S  ", "ﾃｲﾊﾊﾞ ｲﾝｻﾂ    "), \
    .read = words<kFullWidth>, \
    .readPending = words<kFullWidthLater>, \
    .readStored = words<kFullWidth>, \
    .step = StepKeys::kCycle, \
    .range = {0, 2}, \
    .confirmColumn = 8) \
  X(PreHeating, "MENU/HEATER MENU/PREHEATING", kNoUnit, kEveryModel, (0, 1, 2, 0, 2, 1), (), \
    kSelfTested, \
    .path = "M D7 R1 D1 R1"_keys, \
    .title = panelText<14>("PREHEATING    ", "ﾋｰﾀｰ ｱｲﾄﾞﾘﾝｸﾞ "), \
    .read = preHeatingRead, \
    .readPending = preHeatingLater, \
    .readStored = preHeatingRead, \
    .step = StepKeys::kCycle, \
    .range = {0, 2}, \
    .confirmColumn = 8) \
  X(ScanInterval, "MENU/SUB MENU/SCAN INTERVAL", kNoUnit, kEveryModel, (100, 59, 37, 0), (), \
    kSelfTested, \
    .path = "M D5 R1 D1 R1"_keys, \
    .title = panelText<14>("SCAN INTERVAL ", "ｽｷｬﾝ ｶﾝｿｳ ｼﾞｶﾝ"), \
    .read = scanInterval, \
    .range = {0, 100}) \
  X(EdgeDetection, "MENU/SUB MENU/EDGE DETECTION", kNoUnit, kEveryModel, (0, 1), (), \
    kSelfTested, \
    .path = "M D5 R2"_keys, \
    .title = panelText<14>("EDGE DETECTION", "ｴｯｼﾞ ｹﾝｼｭﾂ    "), \
    .read = words<kEnableDisable>, \
    .readPending = words<kEnableElse0>, \
    .step = StepKeys::kToggle) \
  X(VacuumPower, "MENU/SUB MENU/VACUUM POWER", kNoUnit, kEveryModel, (0, 100, 50, 110), (), \
    kSelfTested, \
    .path = "M D5 R1 D2 R1"_keys, \
    .title = panelText<14>("VACUUM POWER  ", "ｷｭｳﾁｬｸﾘｮｸ ｾｯﾃｲ"), \
    .read = vacuumPower, \
    .stepSize = 10, \
    .range = {0, 110}) \
  X(MediaRelease, "MENU/SUB MENU/MEDIA RELEASE", kNoUnit, kEveryModel, (1, 0), (), \
    kSelfTested, \
    .path = "M D5 R1 D5 R1"_keys, \
    .title = panelText<14>("MEDIA RELEASE ", "ﾊﾘﾂｷ ﾎﾞｳｼ     "), \
    .read = words<kEnableElse0>, \
    .step = StepKeys::kToggle) \
  X(AutoMiddlePinch, "MENU/SUB MENU/AUTO M.PINCH", kNoUnit, kAutoPinchModels, (1, 0), (), \
    kNotSelfTested, \
    .path = "M D5 R1 D6 R1"_keys, \
    .title = panelText<14>("AUTO M.PINCH  ", "ｵｰﾄ ﾐﾄﾞﾙﾋﾟﾝﾁ  "), \
    .read = words<kEnableElse0>, \
    .step = StepKeys::kToggle) \
  X(EmptyMode, "MENU/SUB MENU/INK CONTROL/EMPTY MODE", kNoUnit, kEveryModel, (1, 0), (), \
    kSelfTested, \
    .path = "M D5 R1 D10+ap R2"_keys, \
    .title = panelText<14>("EMPTY MODE    ", "ｴﾝﾌﾟﾃｨｰ ﾓｰﾄﾞ  "), \
    .read = words<kEmptyMode>, \
    .readPending = words<kEmptyModeSet>, \
    .step = StepKeys::kToggle, \
    .range = {0, 1}) \
  X(SleepInterval, "MENU/SUB MENU/SLEEP/INTERVAL", kNoUnit, kEveryModel, (120, 15, 30), (), \
    kSelfTested, \
    .path = "M D5 R1 D8+ap R2"_keys, \
    .title = panelText<14>("INTERVAL      ", "ｼﾞｶﾝ          "), \
    .read = integerAt, \
    .stepSize = 15, \
    .range = {15, 120}) \
  X(SheetRemainSetLength, "MENU/SHEET REMAIN/SET LENGTH", kLengthUnit, kEveryModel, \
    (999, 773, 319, 0), (), kSelfTested, \
    .path = "M D9 R1 D1 R1"_keys, \
    .title = panelText<14>("SET LENGTH    ", "ｻﾞﾝﾘｮｳ ｾｯﾃｲ   "), \
    .read = sheetLength, \
    .range = {0, 999}, \
    .stepTimeout = kLongWait) \
  X(SheetRemainAutoDisplay, "MENU/SHEET REMAIN/AUTO DISPLAY", kNoUnit, kEveryModel, (1, 0), (), \
    kSelfTested, \
    .path = "M D9 R1 D2 R1"_keys, \
    .title = panelText<14>("AUTO DISPLAY  ", "ｾｯﾄｱｯﾌﾟｼﾞ ｾｯﾃｲ"), \
    .read = words<kEnableDisable>, \
    .readPending = words<kEnableElse0>, \
    .step = StepKeys::kToggle) \
  X(PrintLight, "FUNCTION/PRINT LIGHT", kNoUnit, kEveryModel, (0, 1, 2, 1, 0, 2), (), \
    kSelfTested, \
    .path = "[nm: F D3 R1] [m: F D5 R1]"_keys, \
    .title = panelText<14>("PRINT LIGHT   ", "ﾌﾟﾘﾝﾄﾗｲﾄ      "), \
    .read = words<kPrintLight>, \
    .readPending = words<kPrintLightLater>, \
    .readStored = words<kPrintLight>, \
    .step = StepKeys::kPrintLight, \
    .pendingColumn = 7, \
    .exitKey = kKeyFunction) \
  X(CuttingPrefeed, "MENU/CUTTING MENU/PREFEED", kNoUnit, kEveryModel, (1, 0), (), \
    kSelfTested, \
    .path = "M D10 R1 D3 R1"_keys, \
    .title = panelText<14>("PREFEED       ", "ｻｷｵｸﾘ         "), \
    .read = words<kEnableDisable>, \
    .readPending = words<kEnableElse0>, \
    .step = StepKeys::kToggle) \
  X(CuttingPrior, "MENU/CUTTING MENU/CUTTING PRIOR", kNoUnit, kEveryModel, (1, 0), (), \
    kSelfTested, \
    .path = "M D10 R1 D4 R1"_keys, \
    .title = panelText<14>("CUTTING PRIOR ", "ｶｯﾄｾｯﾃｲ ﾕｳｾﾝ  "), \
    .read = words<kCuttingPrior>, \
    .readPending = words<kCuttingPriorSet>, \
    .step = StepKeys::kToggle, \
    .range = {0, 1}) \
  X(CuttingAutoEnvMatch, "MENU/CUTTING MENU/AUTO ENV.MATCH", kNoUnit, kEveryModel, (0, 1), (), \
    kSelfTested, \
    .path = "M D10 R1 D5 R1"_keys, \
    .title = panelText<14>("AUTO ENV.MATCH", "ｼﾞﾄﾞｳｶﾝｷｮｳﾎｾｲ "), \
    .read = words<kEnableDisable>, \
    .readPending = words<kEnableElse0>, \
    .step = StepKeys::kToggle)

#define POCKETDECK_MEDIA_SETTINGS(X) \
  X(PrintHeater, "FUNCTION/HEATER CONFIG/PRINT", kTemperatureUnit, kEveryModel, \
    (0, 45, 30, 40), (0, 86, 92, 112, 102, 86, 104), kSelfTested, \
    .path = "[m: F D3 R2] [nm: F D1 R2]"_keys, \
    .title = panelText<14>("PRINT         ", "ﾌﾟﾘﾝﾄﾋｰﾀ      "), \
    .read = temperatureAt, \
    .step = StepKeys::kTemperature, \
    .range = {.inUnit = heaterRange, .unitEntry = kTemperatureEntry}, \
    .exitKey = kKeyFunction, \
    .titleGuarded = false) \
  X(Dryer, "FUNCTION/HEATER CONFIG/DRYER", kTemperatureUnit, kEveryModel, \
    (0, 55, 30, 50), (0, 86, 92, 130, 102, 86, 112), kSelfTested, \
    .path = "[m: F D3 R D1 R] [nm: F D1 R D1 R]"_keys, \
    .title = panelText<14>("DRYER         ", "ﾄﾞﾗｲﾔｰ        "), \
    .read = temperatureAt, \
    .step = StepKeys::kTemperature, \
    .range = {.inUnit = dryerRange, .unitEntry = kTemperatureEntry}, \
    .exitKey = kKeyFunction, \
    .titleGuarded = false) \
  X(CalibrationSetting, "MENU/CALIBRATION/SETTING", kNoUnit, kEveryModel, \
    (-500, -5, -35, 5, 35, 500, 0), (), kSelfTested, \
    .path = "M D3 R D1 R"_keys, \
    .title = panelText<14>("SETTING       ", "ｾｯﾃｲ          "), \
    .read = feedCalibration, \
    .step = StepKeys::kDirect, \
    .stepSize = 5, \
    .range = {-500, 500}) \
  X(AdjustBiDirSimpleSetting, "MENU/ADJUST BI-DIR./SIMPLE SETTING", kNoUnit, kEveryModel, \
    (5, -5, 15, -15, -200, 200, 0), (), kSelfTested, \
    .path = "M D2 R D1 R"_keys, \
    .title = panelText<14>("SIMPLE SETTING", "ｶﾝｲ ｾｯﾃｲ      "), \
    .read = halfStepAt, \
    .step = StepKeys::kDirect, \
    .stepSize = 5, \
    .range = {-200, 200}) \
  X(CutConfigForce, "FUNCTION/CUT CONFIG/FORCE", kNoUnit, kEveryModel, (30, 300, 50), (), \
    kSelfTested, \
    .path = "[m: F D4 R D1 R] [nm: F D2 R2]"_keys, \
    .title = panelText<14>("FORCE         ", "ｶｯﾀｰｱﾂ        "), \
    .read = force, \
    .stepSize = 5, \
    .range = {30, 300}, \
    .exitKey = kKeyFunction) \
  X(CutConfigSpeed, "FUNCTION/CUT CONFIG/SPEED", kNoUnit, kEveryModel, (1, 30), (), \
    kSelfTested, \
    .path = "[m: F D4 R D2 R] [nm: F D2 R D1 R]"_keys, \
    .title = panelText<14>("SPEED         ", "ｿｸﾄﾞ          "), \
    .read = speed, \
    .step = StepKeys::kDirect, \
    .range = {1, 30}, \
    .exitKey = kKeyFunction) \
  X(CutConfigOffset, "FUNCTION/CUT CONFIG/OFFSET", kNoUnit, kEveryModel, \
    (0, 100, 175, 1500, 250), (), kSelfTested, \
    .path = "[m: F D4 R D3 R] [nm: F D2 R D2 R]"_keys, \
    .title = panelText<14>("OFFSET        ", "ｵﾌｾｯﾄ         "), \
    .read = offset, \
    .step = StepKeys::kDirect, \
    .stepSize = 25, \
    .range = {0, 1500}, \
    .exitKey = kKeyFunction) \
  X(CutConfigUpSpeed, "FUNCTION/CUT CONFIG/UP-SPEED", kNoUnit, kEveryModel, (1, 30), (), \
    kSelfTested, \
    .path = "[m: F D4 R D4 R] [nm: F D2 R D3 R]"_keys, \
    .title = panelText<14>("UP-SPEED      ", "UPｿｸﾄﾞ        "), \
    .read = speed, \
    .step = StepKeys::kDirect, \
    .range = {1, 30}, \
    .exitKey = kKeyFunction) \
  X(FeedForDry, "MENU/HEATER MENU/FEED FOR DRY", kNoUnit, kEveryModel, (1, 0, 2), (), \
    selfTest(1, 0), \
    .path = "M D7 R2"_keys, \
    .title = panelText<14>("FEED FOR DRY  ", "ｲﾝｻﾂｺﾞ ｶﾝｿｳｵｸﾘ"), \
    .read = words<kFeedForDry>, \
    .step = StepKeys::kDownPresses, \
    .range = {0, 2}) \
  X(DryingTime, "MENU/HEATER MENU/DRYING TIME", kNoUnit, kEveryModel, (60, 0), (), \
    kSelfTested, \
    .path = "M D7 R [noh: D2] [!noh: D4] R"_keys, \
    .title = panelText<14>("DRYING TIME   ", "ｶﾝｿｳｼﾞｶﾝ      "), \
    .read = integerAt, \
    .range = {0, 60}) \
  X(DryingTimePandC, "MENU/HEATER MENU/DRY TIME P&C", kNoUnit, kEveryModel, (17, 0), (), \
    kNotSelfTested, \
    .path = "M D7 R [noh: D3] [!noh: D5] R"_keys, \
    .title = panelText<14>("DRY TIME P&C  ", "ｶﾝｿｳｼﾞｶﾝ P&C  "), \
    .read = integerAt, \
    .range = {0, 60}) \
  X(CuttinCalibrationFeed, "MENU/CUTTING MENU/CALIBRATION/FEED SETTING", kNoUnit, kEveryModel, \
    (-200, 1, -3, 200, 0), (), kSelfTested, \
    .path = "M D10 R D2 R2"_keys, \
    .title = panelText<14>("FEED SETTING  ", "FEEDｾｯﾃｲ      "), \
    .read = cuttingCalibration, \
    .range = {-200, 200}) \
  X(CuttinCalibrationScan, "MENU/CUTTING MENU/CALIBRATION/SCAN SETTING", kNoUnit, kEveryModel, \
    (-200, 200, 0), (), kSelfTested, \
    .path = "M D10 R D2 R D1 R"_keys, \
    .title = panelText<14>("SCAN SETTING  ", "SCANｾｯﾃｲ      "), \
    .read = cuttingCalibration, \
    .range = {-200, 200})
// clang-format on
