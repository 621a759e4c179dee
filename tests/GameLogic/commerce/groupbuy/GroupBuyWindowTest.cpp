// The group-buy window over sample state: its seats and its one button in each state of the role's group, what a
// state push without members keeps, the full tip, and what the invite button and the heads do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../framework/platform/RecordingMiniGameHost.h"
#include "../../framework/ui/UITestSupport.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/groupbuy/WeChatGroupBuyDataMgr.h"
#include "GameLogic/commerce/groupbuy/WeChatGroupBuyUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/sprite/UIImageEffect.h"
#include "GroupBuySamples.h"

namespace LumoGame {
namespace {

using testing::kGroupBuyCaptain;
using testing::kGroupBuyMember;
constexpr uint64_t kSelf = 7;
constexpr const char* kInviteBtn = "WeChatGroupBuyUI/m_rectContainer/m_btnInvite";

// The host's share dialog, as the invite button reaches it.
class SharingHost : public testing::RecordingMiniGameHost {
 public:
  void ShareToWXList(const std::string& title, const std::string& imageUrl, const std::string&,
                     const std::string& query, bool) override {
    shares.push_back(title + "|" + imageUrl + "|" + query);
  }
  std::vector<std::string> shares;
};

struct PlayerDetailListener : lumo::Tracked {
  PlayerDetailListener() {
    GameEvent::AddListener(IChatUI_Event::ShowPlayerDetail.Id(), this, &PlayerDetailListener::On);
  }
  ~PlayerDetailListener() override {
    GameEvent::RemoveListener(IChatUI_Event::ShowPlayerDetail.Id(), this, &PlayerDetailListener::On);
  }
  void On(uint64_t roleId, const std::string&, uint32_t) { shown.push_back(roleId); }
  std::vector<uint64_t> shown;
};

class GroupBuyWindowTest : public testing::UITest {
 protected:
  void SetUp() override {
    CreateCurPlayerData().roleid = kSelf;
    testing::FillGroupBuyConfig();
  }
  void TearDown() override {
    testing::ClearGroupBuySamples();
    DropCurPlayerData();
  }

  // Opened as the invitation opens it: by the state push after the data request.
  WeChatGroupBuyUI* OpenByPush(bool bought, bool received, uint64_t captain, const std::vector<uint64_t>& members) {
    WeChatGroupBuyDataMgr::Instance().IsBtnClickOpenUI = true;
    testing::PushGroupBuyState(bought, received, captain, members);
    driver.Step(4);
    // The shop's goods are asked for on opening; with no server here its "not connected" tip would cover the rest.
    mgr().CloseWindow<TipUI>();
    driver.Step();
    return mgr().GetWindow<WeChatGroupBuyUI>();
  }

  static std::string BtnText(WeChatGroupBuyUI& window) {
    return window.gameObject()
        ->Find("m_rectContainer/m_btnInvite/m_textBtn")
        ->GetComponent<engine::ui::Text>()
        ->GetText();
  }
  static bool BtnGrey(WeChatGroupBuyUI& window) {
    const auto* effect = window.gameObject()->Find("m_rectContainer/m_btnInvite")->GetComponent<UIImageEffect>();
    return effect != nullptr && effect->IsGray();
  }
  static size_t HeadsShown(WeChatGroupBuyUI& window) {
    size_t heads = 0;
    for (auto* seat : window.Seats()) heads += seat->HeadShown() ? 1 : 0;
    return heads;
  }
};

// The button is tested in the order: no group, claimed, not a member, claimable, else invite; seats follow the
// group's size, the captain marked and first.
TEST_F(GroupBuyWindowTest, TheButtonAndTheSeatsFollowTheRolesGroup) {
  struct Case {
    const char* what;
    bool bought, received;
    uint64_t captain;
    std::vector<uint64_t> members;
    int32_t type;
    const char* label;
  };
  const std::vector<Case> cases = {
      {"no group", false, false, 0, {}, WeChatGroupBuyUI::Join, "Join now"},
      {"another's group",
       false,
       false,
       kGroupBuyCaptain,
       {kGroupBuyCaptain, kGroupBuyMember},
       WeChatGroupBuyUI::JoinOther,
       "Join this group"},
      {"own group of two", true, false, kSelf, {kSelf, kGroupBuyMember}, WeChatGroupBuyUI::Invite, "Invite now"},
      {"complete",
       true,
       false,
       kGroupBuyCaptain,
       {kGroupBuyCaptain, kGroupBuyMember, kSelf},
       WeChatGroupBuyUI::Receive,
       "Claim reward"},
      {"claimed",
       true,
       true,
       kGroupBuyCaptain,
       {kGroupBuyCaptain, kGroupBuyMember, kSelf},
       WeChatGroupBuyUI::Received,
       "Claimed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WeChatGroupBuyUI* window = OpenByPush(c.bought, c.received, c.captain, c.members);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->CurBtnType(), c.type);
    EXPECT_EQ(BtnText(*window), c.label);
    EXPECT_EQ(BtnGrey(*window), c.received);
    ASSERT_EQ(window->Seats().size(), 3u);
    EXPECT_EQ(HeadsShown(*window), c.members.size());
    for (size_t i = 0; i < window->Seats().size(); ++i) {
      const bool captain = i < c.members.size() && c.members[i] == c.captain;
      EXPECT_EQ(window->Seats()[i]->CaptainShown(), captain) << "seat " << i;
      if (i < c.members.size()) {
        EXPECT_EQ(window->Seats()[i]->StateText(), captain ? "Captain" : "Member");
      }
    }
  }
  EXPECT_FALSE(WeChatGroupBuyDataMgr::Instance().IsBtnClickOpenUI) << "the push that opened it clears the flag";
}

// A push without members keeps the seats and redraws the button; a claimed button only repeats its tip.
TEST_F(GroupBuyWindowTest, APushWithoutMembersKeepsTheSeatsAndAClaimedButtonOnlyTips) {
  WeChatGroupBuyUI* window = OpenByPush(true, false, kGroupBuyCaptain, {kGroupBuyCaptain, kGroupBuyMember, kSelf});
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->CurBtnType(), WeChatGroupBuyUI::Receive);
  WeChatGroupBuyDataMgr::Instance().UpdateData(
      {.IsBuy = 1, .IsReceive = 1, .CaptainRoleID = kGroupBuyCaptain, .HavePlayerData = 0});
  driver.Step(2);
  EXPECT_EQ(HeadsShown(*window), 3u);
  EXPECT_EQ(BtnText(*window), "Claimed");
  EXPECT_TRUE(BtnGrey(*window));
  driver.Tap(PathOf(kInviteBtn));
  EXPECT_EQ(LastTip(), "Reward claimed.");
}

// The full tip shows each time the window is filled while the flag is set.
TEST_F(GroupBuyWindowTest, TheFullTipShowsOnEveryFillWhileTheGroupIsFull) {
  ASSERT_NE(OpenByPush(true, false, kSelf, {kSelf}), nullptr);
  testing::PushGroupBuyState(true, false, kSelf, {kSelf}, true);
  EXPECT_EQ(LastTip(), "This group is\nfull: open a group of your own.");
  testing::PushGroupBuyState(true, false, kSelf, {kSelf}, true);
  EXPECT_EQ(LastTip(), "This group is\nfull: open a group of your own.");
  testing::PushGroupBuyState(true, false, kSelf, {kSelf}, false);
  EXPECT_EQ(LastTip(), "");
}

// Inviting shares a group card that names the captain; without a card nothing is shared.
TEST_F(GroupBuyWindowTest, InvitingSharesAGroupCardAndDoesNothingWithoutOne) {
  auto host = std::make_shared<SharingHost>();
  MiniGameLib::RegistImp(host);
  WeChatGroupBuyUI* window = OpenByPush(true, false, kSelf, {kSelf, kGroupBuyMember});
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->CurBtnType(), WeChatGroupBuyUI::Invite);
  driver.Tap(PathOf(kInviteBtn));
  ASSERT_EQ(host->shares.size(), 1u);
  EXPECT_TRUE(host->shares[0].starts_with("Join my group|https://share.lumo.example/1.png|type=8&"));
  EXPECT_NE(host->shares[0].find("inviter_roleid=7"), std::string::npos);

  testing::FillGroupBuyConfig(false);
  driver.Tap(PathOf(kInviteBtn));
  EXPECT_EQ(host->shares.size(), 1u);
  MiniGameLib::RegistImp(nullptr);
}

// The player's own head only says so; another member's opens that player's details.
TEST_F(GroupBuyWindowTest, AMembersHeadShowsTheirDetailsAndTheOwnHeadATip) {
  PlayerDetailListener details;
  WeChatGroupBuyUI* window = OpenByPush(true, false, kGroupBuyCaptain, {kGroupBuyCaptain, kSelf});
  ASSERT_NE(window, nullptr);
  auto tapHead = [&](size_t seat) {
    TapAt(driver.WindowPoint(*window->Seats()[seat]->gameObject()->FindByName("m_btnClickIcon")));
  };
  tapHead(0);
  EXPECT_EQ(details.shown, std::vector<uint64_t>{kGroupBuyCaptain});
  mgr().CloseWindow<TipUI>();  // the details ask a server that is not here
  driver.Step();
  tapHead(1);
  EXPECT_EQ(LastTip(), "That is you.");
  EXPECT_EQ(details.shown.size(), 1u);
}

}  // namespace
}  // namespace LumoGame
