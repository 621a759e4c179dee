// Floating damage numbers: what a hit shows and in which style, the cap on live numbers, and the pool that keeps
// each number's engine object for the next hit.

#include <gtest/gtest.h>

#include "../../framework/foundation/audio/FakeResources.h"
#include "../battle/FxTestSupport.h"
#include "../battle/core/BattleTestSupport.h"
#include "BattleCore/skills/SkillImpact.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/GameActorKinds.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battleui/DamageTips.h"
#include "GameLogic/framework/ui/UITestSupport.h"

namespace LumoGame {
namespace {

using BattleCore::FP;

class DamageTipsTest : public testing::UITest {
 protected:
  // The look-up of type 1 runs while the built tables are the source, so the fresh manager has its
  // rows before the source is taken away. The styles the tests check later come from what it kept.
  DamageTipsTest() {
    ResBinUtil::SetSource(std::make_shared<testing::BuiltGameTables>());
    DamageNumCfgMgr::Instance() = DamageNumCfgMgr();
    DamageNumCfgMgr::Instance().GetDmgCfgByTypeID(1);
    ResBinUtil::SetSource(nullptr);
    ZResources::RegistImp(std::make_shared<testing::HeldLoadResources>());
    driver.Step();  // the game clock of this test's world starts
  }
  // This body runs before the member monster is destroyed, so no live number stays tied to a dead
  // actor. The numbers are cleared while the resource implementation is still registered.
  ~DamageTipsTest() override {
    DamgeTipsCtrl::Clear();
    ZResources::RegistImp(nullptr);
  }

  static BattleCore::DamageInfo Hit(int32_t damage) {
    BattleCore::DamageInfo info;
    info.damage = damage;
    // With an attack of 100 the damage reads directly as a percentage of the attack: Hit(200) is a
    // 200 % hit.
    info.m_casterAtk = FP(100);
    return info;
  }
  // The text and style of the number a hit shows, or none.
  std::optional<std::pair<std::string, uint32_t>> Show(const BattleCore::DamageInfo& hit) {
    // A dropped hit is known only by the unchanged count. No step runs between the two readings,
    // so an expiring number cannot hide a new one.
    const int32_t before = DamgeTipsCtrl::GetTipsNum();
    DamageTips::CreateDamageTips(&monster, hit, 0);
    if (DamgeTipsCtrl::GetTipsNum() == before) return std::nullopt;
    const DamageTips* last = DamgeTipsCtrl::Last(&monster);
    return std::make_pair(last->Text()->GetText(), last->DamageType());
  }

  // Show sends its hits to this one actor, so live numbers and taken lanes add up within a test
  // until steps let them expire.
  GameMonster monster;
};

TEST_F(DamageTipsTest, AHitShowsItsTextInItsStyle) {
  // Negative damage is healing: -250 shows as 250, without the sign, in style 7.
  BattleCore::DamageInfo heal = Hit(-250);
  BattleCore::DamageInfo miss = Hit(0);
  miss.isMiss = true;
  BattleCore::DamageInfo blockedCrit = Hit(300);
  blockedCrit.isCrit = true;
  // The hit is also critical and 300 % of the attack, which alone would give style 3; the block
  // decides both the text and style 8.
  blockedCrit.isBlockDamage = true;
  BattleCore::DamageInfo shield = Hit(0);
  shield.m_runtimeOption.m_hitShield = 40;
  BattleCore::DamageInfo mana = Hit(0);
  mana.addMP = FP(5);
  struct Case {
    const char* what;
    BattleCore::DamageInfo hit;
    std::string text;
    uint32_t type;
  };
  // The rows are lower bounds that include their own value: 120 stays below 150 and keeps style 1,
  // 200 lies between 150 and 300, and exactly 300 already takes style 3. Miss, shield and mana
  // show although their damage is 0.
  for (const Case& c : {Case{"plain", Hit(42), "42", 1}, Case{"120 % of the attack", Hit(120), "120", 1},
                        Case{"200 % reaches the 150 row", Hit(200), "200", 2},
                        Case{"300 % reaches the 300 row", Hit(300), "300", 3}, Case{"heal", heal, "250", 7},
                        Case{"miss", miss, "MISS!", 1}, Case{"blocked critical", blockedCrit, "Block 300", 8},
                        Case{"shield", shield, "Shield 40", 1}, Case{"mana", mana, "5", 1}}) {
    auto shown = Show(c.hit);
    ASSERT_TRUE(shown.has_value()) << c.what;
    EXPECT_EQ(shown->first, c.text) << c.what;
    EXPECT_EQ(shown->second, c.type) << c.what;
  }
  EXPECT_FALSE(Show(Hit(0)).has_value()) << "a zero hit without shield, block or mana shows nothing";
  EXPECT_TRUE(DamageTips::DamageTipRoot() != nullptr);
}

TEST_F(DamageTipsTest, NumbersPastTheCapAreDroppedAndExpiredOnesGoBackToThePool) {
  const int32_t cap = DamageTips::MaxTipsNum();
  ASSERT_EQ(cap, 20);
  for (int32_t i = 0; i < cap; ++i) ASSERT_TRUE(Show(Hit(10 + i)).has_value());
  EXPECT_FALSE(Show(Hit(99)).has_value()) << "the 21st live number is dropped";
  EXPECT_EQ(DamgeTipsCtrl::GetTipsNum(), cap);

  // The dropped hit added nothing, so this is the object of the twentieth number. The pointer can
  // be used after the expiry because the pooled number keeps its object.
  const engine::Node* firstObject = DamgeTipsCtrl::Last(&monster)->GameObject();
  // The pool is shared and may already hold numbers from earlier tests, so the checks below
  // compare against this count instead of fixed totals.
  const size_t freeBefore = GameMemPool<DamageTips>::Instance().FreeCount();
  driver.Step(75);  // past one second of game time
  EXPECT_EQ(DamgeTipsCtrl::GetTipsNum(), 0);
  EXPECT_EQ(GameMemPool<DamageTips>::Instance().FreeCount(), freeBefore + static_cast<size_t>(cap));
  EXPECT_FALSE(firstObject->ActiveSelf()) << "a returned number hides its object";

  ASSERT_TRUE(Show(Hit(7)).has_value()) << "room again once the old numbers expired";
  const DamageTips* reused = DamgeTipsCtrl::Last(&monster);
  EXPECT_TRUE(reused->GameObject()->ActiveSelf());
  // One fewer free number than after the expiry, 20 - 1 above the starting count, shows that the
  // hit took a pooled number.
  EXPECT_EQ(GameMemPool<DamageTips>::Instance().FreeCount(), freeBefore + static_cast<size_t>(cap) - 1)
      << "the number came from the pool with its object";
}

TEST_F(DamageTipsTest, APooledNumberWhoseObjectHasGoneAndCannotBeMadeAgainKeepsNoneOfItsParts) {
  ASSERT_TRUE(Show(Hit(10)).has_value());
  engine::Node* object = DamgeTipsCtrl::Last(&monster)->GameObject();
  driver.Step(75);  // back to the pool, with its object
  ASSERT_EQ(DamgeTipsCtrl::GetTipsNum(), 0);
  // The object is destroyed while its number waits in the pool, so the number's next use must
  // notice the loss instead of showing a dead node.
  world.Destroy(*object);
  driver.Step();
  ZResources::RegistImp(std::make_shared<testing::FakeResources>());  // which makes no number's object
  DamageTips::CreateDamageTips(&monster, Hit(11), 0);
  // The number counts as live even without an object, so it still has to expire, as the last steps
  // check.
  ASSERT_EQ(DamgeTipsCtrl::GetTipsNum(), 1);
  EXPECT_EQ(DamgeTipsCtrl::Last(&monster)->GameObject(), nullptr);
  // The text belonged to the destroyed object, so a pointer kept from the earlier use would
  // dangle.
  EXPECT_EQ(DamgeTipsCtrl::Last(&monster)->Text(), nullptr);
  driver.Step(75);
  EXPECT_EQ(DamgeTipsCtrl::GetTipsNum(), 0);
}

TEST_F(DamageTipsTest, QuickHitsOnOneActorStackInLanesInsteadOfCoveringEachOther) {
  std::vector<int32_t> lanes;
  std::vector<float> startY;
  // One hit more than there are lanes, five for the four lanes 0 to 3, so that the last one has to
  // start over.
  for (int32_t i = 0; i < DamageTips::kLaneCount + 1; ++i) {
    ASSERT_TRUE(Show(Hit(10 + i)).has_value());
    const DamageTips* last = DamgeTipsCtrl::Last(&monster);
    lanes.push_back(last->Lane());
    // The height is read before any step, while the number is still at its start: lane 0 at 0,
    // lane 3 at three lane heights.
    startY.push_back(last->Text()->GetNode().GetTransform().LocalPosition().y);
  }
  EXPECT_EQ(lanes, (std::vector<int32_t>{0, 1, 2, 3, 0})) << "past the last lane the numbers start over";
  for (size_t i = 0; i < startY.size(); ++i) EXPECT_FLOAT_EQ(startY[i], lanes[i] * DamageTips::kLaneHeight);

  GameMonster other;
  DamageTips::CreateDamageTips(&other, Hit(5), 0);
  EXPECT_EQ(DamgeTipsCtrl::Last(&other)->Lane(), 0) << "another actor's numbers start at its own head";

  // This also expires the number of other, which is a local and is gone before the fixture clears
  // the live numbers.
  driver.Step(75);  // every number expires
  ASSERT_TRUE(Show(Hit(3)).has_value());
  EXPECT_EQ(DamgeTipsCtrl::Last(&monster)->Lane(), 0) << "freed lanes are taken again";
}

}  // namespace
}  // namespace LumoGame
