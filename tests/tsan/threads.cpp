// The Java thread against the engine thread, under ThreadSanitizer: a Java side of its own calls
// the real bridge natives from a second thread, as a Bluetooth stack does (statuses, notification
// frames, the peripheral list, disconnects), while the engine thread runs frames, operations, key
// presses, scans, connects and disconnects through the real link. A last round ends the
// controller while the Java thread is still calling back, as when the app closes.
//
// Exits 0 when the rounds ran; ThreadSanitizer reports (and, with halt_on_error, fails) a race.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/java_vm.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "printer/bridge/btle_natives.h"
#include "printer/printer_ctrl_plugin.h"
#include "threaded_jvm.h"

namespace {

using printer::PrinterCtrlPlugin;
using Clock = std::chrono::steady_clock;

constexpr const char* kClass = "tarnwick/pocketdeck/BTLEPlugin";
constexpr const char* kKey = "ZQ-810/ZA12345";
constexpr const char* kOtherKey = "ZQ-820/ZB00001";
constexpr int kEndings = 40;
constexpr int kStatusConnectFail = 0, kStatusSearchDone = 2, kStatusDisconnect = 9,
              kStatusReady = 10, kStatusNotReady = 11;

// The Java part: its methods run on the engine thread and hand work to its own thread, which
// also keeps up the printer's side of the traffic while a printer is connected.
class JavaSide {
 public:
  explicit JavaSide(tsanjvm::Jvm& jvm) : jvm_(jvm) {
    auto none = [](const std::vector<jvalue>&) { return jvalue{}; };
    jvm.define(kClass, "setServiceUDID", "(Ljava/lang/String;)V", none);
    jvm.define(kClass, "setCharacteristicUDID", "(Ljava/lang/String;)V", none);
    jvm.define(kClass, "setDelegate", "(J)V", [this](const std::vector<jvalue>& a) {
      handle_ = a[0].j;
      return jvalue{};
    });
    jvm.define(kClass, "startDevice", "()Z", [this](const std::vector<jvalue>&) {
      later([this] { status(kStatusReady); });
      jvalue r{};
      r.z = JNI_TRUE;
      return r;
    });
    jvm.define(kClass, "Search", "()V", [this](const std::vector<jvalue>&) {
      later([this] {
        peripheral(kKey);
        peripheral(kOtherKey);
        status(kStatusSearchDone);
      });
      return jvalue{};
    });
    jvm.define(kClass, "Connect", "(Ljava/lang/String;)Z", [this](const std::vector<jvalue>& a) {
      bool known = tsanjvm::Jvm::text(a[0].l) == kKey;
      if (known)
        later([this] {
          connected_ = true;
          frame({0x01});
        });
      jvalue r{};
      r.z = known;
      return r;
    });
    jvm.define(kClass, "Disconnect", "(Ljava/lang/String;)V", [this](const std::vector<jvalue>&) {
      later([this] {
        connected_ = false;
        status(kStatusDisconnect);
      });
      return jvalue{};
    });
    jvm.define(kClass, "getConnectState", "(Ljava/lang/String;)I",
               [this](const std::vector<jvalue>&) {
                 jvalue r{};
                 r.i = connected_ ? 2 : 0;
                 return r;
               });
    jvm.define(kClass, "SendData", "([BI)V", [this](const std::vector<jvalue>& a) {
      sent_ += static_cast<int>(tsanjvm::Jvm::data(a[0].l).size());
      return jvalue{};
    });
  }

  void start() {
    stop_ = false;
    thread_ = std::thread([this] { run(); });
  }
  void stop() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  int sent() const { return sent_; }
  int frames() const { return frames_; }

 private:
  void later(std::function<void()> fn) {
    {
      std::lock_guard lock(mutex_);
      work_.push_back(std::move(fn));
    }
    wake_.notify_one();
  }

  void run() {
    std::mt19937 rng(7);
    for (;;) {
      std::function<void()> fn;
      {
        std::unique_lock lock(mutex_);
        wake_.wait_for(lock, std::chrono::microseconds(200),
                       [this] { return stop_ || !work_.empty(); });
        if (stop_) return;
        if (!work_.empty()) {
          fn = std::move(work_.front());
          work_.pop_front();
        }
      }
      if (fn) fn();
      traffic(rng);
    }
  }

  // What a printer and a Bluetooth stack say unasked: redraws, keep-alives, now and then a
  // failure, a drop, a radio going off and on, another peripheral.
  void traffic(std::mt19937& rng) {
    int roll = static_cast<int>(rng() % 1000);
    if (connected_) {
      const char* line = roll & 2 ? "W1626mm         " : "SETUP SHEET     ";
      std::vector<uint8_t> text(4 + 16);
      text[0] = 0x15;
      text[1] = 18;
      text[3] = static_cast<uint8_t>(roll & 1);
      std::copy(line, line + 16, text.begin() + 4);
      frame(text);
      frame({0x05, 0, static_cast<uint8_t>(roll % 8), 0x1C, 0x1C, 0x1C, 0x1C, 0x1C, 0x1C, 0x1C, 0});
      frame({0x41});
      if (roll < 100) frame({0x10});
      if (roll == 500) frame({0x31, 0xFF});
    }
    if (roll == 1) {
      connected_ = false;
      status(kStatusDisconnect);
    } else if (roll == 2) {
      status(kStatusConnectFail);
    } else if (roll == 3) {
      status(kStatusNotReady);
      status(kStatusReady);
    } else if (roll == 4) {
      peripheral(kOtherKey);
    } else if (roll == 5) {
      status(3);  // not one the natives know
    }
  }

  void frame(const std::vector<uint8_t>& bytes) {
    jbyteArray array = jvm_.bytes(bytes);
    Java_tarnwick_pocketdeck_BTLEPlugin_nativeNotifyCallback(jvm_.env(), nullptr, handle_, array);
    jvm_.env()->DeleteLocalRef(array);
    ++frames_;
  }
  void status(int code) {
    Java_tarnwick_pocketdeck_BTLEPlugin_nativeStatusCallback(jvm_.env(), nullptr, handle_, code);
  }
  void peripheral(const char* key) {
    jstring s = jvm_.string(key);
    Java_tarnwick_pocketdeck_BTLEPlugin_nativeSetPeripheralList(jvm_.env(), nullptr, s);
    jvm_.env()->DeleteLocalRef(s);
  }

  tsanjvm::Jvm& jvm_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> work_;
  bool stop_ = false;
  std::atomic<jlong> handle_{0};
  std::atomic<bool> connected_{false};
  std::atomic<int> sent_{0};
  std::atomic<int> frames_{0};
};

// The engine thread's side: what screens do with the controller, a little of each every frame.
struct Screens {
  PrinterCtrlPlugin& ctl;
  engine::Scene& scene;
  engine::Ref<engine::Node> reader = engine::Node::create();
  engine::Ref<engine::Node> keys = engine::Node::create();
  bool reading = false;
  int answers = 0;

  Screens(PrinterCtrlPlugin& c, engine::Scene& s) : ctl(c), scene(s) {
    scene.addChild(reader.get());
    scene.addChild(keys.get());
    ctl.RegisterCallbackEvent(
        reader.get(), [](int) {}, 1.0f);
    ctl.RegisterInterruptEvent(reader.get(), [this](int, bool show) {
      if (show) ctl.setInterruptResult(reader.get(), false);
    });
  }

  void step(unsigned frame) {
    switch (frame % 40) {
      case 0:
        ctl.startDevice();
        ctl.search();
        break;
      case 5: {
        auto keys = ctl.getPeripheralList();
        if (!keys.empty() && ctl.getConnectState() != 2) ctl.Connect(keys.front());
        break;
      }
      case 10:
        if (!reading) {
          reading = true;
          ctl.CommandGetPanelState(reader.get(), [this](int) {
            reading = false;
            ++answers;
          });
        }
        break;
      case 15:
        ctl.CommandLongPressUp(keys.get());
        break;
      case 18:
        ctl.CommandLongPressRelease(keys.get());
        ctl.CommandEnter(keys.get());
        break;
      case 25:
        if (frame % 200 == 25) ctl.Disconnect([this] { ++answers; });
        break;
      case 30:
        ctl.getConnectState();
        ctl.IsTopMessage(ctl.display().current().line1);
        break;
    }
  }
};

void round(tsanjvm::Jvm& jvm, double seconds, bool endWhileCalling) {
  JavaSide java(jvm);
  engine::Ref<engine::Scene> scene = engine::Scene::create();
  engine::Stage::get().replaceScene(scene.get());
  engine::Stage::get().frame(0.016f);
  engine::Ref<PrinterCtrlPlugin> ctl = PrinterCtrlPlugin::create();
  java.start();
  {
    Screens screens(*ctl, *scene);
    auto end = Clock::now() + std::chrono::duration<double>(seconds);
    for (unsigned frame = 0; Clock::now() < end; ++frame) {
      screens.step(frame);
      engine::Stage::get().frame(0.016f);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (!endWhileCalling)
      std::printf("round: %d frames in, %d bytes out, %d answers\n", java.frames(), java.sent(),
                  screens.answers);
  }
  if (!endWhileCalling) java.stop();
  ctl = nullptr;
  scene->removeAllChildren();
  for (int i = 0; i < 3; ++i) engine::Stage::get().frame(0.016f);
  if (endWhileCalling) java.stop();
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 3;
  engine::Stage stage;
  tsanjvm::Jvm jvm;
  engine::setJavaVM(jvm.vm());
  round(jvm, seconds, false);
  // The app closing: many short lives, each ended while the Java thread is calling back.
  for (int i = 0; i < kEndings; ++i) round(jvm, 0.05, true);
  engine::setJavaVM(nullptr);
  std::printf("tsan_threads: done\n");
  return 0;
}
