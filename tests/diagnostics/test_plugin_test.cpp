// The developer test driver: its console over a real loopback socket, the screenshot upload to a
// real loopback HTTP server, and the tour's steps on the virtual clock.
#include "diagnostics/test_plugin.h"

#include <arpa/inet.h>

#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <chrono>
#include <thread>

#include "device/desktop_device.h"
#include "diagnostics/upload_form.h"
#include "diagnostics_fixture.h"
#include "engine/files.h"
#include "engine/png_writer.h"
#include "engine/touch.h"
#include "loopback.h"
#include "support/pictures/snapshot.h"

namespace diagtest {
namespace {

// The harness's device, with real HTTP (libcurl) for the upload.
class NetworkDevice final : public engine::Device {
 public:
  explicit NetworkDevice(engine::Device& inner) : inner_(inner), http_(host::DeviceSettings{}) {}
  engine::Size measureText(const std::string& t, const engine::TextStyle& s) override {
    return inner_.measureText(t, s);
  }
  engine::Bitmap renderText(const std::string& t, const engine::TextStyle& s, float p) override {
    return inner_.renderText(t, s, p);
  }
  std::optional<engine::Bitmap> decodePicture(const std::string& b) override {
    return inner_.decodePicture(b);
  }
  std::string writablePath() override { return inner_.writablePath(); }
  std::string assetPath(const std::string& n) override { return inner_.assetPath(n); }
  std::optional<std::string> readFile(const std::string& p) override { return inner_.readFile(p); }
  std::string language() override { return inner_.language(); }
  float dpi() override { return inner_.dpi(); }
  void showKeyboard(const engine::KeyboardRequest& r) override { inner_.showKeyboard(r); }
  void hideKeyboard() override { inner_.hideKeyboard(); }
  void log(engine::LogLevel l, const char* tag, const std::string& m) override {
    inner_.log(l, tag, m);
  }
  // The one call that leaves the harness: the rest go to inner_, so texts, files and the log lines
  // that logged() searches are still the harness device's own. cancel is handed on unchanged, so
  // the caller can still end a request that is under way.
  engine::HttpResponse httpPost(const std::string& url,
                                const std::map<std::string, std::string>& headers,
                                const std::string& body, const std::atomic<bool>& cancel) override {
    return http_.httpPost(url, headers, body, cancel);
  }

 private:
  // Not owned. The harness device has to outlive this wrapper, and the engine must stop using the
  // wrapper before it goes out of scope.
  engine::Device& inner_;
  host::DesktopDevice http_;
};

class Driver : public Diagnostics {
 public:
  explicit Driver(bool tablet = false) : Diagnostics(apptest::options(tablet)) {}
  // setUploadServer is static, so an address set by one test would outlast its plugin and be seen
  // by the next test.
  ~Driver() { TestPlugin::setUploadServer(""); }
  bool logged(const std::string& message) { return h.device().logged("TestPlugin", message); }
  bool waitLogged(const std::string& message, double seconds = 5) {
    return h.runUntil([&] { return logged(message); }, seconds);
  }
  // A member of the derived class, so it is released before the base's harness h, which the plugin
  // works on.
  engine::Ref<TestPlugin> plugin;
};

TEST(TestPluginConsole, TheThreeCommandsWorkOverARealSocket) {
  Driver d;
  d.launchAll();
  ASSERT_TRUE(d.waitForText(d.h.printer().scanKey(), 15));
  d.plugin = TestPlugin::create(0);
  // The port is read back from the console, so no test depends on a fixed port being free.
  int fd = connectLoopback(d.plugin->console().port());
  ASSERT_GE(fd, 0);

  // The "ok" only says that the command was taken, and a bad index gets it too. The effect comes
  // with later frames, which is why the log is awaited and not just looked at.
  EXPECT_EQ(talk(fd, "keylist\n"), "ok\n");
  EXPECT_TRUE(d.waitLogged(" === Key List === "));
  EXPECT_TRUE(d.logged("0: ZQ-810/ZA12345"));

  // Bad indexes connect nothing.
  for (const char* bad : {"connect\n", "connect 7\n", "connect -1\n", "connect 0x\n"})
    EXPECT_EQ(talk(fd, bad), "ok\n") << bad;
  // Two seconds of frames give a wrongly accepted index time to connect. Checked straight away,
  // the printer would be unconnected in either case.
  d.h.advance(2);
  EXPECT_FALSE(d.h.printer().connected());
  // 0 is the index that keylist printed in front of the printer's name above.
  EXPECT_EQ(talk(fd, "connect 0\n"), "ok\n");
  EXPECT_TRUE(d.waitLogged("Connect key=0"));
  EXPECT_TRUE(d.h.runUntil([&] { return d.h.printer().connected(); }, 10));

  // No renderer here, so the capture fails, and nothing is uploaded.
  EXPECT_EQ(talk(fd, "SS\n"), "ok\n");
  EXPECT_TRUE(d.waitLogged("screen capture failed: commandShot"));
  EXPECT_FALSE(d.logged("[TestPlugin::uploadFileData]"));
  ::close(fd);
}

TEST(TestPluginConsole, IsBoundedAndOnLoopbackOnly) {
  Driver d;
  d.launchAll();
  d.plugin = TestPlugin::create(0);
  int port = d.plugin->console().port();
  int fd = connectLoopback(port);
  ASSERT_GE(fd, 0);
  // The four exchanges share one connection, so a refused line must be consumed whole and leave
  // the console ready for the next one.
  EXPECT_EQ(talk(fd, std::string(5000, 'x') + "\n"), "line too long\n");
  // keylist alone is a valid command, so the refusal has to come from the two bytes after it: a
  // control character and 0xff, which never occurs in UTF-8.
  EXPECT_EQ(talk(fd, std::string("keylist\x01\xff\n")), "not text\n");
  EXPECT_EQ(talk(fd, "nosuch\n"), "unknown command: nosuch\n");
  // rfind with position 0 looks at the start of the reply only, so this is a prefix test and the
  // rest of the help text may change.
  EXPECT_EQ(talk(fd, "help\n").rfind("SS - take screen shot", 0), 0u);

  // A port in use is a clear error.
  engine::Console second;
  EXPECT_FALSE(second.listen(port));
  bool reported = false;
  for (auto& l : d.h.device().logLines())
    reported |= l.message.find("cannot listen on port " + std::to_string(port)) == 0;
  EXPECT_TRUE(reported);

  // Only the loopback address is listened on: this machine's other addresses are refused.
  ifaddrs* list = nullptr;
  ASSERT_EQ(::getifaddrs(&list), 0);
  for (ifaddrs* i = list; i; i = i->ifa_next) {
    // An interface may have no address at all, and an entry of another family must not be read as
    // a sockaddr_in.
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
    sockaddr_in a = *reinterpret_cast<sockaddr_in*>(i->ifa_addr);
    if (ntohl(a.sin_addr.s_addr) >> 24 == 127) continue;
    a.sin_port = htons(static_cast<uint16_t>(port));
    int other = ::socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_NE(::connect(other, reinterpret_cast<sockaddr*>(&a), sizeof a), 0) << i->ifa_name;
    ::close(other);
  }
  ::freeifaddrs(list);
  ::close(fd);
}

TEST(TestPluginUpload, TheServerReceivesTheScreenshotByteForByte) {
  Driver d;
  d.launchAll();
  ASSERT_TRUE(d.waitForText(d.h.printer().scanKey(), 15));
  NetworkDevice network(d.h.device());
  engine::setDevice(&network);
  auto picture = pictures::Snapshot::create(d.h.stage().designSize());
  if (!picture) GTEST_SKIP() << "no offscreen GL here";
  d.h.stage().setRenderer(picture.get());

  OneRequestServer server;
  TestPlugin::setUploadServer(server.url());
  d.plugin = TestPlugin::create(0);
  // Put into the form as it is, the quote would end the filename and each CR LF would start a new
  // line. The checks below expect %22 and %0D%0A in their place.
  const std::string name = "model_en_shot\"\r\nX-Injected: 1\r\n\r\n";
  d.plugin->setScreenShot(name);
  // The request runs in real time on its own thread.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server.received() && std::chrono::steady_clock::now() < until) d.h.advance(0.05);
  ASSERT_TRUE(server.received()) << d.logged("[TestPlugin::uploadFileData]");
  d.h.advance(0.5);
  d.h.stage().setRenderer(nullptr);
  engine::setDevice(&d.h.device());

  // With an upload address set, the shot is written to ss.png whatever its name is. The name
  // travels only in the form.
  std::optional<std::string> file = engine::files::read(engine::files::writablePath() + "ss.png");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->substr(0, 8), "\x89PNG\r\n\x1a\n");
  std::optional<engine::Bitmap> decoded = d.h.device().decodePicture(*file);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 1080);
  // The expected body is built from the file read back from disk, so the two match only if every
  // byte of the picture arrived. They can be compared at all because the boundary is a constant.
  // The literal filename checked next covers the builder itself.
  EXPECT_EQ(server.body, diagnostics::uploadBody(name, *file));
  EXPECT_NE(server.body.find("filename=\"model_en_shot%22%0D%0AX-Injected: 1%0D%0A%0D%0A\"\r\n"),
            std::string::npos);
  EXPECT_EQ(server.head.rfind("POST /uploadfile HTTP/1.1\r\n", 0), 0u);
  EXPECT_NE(server.head.find("\r\nContent-Type: multipart/form-data; boundary=" +
                             std::string(diagnostics::kUploadBoundary) + "\r\n"),
            std::string::npos);
  // The words do occur in the body, inside the encoded filename, but must not turn up among the
  // request's headers.
  EXPECT_EQ(server.head.find("X-Injected"), std::string::npos);
  EXPECT_TRUE(d.waitLogged("callback"));
}

TEST(TestPluginUpload, WithoutAnAddressEachShotStaysInTheDataFolderUnderItsName) {
  Driver d;
  d.launchAll();
  ASSERT_TRUE(d.waitForText(d.h.printer().scanKey(), 15));
  auto picture = pictures::Snapshot::create(d.h.stage().designSize());
  if (!picture) GTEST_SKIP() << "no offscreen GL here";
  d.h.stage().setRenderer(picture.get());
  d.plugin = TestPlugin::create(0);
  d.plugin->setScreenShot("Pixel_en_shot0_0");
  // Two names must give two files. Without an address a shot is stored as its name plus ".png",
  // not in the shared ss.png, so the second does not overwrite the first.
  d.plugin->setScreenShot("Pixel_en_shot0_0_1");
  d.h.advance(0.5);
  // picture is declared after d and so is destroyed first. The stage holds only a plain pointer to
  // it and has to let go before that.
  d.h.stage().setRenderer(nullptr);
  const std::string folder = engine::files::writablePath();
  EXPECT_TRUE(engine::files::read(folder + "Pixel_en_shot0_0.png"));
  EXPECT_TRUE(engine::files::read(folder + "Pixel_en_shot0_0_1.png"));
}

TEST(TestPluginUpload, AFailedCaptureUploadsNothingNotEvenAnOldFile) {
  Driver d;
  d.launchAll();
  OneRequestServer server;
  TestPlugin::setUploadServer(server.url());
  // The file that a capture writes when an address is set. Old contents here are what would be
  // sent if the upload went ahead after a failed capture.
  const std::string path = engine::files::writablePath() + "ss.png";
  std::FILE* old = std::fopen(path.c_str(), "wb");
  std::fputs("an old picture", old);
  std::fclose(old);
  d.plugin = TestPlugin::create(0);
  // No renderer is set in this test, which is what makes the capture fail.
  d.plugin->setScreenShot("shot");
  EXPECT_TRUE(d.waitLogged("screen capture failed: shot"));
  d.h.advance(2);
  EXPECT_FALSE(server.received());
  // The old picture has to be gone too, so that it cannot pass for the new shot.
  EXPECT_FALSE(engine::files::read(path));
}

// The form is built without any capture: a shot's name with quotes and line breaks stays inside
// its filename, and the request carries no line of its own.
TEST(TestPluginUpload, AShotsNameStaysInsideItsFilename) {
  Driver d;
  d.launchAll();
  NetworkDevice network(d.h.device());
  engine::setDevice(&network);
  OneRequestServer server;
  TestPlugin::setUploadServer(server.url());
  d.plugin = TestPlugin::create(0);
  const std::string path = engine::files::writablePath() + "named.png";
  const std::string bytes = "picture bytes";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fputs(bytes.c_str(), f);
  std::fclose(f);
  const std::string name = "model_en_shot\"\r\nX-Injected: 1\r\n\r\n";
  d.plugin->uploadFileData(path, name);
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server.received() && std::chrono::steady_clock::now() < until) d.h.advance(0.05);
  d.h.advance(0.5);
  // Put back before the ASSERT, which returns from the test when it fails and would leave the
  // engine with a pointer to the destroyed network.
  engine::setDevice(&d.h.device());
  ASSERT_TRUE(server.received()) << d.logged("[TestPlugin::uploadFileData]");
  EXPECT_NE(server.body.find("filename=\"model_en_shot%22%0D%0AX-Injected: 1%0D%0A%0D%0A\"\r\n"),
            std::string::npos)
      << server.body;
  // The text X-Injected is expected in the body, within the filename. It would count as a line of
  // its own only right after a line break, so the search includes one.
  EXPECT_EQ(server.body.find("\r\nX-Injected"), std::string::npos);
  EXPECT_EQ(server.head.find("X-Injected"), std::string::npos);
}

// A loopback port that nothing listens on.
int closedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0 here, so bind picks a free one and getsockname reads it back. The socket
  // never listens and is closed again, so a connection to that port is refused unless another
  // process takes it in the meantime.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof a;
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), size);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
  ::close(fd);
  return ntohs(a.sin_port);
}

TEST(TestPluginUpload, AnUploadThatGotNoAnswerLogsWhyNotAStatus) {
  Driver d;
  d.launchAll();
  NetworkDevice network(d.h.device());
  engine::setDevice(&network);
  TestPlugin::setUploadServer("http://127.0.0.1:" + std::to_string(closedPort()) + "/");
  const std::string path = engine::files::writablePath() + "shot.png";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fputs("a picture", f);
  std::fclose(f);
  d.plugin = TestPlugin::create(0);
  d.plugin->uploadFileData(path, "shot");
  std::string error;
  // The upload runs in real time, so the limit is on the real clock, while each pass also runs
  // frames for the engine's side. If no error line comes within 10 s, error stays empty and the
  // first check below fails.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (error.empty() && std::chrono::steady_clock::now() < until) {
    d.h.advance(0.05);
    for (const auto& l : d.h.device().logLines())
      if (l.tag == "TestPlugin" && l.message.rfind("error: ", 0) == 0) error = l.message;
  }
  engine::setDevice(&d.h.device());
  EXPECT_NE(error, "");
  // A refused connection brings no response, so there is no status to report.
  EXPECT_EQ(error.find("HTTP status"), std::string::npos) << error;
  // The prefix has 7 characters, so anything longer carries a reason after it.
  EXPECT_GT(error.size(), std::string("error: ").size()) << "the client says why";
}

// An upload to a server that takes the connection and never answers holds nothing up when the
// driver goes: the app's exit does not wait for the client's time-out.
TEST(TestPluginUpload, ADriverThatGoesDoesNotWaitForAnUnansweredUpload) {
  int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof a;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), size), 0);
  // Nothing ever calls accept. The kernel completes the connection from the backlog, so the client
  // connects, sends its request and waits for an answer that does not come.
  ASSERT_EQ(::listen(listener, 4), 0);
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &size);
  Driver d;
  d.launchAll();
  NetworkDevice network(d.h.device());
  engine::setDevice(&network);
  TestPlugin::setUploadServer("http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/");
  const std::string path = engine::files::writablePath() + "shot.png";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fputs("a picture", f);
  std::fclose(f);
  d.plugin = TestPlugin::create(0);
  d.plugin->uploadFileData(path, "shot");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the request is under way
  // The clock covers both the release of the plugin and the frame after it, since either one could
  // block on the upload's thread.
  auto start = std::chrono::steady_clock::now();
  d.plugin = nullptr;
  d.h.advance(0.1);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  engine::setDevice(&d.h.device());
  ::close(listener);
  EXPECT_LT(seconds, 5) << "the driver waited for the upload's time-out";
}

TEST(TestPluginUpload, HeaderLinesThatCouldSplitTheRequestAreRefused) {
  // The header that the upload really uses has to pass, so a check that refused everything would
  // not do.
  EXPECT_TRUE(engine::HttpClient::validHeader(diagnostics::uploadContentType()));
  // The first two hold a line break, which would end the header early. The others are not a name,
  // a colon and a value: a space in the name, no name, a CR in the name, no colon.
  for (const char* bad : {"X: a\r\nY: b", "X: a\n", "Bad Name: a", ": a", "X\r: a", "NoColon"})
    EXPECT_FALSE(engine::HttpClient::validHeader(bad)) << bad;
}

TEST(TestPluginNames, ShotsOfOnePageAreCountedAndCommasLeaveTheModelName) {
  Driver d;
  d.launchAll();
  // Set before the plugin is created and started, so the driver can only see this model.
  d.h.java().platform.model = "Pixel,7,Pro";
  d.plugin = TestPlugin::create(0);
  d.plugin->startTest();
  // No frame runs between the start and the stop, so the tour takes no step and only the names are
  // left to check.
  d.plugin->stopTest();
  EXPECT_EQ(d.plugin->modelName, "Pixel_7_Pro");
  // The first shot of a page has no counter and repeats get _1, _2 and so on. The count is kept
  // per pair of numbers, so (1, 3) starts without one again.
  EXPECT_EQ(d.plugin->nextShotName(1, 2), "Pixel_7_Pro_en_shot1_2");
  EXPECT_EQ(d.plugin->nextShotName(1, 2), "Pixel_7_Pro_en_shot1_2_1");
  EXPECT_EQ(d.plugin->nextShotName(1, 2), "Pixel_7_Pro_en_shot1_2_2");
  EXPECT_EQ(d.plugin->nextShotName(1, 3), "Pixel_7_Pro_en_shot1_3");
  // Leading, doubled and trailing separators give no empty pieces.
  EXPECT_EQ(diagnostics::split(" a  b c ", ' '), (std::vector<std::string>{"a", "b", "c"}));
  // The search goes on behind the inserted text. Each of the two commas becomes ",_" once,
  // although the replacement itself contains a comma.
  EXPECT_EQ(diagnostics::Replace("a,,b", ",", ",_"), "a,_,_b");
  // Slashes and spaces become underscores, so the result names no other folder. A bare ".." has
  // neither and gets an underscore in front, or it would still mean the parent folder.
  EXPECT_EQ(diagnostics::fileNameOf("../x/y z"), ".._x_y_z");
  EXPECT_EQ(diagnostics::fileNameOf(".."), "_..");
}

TEST(TestPluginTour, AStepHandedOverBeforeTheStopDoesNotRunAfterIt) {
  Driver d;
  d.launchAll();
  ASSERT_TRUE(d.waitForText(d.h.printer().scanKey(), 15));
  d.plugin = TestPlugin::create(0);
  d.plugin->startTest();
  // The worker hands the first step over at once; the engine thread has not run it yet.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  d.plugin->stopTest();
  // These frames give the waiting step its chance to run. It has to notice the stop and leave
  // testStep at 0.
  d.h.advance(1);
  EXPECT_EQ(d.plugin->testStep(), 0);
  EXPECT_FALSE(d.plugin->isTesting());
}

TEST(TestPluginSwipe, MovesOnePointAtATimeAlongTheLongerAxis) {
  Driver d;
  d.launchAll();
  d.h.advance(1);
  engine::Node* scene = d.h.stage().runningScene();
  ASSERT_TRUE(scene);
  int moves = 0;
  engine::Vec2 end;
  auto* listener = engine::TouchListener::create();
  listener->swallows = true;
  listener->onBegan = [](engine::Touch&) { return true; };
  listener->onMoved = [&](engine::Touch& t) {
    ++moves;
    EXPECT_FLOAT_EQ(t.locationInView().x, 216);
  };
  listener->onEnded = [&](engine::Touch& t) { end = t.locationInView(); };
  // Covers the whole stage far above the scene's other children, so the listener and not a page of
  // the app gets the swipe.
  auto* top = engine::Node::create();
  top->setSize(d.h.stage().designSize());
  scene->addChild(top, 100000);
  d.h.stage().touches().add(listener, top);
  TestPlugin::touchSwipe(216, 1820, 216, 100);
  d.h.advance(0.2);
  // From 1820 to 100 is 1720 points. The touch goes down on the first and up on the last, which
  // leaves the 1719 points from 1819 to 101 for moves.
  EXPECT_EQ(moves, 1719);
  EXPECT_FLOAT_EQ(end.y, 100);
}

// Frames until `done` holds, for at most 60 s of real time.
bool untilReal(Driver& d, const std::function<bool()>& done) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The condition is asked before the clock, so one that already holds runs no frame, and one met
  // in the last pass still counts.
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    d.h.advance(0.1);
  }
  return true;
}

struct Layout {
  // Becomes part of the test's name, so googletest allows only letters, digits and underscores in
  // it.
  const char* name;
  bool tablet;
  // The exact length of the tour in this layout. A step added to or taken from the sequence needs
  // a new number in the list below.
  int steps;
};

class Tour : public ::testing::TestWithParam<Layout> {};

TEST_P(Tour, VisitsEveryPageOneStepAtLeastEveryTwentySeconds) {
  Driver d(GetParam().tablet);
  ASSERT_TRUE(d.connectAll());
  d.plugin = TestPlugin::create(0);
  EXPECT_EQ(static_cast<int>(d.plugin->createTestSequence().size()), GetParam().steps);
  d.plugin->startTest();
  std::vector<double> starts;
  int seen = 0;
  // The worker runs in real time, the stage on the virtual clock: frames go on until the tour
  // has ended, within a real-time bound.
  ASSERT_TRUE(untilReal(d, [&] {
    // Looked at once per pass, that is every 0.1 s of virtual time, and each change is noted as
    // the start of a step.
    if (d.plugin->testStep() != seen) {
      seen = d.plugin->testStep();
      starts.push_back(d.h.now());
    }
    return !d.plugin->isTesting();
  }));
  EXPECT_EQ(d.plugin->testStep(), GetParam().steps);
  // The first start has no earlier one to compare with, so i begins at 1. The 0.05 s of slack
  // absorbs rounding in the summed frame times but is less than one 0.1 s pass.
  for (size_t i = 1; i < starts.size(); ++i)
    ASSERT_GE(starts[i] - starts[i - 1], TestPlugin::kStepSeconds - 0.05) << "step " << i;
  // The closing line may be logged some time after isTesting turns false, so it is awaited.
  EXPECT_TRUE(untilReal(d, [&] { return d.logged("##### End of Test Sequence #####"); }));
}

INSTANTIATE_TEST_SUITE_P(Layouts, Tour,
                         ::testing::Values(Layout{"Phone", false, 167},
                                           Layout{"Tablet", true, 118}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TourStop, StopReturnsAtOnceAndTheTourEnds) {
  Driver d;
  ASSERT_TRUE(d.connectAll());
  d.plugin = TestPlugin::create(0);
  d.plugin->startTest();
  // Waits for the second step, so the stop falls in the middle of a running tour.
  ASSERT_TRUE(untilReal(d, [&] { return d.plugin->testStep() >= 2; }));
  int reached = d.plugin->testStep();
  d.plugin->stopTest();
  EXPECT_FALSE(d.plugin->isTesting());
  // A minute of virtual time lets a tour that missed the stop go on. At most one step past the one
  // reached is accepted.
  d.h.advance(60);
  EXPECT_LE(d.plugin->testStep(), reached + 1);
  EXPECT_TRUE(untilReal(d, [&] { return d.logged("##### End of Test Sequence #####"); }));
}

}  // namespace
}  // namespace diagtest
