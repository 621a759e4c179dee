// The custom boss's and the cellar's answers on the veteran's stored role: a claim takes only reached and
// unclaimed thresholds, claim-all all of them and nothing twice; a fight with a buff of another boss or a buff
// twice is refused; the cellar turns a card only while a floor is explored and with an item left, sells items
// only when none is left, and goes down only through a turned portal; a tower battle of another day's tower is
// refused, its confirmed skills join the battle's record, and a confirm takes the offer of the battle it names.

#include <gtest/gtest.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "GameProto/net/CustomBoss.h"
#include "GameProto/net/ElementDungeon.h"
#include "GameProto/net/ElementTeam.h"
#include "GameProto/net/EventTreasureHunt.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/res/Text.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/BattleRerun.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/modes/ElementModes.h"
#include "devserver/modes/HellHandlers.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

using devserver::StoredCellar;
using devserver::StoredCustomBoss;

constexpr int32_t kPortal = 4;

class ElementModesHandlersTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  ElementModesHandlersTest() { connection_->roleId = Role().roleId; }

  static uint32_t Today() { return devserver::ElementModeDay(devserver::ElementModeNow()); }
  StoredCustomBoss Boss() const { return Role().elementModes.customBoss; }
  StoredCellar Cellar() const { return Role().elementModes.cellar; }
  // Marks the role's latest battle, if any, with a relive, so that a battle started after reads 1 again.
  std::optional<int32_t> MarkLatestBattle() {
    devserver::CountRelive(accounts_, Role().roleId);
    return devserver::NextRelive(accounts_, Role().roleId);
  }
  void SetBoss(int32_t best, std::vector<uint32_t> claimed) {
    Change([&](devserver::StoredRole& role) {
      role.elementModes.customBoss = {.day = Today(), .best = best, .claimed = std::move(claimed)};
    });
  }
};

TEST_F(ElementModesHandlersTest, AClaimTakesOnlyAReachedUnclaimedThresholdAndClaimAllTheRest) {
  SetBoss(250, {100});
  const uint32_t gold = Role().gold;
  Send(net::CSCustomBossAwardReq{.HardPoint = 100});  // claimed already
  Send(net::CSCustomBossAwardReq{.HardPoint = 300});  // not reached
  Send(net::CSCustomBossAwardReq{.HardPoint = 150});  // no such threshold
  EXPECT_EQ(Boss().claimed, (std::vector<uint32_t>{100}));
  EXPECT_EQ(Role().gold, gold);

  Send(net::CSCustomBossAwardReq{.IsAll = 1});
  EXPECT_EQ(Boss().claimed, (std::vector<uint32_t>{100, 200}));
  EXPECT_EQ(Role().gold, gold + 1500);
  Send(net::CSCustomBossAwardReq{.IsAll = 1});  // nothing left to take
  EXPECT_EQ(Role().gold, gold + 1500);
}

TEST_F(ElementModesHandlersTest, YesterdaysBestAndClaimsDoNotCountToday) {
  Change([](devserver::StoredRole& role) {
    role.elementModes.customBoss = {.day = Today() - 1, .best = 300, .claimed = {}};
  });
  const uint32_t gold = Role().gold;
  Send(net::CSCustomBossAwardReq{.IsAll = 1});
  EXPECT_TRUE(Boss().claimed.empty());
  EXPECT_EQ(Role().gold, gold);
}

TEST_F(ElementModesHandlersTest, AFightWithAnotherBossesBuffOrABuffTwiceStartsNothing) {
  const std::optional<int32_t> before = MarkLatestBattle();
  for (const std::vector<uint32_t>& buffs : {std::vector<uint32_t>{1201}, std::vector<uint32_t>{1101, 1101}}) {
    Send(net::CSCustomBossCustomReq{.BossID = 1, .BuffList = buffs});
    EXPECT_EQ(devserver::NextRelive(accounts_, Role().roleId), before) << "no battle started";
  }
  Send(net::CSCustomBossCustomReq{.BossID = 9});
  EXPECT_EQ(devserver::NextRelive(accounts_, Role().roleId), before);
  Send(net::CSCustomBossCustomReq{.BossID = 1, .BuffList = {1101, 1103}});
  EXPECT_EQ(devserver::NextRelive(accounts_, Role().roleId), 1) << "the boss's level runs";
}

TEST_F(ElementModesHandlersTest, TheCellarTurnsCardsOnlyWhileExploringWithAnItemLeft) {
  Change([](devserver::StoredRole& role) { role.elementModes.cellar = {.floor = 1, .items = 1}; });
  Send(net::CSExploreWXDungeonReq{.EventIndex = 0});
  EXPECT_TRUE(Cellar().cards.empty()) << "not exploring yet";

  Send(net::CSWXDungeonBeginExploreReq{});
  ASSERT_EQ(Cellar().cards.size(), 8u);
  Send(net::CSBuyWXDungeonExploreItemReq{.BuyCount = 1});  // an item is left: no purchase
  EXPECT_EQ(Cellar().items, 1);
  Send(net::CSExploreWXDungeonReq{.EventIndex = 8});  // past the floor
  Send(net::CSExploreWXDungeonReq{.EventIndex = 0});
  Send(net::CSExploreWXDungeonReq{.EventIndex = 0});  // turned already
  Send(net::CSExploreWXDungeonReq{.EventIndex = 1});  // no item left
  const StoredCellar cellar = Cellar();
  EXPECT_EQ(cellar.items, 0);
  EXPECT_TRUE(cellar.cards[0].turned);
  EXPECT_FALSE(cellar.cards[1].turned);

  const uint32_t diamonds = Role().diamond;
  Send(net::CSBuyWXDungeonExploreItemReq{.BuyCount = 1});
  EXPECT_EQ(Cellar().items, 3);
  EXPECT_EQ(Role().diamond, diamonds - 30);
}

TEST_F(ElementModesHandlersTest, TheWayDownOpensOnlyThroughATurnedPortal) {
  Change([](devserver::StoredRole& role) { role.elementModes.cellar = {.floor = 1, .items = 8}; });
  Send(net::CSWXDungeonBeginExploreReq{});
  Send(net::CSEnterWXDungeonNextFloorReq{});
  EXPECT_EQ(Cellar().floor, 1);
  const std::vector<devserver::StoredCellarCard> cards = Cellar().cards;
  for (size_t i = 0; i < cards.size(); ++i) {
    if (cards[i].kind == kPortal) Send(net::CSExploreWXDungeonReq{.EventIndex = static_cast<int32_t>(i)});
  }
  Send(net::CSEnterWXDungeonNextFloorReq{});
  EXPECT_EQ(Cellar().floor, 2);
  EXPECT_FALSE(Cellar().exploring);
  EXPECT_TRUE(Cellar().cards.empty());
}

// The free gift is claimed through the celebration's gift request, once; the paid one never through it.
TEST_F(ElementModesHandlersTest, TheCellarsFreeGiftIsClaimedOnceAndThePaidOneNotForFree) {
  const uint32_t gold = Role().gold;
  Send(net::CSXianJieActGiftAwardReq{.GiftRank = 87102});
  Send(net::CSXianJieActGiftAwardReq{.GiftRank = 87102});
  EXPECT_EQ(Role().gold, gold + 2000);
  EXPECT_EQ(Cellar().giftsBought.at(87102), 1);
  Send(net::CSXianJieActGiftAwardReq{.GiftRank = 87101});
  EXPECT_EQ(Cellar().giftsBought.count(87101), 0u);
  EXPECT_EQ(Role().gold, gold + 2000);
}

TEST_F(ElementModesHandlersTest, OnlyTodaysTowerCanBeFoughtAndItsSkillsNeedItsBattle) {
  Send(net::CSElementTeamConfirmSkillReq{.EventGID = 1});  // no battle: refused, nothing kept
  const int32_t battles = Role().elementModes.elementTeam.battles;
  const uint32_t today = Today() % 2 == 0 ? 8711 : 8712;
  const uint32_t other = today == 8711 ? 8712 : 8711;
  const std::optional<int32_t> before = MarkLatestBattle();
  Send(net::CSStartLevelReq{.LevelID = static_cast<int32_t>(other)});
  EXPECT_EQ(devserver::NextRelive(accounts_, Role().roleId), before);
  EXPECT_EQ(Role().elementModes.elementTeam.battles, battles);
  Send(net::CSStartLevelReq{.LevelID = static_cast<int32_t>(today)});
  EXPECT_EQ(devserver::NextRelive(accounts_, Role().roleId), 1);
  EXPECT_EQ(Role().elementModes.elementTeam.battles, battles + 1);
}

// The confirmed offer goes into the server's record of the battle, which its re-run gives the player as the client
// learned it; every skill of it can be taken at the start. A re-roll after the confirm changes nothing and costs
// nothing.
TEST_F(ElementModesHandlersTest, ATowerBattlesConfirmedSkillsJoinItsRecordAndARerollAfterIsRefused) {
  Send(net::CSStartLevelReq{.LevelID = static_cast<int32_t>(Today() % 2 == 0 ? 8711 : 8712)});
  auto startSkills = [this] {
    std::vector<uint32_t> skills;
    devserver::MarkRunningBattle(accounts_, Role().roleId,
                                 [&skills](devserver::ServerBattle& b) { skills = b.startSkills; });
    return skills;
  };
  ASSERT_TRUE(startSkills().empty());
  const auto gid = static_cast<uint32_t>(*devserver::RunningBattleOf(accounts_, Role().roleId));
  Send(net::CSElementTeamConfirmSkillReq{.EventGID = gid});
  const std::vector<uint32_t> taken = startSkills();
  ASSERT_EQ(taken.size(), 3u);
  for (uint32_t skill : taken) EXPECT_TRUE(devserver::OfferableAtStart(static_cast<int32_t>(skill))) << skill;

  const uint32_t diamonds = Role().diamond;
  Send(net::CSElementTeamReRandSkillReq{.EventGID = gid});
  EXPECT_EQ(Role().diamond, diamonds);
  EXPECT_EQ(startSkills(), taken);
}

// A skill event answers for its own battle only: a confirm names the battle by its event, so an earlier battle of
// the role that was never settled takes nothing of a later one, and an event of no battle is refused with a text
// that the client has.
TEST_F(ElementModesHandlersTest, ATowerConfirmTakesTheOfferOfTheBattleItsEventNames) {
  const auto level = static_cast<int32_t>(Today() % 2 == 0 ? 8711 : 8712);
  auto startSkills = [this] {
    std::vector<uint32_t> skills;
    devserver::MarkRunningBattle(accounts_, Role().roleId,
                                 [&skills](devserver::ServerBattle& b) { skills = b.startSkills; });
    return skills;
  };
  Send(net::CSStartLevelReq{.LevelID = level});
  const auto first = static_cast<uint32_t>(*devserver::RunningBattleOf(accounts_, Role().roleId));
  Send(net::CSElementTeamConfirmSkillReq{.EventGID = first});
  ASSERT_EQ(startSkills().size(), 3u);

  Send(net::CSStartLevelReq{.LevelID = level});  // the first battle left unsettled
  const auto second = static_cast<uint32_t>(*devserver::RunningBattleOf(accounts_, Role().roleId));
  ASSERT_NE(second, first);
  ASSERT_TRUE(startSkills().empty());
  Send(net::CSElementTeamConfirmSkillReq{.EventGID = second + 1});  // no battle's event
  EXPECT_TRUE(startSkills().empty());
  Send(net::CSElementTeamConfirmSkillReq{.EventGID = second});
  EXPECT_EQ(startSkills().size(), 3u);
  for (ResDef::TextDefine refusal :
       {ResDef::TextDefine::ID_TIPS_SRV_NO_BATTLE, ResDef::TextDefine::ID_TIPS_SRV_TOWER_NOT_TODAY}) {
    const auto id = static_cast<uint32_t>(refusal);
    EXPECT_NE(devserver::FindRow<ResDef::TextConfig>([id](const auto& row) { return row.ID == id; }), nullptr) << id;
  }
}

// What a mode keeps of a battle it started is the role's latest battle's only: battles started again and again and
// never reported leave one entry, in memory and in the role's stored state.
TEST_F(ElementModesHandlersTest, ABattleStartedAgainLeavesOnlyItsOwnEntryOfTheMode) {
  const auto saved = [this](const std::string& name) {
    for (const devserver::RoleStateKeeper& keeper : service_.RoleStateKeepers()) {
      if (keeper.name == name) return nlohmann::json::parse(keeper.save(Role().roleId).value_or("{}")).size();
    }
    ADD_FAILURE() << name << " is not kept";
    return size_t{0};
  };
  const auto tower = static_cast<int32_t>(Today() % 2 == 0 ? 8711 : 8712);
  for (int i = 0; i < 3; ++i) {
    Send(net::CSCustomBossCustomReq{.BossID = 1});
    Send(net::CSStartLevelReq{.LevelID = tower});
  }
  EXPECT_EQ(saved("customBossFights"), 1u);
  EXPECT_EQ(saved("elementTowerBattles"), 1u);
}

}  // namespace
