#pragma once

// Texts of the screens that are not menu rows: the top screen, the banner, jobs, prompts and the
// set-up screens.
//
// Thread: constants, built on first use.

#include "panel_text.h"

namespace sim::texts {

const Text& setupSheet();      // the top screen without media
const Text& banner();          // line 1 while switching on
const Text& menuLanguage();    // set-up screen 1, line 1 (one text for both languages)
const Text& japaneseOption();  // its two options, line 2 from column 0
const Text& englishOption();
const Text& lengthUnit();  // set-up screen 2, line 1
const Text& millimetre();  // its options, line 2 from column 8
const Text& inchOption();
const Text& temperatureUnit();  // set-up screen 3
const Text& celsius();
const Text& fahrenheit();

// Jobs.
const Text& performing();        // line 1 of a test print or test cut
const Text& testPrintRunning();  // line 2 of a test print
const Text& testCutRunning();    // line 2 of a test cut
const Text& performingCut();     // line 1 of a test cut
const Text& canceling();         // line 1 while a print is being cancelled
const Text& sheetCutting();      // line 1 of the sheet cut
const Text& cleaningRunning();   // line 1 of a cleaning
const Text& circulating();       // line 1 of ink circulation
const Text& processing();        // line 1 of damper cleaning and draining
const Text& filling();           // line 1 of filling after tray cleaning
const Text& cancelPrompt1();     // the pause prompt
const Text& cancelPrompt2();

// Procedure prompts, each two whole lines.
struct Prompt {
  Text top;
  Text bottom;
};
const Prompt& openCoverL();
const Prompt& closeCoverL();
const Prompt& openCoverR();
const Prompt& closeCoverR();
const Prompt& openFront();
const Prompt& closeFront();
const Prompt& finished();
const Prompt& removeRail();
const Prompt& replaceRail();
const Prompt& openValve();
const Prompt& closeValve();
const Prompt& emptyBottle();
const Prompt& resetCounter();

}  // namespace sim::texts
