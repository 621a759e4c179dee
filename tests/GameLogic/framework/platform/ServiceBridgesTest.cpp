/*
 * Drives the bridges to advertising, sharing, voice, crash reports, small packages, web views and
 * the gallery without a real device. A scripted native host decides which platform classes exist,
 * and recording objects take the place of the services and listeners behind the bridges. Tests
 * usually set up the host's classes and answers, call the bridge, play the service's reply by hand
 * and compare the recorded lines. Because the bridges keep static state, the fixture installs and
 * resets them around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Engine/EngineTest.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameLogic/framework/platform/VoiceImImp.h"
#include "GameLogic/framework/platform/WebViewComponent.h"
#include "GameLogic/framework/platform/ZCrashReport.h"
#include "GameLogic/framework/platform/ZGalleryPicker.h"
#include "GameLogic/framework/platform/ZSmallPackage.h"
#include "GameLogic/framework/platform/ZavADLib.h"
#include "GameLogic/framework/platform/ZavLib.h"
#include "GameLogic/framework/platform/ZavLibNative.h"
#include "GameLogic/framework/resources/ZFileUtil.h"
#include "GameLogic/framework/testing/RecordingCrashReport.h"
#include "RecordingNativeHost.h"

namespace LumoGame {
namespace {

namespace fs = std::filesystem;

using testing::RecordingCrashReport;

class ServiceBridgesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    // The host starts without any class, so a bridge finds its platform part missing until a test
    // adds it.
    host = testing::InstallNativeHost();
    crash = std::make_shared<RecordingCrashReport>();
    ZCrashReport::RegistImp(crash);
    ZCrashReport::ResetForTest();
  }
  // Also undoes settings that single tests change, such as CrashReportDisable and the voice
  // service, so they are restored even when an assertion ends a test early.
  void TearDown() override {
    testing::RemoveNativeHost();
    ZCrashReport::RegistImp(nullptr);
    ZCrashReport::ResetForTest();
    BaseConfigInfo::CrashReportDisable = false;
    VoiceServices::RegistImp(nullptr);
  }
  std::shared_ptr<testing::RecordingNativeHost> host;
  std::shared_ptr<RecordingCrashReport> crash;
};

// ---- advertising and sharing

class RecordingAd : public ADCallbackInterface, public ShareCallbackInterface {
 public:
  void OnError(int code, const std::string& error) override {
    calls.push_back("error " + std::to_string(code) + " " + error);
  }
  // The overload with a parameter belongs to advertising and the one without to sharing. They
  // record different words, so a test can tell which was called.
  void OnSuccess(const std::string& param) override { calls.push_back("success " + param); }
  void OnClickAd() override { calls.push_back("click"); }
  void OnCloseAd() override { calls.push_back("close"); }
  void OnSuccess() override { calls.push_back("shared"); }
  std::vector<std::string> calls;
};

TEST_F(ServiceBridgesTest, AdAnswersBecomeCallbacksAndMalformedOnesAreReported) {
  // Reports made before Init are dropped, so without this line the three malformed messages would
  // leave no trace.
  ZCrashReport::Init("channel", "1");
  auto callback = std::make_shared<RecordingAd>();
  ZavADLib* ads = ZavADLib::Instance();
  ads->Init(callback);
  EXPECT_FALSE(ads->m_haveAdLib);  // no service class
  // The code in "ret" picks the callback: -6 closes, -5 clicks, 0 succeeds with the entire message
  // as its parameter, and 3 becomes an error with its text.
  ads->OnMessage(R"({"ret": "-6"})");
  ads->OnMessage(R"({"ret": "-5"})");
  ads->OnMessage(R"({"ret": "3", "msg": "no fill"})");
  const std::string ok = R"({"ret": "0", "reward": 1})";
  ads->OnMessage(ok);
  ads->OnMessage(R"({"msg": "x"})");
  // The code must be a string. A numeric 0 is malformed, not a success.
  ads->OnMessage(R"({"ret": 0})");
  ads->OnMessage("not json");
  EXPECT_EQ(callback->calls, (std::vector<std::string>{"close", "click", "error 3 no fill", "success " + ok}));
  // Seven messages went in: four became callbacks and three became reports. A malformed message
  // thus never reaches the listener.
  ASSERT_EQ(crash->reports.size(), 3u);
  EXPECT_TRUE(crash->reports[0].starts_with("Parse Ad Call back failed|msg:{\"msg\": \"x\"}, err:"));
}

TEST_F(ServiceBridgesTest, ShareAnswersKnowNoSpecialCodes) {
  auto callback = std::make_shared<RecordingAd>();
  ZavShareLib* share = ZavShareLib::Instance();
  share->Init(callback);
  // For an ad, -6 means closed; here it is an ordinary error that carries its code and text.
  share->OnMessage(R"({"ret": "-6", "msg": "closed"})");
  share->OnMessage(R"({"ret": "0"})");
  EXPECT_EQ(callback->calls, (std::vector<std::string>{"error -6 closed", "shared"}));
  callback.reset();
  share->OnMessage(R"({"ret": "0"})");  // no callback left: parsed and dropped
}

TEST_F(ServiceBridgesTest, TheAdServiceIsSetUpThroughTheActivity) {
  ZavLibNative native;
  EXPECT_FALSE(native.HaveAdLib());
  host->WithLibrary();
  host->classes.insert(ZavADLib::kHelperClass);
  // The service object needs a class name, or calls on it could not be resolved. With this one
  // they are recorded as "AdHelper.Init" and "AdHelper.ShowVideoAD".
  host->objectClass[testing::RecordingNativeHost::kService.id] = "AdHelper";
  host->answers[std::string(ZavADLib::kHelperClass) + ".getInstance"] = testing::RecordingNativeHost::kService;
  auto callback = std::make_shared<RecordingAd>();
  native.Init(std::weak_ptr<ADCallbackInterface>(callback));
  EXPECT_TRUE(native.HaveAdLib());
  const NativeArgs& init = host->LastArgs("AdHelper.Init");
  EXPECT_EQ(init.at(0), NativeValue(testing::RecordingNativeHost::kActivity));
  // The second argument is the name to which the platform addresses its replies. Posting to that
  // name, not to a fixed one, proves that the name handed out really leads back to the callback.
  const std::string objectName = std::get<std::string>(init.at(1));
  NativeMessages::Post(objectName, "OnMessage", R"({"ret": "-6"})");
  // Posting alone does not run the callback here; the message is handed over on delivery.
  NativeMessages::Deliver();
  EXPECT_EQ(callback->calls, std::vector<std::string>{"close"});
  native.ShowVideoAd("reward");
  EXPECT_EQ(host->LastArgs("AdHelper.ShowVideoAD"), NativeArgs{std::string("reward")});
}

// ---- voice

class RecordingVoiceService : public IVoiceService {
 public:
  void Init(const std::string&, const std::string&, int) override {}
  void SetPlayVolume(float) override {}
  // A plain pointer that is not owned.
  void SetListener(IVoiceListener* l) override { listener = l; }
  void SetSpeechRecognizeLanguage(int) override {}
  std::string GetAudioCachePath() override { return cacheDir; }
  void SetAudioCacheDir(const std::string&) override {}
  void ClearAudioCachePath() override {}
  int Login(const std::string&, const std::string&, const std::string&) override { return loginAnswer; }
  void Logout() override {}
  int StartRecordAudio(bool, uint64_t&) override { return 0; }
  int StopRecordAudio() override { return 0; }
  void CancleAudioMessage() override {}
  void DownloadFileByUrl(const std::string& url, const std::string& path) override {
    // Nothing is fetched. The test finishes a download itself by calling OnDownloadByUrl.
    downloads.push_back(url + " -> " + path);
  }
  void StartPlayAudio(const std::string& path) override { played.push_back(path); }
  void StopPlayAudio() override {}
  IVoiceListener* listener = nullptr;
  std::string cacheDir = "/voice";
  // Returned by Login as it stands. A test sets kAlreadyLogined to have the login settled within
  // the call, without a later OnLogin.
  int loginAnswer = 1;
  std::vector<std::string> downloads, played;
};

class VoiceTest : public ServiceBridgesTest {
 protected:
  void SetUp() override {
    // The base set-up creates the host that the next line uses. The class and the service are then
    // put in place before voice.Init runs.
    ServiceBridgesTest::SetUp();
    host->classes.insert(ZavLib::kVoiceSdkClass);
    service = std::make_shared<RecordingVoiceService>();
    VoiceServices::RegistImp(service);
    voice.Init("1001", "KEY", "SECRET", 0, 0);
  }
  std::shared_ptr<RecordingVoiceService> service;
  // Declared after the service pointer, so it is destroyed first.
  VoiceImImp voice;
};

// Neither request downloads before the login, and the second replaces the first. The login then
// starts one download, to the cache folder plus the id plus ".amr": "/voice" and "abc" give
// "/voice/abc.amr". The late arrival of the first file is ignored because its request is no longer
// the current one.
TEST_F(VoiceTest, PlaybackWaitsForTheLoginAndOnlyTheLastRequestPlays) {
  voice.StartPlayAudio("first", "http://voice/1");
  voice.StartPlayAudio("abc", "http://voice/2");
  EXPECT_TRUE(service->downloads.empty());
  voice.OnLogin(0, "1001");
  EXPECT_EQ(service->downloads, std::vector<std::string>{"http://voice/2 -> /voice/abc.amr"});
  voice.OnDownloadByUrl(0, "http://voice/1", "/voice/first.amr");  // overtaken
  voice.OnDownloadByUrl(0, "http://voice/2", "/voice/abc.amr");
  EXPECT_EQ(service->played, std::vector<std::string>{"/voice/abc.amr"});
}

TEST_F(VoiceTest, AlreadyLoggedInRunsThePendingActionOnce) {
  int runs = 0;
  voice.SetLoginCallback(lumo::Callback<void()>([&] { ++runs; }));
  service->loginAnswer = IVoiceService::kAlreadyLogined;
  // The first call runs the callback at once and uses it up, so the second finds nothing to run.
  voice.Login();
  voice.Login();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(voice.IsLogined());
}

TEST_F(VoiceTest, AVoiceIdThatIsNotAPlainNameIsRefused) {
  // Logged in first, since otherwise the empty download list would merely show requests waiting
  // for the login.
  voice.OnLogin(0, "1001");
  // The id becomes a file name in the cache folder, so one with separators or ".." could lead out
  // of it. Empty ids and a leading dot are refused too, while dots, hyphens and underscores inside
  // a name are allowed, as the last request shows.
  for (const char* id : {"../../etc/x", "a/b", "..", "", "a\\b", ".hidden"}) {
    voice.StartPlayAudio(id, "http://voice/evil");
  }
  EXPECT_TRUE(service->downloads.empty());
  voice.StartPlayAudio("msg-01_a.b", "http://voice/ok");
  EXPECT_EQ(service->downloads.size(), 1u);
}

// Both calls return false and the stop callback stays silent, so a caller must not wait for it
// when voice is disabled.
TEST_F(ServiceBridgesTest, WithoutTheVoiceSdkEverythingIsOff) {
  VoiceImImp voice;
  bool called = false;
  voice.SetStopAudioSpeechCallback(OnStopAudioSpeech(
      [&](int, uint64_t, const std::string&, int, int, const std::string&, const std::string&) { called = true; }));
  EXPECT_TRUE(voice.IsDisableVoiceIm());
  EXPECT_FALSE(voice.StopAudioSpeech());
  EXPECT_FALSE(voice.StartAudioSpeech(true));
  EXPECT_FALSE(called);
  EXPECT_TRUE(ZVoiceIm::IsDisableVoiceIm());  // no implementation installed
}

// ---- crash reports, small package, web view, gallery

TEST_F(ServiceBridgesTest, CrashReportsStartOnceAndNotAtAllWhenDisabled) {
  BaseConfigInfo::CrashReportDisable = true;
  ZCrashReport::Init("guanwang", "1.0.1");
  ZCrashReport::ReportException("e", "m", "s");
  EXPECT_TRUE(crash->inits.empty() && crash->reports.empty());
  BaseConfigInfo::CrashReportDisable = false;
  ZCrashReport::ReportException("before", "init", "");
  // The Init made while reports were disabled did not count as the start, so this one still takes
  // effect. The next is ignored, and its channel "other" never reaches the service.
  ZCrashReport::Init("guanwang", "1.0.1");
  ZCrashReport::Init("other", "9");
  ZCrashReport::ReportException("e", "m", "s");
  EXPECT_EQ(crash->inits.size(), 1u);
  EXPECT_TRUE(crash->inits[0].ends_with("|guanwang|1.0.1"));
  // Two reports are missing: the one made while disabled and "before", which came ahead of Init.
  // Neither is kept for later.
  EXPECT_EQ(crash->reports, std::vector<std::string>{"e|m"});
}

TEST_F(ServiceBridgesTest, TheGrayReleaseIsRecordedReadAndRemoved) {
  // The process id keeps parallel runs out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("lumo-gray-" + std::to_string(::getpid()));
  const std::string savedDir = ReleaseUtil::GetExternStorageDir();
  ReleaseUtil::SetDataDir(dir.string());
  ZFileUtil::RegistImp(std::make_shared<FileUtilImp>());
  SmallPackageImp package;
  EXPECT_FALSE(package.GetSmallPkgGrayInfo());
  package.RecordSmallPkgGrayInfo("1.0.5", "http://content/gray");
  auto info = package.GetSmallPkgGrayInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->version, "1.0.5");
  EXPECT_EQ(info->assetUrl, "http://content/gray");
  package.RemoveSmallPkgGrayInfo();
  EXPECT_FALSE(package.GetSmallPkgGrayInfo());
  // Overwrites the record with valid JSON of the wrong shape, so it is the check for an object
  // that refuses it, not the parser.
  ZFileUtil::WriteToFile((dir / "smallpkg").string(), SmallPackageImp::m_smallPkgGrayInfoName, "[1, 2]");
  EXPECT_FALSE(package.GetSmallPkgGrayInfo());  // not an object
  ReleaseUtil::SetDataDir(savedDir);
  fs::remove_all(dir);
}

TEST_F(ServiceBridgesTest, OneWebViewAtATimeAndOnlyWebAddresses) {
  // The first view stays until it is closed: the second call changes neither its address nor its
  // margins.
  ZavLib::OpenWebView(1, 2, 3, 4, "https://notice/1");
  ZavLib::OpenWebView(5, 6, 7, 8, "https://notice/2");
  WebViewComponent* view = ZavLib::CurrentWebView();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->Url(), "https://notice/1");
  EXPECT_EQ(view->GetMargins().left, 1);
  EXPECT_EQ(view->GetNode().Name(), "_WebView0");
  for (const char* hostile : {"file:///etc/passwd", "javascript:alert(1)", "intent://x", "content://y"}) {
    ZavLib::OpenWebView(hostile);
    EXPECT_EQ(view->Url(), "https://notice/1") << hostile;
  }
  // Hiding keeps the view and its address; closing is what makes CurrentWebView empty and allows a
  // new one.
  ZavLib::HideWebView();
  EXPECT_FALSE(view->Visible());
  ZavLib::CloseWebView();
  EXPECT_FALSE(ZavLib::CurrentWebView());
  world.Step();

  std::vector<std::string> messages;
  auto onMessage = lumo::Callback<void(const std::string&)>([&](const std::string& text) { messages.push_back(text); });
  ZavLib::OpenH5GameWebView("https://game/h5", onMessage);
  ASSERT_TRUE(ZavLib::CurrentWebView());
  // The number in the name goes up with each view created. The calls refused above used none, so
  // the second view is 1.
  EXPECT_EQ(ZavLib::CurrentWebView()->GetNode().Name(), "_WebView1");
  ZavLib::OpenH5GameWebView("https://game/other", onMessage);
  EXPECT_EQ(ZavLib::CurrentWebView()->Url(), "https://game/h5");
  // After two calls, one opening a view and one finding it open, the handler has received two
  // empty texts.
  EXPECT_EQ(messages, (std::vector<std::string>{"", ""}));
  ZavLib::CloseWebView();
}

TEST_F(ServiceBridgesTest, TheGalleryAsksThePlatformForStorageAndIsNeverBusy) {
  host->WithSdk();
  auto picker = std::make_shared<GalleryPickerImp>();
  picker->RequestPermission();
  // LastArgs throws if the permission was never requested, so this checks the call as well as its
  // single argument.
  EXPECT_EQ(host->LastArgs(std::string(SDKLib::kSdkClass) + ".RequestPermission"),
            NativeArgs{std::string(GalleryPickerImp::kStoragePermission)});
  EXPECT_EQ(picker->CheckPermission(), 0);  // no plug-in
  EXPECT_FALSE(picker->IsMediaPickerBusy());
  EXPECT_FALSE(ZavLib::HaveGalleryPicker());
}

}  // namespace
}  // namespace LumoGame
