// The veteran, a level-30 role that has won every stage of the Bamboo road and River town and both of the Mountain
// gate's elite stages, as the screens read those wins: home selects the Iron pass, the settings count River town
// whole, the chapter feats are claimable once each, and no skill-book row waits for a stage he has won.

#include <gtest/gtest.h>

#include <string>

#include "Engine/ui/Text.h"
#include "GameLogic/activities/achieve/AchieveInfoMgr.h"
#include "GameLogic/activities/achieve/AchieveUI.h"
#include "GameLogic/combat/skillmap/SkillMapUI.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/road/RoadSteps.h"
#include "GameLogic/social/playerinfo/PersonSettingUI.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kIronPassFirst = 1032;
constexpr uint32_t kChapterFeats[] = {89001, 89002};  // clear the Bamboo road, clear River town

// Whether a shown text of the skill book starts with `prefix`.
bool TheSkillBookShowsATextStartingWith(const std::string& prefix) {
  auto* book = UISys::Mgr().GetWindow<SkillMapUI>();
  if (book == nullptr) return false;
  for (const engine::ui::Text* shown : book->gameObject()->GetComponentsInChildren<engine::ui::Text>()) {
    if (shown->GetText().starts_with(prefix)) return true;
  }
  return false;
}

// Opens the feats from home and claims the chapter feats by their "Claim" buttons, one after the other: the river
// town's row shows once the bamboo road's is drawn.
void ClaimTheChapterFeats(Game& game) {
  TapHomeIcon(game, "FUNC_TYPE_ACHIEVE");
  game.WaitFor([] { return UISys::Mgr().GetWindow<AchieveUI>() != nullptr; }, "the feats");
  for (uint32_t feat : kChapterFeats) {
    game.WaitFor([feat] { return AchieveInfoMgr::Instance().Find(feat)->IsDone(); }, "the feat claimable");
    game.Step(60);
    if (feat == kChapterFeats[0]) game.Screenshot("veteran-road-feats");
    game.TapText("Claim");
    game.WaitFor([] { return UISys::Mgr().GetWindow<GetRewardUI>() != nullptr; }, "the feat's reward");
    game.WaitFor([feat] { return AchieveInfoMgr::Instance().Find(feat)->HaveDrawn(); }, "the feat drawn");
    UISys::Mgr().CloseWindow<GetRewardUI>();
    game.Step(60);
  }
  UISys::Mgr().CloseWindow<AchieveUI>();
  game.Step(30);
}

TEST_F(GameTest, TheVeteransWonStagesReadAsPlayedOnHomeTheSettingsTheFeatsAndTheSkillBook) {
  game.Start();
  LoginVeteranByTaps(game);
  EXPECT_EQ(SelectedStage(), kIronPassFirst) << "the next stage after River town";
  EXPECT_EQ(PersonSettingUI::ChapterProgressText(), "River town 2/2");
  game.Screenshot("veteran-road-home");

  ClaimTheChapterFeats(game);
  for (uint32_t feat : kChapterFeats) {
    const AchieveInfo* info = AchieveInfoMgr::Instance().Find(feat);
    EXPECT_TRUE(info->HaveDrawn()) << feat;
    EXPECT_FALSE(info->IsDone()) << feat << " claimable once";
  }

  game.TapText("Skill book");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SkillMapUI>(); }, "the skill book");
  game.Step(10);
  game.Screenshot("veteran-road-skill-book");
  EXPECT_FALSE(TheSkillBookShowsATextStartingWith("Unlocks after Bamboo road"));
  EXPECT_FALSE(TheSkillBookShowsATextStartingWith("Unlocks after River town"));
}

}  // namespace
}  // namespace LumoGame::testing
