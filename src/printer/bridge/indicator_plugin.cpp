/*
 * Drives one Java message indicator and remembers its text, so that it can be taken down for a
 * while and brought back. `cancel` keeps the remembered text for `restart`, while `hide` forgets
 * it. The shared static state has no lock, so calls belong on one thread. It records what was
 * asked for: the flag is set even when Java could not be reached.
 */
#include "printer/bridge/indicator_plugin.h"

#include "engine/device.h"
#include "printer/bridge/jni_utility.h"

namespace {
constexpr const char* kTag = "IndicatorPluginJNI";
constexpr const char* kClass = "tarnwick/pocketdeck/IndicatorPlugin";

void callWithText(const char* logText, const char* method, const char* message) {
  engine::logf(engine::LogLevel::Debug, kTag, "%s", logText);
  jni::StaticMethod m(kTag, kClass, method, "(Ljava/lang/String;)V");
  if (!m) return;
  jni::LocalRef<jstring> text(m.env(), jni::newString(m.env(), message ? message : ""));
  if (text) m.callVoid(text.get());
}
}  // namespace

namespace indicator_plugin {

void IndicatorPluginNative::show(const char* message) {
  callWithText("IndicatorPluginNative::show", "show", message);
}

void IndicatorPluginNative::updateMessage(const char* message) {
  callWithText("IndicatorPluginNative::updateMessage", "update", message);
}

void IndicatorPluginNative::hide() {
  engine::logf(engine::LogLevel::Debug, kTag, "IndicatorPluginNative::hide");
  jni::StaticMethod m(kTag, kClass, "hide", "()V");
  if (m) m.callVoid();
}

}  // namespace indicator_plugin

using indicator_plugin::IndicatorPluginNative;

bool IndicatorPlugin::mIsShow = false;
std::string IndicatorPlugin::mLastMessage;
unsigned IndicatorPlugin::mShows = 0;

void IndicatorPlugin::show(const char* message, bool remember) {
  // Showing while shown only changes the text, so Java never stacks two indicators.
  if (mIsShow)
    IndicatorPluginNative::updateMessage(message);
  else
    IndicatorPluginNative::show(message);
  // A passing text leaves the remembered one alone: after "A" remembered and "B" not, `cancel` and
  // `restart` bring back "A".
  if (remember) {
    // A null message is remembered as empty, which leaves nothing to restart.
    mLastMessage = message ? message : "";
    // Restarts do not remember, so they leave this count unchanged.
    ++mShows;
  }
  mIsShow = true;
}

void IndicatorPlugin::hide() {
  IndicatorPluginNative::hide();
  mLastMessage.clear();
  mIsShow = false;
}

void IndicatorPlugin::cancel() {
  IndicatorPluginNative::hide();
  mIsShow = false;
}

void IndicatorPlugin::restart() {
  if (!mLastMessage.empty()) show(mLastMessage.c_str(), false);
}

// Ends a passing text: the remembered message replaces it without a hide in between, and with none
// remembered the indicator goes.
void IndicatorPlugin::cancel_restart() {
  if (mLastMessage.empty())
    cancel();
  else
    show(mLastMessage.c_str(), false);
}

bool IndicatorPlugin::isShow() { return mIsShow; }

unsigned IndicatorPlugin::shows() { return mShows; }
