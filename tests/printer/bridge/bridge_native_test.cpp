// The BLE bridge's requests on the JNI table: what Java is handed, what comes back, and that a
// missing or failing Java side leaves nothing behind.
#include "bridge_fixture.h"

namespace bridge_test {
namespace {

using Lines = std::vector<std::string>;

TEST_F(BridgeFixture, ConstructorHandsOverTheIdsAndTheDelegateHandle) {
  // Only the first service id counts: "unused" must not arrive, while all three characteristic ids
  // do, in their order.
  makeBridge({"service", "unused"}, {"c1", "c2", "c3"});
  EXPECT_EQ(h.java().serviceId, "service");
  EXPECT_EQ(h.java().characteristicIds, (Lines{"c1", "c2", "c3"}));
  // The cast to the base type comes before the cast to an integer, because a base subobject may
  // lie at another address than the whole object; without it the two numbers could differ.
  EXPECT_EQ(h.java().delegateHandle,
            jlong(reinterpret_cast<intptr_t>(
                static_cast<btle_plugin::BTLEPluginNativeDelegate*>(&delegate))));
  expectCleanJni();
}

// No service id: nothing is handed over, rather than an id read from an empty list.
TEST_F(BridgeFixture, AnEmptyServiceListHandsOverNothing) {
  makeBridge({}, {"c1"});
  EXPECT_EQ(h.jvm().calls(kBtle, "setServiceUDID"), 0);
  EXPECT_TRUE(h.java().characteristicIds.empty());
  expectCleanJni();
}

// The flags mirror the constructor's order of calls: service id, characteristic ids, delegate
// handle. Removing setCharacteristicUDID gives true, false, false: the service id is already with
// Java, and the handle is not tried after the failure.
struct MissingCase {
  const char* missing;
  bool service, characteristics, handle;  // what Java still got
};

class ConstructorWithMissing : public BridgeFixture,
                               public ::testing::WithParamInterface<MissingCase> {};

TEST_P(ConstructorWithMissing, StopsAtTheFirstMethodItCannotFind) {
  const MissingCase& c = GetParam();
  // This has to happen before makeBridge(), since the constructor itself makes the calls.
  h.jvm().removeMethod(kBtle, c.missing);
  makeBridge();
  EXPECT_EQ(h.jvm().calls(kBtle, "setServiceUDID") > 0, c.service);
  // makeBridge() without arguments supplies two characteristic ids, so the count is 2 when they
  // got through and 0 when the constructor stopped earlier.
  EXPECT_EQ(h.java().characteristicIds.size(), c.characteristics ? 2u : 0u);
  EXPECT_EQ(h.java().delegateHandle != 0, c.handle);
  EXPECT_TRUE(h.device().logged("jni_utility",
                                std::string("Failed to find static method id of ") + c.missing));
  expectCleanJni();
}

INSTANTIATE_TEST_SUITE_P(Methods, ConstructorWithMissing,
                         ::testing::Values(MissingCase{"setServiceUDID", false, false, false},
                                           MissingCase{"setCharacteristicUDID", true, false, false},
                                           MissingCase{"setDelegate", true, true, false}));

TEST_F(BridgeFixture, RequestsReachJavaWithTheirArguments) {
  makeBridge();
  std::string key;
  // Builds a Java method that notes its string argument in `key` and answers with a fixed result.
  // The inner lambda copies `result`, because that parameter is gone by the time the bridge calls;
  // `key` is shared by reference so the test can read it afterwards.
  auto record = [&](jvalue result) {
    return [&, result](const fakejni::Args& a) {
      key = h.jvm().textUtf8(a[0].l);
      return result;
    };
  };
  jvalue yes{}, two{};
  yes.z = true;
  two.i = 2;
  h.jvm().defineMethod(kBtle, "Connect", "(Ljava/lang/String;)Z", record(yes));
  EXPECT_TRUE(bridge->Connect("ZQ-810/ZA12345"));
  EXPECT_EQ(key, "ZQ-810/ZA12345");
  h.jvm().defineMethod(kBtle, "getConnectState", "(Ljava/lang/String;)I", record(two));
  EXPECT_EQ(bridge->getConnectState("k"), 2);
  h.jvm().defineMethod(kBtle, "Disconnect", "(Ljava/lang/String;)V", record({}));
  bridge->Disconnect("gone");
  EXPECT_EQ(key, "gone");
  EXPECT_TRUE(bridge->startDevice());

  // Whatever bytes a key holds, Java gets a valid string: bad bytes become U+FFFD, a NUL stays.
  h.jvm().defineMethod(kBtle, "Disconnect", "(Ljava/lang/String;)V", [&](const fakejni::Args& a) {
    EXPECT_EQ(h.jvm().text(a[0].l), std::u16string(u"A\uFFFD(B\0C\uFFFD", 7));
    return jvalue{};
  });
  // The length is given because the NUL would otherwise end the key. Its seven bytes stop at 0xE3.
  // 0xC3 wants a continuation byte but meets "(", so it alone becomes U+FFFD and "(" survives; the
  // 0xE3 at the end lacks its followers and becomes the second U+FFFD. That makes seven UTF-16
  // units.
  bridge->Disconnect(std::string("A\xC3(B\0C\xE3\x81", 7));
  expectCleanJni();
}

TEST_F(BridgeFixture, ConnectStateKeepsOnlyOneAndTwo) {
  makeBridge();
  int answer = 0;
  // Defined once for the whole loop: the lambda reads `answer` by reference at each call, so
  // changing the variable changes what Java says.
  h.jvm().defineMethod(kBtle, "getConnectState", "(Ljava/lang/String;)I",
                       [&](const fakejni::Args&) {
                         jvalue v{};
                         v.i = answer;
                         return v;
                       });
  // Each pair is Java's answer and the bridge's: 1 and 2 pass unchanged, while 3, -1 and 7 all
  // come out as 0, the same as a real 0.
  for (auto [java, reported] : {std::pair{1, 1}, {2, 2}, {0, 0}, {3, 0}, {-1, 0}, {7, 0}}) {
    answer = java;
    EXPECT_EQ(bridge->getConnectState("k"), reported) << java;
  }
}

TEST_F(BridgeFixture, SendDataPassesTheBytesAndTheirCount) {
  makeBridge();
  // The zero bytes show that the count sets the length and no terminator does; 0x80 is negative as
  // a signed jbyte and must still arrive as 0x80.
  const unsigned char packet[] = {0x00, 0x00, 0x01, 0x00, 0x80, 0x00, 0x2A};
  bridge->SendData("k", packet, 7);
  bridge->SendData("k", packet, 0);  // an empty array still goes out
  ASSERT_EQ(h.java().sent.size(), 2u);
  EXPECT_EQ(h.java().sent[0], std::vector<uint8_t>(packet, packet + 7));
  EXPECT_EQ(h.java().sent[1], std::vector<uint8_t>{});
  // A length that no Java array can have goes nowhere.
  bridge->SendData("k", packet, 0x80000000u);
  // 0x80000000 is 2147483648, one more than the largest jsize, and would turn negative as one. The
  // packet holds just seven bytes, so the request has to be dropped before they are copied.
  EXPECT_EQ(h.java().sent.size(), 2u);
  expectCleanJni();
}

TEST_F(BridgeFixture, SearchEmptiesTheListUnlessJavaCannotBeReached) {
  makeBridge();
  peripheral(u"old");
  bridge->Search();
  EXPECT_EQ(bridge->getPeripheralList(), Lines{});
  peripheral(u"old");
  // With the method gone the request fails, and the keys found earlier must stay in the list.
  h.jvm().removeMethod(kBtle, "Search");
  bridge->Search();
  EXPECT_EQ(bridge->getPeripheralList(), Lines{"old"});
  expectCleanJni();
}

TEST_F(BridgeFixture, FailuresGiveNeutralResultsAndLeaveNothingPending) {
  makeBridge();
  // A method that throws: logged and cleared.
  for (const char* m : {"startDevice", "Connect", "getConnectState", "SendData"})
    h.jvm().throwFrom(kBtle, m);
  const unsigned char byte = 0x10;
  EXPECT_FALSE(bridge->startDevice());
  EXPECT_FALSE(bridge->Connect("k"));
  EXPECT_EQ(bridge->getConnectState("k"), 0);
  bridge->SendData("k", &byte, 1);
  EXPECT_TRUE(h.device().logged("BTLEPluginJNI", "Java exception in Connect"));
  // Four methods throw and each was called once, so four exceptions were described. Each had to be
  // cleared before the next request, as most JNI calls are not allowed while one is pending.
  EXPECT_EQ(h.jvm().describedExceptions(), 4);
  expectCleanJni();

  // No class at all.
  h.jvm().removeClass(kBtle);
  // The class was still there when the bridge was built, so this failure shows that the request
  // looks it up anew.
  EXPECT_FALSE(bridge->startDevice());
  EXPECT_TRUE(
      h.device().logged("jni_utility", "Failed to find class of tarnwick/pocketdeck/BTLEPlugin"));
  expectCleanJni();
}

TEST_F(BridgeFixture, EnvironmentComesFromAttachWhenGetEnvFails) {
  makeBridge();
  h.jvm().failGetEnv(true);
  EXPECT_TRUE(bridge->startDevice());
  EXPECT_TRUE(h.device().logged("jni_utility", "Failed to get the environment using GetEnv()"));
  h.jvm().failAttach(true);
  // The earlier request already reached Java through the attach, so the count is not zero here;
  // only an unchanged count proves that the second request stopped short.
  int before = h.jvm().calls(kBtle, "startDevice");
  EXPECT_FALSE(bridge->startDevice());
  EXPECT_EQ(h.jvm().calls(kBtle, "startDevice"), before);
  EXPECT_TRUE(h.device().logged("jni_utility",
                                "Failed to get the environment using AttachCurrentThread()"));
  expectCleanJni();
}

}  // namespace
}  // namespace bridge_test
