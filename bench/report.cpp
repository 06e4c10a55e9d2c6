// pocketdeck-bench: measures the release build and prints the table of figures against their
// targets. Start-up, memory and idle load are taken from the real program and from the floor (a
// bare program with the JVM, a GLES window and one label), in a window when there is a display
// and offscreen; the rest comes from app_figures on the harness. A figure never fails the run.
// The program connects to a stand-in printer that runs as a program of its own, as a real
// printer is a machine of its own, so its memory and processor time are not counted as the app's.
//
// Thread: the main thread only.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "launch.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRuns = 3;
constexpr double kStartLimit = 60, kLinkLimit = 60, kQuiet = 3, kIdleSeconds = 10;
constexpr const char* kSize = "540x960";

struct Paths {
  fs::path build, work;
  std::string program() const { return (build / "host/pocketdeck").string(); }
  std::string printer() const { return (build / "pocketdeck-printer").string(); }
  std::string floor() const { return (build / "bench/bench_floor").string(); }
  std::string figures() const { return (build / "bench/app_figures").string(); }
  std::string probe() const { return (build / "bench/libbench_probe.so").string(); }
};

struct Mode {
  std::string name;
  std::vector<std::string> env;
};

struct Sample {
  double firstFrame = 0, residentMB = 0, quadMs = 0, cpuPercent = -1, idleFrames = -1;
  bool ok = false;
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void sleepFor(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }

Sample runFloor(const Paths& p, const Mode& m, int run) {
  Sample s;
  bench::Launch l({p.floor()}, m.env, p.probe(),
                  (p.work / ("floor-" + m.name + std::to_string(run))).string());
  if (!l.waitFirstSwap(kStartLimit)) return s;
  s.firstFrame = l.swaps().front();
  while (l.outputValue("quad_ms").empty() && l.running() && l.age() < kStartLimit) sleepFor(0.05);
  s.quadMs = std::atof(l.outputValue("quad_ms").c_str());
  sleepFor(1);
  s.residentMB = l.residentMB();
  s.ok = true;
  return s;
}

// The stand-in printer on a free loopback port; its address, or empty when it did not start.
std::string startPrinter(bench::Launch& printer) {
  std::string port;
  while ((port = printer.outputValue("listening on")).empty() && printer.running() &&
         printer.age() < kStartLimit)
    sleepFor(0.05);
  return port.empty() ? std::string() : "127.0.0.1:" + port;
}

// The program at the bench size, connecting by itself to the stand-in printer and
// landing on the main menu. With `connected`, it waits for the link and for the frames to stop,
// then takes memory and the idle load.
Sample runProgram(const Paths& p, const Mode& m, int run, bool connected) {
  Sample s;
  // A printer of its own for each run: one that a run before left inside a menu would not be
  // the printer a user connects to.
  bench::Launch standIn({p.printer(), "--port", "0"}, {}, p.probe(),
                        (p.work / ("printer-" + m.name + std::to_string(run))).string());
  std::string printer = startPrinter(standIn);
  if (printer.empty()) return s;
  fs::path data = p.work / ("data-" + m.name + std::to_string(run));
  fs::create_directories(data);
  bench::Launch l({p.program(), "--size", kSize, "--lang", "en", "--page", "7,0", "--data",
                   data.string(), "--printer", printer},
                  m.env, p.probe(), (p.work / ("app-" + m.name + std::to_string(run))).string());
  if (!l.waitFirstSwap(kStartLimit)) return s;
  s.firstFrame = l.swaps().front();
  if (!connected) {
    s.ok = true;
    return s;
  }
  // The search before the link opens sockets of a few milliseconds each, which look connected
  // too: the link counts only when one is still up once the frames have stopped.
  bool linked = false;
  while (!linked && l.running() && l.age() < kLinkLimit) {
    linked = l.linkUp() && l.waitQuiet(kQuiet, kLinkLimit * 2) && l.linkUp();
    if (!linked) sleepFor(0.05);
  }
  if (!linked) return s;
  s.residentMB = l.residentMB();
  size_t frames = l.swaps().size();
  double cpu = l.cpuSeconds(), start = bench::now();
  sleepFor(kIdleSeconds);
  s.cpuPercent = 100 * (l.cpuSeconds() - cpu) / (bench::now() - start);
  s.idleFrames = static_cast<double>(l.swaps().size() - frames);
  s.ok = l.linkUp();
  return s;
}

std::map<std::string, std::string> runFigures(const Paths& p, const std::string& options = {}) {
  std::map<std::string, std::string> out;
  std::string command = p.figures() + options + " 2>>" + (p.work / "app_figures.log").string();
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  char line[512];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string s(line);
    if (!s.empty() && s.back() == '\n') s.pop_back();
    size_t space = s.find(' ');
    if (space != std::string::npos) out[s.substr(0, space)] = s.substr(space + 1);
  }
  ::pclose(pipe);
  return out;
}

std::string format(const char* f, double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, f, v);
  return buffer;
}

void row(const std::string& what, const std::string& measured, const std::string& target,
         const char* verdict) {
  std::printf("| %-56s | %-28s | %-30s | %-4s |\n", what.c_str(), measured.c_str(), target.c_str(),
              verdict);
}

const char* verdict(bool ok) { return ok ? "met" : "MISS"; }

}  // namespace

int main() {
  char self[PATH_MAX] = {};
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  Paths p;
  p.build = fs::path(std::string(self, n > 0 ? n : 0)).parent_path().parent_path();
  char folder[] = "/tmp/pocketdeck-bench-XXXXXX";
  if (!::mkdtemp(folder)) return 1;
  p.work = folder;

  std::vector<Mode> modes;
  if (const char* display = std::getenv("DISPLAY"); display && *display) {
    const char* name = std::getenv("POCKETDECK_BENCH_X");
    modes.push_back({name && *name ? name : "X11", {}});
  }
  modes.push_back({"offscreen", {"SDL_VIDEODRIVER=offscreen"}});

  std::printf("machine: %u cores; windows: %s%s; logs in %s\n", std::thread::hardware_concurrency(),
              modes.front().name.c_str(), modes.size() > 1 ? " and offscreen" : "", folder);
  std::fflush(stdout);

  struct ModeFigures {
    double floorStart = 0, floorMB = 0, floorQuad = 0, appStart = 0;
    Sample connected;
  };
  std::vector<ModeFigures> results;
  for (const Mode& m : modes) {
    ModeFigures f;
    std::vector<double> floorStarts, floorMBs, quads, appStarts;
    for (int run = 0; run < kRuns; ++run) {
      Sample s = runFloor(p, m, run);
      if (s.ok)
        floorStarts.push_back(s.firstFrame), floorMBs.push_back(s.residentMB),
            quads.push_back(s.quadMs);
      Sample a = runProgram(p, m, run, run == 0);
      if (a.firstFrame > 0) appStarts.push_back(a.firstFrame);
      if (run == 0) f.connected = a;
    }
    f.floorStart = median(floorStarts);
    f.floorMB = median(floorMBs);
    f.floorQuad = median(quads);
    f.appStart = median(appStarts);
    results.push_back(f);
  }
  auto figures = runFigures(p);
  auto number = [&](const char* key) {
    auto it = figures.find(key);
    return it == figures.end() ? -1.0 : std::atof(it->second.c_str());
  };
  // The harness's pace differs more between processes than between rounds (on a shared machine
  // a process may land on a busier core), so it is taken from several.
  std::vector<double> paces{number("realtime_factor")};
  for (int run = 1; run < kRuns; ++run) {
    auto more = runFigures(p, " --harness-only");
    if (auto it = more.find("realtime_factor"); it != more.end())
      paces.push_back(std::atof(it->second.c_str()));
  }
  double pace = median(paces);
  auto [slowest, fastest] = std::minmax_element(paces.begin(), paces.end());

  std::printf("\n");
  row("what", "measured", "target", "");
  std::printf("|%s|%s|%s|%s|\n", std::string(58, '-').c_str(), std::string(30, '-').c_str(),
              std::string(32, '-').c_str(), std::string(6, '-').c_str());
  for (size_t i = 0; i < modes.size(); ++i) {
    const ModeFigures& f = results[i];
    const std::string& mode = modes[i].name;
    row("floor (" + mode + "): start to first frame", format("%.3f s", f.floorStart), "", "");
    row("floor (" + mode + "): resident memory", format("%.1f MB", f.floorMB), "", "");
    row("floor (" + mode + "): one full-window quad", format("%.3f ms", f.floorQuad), "", "");
    row("start to first frame (" + mode + ")", format("%.3f s", f.appStart),
        format("1.5 x floor = %.3f s", 1.5 * f.floorStart),
        verdict(f.appStart > 0 && f.appStart <= 1.5 * f.floorStart));
    const Sample& c = f.connected;
    row("resident memory, connected, main menu (" + mode + ")",
        c.ok ? format("%.1f MB", c.residentMB) : "not connected",
        format("1.4 x floor = %.1f MB", 1.4 * f.floorMB),
        verdict(c.ok && c.residentMB <= 1.4 * f.floorMB));
    row("connected, idle on the main menu (" + mode + ")",
        c.ok ? format("%.0f frames, ", c.idleFrames) + format("%.2f %% of a core", c.cpuPercent)
             : "not connected",
        "0 frames; under 2 % of a core", verdict(c.ok && c.idleFrames == 0 && c.cpuPercent < 2));
  }
  double quad = number("quad_ms");
  row("harness GL (offscreen EGL): one full-window quad", format("%.3f ms", quad), "", "");
  row("full redraw of the heaviest screen (" + figures["redraw_page"] + ")",
      format("%.3f ms", number("redraw_ms")), format("6 x quad = %.3f ms", 6 * quad),
      verdict(number("redraw_ms") >= 0 && number("redraw_ms") <= 6 * quad));
  row("building the slowest page (" + figures["build_page"] + ")",
      format("%.2f ms", number("build_ms")), "16 ms",
      verdict(number("build_ms") >= 0 && number("build_ms") <= 16));
  row("building the 1,000-row picker", format("%.2f ms", number("picker_ms")), "16 ms",
      verdict(number("picker_ms") >= 0 && number("picker_ms") <= 16));
  row("growth over 1,000 page moves, after warm-up",
      format("%.2f MB", number("growth_mb")) + format(" (heap %.2f)", number("heap_growth_mb")),
      "under 2 MB", verdict(number("growth_mb") > -1 && number("growth_mb") < 2));
  row("a display arrives, the answering key leaves",
      format("median %.0f, ", number("answer_frames_median")) +
          format("max %.0f frames", number("answer_frames_max")),
      "2 frames", verdict(number("answers") > 0 && number("answer_frames_max") <= 2));
  row("the whole app in the harness, pictures and fonts loaded",
      format("%.0f x real time", pace) + format(" (%.0f", *slowest) + format("-%.0f)", *fastest),
      "1,000 x real time", verdict(pace >= 1000));
  row("the whole app in the harness, first round",
      format("%.0f x real time", number("realtime_factor_first_round")), "", "");
  return 0;
}
