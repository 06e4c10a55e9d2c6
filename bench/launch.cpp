/*
 * Spawns a program with the probe preloaded, then watches it from outside through files and /proc.
 * The constructor sends standard output, standard error and the probe's swap times to separate
 * files, which the query methods read afresh on each call. The program's swap times and this
 * side's now() both use the monotonic clock, so subtracting start_ gives seconds since the launch.
 * running() and the destructor reap the child, and both waits rely on running() to notice an early
 * end.
 */
#include "launch.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace bench {
namespace {

constexpr double kPoll = 0.01;
// Seconds the program gets to end after SIGTERM before SIGKILL follows.
constexpr double kGrace = 5;

void sleepFor(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::string readAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

double now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

Launch::Launch(const std::vector<std::string>& argv, const std::vector<std::string>& env,
               const std::string& probe, const std::string& log)
    : log_(log), out_(log + ".out") {
  swapFile_ = log + ".swaps";
  // The probe appends, so times left from an earlier run under the same log name would count as
  // swaps of this one.
  std::filesystem::remove(swapFile_);
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  environment.push_back("LD_PRELOAD=" + probe);
  environment.push_back("POCKETDECK_BENCH_SWAPS=" + swapFile_);
  environment.insert(environment.end(), env.begin(), env.end());
  // These arrays point into argv and environment, so neither may change until the spawn returns;
  // each ends with the null that posix_spawn requires.
  std::vector<char*> args, envp;
  for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Taken before the spawn, so that creating the process counts towards start-up.
  start_ = now();
  if (posix_spawn(&pid_, args[0], &files, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&files);
}

Launch::~Launch() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  double end = now() + kGrace;
  while (now() < end) {
    if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return;
    sleepFor(kPoll);
  }
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

bool Launch::running() {
  if (pid_ <= 0) return false;
  if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
    // Once reaped, the id may be given to another process; -1 keeps the destructor from signalling
    // it.
    pid_ = -1;
    return false;
  }
  return true;
}

std::vector<double> Launch::swaps() const {
  std::vector<double> out;
  std::ifstream in(swapFile_);
  long long ns = 0;
  while (in >> ns) out.push_back(ns / 1e9 - start_);
  return out;
}

bool Launch::waitFirstSwap(double limit) {
  while (age() < limit) {
    // Looked at before running(), so a program that drew a frame and then ended still counts.
    if (!swaps().empty()) return true;
    if (!running()) return false;
    sleepFor(kPoll);
  }
  return false;
}

bool Launch::waitQuiet(double quiet, double limit) {
  // The limit runs from the program's start, not from this call.
  while (age() < limit) {
    if (!running()) return false;
    auto s = swaps();
    // With no swap yet, the quiet time counts from the start.
    double last = s.empty() ? 0 : s.back();
    if (age() - last >= quiet) return true;
    sleepFor(kPoll * 10);
  }
  return false;
}

double Launch::residentMB() const {
  std::istringstream status(readAll("/proc/" + std::to_string(pid_) + "/status"));
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
  return 0;
}

double Launch::cpuSeconds() const {
  std::string stat = readAll("/proc/" + std::to_string(pid_) + "/stat");
  // The fields after the command name, which is in parentheses and may hold spaces.
  size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  // Skips the parenthesis and the space after it, so the first word read is field 3. With 100
  // ticks a second, 150 user and 50 system ticks give 2 seconds.
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; fields >> field && i <= 15; ++i)
    if (i == 14 || i == 15) ticks += std::atof(field.c_str());  // utime, stime
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool Launch::linkUp() const {
  // Socket inodes that the program holds, matched against the connected TCP sockets.
  std::string proc = "/proc/" + std::to_string(pid_);
  std::vector<std::string> inodes;
  std::error_code ec;
  for (auto& fd : std::filesystem::directory_iterator(proc + "/fd", ec)) {
    std::string target = std::filesystem::read_symlink(fd.path(), ec).string();
    // Cuts the 8 leading characters and the closing bracket: "socket:[12345]" leaves "12345".
    if (target.rfind("socket:[", 0) == 0) inodes.push_back(target.substr(8, target.size() - 9));
  }
  // These tables list the sockets of the whole network namespace, hence the match by inode.
  for (const char* table : {"/net/tcp", "/net/tcp6"}) {
    std::istringstream rows(readAll(proc + table));
    std::string row;
    std::getline(rows, row);  // the heading
    while (std::getline(rows, row)) {
      std::istringstream f(row);
      std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
      f >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >>
          inode;
      if (state != "01") continue;  // established
      for (auto& i : inodes)
        if (i == inode) return true;
    }
  }
  return false;
}

double Launch::age() const { return now() - start_; }

// The space after the key keeps a longer key with the same beginning from matching.
std::string Launch::outputValue(const std::string& key) const {
  std::istringstream out(readAll(out_));
  std::string line;
  while (std::getline(out, line))
    if (line.rfind(key + " ", 0) == 0) return line.substr(key.size() + 1);
  return {};
}

}  // namespace bench
