#include "BattleCore/kernel/BattleCacheHelper.h"

#include <gtest/gtest.h>

#include "../actors/kinds/SampleTables.h"
#include "BattleCore/actors/PlayerCreateParam.h"

namespace BattleCore::test {
namespace {

// The preload walks of the actors: a monster's model and skills, once each; a build's summon models and weapon.
TEST(BattleCacheHelperTest, MonstersAndWeaponsAreWalkedOnce) {
  InstallSampleTables();
  BattleCacheMetaData meta;
  BattleCacheHelper::BeginCollect();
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
  build.summonData.m_elemDatas = {awake, plain};
  BattleCacheHelper::CollectPlayerMeta(meta, build);
  BattleCacheHelper::EndCollect();
  EXPECT_EQ(meta.m_modelIdList, (std::vector<uint32_t>{10, 31, 30}));
  EXPECT_EQ(meta.m_templateList, std::vector<std::string>{"bullet/sword"});
}

}  // namespace
}  // namespace BattleCore::test
