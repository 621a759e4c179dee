/*
 * Checks the calls between the game and a phone's native code against a recording host, which
 * gives back the answers a test puts in and keeps the calls it receives. Requests enter through
 * the ZZavLib facade or directly through ZavLib and SDKLib, and messages from the platform come
 * back through ZavSdkListener to the SDKCallback events. A test first describes the phone with
 * WithLibrary, WithSdk, classes, answers and failing, then makes its calls and compares results
 * and recorded arguments. Answers are keyed by object and method, or by class name and method.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/EngineTest.h"
#include "Engine/platform/Platform.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/platform/SDKCallback.h"
#include "GameLogic/framework/platform/SDKLib.h"
#include "GameLogic/framework/platform/ZEventLogReport.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/platform/ZavLib.h"
#include "GameLogic/framework/platform/ZavLibNative.h"
#include "GameLogic/framework/platform/ZavSdkListener.h"
#include "GameLogic/framework/resources/ResourcesImp.h"
#include "RecordingNativeHost.h"

namespace LumoGame {
namespace {

using testing::RecordingNativeHost;

// Starts with a recording host but no registered implementation. A test that goes through the
// ZZavLib facade therefore registers ZavLibNative itself, while one that calls ZavLib or SDKLib
// directly needs only the host.
class NativeLibraryTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    // The boot tests install the phone's implementation once per process, as the boot does.
    ZZavLib::RegistImp(nullptr);
    host = testing::InstallNativeHost();
  }
  // The registrations, callbacks and screen size are shared by the whole process, so they are
  // undone here rather than at the end of a test, where a failed ASSERT would skip them.
  void TearDown() override {
    testing::RemoveNativeHost();
    ZZavLib::RegistImp(nullptr);
    ZEventLogReport::RegistImp(nullptr);
    SDKCallback::ClearForTest();
    engine::platform::ResetScreen();
  }
  std::shared_ptr<RecordingNativeHost> host;
};

// The two layers have different fallbacks: with nothing registered the battery reads 100, but with
// ZavLibNative registered and no library behind it the battery reads 0.
TEST_F(NativeLibraryTest, FacadeAndLibraryEachAnswerTheirOwnFallbacks) {
  // No implementation: the facade's defaults.
  EXPECT_EQ(ZZavLib::GetBattaryLevel(), 100);
  EXPECT_TRUE(ZZavLib::SupportSwitchAccount());
  EXPECT_EQ(ZZavLib::getZavUUID(), "empty");
  EXPECT_FALSE(ZZavLib::IsSDKVersion() || ZZavLib::NeedShowUserPrivcy() || ZZavLib::SaveStringToClipboard("x"));
  // The phone's implementation without its platform library.
  ZZavLib::RegistImp(std::make_shared<ZavLibNative>());
  EXPECT_EQ(ZZavLib::GetBattaryLevel(), 0);
  EXPECT_EQ(ZZavLib::GetDeviceID(), engine::platform::DeviceId());
  EXPECT_EQ(ZZavLib::getZavUUID(), "empty");
  EXPECT_FALSE(ZZavLib::SaveStringToClipboard("x"));
  EXPECT_TRUE(ZZavLib::SupportSwitchAccount());
  // Nothing is recorded because WithLibrary was not called: these fallbacks are given without a
  // call to the host.
  EXPECT_TRUE(host->calls.empty());
}

// A method listed in failing yields the empty value of its return type: an empty string for the
// address, false for the clipboard.
TEST_F(NativeLibraryTest, TheLibraryObjectAnswersAndItsErrorsFallBack) {
  host->WithLibrary();
  host->answers["ZavLibObj.GetBatteryLevel"] = int32_t{42};
  host->answers["DeviceMgr.GetDeviceID"] = std::string("phone-7");
  host->failing.insert("ZavLibObj.getIPAddress");
  host->failing.insert("ZavLibObj.SaveStringToClipboard");
  EXPECT_EQ(ZavLib::GetBatteryLevel(), 42);
  EXPECT_EQ(ZavLib::GetDeviceID(), "phone-7");
  EXPECT_EQ(ZavLib::getIPAddress(), "");
  EXPECT_FALSE(ZavLib::SaveStringToClipboard("code"));
  // The activity and the library object are asked once.
  EXPECT_EQ(host->Count("Activity.GetZavLib"), 1);
}

// The first result is kept even when it came from a failure. The host would answer true the second
// time, yet the result stays false and the count stays at 1.
TEST_F(NativeLibraryTest, TheNotchIsAskedOnceEvenWhenTheFirstAskFails) {
  host->WithLibrary();
  host->failing.insert("DeviceMgr.HasNotchInScreen");
  log.ExpectErrors();
  EXPECT_FALSE(ZavLib::IsNotchinScreen());
  host->failing.clear();
  host->answers["DeviceMgr.HasNotchInScreen"] = true;
  EXPECT_FALSE(ZavLib::IsNotchinScreen());
  EXPECT_EQ(host->Count("DeviceMgr.HasNotchInScreen"), 1);
}

TEST_F(NativeLibraryTest, StreamingAssetsArePassedRelativeToThePackage) {
  host->WithLibrary();
  host->answers["ZavLibObj.LoadStreamAssetFile"] = std::vector<uint8_t>{1, 2};
  const std::string saved = StreamingAssets::Path();
  StreamingAssets::SetPath("jar:file:///app/assets");
  auto bytes = ZavLib::LoadStreamAssetFile("jar:file:///app/assets/Config.bytes");
  // Restored before the ASSERT, which leaves the test on failure and would otherwise leak the
  // changed path into later tests.
  StreamingAssets::SetPath(saved);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 2u);
  EXPECT_EQ(std::get<std::string>(host->LastArgs("ZavLibObj.LoadStreamAssetFile").at(0)), "Config.bytes");
}

// Only the width is inset, equally on both sides: 1080 - 2 x 58.5222 is about 962.9557. The top
// stays at 0 and the height at the full 2340.
TEST_F(NativeLibraryTest, TheSafeAreaIsScaledFromTheReferenceScreen) {
  engine::platform::SetScreenSize({1080, 2340});
  SafeAreaRect area = ZavLib::GetIphoneXSafeArea();
  EXPECT_NEAR(area.x, 58.5222f, 1e-4);
  EXPECT_NEAR(area.w, 962.9557f, 1e-4);
  EXPECT_EQ(area.y, 0);
  EXPECT_EQ(area.h, 2340);
}

// The statistics name is right from the start, so the first YSDK check fails on the missing SDK
// flag alone. The Oppo check then fails on letter case alone, until the channel name is given in
// lower case.
TEST_F(NativeLibraryTest, ChannelTestsNeedAnSdkBuildAndExactNames) {
  host->WithLibrary();
  host->WithSdk();
  host->classes.insert(ZavLib::kThirdPlatformClass);
  host->answers[std::string(ZavLib::kThirdPlatformClass) + ".DoGetForumUrl"] = {};
  host->answers["PlatformObj.GetStaticsName"] = std::string(ZavLib::kYsdkStatisticsName);
  host->answers[std::string(SDKLib::kSdkClass) + ".getChannelName"] = std::string("OPPO");
  EXPECT_FALSE(ZavLib::IsYsdkChannel());  // not an SDK build
  EXPECT_FALSE(ZavLib::IsOppoChannelWithForum());
  host->answers["ZavLibObj.IsSDKVersion"] = true;
  EXPECT_TRUE(ZavLib::IsYsdkChannel());
  EXPECT_FALSE(ZavLib::IsOppoChannelWithForum());  // "OPPO" is not "oppo"
  host->answers[std::string(SDKLib::kSdkClass) + ".getChannelName"] = std::string("oppo");
  EXPECT_TRUE(ZavLib::IsOppoChannelWithForum());
}

// Without the library a restart still requests a quit. With it, the library object receives 1000
// and the class's static isFinish is set to true; std::get also pins the types, as it throws on
// another one.
TEST_F(NativeLibraryTest, RestartQuitsWithOrWithoutTheLibrary) {
  ZavLib::RestartApp();
  EXPECT_TRUE(world.QuitRequested());
  host->WithLibrary();
  host->classes.insert(ZavLib::kLibClass);
  ZavLib::RestartApp();
  EXPECT_EQ(std::get<int32_t>(host->LastArgs("ZavLibObj.RestartApp").at(0)), 1000);
  EXPECT_TRUE(std::get<bool>(host->statics[std::string(ZavLib::kLibClass) + ".isFinish"]));
}

// The channel in the URL comes from the platform object, not from the configuration: real_channel
// is 13403701 although the config says "guanwang". The package id 7 and the hot library flag,
// written as 1 for true, must close the URL in that order.
TEST_F(NativeLibraryTest, TheVersionRequestCarriesThePackagesOwnFacts) {
  host->WithLibrary();
  host->WithSdk();
  host->classes.insert(ZavLib::kConfigClass);
  host->answers["PlatformObj.GetStaticsName"] = std::string("13403701");
  host->answers["ZavLibObj.GetPackageID"] = int32_t{7};
  host->answers[std::string(ZavLib::kConfigClass) + ".HaveHotNativeLib"] = true;
  ZZavLib::RegistImp(std::make_shared<ZavLibNative>());
  std::string error;
  ASSERT_TRUE(BaseConfigInfo::Init("", R"({"channel":"guanwang","verurl":"http://v/check","stage":2})", error));
  const std::string url = ZPlatform::GetCheckVersionUrl("1.2.3", false);
  EXPECT_NE(url.find("&real_channel=13403701&"), std::string::npos) << url;
  EXPECT_TRUE(url.ends_with("&pid=7&haveHotNativeLib=1")) << url;
}

TEST_F(NativeLibraryTest, ThePhonesPlatformAnswersOnlyAndroid) {
  ZPlatform::RegistImp(std::make_shared<PlatformImp>());
  EXPECT_TRUE(ZPlatform::IsAndroidPlatform());
  EXPECT_FALSE(ZPlatform::IsPcOrEditorPlatform() || ZPlatform::IsPcPlatform() || ZPlatform::IsEditorPlatform() ||
               ZPlatform::IsIosPlatform() || ZPlatform::IsWebGLPlatform() || ZPlatform::IsWebGLMode() ||
               ZPlatform::IsSmallPkg());
  // TearDown does not clear this registration, so the test has to do it itself.
  ZPlatform::RegistImp(nullptr);
}

// ---- the platform SDK

TEST_F(NativeLibraryTest, SdkCallsPassTheirArgumentsAndReadTheirAnswers) {
  // Pay takes seven arguments but hands on six: "platform" is dropped and the later ones move up
  // one place.
  host->WithSdk();
  const std::string sdk = SDKLib::kSdkClass;
  SDKLib::Pay("item", "platform", "name", "http://cb", 3, 6.5f, "ext");
  const NativeArgs& pay = host->LastArgs(sdk + ".doSdkPay");
  // Must stop the test on a mismatch, since the lines below index the arguments without a check.
  ASSERT_EQ(pay.size(), 6u);
  EXPECT_EQ(pay[0], NativeValue(std::string("item")));
  EXPECT_EQ(pay[1], NativeValue(std::string("name")));
  EXPECT_EQ(pay[2], NativeValue(std::string("http://cb")));
  EXPECT_EQ(pay[3], NativeValue(int32_t{3}));
  EXPECT_EQ(pay[4], NativeValue(6.5f));
  EXPECT_EQ(pay[5], NativeValue(std::string("ext")));

  // The same number is read in opposite ways: ExitGame is true for 0 alone among these answers,
  // while Login is true for 1 and also for the negative -2.
  for (auto [answer, exit, login] : {std::tuple{0, true, false}, {1, false, true}, {-2, false, true}}) {
    host->answers[sdk + ".ExitGame"] = int32_t{answer};
    host->answers[sdk + ".doSdkLogin"] = int32_t{answer};
    EXPECT_EQ(SDKLib::ExitGame(), exit) << answer;
    EXPECT_EQ(SDKLib::Login(), login) << answer;
  }
  // BindPhone and SendCode must not reach the host, so the number of recorded calls stays as it
  // was.
  const size_t before = host->calls.size();
  SDKLib::BindPhone("1", "2", "3", "4", "5", "6");
  SDKLib::SendCode("1");
  EXPECT_EQ(host->calls.size(), before);
}

// A missing platform object and a failing call both count as "no need to show"; only the answer
// true changes that.
TEST_F(NativeLibraryTest, PrivacyQuestionsGoThroughThePlatformObject) {
  ZZavLib::RegistImp(std::make_shared<ZavLibNative>());
  EXPECT_FALSE(ZZavLib::NeedShowUserPrivcy());  // no platform object
  host->WithSdk();
  host->failing.insert("PlatformObj.NeedShowUserPrivcy");
  EXPECT_FALSE(ZZavLib::NeedShowUserPrivcy());
  host->failing.clear();
  host->answers["PlatformObj.NeedShowUserPrivcy"] = true;
  EXPECT_TRUE(ZZavLib::NeedShowUserPrivcy());
  // The single argument goes out as three: "2", the text "false" rather than a bool, and an empty
  // string.
  ZZavLib::ShowUserPrivcyView("2");
  EXPECT_EQ(host->LastArgs("PlatformObj.ShowUserPrivcyView"),
            (NativeArgs{std::string("2"), std::string("false"), std::string()}));
}

// Keeps the event names in order and drops their parameters; the other methods are empty because
// the interface requires them.
class RecordingReport : public IEventLogReport {
 public:
  void UpdatePlayerInfo(const std::string&, const std::string&, const std::string&) override {}
  void UpdateMapId(const std::string&) override {}
  void Report(const std::string& eventName, const ReportParams*, bool) override { events.push_back(eventName); }
  void SetClientIP(const std::string&) override {}
  std::vector<std::string> events;
};

// Five exit payloads give two events: the number 1 raises true and 0 raises false, while a JSON
// bool, text that is not JSON and an object without the key raise nothing.
TEST_F(NativeLibraryTest, ListenerMessagesRaiseTheirEventsAndIgnoreBadPayloads) {
  host->WithSdk();
  ZavSdkListener::Init();
  EXPECT_EQ(host->LastArgs(std::string(SDKLib::kSdkClass) + ".SetListener"),
            NativeArgs{std::string(ZavSdkListener::kName)});
  std::vector<std::string> seen;
  // The handlers hold a reference to the local list, so they must not outlive this test;
  // ClearForTest in TearDown drops them before another test can raise the events.
  SDKCallback::ExitAction.Add([&](bool show) { seen.push_back(show ? "exit:game" : "exit:quit"); });
  SDKCallback::LoginSuccessAction.Add([&](const std::string& msg) { seen.push_back("login:" + msg); });
  for (const char* payload : {R"({"showGameExit": 1})", R"({"showGameExit": 0})", R"({"showGameExit": true})",
                              "not json", R"({"other": 1})"}) {
    NativeMessages::Post(ZavSdkListener::kName, "OnPlatformExit", payload);
  }
  NativeMessages::Post(ZavSdkListener::kName, "LoginSuccess", "token-text");
  // Nobody listens for this event here, so the message must pass without effect.
  NativeMessages::Post(ZavSdkListener::kName, "BindIphoneSuccess", "no window yet");
  world.Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"exit:game", "exit:quit", "login:token-text"}));
}

struct PhoneBindWindow : lumo::Tracked {
  void OnBound(const std::string& text) { bound.push_back(text); }
  std::vector<std::string> bound;
};

// "138" arrives while the handler is added and "139" comes after its removal, so the window holds
// only the first. The handler is kept in a variable so that Add and Remove are given the same one.
TEST_F(NativeLibraryTest, APhoneBindingReachesTheWindowOnlyWhileItListens) {
  PhoneBindWindow window;
  SdkEvent<const std::string&>::Handler handler(&window, &PhoneBindWindow::OnBound);
  SDKCallback::IphoneSuccessAction.Add(handler);
  ZavSdkListener::OnMessage("BindIphoneSuccess", "138");
  SDKCallback::IphoneSuccessAction.Remove(handler);
  ZavSdkListener::OnMessage("BindIphoneSuccess", "139");
  EXPECT_EQ(window.bound, std::vector<std::string>{"138"});
}

// No cancel handler is added, yet the login failure event is still reported. The test keeps its
// own pointer to the report to read the names afterwards.
TEST_F(NativeLibraryTest, ACancelledLoginIsReportedWithoutHandlers) {
  auto report = std::make_shared<RecordingReport>();
  ZEventLogReport::RegistImp(report);
  SDKCallback::OnLoginCancel("cancelled");
  EXPECT_EQ(report->events, std::vector<std::string>{"event_sdk_login_fail"});
}

}  // namespace
}  // namespace LumoGame
