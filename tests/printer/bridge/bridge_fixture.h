// A harness with no printers, a bridge wired to a recording delegate, a listener for the link,
// and a way to call the natives as the Java side does.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/node.h"
#include "printer/bridge/btle_natives.h"
#include "printer/bridge/btle_plugin.h"
#include "printer/bridge/btle_plugin_native.h"
#include "support/harness.h"

namespace bridge_test {

constexpr const char* kBtle = "tarnwick/pocketdeck/BTLEPlugin";

// Records each call-back as a line of text.
struct RecordingDelegate : btle_plugin::BTLEPluginNativeDelegate {
  std::vector<std::string> calls;
  std::vector<uint8_t> lastFrame;
  void callbackDeviceReady(bool ready) override { calls.push_back(ready ? "ready" : "not ready"); }
  void callbackSearchDone() override { calls.push_back("search done"); }
  void callbackConnect() override { calls.push_back("connect"); }
  void callbackDisconnect() override { calls.push_back("disconnect"); }
  void callbackConnectFail() override { calls.push_back("connect fail"); }
  void callbackFromNotifyFail() override { calls.push_back("notify fail"); }
  void callbackFromNotify(unsigned char* data, unsigned int length) override {
    calls.push_back("notify");
    lastFrame.assign(data, data + length);
  }
};

// Records what the link reports.
struct Listener : BTLEPluginDelegate {
  std::vector<int> statuses;
  std::vector<std::vector<uint8_t>> frames;
  void callbackStatus(int status) override { statuses.push_back(status); }
  void callbackNotify(unsigned char* data, unsigned int length) override {
    frames.emplace_back(data, data + length);
  }
  bool saw(int status) const {
    return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
  }
};

struct BridgeFixture : ::testing::Test {
  harness::Harness h{{.printers = {}}};
  RecordingDelegate delegate;
  engine::Ref<btle_plugin::BTLEPluginNative> bridge;

  void makeBridge(std::vector<std::string> services = {"service"},
                  std::vector<std::string> characteristics = {"c1", "c2"}) {
    bridge = engine::make<btle_plugin::BTLEPluginNative>(&delegate, services, characteristics);
  }
  void status(jlong handle, int code) {
    h.jvm().javaFrame([&](JNIEnv* env) {
      Java_tarnwick_pocketdeck_BTLEPlugin_nativeStatusCallback(env, nullptr, handle, code);
    });
  }
  void notify(jlong handle, const std::vector<uint8_t>* frame) {
    h.jvm().javaFrame([&](JNIEnv* env) {
      Java_tarnwick_pocketdeck_BTLEPlugin_nativeNotifyCallback(
          env, nullptr, handle, frame ? h.jvm().newByteArray(*frame) : nullptr);
    });
  }
  void peripheral(const char16_t* key) {
    h.jvm().javaFrame([&](JNIEnv* env) {
      Java_tarnwick_pocketdeck_BTLEPlugin_nativeSetPeripheralList(
          env, nullptr, key ? h.jvm().newString(key) : nullptr);
    });
  }
  // The messages logged under `tag`, in order.
  std::vector<std::string> logOf(const std::string& tag) {
    std::vector<std::string> out;
    for (const auto& line : h.device().logLines())
      if (line.tag == tag) out.push_back(line.message);
    return out;
  }
  // JNI misuse so far, and what the bridge left behind.
  void expectCleanJni() { EXPECT_EQ(h.jvm().check(), std::vector<std::string>{}); }
};

}  // namespace bridge_test
