// The world boss's and the totem battle's screens: their events open them, closing the battle windows keeps
// them unless the battle is left, and the world boss's countdown reads the battle's time left.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "../../framework/ui/DrawOrder.h"

#include "BattleCore/levels/BattleLevelLogic.h"
#include "Engine/platform/Platform.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/visual/BattleScreenFrame.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battleui/BattleMainSpecialUI.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/combat/battleui/WorldBossBattleMainUI.h"
#include "GameLogic/combat/battleui/pages/BattleEmojiPage.h"
#include "GameLogic/combat/skillmap/UnlockSkillUI.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/console/ClientGm.h"
#include "GameLogic/framework/console/GMPanel.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IPPTuTengUI.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/testing/BuiltTables.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/modes/elementteam/ElementTeamQuickSkillUI.h"
#include "GameLogic/modes/hell/HellLevelLearnSkillUI.h"
#include "GameProto/net/Bag.h"

namespace LumoGame::testing {
namespace {

class BattleHudsTest : public UITest {};

std::string TextOf(const UIWindow& window, std::string_view node) {
  return window.Require(node).GetComponent<engine::ui::Text>()->GetText();
}

TEST_F(BattleHudsTest, TheWorldBossScreenOpensOnItsEventAndClosesOnlyWhenTheBattleIsLeft) {
  GameEvent::Get<IBattleLogic>()->OnStartWorldBossLevel();  // no screen yet: dropped
  GameEvent::Get<IBattleUI>()->ShowWorldBossBattleMainUI();
  driver.Step(6);
  WorldBossBattleMainUI* hud = mgr().GetWindow<WorldBossBattleMainUI>();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(TextOf(*hud, "m_textDamageCnt"), "0");

  GameEvent::Get<IBattleUI>()->CloseAllBattleUI(false);
  driver.Step(2);
  ASSERT_NE(mgr().GetWindow<WorldBossBattleMainUI>(), nullptr) << "entering a level keeps the screen";

  GameEvent::Get<IBattleLogic>()->OnStartWorldBossLevel();
  driver.Step(2);
  EXPECT_EQ(TextOf(*hud, "m_textTime"), "00:00") << "no time left outside a running fight";
  EXPECT_FLOAT_EQ(hud->TimeLimit(), 0);

  GameEvent::Get<IBattleUI>()->CloseAllBattleUI(true);
  driver.Step(2);
  EXPECT_EQ(mgr().GetWindow<WorldBossBattleMainUI>(), nullptr);
}

TEST_F(BattleHudsTest, TheTotemPageShowsTheScoreOfItsEventAndTheTotemScreenClosesWithTheBattle) {
  mgr().ShowWindowAsync<BattleMainSpecialUI>();
  driver.Step(6);
  BattleMainSpecialUI* hud = mgr().GetWindow<BattleMainSpecialUI>();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->TuTengPage(), nullptr);
  EXPECT_EQ(TextOf(*hud, "m_textScore"), "0");
  GameEvent::Get<IPPTuTengUI>()->RefreshBattlePPTTScore(340);
  EXPECT_EQ(TextOf(*hud, "m_textScore"), "340");

  GameEvent::Get<IBattleUI>()->CloseAllBattleUI(true);
  driver.Step(2);
  EXPECT_EQ(mgr().GetWindow<BattleMainSpecialUI>(), nullptr);
}

engine::Rect RectOf(const UIWindow& window, std::string_view node) {
  return engine::ui::RectTransform::Of(window.Require(node)).WorldRect();
}

// The wave and boss warnings come up clear of the desktop's developer line and of the endless wave tip, and
// each banner's icon stays beside its text. The banners only shrink as they pulse, so their first frame is the
// widest.
TEST_F(BattleHudsTest, TheWarningsCoverNeitherTheDeveloperLineNorTheirOwnTexts) {
  // A developer's run: the console's battle switch shows the developer's line.
  struct DesktopBuild {
    DesktopBuild() {
      ZPlatform::RegistImp(std::make_shared<EnginePlatformImp>());
      ZavPlatform::Init();
      ClientGm::Instance().HideBattleGm = false;
    }
    ~DesktopBuild() {
      ClientGm::Instance().HideBattleGm = true;
      ZPlatform::RegistImp(nullptr);
      ZavPlatform::Init();
    }
  } desktop;
  BattleMainUI* hud = Open<BattleMainUI>();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(hud->Require("m_goDebug").ActiveInHierarchy());
  const struct {
    uint32_t waveType;
    std::vector<std::string_view> banner;  // the banner, then its icon and its text
    const char* screenshot;
  } warnings[] = {
      {1, {"m_goManyEnemy", "m_imgManyEnemy", "m_textManyEnemy"}, "battle-hud-many-enemies"},
      {3, {"m_goBossWarning", "m_imgBossWarning", "m_textBossWarning"}, "battle-hud-boss-warning"},
  };
  for (const auto& warning : warnings) {
    BattleCore::LevelMonsterWaveParam wave;
    wave.waveType = warning.waveType;
    GameEvent::Get<IBattleLogic>()->ShowMonsterWaveInfo(wave);
    driver.Step(1);
    driver.Screenshot(warning.screenshot);
    for (std::string_view node : warning.banner) EXPECT_TRUE(hud->Require(node).ActiveInHierarchy()) << node;
    const engine::Rect banner = RectOf(*hud, warning.banner[0]);
    const engine::Rect icon = RectOf(*hud, warning.banner[1]);
    for (std::string_view other : {"m_goDebug", "m_goWaveTips"})
      EXPECT_FALSE(RectsOverlap(banner, RectOf(*hud, other))) << warning.banner[0] << " and " << other;
    EXPECT_FALSE(RectsOverlap(icon, RectOf(*hud, warning.banner[2]))) << warning.banner[1];
    EXPECT_TRUE(banner.Contains(icon.Min()) && banner.Contains(icon.Max())) << warning.banner[1];
    // Down at once, so that the next banner's screenshot shows it alone.
    hud->Require(warning.banner[0]).SetActive(false);
  }
}

// The count beside the boss bar tells the layers under the one drawn; before a hit tells the boss's layers, the
// bar stands alone.
TEST_F(BattleHudsTest, TheBossBarCountsOnlyTheLayersUnderTheOneDrawn) {
  BattleMainUI* hud = Open<BattleMainUI>();
  ASSERT_NE(hud, nullptr);
  hud->ShowBossOrHeroLvNode(true, true);
  driver.Step(2);
  const engine::Node& count = hud->Require("m_textBossHpCount");
  const engine::Node& next = hud->Require("m_imgBossHpNext");
  EXPECT_TRUE(hud->Require("m_goBossHp").ActiveInHierarchy());
  EXPECT_FALSE(count.ActiveSelf()) << "no hit yet";
  EXPECT_FALSE(next.ActiveSelf());
  struct Case {
    int32_t all, left;
    const char* text;
  };
  for (const Case& c : {Case{3, 3, "x2"}, Case{3, 2, "x1"}, Case{3, 1, nullptr}, Case{1, 1, nullptr}}) {
    hud->UpdateHpBarShow(c.all, c.left);
    EXPECT_EQ(count.ActiveSelf(), c.text != nullptr) << c.all << "/" << c.left;
    EXPECT_EQ(next.ActiveSelf(), c.text != nullptr) << c.all << "/" << c.left;
    if (c.text != nullptr) {
      EXPECT_EQ(TextOf(*hud, "m_textBossHpCount"), c.text);
    }
  }
}

// A device build without the platform SDK: the copy of the pause button below it opens only the console.
TEST_F(BattleHudsTest, OnADeviceBuildTheButtonBelowPauseOpensTheConsoleAndNotThePause) {
  engine::platform::PlatformFlags flags;
  flags.pc = false;
  flags.android = true;
  engine::platform::SetFlags(flags);
  ZPlatform::RegistImp(nullptr);
  ZavPlatform::Init();
  mgr().ShowWindowAsync<WorldBossBattleMainUI>();
  driver.Step(6);
  WorldBossBattleMainUI* hud = mgr().GetWindow<WorldBossBattleMainUI>();
  ASSERT_NE(hud, nullptr);
  engine::Node* console = hud->Lookup("m_btnGm");
  ASSERT_NE(console, nullptr);
  const engine::Node& pause = hud->Require("m_btnPause");
  EXPECT_FLOAT_EQ(console->GetTransform().LocalPosition().y, pause.GetTransform().LocalPosition().y - 100);
  console->GetComponent<engine::ui::Button>()->OnClick().Invoke();
  driver.Step(6);
  EXPECT_NE(mgr().GetWindow<GMPanel>(), nullptr);
  EXPECT_EQ(mgr().GetWindow<PauseUI>(), nullptr);
  engine::platform::ResetFlags();
  ZavPlatform::Init();
}

// The top strip's widgets each keep their own place: the pause button beside the clock's frame rather than over its
// end, the double-speed button clear of the clock, and all of them above the strip's lower edge, which the fight is
// framed under. Hidden ones (the clock outside a timed level, double speed without the card) are laid out all the
// same.
TEST_F(BattleHudsTest, TheTopStripsWidgetsStandApartAndAboveTheStripsLowerEdge) {
  BattleMainUI* hud = Open<BattleMainUI>();
  ASSERT_NE(hud, nullptr);
  hud->ShowBossOrHeroLvNode(true, true);
  driver.Step(2);
  // By path: the mode pages under the page node have widgets of the same names.
  const std::string_view strip[] = {"m_rectContainer/m_goGold",     "m_rectContainer/m_btnPause",
                                    "m_rectContainer/m_goKill",     "m_rectContainer/m_goTime",
                                    "m_rectContainer/m_goProgress", "m_rectContainer/m_btnDoubleSpeed",
                                    "m_rectContainer/m_btnQuit",    "m_rectContainer/m_goBossHp/m_imgBossHpBg"};
  const engine::Rect screen = RectOf(*hud, "m_rectContainer");
  const float lowerEdge = screen.y + screen.h * (1 - BattleScreenFrame::kTopStrip / BattleScreenFrame::kDesignHeight);
  for (size_t i = 0; i < std::size(strip); ++i) {
    const engine::Rect a = RectOf(*hud, strip[i]);
    EXPECT_GE(a.y, lowerEdge - 0.5f) << strip[i] << " reaches under the strip";
    for (size_t j = i + 1; j < std::size(strip); ++j)
      EXPECT_FALSE(RectsOverlap(a, RectOf(*hud, strip[j]))) << strip[i] << " over " << strip[j];
  }
}

// The world boss's top widgets stand apart and high in the strip: its lower part stays open, for a boss that stands
// at the band's top edge has its own bar there, over its head (the fight keeps the head within a model's smoothing of
// the edge, and the monsters' bar floats 0.13 units over it and is 12 tall).
TEST_F(BattleHudsTest, TheWorldBossScreenLeavesTheStripsLowerPartToTheBossesOwnBar) {
  constexpr float kBossBarReach = 40;
  mgr().ShowWindowAsync<WorldBossBattleMainUI>();
  driver.Step(6);
  WorldBossBattleMainUI* hud = mgr().GetWindow<WorldBossBattleMainUI>();
  ASSERT_NE(hud, nullptr);
  driver.Screenshot("battle-world-boss-top");
  const std::string_view strip[] = {"m_rectContainer/m_btnPause", "m_rectContainer/m_goTime",
                                    "m_rectContainer/m_tfBossHp/m_itemBossHpBar", "m_rectContainer/m_goDamage"};
  const engine::Rect screen = RectOf(*hud, "m_rectContainer");
  const float lowerEdge = screen.y + screen.h * (1 - BattleScreenFrame::kTopStrip / BattleScreenFrame::kDesignHeight);
  for (size_t i = 0; i < std::size(strip); ++i) {
    const engine::Rect a = RectOf(*hud, strip[i]);
    EXPECT_GE(a.y, lowerEdge + kBossBarReach) << strip[i] << " over the boss's own bar";
    EXPECT_LE(a.y + a.h, screen.y + screen.h) << strip[i];
    for (size_t j = i + 1; j < std::size(strip); ++j)
      EXPECT_FALSE(RectsOverlap(a, RectOf(*hud, strip[j]))) << strip[i] << " over " << strip[j];
  }
}

// The hell level's and the element tower's skill picks open over the battle screen, whose top strip shows
// through their shade: the chip of the diamonds held stands clear of the strip's clock, counts and boss bar.
TEST_F(BattleHudsTest, TheSkillPicksDiamondChipStandsClearOfTheBattleScreensTopStrip) {
  struct Pick {
    std::string_view shot;
    std::function<void()> open;
    std::function<UIWindow*()> window;
  };
  const Pick picks[] = {
      {"battle-hud-hell-skills", [] { GameEvent::Get<IBattleUI>()->ShowHellLevelLearnSkill(7, 3, {10, 11, 13}); },
       [] { return mgr().GetWindow<HellLevelLearnSkillUI>(); }},
      {"battle-hud-tower-skills",
       [] { mgr().ShowWindowAsync<ElementTeamQuickSkillUI>([](auto* ui) { ui->Init(7, 3, {10, 11, 13}, 0); }); },
       [] { return mgr().GetWindow<ElementTeamQuickSkillUI>(); }},
  };
  BattleMainUI* hud = Open<BattleMainUI>();
  ASSERT_NE(hud, nullptr);
  hud->ShowBossOrHeroLvNode(true, true);
  for (const Pick& pick : picks) {
    pick.open();
    driver.Step(6);
    UIWindow* window = pick.window();
    ASSERT_NE(window, nullptr) << pick.shot;
    driver.Screenshot(std::string(pick.shot));
    const engine::Rect chip = RectOf(*window, "m_goCurrency");
    for (std::string_view strip : {"m_goGold", "m_btnPause", "m_goKill", "m_goTime", "m_goProgress", "m_goBossHp"}) {
      // The clock shows only while a timed level runs; its place on the strip is laid out all the same.
      const std::string path = "m_rectContainer/" + std::string(strip);
      EXPECT_FALSE(RectsOverlap(chip, RectOf(*hud, path))) << pick.shot << ": " << strip;
    }
    window->Close();
    driver.Step(2);
  }
}

}  // namespace
}  // namespace LumoGame::testing

namespace LumoGame::testing {
namespace {

// The chapter of a mode's level for as long as the case runs: the HUD builds the pages of that mode.
class ModeChapter {
 public:
  explicit ModeChapter(uint32_t level) { BattleSys::Instance().ChangeChapter(level); }
  ~ModeChapter() { BattleSys::Instance().LeaveBattle(false); }
};

// A window opened as a battle loads, before the HUD (the next of the home's new-skill windows, which the battle's
// clearing of the home's windows brings up), stands over every control of the HUD that then opens, in every mode:
// the stick, the skill buttons, the emote button of a team's battle and the mode's own pages.
TEST_F(BattleHudsTest, TheHudOfEveryModeOpensUnderAWindowThatCameFirst) {
  constexpr uint32_t kIronFist = 20201;
  const struct {
    const char* mode;
    uint32_t level;
    bool worldBoss;
  } modes[] = {
      {"road", 1011, false},         {"elite", 9011, false},         {"god tree", 9401, false},
      {"team boss", 4041, false},    {"element tower", 8711, false}, {"ladder", 4001, false},
      {"world boss", 3002, true},    {"cellar", 8721, false},        {"endless waves", 2001, false},
      {"secret realm", 8911, false}, {"grotto", 9101, false},        {"rotating trials", 8901, false},
      {"hell trial", 8611, false},   {"custom boss", 8701, false},
  };
  // The skill rows the window's cards show, and the skill buttons open, as for a role that has them.
  ResBinUtil::SetSource(std::make_shared<BuiltGameTables>());
  FuncOpenMgr::Instance().CheckOpenList(net::CSGuideFuncOpenedRes{.FuncOpenedList = {311}});
  for (const auto& mode : modes) {
    SCOPED_TRACE(mode.mode);
    ModeChapter chapter(mode.level);
    mgr().ShowWindowAsync<UnlockSkillUI>([](UnlockSkillUI* window) { window->Init(kIronFist); });
    if (mode.worldBoss) {
      GameEvent::Get<IBattleUI>()->ShowWorldBossBattleMainUI();
    } else {
      GameEvent::Get<IBattleUI>()->ShowBattleMainUI();
    }
    driver.Step(6);
    UIWindow* hud = mode.worldBoss ? static_cast<UIWindow*>(mgr().GetWindow<WorldBossBattleMainUI>())
                                   : mgr().GetWindow<BattleMainUI>();
    ASSERT_NE(hud, nullptr);
    // The emote button, as in a team's battle; the rotating trials have none.
    if (BattleEmojiPage* emotes = mode.worldBoss ? nullptr : mgr().GetWindow<BattleMainUI>()->EmojiPage())
      emotes->Show(true);
    driver.Step(2);
    if (std::string_view(mode.mode) == "god tree") driver.Screenshot("battle-hud-god-tree-under-new-skills");
    const engine::Node* frame = mgr().GetWindow<UnlockSkillUI>()->gameObject()->FindByName("m_goFrame");
    ASSERT_NE(frame, nullptr);
    size_t shown = 0;
    const std::vector<std::string> over = GraphicsDrawnOver(*frame, *hud->gameObject(), &shown);
    EXPECT_TRUE(over.empty()) << "drawn over the window: " << ::testing::PrintToString(over);
    EXPECT_GT(shown, 10u);
    mgr().CloseWindow<UnlockSkillUI>();
    GameEvent::Get<IBattleUI>()->CloseAllBattleUI(true);
    driver.Step(2);
  }
  FuncOpenMgr::Instance().OnRoleLogout();
  ResBinUtil::SetSource(nullptr);
}

}  // namespace
}  // namespace LumoGame::testing
