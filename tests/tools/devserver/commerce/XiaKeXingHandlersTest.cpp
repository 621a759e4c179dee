// The season pass's answers on the veteran's stored role: a claim pays once and only a reached level, the token
// award waits for the token, claim-all takes what is left and is refused when nothing is, and paying for the hero
// token buys it once and lets the role meet another sect's NPC. The pass is kept with the stored role, so each test
// begins at the sample round's level 3, and a claim stays across a reload of the store.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "GameProto/net/EventRecall.h"
#include "GameProto/net/Sect.h"
#include "devserver/store/AccountStore.h"
#include "tools/devserver/VeteranHandlerFixture.h"

namespace {

using net::XiaKeXingAwardType;

constexpr uint32_t kStarDust = 40103;
constexpr uint32_t kJadeStone = 40001;
constexpr uint32_t kHeroTokenGoods = 21;
constexpr auto kNormal = XiaKeXingAwardType::XIAKEXING_AWARD_NORMAL;
constexpr auto kToken = XiaKeXingAwardType::XIAKEXING_AWARD_LINGPAI;

class XiaKeXingHandlersTest : public devserver::testing::VeteranHandlerFixture {
 protected:
  XiaKeXingHandlersTest() { connection_->roleId = Role().roleId; }
  uint32_t Held(uint32_t item) const { return devserver::ItemCount(Role(), item); }
  void Claim(uint32_t level, XiaKeXingAwardType type) {
    Send(net::CSXiaKeXingAwardReq{.GetAllAward = 0, .XiaKeLevel = level, .AwardType = static_cast<uint8_t>(type)});
  }
  void BuyToken() {
    const net::CSPkg none;
    devserver::GameContext context{*connection_, accounts_, none};
    devserver::OnXiaKeXingCharge(context, kHeroTokenGoods);
  }
};

// The sample pass stands at level 3: level 1 pays gold, level 2 two star dust, level 3 gold; level 4 is ahead.
TEST_F(XiaKeXingHandlersTest, AFreeAwardOfAReachedLevelPaysOnceAndALevelAheadPaysNothing) {
  const uint32_t gold = Role().gold;
  const uint32_t dust = Held(kStarDust);
  Claim(2, kNormal);
  EXPECT_EQ(Held(kStarDust), dust + 2);
  Claim(2, kNormal);
  EXPECT_EQ(Held(kStarDust), dust + 2) << "claimed already";
  EXPECT_EQ(Role().seasonPass.claims.size(), 1u) << "kept with the role";
  Claim(4, kNormal);
  Claim(0, kNormal);
  Claim(11, kNormal);
  EXPECT_EQ(Role().gold, gold);
  EXPECT_EQ(Held(kStarDust), dust + 2);
}

TEST_F(XiaKeXingHandlersTest, TheTokenAwardWaitsForTheTokenWhichIsBoughtOnce) {
  const uint32_t stones = Held(kJadeStone);
  Claim(2, kToken);
  EXPECT_EQ(Held(kJadeStone), stones) << "no token yet";
  EXPECT_FALSE(devserver::HoldsXiaKeLing(Role()));
  BuyToken();
  BuyToken();
  EXPECT_TRUE(devserver::HoldsXiaKeLing(Role()));
  Claim(2, kToken);
  EXPECT_EQ(Held(kJadeStone), stones + 4);
  Claim(1, kToken);  // level 1's token cell is the token itself
  EXPECT_EQ(Held(kJadeStone), stones + 4);
}

TEST_F(XiaKeXingHandlersTest, ClaimAllTakesEveryReachedAwardAndIsThenRefused) {
  const uint32_t gold = Role().gold;
  const uint32_t diamonds = Role().diamond;
  BuyToken();
  Send(net::CSXiaKeXingAwardReq{.GetAllAward = 1});
  // Levels 1 and 3 pay 1000 and 3000 gold; level 3's token award is 60 diamonds, level 2's four jade stones.
  EXPECT_EQ(Role().gold, gold + 4000);
  EXPECT_EQ(Role().diamond, diamonds + 60);
  const devserver::StoredRole after = Role();
  Send(net::CSXiaKeXingAwardReq{.GetAllAward = 1});
  EXPECT_EQ(Role().gold, after.gold);
  EXPECT_EQ(Role().diamond, after.diamond);
}

TEST_F(XiaKeXingHandlersTest, AnotherSectsNpcIsMetOnlyWithTheTokenAndForItsPrice) {
  constexpr uint32_t kJadeLakeNpc = 201;
  Change([](devserver::StoredRole& role) { role.diamond = 100000; });
  Send(net::CSMenPaiNpcAcquaintanceReq{.MenPaiNpcID = kJadeLakeNpc});
  EXPECT_EQ(Role().diamond, 100000u);
  EXPECT_FALSE(Role().sect.npcs.contains(kJadeLakeNpc));
  BuyToken();
  Send(net::CSMenPaiNpcAcquaintanceReq{.MenPaiNpcID = kJadeLakeNpc});
  EXPECT_TRUE(Role().sect.npcs.contains(kJadeLakeNpc));
  const uint32_t paid = 100000 - Role().diamond;
  EXPECT_GT(paid, 0u);
  EXPECT_EQ(paid % 50, 0u) << "whole price units";
  Send(net::CSMenPaiNpcAcquaintanceReq{.MenPaiNpcID = kJadeLakeNpc});
  EXPECT_EQ(100000 - Role().diamond, paid) << "met already";
}

TEST(XiaKeXingStoreTest, ThePassSurvivesTheAccountFile) {
  const auto folder = std::filesystem::temp_directory_path() / ("lumo-pass-store-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  devserver::StoredRole saved;
  {
    devserver::AccountStore store(folder, "veteran");
    const uint32_t uin = store.Authenticate("veteran", "veteran")->uin;
    saved = *store.RoleOf(uin, 1);
    saved.seasonPass = {
        .endTime = 1900000000, .level = 5, .points = 12, .bought = true, .claims = {{{2, 1}, 1800000000}}};
    store.UpdateRole(uin, saved);
  }
  devserver::AccountStore reopened(folder, "veteran");
  const auto read = reopened.RoleOf(reopened.Authenticate("veteran", "veteran")->uin, 1)->seasonPass;
  EXPECT_EQ(read.endTime, 1900000000u);
  EXPECT_EQ(read.level, 5u);
  EXPECT_EQ(read.points, 12u);
  EXPECT_TRUE(read.bought);
  EXPECT_EQ(read.claims, saved.seasonPass.claims);
  std::filesystem::remove_all(folder);
}

}  // namespace
