#include "app/builtin_printers.h"

#include "sim/link_server.h"
#include "sim/printer.h"

namespace host {
namespace {

constexpr std::chrono::milliseconds kPollPeriod{20};

std::vector<sim::Config> builtinConfigs() {
  sim::Config english;
  english.model = "ZQ-810";
  english.serial = "ZA12345";
  sim::Config japanese;
  japanese.model = "ZR-710";
  japanese.serial = "ZB67890";
  japanese.language = sim::Language::Japanese;
  return {english, japanese};
}

}  // namespace

BuiltinPrinters::BuiltinPrinters() = default;

BuiltinPrinters::~BuiltinPrinters() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

bool BuiltinPrinters::start(std::string& error) {
  for (const sim::Config& config : builtinConfigs()) {
    printers_.push_back(std::make_unique<sim::Printer>(config));
    // Someone at the machine opens and closes what the guided procedures ask for.
    printers_.back()->setOperator(true);
    servers_.push_back(std::make_unique<sim::LinkServer>(*printers_.back()));
    if (!servers_.back()->open(0)) {
      error = "cannot open a loopback port for the built-in printer " + config.model;
      return false;
    }
  }
  // One thread drives every printer: each is touched only from inside its server's poll.
  thread_ = std::thread([this] {
    while (!stop_)
      for (auto& s : servers_) s->poll(kPollPeriod / servers_.size());
  });
  return true;
}

std::vector<std::string> BuiltinPrinters::addresses() const {
  std::vector<std::string> out;
  for (auto& s : servers_) out.push_back("127.0.0.1:" + std::to_string(s->port()));
  return out;
}

}  // namespace host
