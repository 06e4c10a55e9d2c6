// The guided procedures of the maintenance and cleaning menus, step by step, as rows of the
// prompt follower: wiper, knife, tray cleaning, tray draining, drain bottle and manual cleaning.
#include "printer/operations/prompt_follower.h"

namespace printer {

namespace {

// The printer's prompts.
constexpr Prompt kOpenL{field<16>("OPEN COVER L    ", "ｶﾊﾞｰ L ｦ        "),
                        field<16>("                ", "       ｱｹﾃｸﾀﾞｻｲ ")};
constexpr Prompt kCloseL{field<16>("CLOSE COVER L   ", "ｶﾊﾞｰ L ｦ        "),
                         field<16>("                ", "      ﾄｼﾞﾃｸﾀﾞｻｲ ")};
constexpr Prompt kOpenR{field<16>("OPEN COVER R    ", "ｶﾊﾞｰ R ｦ        "),
                        field<16>("                ", "       ｱｹﾃｸﾀﾞｻｲ ")};
constexpr Prompt kCloseR{field<16>("CLOSE COVER R   ", "ｶﾊﾞｰ R ｦ        "),
                         field<16>("                ", "      ﾄｼﾞﾃｸﾀﾞｻｲ ")};
constexpr Prompt kOpenFront{field<16>("OPEN FRONT      ", "ﾌﾛﾝﾄｶﾊﾞｰ ｦ      "),
                            field<16>("          COVER ", "       ｱｹﾃｸﾀﾞｻｲ ")};
constexpr Prompt kCloseFront{field<16>("CLOSE FRONT     ", "ﾌﾛﾝﾄｶﾊﾞｰ ｦ      "),
                             field<16>("          COVER ", "      ﾄｼﾞﾃｸﾀﾞｻｲ ")};
constexpr Prompt kFinished{field<16>("FINISHED?       ", "ｼｭｳﾘｮｳｺﾞ ENTER  "),
                           field<15>("               ", "  ｷｰ ｦ ｵｼﾃｸﾀﾞｻｲ")};
constexpr Prompt kRemoveRail{field<16>("REMOVE CUT      ", "ｶｯﾄ ﾚｰﾙ ｦ       "),
                             field<15>("          RAIL ", "     ﾊｽﾞｼﾃｸﾀﾞｻｲ")};
constexpr Prompt kReplaceRail{field<16>("REPLACE CUT     ", "ｶｯﾄ ﾚｰﾙ ｦ       "),
                              field<15>("          RAIL ", "     ﾄﾘﾂｹﾃｸﾀﾞｻｲ")};
constexpr Prompt kOpenValve{field<16>("OPEN            ", "ﾊｲｴｷ ﾊﾞﾙﾌﾞ ｦ    "),
                            field<16>("    WASTE VALVE ", "       ｱｹﾃｸﾀﾞｻｲ ")};
constexpr Prompt kCloseValve{field<16>("CLOSE           ", "ﾊｲｴｷ ﾊﾞﾙﾌﾞ ｦ    "),
                             field<16>("    WASTE VALVE ", "      ﾄｼﾞﾃｸﾀﾞｻｲ ")};
constexpr Prompt kFilling{field<16>("FILLING LIQUID  ", "ｼﾞｭｳﾃﾝﾁｭｳ..     "), {}};
constexpr Prompt kChangeLiquid{field<16>("CHANGE CL-LIQUID", "ﾜｲﾊﾟｰｾﾝｼﾞｮｳｴｷ ｦ "),
                               field<16>("      FOR WIPER ", "   ｺｳｶﾝ ｼﾃｸﾀﾞｻｲ ")};
constexpr Prompt kProcessing{field<16>("NOW PROCESSING..", "ｼﾊﾞﾗｸ ｵﾏﾁｸﾀﾞｻｲ.."),
                             field<16>("                ", "                ")};
constexpr Prompt kEmptyBottle{field<15>("EMPTY          ", "ﾊｲｴｷ ｦ ｽﾃﾃｸﾀﾞｻｲ"),
                              field<15>("   DRAIN BOTTLE", "               ")};
constexpr Prompt kResetCounter{field<16>("RESET DRAIN     ", "ﾊｲｴｷ ﾉ ｶｳﾝﾄ ｦ   "),
                               field<15>("        COUNTER", "        ﾘｾｯﾄｼﾏｽ")};

// The menu items the procedures start from and end on.
constexpr Field kMaintenance = field<14>("MAINTENANCE   ", "ﾒﾝﾃﾅﾝｽ        ");
constexpr Prompt kItemWiper{kMaintenance, field<15>("REPLACE WIPER  ", "ﾜｲﾊﾟｰ ｺｳｶﾝ     ")};
constexpr Prompt kItemKnife{kMaintenance, field<15>("REPLACE KNIFE  ", "ｶｯﾀｰ ｺｳｶﾝ      ")};
constexpr Prompt kItemTray{kMaintenance, field<15>("TRAY CLEANING  ", "ﾄﾚｲ ｾﾝｼﾞｮｳ     ")};
constexpr Prompt kItemDrainTray{kMaintenance, field<15>("DRAIN TRAY     ", "ﾄﾚｲ ﾊｲｼｭﾂ      ")};
constexpr Prompt kItemBottle{kMaintenance, field<15>("DRAIN BOTTLE   ", "ﾊｲｴｷ ﾎﾞﾄﾙ      ")};
constexpr Prompt kItemManual{field<14>("CLEANING      ", "ｸﾘｰﾆﾝｸﾞ       "),
                             field<15>("MANUAL CL.     ", "ﾏﾆｭｱﾙ          ")};

constexpr KeyPath kConfirm = "E"_keys;

// Index 0 is the start operation, then the steps by number.
constexpr ProcedureStep kWiper[] = {
    {.keys = "M D5 R D11+ap R E"_keys, .results = {{{&kOpenR, 0}}}},
    {.ignore = {ERR_FINISHED},
     .current = &kOpenR,
     .results = {{{&kFinished, 0}}},
     .suppresses = ERR_FINISHED},
    {.keys = kConfirm,
     .ignore = {ERR_FINISHED, ERR_COVER_R},
     .emptiesSuppressed = true,
     .results = {{{&kCloseR, 0}, {&kItemWiper, 1}}}},
    {.ignore = {ERR_COVER_R}, .current = &kCloseR, .results = {{{&kItemWiper, 0}}}},
    {.item = &kItemWiper, .itemKey = kKeyMenu, .endsAtTop = true},
};

constexpr ProcedureStep kKnife[] = {
    {.keys = "M D5 R D11+ap R D E"_keys, .results = {{{&kOpenFront, 0}}}},
    {.ignore = {ERR_FINISHED},
     .current = &kOpenFront,
     .results = {{{&kFinished, 0}}},
     .suppresses = ERR_FINISHED},
    {.keys = kConfirm,
     .ignore = {ERR_FINISHED, ERR_FRONTCOVER},
     .emptiesSuppressed = true,
     .results = {{{&kCloseFront, 0}, {&kItemKnife, 1}}}},
    {.ignore = {ERR_FRONTCOVER}, .current = &kCloseFront, .results = {{{&kItemKnife, 0}}}},
    {.item = &kItemKnife, .itemKey = kKeyMenu, .endsAtTop = true},
};

constexpr ProcedureStep kTrayCleaning[] = {
    {.keys = "M D5 R D11+ap R D2"_keys,
     .ignore = {ERR_COVER_R},
     .item = &kItemTray,
     .results = {{{&kOpenR, 0}, {&kOpenValve, 1}, {&kCloseR, 2}}}},
    {.ignore = {ERR_COVER_R}, .current = &kOpenR, .results = {{{&kOpenValve, 0}, {&kCloseR, 1}}}},
    {.ignore = {ERR_COVER_R}, .current = &kOpenValve, .results = {{{&kCloseR, 0}, {&kOpenR, 1}}}},
    {.ignore = {ERR_COVER_R}, .current = &kCloseR, .results = {{{&kOpenR, 0}}}},
    {.ignore = {ERR_FINISHED},
     .current = &kOpenR,
     .results = {{{&kCloseValve, 0}, {&kFinished, 1}}},
     .suppresses = ERR_FINISHED,
     .suppressOn = 1},
    {.ignore = {ERR_FINISHED},
     .current = &kCloseValve,
     .results = {{{&kFinished, 0}}},
     .suppresses = ERR_FINISHED},
    {.keys = kConfirm,
     .ignore = {ERR_COVER_R, ERR_FILLING_LIQUID, ERR_FINISHED},
     .emptiesSuppressed = true,
     .current = &kFinished,
     .results = {{{&kCloseR, 0}, {&kFilling, 1}}}},
    {.ignore = {ERR_COVER_R, ERR_FILLING_LIQUID, ERR_CHANGE_CL_LIQUID},
     .current = &kCloseR,
     .results = {{{&kFilling, 0}, {&kChangeLiquid, 0}}}},
    {.item = &kItemTray, .itemKey = kKeyMenu, .endsAtTop = true},
};

// Steps 4, 5 and 7 also leave alone the prompt they wait for, or it would stand as an error
// popup and the step could never see it. With cover R already closed, step 5 sees the blank
// moment and then the processing text; it answers 1 on the processing, as step 6 does, so the
// screen it leads to never stands over the blank panel, which would read as a printer gone off.
constexpr ProcedureStep kDrainTray[] = {
    {.keys = "M D5 R D11+ap R D4"_keys,
     .ignore = {ERR_COVER_R},
     .item = &kItemDrainTray,
     .results = {{{&kOpenR, 0}, {&kOpenValve, 1}, {&kCloseR, 2}}}},
    {.ignore = {ERR_COVER_R}, .current = &kOpenR, .results = {{{&kOpenValve, 0}, {&kCloseR, 1}}}},
    {.ignore = {ERR_COVER_R}, .current = &kOpenValve, .results = {{{&kCloseR, 0}, {&kOpenR, 1}}}},
    {.ignore = {ERR_COVER_R}, .current = &kCloseR, .results = {{{&kOpenR, 0}}}},
    {.ignore = {ERR_FINISHED, ERR_COVER_R},
     .current = &kOpenR,
     .results = {{{&kCloseValve, 0}, {&kCloseR, 1}}},
     .suppresses = ERR_FINISHED,
     .suppressOn = 1},
    {.ignore = {ERR_COVER_R, ERR_FINISHED, ERR_POWER, ERR_NOW_PROCESSING},
     .current = &kCloseValve,
     .results = {{{&kCloseR, 0}, {&kProcessing, 1}}}},
    {.ignore = {ERR_COVER_R, ERR_POWER, ERR_NOW_PROCESSING},
     .current = &kCloseR,
     .results = {{{&kProcessing, 0}}}},
    {.ignore = {ERR_NOW_PROCESSING}, .results = {{{&kProcessing, 0}}}},
};

constexpr ProcedureStep kDrainBottle[] = {
    {.keys = "M D5 R D11+ap R D3 E"_keys,
     .ignore = {ERR_EMPTY_DRAIN_BOTTLE},
     .results = {{{&kEmptyBottle, 0}}},
     .suppresses = ERR_EMPTY_DRAIN_BOTTLE},
    {.keys = kConfirm,
     .ignore = {ERR_EMPTY_DRAIN_BOTTLE},
     .emptiesSuppressed = true,
     .results = {{{&kResetCounter, 0}}}},
    {.keys = kConfirm, .item = &kItemBottle, .itemKey = kKeyMenu, .endsAtTop = true},
};

constexpr ProcedureStep kManualCleaning[] = {
    {.keys = "[m: F D R D4] [nm: F R D3] E"_keys, .results = {{{&kOpenL, 0}}}},
    {.current = &kOpenL, .results = {{{&kRemoveRail, 0}}}},
    {.keys = kConfirm,
     .ignore = {ERR_COVER_L},
     .current = &kRemoveRail,
     .results = {{{&kCloseL, 0}, {&kOpenL, 1}}}},
    {.ignore = {ERR_COVER_L}, .current = &kCloseL, .results = {{{&kOpenL, 0}}}},
    {.current = &kOpenL, .results = {{{&kOpenR, 0}}}},
    {.ignore = {ERR_FINISHED},
     .current = &kOpenR,
     .results = {{{&kFinished, 0}}},
     .suppresses = ERR_FINISHED},
    {.keys = kConfirm,
     .ignore = {ERR_COVER_R, ERR_COVER_L, ERR_FINISHED},
     .emptiesSuppressed = true,
     .results = {{{&kCloseR, 0}, {&kCloseL, 1}, {&kOpenL, 2}}}},
    {.ignore = {ERR_COVER_R, ERR_COVER_L},
     .current = &kCloseR,
     .results = {{{&kCloseL, 0}, {&kOpenL, 1}}}},
    {.ignore = {ERR_COVER_L}, .current = &kCloseL, .results = {{{&kOpenL, 0}}}},
    {.current = &kOpenL, .results = {{{&kReplaceRail, 0}}}},
    {.keys = kConfirm, .ignore = {ERR_COVER_L}, .results = {{{&kCloseL, 0}, {&kItemManual, 1}}}},
    {.ignore = {ERR_COVER_L}, .current = &kCloseL, .results = {{{&kItemManual, 0}}}},
    {.item = &kItemManual, .itemKey = kKeyFunction, .endsAtTop = true},
};

template <size_t N>
void runStep(PrinterCtrlPlugin& ctl, const ProcedureStep (&steps)[N], int step, engine::Node* node,
             PrinterCtrlPlugin::Done done) {
  if (step < 1 || step >= static_cast<int>(N))
    return ctl.returnError(node, std::move(done), ERR_UNKNOWN);
  followPrompts(ctl, node, std::move(done), steps[step]);
}

}  // namespace

void PrinterCtrlPlugin::CommandMaintenanceReplaceWiper(Node* node, Done done) {
  followPrompts(*this, node, std::move(done), kWiper[0]);
}
void PrinterCtrlPlugin::CommandMaintenanceReplaceWiperStep(int step, Node* node, Done done) {
  runStep(*this, kWiper, step, node, std::move(done));
}
void PrinterCtrlPlugin::CommandMaintenanceReplaceKnife(Node* node, Done done) {
  followPrompts(*this, node, std::move(done), kKnife[0]);
}
void PrinterCtrlPlugin::CommandMaintenanceReplaceKnifeStep(int step, Node* node, Done done) {
  runStep(*this, kKnife, step, node, std::move(done));
}
void PrinterCtrlPlugin::CommandMaintenanceTrayCleaning(Node* node, Done done) {
  followPrompts(*this, node, std::move(done), kTrayCleaning[0]);
}
void PrinterCtrlPlugin::CommandMaintenanceTrayCleaningStep(int step, Node* node, Done done) {
  runStep(*this, kTrayCleaning, step, node, std::move(done));
}
void PrinterCtrlPlugin::CommandMaintenanceDrainTray(Node* node, Done done) {
  followPrompts(*this, node, std::move(done), kDrainTray[0]);
}
void PrinterCtrlPlugin::CommandMaintenanceDrainTrayStep(int step, Node* node, Done done) {
  runStep(*this, kDrainTray, step, node, std::move(done));
}
void PrinterCtrlPlugin::CommandMaintenanceDrainBottle(Node* node, Done done) {
  followPrompts(*this, node, std::move(done), kDrainBottle[0]);
}
void PrinterCtrlPlugin::CommandMaintenanceDrainBottleStep(int step, Node* node, Done done) {
  runStep(*this, kDrainBottle, step, node, std::move(done));
}
void PrinterCtrlPlugin::CommandManualCleaning(Node* node, Done done) {
  followPrompts(*this, node, std::move(done), kManualCleaning[0]);
}
void PrinterCtrlPlugin::CommandManualCleaningStep(int step, Node* node, Done done) {
  runStep(*this, kManualCleaning, step, node, std::move(done));
}

}  // namespace printer
