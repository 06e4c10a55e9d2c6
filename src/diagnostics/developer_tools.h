// The way into the developer tools, which no menu offers: a host names one at start-up. The
// gallery, the database scene and the link scene replace the printer list once it shows; the
// console makes the test driver (its port listens from then on); the tour also connects to the
// first printer and starts the driver's tour once the status page shows.
//
// Lifetime: the tool's driver lives until `closeTool`, which the host calls before the
// application goes. Thread: engine thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

class PrinterRemoteApp;

namespace diagnostics {

enum class Tool { Gallery, Database, Link, Console, Tour };

// The names a host takes ("gallery", "database", "link", "console", "tour").
const std::vector<std::string>& toolNames();
std::optional<Tool> toolNamed(const std::string& name);
// Before launch: what the tool needs of the application.
void prepareTool(Tool tool, PrinterRemoteApp& app);
// After launch.
void openTool(Tool tool);
void closeTool();

}  // namespace diagnostics
