#include "rig.h"

#include "engine/stage.h"
#include "printer/error_code.h"

namespace printer_test {

Rig::Rig(sim::Config config, harness::Options options)
    : h([&] {
        options.printers = {config};
        return options;
      }()) {
  ctl = PrinterCtrlPlugin::create();
  engine::Scene* scene = engine::Scene::create();
  h.stage().replaceScene(scene);
  screen = engine::Node::create();
  scene->addChild(screen.get());
  h.advance(0.1);
}

bool Rig::connect() {
  ctl->CommandResetVariable();
  if (!ctl->startDevice()) return false;
  ctl->search();
  if (!h.runUntil([&] { return !ctl->getPeripheralList().empty(); }, 5)) return false;
  key = ctl->getPeripheralList().front();
  if (!ctl->Connect(key)) return false;
  if (!h.runUntil([&] { return ctl->getConnectState() == 2; }, 5)) return false;
  h.advance(1.5);
  listenForErrors();
  return true;
}

void Rig::listenForErrors() {
  ctl->RegisterInterruptEvent(screen.get(), [this](int code, bool show) {
    if (code == printer::ERR_CLEAR_ERROR) return answer(false);
    if (show && printer::isError(code) && code != printer::ERR_UNSETUP &&
        code != printer::ERR_SETUP)
      popups.push_back(code);
  });
}

bool Rig::initialize() {
  if (!connect()) return false;
  return result([&](auto done) { ctl->CommandInitialize(screen.get(), done, false); }, 60) == 0 &&
         ctl->initialized;
}

int Rig::result(std::function<void(PrinterCtrlPlugin::Done)> start, double limit) {
  auto a = run<int>(start, limit);
  if (a.values.empty()) return kNoAnswer;
  if (a.values.size() > 1) return kManyAnswers;
  return a.values.front();
}

std::vector<int> Rig::vector(std::function<void(PrinterCtrlPlugin::DoneVector)> start,
                             double limit) {
  auto a = run<std::vector<int>>(start, limit);
  if (a.values.size() != 1) return {a.values.empty() ? kNoAnswer : kManyAnswers};
  return a.values.front();
}

std::string Rig::text(std::function<void(PrinterCtrlPlugin::DoneText)> start, double limit) {
  auto texts = std::make_shared<std::vector<std::string>>();
  start([texts](const char* t) { texts->push_back(t ? t : "(null)"); });
  h.runUntil([&] { return !texts->empty(); }, limit);
  h.advance(1);
  if (texts->size() != 1) return texts->empty() ? "(no answer)" : "(many answers)";
  return texts->front();
}

}  // namespace printer_test
