// The seeded simulation of the whole app: run after run (a fresh app on a fresh device, phone and
// tablet in turn, a printer model drawn from the seed), episode after episode. In an episode a
// random user works the app while the printer misbehaves and the app goes to the background and
// back; then the faults stop and the app must be whole: the user gets home and reads a setting,
// no key is held at the printer, no busy indicator or page lock is left, every value the app took
// as stored is in the printer, and the stored names are intact. Throughout, no error has two
// popups at once, and once the faults stop, one answer for each error that stands leaves none of
// their popups; one touch runs one item at most and one tap moves to one page at most; only a
// screen in view holds waiters or listeners at the printer; a printer list that says it could
// not connect holds no link to the printer, and once the app has let go of the printer, only a
// tap on the printer list connects it again; a busy page looks busy (its indicator is up again
// once no popup stands over the operation); and an error's popup goes a few redraws after the
// printer last showed an error, sampled between the steps. The sanitizers and the harness's JNI
// checks watch throughout. Nor does an operation that an error cut run out its wait on the calm
// panel once the error has gone (an error shown while the printer spoke, not one that stood only
// through a silence, which the app never saw).
//
//   soak [--hours H] [--seed S] [--run R] [--episodes N] [--keep-going]
//
// H simulated hours in all (at least a phone run and a tablet run), from run R on (each run's
// generator comes from S and its number alone, so a run replays by itself), N episodes a run.
// A failure prints its seed, run and episode, and the command that replays it; it ends the soak
// unless --keep-going, which goes on with the next run.
#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <random>
#include <string>

#include "busy_watch.h"
#include "calm_user.h"
#include "error_end_watch.h"
#include "hold_watch.h"
#include "holder_watch.h"
#include "link_watch.h"
#include "popup_watch.h"
#include "printer_faults.h"
#include "random_user.h"
#include "save_action.h"
#include "save_watch.h"
#include "stored_names.h"
#include "touch_watch.h"

// Under AddressSanitizer its own report comes first, then where the soak was; elsewhere a
// signal handler says where. (A handler of ours would hide the sanitizer's report.)
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define SOAK_HAS_SANITIZER_CALLBACK 1
#endif

namespace soak {
namespace {

struct Plan {
  double hours = 0;
  uint64_t seed = 1;
  int firstRun = 0;
  int episodes = 20;
  bool keepGoing = false;  // a failed run is reported and the next one starts
};
Plan gPlan;

// Where the soak is, kept ready for a crash report that may not allocate.
char gWhere[256] = "soak: not started\n";

void sayWhere() {
  ssize_t ignored = write(STDERR_FILENO, gWhere, std::strlen(gWhere));
  (void)ignored;
}

#ifndef SOAK_HAS_SANITIZER_CALLBACK
void onSignal(int sig) {
  sayWhere();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}
#endif

void setWhere(int run, int episode) {
  std::snprintf(gWhere, sizeof gWhere,
                "soak: seed %llu run %d episode %d; replay with: soak --seed %llu --run %d\n",
                static_cast<unsigned long long>(gPlan.seed), run, episode,
                static_cast<unsigned long long>(gPlan.seed), run);
}

// Each run's generator depends on the seed and the run's number alone.
uint64_t runSeed(uint64_t seed, uint64_t run) {
  uint64_t z = seed + 0x9E3779B97F4A7C15ull * (run + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The models the printer list offers (others are connected to only by a developer tool).
constexpr const char* kModels[] = {"ZQ-810", "ZQ-910", "ZQ-710", "ZR-810", "ZR-710"};
// Chaos lasts this long in an episode, seconds of virtual time.
constexpr double kShortestEpisode = 20, kLongestEpisode = 150;
constexpr double kBackgroundPerSecond = 1.0 / 200;
constexpr double kLongestBackground = 40;
// Time the user has, after the faults stop, to reach the main menu; the slowest wait of an
// operation is a minute and a procedure can take several.
constexpr double kHomeSeconds = 300;
constexpr size_t kRecentActions = 12;
constexpr size_t kLogLines = 40;
// An answer the user gave on the way home may hold a key for a set time (POWER to switch off,
// PAUSE to cancel a print, 1.5 s); the main menu can be back before it lets go. A key counts as
// left held only after that time and the slowest link delay have passed.
constexpr double kTimedHoldGrace = 2;
// A share of the episodes have no fault that touches the link, so that the link's own
// behaviour shows.
constexpr double kQuietLinkShare = 0.3;
// The directed saves draw from a generator of their own, apart from the random user's, and so do
// the answers to what stands when the faults stop.
constexpr uint64_t kPickStream = 0x5A7E5A7E5A7E5A7Eull;
constexpr uint64_t kAnswerStream = 0xA45E7A45E7A45E7Aull;

harness::Options optionsFor(int run, std::mt19937_64& rng) {
  std::uniform_real_distribution<double> unit(0, 1);
  sim::Config c;
  c.model = kModels[std::uniform_int_distribution<size_t>(0, std::size(kModels) - 1)(rng)];
  c.language = unit(rng) < 0.25 ? sim::Language::Japanese : sim::Language::English;
  c.inch = c.fahrenheit = unit(rng) < 0.2;
  c.newMenu = unit(rng) < 0.85;
  c.fragmentSize = unit(rng) < 0.6 ? 16 : std::uniform_int_distribution<int>(1, 16)(rng);
  c.linkDelay = unit(rng) < 0.5 ? 0 : unit(rng) * 0.08;
  c.keepAliveMisses = unit(rng) < 0.5 ? 0 : 3;
  harness::Options o;
  o.tablet = run % 2 == 1;
  o.printers = {c};
  o.reportDelay = unit(rng) * 0.3;
  o.pauseWhileStopped = true;
  return o;
}

class AppRun {
 public:
  AppRun(int number, double& simulated)
      : number_(number),
        rng_(runSeed(gPlan.seed, static_cast<uint64_t>(number))),
        app_(optionsFor(number, rng_)),
        faults_(app_.h.printer(), rng_),
        user_(app_, rng_),
        calm_(app_, rng_),
        saves_(app_),
        picks_(app_, saves_, runSeed(gPlan.seed, static_cast<uint64_t>(number)) ^ kPickStream),
        popups_(app_, runSeed(gPlan.seed, static_cast<uint64_t>(number)) ^ kAnswerStream),
        links_(app_.h),
        holds_(app_),
        touches_(app_),
        holders_(app_),
        busy_(app_),
        errorEnds_(app_, faults_),
        simulated_(simulated) {}

  ~AppRun() { simulated_ += app_.h.now(); }

  // False after the first failure, which has been reported.
  bool go() {
    app_.app = nullptr;
    std::unique_ptr<engine::Application> made = engine::makeApplication();
    app_.app = dynamic_cast<PrinterRemoteApp*>(made.get());
    if (!app_.app) return fail(0, "the application is not the app");
    app_.h.launch(std::move(made));
    for (int e = 0; e < gPlan.episodes; ++e) {
      setWhere(number_, e);
      if (!episode(e)) return false;
    }
    return true;
  }

  int saves() const { return saves_.savesChecked; }
  int reads() const { return saves_.readsChecked; }

 private:
  bool episode(int e) {
    std::uniform_real_distribution<double> unit(0, 1);
    auto& h = app_.h;
    h.printer().setOperator(unit(rng_) < 0.5);
    faults_.allowLinkFaults(unit(rng_) >= kQuietLinkShare);
    double end = h.now() + kShortestEpisode + unit(rng_) * (kLongestEpisode - kShortestEpisode);
    double backUntil = -1;
    links_.begin();
    const int linkFaults = faults_.linkFaults();
    // The episode before may have ended in a silence that still costs the link.
    const bool linkTouched = faults_.silenceLingers();
    while (h.now() < end) {
      faults_.step(h.now());
      if (backUntil >= 0) {
        h.advance(0.5);
        if (h.now() >= backUntil) foreground(backUntil);
        if (std::string m = watch(); !m.empty()) return fail(e, m);
        continue;
      }
      if (unit(rng_) < kBackgroundPerSecond) {
        backUntil = h.now() + 1 + unit(rng_) * kLongestBackground;
        note("background");
        app_.app->enteredBackground();
        continue;
      }
      std::string m;
      note(picks_.due() ? picks_.act(m) : user_.act());
      if (m.empty()) m = saves_.look();
      if (m.empty()) m = holds_.look();
      if (m.empty()) m = user_.look();
      if (m.empty()) m = watch();
      if (!m.empty()) return fail(e, m);
      links_.step();
    }
    if (backUntil >= 0) foreground(backUntil);
    if (!linkTouched && !linkStayedUp(e, linkFaults)) return false;
    note("the faults stop");
    faults_.calm();
    h.advance(2);
    if (std::string m = popups_.answerWhatStands(); !m.empty()) return fail(e, m);
    return settled(e);
  }

  // With no link fault in the episode, the link was made once and stayed up.
  bool linkStayedUp(int e, int linkFaultsAtStart) {
    if (faults_.linkFaults() != linkFaultsAtStart) return true;
    std::string m = links_.check();
    return m.empty() || fail(e, m);
  }

  // The rules that hold at every step, the first one broken.
  std::string watch() {
    // A link made behind the user's back comes before the page moves it sets off.
    for (std::string m : {popups_.look(), errorEnds_.look(), links_.look(touches_.takeListTaps()),
                          touches_.look(), holders_.look(), busy_.look()})
      if (!m.empty()) return m;
    return {};
  }

  void foreground(double& backUntil) {
    backUntil = -1;
    note("foreground");
    app_.app->enteredForeground();
  }

  bool settled(int e) {
    bool renamed = user_.takeSawNameEditor();
    if (std::string m = calm_.goHome(kHomeSeconds); !m.empty()) return fail(e, m);
    if (std::string m = watch(); !m.empty()) return fail(e, m);
    if (app_.app->getPageMoveLocked()) return fail(e, "the page lock is left on at the main menu");
    if (uint16_t key = keyLeftHeld())
      return fail(e, "key " + std::to_string(key) + " is left held at the printer");
    if (!checkNames(renamed, e)) return false;
    if (std::string m = calm_.readSetting(); !m.empty()) return fail(e, m);
    if (std::string m = calm_.goHome(kHomeSeconds); !m.empty())
      return fail(e, "after reading: " + m);
    if (std::string m = watch(); !m.empty()) return fail(e, m);
    if (app_.app->getPageMoveLocked()) return fail(e, "the page lock is left on after reading");
    if (uint16_t key = keyLeftHeld())
      return fail(e, "key " + std::to_string(key) + " is left held after reading");
    if (std::string m = holds_.look(); !m.empty()) return fail(e, "on the way home: " + m);
    return true;
  }

  // A key still held at the printer once a timed hold would have ended; a run in which none is
  // held loses no time to the wait, so its course stays as it was.
  uint16_t keyLeftHeld() {
    if (app_.h.printer().heldKey()) app_.h.advance(kTimedHoldGrace);
    return app_.h.printer().heldKey();
  }

  bool checkNames(bool renamed, int e) {
    std::string problem;
    StoredNames now = StoredNames::read(problem);
    if (!problem.empty()) return fail(e, "stored names: " + problem);
    if (!renamed)
      if (std::string m = lostOrChanged(names_, now); !m.empty())
        return fail(e, "stored names changed with no rename: " + m);
    names_ = now;
    return true;
  }

  void note(std::string what) {
    char at[32];
    std::snprintf(at, sizeof at, "%.1f ", app_.h.now());
    recent_.push_back(at + what);
    if (recent_.size() > kRecentActions) recent_.pop_front();
  }

  // The app's last log lines, a line said again and again shown once with its count; the
  // bridge's call trace is left out, as it drowns what the app says.
  std::deque<std::string> recentLog() {
    std::deque<std::string> out;
    std::string last;
    int repeats = 0;
    auto flush = [&] {
      if (last.empty()) return;
      out.push_back(repeats > 1 ? last + " (x" + std::to_string(repeats) + ")" : last);
      if (out.size() > kLogLines) out.pop_front();
    };
    for (const auto& l : app_.h.device().logLines()) {
      if (l.tag == "BTLEPluginJNI" || l.tag == "jni_utility") continue;
      std::string line = l.tag + ": " + l.message;
      if (line == last) {
        ++repeats;
        continue;
      }
      flush();
      last = line;
      repeats = 1;
    }
    flush();
    return out;
  }

  bool fail(int e, const std::string& what) {
    std::string recent;
    for (const auto& r : recent_) recent += "\n    " + r;
    std::string texts;
    for (const auto& t : app_.h.visibleTexts()) texts += (texts.empty() ? "" : " | ") + t;
    std::string log;
    for (const auto& l : recentLog()) log += "\n    " + l;
    std::string panel;
    if (PrinterCtrlPlugin* ctl = app_.app->getPrinterCtrl()) {
      char line[64];
      ctl->SJIS2UTF8(ctl->display().current().line1.data(), line, sizeof line);
      panel = line;
      ctl->SJIS2UTF8(ctl->display().current().line2.data(), line, sizeof line);
      panel += std::string("|") + line;
    }
    const auto& c = app_.h.printer().config();
    ADD_FAILURE() << "soak: seed " << gPlan.seed << " run " << number_ << " episode " << e << " at "
                  << app_.h.now() << " s (" << (number_ % 2 ? "tablet" : "phone") << ", " << c.model
                  << "): " << what << "\n  printer at \"" << app_.h.printer().cursor()
                  << "\" showing \"" << app_.h.printer().lineUtf8(0) << "|"
                  << app_.h.printer().lineUtf8(1) << "\", the app sees \"" << panel
                  << "\", link to \"" << app_.h.java().connectedKey() << "\" (printer "
                  << (app_.h.printer().connected() ? "connected" : "not connected")
                  << "), faults: " << faults_.describe() << "\n  recent:" << recent
                  << "\n  on screen: " << texts << "\n  log:" << log << "\n  replay: soak --seed "
                  << gPlan.seed << " --run " << number_ << " --episodes " << gPlan.episodes;
    return false;
  }

  int number_;
  std::mt19937_64 rng_;
  screentest::Screens app_;
  PrinterFaults faults_;
  RandomUser user_;
  CalmUser calm_;
  SaveWatch saves_;
  SaveAction picks_;
  PopupWatch popups_;
  LinkWatch links_;
  HoldWatch holds_;
  TouchWatch touches_;
  HolderWatch holders_;
  BusyWatch busy_;
  ErrorEndWatch errorEnds_;
  StoredNames names_;
  std::deque<std::string> recent_;
  double& simulated_;
};

TEST(Soak, EpisodesEndWithTheAppWhole) {
  auto started = std::chrono::steady_clock::now();
  double simulated = 0;
  int reads = 0, saves = 0, failed = 0;
  int run = gPlan.firstRun;
  for (; simulated < gPlan.hours * 3600 || run < gPlan.firstRun + 2; ++run) {
    AppRun r(run, simulated);
    bool ok = r.go();
    reads += r.reads();
    saves += r.saves();
    if (!ok && (++failed, !gPlan.keepGoing)) {
      ++run;
      break;
    }
  }
  std::snprintf(gWhere, sizeof gWhere, "soak: after the runs, seed %llu\n",
                static_cast<unsigned long long>(gPlan.seed));
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "soak: seed %llu, runs %d to %d, %.2f simulated hours in %.0f s: %.0f x real time; "
      "%d reads and %d saves found in the printer; %d runs failed\n",
      static_cast<unsigned long long>(gPlan.seed), gPlan.firstRun, run - 1, simulated / 3600, wall,
      wall > 0 ? simulated / wall : 0, reads, saves, failed);
}

void usage() {
  std::fprintf(stderr,
               "usage: soak [--hours H] [--seed S] [--run R] [--episodes N] [--keep-going]\n");
  std::exit(2);
}

}  // namespace
}  // namespace soak

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  using soak::gPlan;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--keep-going") {
      gPlan.keepGoing = true;
      continue;
    }
    if (i + 1 >= argc) soak::usage();
    const char* v = argv[++i];
    char* end = nullptr;
    if (a == "--hours")
      gPlan.hours = std::strtod(v, &end);
    else if (a == "--seed")
      gPlan.seed = std::strtoull(v, &end, 10);
    else if (a == "--run")
      gPlan.firstRun = static_cast<int>(std::strtol(v, &end, 10));
    else if (a == "--episodes")
      gPlan.episodes = static_cast<int>(std::strtol(v, &end, 10));
    else
      soak::usage();
    if (!end || *end) soak::usage();
  }
#ifdef SOAK_HAS_SANITIZER_CALLBACK
  __sanitizer_set_death_callback(soak::sayWhere);
#else
  std::signal(SIGSEGV, soak::onSignal);
  std::signal(SIGABRT, soak::onSignal);
#endif
  return RUN_ALL_TESTS();
}
