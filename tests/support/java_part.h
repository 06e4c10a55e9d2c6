// The app's Java part as the harness plays it: the four classes of tarnwick/pocketdeck as C++
// functions on the fake JNI table. BTLEPlugin talks to stand-in printers held in memory and calls
// back through the real natives from its own "thread" (JavaThread), later, as a Bluetooth stack
// does; the other three record what the app asked for.
//
// Ownership: the harness owns it; printers are not owned and must outlive it.
// Thread: the harness's one thread.
#pragma once

#include <jni.h>

#include <functional>
#include <string>
#include <vector>

#include "support/fake_jni.h"
#include "support/java_thread.h"

namespace sim {
class Printer;
}

namespace harness {

struct IndicatorState {
  bool shown = false;
  std::string text;
  int shows = 0;  // how often it was brought up
};

struct PlatformSettings {
  int isTablet = 0;  // as Java answers: above 0 is a tablet
  std::string model = "Harness phone";
};

class JavaPart {
 public:
  JavaPart(fakejni::Jvm& jvm, JavaThread& thread);
  ~JavaPart();

  // A printer within reach; scans report printers in the order they were added.
  void addPrinter(sim::Printer& printer);
  // Seconds the Bluetooth side takes to report a scan, a connection or a disconnect.
  double reportDelay = 0;
  // Off: startDevice reports "not ready".
  bool bluetoothOn = true;
  // Off: the close of a link that a new connection replaced goes unreported, as a Bluetooth
  // stack may say nothing of a connection it was asked to give up for another.
  bool reportsReplacedCloses = true;

  IndicatorState indicator;
  // Every text the indicator has shown that is a key in place of its text, however briefly; only
  // those, so that a long run's record stays small.
  std::vector<std::string> indicatorRawKeys;
  PlatformSettings platform;

  // What the app handed to BTLEPlugin.
  std::string serviceId;
  std::vector<std::string> characteristicIds;
  jlong delegateHandle = 0;
  // Every message that SendData passed on, oldest first.
  std::vector<std::vector<uint8_t>> sent;
  // When the app asked to connect to a printer within reach, oldest first.
  std::vector<double> connectTimes;
  // Connections asked for while another link was still connecting or up, which they close.
  int replacedLinks = 0;
  // Disconnects the app asked for (and when, oldest first), and links that the printer itself
  // dropped.
  int disconnectRequests = 0;
  std::vector<double> disconnectTimes;
  // Called at each disconnect request, once it is counted.
  std::function<void()> onDisconnect;
  int printerDrops = 0;
  // The key of the printer that is connected now, or empty.
  std::string connectedKey() const;

 private:
  struct Link;
  void defineBtle();
  void defineServices();
  void status(int code);  // after the report delay
  void statusNow(int code);
  void notify(std::vector<uint8_t> frame);
  void drop(bool report);
  int find(const std::string& key) const;

  fakejni::Jvm& jvm_;
  JavaThread& thread_;
  std::vector<sim::Printer*> printers_;
  int current_ = -1;  // index of the printer being connected or connected
  bool connected_ = false;
  unsigned generation_ = 0;  // tells the frames of an old connection from the current one's
};

// Shift-JIS as the phone's Java part decodes it: ASCII, half-width katakana and double-byte
// characters; what cannot be decoded becomes U+FFFD.
std::u16string decodeShiftJis(const std::vector<uint8_t>& bytes);

}  // namespace harness
