// The role's fighting value: its base, its worn equipment, its mount and the attributes of its other growth,
// weighed by the attribute table's fight types, the power its growth features list, and the role data that carries
// it.

#include <gtest/gtest.h>

#include <map>

#include "GameProto/net/Costume.h"
#include "GameProto/net/Equip.h"
#include "GameProto/net/Heartbeat.h"
#include "GameProto/net/HeroCard.h"
#include "GameProto/net/Realm.h"
#include "GameProto/net/Soul.h"
#include "devserver/modes/LevelHandlers.h"
#include "devserver/rules/GrowthAttrs.h"
#include "devserver/rules/GrowthRules.h"
#include "devserver/rules/RoleFight.h"
#include "tools/devserver/HandlerFixture.h"
#include "tools/devserver/RecordingConnection.h"

namespace {

using devserver::FightScore;
using devserver::RoleFight;
using devserver::StoredRole;

// The sample table: health (1) weighs 0.5 and damage (2) 2 as flat amounts, the dodge (5) is a joint rate and the
// critical chance (4) a separate one; attribute 3 has no row.
TEST(RoleFightScore, EachFightTypeEntersTheScoreItsOwnWay) {
  const struct {
    std::map<int32_t, double> attributes;
    uint32_t score;
  } cases[] = {
      {{}, 0},
      {{{1, 3000}, {2, 150}}, 1800},
      {{{1, 1000}, {5, 0.1}}, 550},
      {{{1, 1000}, {4, 0.2}}, 600},
      {{{1, 1000}, {4, 0.2}, {5, 0.1}}, 660},
      {{{4, 0.2}, {5, 0.1}}, 0},  // rates of nothing
      {{{1, 1000}, {3, 5000}}, 500},
      {{{1, -5000}}, 0},  // never below nothing
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FightScore(c.attributes), c.score) << c.attributes.size() << " attributes, expected " << c.score;
  }
}

// Its base of 3000 health and 150 damage, the 100 and 80 health of its first mount and wing stages, and the 50
// health and 10 damage of the realm's first level.
TEST(RoleFightScore, ANewRoleFightsWithItsBaseItsFirstMountAndWingAndItsFirstRealmLevel) {
  const StoredRole fresh;
  EXPECT_EQ(RoleFight(fresh), 1935u);
  EXPECT_EQ(devserver::RoleData(fresh).BaseData->FightVal, 1935u);
}

// Each source of the role's attributes, added to a new role (flat 1935: health weighs 0.5, damage 2, and the
// critical chance multiplies the whole), raises the total by what its tables give.
TEST(RoleFightScore, EachGrowthSourceRaisesTheTotalByWhatItsTablesGive) {
  const struct {
    const char* source;
    void (*apply)(StoredRole&);
    uint32_t rise;
  } cases[] = {
      {"the realm's second level (health 50 to 80, damage 10 to 16)", [](StoredRole& r) { r.realm.level = 2; }, 27},
      {"a technique at level 2 (health 60)", [](StoredRole& r) { r.arts.push_back({101, 2}); }, 30},
      {"a move, which gives the role no attribute", [](StoredRole& r) { r.arts.push_back({102, 1}); }, 0},
      {"four Qi pills eaten (health 10 each)", [](StoredRole& r) { r.pills.eaten[6401] = 4; }, 20},
      {"five Qi pills, whose same-pill step adds 10 % (health 55)", [](StoredRole& r) { r.pills.eaten[6401] = 5; }, 28},
      {"the first meridian's first level (health 50, critical chance 0.005: 1960 x 1.005)",
       [](StoredRole& r) { r.cultivation.meridians[1] = {}; }, 35},
      {"the same with its first extra level, 10 % more (health 55, critical 0.0055: 1962.5 x 1.0055)",
       [](StoredRole& r) { r.cultivation.meridians[1] = {.level = 1, .extra = 1}; }, 38},
      {"the second meridian counts the first at its top (health 250 + 50, critical 0.025 + 0.005: 2085 x 1.03)",
       [](StoredRole& r) { r.cultivation.meridians = {{1, {.level = 5}}, {2, {}}}; }, 213},
      {"a worn talent piece (health 40.4)",
       [](StoredRole& r) { r.cultivation.qiYuans.push_back({.gid = 1, .id = 101, .level = 1, .pos = 2}); }, 20},
      {"a talent piece in the bag", [](StoredRole& r) { r.cultivation.qiYuans.push_back({.gid = 1, .id = 101}); }, 0},
      {"an activated hero-card bond (damage 20, health 100)",
       [](StoredRole& r) { r.states["heroCards"] = R"({"bonds": [82301]})"; }, 90},
      {"both bonds of a hero-card chapter and the chapter (health 200 and 500, damage 40)",
       [](StoredRole& r) { r.states["heroCards"] = R"({"bonds": [82303, 82304]})"; }, 430},
      {"a spirit at its first level and star (attack 60, vigour 110; its star's share of the role's damage 160, "
       "0.1 x 160 x 2)",
       [](StoredRole& r) { r.spirits.push_back({.id = 1}); }, 202},
      {"the same spirit at its second star, which gives the role 120 health (0.15 of the damage, 0.1 of the health)",
       [](StoredRole& r) { r.spirits.push_back({.id = 1, .star = 2}); }, 445},
  };
  const uint32_t fresh = RoleFight(StoredRole{});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    StoredRole role;
    c.apply(role);
    EXPECT_EQ(RoleFight(role) - fresh, c.rise);
  }
}

// The battle takes the role's health and damage from the same attributes as the fight value.
TEST(RoleFightScore, TheBattleFightsWithTheAttributesTheFightValueCounts) {
  StoredRole role;
  role.realm.level = 2;
  role.arts.push_back({101, 2});
  const auto attributes = devserver::RoleAttributes(role);
  EXPECT_EQ(attributes.at(devserver::kRoleHealthAttr), 3000 + 100 + 80 + 80 + 60);
  EXPECT_EQ(attributes.at(devserver::kRoleDamageAttr), 150 + 16);
  const net::CSActorBattleData battle = devserver::SampleBattlePlayer(role);
  const auto player = battle.PlayerData.AttrData;
  EXPECT_EQ(player.MaxHP, 3320);
  EXPECT_EQ(player.Damage, BattleCore::FP(166).RawValue());
  EXPECT_EQ(battle.PlayerData.ActorRunData.Hp, 3320) << "the role enters the battle at its full health";
}

// The six worn pieces' suits: the quality suit of their lowest grade (the bronze sword's 3) and quality, and the
// wake-up suit of the highest suit star level that all of them reach; fewer than six pieces wear no suit.
TEST(RoleFightSuits, SixWornPiecesWearTheSuitsOfTheirLowestGradeQualityAndStars) {
  const struct {
    const char* pieces;
    size_t worn;
    int32_t quality;
    uint32_t star;
    std::map<int32_t, double> suit;
  } cases[] = {
      {"five pieces", 5, 2, 8, {}},
      {"six white pieces", 6, 1, 0, {{1, 100}, {2, 20}}},
      {"six green pieces", 6, 2, 3, {{1, 180}, {2, 36}}},
      {"six white pieces at 5 stars (the first awakening)", 6, 1, 5, {{1, 100 + 200}, {2, 20 + 40}}},
      {"six green pieces at 9 stars (the second awakening)", 6, 2, 9, {{1, 180 + 500}, {2, 36 + 100}}},
  };
  const uint32_t items[] = {5201, 5301, 5401, 5501, 5601, 5701};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pieces);
    StoredRole role;
    for (size_t i = 0; i < c.worn; ++i) {
      role.equips.push_back({.gid = static_cast<uint32_t>(i + 1),
                             .itemId = items[i],
                             .quality = c.quality,
                             .position = static_cast<int32_t>(i + 1),
                             .starLv = c.star});
    }
    devserver::AttrImpacts impacts;
    devserver::AddEquipSuitAttrs(role, impacts);
    EXPECT_EQ(impacts.Fold(), c.suit);
  }
}

using RoleFightTest = devserver::testing::HandlerTest;

TEST_F(RoleFightTest, WornEquipmentAndTheMountRaiseTheFightThatTheRoleDataCarries) {
  const uint32_t veteran = RoleFight(Role());
  EXPECT_EQ(devserver::RoleData(Role()).BaseData->FightVal, veteran);
  EXPECT_GT(veteran, 1800u);

  Change([](StoredRole& role) {
    for (devserver::StoredEquip& piece : role.equips) piece.position = 0;
  });
  const uint32_t unequipped = RoleFight(Role());
  EXPECT_LT(unequipped, veteran);
  Change([](StoredRole& role) { role.mount.level += 5; });
  EXPECT_GT(RoleFight(Role()), unequipped);
}

// A TianGong raised lists more power in its window, and the total rises by just as much.
TEST_F(RoleFightTest, TheTotalRisesByThePowerAGrowthFeatureListsForAnUpgrade) {
  const StoredRole before = Role();
  ASSERT_FALSE(before.cultivation.tianGongs.empty());
  Change([](StoredRole& role) { ++role.cultivation.tianGongs[0].level; });
  const StoredRole after = Role();
  const uint32_t listed = devserver::TianGongFight(after) - devserver::TianGongFight(before);
  EXPECT_GT(listed, 0u);
  EXPECT_EQ(RoleFight(after) - RoleFight(before), listed);
  EXPECT_GE(RoleFight(after), devserver::SummonsFight(after) + devserver::TreasuresFight(after) +
                                  devserver::ShenJiFight(after) + devserver::TianGongFight(after));
}

// A costume's star, a costume bond and a form's level each raise the total by the attributes their windows list,
// weighed by the attribute table (health 0.5, damage 2, armour and critical chance 1).
TEST_F(RoleFightTest, CostumeStarsBondsAndFormsRaiseTheTotalByTheirWeighedAttributes) {
  const struct {
    const char* change;
    void (*apply)(StoredRole&);
    uint32_t rise;
  } cases[] = {
      {"the jade robe from star 1 to 2 (health 100 to 220)", [](StoredRole& role) { role.fashions[0].star = 2; }, 60},
      {"the snow cloak activated (damage 30)",
       [](StoredRole& role) { role.fashions.push_back({.id = 806, .star = 1}); }, 60},
      {"the crimson pair's first level (health 60, damage 8)", [](StoredRole& role) { role.fashionBonds[33] = 1; }, 46},
      {"the first form at level 1 (health 100, damage 20, armour 10, critical chance 0.05)",
       [](StoredRole& role) { role.forms.push_back({.type = 1, .level = 1, .star = 0}); }, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    const uint32_t before = RoleFight(Role());
    Change(c.apply);
    EXPECT_EQ(RoleFight(Role()) - before, c.rise);
  }
}

// The mount's and the wing's windows list their attributes weighed as the total weighs them, so a level gained
// raises the total by what the window's figure gains, times the veteran's critical chance (0.0375 from its
// meridians), which multiplies every flat amount, and by what the spirits' star shares of the role's attributes
// gain with them.
TEST_F(RoleFightTest, AMountOrWingLevelRaisesTheTotalByThePowerItsWindowGains) {
  const struct {
    const char* change;
    void (*apply)(StoredRole&);
    uint32_t (*listed)(const StoredRole&);
  } cases[] = {
      {"the mount from level 11 to 12", [](StoredRole& role) { ++role.mount.level; }, &devserver::MountFight},
      {"the wing from level 12 to 13", [](StoredRole& role) { ++role.wing.level; }, &devserver::WingFight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    const StoredRole before = Role();
    Change(c.apply);
    const uint32_t listed = c.listed(Role()) - c.listed(before);
    EXPECT_GT(listed, 0u);
    const double shares = static_cast<double>(devserver::SpiritsFight(Role(), devserver::RoleAttributes(Role()))) -
                          devserver::SpiritsFight(before, devserver::RoleAttributes(before));
    EXPECT_GT(shares, 0) << "the fox's and the crane's stars share the role's damage and health";
    EXPECT_NEAR(RoleFight(Role()) - RoleFight(before), listed * 1.0375 + shares, 1.0);
  }
}

// The veteran's client: signed in, so that the server knows the figure it was last sent, and each later request
// brings the role data again once the figure has moved. Its hero cards hold the two cards of the first bond.
class RoleFightPushTest : public devserver::testing::HandlerTest {
 public:
  void SetUp() override {
    Change([](StoredRole& r) { r.states["heroCards"] = R"({"seeded": true, "cards": [[82201, 1], [82202, 1]]})"; });
    player_->uin = uin_;
    player_->worldId = 1;
    Ask(net::CSRoleLoginReq{.RoleID = Role().roleId});
    ASSERT_EQ(player_->Received<net::CSRoleLoginRes>().size(), 1u);
  }
  void TearDown() override { service_.Forget(player_.get()); }

  template <class Req>
  void Ask(Req req) {
    net::CSPkg pkg = net::BuildCSMsg(std::move(req), 1);
    devserver::GameContext context{*player_, accounts_, pkg};
    service_.HandlerOf(Req::kCmd)(context);
  }
  // The fighting value of the last role data the client was sent, as home and the role page show it.
  uint32_t ShownFight() const {
    const auto pushes = player_->Received<net::CSNotifyRoleDataDirty>();
    if (!pushes.empty() && pushes.back().RoleData.BaseData) return pushes.back().RoleData.BaseData->FightVal;
    return player_->Received<net::CSRoleLoginRes>().back().RoleData.BaseData->FightVal;
  }
  // What a gain of the listed attributes (flat amounts, and rates of the critical chance), of the listed
  // percentages of the role's own amounts and of the listed power adds to the role's total, with what the
  // spirits' star shares of those attributes gain with them.
  static uint32_t ListedRise(const StoredRole& role, const std::map<int32_t, double>& listed, uint32_t power = 0,
                             const std::map<int32_t, double>& percents = {}) {
    std::map<int32_t, double> attributes = devserver::RoleAttributes(role);
    const uint32_t before = FightScore(attributes) + devserver::SpiritsFight(role, attributes);
    for (const auto& [attrId, gain] : listed) attributes[attrId] += gain;
    for (const auto& [attrId, percent] : percents) attributes[attrId] *= 1 + percent;
    return FightScore(attributes) + devserver::SpiritsFight(role, attributes) - before + power;
  }

  std::shared_ptr<devserver::testing::RecordingConnection> player_ =
      std::make_shared<devserver::testing::RecordingConnection>(service_);
};

void Edit(RoleFightPushTest& t, void (*edit)(StoredRole&)) {
  t.Change(edit);
  t.Ask(net::CSHeatBeatReq{});
}

// Each growth upgrade of the veteran moves the total, on the server and in the role data its client is sent, by
// what the upgrade's window lists (health 1, damage 2, critical chance 4 as a rate, a percentage of the role's own
// amount, and the power of a pet or a treasure suit), weighed as the total weighs them; the veteran's critical
// chance multiplies every flat gain. A case may first bring the role to where its upgrade starts.
TEST_F(RoleFightPushTest, EachUpgradeMovesTheTotalByWhatItsWindowLists) {
  const struct {
    const char* upgrade;
    void (*apply)(RoleFightPushTest&);
    std::map<int32_t, double> listed;
    uint32_t power;
    std::map<int32_t, double> percents = {};
    void (*prepare)(StoredRole&) = nullptr;
  } cases[] = {
      {"the realm from its middle to its late stage (health 80 to 120, damage 16 to 24)",
       [](RoleFightPushTest& t) { Edit(t, [](StoredRole& r) { r.realm.level = 3; }); },
       {{1, 40}, {2, 8}},
       0},
      {"the realm's breakthrough to the next realm (health 120 to 180, damage 24 to 36)",
       [](RoleFightPushTest& t) { Edit(t, [](StoredRole& r) { r.realm.level = 4; }); },
       {{1, 60}, {2, 12}},
       0},
      {"the technique from level 2 to 3 (health 60 to 90)",
       [](RoleFightPushTest& t) { Edit(t, [](StoredRole& r) { r.arts[0].level = 3; }); },
       {{1, 30}},
       0},
      {"a third Qi pill (health 10)",
       [](RoleFightPushTest& t) { Edit(t, [](StoredRole& r) { ++r.pills.eaten[6401]; }); },
       {{1, 10}},
       0},
      {"the heart meridian from level 2 to 3 (health 100 to 150, critical chance 0.01 to 0.015)",
       [](RoleFightPushTest& t) { Edit(t, [](StoredRole& r) { r.cultivation.meridians[2].level = 3; }); },
       {{1, 50}, {4, 0.005}},
       0},
      {"the worn Tiger Bone from level 5 to 6 (health 200.4 to 240.4, 10 % more from the worn QiHun)",
       [](RoleFightPushTest& t) { Edit(t, [](StoredRole& r) { r.cultivation.qiYuans[0].level = 6; }); },
       {{1, 44}},
       0},
      {"the Sword and Bow bond activated by its request (damage 20, health 100)",
       [](RoleFightPushTest& t) { t.Ask(net::CSCardActivateReq{.YuanfenId = 82301}); },
       {{1, 100}, {2, 20}},
       0},
      {"the pet from level 30 to 31 (its power 70: attack 20 and health 50; the role's health 900 to 930)",
       [](RoleFightPushTest& t) { Edit(t, [](StoredRole& r) { r.pets[0].level = 31; }); },
       {{1, 30}},
       70},
      {"the pet's shell guard skin at its first star (its power 10; the role's health 20)",
       [](RoleFightPushTest& t) { Edit(t, [](StoredRole& r) { r.pets[0].skins[6] = 0; }); },
       {{1, 20}},
       10},
      {"the sect errand title unlocked (damage 20)",
       [](RoleFightPushTest& t) { Edit(t, [](StoredRole& r) { r.heads.titles[32] = 0; }); },
       {{2, 20}},
       0},
      {"the sect frame unlocked (health 12.7, critical chance 0.05)",
       [](RoleFightPushTest& t) { Edit(t, [](StoredRole& r) { r.heads.frames[11] = 0; }); },
       {{1, 12.7}, {4, 0.05}},
       0},
      {"a metal essence fed to the spirit root's soul by its request (health 16)",
       [](RoleFightPushTest& t) { t.Ask(net::CSSoulUseItemReq{.SoulID = 301, .ItemCnt = 1}); },
       {{1, 16}},
       0},
      {"a fire essence fed to the spirit root's soul by its request (damage 4, health 6)",
       [](RoleFightPushTest& t) { t.Ask(net::CSSoulUseItemReq{.SoulID = 302, .ItemCnt = 1}); },
       {{1, 6}, {2, 4}},
       0},
      {"a ruby set into the sword by its request (health 20)",
       [](RoleFightPushTest& t) {
         t.Ask(net::CSEquipInlayReq{.ItemGID = 100001, .StoneGID = t.StackOf(4001), .HoleID = 1});
       },
       {{1, 20}},
       0},
      {"the sword reforged from its plain prefix to Sturdy by its request (damage 100 to 102, health 50 to 51)",
       [](RoleFightPushTest& t) { t.Ask(net::CSEquipReforgeReq{.ItemGID = 100001}); },
       {{1, 1}, {2, 2}},
       0,
       {},
       [](StoredRole& r) { r.qiHun = 100000; }},
      {"the jade robe's second star by its request (its power 60: health 100 to 220)",
       [](RoleFightPushTest& t) { t.Ask(net::CSUpFashionQualityReq{.FashionID = 801}); },
       {},
       60},
      {"Master Yun's favour from Stranger to Acquainted (health 20, damage 5)",
       [](RoleFightPushTest& t) { Edit(t, [](StoredRole& r) { r.sect.npcs[101].level = 1; }); },
       {{1, 20}, {2, 5}},
       0,
       {},
       [](StoredRole& r) { r.sect.npcs[101] = {}; }},
      {"the Four wonders suit's first star, reached by the seal's first star (its power 180: health 200, damage 40)",
       [](RoleFightPushTest& t) { Edit(t, [](StoredRole& r) { r.treasures.list[2].star = 1; }); },
       {},
       180,
       {},
       [](StoredRole& r) {
         r.treasures.list[1] = {.id = 7642, .star = 1, .active = true};
         r.treasures.list[2] = {.id = 7644, .active = true};
         r.treasures.list.push_back({.id = 7643, .star = 1, .active = true});
       }},
      // The percentages come last: they scale every later flat gain of their attribute.
      {"the mount's awakened soul fed by its request (health 1 %)",
       [](RoleFightPushTest& t) { t.Ask(net::CSSoulUseItemReq{.SoulID = 103, .ItemCnt = 1}); },
       {},
       0,
       {{1, 0.01}}},
      {"the wing's awakened soul fed by its request (damage 1 %)",
       [](RoleFightPushTest& t) { t.Ask(net::CSSoulUseItemReq{.SoulID = 202, .ItemCnt = 1}); },
       {},
       0,
       {{2, 0.01}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.upgrade);
    if (c.prepare != nullptr) Edit(*this, c.prepare);
    const uint32_t before = RoleFight(Role());
    const uint32_t shown = ShownFight();
    ASSERT_EQ(shown, before);
    const uint32_t rise = ListedRise(Role(), c.listed, c.power, c.percents);
    EXPECT_GT(rise, c.listed.empty() && c.percents.empty() ? c.power - 1 : c.power);
    c.apply(*this);
    EXPECT_EQ(RoleFight(Role()) - before, rise) << "on the server";
    EXPECT_EQ(ShownFight() - shown, rise) << "in the client";
  }
}

// The tribulation's own answer brings the client the figure of the realm it reaches.
TEST_F(RoleFightPushTest, ABreakthroughPushesTheTotalOfTheNewRealm) {
  Change([](StoredRole& r) { r.realm = {.level = 3, .exp = 200, .state = 5}; });
  const uint32_t before = RoleFight(Role());
  const uint32_t rise = ListedRise(Role(), {{1, 60}, {2, 12}});
  for (int tries = 0; tries < 20 && Role().realm.level == 3; ++tries) {
    Change([](StoredRole& r) { r.realm.exp = 200; });  // a failed one costs realm experience
    Ask(net::CSJingJiePojingReq{});
  }
  const auto answers = player_->Received<net::CSJingJiePojingRes>();
  ASSERT_FALSE(answers.empty());
  ASSERT_EQ(Role().realm.level, 4u) << "a tribulation succeeds within twenty tries; the last answered "
                                    << answers.back().Result.Ret;
  EXPECT_EQ(ShownFight() - before, rise);
}

}  // namespace
