// A new account's road as a player takes it, by taps: every stage of the Bamboo road and River town is entered
// from home and won in battle (a lost one fought again), and then the chapter-clear feat is claimed from the
// home's feats icon, the skill book's rows that waited for their stages are open, the chapter rewards are paid,
// and the sect that waited for River town is joined.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "../../modes/endless/PveGameSteps.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/achieve/AchieveInfoMgr.h"
#include "GameLogic/activities/achieve/AchieveUI.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/skillmap/SkillMapDataMgr.h"
#include "GameLogic/combat/skillmap/SkillMapUI.h"
#include "GameLogic/combat/skillmap/UnlockSkillUI.h"
#include "GameLogic/framework/commonui/reward/GetRewardUI.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/session/GameClient.h"
#include "GameLogic/framework/testing/ConsoleSteps.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/testing/HomeSteps.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/unlock/LevelUpUI.h"
#include "GameLogic/homeroad/home/unlock/UnlockNewChapterUI.h"
#include "GameLogic/homeroad/road/RoadSteps.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/sects/sect/windows/MenPaiEnterTipsUI.h"
#include "GameLogic/sects/sect/windows/MenPaiJoinUI.h"
#include "GameLogic/sects/sect/windows/MenPaiPage.h"
#include "GameProto/net/Account.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/start/DevServer.h"
#include "devserver/store/AccountStore.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kClearBambooRoad = 89001;
constexpr uint32_t kFanSchool = 103;  // its row waits for the Bamboo road's third stage
constexpr uint32_t kIronGate = 3;     // waits for River town
constexpr uint32_t kJadeRobe = 3002;  // among River town's chapter rewards
constexpr const char* kSectButton = "GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgMenPaiBg/m_btnMenPai";
// The stages after the first, in the order the home selects them: the Bamboo road's, then River town's.
constexpr uint32_t kRoad[] = {1012, 1013, 1031, 1021, 1022};
constexpr uint32_t kBambooRoadsLast = 1031;

MenPaiJoinUI* JoinView() {
  GameMainUI* home = UISys::Mgr().GetWindow<GameMainUI>();
  auto* page = home == nullptr ? nullptr : dynamic_cast<MenPaiPage*>(home->GetChildPage(BtnMenPai));
  return page == nullptr ? nullptr : page->JoinView();
}

// The chapters that the new-chapter window announced, by name, in the order shown.
std::vector<std::string>& AnnouncedChapters() {
  static std::vector<std::string> names;
  return names;
}

std::string AnnouncedChapterName() {
  engine::Node* name = UISys::Mgr().GetWindow<UnlockNewChapterUI>()->gameObject()->FindByName("m_textChapterName");
  return name == nullptr ? "" : name->GetComponent<engine::ui::Text>()->GetText();
}

// What a win announces at home, each in a window of its own: a new level, the skill sets that its stage opened,
// a new chapter, a feature opened, the gift of a chapter cleared. The player takes each one's button; `screenshots`
// names the first of each.
void CloseTheAnnouncements(Game& game, std::set<std::string>& screenshots) {
  auto shot = [&](const std::string& name) {
    if (screenshots.insert(name).second) game.Screenshot(name);
  };
  for (int shown = 0; shown < 20; ++shown) {
    game.Step(40);
    game.WaitForAnswers();  // an answer still on its way may bring one more (the chapter's gift)
    if (UISys::Mgr().CheckWindowValid<LevelUpUI>()) {
      shot("chapter-clear-level-up");
      game.Tap("LevelUpUI/newLayer/CloseNode/m_btnClose");
    } else if (UISys::Mgr().CheckWindowValid<UnlockSkillUI>()) {
      shot("chapter-clear-new-skills");
      game.Tap("UnlockSkillUI/m_btnClose");
    } else if (UISys::Mgr().CheckWindowValid<UnlockNewChapterUI>()) {
      shot("chapter-clear-new-chapter");
      AnnouncedChapters().push_back(AnnouncedChapterName());
      game.Tap("UnlockNewChapterUI/m_btnClose");
    } else if (UISys::Mgr().GetUIWindowByType("FuncOpenUI") != nullptr) {
      shot("chapter-clear-feature-open");
      game.TapUnlessGone("FuncOpenUI/m_btnBkg");  // it flies off by itself in time
    } else if (UISys::Mgr().GetUIWindowByType("TargetGiftUI") != nullptr) {
      shot("chapter-clear-chapter-gift");  // the chapter's gift, offered once it is cleared
      game.Tap("TargetGiftUI/Content/m_btnClose");
    } else {
      return;
    }
  }
}

// Whether a shown text of the skill book reads exactly `text`.
bool TheSkillBookReads(const std::string& text) {
  auto* book = UISys::Mgr().GetWindow<SkillMapUI>();
  if (book == nullptr) return false;
  for (const engine::ui::Text* shown : book->gameObject()->GetComponentsInChildren<engine::ui::Text>()) {
    if (shown->GetText() == text) return true;
  }
  return false;
}

// Opens the skill book from home, finds `locked` on a row still waiting for its stage (none: no row waits) and
// closes it again.
void ExpectTheSkillBookToName(Game& game, const std::string& locked, const std::string& when) {
  game.TapText("Skill book");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<SkillMapUI>(); }, "the skill book");
  game.Step(10);
  game.Screenshot("chapter-clear-skill-book" + (when.empty() ? "" : "-" + when));
  if (locked.empty()) {
    EXPECT_FALSE(TheSkillBookReads("Unlocks after River town stage 2")) << "every row open";
  } else {
    EXPECT_TRUE(TheSkillBookReads(locked)) << locked;
  }
  game.Tap("SkillMapUI/m_goContent/m_btnClose");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<SkillMapUI>(); }, "the skill book to close");
}

// Enters the stage that home selected, fights it to its end and leaves through the result; a lost battle is
// fought again, as a player does, up to `kTries` times. Returns the battles it took.
int WinTheSelectedStage(Game& game, DesktopInput& input, uint32_t stage, std::set<std::string>& screenshots) {
  constexpr int kTries = 3;
  SCOPED_TRACE("stage " + std::to_string(stage));
  for (int battle = 1; battle <= kTries; ++battle) {
    EnterSelectedStage(game);
    PlayToTheEnd(game, input);
    LeaveThroughTheResult(game, stage == 1022 ? "chapter-clear-last-result" : "");
    if (StageWinsOf(game, stage) > 0) return battle;
    CloseTheAnnouncements(game, screenshots);
    game.WaitFor([stage] { return SelectedStage() == stage; }, "the lost stage at home");
  }
  ADD_FAILURE() << "lost " << kTries << " times";
  return kTries;
}

TEST_F(GameTest, BothChaptersClearedMakeTheFeatClaimableTheSkillRowsOpenAndTheSectOpen) {
  DesktopInput input(game);
  std::set<std::string> screenshots;
  game.Start();
  game.LoginAs("pilgrim", "bamboo-walk", "Loopback", "Kai");
  WaitForBattle(game);
  PlayToTheEnd(game, input);
  LeaveThroughTheResult(game, "chapter-clear-first-result");
  CloseTheAnnouncements(game, screenshots);
  EXPECT_EQ(SkillMapDataMgr::Instance().GetGroupSetDataState(kFanSchool), GrouDataState::DotActivate);
  EXPECT_FALSE(MenPaiDataMgr::Instance().CheckMenPaiUnlock(kIronGate));

  for (uint32_t stage : kRoad) {
    game.WaitFor([stage] { return SelectedStage() == stage; }, "stage " + std::to_string(stage) + " at home");
    const int battles = WinTheSelectedStage(game, input, stage, screenshots);
    std::printf("stage %u won in %d battle(s)\n", stage, battles);
    if (HasFailure()) return;
    CloseTheAnnouncements(game, screenshots);
    if (stage == kBambooRoadsLast) ExpectTheSkillBookToName(game, "Unlocks after River town stage 2", "chapter-one");
  }
  EXPECT_EQ(SkillMapDataMgr::Instance().GetGroupSetDataState(kFanSchool), GrouDataState::Activation);
  // Each chapter that a last stage opened is announced once, the one that comes with the chapter's gift too.
  EXPECT_EQ(AnnouncedChapters(), (std::vector<std::string>{"River town", "Iron pass"}));
  EXPECT_EQ(devserver::ItemCount(StoredRoleOf(game), kJadeRobe), 1u) << "River town's chapter reward is paid";
  game.Screenshot("chapter-clear-home");

  TapHomeIcon(game, "FUNC_TYPE_ACHIEVE");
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

  ExpectTheSkillBookToName(game, "", "");

  game.Tap(kSectButton);
  game.WaitFor([] { return JoinView() != nullptr && JoinView()->Items().size() == 3; }, "the sect list");
  game.Step(30);
  game.Screenshot("chapter-clear-sects");
  EXPECT_TRUE(MenPaiDataMgr::Instance().CheckMenPaiUnlock(kIronGate));
  game.TapNode(*JoinView()->Items()[2]->gameObject());
  game.WaitFor([] { return UISys::Mgr().GetWindow<MenPaiEnterTipsUI>() != nullptr; }, "the Iron Gate's banner");
  EXPECT_EQ(StoredRoleOf(game).sect.menPaiId, kIronGate);
}

// The server's time at which the client last took the role data that the server pushes, while it lives.
struct RoleDataPushes : lumo::Tracked {
  RoleDataPushes() {
    GameClient::Instance().Dispatcher().RegCmdHandle(
        net::CSNotifyRoleDataDirty::kCmd, {this, [this](int32_t, net::CSPkg*) { lastAt = devserver::Now(); }});
  }
  uint32_t lastAt = 0;
};

// The server's day turns while the result of the Bamboo road's last stage shows: the new day's role data, which leaves
// the road where the win put it, does not take away River town's announcement at home.
TEST_F(GameTest, TheNewChapterIsAnnouncedAtHomeThoughTheDayTurnedWhileTheResultShowed) {
  DesktopInput input(game);
  LoginVeteran(game, [](devserver::StoredRole& role) {
    role.stageWins = {{1011, 1}, {1012, 1}, {1013, 1}};
    role.stamina = 100;
  });
  game.WaitFor([] { return SelectedStage() == kBambooRoadsLast; }, "the Bamboo road's last stage at home");
  EnterSelectedStage(game);
  PlayToTheEnd(game, input);
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<BattleResultUI>(); }, "the result");
  ASSERT_EQ(StageWinsOf(game, kBambooRoadsLast), 1u);

  const uint32_t turn = devserver::DayStartOf(devserver::Now()) + devserver::kDaySeconds;
  game.Server().Game().SetGmAllowed(true);
  RoleDataPushes pushes;
  ConsoleLine(game, SetTimeLine(turn - 2), "server time: ");
  game.WaitForServer([&] { return static_cast<uint32_t>(TimeUtil::GetServerSeconds()) > turn + 1; }, "the day's turn");
  // The server's day watch, once a second of its own, pushes the new day's role data at its pace.
  game.WaitForServer([&] { return pushes.lastAt >= turn; }, "the new day's role data");
  LeaveThroughTheResult(game, "");
  std::set<std::string> screenshots;
  AnnouncedChapters().clear();
  CloseTheAnnouncements(game, screenshots);
  devserver::SetClockOffset(0);
  EXPECT_EQ(AnnouncedChapters(), (std::vector<std::string>{"River town"}));
}

}  // namespace
}  // namespace LumoGame::testing
