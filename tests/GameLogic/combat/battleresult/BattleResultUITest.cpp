// The result, pause and relive windows on their own: the experience bar's plan, the kill rows' order, a result
// whose rows are missing, a learnt skill's stars in the pause window, and the relive countdown held by the
// quick-buy window.

#include <gtest/gtest.h>

#include "../../framework/config/TableFixture.h"
#include "../../homeroad/chapter/ChapterTables.h"
#include "BattleResultSamples.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battleresult/BattleResultUI.h"
#include "GameLogic/combat/battleresult/PauseUI.h"
#include "GameLogic/combat/battleresult/PauseUISkillItem.h"
#include "GameLogic/combat/battleresult/ReliveUI.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/events/ISkillMapUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/growth/equipment/EquipPropertyTipsUI.h"

namespace LumoGame {
namespace {

using testing::KillRow;

// Opens the battle's result, pause and relive windows without a battle and feeds them replies and
// rows made in the test. The plan of the experience bar and the order of the kill rows are checked
// through static functions; the other tests open a window, fill it, step the clock, read its nodes
// and close it by name. They share a current player with role id 7, which decides whose kill row
// counts as the player's own. Table managers outlive a test, so tests that fill them drop the rows
// at their end.
class BattleResultUITest : public testing::UITest {
 protected:
  BattleResultUITest() {
    // Any player left from before goes first, so each test starts with a fresh one. SampleWin
    // reads this role id for its kill row, so the player must exist before a sample is built.
    DropCurPlayerData();
    CreateCurPlayerData().roleid = 7;
  }
  ~BattleResultUITest() override { DropCurPlayerData(); }

  // Shows the window and gives it three steps to come up. The result may be null, so callers
  // assert on it before use, and it is borrowed from the manager: it must not be used once the
  // window is closed.
  template <class T>
  T* OpenWindow() {
    mgr().ShowWindowAsync<T>();
    driver.Step(3);
    return mgr().GetWindow<T>();
  }
  // Seconds on the stepped clock.
  void Wait(float seconds) { driver.Step(static_cast<int>(seconds * 60) + 2); }
};

// The sample experience rows: level 1 takes 100, level 2 takes 250, level 49 takes 131800 and the last, level 50,
// 147600.
TEST_F(BattleResultUITest, TheExperienceBarWrapsOncePerLevelAndStopsShortAtTheLastRow) {
  // The gain is 64 bits wide while level and exp are 32. `wraps` counts how often the bar fills
  // and starts again, and `target` is the fraction at which it comes to rest.
  struct Case {
    uint32_t level, exp;
    int64_t gain;
    int32_t wraps;
    float target;
    const char* text;
  };
  // From level 1, 60 + 150 = 210; 100 of it fills that level in one wrap, and 110 of level 2's 250
  // remains. From level 49 the gain fills both last rows exactly, but only the first fill wraps:
  // on the last row the bar rests at 0.999 with no text.
  for (const Case& c : {Case{1, 60, 20, 0, 0.8f, "80/100"}, Case{1, 60, 150, 1, 110.0f / 250, "110/250"},
                        Case{49, 0, 131800 + 147600, 1, 0.999f, ""}, Case{2, 0, 0, 0, 0, "0/250"}}) {
    const BattleResultUI::ExpBarPlan plan = BattleResultUI::PlanExpBar(c.level, c.exp, c.gain);
    EXPECT_FALSE(plan.full);
    EXPECT_EQ(plan.wraps, c.wraps) << c.level << "/" << c.exp << "+" << c.gain;
    EXPECT_FLOAT_EQ(plan.targetFraction, c.target) << c.level << "/" << c.exp << "+" << c.gain;
    EXPECT_EQ(plan.expText, c.text);
  }
  // `full` is reported only for a start without a row, not for a gain that fills the last one, as
  // the case from level 49 shows.
  EXPECT_TRUE(BattleResultUI::PlanExpBar(51, 0, 10).full) << "no row for the starting level";
}

TEST_F(BattleResultUITest, TheOwnKillRowComesFirstAndTheOthersKeepTheirOrder) {
  net::CSFinLevelRes res;
  // The kills are in no order, 9, 2, 5, 12, so a sort by kills would show. Only row 7, the current
  // player's, moves; 3, 4 and 0 follow as they came.
  res.PlayerStatDataList = {KillRow(3, "Iron Willow", 9), KillRow(4, "Jade Sparrow", 2), KillRow(7, "Me", 5),
                            KillRow(0, "Gone", 12)};
  const auto rows = BattleResultUI::SortPlayerKillInfo(res);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].RoleID, 7u);
  EXPECT_EQ(rows[1].RoleID, 3u);
  EXPECT_EQ(rows[2].RoleID, 4u);
  EXPECT_EQ(rows[3].RoleID, 0u);
  // The highest count comes from the last row, so the whole list must be searched and not just the
  // first row. An empty list gives 0.
  EXPECT_EQ(BattleResultUI::GetMaxKillNum(rows), 12);
  EXPECT_EQ(BattleResultUI::GetMaxKillNum({}), 0);
}

// A result the client cannot place (no level row, or no own row) still lets the player leave the battle.
TEST_F(BattleResultUITest, AResultWithMissingRowsStillShowsItsCloseButton) {
  test::LoadChapterTables();
  net::CSFinLevelRes unknownLevel = testing::SampleWin();
  unknownLevel.LevelID = 999;
  net::CSFinLevelRes noOwnRow = testing::SampleWin();
  noOwnRow.PlayerStatDataList = {KillRow(3, "Iron Willow", 9)};
  // The third result has a level id and nothing else: no rewards, no kill rows and no win.
  for (const net::CSFinLevelRes& res : {unknownLevel, noOwnRow, net::CSFinLevelRes{.LevelID = 1011}}) {
    BattleResultUI* window = OpenWindow<BattleResultUI>();
    ASSERT_NE(window, nullptr);
    window->InitUI(res);
    // Checked both before and after the delay: the button must start hidden and still appear when
    // a row could not be found.
    EXPECT_FALSE(driver.Find(PathOf("BattleResultUI", "m_btnClose")).ActiveInHierarchy());
    Wait(BattleResultUI::kCloseBtnDelay);
    EXPECT_TRUE(driver.Find(PathOf("BattleResultUI", "m_btnClose")).ActiveInHierarchy()) << res.LevelID;
    // Closed before the next round, so that each result fills a window opened for it.
    mgr().CloseWindow(BattleResultUI::kName);
    driver.Step(2);
  }
  test::DropChapterTables();
}

// A reward's tips, opened from the report without their close button, close on a tap beside them, and close
// with the report.
TEST_F(BattleResultUITest, ARewardsTipsCloseOnATapBesideThemAndWithTheReport) {
  test::LoadChapterTables();
  BattleResultUI* window = OpenWindow<BattleResultUI>();
  ASSERT_NE(window, nullptr);
  window->InitUI(testing::SampleWin());
  // The rewards are looked up only after this wait, since the search below accepts nothing but an
  // icon that is already active.
  Wait(BattleResultUI::kCloseBtnDelay);
  engine::Node* icon = nullptr;
  for (engine::Transform* child : driver.Find(PathOf("BattleResultUI", "m_rectRewardNode/rewardScroll/m_rectItemRoot"))
                                      .GetTransform()
                                      .Children()) {
    // Keeps the first active child and skips hidden ones, which a tap could not reach.
    if (icon == nullptr && child->GetNode().ActiveInHierarchy()) icon = &child->GetNode();
  }
  ASSERT_NE(icon, nullptr);
  // A tap is a press and a release of pointer 0 at one point, followed by three steps in which a
  // window can open or close.
  const auto tapAt = [&](glm::vec2 point) {
    auto& events = engine::ui::EventSystem::Current();
    events.Pointer(0, engine::ui::PointerPhase::Down, point);
    events.Pointer(0, engine::ui::PointerPhase::Up, point);
    driver.Step(3);
  };
  // Opens the tips through the icon itself, as a player would. It runs twice, because each way of
  // closing needs tips that are open.
  const auto openTips = [&] {
    tapAt(driver.WindowPoint(*icon));
    return mgr().GetWindow<EquipPropertyTipsUI>() != nullptr;
  };
  ASSERT_TRUE(openTips());
  driver.Screenshot("battle-result-reward-tips");
  driver.Tap(PathOf("EquipPropertyTipsUI", "tapAway"));  // the screen's centre, below the panel
  driver.Step(3);
  EXPECT_EQ(mgr().GetWindow<EquipPropertyTipsUI>(), nullptr) << "a tap beside the tips";
  ASSERT_TRUE(openTips());
  // Only the report is closed here; the tips have to follow without a call of their own.
  mgr().CloseWindow(BattleResultUI::kName);
  driver.Step(3);
  EXPECT_EQ(mgr().GetWindow<EquipPropertyTipsUI>(), nullptr) << "the report closed";
  test::DropChapterTables();
}

// The stage line names a road level by its difficulty, chapter and place, and a mode's level by its chapter.
// A loss keeps what it gathered and shows it; one that gathered nothing says so in its frame, leaving no gap.
TEST_F(BattleResultUITest, ALossShowsTheGoldItKeptOrSaysItEarnedNothing) {
  test::LoadChapterTables();
  net::CSFinLevelRes keptGold = testing::SampleWin(false);
  // Relies on SampleWin adding the gold first: cutting the list to one entry leaves the 120 gold
  // and drops the item and the experience.
  keptGold.BootyList.AwardItem.resize(1);  // the gold gathered
  net::CSFinLevelRes nothing = testing::SampleWin(false);
  nothing.BootyList.AwardItem.clear();
  for (const auto& [res, kept] : {std::pair{keptGold, true}, std::pair{nothing, false}}) {
    BattleResultUI* window = OpenWindow<BattleResultUI>();
    ASSERT_NE(window, nullptr);
    window->InitUI(res);
    Wait(BattleResultUI::kCloseBtnDelay);
    // The reward frame stays up in both cases; only the line inside it depends on whether the list
    // of awards is empty.
    EXPECT_TRUE(driver.Find(PathOf("BattleResultUI", "m_rectRewardNode")).ActiveInHierarchy()) << kept;
    const std::string none = PathOf("BattleResultUI", "m_rectRewardNode/m_textNoReward");
    EXPECT_EQ(driver.Find(none).ActiveInHierarchy(), !kept);
    EXPECT_EQ(driver.Find(none).GetComponent<engine::ui::Text>()->GetText(), "Nothing earned this battle");
    if (!kept) driver.Screenshot("battle-result-lost-empty");
    mgr().CloseWindow(BattleResultUI::kName);
    driver.Step(2);
  }
  test::DropChapterTables();
}

TEST_F(BattleResultUITest, TheStageLineNamesRoadLevelsByNumberAndModesByTheirChapter) {
  {
    // The rows are a source only while this scope lasts, so the manager has to read them before
    // the block ends.
    lumo::test::SourceScope tables;
    tables.Put(std::vector<ResDef::LevelBaseConfig>{{.LevelID = 2023, .ChapterID = 202, .Sort = 3},
                                                    {.LevelID = 3023, .ChapterID = 302, .Sort = 3},
                                                    {.LevelID = 9401, .ChapterID = 9400, .Sort = 1},
                                                    {.LevelID = 4401, .ChapterID = 4400, .Sort = 1}});
    // The first two chapters differ only in Difficult, which turns "Normal" into "Elite"; "2-3" is
    // ChapterNum 2 and the level's Sort 3. Chapters of type 8 and 4 have a number as well, yet the
    // line shows their Name.
    tables.Put(std::vector<ResDef::ChapterConfig>{
        {.ChapterID = 202, .Difficult = 1, .ChapterType = 1, .ChapterNum = 2},
        {.ChapterID = 302, .Difficult = 2, .ChapterType = 1, .ChapterNum = 2},
        {.ChapterID = 9400, .Difficult = 1, .ChapterType = 8, .ChapterNum = 1, .Name = "God tree"},
        {.ChapterID = 4400, .Difficult = 1, .ChapterType = 4, .ChapterNum = 1, .Name = "Hell trial"}});
    // A new manager forgets what it read before. The two lookups of id 0 are there for their side
    // effect: they make it read the level and the chapter rows now, while the source above still
    // stands.
    LevelCfgMgr::Instance() = LevelCfgMgr();
    LevelCfgMgr::Instance().GetLevelCfg(0);
    LevelCfgMgr::Instance().GetChapterCfg(0);
  }
  for (auto [level, stage] : {std::pair{2023u, "Normal 2-3"}, std::pair{3023u, "Elite 2-3"},
                              std::pair{9401u, "God tree"}, std::pair{4401u, "Hell trial"}}) {
    BattleResultUI* window = OpenWindow<BattleResultUI>();
    ASSERT_NE(window, nullptr);
    net::CSFinLevelRes res = testing::SampleWin();
    // The sample's own level, 1011, has no row in these tables, so each case sets its level before
    // the window is filled.
    res.LevelID = level;
    window->InitUI(res);
    EXPECT_EQ(
        driver.Find(PathOf("BattleResultUI", "m_tongGuanAni/m_textStage")).GetComponent<engine::ui::Text>()->GetText(),
        stage)
        << level;
    mgr().CloseWindow(BattleResultUI::kName);
    driver.Step(2);
  }
  test::DropChapterTables();
}

TEST_F(BattleResultUITest, TheReliveCountdownStandsWhileTheQuickBuyWindowIsOpen) {
  ReliveUI* window = OpenWindow<ReliveUI>();
  ASSERT_NE(window, nullptr);
  // Starts the countdown at 10. Wait adds two steps to the sixty of each second, so a tick that
  // falls due at the end of the wait has happened by the time it is read.
  window->Init();
  EXPECT_EQ(window->TotalCntDown(), 10);
  Wait(1);
  EXPECT_EQ(window->TotalCntDown(), 9);
  // The quick-buy window itself is not opened; its show and close events are enough to hold and
  // release the countdown. Three seconds would otherwise take it from 9 to 6.
  GameEvent::Get<IShopUI>()->OnQuickBuyUIShow();
  Wait(3);
  EXPECT_EQ(window->TotalCntDown(), 9);
  GameEvent::Get<IShopUI>()->OnQuickBuyUIClose();
  // The count goes on from 9 to 8; closing the quick-buy window neither restarts it nor takes off
  // the seconds that were held.
  Wait(1);
  EXPECT_EQ(window->TotalCntDown(), 8);
  mgr().CloseWindow(ReliveUI::kName);
  driver.Step(2);
}

// A learnt skill's row in the pause window shows a star for each of its levels.
TEST_F(BattleResultUITest, APauseRowShowsAStarForEachLevelOfItsSkill) {
  PauseUI* window = OpenWindow<PauseUI>();
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(window->AttackItems().empty());
  // The row belongs to the window, so the reference holds only while the window is open.
  PauseUISkillItem& row = *window->AttackItems()[0];
  ResDef::RandomSkillLibraryConfig skill{};
  skill.ID = 10;
  // This level is what the star count at the end must match.
  skill.Level = 2;
  skill.FuncType = 1;
  skill.ClasifyType = 1;
  skill.SkillID = 6201;
  row.ShowRow(&skill);
  driver.Step(2);
  const engine::Transform& stars = row.Require("m_tfStarRoot").GetTransform();
  int shown = 0;
  for (size_t i = 0; i < stars.ChildCount(); ++i) {
    engine::Node& star = stars.GetChild(i)->GetNode();
    // The root may hold more stars than the skill has levels; those that are not active do not
    // count.
    if (!star.ActiveInHierarchy()) continue;
    ++shown;
    const auto* image = star.GetComponent<engine::ui::Image>();
    // An active node without a sprite would be counted but leave nothing to see, so the sprite is
    // checked too.
    EXPECT_TRUE(image != nullptr && image->GetSprite() != nullptr) << "a star that draws";
  }
  EXPECT_EQ(shown, 2);
  EXPECT_NE(driver.Screenshot("pause-row", {750, 1334}), nullptr);
  mgr().CloseWindow(PauseUI::kName);
  driver.Step(2);
}

// Keeps each request in the order it arrives, as id and kind, so that the test can compare all its
// clicks at once.
struct DetailsAsked : lumo::Tracked {
  std::vector<std::pair<uint32_t, uint32_t>> asked;
  void OnDetails(uint32_t id, uint32_t type) { asked.emplace_back(id, type); }
};

// The info button asks the details of the id the row shows, under that id's kind: a super weapon's row carries
// its skill and its buff, and names the skill.
TEST_F(BattleResultUITest, APauseRowAsksTheDetailsOfTheIdItShowsUnderThatIdsKind) {
  PauseUI* window = OpenWindow<PauseUI>();
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(window->AttackItems().empty());
  DetailsAsked log;
  GameEvent::AddListener(ISkillMapUI_Event::ShowSkillMapDetailsUI.Id(), &log, &DetailsAsked::OnDetails);
  PauseUISkillItem& row = *window->AttackItems()[0];
  // A 0 means that the row has no such id. A skill is asked for under kind 1 and a buff under kind
  // 2; the last case has both, 6231 and 2204, and must ask for the skill.
  const struct {
    int32_t skill, buff;
    std::pair<uint32_t, uint32_t> asked;
  } cases[] = {{6201, 0, {6201, 1}}, {0, 2201, {2201, 2}}, {6231, 2204, {6231, 1}}};
  for (const auto& c : cases) {
    ResDef::RandomSkillLibraryConfig skill{};
    skill.ID = 17;
    skill.Level = 1;
    // Follows the skill alone: the row with both ids gets 1 like a plain skill, and only the row
    // with just a buff gets 3.
    skill.FuncType = c.skill > 0 ? 1 : 3;
    skill.ClasifyType = 1;
    skill.SkillID = c.skill;
    skill.BuffID = c.buff;
    // ShowRow comes before the click, which asks about the row shown last. One row object serves
    // all three cases, so an id kept from the case before would show up in the log.
    row.ShowRow(&skill);
    row.OnClickInfoBtn();
  }
  using Asked = std::pair<uint32_t, uint32_t>;
  // Comparing the whole list also proves that each click asked exactly once.
  EXPECT_EQ(log.asked, (std::vector<Asked>{cases[0].asked, cases[1].asked, cases[2].asked}));
  mgr().CloseWindow(PauseUI::kName);
  driver.Step(2);
}

}  // namespace
}  // namespace LumoGame
