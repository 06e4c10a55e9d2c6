// The printer's error states, read off its panel display. Turns the two current display lines
// (and the two before them, to see what blinks) into one code of a fixed set, with a detail (the
// blinking cartridge slots, a service code, a remaining time), and gives each code its name, its
// type and its message for the user.
//
// Ownership: owned by the controller. Thread: engine thread only.
// Failure: a display that matches nothing is ERR_UNKNOWN; a message whose detail was not read is
// null.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "printer/panel_text.h"

namespace printer {

// Result codes of the recogniser and of every operation. Below kLowestSuccess they are errors or
// panel states; 0 and above are successes or values read.
enum ErrorCodes : int {
  ERR_OK = 0,
  ERR_CLEAR_ERROR = 1,
  ERR_UNKNOWN = -20000,
  ERR_UNSETUP = -19999,
  ERR_SETUP = -19998,
  ERR_CROPMARK = -19997,
  ERR_PAUSE_CANCEL = -19996,
  ERR_POWER = -19995,
  ERR_SLEEP = -19994,
  ERR_PRIVATE_DAMAGE_HEAD = -19993,
  ERR_FRONTCOVER = -19992,
  ERR_COVER_L = -19991,
  ERR_COVER_R = -19990,
  ERR_CLOSECOVER = -19989,
  ERR_PRESSENTER = -19988,
  ERR_AVOIDING_DRYUP = -19987,
  ERR_INK = -19986,
  ERR_SOLCRT = -19985,
  ERR_CHANGE_SOLCL = -19984,
  ERR_WIPER_TRAY = -19983,
  ERR_CLOSE_WASTE_VALVE = -19982,
  ERR_SHEET_SSET = -19981,
  ERR_PRIVATE_PINCHROLL = -19980,
  ERR_PINCHROLL_RIGHT = -19979,
  ERR_PINCHROLL_LEFT = -19978,
  ERR_PINCHROLL_RIGHT_POS = -19977,
  ERR_SHEET_NOT_LOADED = -19976,
  ERR_ENDOF_SHEET = -19975,
  ERR_PINCHROLL_LOWER = -19974,
  ERR_DATA_ERROR = -19973,
  ERR_HEAD_HEIGHT_HIGH = -19972,
  ERR_HEAD_HEIGHT_LOW = -19971,
  ERR_CHECK_DRAIN_BOTTLE = -19970,
  ERR_INSTALL_DRAIN_BOTTLE = -19969,
  ERR_FINISHED = -19968,
  ERR_MAINTENANCE = -19967,
  ERR_WIPER_REPLACE = -19966,
  ERR_FELT_REPLACE = -19965,
  ERR_REMOVE_MEDIACLAMPS = -19964,
  ERR_HEATING_TIMEOUT = -19963,
  ERR_CROPMARK_NOT_FOUND = -19962,
  ERR_ALIGN_POINT = -19961,
  ERR_WRONG_CARTRIDGE = -19960,
  ERR_SHEET_TOO_SMALL = -19959,
  ERR_CANT_PRINT_CROP = -19958,
  ERR_TU_SET_ERROR = -19957,
  ERR_OPTION_DRYER = -19956,
  ERR_CLOSE_SLOT_COVER = -19955,
  ERR_MOTOR_ERROR = -19954,
  ERR_PRIVATE_SCAN_ERROR = -19953,
  ERR_TEMPERATURE_LOW = -19952,
  ERR_TEMPERATURE_HIGH = -19951,
  ERR_MOTOR_PROTECTION = -19950,
  ERR_PUMP_PROTECTION = -19949,
  ERR_SERVICE_CALL = -19948,
  ERR_DISCONNECTED = -19947,
  ERR_EMPTY_DRAIN_BOTTLE = -19946,
  ERR_EMPTY_DRAIN_BOTTLE_CONFIRM = -19945,
  ERR_CLEANING = -19944,
  ERR_HEATING = -19943,
  ERR_FILLING_LIQUID = -19942,
  ERR_NOW_PROCESSING = -19941,
  ERR_CHANGE_CL_LIQUID = -19940,
  ERR_CLEANING_ERROR = -19939,
  ERR_HEAD_PROTECTION_ACTIVATED = -19938,
  ERR_CIRCULATING_INK = -19937,
  ERR_CHANGE_NEW_INK_CARTRIDGE = -19936,
  ERR_SHEET_SET_PINCH_MIDDLE = -19935,
};

inline constexpr int kLowestSuccess = -19934;
constexpr bool isError(int code) { return code < kLowestSuccess; }

// Types of getErrorCodeType.
enum ErrorType : int { kTypeError = 0, kTypeFatal = 1, kTypeActivity = 2, kTypeNoRow = 3 };

class ErrorCode {
 public:
  struct Owner {
    std::function<int()> connectState;  // 2 when connected
    std::function<int()> inkSlots;      // 4 or 8
  };
  // The user's text for a message key.
  using Localize = std::function<std::string(const char* key)>;

  ErrorCode(Owner owner, Localize localize);
  virtual ~ErrorCode() = default;

  int checkErrorCode(const PanelLine& line1, const PanelLine& line2, const PanelLine& previousLine1,
                     const PanelLine& previousLine2, bool showProgress);
  // The prompt the previous display showed, for the dry-up warning that alternates with it.
  int checkSecondErrorCode(const PanelLine& previousLine1, const PanelLine& previousLine2) const;
  bool checkErrInk(const PanelLine& line1, const PanelLine& line2, const PanelLine& previousLine1,
                   const PanelLine& previousLine2);
  static bool isSetupMode(const PanelLine& line2);

  static int getErrorCodeType(int code);
  const char* getErrorString(int code);
  // The message with its placeholder filled from the last check's detail; null when that detail
  // is needed and was not read.
  const char* getErrorMessage(int code);
  // The message of a code whose detail was not read, without the bracketed part that holds it
  // ("A motor error occurred. Switch..."); empty when the detail does not stand in brackets.
  std::string getErrorMessageWithoutDetail(int code) const;
  std::vector<int> getInkErrorCartridge() const { return inkError_; }
  std::string getMediaWidth() const { return mediaWidth_; }
  const std::string& detail() const { return detail_; }
  void setIgnoreError(std::vector<int> codes) { ignoreList_ = std::move(codes); }

  // Set by the printer's power-off notice: a blank display is then sleep, not power.
  bool powerOffFlag = false;

 private:
  void readCartridgeDetail(const PanelLine& line2, const PanelLine& previousLine2);
  void readCodeDetail(const PanelLine& line, int from, int count);

  Owner owner_;
  Localize localize_;
  std::string detail_;
  std::string message_;
  std::vector<int> inkError_;
  std::vector<int> ignoreList_;
  std::string errorName_;
  std::string mediaWidth_;
};

}  // namespace printer
