// pocketdeck-printer: a stand-in printer on a loopback port, with its panel on the terminal and
// a console on standard input.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "console.h"
#include "sim/link_server.h"
#include "sim/printer.h"

namespace {

// Longest wait of one pass when no descriptor is ready, so the printer's clock still moves on
// about fifty times a second.
constexpr std::chrono::milliseconds kPollPeriod{20};

// Returns only when the options end the program or the port cannot be opened; otherwise the loop
// at the end runs until the process is stopped.
int run(int argc, char** argv) {
  sim::Config config;
  int port = 0;
  std::string language = "en";
  bool noMedia = false;
  CLI::App app{"A stand-in printer for PocketDeck, on a loopback port"};
  app.add_option("--port", port, "TCP port on 127.0.0.1 (0 picks a free one)")
      ->check(CLI::Range(0, 65535));
  app.add_option("--model", config.model, "ZQ-910, ZQ-810, ZQ-710, ZR-810, ZR-710 or ZQ2-810 ...");
  app.add_option("--ink-type", config.inkType, "ink type number (2 to 13)");
  app.add_option("--language", language, "panel language")->check(CLI::IsMember({"en", "ja"}));
  app.add_option("--serial", config.serial, "serial number in the peripheral key");
  app.add_flag("--no-media", noMedia, "start without media set up");
  app.add_flag(
      "--old-menu", [&](int64_t) { config.newMenu = false; }, "the old OPTION menu generation");
  app.add_flag("--inch", config.inch, "lengths in inch");
  app.add_flag("--fahrenheit", config.fahrenheit, "temperatures in F");
  CLI11_PARSE(app, argc, argv);
  config.language = language == "ja" ? sim::Language::Japanese : sim::Language::English;
  config.mediaSetUp = !noMedia;

  sim::Printer printer(config);
  sim::LinkServer server(printer);
  if (!server.open(static_cast<uint16_t>(port))) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  // Printed from port() and not from the option, so with --port 0 a parent process can read the
  // chosen port here. The flush matters because stdout to a pipe is buffered.
  std::printf("listening on %u\n", server.port());
  std::fflush(stdout);

  printer.setOnDisplay([&printer] {
    std::printf("|%s|\n|%s|\n", printer.lineUtf8(0).c_str(), printer.lineUtf8(1).c_str());
    std::fflush(stdout);
  });

  // Standard input stays watched until it ends; the printer keeps running after that.
  std::string pending;
  server.watch(STDIN_FILENO, [&] {
    char buffer[512];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    // An interrupted or empty read keeps the watch; any other error ends it, as the end of input
    // does.
    if (n < 0) return errno == EINTR || errno == EAGAIN;
    if (n == 0) return false;
    pending.append(buffer, static_cast<size_t>(n));
    // One read can bring several lines or part of one: after "a\nb" the command a runs and b waits
    // in pending for its newline.
    for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
      const std::string reply = sim::runCommand(printer, pending.substr(0, end));
      pending.erase(0, end + 1);
      if (!reply.empty()) std::fputs(reply.c_str(), stdout);
      std::fflush(stdout);
    }
    return true;
  });
  while (true) server.poll(kPollPeriod);
}

}  // namespace

// Whatever escapes (out of memory, a failing stream) ends the program with its reason, not a bare
// abort.
int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pocketdeck-printer: %s\n", e.what());
    return 1;
  }
}
