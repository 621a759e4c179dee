/*
 * Runs the game's event reporting end to end: reports are posted over HTTP to a development server
 * in the same process, and the tests read back what its collector received. The fixture wires a
 * scripted native host, an HTTP implementation and a fresh key-value store into process-wide
 * statics, then takes them out again. A test reports first, then calls Received, which steps the
 * world until the posts have landed, and usually indexes the result with ByName. The cases cover
 * payload layout, once-only events, the conditions that suppress sending, the choice of app id,
 * throttling and a failed post.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "Engine/EngineTest.h"
#include "Engine/net/Poll.h"
#include "Engine/storage/KeyValueStore.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/platform/EventLogReport.h"
#include "GameLogic/framework/platform/ZEventLogReport.h"
#include "GameLogic/framework/platform/ZWebGLLogReport.h"
#include "GameLogic/framework/platform/ZavLibNative.h"
#include "GameNative/transport/HttpConnection.h"
#include "RecordingNativeHost.h"
#include "ZavGameLib/base/EngineLogHandler.h"
#include "devserver/start/DevServer.h"

namespace LumoGame {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The battle log of a program that has not started the game: its lines go nowhere. A handler cannot be removed.
class SilentBattleLog : public BIZLogHandler {
  void Log(const BLogEvent& /*event*/) override {}
};

// Events go to the development server's collector on loopback, from an SDK build with a scripted platform.
class AnalyticsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    BLogger::SetLogHandler(std::make_shared<EngineLogHandler>());
    BLogger::SetLevel(31);
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder = fs::temp_directory_path() / ("lumo-analytics-" + std::to_string(::getpid()));
    // Cleared before use as well as after, since a run that was killed leaves its store behind,
    // and a once-only event must not find itself already marked.
    fs::remove_all(folder);
    fs::create_directories(folder / "publish");
    ClientSaveData::SetStore(std::make_shared<engine::storage::KeyValueStore>(folder / "store.db"));
    devserver::DevServerOptions options;
    options.publishFolder = folder / "publish";
    server = std::make_unique<devserver::DevServer>(options, [](const std::string&) {});
    server->Http().Start();
    // The requests advance with the steps of this world, so a test that waits for a post has to
    // keep calling world.Step().
    net = std::make_unique<engine::net::NetPump>(world);
    ZHttpRequest::RegistImp(std::make_shared<HttpRequestImp>());
    host = testing::InstallNativeHost();
    host->WithLibrary();
    SetSdk(true);
    ZZavLib::RegistImp(std::make_shared<ZavLibNative>());
    ZEventLogReport::RegistImp(std::make_shared<EventLogReportImp>());
    Reporter().ResetForTest();
    // The port is known only from the running server, so the address is set after Http().Start().
    // The second argument comes back in the events as the property zav_url.
    Reporter().SetReportUrl(server->Http().BaseUrl() + "/sync_data", "collector.test");
    BaseConfigInfo::PlatformName = "guanwang";
    BaseConfigInfo::AppVer = "1.0";
    BaseConfigInfo::AbVersion = "57";
  }
  void TearDown() override {
    // The game's log sends the battle's lines to the engine's log, where a later test would fail on an editor line.
    BLogger::SetLogHandler(std::make_shared<SilentBattleLog>());
    Reporter().SetReportUrl("", "");
    Reporter().ResetForTest();
    ZEventLogReport::RegistImp(nullptr);
    ZZavLib::RegistImp(nullptr);
    ZHttpRequest::RegistImp(nullptr);
    testing::RemoveNativeHost();
    // SetUp does not assign these two, so a value that a test leaves here would reach the next
    // test. The platform name and the versions need no such care, as SetUp writes them anew.
    BaseConfigInfo::ClientAnalyticsAppID.reset();
    BaseConfigInfo::IsTarvo = false;
    // The pump goes before the server it talks to, and the store is let go before the folder that
    // holds its file is deleted.
    net.reset();
    server.reset();
    ClientSaveData::SetStore(nullptr);
    fs::remove_all(folder);
  }

  static EventLogReport& Reporter() { return EventLogReport::Instance(); }
  // Changes the scripted answer on the host already installed, so a test can switch between the
  // two kinds of build midway.
  void SetSdk(bool on) { host->answers["ZavLibObj.IsSDKVersion"] = on; }

  // The events received once every request in flight has finished.
  std::vector<devserver::AnalyticsEvent> Received(size_t expected) {
    // Waits for at least the expected number, and more may come back, so callers assert the size
    // too. With 0 the loop is skipped and only the twenty steps below run, which is how a test
    // checks that nothing was sent. The server's list is cumulative: a second call returns the
    // earlier events again.
    while (server->Analytics().Received().size() < expected) {
      world.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int i = 0; i < 20; ++i) world.Step();  // and nothing more arrives
    return server->Analytics().Received();
  }
  static json Data(const devserver::AnalyticsEvent& event) { return json::parse(event.data); }
  // Posts run side by side, so events arrive in any order: they are found by name, or by their message.
  static std::multimap<std::string, devserver::AnalyticsEvent> ByName(
      const std::vector<devserver::AnalyticsEvent>& events) {
    // A multimap, because the same event may rightly arrive twice, as the charges do, and both
    // must be counted.
    std::multimap<std::string, devserver::AnalyticsEvent> named;
    for (const auto& event : events) {
      json data = Data(event);
      std::string key = data["#event_name"];
      // An event_preload_log with the message "m" is filed under "event_preload_log:m"; an event
      // without a message keeps its bare name.
      if (data["properties"].contains("message")) key += ":" + data["properties"]["message"].get<std::string>();
      named.emplace(key, event);
    }
    return named;
  }
  // The plain json type sorts its keys, so the order in which the client wrote them can be checked
  // only through ordered_json.
  static nlohmann::ordered_json OrderedData(const devserver::AnalyticsEvent& event) {
    return nlohmann::ordered_json::parse(event.data);
  }

  fs::path folder;
  std::unique_ptr<devserver::DevServer> server;
  std::unique_ptr<engine::net::NetPump> net;
  std::shared_ptr<testing::RecordingNativeHost> host;
};

TEST_F(AnalyticsTest, AnEventCarriesTheCommonPropertiesInOrder) {
  ReportParams extra;
  // ServerId is also the name of a common property; the check further down expects the caller's
  // value to replace it.
  extra.Set("ServerId", "override");
  extra.Set("step", "3");
  Reporter().UpdatePlayerInfo("9001", "hero", "12");
  Reporter().ReportEvent("event_start_check_ver", "timeout", &extra);
  Reporter().ReportEvent("event_end_unpack", 1.5f, "", nullptr);
  auto events = ByName(Received(2));
  ASSERT_EQ(events.size(), 2u);
  const auto& check = events.find("event_start_check_ver")->second;
  EXPECT_EQ(check.appid, EventLogReport::kDefaultAppId);
  nlohmann::ordered_json first = OrderedData(check);
  std::vector<std::string> keys;
  for (auto& [key, value] : first.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"#distinct_id", "#type", "#device_id", "#app_version", "#network_type",
                                            "#time", "properties", "#event_name"}));
  // The app version "1.0" and the resource version "57" from SetUp, joined by a dot.
  EXPECT_EQ(first["#app_version"], "1.0.57");
  EXPECT_EQ(first["#distinct_id"].get<std::string>().size(), 36u);
  const nlohmann::ordered_json& properties = first["properties"];
  EXPECT_TRUE(properties["eventtime"].is_number_integer());
  EXPECT_TRUE(properties["active_time"].is_string());
  EXPECT_EQ(properties["active_time"], properties["FirstStartUpTime"]);
  EXPECT_EQ(properties["ServerId"], "override");
  EXPECT_EQ(properties["AuthUin"], "9001");
  EXPECT_EQ(properties["step"], "3");
  EXPECT_EQ(properties["error"], "timeout");
  EXPECT_EQ(properties["zav_url"], "collector.test");
  json second = Data(events.find("event_end_unpack")->second);
  // The float given to ReportEvent has to arrive as a JSON number, not as text like the other
  // values.
  EXPECT_TRUE(second["#duration"].is_number_float());
  EXPECT_EQ(second["#distinct_id"], first["#distinct_id"]);  // one installation id
}

TEST_F(AnalyticsTest, OnceEventsGoOncePerInstallationAndChargesEveryTime) {
  ZEventLogReport::StartGetServerList(77);
  ZEventLogReport::StartGetServerList(77);
  // Identical calls again, but each charge counts: two of these and one server list event make the
  // three awaited below.
  ZEventLogReport::ChargeSucOrderInfo(ReportParams());
  ZEventLogReport::ChargeSucOrderInfo(ReportParams());
  auto events = ByName(Received(3));
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events.count("event_start_get_server_list"), 1u);
  EXPECT_EQ(Data(events.find("event_start_get_server_list")->second)["properties"]["uin"], "77");
  EXPECT_EQ(events.count("event_charge_suc_order_info"), 2u);
}

TEST_F(AnalyticsTest, OutsideAnSdkBuildNothingIsSentOrMarked) {
  SetSdk(false);
  ZEventLogReport::ClickEnterGame();
  // Now the SDK answer is yes and the other condition alone has to hold the event back.
  BaseConfigInfo::IsTarvo = true;
  SetSdk(true);
  ZEventLogReport::ClickEnterGame();
  EXPECT_TRUE(Received(0).empty());
  BaseConfigInfo::IsTarvo = false;
  // The same event for the third time. It arrives only if neither suppressed call had marked it as
  // sent.
  ZEventLogReport::ClickEnterGame();
  EXPECT_EQ(Received(1).size(), 1u);
}

TEST_F(AnalyticsTest, TheConfiguredAppIdWinsEverywhere) {
  BaseConfigInfo::PlatformName = "Lumo_app_and_tt";
  Reporter().ReportEvent("event_a", "", nullptr);
  // Set before the world has stepped, so event_a is still expected under the platform's id: the
  // app id is settled when an event is reported, not when its post completes.
  BaseConfigInfo::ClientAnalyticsAppID = "00112233445566778899aabbccddeeff";
  Reporter().ReportEvent("event_b", "", nullptr);
  Reporter().ReportWebGLEvent("event_preload_log", "", "m", "");
  auto events = ByName(Received(3));
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events.find("event_a")->second.appid, EventLogReport::kArea4AppId);
  EXPECT_EQ(events.find("event_b")->second.appid, "00112233445566778899aabbccddeeff");
  EXPECT_EQ(events.find("event_preload_log:m")->second.appid, "00112233445566778899aabbccddeeff");
}

TEST_F(AnalyticsTest, ThrottledWebEventsShareOneTwoMinuteWindow) {
  WebGlLogReport web;
  // Frames of one second must count in full, so the cap on a frame's time is set above 1.
  engine::Time::SetMaximumDeltaTime(10);
  engine::Time::BeginFrame(1.0f);  // a non-zero clock, as after the first frame
  web.ReportException("", "first", "");
  // A fatal log right after an exception is dropped, which shows that the two kinds share one
  // window. The preload log after it passes.
  web.ReportFatalLog("", "inside the window");
  web.ReportPreloadLog("", "never throttled");
  // The first exception went out at second 1. These frames bring the clock to 120, which is 119 s
  // later and still inside the window; one more frame makes it 120 s, and the next exception
  // passes.
  for (int i = 0; i < 119; ++i) engine::Time::BeginFrame(1.0f);
  web.ReportException("", "119 s later", "");
  engine::Time::BeginFrame(1.0f);
  web.ReportException("", "120 s later", "");
  // The clock is static, so it is put back before Received steps the world.
  engine::Time::Reset();
  auto events = ByName(Received(3));
  ASSERT_EQ(events.size(), 3u);
  ASSERT_TRUE(events.contains("event_script_exception:first"));
  EXPECT_EQ(events.find("event_script_exception:first")->second.appid, EventLogReport::kWebGLClientAppId);
  EXPECT_TRUE(events.contains("event_preload_log:never throttled"));
  EXPECT_TRUE(events.contains("event_script_exception:120 s later"));
}

TEST_F(AnalyticsTest, AFailedPostIsLoggedAndNotRepeated) {
  // Nothing is expected to listen on this loopback port, so the connection fails at once without
  // leaving the machine.
  Reporter().SetReportUrl("http://127.0.0.1:1/sync_data", "collector.test");
  Reporter().ReportEvent("event_lost", "", nullptr);
  while (!log.Contains("Event log report  failed")) {
    world.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(log.Contains("Event log report  failed, url:http://127.0.0.1:1/sync_data, err: NetworkError"));
  Reporter().SetReportUrl(server->Http().BaseUrl() + "/sync_data", "collector.test");
  // The same event again, now with a working address. It is expected not to arrive: the failed
  // attempt already used up its one sending.
  Reporter().ReportEvent("event_lost", "", nullptr);
  EXPECT_TRUE(Received(0).empty());
}

}  // namespace
}  // namespace LumoGame
