/*
 * Passes the Java part's busy-indicator requests on to the static Indicator, which accepts them
 * from any thread.
 */
#include "app/desktop_java_host.h"

#include "app/indicator.h"

namespace host {

void DesktopJavaHost::indicatorShow(const std::string& text) { Indicator::show(text); }
void DesktopJavaHost::indicatorUpdate(const std::string& text) { Indicator::update(text); }
void DesktopJavaHost::indicatorHide() { Indicator::hide(); }

}  // namespace host
