// The mini-game subscription prompt through a scripted host: the interval since the last prompt, the touches
// that never prompt, the report of an answer, and the configuration a logout drops.

#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include "../../framework/ui/UITestSupport.h"
#include "GameLogic/commerce/wxsubscribe/WXSubscribeDataMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/player/CurrentPlayer.h"

namespace LumoGame {
namespace {

// Stands in a scripted host for the real platform and drives the WXSubscribeDataMgr singleton by
// hand, reading back the template ids of each request the host was asked for. The host ignores the
// callback it is given, so no answer comes back by itself and the report test calls OnWXSubscripe
// directly. Manager, save data, clock and host registration outlive a single test, so the fixture
// sets them up in its constructor and clears host, role and player again in its destructor.
struct PromptHost : IMiniGameLib {
  bool IsMiniGame() override { return true; }
  std::string GetOpenID() override { return "open-1"; }
  void RequestSubscribeMessage(const std::vector<std::string>& ids, MiniGameSubscribeCallback) override {
    prompts.push_back(ids);
  }
  std::vector<std::vector<std::string>> prompts;
};

class WXSubscribeTest : public testing::UITest {
 protected:
  WXSubscribeTest() : host(std::make_shared<PromptHost>()) {
    MiniGameLib::RegistImp(host);
    TimeUtil::SetServerTime(static_cast<uint64_t>(now), 0);
    CreateCurPlayerData();
    ClientSaveData::Instance().SetRoleId(77);
  }
  // The logout drops the configuration a test pushed, so the next test does not start with its
  // interval.
  ~WXSubscribeTest() override {
    WXSubscribeNetMgr::Instance().OnRoleLogout();
    MiniGameLib::RegistImp(nullptr);
    ClientSaveData::Instance().SetRoleId(std::nullopt);
    DropCurPlayerData();
  }
  void LastPromptAgo(int32_t seconds) {
    auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    save.LastSubscribeTime = TimeUtil::GetServerSeconds() - seconds;
  }

  const int64_t now = std::time(nullptr);
  std::shared_ptr<PromptHost> host;
  WXSubscribeDataMgr& prompt = WXSubscribeDataMgr::Instance();
};

TEST_F(WXSubscribeTest, APromptWaitsOutTheIntervalAndNeverComesForATouchAtZeroOrWhileClosed) {
  prompt.UpdateWXSubscribeCfg({.IsCloseAuth = 1, .AllowAuthTimeRange = 86400});
  EXPECT_FALSE(prompt.GetIsSubscribeClose());
  // The bound is inclusive: with a range of 86400, a prompt 86399 seconds old still blocks and one
  // 86400 seconds old does not.
  LastPromptAgo(86399);
  EXPECT_FALSE(prompt.CheckCanSubscribe());
  prompt.OnWXTouch(5);
  EXPECT_TRUE(host->prompts.empty());
  LastPromptAgo(86400);
  EXPECT_TRUE(prompt.CheckCanSubscribe());
  // The interval has already run out here, so the zero argument alone holds the prompt back.
  prompt.OnWXTouch(0);
  EXPECT_TRUE(host->prompts.empty()) << "a touch at time 0";
  prompt.OnWXTouch(5);
  ASSERT_EQ(host->prompts.size(), 1u);
  EXPECT_EQ(host->prompts[0].size(), 3u);

  // A range of 0 leaves nothing to wait for, so the count staying at 1 comes from the flag: 1
  // means open, 0 closed.
  prompt.UpdateWXSubscribeCfg({.IsCloseAuth = 0, .AllowAuthTimeRange = 0});
  EXPECT_TRUE(prompt.GetIsSubscribeClose());
  prompt.OnWXTouch(5);
  EXPECT_EQ(host->prompts.size(), 1u) << "IsCloseAuth 0 never prompts";

  WXSubscribeNetMgr::Instance().OnRoleLogout();
  EXPECT_EQ(prompt.GetAllowSubscribeTime(), 0u);
}

TEST_F(WXSubscribeTest, TheReportListsEachAnswerWithItsTemplatesAndTheAnswerStampsTheLastPrompt) {
  const std::string url = WXSubscribeDataMgr::ReportUrl(
      "https://sub.example", {{"a", "accept"}, {"b", "ban"}, {"c", "accept"}, {"d", "later"}});
  EXPECT_EQ(url.find("https://sub.example/subscribeMessage/subscribeMessage.php?isNotSubscripe=1"), 0u) << url;
  EXPECT_NE(url.find("openID=open-1"), std::string::npos) << url;
  // Accepted ids share one field, joined by an escaped comma, and an answer nobody gave keeps its
  // key with an empty value.
  EXPECT_NE(url.find("accept=a%2cc&reject=&ban=b&filter="), std::string::npos) << url;

  LastPromptAgo(1000);
  prompt.OnWXSubscripe(0, {{"a", "accept"}});
  EXPECT_EQ(ClientSaveData::Instance().GetSaveData<ActorSaveData>().LastSubscribeTime, TimeUtil::GetServerSeconds());
}

}  // namespace
}  // namespace LumoGame
