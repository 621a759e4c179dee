/*
 * Checks which resources the preload walks gather from monsters, a weapon, a player build and a
 * skill display. The walks of a test share one BattleCacheMetaData and add to its lists in the
 * order they meet things, so the expectations fix both content and order. BeginCollect comes
 * before the first walk.
 */
#include "BattleCore/kernel/BattleCacheHelper.h"

#include <gtest/gtest.h>

#include "../actors/kinds/SampleTables.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/skills/SkillBulletDisp.h"
#include "BattleCore/skills/SkillDispData.h"

namespace BattleCore::test {
namespace {

// The preload walks of the actors: a monster's model and skills, once each; a build's summon models and weapon.
TEST(BattleCacheHelperTest, MonstersAndWeaponsAreWalkedOnce) {
  InstallSampleTables();
  BattleCacheMetaData meta;
  BattleCacheHelper::BeginCollect();
  // A repeated model must add nothing and an unknown id must be passed over, so these three calls
  // leave the single model 10.
  BattleCacheHelper::CollectMonster(meta, kMeleeMonster);
  BattleCacheHelper::CollectMonster(meta, kRangedMonster);  // the same model
  BattleCacheHelper::CollectMonster(meta, 9999);            // no row
  BattleCacheHelper::CollectPlayerWeaponMeta(meta, kSampleWeapon, 0);
  PlayerCreateParam build;
  PlayerSummonElemData awake;
  awake.SummonID = 1;
  awake.AwakeType = 1;
  awake.AwakeLevel = 2;
  PlayerSummonElemData plain;
  plain.SummonID = 1;
  // Both entries name summon 1, but the awakened one brings a model of its own, so the build adds
  // two models, 31 and 30, in the order of this list.
  build.summonData.m_elemDatas = {awake, plain};
  BattleCacheHelper::CollectPlayerMeta(meta, build);
  BattleCacheHelper::EndCollect();
  EXPECT_EQ(meta.m_modelIdList, (std::vector<uint32_t>{10, 31, 30}));
  EXPECT_EQ(meta.m_templateList, std::vector<std::string>{"bullet/sword"});
}

// A skill display gives its effects, bullets, chains, line and shoot-point effects, sounds, fixed buffs and summons.
TEST(BattleCacheHelperTest, ADisplayGivesEveryResourceItNames) {
  InstallSampleTables();
  SkillDispData disp;
  auto effect = std::make_shared<SkillElemEffect>();
  effect->m_effectInfo->m_templatePath = "fx/one";
  effect->m_effectInfo5->m_templatePath = "fx/five";
  disp.m_allElemEffect.push_back(effect);
  auto bullet = std::make_shared<SkillElemBullet>();
  bullet->m_bulletData->m_bulletEffect3->m_templatePath = "fx/bullet";
  disp.m_allElemBullet.push_back(bullet);
  auto chain = std::make_shared<SkillElemLightChain>();
  chain->m_chainData->m_lightingEffect->m_templatePath = "fx/chain";
  disp.m_allElemLightChain.push_back(chain);
  auto sound = std::make_shared<SkillElemSound>();
  sound->m_audioConfig->m_soundResId = 12;
  disp.m_allElemSound.push_back(sound);
  auto fixed = std::make_shared<SkillElemBuff>();
  fixed->m_buffId = 7;
  auto fromSkill = std::make_shared<SkillElemBuff>();
  // This buff takes its id from the skill's configuration, so the 8 below is ignored and only the
  // fixed 7 reaches the buff list.
  fromSkill->m_buffIdSourceType = SKillBuffIdSourceType::FromSkillConfig;
  fromSkill->m_buffId = 8;
  disp.m_allElemBuff = {fixed, fromSkill};
  auto summon = std::make_shared<SkillElemSummonNpc>();
  // A summon is followed to its monster row, which is how model 10 gets into the list although no
  // element names it.
  summon->m_npcResID = kMeleeMonster;
  disp.m_allElemSummonNpc.push_back(summon);

  BattleCacheMetaData meta;
  BattleCacheHelper::BeginCollect();
  BattleCacheHelper::CollectSkillDispCache(meta, 1, &disp);
  EXPECT_EQ(meta.m_templateList, (std::vector<std::string>{"fx/one", "fx/five", "fx/bullet", "fx/chain"}));
  EXPECT_EQ(meta.m_soundList, std::vector<int32_t>{12});
  EXPECT_EQ(meta.m_buffList, std::vector<int32_t>{7});
  EXPECT_EQ(meta.m_modelIdList, std::vector<uint32_t>{10});
}

}  // namespace
}  // namespace BattleCore::test
