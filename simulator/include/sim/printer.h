#pragma once

// A stand-in for the printer at the far end of the panel link: a state machine with a cursor in a
// menu tree, stored values, covers and a clock, that knows only key packets and notification
// frames. It never knows which operation the app is running.
//
// Thread: not thread-safe; one thread drives it (the test, the harness or the link server).
// Time: virtual. Nothing happens between calls; advance() moves the printer's clock.
// Failure: malformed input is ignored; no call throws.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

using Bytes = std::vector<uint8_t>;

enum class Language { English, Japanese };

// Everything a printer is born with. The defaults are a ZQ-810 with ink type 4, English panel,
// media set up, the new menu and the supported versions.
struct Config {
  std::string model = "ZQ-810";  // also "ZQ-910", "ZQ-710", "ZR-810", "ZR-710", "ZQ2-810", ...
  std::string serial = "ZA12345";
  int inkType = 4;
  Language language = Language::English;
  bool mediaSetUp = true;
  // false: the old menu generation: information page 1 has nothing on line 2, there is no page 2,
  // and the gauge bars sit in other glyph slots.
  bool newMenu = true;
  bool inch = false;             // lengths in inch instead of mm
  bool fahrenheit = false;       // temperatures in F instead of C
  std::string firmware;          // version text, e.g. "2.70"; empty: the model's supported version
  std::string menuVersion;       // e.g. "2.70"; empty: the model's supported version
  std::vector<int> inkLevels;    // percent per slot (4 or 8); empty: all slots 80 %
  int wasteBottle = 30;          // percent full; information page 1 shows it as the drain volume
  double redrawPeriod = 0.5;     // seconds between redraws when nothing happens
  double linkDelay = 0.0;        // seconds each message takes, either way
  double keepAlivePeriod = 5.0;  // seconds between keep-alive frames while connected
  int fragmentSize = 16;         // most display bytes in one text frame (1 to 16)
  int keepAliveMisses = 0;       // unanswered keep-alives after which it drops the link; 0 never
  // false: a key held when the link goes stays held, and the machine keeps moving, until a
  // release packet comes.
  bool releasesKeysOnLinkLoss = true;
};

// The parts of the machine that prompts ask for. Covers and the valve start closed, the head
// height lever low, the drain bottle in.
enum class Cover { Front, Left, Right, Slot };
enum class Lever { Low, Middle, High };

// Error screens that tests can raise. Each one looks and clears as it would on a real panel:
// cover and valve screens by closing that cover or valve, prompts by ENTER, as noted below;
// "never clears" means only clearError() does. Those that blink or alternate do so.
enum class ErrorScreen {
  CancelCropmark,      // ENTER, or PAUSE to carry on
  DryUpWarning,        // alternates with "close cover L"; cleared by closing cover L
  FrontCover,          // opens the front cover; closing it clears
  CoverL,              // opens cover L
  CoverR,              // opens cover R
  CloseTheCover,       // opens the front cover; closing it clears
  PressEnter,          // ENTER
  AvoidingDryUp,       // power off and on
  SetSolCartridge,     // blinks the slots in detail ("1,3"); clearError()
  ChangeSolClLiquid,   // ENTER
  WiperTrayNotFilled,  // ENTER
  CloseWasteValve,     // opens the valve; closing it clears
  SheetSetError,       // clearError() (the operator sets the sheet again)
  PinchRollRight,      // clearError()
  PinchRollLeft,
  PinchRollLower,
  PinchRollPosition,       // detail: the roll number
  SheetNotLoaded,          // clearError() or setMedia(true)
  EndOfSheet,              // clearError() or setMedia(true)
  DataError,               // shows, then returns to the top screen by itself
  HeadHeightHigh,          // setLever(High)
  HeadHeightLow,           // setLever(Low)
  CheckDrainBottle,        // ENTER
  InstallDrainBottle,      // setBottle(true); raising it takes the bottle out
  Finished,                // ENTER
  TimeForMaintenance,      // ENTER
  TimeForWiperReplace,     // ENTER
  RemoveMediaClamps,       // ENTER
  HeatingTimeout,          // ENTER
  CropmarkNotFound,        // ENTER
  AlignPointInvalid,       // ENTER
  WrongCartridge,          // blinks the slots in detail ("2"); clearError()
  SheetTooSmall,           // ENTER
  CantPrintCrop,           // ENTER
  TakeUpSetError,          // clearError()
  OptionDryer,             // clearError()
  CloseSlotCover,          // opens the slot cover; closing it clears
  MotorError,              // alternates with its code (detail, e.g. "0123"); never clears
  ScanMotorError,          // line 2 carries the code in detail when given; never clears
  TemperatureLow,          // never clears
  TemperatureHigh,         // never clears
  MotorProtection,         // ENTER
  PumpProtection,          // ENTER
  ServiceCall,             // line 2 carries the code in detail ("0042"); never clears
  EmptyDrainBottle,        // ENTER
  NowEmpty,                // ENTER
  ChangeClLiquidForWiper,  // ENTER
  CleaningError,           // ENTER
  HeadProtection,          // ENTER
  ChangeNewInkCartridge,   // clearError()
  MidPinchNotSet,          // clearError()
  InkSlotBlinking,         // the ink screen with the slots in detail blinking; clearError()
};

// A job the printer has finished (or cancelled): prints, cuts, cleanings, procedures, reports.
struct Job {
  std::string name;    // English row title that started it, e.g. "TEST PRINT", "NORMAL CL."
  std::string detail;  // the heads a cleaning was given ("A", "B", "AB"), else ""
  bool cancelled = false;
};

class Printer {
 public:
  explicit Printer(const Config& config = {});
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // The link. Frames for the app go to the sink, each one notification frame. The sink is called
  // from inside receive()/advance()/connect(); it may call receive(), which then only queues.
  void setSink(std::function<void(Bytes)> sink);
  // Called when the printer itself drops the link (POWER held, dropLink(), keep-alive lost).
  void setOnDisconnect(std::function<void()> onDisconnect);
  std::string scanKey() const;  // "ZQ-810/ZA12345"
  bool connect();               // false when refused; sends the status frame first
  void disconnect();            // the app closed the link
  bool connected() const;
  void receive(const Bytes& message);  // a 7-byte key packet or the keep-alive answer 0x10

  // The clock. Redraws, timeouts, jobs, the operator and delayed messages all run from here.
  void advance(double seconds);
  double now() const;

  // Faults.
  void raiseError(ErrorScreen screen, std::string detail = {});
  void clearError();
  void dropLink();
  void refuseConnections(bool refuse);
  void setSilent(bool silent);  // sends nothing at all while true
  void setRedrawPeriod(double seconds);
  void setLinkDelay(double seconds);
  void setFragmentSize(int bytes);
  void setGarbled(bool garbled);  // sends malformed frames among the good ones

  // The operator's side of the machine.
  void setCover(Cover cover, bool open);
  void setValve(bool open);
  void setLever(Lever lever);
  void setBottle(bool present);
  void setMedia(bool setUp);
  void powerButton();  // the physical switch: off when on, on when off
  void sleepNow();     // falls asleep as after the sleep interval
  // A key pressed on the panel itself (mask bits as in a key packet: 0x0002 MENU, 0x0080 ENTER...).
  void pressKey(uint16_t keys, int count = 1);
  // With the operator on, whatever a prompt asks (covers, valve, lever, bottle) is done 3 s after
  // it appears. The operator never presses ENTER.
  void setOperator(bool on);

  // Inspection.
  // Display lines as sent: 16 bytes each, Shift-JIS, glyph slots 0 to 7 as bytes 0x00 to 0x07.
  std::string line(int index) const;
  std::string lineUtf8(int index) const;  // for people: katakana as UTF-8, glyphs as '#'
  // Where the panel stands: "" at the top screen; in a list the row under the cursor, else the
  // open screen, both as English titles from the root ("MENU/SUB MENU/SLEEP/INTERVAL"); or
  // "OFF", "ASLEEP", "BANNER", "SETUP n", "ERROR", "JOB <row title>", "INFO n".
  std::string cursor() const;
  // Stored values by the path of English titles, e.g. "FUNCTION/HEATER CONFIG/PRINT",
  // "MENU/SUB MENU/SLEEP/INTERVAL", "MENU/HEAD HEIGHT"; valueNames() lists them all. Numbers are
  // scaled to whole numbers as the panel shows them: percent x 100, bidirectional values x 10
  // (a half step is 5), seconds x 10, blade offset mm x 1000, sheet length m x 10 (feet in
  // inch), temperatures in the panel's unit with 0 for OFF; options are their index in the
  // order the panel walks them (head height: 0 HIGH, 1 LOW, 2 middle). Unknown names give 0.
  int value(std::string_view name) const;
  void setValue(std::string_view name, int value);
  std::vector<std::string> valueNames() const;
  int currentPreset() const;
  // A media value, named as for `value`, as preset `preset` (0 to 7) holds it.
  int presetValue(int preset, std::string_view name) const;
  const std::vector<Job>& finishedJobs() const;
  uint16_t heldKey() const;  // mask of the key held down now, 0 when none
  bool poweredOn() const;
  bool asleep() const;
  int switchOffs() const;  // times switched off since it was made, however briefly
  bool mediaSetUp() const;
  bool coverOpen(Cover cover) const;
  bool valveOpen() const;
  Lever lever() const;
  const Config& config() const;
  // Called whenever the two display lines change (for the console program).
  void setOnDisplay(std::function<void()> onDisplay);
  // Called with each key packet as the printer takes it, before its presses, so that
  // steppedBy() still tells where they land.
  void setOnKeys(std::function<void(const Bytes&)> onKeys);
  // The stored value (named as for `value`) that presses of `keys` step where the panel stands, or
  // empty where they step none: a list, the top screen, an error, a job, a key that moves between
  // columns.
  std::string steppedBy(uint16_t keys) const;
  // The presses that walk a stored value from one end of its range to the other (a temperature
  // from OFF, options from the first to the last), with the panel in inch and F when
  // `inchAndFahrenheit`, else in mm and C; 0 for unknown names.
  int pressesAcross(std::string_view name, bool inchAndFahrenheit) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sim
