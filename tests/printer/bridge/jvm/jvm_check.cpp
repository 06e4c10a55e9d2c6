// The bridges, the natives and the Java part together in the real JVM, started as the desktop
// program starts it and run with -Xcheck:jni: every bridge call reaches Java, every native is
// called by Java, and the checking VM has nothing to warn about (ctest fails the test on any
// warning it prints). The printer is the stand-in, served over loopback TCP.
#include <gtest/gtest.h>
#include <jvmti.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/device.h"
#include "engine/java_vm.h"
#include "engine/stage.h"
#include "jvm/jvm.h"
#include "printer/bridge/btle_plugin.h"
#include "printer/bridge/indicator_plugin.h"
#include "printer/bridge/jni_utility.h"
#include "printer/bridge/platform_plugin.h"
#include "printer/bridge/utility_plugin.h"
#include "sim/link_server.h"
#include "sim/printer.h"

// The VM catches SIGSEGV itself (null checks in compiled code), so AddressSanitizer must let it.
extern "C" const char* __asan_default_options() {
  return "handle_segv=0:allow_user_segv_handler=1";
}

namespace {

using namespace std::chrono_literals;

// Only the log matters here.
struct LogDevice final : engine::Device {
  std::mutex mutex;
  std::vector<std::string> lines;
  engine::Size measureText(const std::string&, const engine::TextStyle&) override { return {}; }
  engine::Bitmap renderText(const std::string&, const engine::TextStyle&, float) override {
    return {};
  }
  std::optional<engine::Bitmap> decodePicture(const std::string&) override { return {}; }
  std::string writablePath() override { return "/tmp/"; }
  std::string assetPath(const std::string&) override { return {}; }
  std::optional<std::string> readFile(const std::string&) override { return {}; }
  std::string language() override { return "en"; }
  float dpi() override { return 160; }
  void showKeyboard(const engine::KeyboardRequest&) override {}
  void hideKeyboard() override {}
  void log(engine::LogLevel, const char* tag, const std::string& message) override {
    std::lock_guard lock(mutex);
    lines.push_back(std::string(tag) + ": " + message);
  }
  engine::HttpResponse httpPost(const std::string&, const std::map<std::string, std::string>&,
                                const std::string&, const std::atomic<bool>&) override {
    return {};
  }
  bool logged(const std::string& line) {
    std::lock_guard lock(mutex);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// A stand-in printer on a loopback port, served from a thread of its own.
class TcpPrinter {
 public:
  TcpPrinter() {
    server_.open(0);
    thread_ = std::thread([this] {
      while (running_) {
        {
          std::lock_guard lock(mutex_);
          server_.poll(0ms);
        }
        std::this_thread::sleep_for(2ms);  // lets `with` in
      }
    });
  }
  ~TcpPrinter() {
    running_ = false;
    thread_.join();
  }
  uint16_t port() const { return server_.port(); }
  template <class F>
  auto with(F f) {
    std::lock_guard lock(mutex_);
    return f(printer_);
  }

 private:
  sim::Printer printer_;
  sim::LinkServer server_{printer_};
  std::mutex mutex_;
  std::atomic<bool> running_{true};
  std::thread thread_;
};

// The window's side, as the desktop program provides it.
struct Window final : host::JavaHost {
  std::vector<std::string> indicator;  // "show TEXT", "update TEXT", "hide"
  std::vector<std::string> printerList;
  void indicatorShow(const std::string& text) override { indicator.push_back("show " + text); }
  void indicatorUpdate(const std::string& text) override { indicator.push_back("update " + text); }
  void indicatorHide() override { indicator.push_back("hide"); }
  bool isTablet() override { return true; }
  std::string modelName() override { return "Desk 1"; }
  std::vector<std::string> printers() override { return printerList; }
};

struct World {
  LogDevice device;
  TcpPrinter printer;
  Window window;
  std::unique_ptr<engine::Stage> stage;
  std::unique_ptr<host::Jvm> jvm;
  std::string localeAfterStart;
};
World* gWorld = nullptr;

class JvmEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    gWorld = new World;
    engine::setDevice(&gWorld->device);
    gWorld->stage = std::make_unique<engine::Stage>();
    // The port nobody listens on shows that a dead address is skipped.
    gWorld->window.printerList = {"127.0.0.1:1", std::to_string(gWorld->printer.port())};
    std::string error;
    gWorld->jvm =
        host::Jvm::start(gWorld->window, {.classPath = {}, .extra = {"-Xcheck:jni"}}, error);
    gWorld->localeAfterStart = std::setlocale(LC_ALL, nullptr);
    ASSERT_TRUE(gWorld->jvm) << error;
  }
  void TearDown() override {
    gWorld->jvm.reset();
    gWorld->stage.reset();
    engine::setDevice(nullptr);
    delete gWorld;
  }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

// Runs engine frames until `done` holds, for at most five seconds.
template <class F>
bool waitFor(F done) {
  for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
    gWorld->stage->frame(1.f / 60);
    if (done()) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

// Runs engine frames for that long.
void runFor(std::chrono::milliseconds span) {
  for (auto end = std::chrono::steady_clock::now() + span;
       std::chrono::steady_clock::now() < end;) {
    gWorld->stage->frame(1.f / 60);
    std::this_thread::sleep_for(5ms);
  }
}

// What the link reports, in the order it reaches the app: a status code, a link's first frame
// (its status frame), or another frame.
enum class Report { Disconnected, FirstFrame, Frame, OtherStatus };
constexpr uint8_t kStatusFrame = 0x01;  // the first thing a printer says on a new link

struct Listener : BTLEPluginDelegate {
  std::mutex mutex;
  std::vector<int> statuses;
  std::vector<std::vector<uint8_t>> frames;
  std::vector<Report> reports;
  void callbackStatus(int status) override {
    std::lock_guard lock(mutex);
    statuses.push_back(status);
    reports.push_back(status == BleLinkStatus::kDisconnected ? Report::Disconnected
                                                             : Report::OtherStatus);
  }
  void callbackNotify(unsigned char* data, unsigned int length) override {
    std::lock_guard lock(mutex);
    frames.emplace_back(data, data + length);
    const bool status = length == 1 && data[0] == kStatusFrame;
    reports.push_back(status ? Report::FirstFrame : Report::Frame);
  }
  std::vector<Report> reportsFrom(size_t from) {
    std::lock_guard lock(mutex);
    return {reports.begin() + static_cast<long>(std::min(from, reports.size())), reports.end()};
  }
  bool saw(int status) {
    std::lock_guard lock(mutex);
    return std::count(statuses.begin(), statuses.end(), status) > 0;
  }
  size_t frameCount() {
    std::lock_guard lock(mutex);
    return frames.size();
  }
  std::vector<uint8_t> firstFrame() {
    std::lock_guard lock(mutex);
    return frames.empty() ? std::vector<uint8_t>{} : frames.front();
  }
};

// A static field of the Java class, read as Java holds it.
std::string javaField(const char* name, const char* signature) {
  JNIEnv* env = gWorld->jvm->env();
  jclass cls = env->FindClass("tarnwick/pocketdeck/BTLEPlugin");
  jfieldID id = env->GetStaticFieldID(cls, name, signature);
  std::string out;
  if (signature[0] == 'J') {
    out = std::to_string(env->GetStaticLongField(cls, id));
  } else {
    jobject value = env->GetStaticObjectField(cls, id);
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallObjectMethod(value, toString));
    EXPECT_FALSE(env->ExceptionCheck());
    out = jni::stringText(env, text);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(objectClass);
    env->DeleteLocalRef(value);
  }
  env->DeleteLocalRef(cls);
  return out;
}

constexpr const char* kKey = "ZQ-810/ZA12345";

// Holds back the Java threads whose names begin with `prefix` until it goes: a busy phone may
// leave a thread unscheduled for a while.
class HeldThreads {
 public:
  explicit HeldThreads(const std::string& prefix) {
    JavaVM* vm = gWorld->jvm->vm();
    EXPECT_EQ(vm->GetEnv(reinterpret_cast<void**>(&jvmti_), JVMTI_VERSION_1_2), JNI_OK);
    if (!jvmti_) return;
    jvmtiCapabilities wanted{};
    wanted.can_suspend = 1;
    EXPECT_EQ(jvmti_->AddCapabilities(&wanted), JVMTI_ERROR_NONE);
    jint count = 0;
    jthread* threads = nullptr;
    EXPECT_EQ(jvmti_->GetAllThreads(&count, &threads), JVMTI_ERROR_NONE);
    JNIEnv* env = gWorld->jvm->env();
    for (jint i = 0; i < count; ++i) {
      jvmtiThreadInfo info{};
      if (jvmti_->GetThreadInfo(threads[i], &info) == JVMTI_ERROR_NONE && info.name &&
          std::string(info.name).starts_with(prefix) &&
          jvmti_->SuspendThread(threads[i]) == JVMTI_ERROR_NONE)
        held_.push_back(env->NewGlobalRef(threads[i]));
      jvmti_->Deallocate(reinterpret_cast<unsigned char*>(info.name));
      env->DeleteLocalRef(info.thread_group);
      env->DeleteLocalRef(info.context_class_loader);
      env->DeleteLocalRef(threads[i]);
    }
    jvmti_->Deallocate(reinterpret_cast<unsigned char*>(threads));
  }
  ~HeldThreads() {
    for (jobject t : held_) {
      jvmti_->ResumeThread(t);
      gWorld->jvm->env()->DeleteGlobalRef(t);
    }
    if (jvmti_) jvmti_->DisposeEnvironment();
  }
  size_t count() const { return held_.size(); }

 private:
  jvmtiEnv* jvmti_ = nullptr;
  std::vector<jobject> held_;
};

TEST(RealJvm, TheLinkScansConnectsSendsAndDisconnectsOverTcp) {
  Listener listener;
  engine::Ref<BTLEPlugin> link = BTLEPlugin::create();
  link->SetDelegate(&listener);
  EXPECT_EQ(javaField("serviceId", "Ljava/lang/String;"), "234A6100-FC85-19DC-B681-A2A8CD812EB4");
  EXPECT_NE(javaField("characteristicIds", "Ljava/util/List;")
                .find("234A6106-FC85-19DC-B681-A2A8CD812EB4]"),
            std::string::npos);
  auto* native = static_cast<btle_plugin::BTLEPluginNativeDelegate*>(link.get());
  EXPECT_EQ(javaField("delegate", "J"), std::to_string(reinterpret_cast<intptr_t>(native)));

  EXPECT_TRUE(link->startDevice());
  ASSERT_TRUE(waitFor([&] { return listener.saw(BleLinkStatus::kReady); }));
  link->search();
  ASSERT_TRUE(waitFor([&] { return listener.saw(BleLinkStatus::kSearchDone); }));
  EXPECT_EQ(link->getPeripheralList(), std::vector<std::string>{kKey});
  EXPECT_FALSE(link->Connect("ZR-710/NOBODY"));

  ASSERT_TRUE(link->Connect(kKey));
  ASSERT_TRUE(waitFor([&] { return listener.frameCount() > 0; }));
  EXPECT_EQ(listener.firstFrame(), std::vector<uint8_t>{0x01});  // the status frame
  EXPECT_EQ(link->getConnectState(kKey), 2);
  for (int i = 0; i < 50; ++i) link->getConnectState(kKey);  // nothing piles up

  unsigned char menu[7] = {0x00, 0x00, 0x01, 0x00, 0x02, 0x00, 0x00};
  link->SendData(kKey, menu, 7);
  EXPECT_TRUE(waitFor([&] {
    return gWorld->printer.with([](sim::Printer& p) { return p.cursor().starts_with("MENU/"); });
  }));

  bool done = false;
  link->Disconnect(kKey, [&] { done = true; });
  ASSERT_TRUE(waitFor([&] { return done; }));
  EXPECT_TRUE(listener.saw(BleLinkStatus::kDisconnected));
  EXPECT_EQ(link->getConnectState(kKey), 0);
}

TEST(RealJvm, RefusedAndDroppedLinksAreReported) {
  Listener listener;
  engine::Ref<BTLEPlugin> link = BTLEPlugin::create();
  link->SetDelegate(&listener);
  link->search();
  ASSERT_TRUE(waitFor([&] { return listener.saw(BleLinkStatus::kSearchDone); }));
  gWorld->printer.with([](sim::Printer& p) {
    p.refuseConnections(true);
    return 0;
  });
  ASSERT_TRUE(link->Connect(kKey));
  EXPECT_TRUE(waitFor([&] { return listener.saw(BleLinkStatus::kConnectFailed); }));
  EXPECT_FALSE(listener.saw(BleLinkStatus::kDisconnected));

  // A link that the printer drops is reported as a disconnect.
  gWorld->printer.with([](sim::Printer& p) {
    p.refuseConnections(false);
    return 0;
  });
  ASSERT_TRUE(link->Connect(kKey));
  ASSERT_TRUE(waitFor([&] { return listener.frameCount() > 0; }));
  gWorld->printer.with([](sim::Printer& p) {
    p.dropLink();
    return 0;
  });
  EXPECT_TRUE(waitFor([&] { return listener.saw(BleLinkStatus::kDisconnected); }));
}

// A link replaced by the next one is reported closed before that link's first frame, however
// late the old link's reader thread runs: the app hears the close while the old link is the one
// it knows of, and a close heard after the new link's frame would be taken for its drop.
TEST(RealJvm, AReplacedLinksCloseComesBeforeTheNextLinksFirstFrame) {
  Listener listener;
  engine::Ref<BTLEPlugin> link = BTLEPlugin::create();
  link->SetDelegate(&listener);
  link->search();
  ASSERT_TRUE(waitFor([&] { return listener.saw(BleLinkStatus::kSearchDone); }));
  ASSERT_TRUE(link->Connect(kKey));
  ASSERT_TRUE(waitFor([&] { return listener.frameCount() > 0; }));
  ASSERT_TRUE(waitFor([&] { return link->getConnectState(kKey) == 2; }));

  runFor(300ms);  // the first link's opening frames are all in
  const size_t from = listener.reportsFrom(0).size();
  {
    HeldThreads readers("BTLE reader");
    ASSERT_EQ(readers.count(), 1u);
    ASSERT_TRUE(link->Connect(kKey));
    runFor(300ms);  // time for the new link to come up, were it not for the old one's close
  }
  ASSERT_TRUE(waitFor([&] {
    auto after = listener.reportsFrom(from);
    return std::find(after.begin(), after.end(), Report::FirstFrame) != after.end();
  }));
  runFor(100ms);  // anything the old reader would still say
  const std::vector<Report> after = listener.reportsFrom(from);
  const auto up = std::find(after.begin(), after.end(), Report::FirstFrame);
  EXPECT_EQ(std::count(after.begin(), up, Report::Disconnected), 1) << "the old link's close";
  EXPECT_EQ(std::count(up, after.end(), Report::Disconnected), 0)
      << "the old link's close came after the new link's first frame";
  EXPECT_EQ(link->getConnectState(kKey), 2);

  bool done = false;
  link->Disconnect(kKey, [&] { done = true; });
  ASSERT_TRUE(waitFor([&] { return done; }));
}

TEST(RealJvm, TheIndicatorReachesTheWindowWithValidText) {
  gWorld->window.indicator.clear();
  IndicatorPlugin::show("Saving", true);
  IndicatorPlugin::show("\xFF half \xE3\x81", false);  // bytes that are no UTF-8
  IndicatorPlugin::hide();
  EXPECT_EQ(
      gWorld->window.indicator,
      (std::vector<std::string>{"show Saving", "update \xEF\xBF\xBD half \xEF\xBF\xBD", "hide"}));
}

TEST(RealJvm, ShiftJisIsDecodedByJava) {
  struct Case {
    const char* source;
    int capacity;
    const char* expected;
  };
  for (Case c :
       {Case{"MEDIA 41\xDF"
             "C",
             32, "MEDIA 41ﾟC"},
        Case{"\xBC\xDE\xB6\xDD", 32, "ｼﾞｶﾝ"}, Case{"\x93\xFA\x96\x7B\x8C\xEA", 32, "日本語"},
        Case{"\x93\xFA\x96\x7B", 6, "日"}, Case{"\x82", 8, "\xEF\xBF\xBD"}}) {
    SCOPED_TRACE(c.source);
    char out[32] = "untouched";
    UtilityPlugin::convSJIStoUTF8(c.source, out, c.capacity);
    EXPECT_STREQ(out, c.expected);
  }
}

TEST(RealJvm, PlatformFactsComeFromTheHost) {
  EXPECT_EQ(gWorld->localeAfterStart, "C");
  EXPECT_TRUE(PlatformPlugin::isTablet());
  char model[16] = {};
  EXPECT_TRUE(PlatformPlugin::getModelName(model, sizeof model));
  EXPECT_STREQ(model, "Desk 1");
}

TEST(RealJvm, AFailedLookupLeavesNoExceptionPending) {
  JniStaticMethodInfo info{};
  EXPECT_FALSE(jni_utility_getStaticMethodInfo(info, "tarnwick/pocketdeck/Nothing", "x", "()V"));
  EXPECT_FALSE(
      jni_utility_getStaticMethodInfo(info, "tarnwick/pocketdeck/BTLEPlugin", "Nothing", "()V"));
  EXPECT_FALSE(gWorld->jvm->env()->ExceptionCheck());
  EXPECT_TRUE(gWorld->device.logged("jni_utility: Failed to find static method id of Nothing"));
  EXPECT_TRUE(PlatformPlugin::isTablet());  // and the next call is clean
}

}  // namespace
