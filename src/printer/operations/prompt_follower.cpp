#include "printer/operations/prompt_follower.h"

#include "printer/operation.h"

namespace printer {

void followPrompts(PrinterCtrlPlugin& ctl, engine::Node* node, PrinterCtrlPlugin::Done done,
                   const ProcedureStep& step) {
  if (step.emptiesSuppressed) ctl.interrupts().clearSuppressed();
  WaitOptions options;
  for (int code : step.ignore)
    if (code != 0) options.ignore.push_back(code);
  ctl.begin<int>(
      node, std::move(done),
      [&ctl, &step](Run<int>& r, const PanelLine& l1, const PanelLine& l2) {
        const bool en = r.english();
        if (step.item && r.state() == 0) {
          if (step.item->on(l1, l2, en)) {
            r.send(step.itemKey);
            r.go(1);
          }
          return;
        }
        if (step.endsAtTop) {
          if (ctl.IsTopMessage(l1)) r.finish(ERR_OK);
          return;
        }
        if (step.current && step.current->on(l1, l2, en)) {
          r.restart();
          return;
        }
        for (const Outcome& o : step.results) {
          if (!o.prompt || !o.prompt->on(l1, l2, en)) continue;
          if (step.suppresses && (step.suppressOn < 0 || step.suppressOn == o.result))
            ctl.interrupts().suppress(step.suppresses, r.node());
          r.finish(o.result);
          return;
        }
      },
      options, step.keys.packets(ctl.keyConditions()));
}

}  // namespace printer
