// The battle skills' pictures: each skill that a player can learn, cast or meet draws a picture of its own, read by
// its pixels, so that two skills never look alike in the offers, the pause window or the damage statistics; and
// the skill book's skills and buffs, with the battle HUD's two buttons, never look alike either.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/sprite/SpritePixels.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/skillmap/SkillBankCards.h"
#include "GameLogic/combat/skillmap/SkillMapConfigMgr.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "SkillOfferSamples.h"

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

constexpr int32_t kBuffSlot = 2;  // a slot of a skill group that holds a buff

TEST_F(SkillArtTest, TheSkillBookAndTheBattleButtonsDrawAPictureForEachName) {
  UseBuiltSkillTables();
  engine::ui::Image& icon = world.CreateNode("icon").AddComponent<engine::ui::Image>();
  // Slots of one name (a skill's levels, two grades of a buff) may share their picture; two names may not.
  std::map<std::vector<uint32_t>, std::string> pictures;
  const auto keep = [&](const std::string& shown) {
    ASSERT_NE(icon.GetSprite(), nullptr) << shown;
    const auto [seen, added] = pictures.emplace(PictureOf(*icon.GetSprite()), shown);
    EXPECT_TRUE(added || seen->second == shown) << shown << " draws the picture of " << seen->second;
  };
  const auto skillLook = [&](uint32_t id) {
    const ResDef::SkillBaseConfg* row = SkillConfigMgr::Instance().GetSkillBaseConfig(id);
    ASSERT_NE(row, nullptr) << id;
    ASSERT_TRUE(UICommonCfg::SetSprite(icon, row->SkillIcon)) << row->SkillName;
    keep(row->SkillName);
  };
  const auto buffLook = [&](uint32_t id) {
    const BuffConfigClient* buff = BuffConfigMgr::Instance().GetBuffConfig(static_cast<int32_t>(id));
    ASSERT_TRUE(buff != nullptr && buff->buffConfig != nullptr) << id;
    ASSERT_TRUE(UICommonCfg::SetSprite(icon, buff->buffConfig->BuffIcon)) << buff->buffConfig->BuffName;
    keep(buff->buffConfig->BuffName);
  };
  skillLook(4511);  // the HUD's two buttons: Sweeping Blade and Rising Dragon
  skillLook(4512);
  const SkillShowEnum slots[] = {SkillShowEnum::InitiativeSkill, SkillShowEnum::PassivitySkill,
                                 SkillShowEnum::UltimateSkill};
  auto& config = SkillMapConfigMgr::Instance();
  for (int32_t type : {1, 2}) {
    for (const auto& [setId, set] : config.GetWeaponGroupInfo(type)) {
      for (const auto& [groupId, group] : config.GroupAllSetIDGetGroupSkillBank(setId)) {
        for (SkillShowEnum slot : slots) {
          const BankSkill skill = PickBankSkill(slot, *group);
          skill.skillType == kBuffSlot ? buffLook(skill.skillID) : skillLook(skill.skillID);
        }
      }
    }
  }
  EXPECT_GT(pictures.size(), 15u) << "the skill book's sample sets";
}

}  // namespace
}  // namespace LumoGame::testing
