/*
 * Tests how the random-skill component learns, levels, consumes, parks and removes library skills,
 * and how it books damage on them. Static initialisers add the sample rows to tables shared by the
 * whole process, so the rows exist before the first test runs. The fixture then creates a player
 * whose skill groups refer to those rows. Most tests learn a skill through the player or the
 * component and check two sides: the component's records, and what actually reached the skill
 * caster or the buff manager.
 */
#include "BattleCore/skills/random/RandomSkillCmpt.h"

#include <gtest/gtest.h>

#include "../../levels/LevelTestSupport.h"
#include "BattleCore/FakeDriver.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorTestSupport.h"
#include "BattleCore/actors/PlayerEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleCacheHelper.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/buff/BuffTables.h"
#include "BattleCore/skills/caster/SkillCaster.h"
#include "BattleCore/skills/caster/SkillTestSupport.h"

namespace BattleCore {
namespace {

// Library ids of the samples.
constexpr uint32_t kAttachLib = 501;  // two levels, both the attached skill kAttachNoCd
constexpr uint32_t kBuffLib = 502;    // buff 2
constexpr uint32_t kSupply = 503;     // a supply skill: one stack of buff 4 each time
constexpr uint32_t kConsumer = 504;   // buff 9; consumes 502 and the never-held 510
constexpr uint32_t kSuper = 505;      // a super weapon of buff 4
// No library row has this id: learning it fails, yet another row may still name it as a
// dependency.
constexpr uint32_t kMissing = 510;

// Builds one row, with every member not set here left at zero. The last number goes to BuffID or
// SkillID depending on the type: Lib(kBuffLib, 1, BuffIDType, 2, 2) sets BuffID to 2 and leaves
// SkillID at 0.
RandomSkillLibraryConfig Lib(uint32_t id, int32_t level, RandomSkillType type, uint8_t clasify, int32_t skillOrBuff,
                             bool maxLevel = true) {
  RandomSkillLibraryConfig row{};
  row.ID = id;
  row.Level = level;
  row.IsMaxLevel = maxLevel ? 1 : 0;
  row.FuncType = static_cast<uint8_t>(type);
  row.ClasifyType = clasify;
  if (type == RandomSkillType::BuffIDType) {
    row.BuffID = skillOrBuff;
  } else {
    row.SkillID = skillOrBuff;
  }
  return row;
}

std::vector<RandomSkillLibraryConfig> LibraryRows() {
  using T = RandomSkillType;
  std::vector<RandomSkillLibraryConfig> rows = {
      Lib(kAttachLib, 1, T::AttachSkillIDType, 1, test::kAttachNoCd, false),
      Lib(kAttachLib, 2, T::AttachSkillIDType, 1, test::kAttachNoCd),
      Lib(kBuffLib, 1, T::BuffIDType, 2, 2),
      Lib(kSupply, 1, T::BuffIDType, 3, 4),
      Lib(kConsumer, 1, T::BuffIDType, 2, 9),
      Lib(kSuper, 1, T::BuffIDType, 1, 4),
  };
  // Rows are addressed by position: 4 is kConsumer and 5 is kSuper. A row inserted before them
  // would shift these settings onto the wrong skills.
  rows[4].DependSkills[0] = RandomSkillDependEntry{.ID = kBuffLib, .Lv = 1, .IsRemove = 1};
  rows[4].DependSkills[1] = RandomSkillDependEntry{.ID = kMissing, .Lv = 1, .IsRemove = 1};
  rows[5].IsSuperWeapon = 1;
  return rows;
}

// The random-skill tables load once per process, with the level tests' rows: these join them.
const bool kRows = test::AddLevelRows(LibraryRows()) &&
                   test::AddLevelRows(std::vector{GroupSkillBankConfig{.GroupID = 7, .SkillBankID = {kAttachLib, 0}},
                                                  GroupSkillBankConfig{.GroupID = 8, .SkillBankID = {0, kSupply}}});

// A spirit at star 1 grants spirit skill 60, whose level-1 effect 70 grants the buff library skill; spirit skill 61
// at level 2 has effect 71, the attached library skill.
const bool kSpiritRows =
    test::AddLevelRows(std::vector{SpiritUpStarLvConfig{.SpiritID = 1, .StarLv = 1, .SkillID = 60}}) &&
    test::AddLevelRows(std::vector{SpiritSkillLvUpConfig{.SkillID = 60, .SkillLv = 1, .EffectID = 70},
                                   SpiritSkillLvUpConfig{.SkillID = 61, .SkillLv = 2, .EffectID = 71}}) &&
    test::AddLevelRows(std::vector{SpiritSkillEffectConfig{.EffectID = 70, .SkillLibraryID = kBuffLib},
                                   SpiritSkillEffectConfig{.EffectID = 71, .SkillLibraryID = kAttachLib}});

class RandomSkillCmptTest : public ::testing::Test {
 protected:
  RandomSkillCmptTest() {
    test::InstallSkillTables();
    // The order matters: the files are filled first, then the driver is registered, and only then
    // are the buff tables built from it.
    test::InstallBuffTables(driver.files);
    BattleCoreMgr::RegDriver(&driver);
    buffTables = std::make_unique<BuffConfigMgr>();
    auto build = std::make_shared<PlayerCreateParam>();
    build->roleId = 9;
    build->HP = 1000;
    // Group 99 has no row, and groups 7 and 8 each have one empty slot.
    build->SkillGroupList = {7, 8, 99};
    player = static_cast<PlayerEntity*>(world.Mgr().CreateActorEntity(
        ActorEntityCreateData::CreatePlayerCreateData(*world.context, build, ActorEntitySide::SideAtk), true));
    // Has to happen before a test learns a skill that adds a buff.
    player->BuffMgr->SetTables(*buffTables);
    random = player->GetRandomSkillCmpt();
  }
  // Runs before the members are destroyed, so the global pointer never refers to a dead driver.
  ~RandomSkillCmptTest() override { BattleCoreMgr::RegDriver(nullptr); }

  // Keeps the order of the component's result, which the death test relies on.
  std::vector<std::pair<uint32_t, int32_t>> Held() const {
    std::vector<std::pair<uint32_t, int32_t>> held;
    for (const SkillData& skill : random->GetLevelCacheSkill()) held.emplace_back(skill.SkillId, skill.Level);
    return held;
  }
  // Asks the caster and not the component, so it tells whether the attached skill is really in
  // place.
  bool AttachPlays() const { return player->GetSkillCaster()->CheckAttachSkillExist(test::kAttachNoCd); }

  test::FakeDriver driver;
  // Declared before the world, so the tables are destroyed after it.
  std::unique_ptr<BuffConfigMgr> buffTables;
  test::ActorBattle world;
  PlayerEntity* player = nullptr;
  RandomSkillCmpt* random = nullptr;
};

TEST_F(RandomSkillCmptTest, HandbookSkillsComeFromTheGroupsOfTheBuild) {
  ASSERT_NE(random, nullptr);
  // Zero slots and the unknown group add nothing; the rest follows the order of the groups, 7 and
  // then 8.
  EXPECT_EQ(random->UnlockedHandbook(), (std::vector<uint32_t>{kAttachLib, kSupply}));
  EXPECT_TRUE(random->IsDependPlayerSkillHandBook(kSupply));
  EXPECT_FALSE(random->IsDependPlayerSkillHandBook(kBuffLib));
}

TEST_F(RandomSkillCmptTest, LevelsOfAnAttachedSkillReplaceEachOther) {
  EXPECT_TRUE(player->LearnSkill(kAttachLib));
  EXPECT_TRUE(AttachPlays());
  EXPECT_EQ(random->GetSkillLv(kAttachLib), 1);
  EXPECT_FALSE(random->GetSkillData(kAttachLib)->m_isMaxLv);
  // Learning the same id again moves on to its next level. Both levels use the same attached
  // skill, so replacing the old one must not leave the caster without it.
  EXPECT_TRUE(player->LearnSkill(kAttachLib));
  EXPECT_TRUE(AttachPlays());
  EXPECT_EQ(random->GetSkillLv(kAttachLib), 2);
  EXPECT_TRUE(random->GetSkillData(kAttachLib)->m_isMaxLv);
  // The record holds the id of the skill being cast, not the library id 501.
  EXPECT_EQ(random->GetSkillData(kAttachLib)->m_skillID, static_cast<int32_t>(test::kAttachNoCd));
  EXPECT_FALSE(player->LearnSkill(kAttachLib));  // no third level
  EXPECT_FALSE(random->ProcessLibrarySkill(kMissing, false));

  // Removal drops the skill altogether; it does not step back to level 1.
  player->RemoveSkill(kAttachLib);
  EXPECT_FALSE(AttachPlays());
  EXPECT_FALSE(random->IsLearnSkillByID(kAttachLib));
  EXPECT_TRUE(random->LearnSkills().empty());
}

// A shadow is no player, yet its spirit's effects learn their library skills' next level.
TEST_F(RandomSkillCmptTest, ASpiritsEffectsTeachItsShadowTheirLibrarySkills) {
  auto build = std::make_shared<PlayerCreateParam>();
  build->roleId = 10;
  build->HP = 1000;
  // Star 1 of spirit 1 leads to spirit skill 60, then effect 70, then library skill 502.
  build->ShadowData.CurShadowEntry = {.SpiritID = 1, .StarLevel = 1};
  build->ShadowData.SkillList = {{.SkillID = 61, .SkillLevel = 2}};
  auto data = ActorEntityCreateData::CreatePlayerCreateData(*world.context, build, ActorEntitySide::SideAtk);
  // The data is made as for a player and only its type is changed, which must be done before the
  // actor is created.
  data->m_actorType = ActorEntityType::eShadowPlayer;
  ActorEntity* shadow = world.Mgr().CreateActorEntity(std::move(data), false);
  ASSERT_NE(shadow, nullptr);
  RandomSkillCmpt* skills = shadow->GetRandomSkillCmpt();
  ASSERT_NE(skills, nullptr);
  EXPECT_EQ(skills->GetSkillLv(kBuffLib), 1);
  // The spirit skill's level only selects the effect: skill 61 at level 2 leads to effect 71,
  // which teaches level 1 of library skill 501.
  EXPECT_EQ(skills->GetSkillLv(kAttachLib), 1);
  EXPECT_TRUE(shadow->GetSkillCaster()->CheckAttachSkillExist(test::kAttachNoCd));
}

TEST_F(RandomSkillCmptTest, SupplySkillsStayAtLevelZeroAndRepeat) {
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(random->ProcessLibrarySkill(kSupply, false));
  const RandomSkillData* data = random->GetSkillData(kSupply);
  ASSERT_NE(data, nullptr);
  // The row says level 1 and marks it as the highest, but the record keeps level 0 and no maximum,
  // so the skill can be taken again.
  EXPECT_EQ(data->m_level, 0);
  EXPECT_FALSE(data->m_isMaxLv);
  EXPECT_EQ(player->BuffMgr->GetBuffStackNum(4), 3);
  // Three uses share one record, while the buff gains a stack each time.
  EXPECT_EQ(random->LearnSkills().size(), 1u);
}

TEST_F(RandomSkillCmptTest, DependenciesConsumeTheSkillsTheyName) {
  ASSERT_TRUE(random->ProcessLibrarySkill(kBuffLib, false));
  EXPECT_NE(player->BuffMgr->GetBuffItem(2), nullptr);
  // Succeeds although 510 was never held: a missing dependency does not block the learning.
  ASSERT_TRUE(random->ProcessLibrarySkill(kConsumer, false));
  EXPECT_EQ(player->BuffMgr->GetBuffItem(2), nullptr);
  EXPECT_NE(player->BuffMgr->GetBuffItem(9), nullptr);
  // Two different questions: IsLearnSkillByID covers skills held now, while IsSkillLearned also
  // counts consumed ones.
  EXPECT_FALSE(random->IsLearnSkillByID(kBuffLib));
  // Consumed even when it was never held.
  EXPECT_TRUE(random->IsSkillLearned(kBuffLib));
  EXPECT_TRUE(random->IsSkillLearned(kMissing));
  EXPECT_EQ(Held(), (std::vector<std::pair<uint32_t, int32_t>>{{kConsumer, 1}}));
}

TEST_F(RandomSkillCmptTest, ASuperWeaponAddsItsBuffTwice) {
  ASSERT_TRUE(random->ProcessLibrarySkill(kSuper, false));
  // Learned once for two stacks, whereas the supply skill with the same buff adds one per use.
  EXPECT_EQ(player->BuffMgr->GetBuffStackNum(4), 2);
  EXPECT_TRUE(random->GetSkillData(kSuper)->m_isChaoWu);
}

TEST_F(RandomSkillCmptTest, DeathParksAttachedSkillsAndRevivalReplaysThem) {
  ASSERT_TRUE(player->LearnSkill(kAttachLib));
  ASSERT_TRUE(random->ProcessLibrarySkill(kBuffLib, false));
  ActorEntityEventHelper::SendStateEvent(*player, ActorStateEvent::Actor_Die);
  ASSERT_TRUE(player->IsDied());
  // The attached skill leaves both the caster and the held skills, while the buff skill stays.
  EXPECT_FALSE(AttachPlays());
  EXPECT_FALSE(random->IsLearnSkillByID(kAttachLib));
  EXPECT_TRUE(random->IsLearnSkillByID(kBuffLib));
  // A dead player's result lists the parked skills first.
  EXPECT_EQ(Held(), (std::vector<std::pair<uint32_t, int32_t>>{{kAttachLib, 1}, {kBuffLib, 1}}));
  // The level of a parked skill can still be looked up.
  EXPECT_EQ(random->GetPlayerSkillLevel(kAttachLib), 1);

  // Leaving the dead state for Idle is what brings the parked skills back.
  player->SetCurrState(ActorStateID::Idle);
  EXPECT_TRUE(AttachPlays());
  // The order is reversed now: the attached skill was learned anew and so comes after the buff
  // skill.
  EXPECT_EQ(Held(), (std::vector<std::pair<uint32_t, int32_t>>{{kBuffLib, 1}, {kAttachLib, 1}}));
  random->ResetAllSkill();  // the parked list is empty now
  EXPECT_EQ(random->LearnSkills().size(), 2u);
}

TEST_F(RandomSkillCmptTest, DamageIsBookedOnTheFirstMatchingSkill) {
  ASSERT_TRUE(player->LearnSkill(kAttachLib));
  ASSERT_TRUE(random->ProcessLibrarySkill(kBuffLib, false));
  // Matches both skills, by skill id and by buff id; the 40 goes to the attached skill alone,
  // which was learned first.
  SkillImpactSource bySkill{.m_skillId = test::kAttachNoCd, .m_buffId = 2};
  EXPECT_TRUE(random->AddSkillDamgeByDamageSource(&bySkill, 40));
  // With no skill id, only the buff can match. Both bookings go to the same entry, 7 + 3 = 10.
  SkillImpactSource byBuff{.m_skillId = 0, .m_buffId = 2};
  EXPECT_TRUE(random->AddSkillDamgeByDamageSource(&byBuff, 7));
  EXPECT_TRUE(random->AddSkillDamgeByDamageSource(&byBuff, 3));
  SkillImpactSource unknown{.m_skillId = 77, .m_buffId = 0};
  EXPECT_FALSE(random->AddSkillDamgeByDamageSource(&unknown, 5));
  EXPECT_FALSE(random->AddSkillDamgeByDamageSource(nullptr, 5));
  const auto& caches = random->GetSkillDamgeCaches();
  // The two refused bookings added no entry.
  ASSERT_EQ(caches.size(), 2u);
  // Entries are keyed by library id, not by the id of the cast skill in the damage source.
  EXPECT_EQ(caches[0].SkillId, static_cast<int32_t>(kAttachLib));
  EXPECT_EQ(caches[0].RealTotalDamage(), 40);
  EXPECT_EQ(caches[1].SkillId, static_cast<int32_t>(kBuffLib));
  EXPECT_EQ(caches[1].RealTotalDamage(), 10);
  EXPECT_EQ(caches[1].Level, 1);
}

TEST_F(RandomSkillCmptTest, ActorsWithoutACasterLearnNothing) {
  test::TestActor plain(*world.context);
  ASSERT_TRUE(plain.Build());
  auto* cmpt = plain.AddCmpt<RandomSkillCmpt>();
  EXPECT_FALSE(cmpt->ProcessLibrarySkill(kBuffLib, false));
  // These calls have no result to compare; they must simply return on an actor without a caster.
  cmpt->RemoveLibrarySkill(kBuffLib);
  cmpt->StopAllSkill();
  cmpt->ResetAllSkill();
  EXPECT_TRUE(cmpt->GetLevelCacheSkill().empty());
}

// Needs no battle or player: the collector works from the library rows between BeginCollect and
// EndCollect. An id without a row is passed over, so buff 2 of kBuffLib is all that remains.
TEST(RandomSkillPreload, ALibraryBringsItsBuffs) {
  BattleCacheMetaData meta;
  BattleCacheHelper::BeginCollect();
  BattleCacheHelper::CollectSkillByLibraryId(meta, kBuffLib);
  BattleCacheHelper::CollectSkillByLibraryId(meta, kAttachLib);  // skills only
  BattleCacheHelper::CollectSkillByLibraryId(meta, kMissing);
  BattleCacheHelper::EndCollect();
  EXPECT_EQ(meta.m_buffList, (std::vector<int32_t>{2}));
}

}  // namespace
}  // namespace BattleCore
