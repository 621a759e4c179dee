// The game's own sound content as the build makes it: every row of the sound table names a clip that loads,
// every id that the tables and the code play has rows, and the mixer resource has one group for every channel.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "Engine/EngineTest.h"
#include "Engine/content/ContentLibrary.h"
#include "GameLogic/combat/battle/core/BattleTestSupport.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/foundation/audio/AudioAssets.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/resources/ResourceLayer.h"
#include "GameLogic/framework/resources/ResourcesImp.h"
#include "GameProto/res/CollectItem.h"
#include "GameProto/res/Monster.h"
#include "GameProto/res/Skill.h"
#include "ZavGameLib/resources/XResource.h"

namespace LumoGame {
namespace {

class AudioContentTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    ResourceLayer::RegisterAssetKinds();
    // The root is process-wide state. It is saved before the first assertion because TearDown
    // restores it even when SetUp fails.
    oldRoot = ZavGame::ResourceFolder::Root();
    ZavGame::ResourceFolder::SetRoot(engine::ContentLibrary::DefaultRoot().string());
    ZResources::RegistImp(std::make_shared<EditorNotRunResourcesImp>());
    // The source has to be in place before the read below, which takes its rows from it.
    ResBinUtil::SetSource(std::make_shared<testing::BuiltGameTables>());
    auto rows = ResBinUtil::ReadResBin<ResDef::SoundBaseConfig>();
    ASSERT_TRUE(rows.has_value());
    sounds = *rows;
    // Several rows may share one SoundID; the set keeps each id once, which is enough for the
    // existence checks.
    for (const auto& row : sounds) ids.insert(row.SoundID);
  }
  void TearDown() override {
    ResBinUtil::SetSource(nullptr);
    ZResources::RegistImp(nullptr);
    ZavGame::ResourceFolder::SetRoot(oldRoot);
  }

  std::string oldRoot;
  std::vector<ResDef::SoundBaseConfig> sounds;
  std::set<int32_t> ids;
};

TEST_F(AudioContentTest, EveryRowNamesAClipThatLoads) {
  // Without this, an empty table would pass, as the loop would check nothing.
  ASSERT_FALSE(sounds.empty());
  for (const auto& row : sounds) {
    auto clip = ZResources::LoadResourceAsset<AudioClipAsset>(row.SoundName);
    // Stops the test at the first missing clip, because the next line dereferences it. The length
    // and volume checks let the loop go on and report further rows.
    ASSERT_NE(clip, nullptr) << row.SoundID << " " << row.SoundName;
    EXPECT_GT(clip->Clip()->Length(), 0) << row.SoundName;
    EXPECT_GT(row.Volume, 0) << row.SoundID;
  }
}

TEST_F(AudioContentTest, TheSoundsThatTheGamePlaysExist) {
  // The sound buttons, the music of login (1), home (2) and battle (3), and the battle's own sounds.
  for (int32_t id : {1, 2, 3, int32_t{SysSoundClick}, int32_t{SysSoundBtnClick}, int32_t{SysSoundBackBtn},
                     int32_t{SysSoundClickFirstCharge}, int32_t{SysSoundPlayerAppear}, int32_t{SysSoundBattleResultWin},
                     int32_t{SysSoundBattleResultFail}, int32_t{SysSoundInsideLvUp}, 289, 290})
    EXPECT_TRUE(ids.contains(id)) << id;
  const auto hits = ResBinUtil::ReadResBin<ResDef::SoundSkillHitMatConfig>();
  const auto models = ResBinUtil::ReadResBin<ResDef::ModelConfig>();
  const auto collectibles = ResBinUtil::ReadResBin<ResDef::CollectItemConfig>();
  // All three reads must succeed before the loops dereference them.
  ASSERT_TRUE(hits && models && collectibles);
  // Only the hit table is required to have rows; the other two loops may run over nothing.
  ASSERT_FALSE(hits->empty());
  for (const auto& row : *hits)
    EXPECT_TRUE(ids.contains(row.SoundID)) << "hit " << row.SkillMatId << "/" << row.TargetMatId;
  for (const auto& row : *models) {
    // Zero stands for no sound and passes. A DeathEffectSound of 7 would pass only if the sound
    // table had a row with id 7. Hit rows above get no such exception, so a zero there has to
    // exist as an id.
    EXPECT_TRUE(row.DeathEffectSound == 0 || ids.contains(row.DeathEffectSound)) << "model " << row.ModelID;
  }
  for (const auto& row : *collectibles) {
    // The same rule as for models: zero is allowed, any other id needs a row.
    EXPECT_TRUE(row.PickUpSound == 0 || ids.contains(row.PickUpSound)) << "collectible " << row.ItemID;
  }
}

TEST_F(AudioContentTest, TheMixerHasOneGroupForEveryChannel) {
  AudioMixMgr mix;
  // Starts at 1, leaving the value 0 out, and stops before TypeMax, which is a bound and not a
  // channel. A channel added below TypeMax is covered without touching this loop.
  for (int type = 1; type < static_cast<int>(GameAudioMixType::TypeMax); ++type)
    EXPECT_NE(mix.GetGroup(static_cast<GameAudioMixType>(type)), nullptr) << type;
}

}  // namespace
}  // namespace LumoGame
