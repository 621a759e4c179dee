// The battle skills' pictures: each skill that a player can learn, cast or meet draws a picture of its own, read by
// its pixels, so that two skills never look alike in the offers, the pause window or the damage statistics.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/sprite/SpritePixels.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/framework/ui/UICommonCfg.h"

namespace LumoGame::testing {
namespace {

using SkillArtTest = UITest;

TEST_F(SkillArtTest, EveryNamedSkillDrawsAPictureOfItsOwn) {
  // One level of each sample skill with a name: the monsters' and the move-free random skills.
  const uint32_t skills[] = {4001, 4002, 4101, 4201, 4301, 4401, 6201, 6211, 6221, 6231, 6241, 7001, 7002, 7101};
  engine::ui::Image& image = world.CreateNode("icon").AddComponent<engine::ui::Image>();
  std::map<std::vector<uint32_t>, std::string> pictures;
  for (uint32_t id : skills) {
    const ResDef::SkillBaseConfg* row = SkillConfigMgr::Instance().GetSkillBaseConfig(id);
    ASSERT_NE(row, nullptr) << id;
    ASSERT_TRUE(UICommonCfg::SetSprite(image, row->SkillIcon)) << row->SkillName << ": " << row->SkillIcon;
    ASSERT_NE(image.GetSprite(), nullptr) << row->SkillName;
    const auto [seen, added] = pictures.emplace(PictureOf(*image.GetSprite()), row->SkillName);
    EXPECT_TRUE(added) << row->SkillName << " draws the picture of " << seen->second;
  }
  // The sub-skill's own row shows the picture of the skill it is.
  const ResDef::SubSkillConfg* sub = SkillConfigMgr::Instance().GetSubSkillConfig(6221);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->SkillIcon, SkillConfigMgr::Instance().GetSkillBaseConfig(6221)->SkillIcon);
}

}  // namespace
}  // namespace LumoGame::testing
