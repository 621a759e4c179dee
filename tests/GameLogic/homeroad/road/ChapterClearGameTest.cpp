// A new account's cleared chapters as the features read them, by taps: the first stage is won in battle, the
// console's line opens the rest of the road, and then the chapter-clear feat is claimed, the skill book's rows that
// waited for their stages are open, and the sect that waited for River town is joined.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Engine/ui/EventSystem.h"
#include "GameLogic/activities/achieve/AchieveInfoMgr.h"
#include "GameLogic/activities/achieve/AchieveUI.h"
#include "GameLogic/combat/skillmap/SkillMapDataMgr.h"
#include "GameLogic/combat/skillmap/SkillMapUI.h"
#include "GameLogic/combat/skillmap/UnlockSkillUI.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/console/GMPanel.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IAchieveUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/unlock/UnlockNewChapterUI.h"
#include "GameLogic/homeroad/road/RoadSteps.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/sects/sect/windows/MenPaiEnterTipsUI.h"
#include "GameLogic/sects/sect/windows/MenPaiJoinUI.h"
#include "GameLogic/sects/sect/windows/MenPaiPage.h"
#include "devserver/DevServer.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kClearBambooRoad = 89001;
constexpr uint32_t kFanSchool = 103;  // its row waits for the Bamboo road's third stage
constexpr uint32_t kIronGate = 3;     // waits for River town
constexpr const char* kConsoleInput = "GMPanel/center/InputText";
constexpr const char* kConsoleResult = "GMPanel/center/Panel/TextDisplay";
constexpr const char* kSectButton = "GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgMenPaiBg/m_btnMenPai";

void ConsoleLine(Game& game, std::string_view line, const std::string& answer) {
  GameEvent::Get<ICommUI>()->ShowGmPannel();
  game.WaitForNode(kConsoleInput);
  game.Type(kConsoleInput, line);
  engine::ui::EventSystem::Current().Key(engine::ui::KeyCode::Enter, true);
  engine::ui::EventSystem::Current().Key(engine::ui::KeyCode::Enter, false);
  game.WaitFor([&] { return game.Text(kConsoleResult).find(answer) != std::string::npos; }, answer);
  UISys::Mgr().CloseWindow<GMPanel>();
  game.WaitForAnswers();
  game.Step(30);
}

MenPaiJoinUI* JoinView() {
  GameMainUI* home = UISys::Mgr().GetWindow<GameMainUI>();
  auto* page = home == nullptr ? nullptr : dynamic_cast<MenPaiPage*>(home->GetChildPage(BtnMenPai));
  return page == nullptr ? nullptr : page->JoinView();
}

TEST_F(GameTest, BothChaptersClearedMakeTheFeatClaimableTheSkillRowsOpenAndTheSectOpen) {
  DesktopInput input(game);
  game.Start();
  game.LoginAs("pilgrim", "bamboo-walk", "Loopback", "Kai");
  WaitForBattle(game);
  PlayToTheEnd(game, input);
  LeaveThroughTheResult(game, "chapter-clear-first-result");
  CloseTheLevelUpWindow(game, "chapter-clear-level-up");
  game.WaitFor([] { return SelectedStage() == 1012; }, "the next stage at home");
  EXPECT_EQ(SkillMapDataMgr::Instance().GetGroupSetDataState(kFanSchool), GrouDataState::DotActivate);
  EXPECT_FALSE(MenPaiDataMgr::Instance().CheckMenPaiUnlock(kIronGate));

  game.Server().Game().SetGmAllowed(true);
  ConsoleLine(game, "unlockalllevel", "every stage of the main road");
  game.WaitFor([] { return SkillMapDataMgr::Instance().GetGroupSetDataState(kFanSchool) == GrouDataState::Activation; },
               "the skill row that its stage opened");

  // Each set that the stages opened is announced in a window of its own, then the new chapters and the elite
  // road's opening: the player takes each one's button.
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<UnlockSkillUI>(); }, "the new skills' window");
  game.Screenshot("chapter-clear-new-skills");
  for (int shown = 0; shown < 20; ++shown) {
    if (UISys::Mgr().CheckWindowValid<UnlockSkillUI>()) {
      game.Tap("UnlockSkillUI/m_btnClose");
    } else if (UISys::Mgr().CheckWindowValid<UnlockNewChapterUI>()) {
      if (shown < 10) game.Screenshot("chapter-clear-new-chapter");
      game.Tap("UnlockNewChapterUI/m_btnClose");
    } else if (UISys::Mgr().GetUIWindowByType("FuncOpenUI") != nullptr) {
      game.Tap("FuncOpenUI/m_btnBkg");
    } else {
      break;
    }
    game.Step(40);
  }
  game.Screenshot("chapter-clear-home");
  // A new role's home shows no feats button (the veteran's does): the window opens as that button opens it.
  GameEvent::Get<IAchieveUI>()->ShowAchieveUI();
  game.WaitFor([] { return UISys::Mgr().GetWindow<AchieveUI>() != nullptr; }, "the feats");
  game.WaitFor([] { return AchieveInfoMgr::Instance().Find(kClearBambooRoad)->IsDone(); }, "the feat claimable");
  game.Step(20);
  game.Screenshot("chapter-clear-feats");
  game.TapText("Claim");
  game.WaitFor([] { return UISys::Mgr().GetWindow<GetRewardUI>() != nullptr; }, "the feat's reward");
  game.WaitFor([] { return AchieveInfoMgr::Instance().Find(kClearBambooRoad)->HaveDrawn(); }, "the feat claimed");
  UISys::Mgr().CloseWindow<GetRewardUI>();
  UISys::Mgr().CloseWindow<AchieveUI>();
  game.Step(30);

  game.TapText("Skill book");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SkillMapUI>(); }, "the skill book");
  game.Step(10);
  game.Screenshot("chapter-clear-skill-book");
  game.Tap("SkillMapUI/m_goContent/m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<SkillMapUI>(); }, "the skill book to close");

  game.Tap(kSectButton);
  game.WaitFor([] { return JoinView() != nullptr && JoinView()->Items().size() == 3; }, "the sect list");
  game.Step(30);
  game.Screenshot("chapter-clear-sects");
  EXPECT_TRUE(MenPaiDataMgr::Instance().CheckMenPaiUnlock(kIronGate));
  game.TapNode(*JoinView()->Items()[2]->gameObject());
  game.WaitFor([] { return UISys::Mgr().GetWindow<MenPaiEnterTipsUI>() != nullptr; }, "the Iron Gate's banner");
  EXPECT_EQ(StoredRoleOf(game).sect.menPaiId, kIronGate);
}

}  // namespace
}  // namespace LumoGame::testing
