/*
 * Registers the Java methods the app calls and answers them through the app's own native
 * functions. Bluetooth requests return at once, and their outcome follows from tasks queued on
 * `thread_`. There is one link at a time, described by `current_`, `connected_` and `generation_`;
 * queued connects, sends and notifications remember the generation they began in and do nothing
 * once `drop` has raised it. The indicator, platform and text conversion methods finish within the
 * call.
 */
#include "support/java_part.h"

#include <iconv.h>

#include "engine/missing.h"
#include "printer/bridge/btle_natives.h"
#include "sim/printer.h"

namespace harness {

namespace {
constexpr const char* kBtle = "tarnwick/pocketdeck/BTLEPlugin";
constexpr int kConnectFailed = 0, kSearchDone = 2, kDisconnected = 9, kReady = 10, kNotReady = 11;
constexpr int kStateConnecting = 1, kStateConnected = 2;

jvalue none() { return jvalue{}; }
jvalue boolean(bool b) {
  // Zeroing the union first matters, because `z` fills just one of its bytes.
  jvalue v{};
  v.z = b;
  return v;
}
jvalue integer(jint i) {
  jvalue v{};
  v.i = i;
  return v;
}
jvalue object(jobject o) {
  jvalue v{};
  v.l = o;
  return v;
}
}  // namespace

JavaPart::JavaPart(fakejni::Jvm& jvm, JavaThread& thread) : jvm_(jvm), thread_(thread) {
  defineBtle();
  defineServices();
}

JavaPart::~JavaPart() {
  // The printers outlive this object and their call-backs capture it, so they are unhooked here.
  for (sim::Printer* p : printers_) {
    p->setSink(nullptr);
    p->setOnDisconnect(nullptr);
  }
}

void JavaPart::addPrinter(sim::Printer& printer) {
  // The index stays valid for the call-backs because `printers_` only grows.
  int index = static_cast<int>(printers_.size());
  printers_.push_back(&printer);
  printer.setSink([this, index](sim::Bytes frame) {
    if (index == current_ && connected_) notify(std::move(frame));
  });
  printer.setOnDisconnect([this, index] {
    // `drop` sets `current_` to -1, so a second report from the same printer is neither counted
    // nor passed on.
    if (index != current_) return;
    ++printerDrops;
    drop(true);
  });
}

std::string JavaPart::connectedKey() const {
  return connected_ ? printers_[current_]->scanKey() : std::string();
}

int JavaPart::find(const std::string& key) const {
  // With duplicate keys the printer added first is found; -1 means none is within reach.
  for (size_t i = 0; i < printers_.size(); ++i)
    if (printers_[i]->scanKey() == key) return static_cast<int>(i);
  return -1;
}

void JavaPart::status(int code) {
  thread_.after(reportDelay, [this, code] { statusNow(code); });
}

void JavaPart::statusNow(int code) {
  // The delegate handle is read when the call-back runs, so one set after the status was queued is
  // the one used.
  jvm_.javaFrame([&](JNIEnv* env) {
    Java_tarnwick_pocketdeck_BTLEPlugin_nativeStatusCallback(env, nullptr, delegateHandle, code);
  });
}

void JavaPart::notify(std::vector<uint8_t> frame) {
  // Frames travel with the printer's own link delay; here they only wait for the Java thread.
  thread_.after(0, [this, frame = std::move(frame), generation = generation_] {
    // Frames of a closed link are discarded even if the same printer is connected again: one
    // queued in generation 3 is stale once `drop` has made it 4.
    if (generation != generation_ || !connected_) return;
    jvm_.javaFrame([&](JNIEnv* env) {
      Java_tarnwick_pocketdeck_BTLEPlugin_nativeNotifyCallback(env, nullptr, delegateHandle,
                                                               jvm_.newByteArray(frame));
    });
  });
}

void JavaPart::drop(bool report) {
  // Raising the generation cancels the old link's queued work. The printer itself is not told
  // here; callers that close a live link call its `disconnect` first.
  ++generation_;
  current_ = -1;
  connected_ = false;
  if (report) status(kDisconnected);
}

void JavaPart::defineBtle() {
  auto text = [this](const fakejni::Args& a) { return jvm_.textUtf8(a[0].l); };
  jvm_.defineMethod(kBtle, "setServiceUDID", "(Ljava/lang/String;)V",
                    [this, text](const fakejni::Args& a) {
                      serviceId = text(a);
                      return none();
                    });
  jvm_.defineMethod(kBtle, "setCharacteristicUDID", "(Ljava/lang/String;)V",
                    [this, text](const fakejni::Args& a) {
                      characteristicIds.push_back(text(a));
                      return none();
                    });
  jvm_.defineMethod(kBtle, "setDelegate", "(J)V", [this](const fakejni::Args& a) {
    delegateHandle = a[0].j;
    return none();
  });
  jvm_.defineMethod(kBtle, "startDevice", "()Z", [this](const fakejni::Args&) {
    // The return value is true even with Bluetooth off; the status that follows carries the real
    // answer.
    status(bluetoothOn ? kReady : kNotReady);
    return boolean(true);
  });
  jvm_.defineMethod(kBtle, "Search", "()V", [this](const fakejni::Args&) {
    thread_.after(reportDelay, [this] {
      // Each printer gets its own Java frame, which frees its key string before the next one is
      // made.
      for (sim::Printer* p : printers_) {
        jvm_.javaFrame([&](JNIEnv* env) {
          Java_tarnwick_pocketdeck_BTLEPlugin_nativeSetPeripheralList(
              env, nullptr, jvm_.newStringUtf8(p->scanKey()));
        });
      }
      // The scan has already waited for `reportDelay`, so the end is reported directly, after the
      // last printer.
      statusNow(kSearchDone);
    });
    return none();
  });
  jvm_.defineMethod(kBtle, "Connect", "(Ljava/lang/String;)Z",
                    [this, text](const fakejni::Args& a) {
                      int index = find(text(a));
                      // An unknown key is refused before anything changes: no status follows and
                      // an existing link stays up.
                      if (index < 0) return boolean(false);
                      connectTimes.push_back(thread_.now());
                      // The link it replaces, up or still connecting, is closed and reported
                      // as disconnected, as the phone's Java part does.
                      if (current_ >= 0) {
                        ++replacedLinks;
                        if (connected_) printers_[current_]->disconnect();
                        drop(reportsReplacedCloses);
                      }
                      // This has to follow `drop`, which resets the index. Until `connected_` is
                      // set, the link counts as connecting.
                      current_ = index;
                      // The generation is captured after any `drop`, so it belongs to the new
                      // link. If A is asked for in generation 0 and B follows before the delay is
                      // over, the generation becomes 1: A's task gives up and B's goes on.
                      thread_.after(reportDelay, [this, index, generation = generation_] {
                        if (generation != generation_) return;
                        // The printer's status frame comes out of connect(), so the link counts
                        // as up before it is asked.
                        connected_ = true;
                        if (!printers_[index]->connect()) {
                          // The link was marked as up too early, so it is taken back without a
                          // disconnect status; the app hears of the failed connection alone.
                          drop(false);
                          statusNow(kConnectFailed);
                        }
                      });
                      return boolean(true);
                    });
  jvm_.defineMethod(kBtle, "Disconnect", "(Ljava/lang/String;)V",
                    [this, text](const fakejni::Args& a) {
                      // Like the real Java part, the link closes on the thread that writes, after
                      // the messages sent before it. Java always reports a disconnect request, so
                      // the app's done function runs.
                      ++disconnectRequests;
                      disconnectTimes.push_back(thread_.now());
                      if (onDisconnect) onDisconnect();
                      // The key is copied out now because the argument's reference ends with the
                      // call. The link is looked up by that key when the task runs, so a link to
                      // another printer is left alone.
                      thread_.after(0, [this, key = text(a)] {
                        if (connected_ && printers_[current_]->scanKey() == key)
                          printers_[current_]->disconnect();
                        // This also gives up a link that is still connecting, whose queued task
                        // then finds a newer generation. The status below covers every request, so
                        // `drop` must not report as well.
                        if (current_ >= 0 && printers_[current_]->scanKey() == key) drop(false);
                        status(kDisconnected);
                      });
                      return none();
                    });
  jvm_.defineMethod(kBtle, "getConnectState", "(Ljava/lang/String;)I",
                    [this, text](const fakejni::Args& a) {
                      // 0 answers both for no link at all and for a link to some other printer.
                      if (current_ < 0 || printers_[current_]->scanKey() != text(a))
                        return integer(0);
                      return integer(connected_ ? kStateConnected : kStateConnecting);
                    });
  jvm_.defineMethod(kBtle, "SendData", "([BI)V", [this](const fakejni::Args& a) {
    std::vector<uint8_t> bytes = jvm_.bytes(a[0].l);
    // The length argument can only shorten the message: 12 for a 20-byte array keeps the first 12
    // bytes, while a negative or larger length keeps all 20.
    if (a[1].i >= 0 && size_t(a[1].i) < bytes.size()) bytes.resize(a[1].i);
    // Recorded before the link is checked, so `sent` also holds messages that reach no printer.
    sent.push_back(bytes);
    if (!connected_) return none();
    thread_.after(0, [this, bytes, generation = generation_] {
      if (generation == generation_ && connected_) printers_[current_]->receive(bytes);
    });
    return none();
  });
}

void JavaPart::defineServices() {
  constexpr const char* kIndicator = "tarnwick/pocketdeck/IndicatorPlugin";
  jvm_.defineMethod(kIndicator, "show", "(Ljava/lang/String;)V", [this](const fakejni::Args& a) {
    // The right side is evaluated before the assignment, so the count carries on from the old
    // state.
    indicator = {true, jvm_.textUtf8(a[0].l), indicator.shows + 1};
    if (engine::isRawKey(indicator.text)) indicatorRawKeys.push_back(indicator.text);
    return none();
  });
  jvm_.defineMethod(kIndicator, "update", "(Ljava/lang/String;)V", [this](const fakejni::Args& a) {
    // An update changes the text alone; it neither brings up a hidden indicator nor adds to
    // `shows`.
    indicator.text = jvm_.textUtf8(a[0].l);
    if (engine::isRawKey(indicator.text)) indicatorRawKeys.push_back(indicator.text);
    return none();
  });
  jvm_.defineMethod(kIndicator, "hide", "()V", [this](const fakejni::Args&) {
    indicator.shown = false;
    return none();
  });
  jvm_.defineMethod("tarnwick/pocketdeck/UtilityPlugin", "convSJIStoUTF8", "([B)Ljava/lang/String;",
                    [this](const fakejni::Args& a) {
                      return object(jvm_.newString(decodeShiftJis(jvm_.bytes(a[0].l))));
                    });
  constexpr const char* kPlatform = "tarnwick/pocketdeck/PlatformPlugin";
  // The settings are read at each call, so a test can change them while the app runs.
  jvm_.defineMethod(kPlatform, "isTablet", "()I",
                    [this](const fakejni::Args&) { return integer(platform.isTablet); });
  jvm_.defineMethod(kPlatform, "getModel", "()Ljava/lang/String;", [this](const fakejni::Args&) {
    return object(jvm_.newStringUtf8(platform.model));
  });
}

std::u16string decodeShiftJis(const std::vector<uint8_t>& bytes) {
  constexpr char16_t kReplacement = 0xFFFD;
  // Lead bytes leave out 0xA1 to 0xDF, which are single-byte katakana and are handled before this
  // test is used.
  auto isLead = [](uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); };
  auto isTrail = [](uint8_t b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; };
  // Naming the byte order keeps iconv from writing a byte order mark; the units are then read
  // directly as char16_t, which suits a little-endian host. If opening fails, single bytes still
  // decode and each double-byte pair becomes U+FFFD.
  iconv_t cd = iconv_open("UTF-16LE", "CP932");
  std::u16string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    uint8_t b = bytes[i];
    if (b < 0x80) {
      out += char16_t(b);
    } else if (b >= 0xA1 && b <= 0xDF) {
      // The two ranges run in parallel: 0xB1 is 0x10 past the start and gives U+FF71.
      out += char16_t(0xFF61 + (b - 0xA1));  // half-width katakana
    } else if (isLead(b) && i + 1 < bytes.size() && isTrail(bytes[i + 1])) {
      char in[2] = {char(b), char(bytes[i + 1])};
      char16_t ch[2] = {};
      char* pin = in;
      char* pout = reinterpret_cast<char*>(ch);
      size_t inLeft = 2, outLeft = sizeof ch;
      bool ok = cd != iconv_t(-1) && iconv(cd, &pin, &inLeft, &pout, &outLeft) != size_t(-1);
      out += ok ? ch[0] : kReplacement;
      // The trail byte is used up even when the pair has no mapping, so a bad pair gives one
      // U+FFFD, not two.
      ++i;
    } else {
      // Just this byte is replaced and the next is read afresh: 0x81 0x20 gives U+FFFD and then a
      // space. A lead byte at the very end also lands here.
      out += kReplacement;
    }
  }
  if (cd != iconv_t(-1)) iconv_close(cd);
  return out;
}

}  // namespace harness
