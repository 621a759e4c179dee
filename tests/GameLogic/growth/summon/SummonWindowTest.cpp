// The summon window's pages over the sample summons: what a data push redraws, and the fight list's slots.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../framework/ui/ScreenPixels.h"
#include "../../framework/ui/UITestSupport.h"
#include "../../framework/ui/UITextChecks.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/summon/SummonAttrDetailUI.h"
#include "GameLogic/growth/summon/SummonDataMgr.h"
#include "GameLogic/growth/summon/SummonFightUI.h"
#include "GameLogic/growth/summon/SummonUI.h"
#include "SummonSamples.h"

namespace LumoGame {
namespace {

// The first active node of that name under `root`, in child order.
engine::Node* FindActive(engine::Node& root, std::string_view name) {
  if (!root.ActiveSelf()) return nullptr;
  if (root.Name() == name) return &root;
  auto& transform = root.GetTransform();
  for (size_t i = 0; i < transform.ChildCount(); ++i) {
    if (engine::Node* found = FindActive(transform.GetChild(i)->GetNode(), name)) return found;
  }
  return nullptr;
}

std::string TextOf(engine::Node& root, std::string_view name) {
  engine::Node* node = FindActive(root, name);
  auto* text = node == nullptr ? nullptr : node->GetComponent<engine::ui::Text>();
  return text == nullptr ? "<none>" : text->GetText();
}

class SummonWindowTest : public testing::UITest {
 protected:
  void Open(EnumSummonUITabType tab) {
    testing::FillSummonSamples();
    mgr().ShowWindowAsync<SummonUI>([tab](SummonUI* window) { window->Init(tab); });
    driver.Step(6);
    ASSERT_NE(mgr().GetWindow<SummonUI>(), nullptr);
  }
  void TearDown() override {
    SummonDataMgr::Instance().OnRoleLogout();
    DropCurPlayerData();
  }
};

// The help button beside the summon's name reads as one that can be pressed.
TEST_F(SummonWindowTest, TheHelpButtonBesideTheNameReads) {
  Open(EnumSummonUITabType::TYPE_BASE_INFO);
  driver.Step(6);
  const auto shot = driver.Screenshot("summon-help");
  testing::ExpectTheLabelReadsOnItsFace(*shot, *mgr().GetWindow<SummonUI>()->gameObject()->FindByName("m_btnHelp"));
}

TEST_F(SummonWindowTest, ASkillRowShownAtItsLastLevelTakesTheLevelUpLabelBackWhenReused) {
  Open(EnumSummonUITabType::TYPE_SKILL);
  engine::Node& skills = driver.Find(PathOf("SummonUI", "m_rectContainer/m_tfPageRoot/m_goSkillPage"));
  EXPECT_EQ(TextOf(skills, "m_textName"), "Thunder Coil(Lv.3)");
  EXPECT_EQ(TextOf(skills, "m_textBtnName"), "Max level");

  // The same row now shows the skill at its first level.
  auto entry = net::CSSummonEntry{.SummonID = 1, .Level = 3, .SkillList = {{.SkillType = 1, .Level = 1}}};
  SummonDataMgr::Instance().UpdateSummonData({.IsAll = 1, .SummonList = {entry}});
  driver.Step(2);
  EXPECT_EQ(TextOf(skills, "m_textName"), "Thunder Coil(Lv.1)");
  EXPECT_EQ(TextOf(skills, "m_textBtnName"), "Level up");
}

TEST_F(SummonWindowTest, TheBasePageOffersFreeingForAnUnownedSummonAndLevellingForAnOwnedOne) {
  Open(EnumSummonUITabType::TYPE_BASE_INFO);
  const std::string page = "m_rectContainer/m_tfPageRoot/m_goBaseInfoPage/m_rectBtnLayout/";
  EXPECT_TRUE(driver.Find(PathOf("SummonUI", page + "m_btnStrenthen")).ActiveInHierarchy());
  EXPECT_FALSE(driver.Find(PathOf("SummonUI", page + "m_btnActivate")).ActiveSelf());
  EXPECT_EQ(driver.Find(PathOf("SummonUI", "m_rectContainer/m_textName")).GetComponent<engine::ui::Text>()->GetText(),
            "Azure Dragon Lv.3");

  SummonDataMgr::Instance().UpdateSummonData({.IsAll = 1});
  driver.Step(2);
  EXPECT_FALSE(driver.Find(PathOf("SummonUI", page + "m_btnStrenthen")).ActiveSelf());
  EXPECT_TRUE(driver.Find(PathOf("SummonUI", page + "m_btnActivate")).ActiveInHierarchy());
  // An unowned summon shows its plain name and its first level's first attribute as the fight value.
  EXPECT_EQ(driver.Find(PathOf("SummonUI", "m_rectContainer/m_textName")).GetComponent<engine::ui::Text>()->GetText(),
            "Azure Dragon");
  EXPECT_EQ(driver.Find(PathOf("SummonUI", "m_rectContainer/m_textPower")).GetComponent<engine::ui::Text>()->GetText(),
            "160");
}

TEST_F(SummonWindowTest, TheFightListShowsHeldOpenAndLockedSlotsAndClosesOnItsPush) {
  testing::FillSummonSamples();
  mgr().ShowWindowAsync<SummonFightUI>([](SummonFightUI* window) { window->Init(2); });
  driver.Step(6);
  engine::Node& grid = driver.Find(PathOf("SummonFightUI", "m_scrollView/m_goContent/m_rectSpiritItem"));
  auto& slots = grid.GetTransform();
  ASSERT_EQ(slots.ChildCount(), 5u);  // the hidden row template and four slots
  auto shown = [&](size_t slot, const char* node) {
    return FindActive(slots.GetChild(slot + 1)->GetNode(), node) != nullptr;
  };
  EXPECT_TRUE(shown(0, "m_goFight"));     // the dragon
  EXPECT_TRUE(shown(1, "m_goNotFight"));  // open at level 1
  EXPECT_TRUE(shown(2, "m_goNotFight"));  // opens at level 10; the role is 12
  EXPECT_TRUE(shown(3, "m_goLock"));      // level 20
  EXPECT_EQ(TextOf(slots.GetChild(4)->GetNode(), "m_textUnlockTip"), "Opens at Lv.20");

  SummonDataMgr::Instance().UpdateSummonFightData({.FightList = {1, 2}});
  driver.Step(2);
  EXPECT_EQ(mgr().GetWindow<SummonFightUI>(), nullptr);
}

TEST_F(SummonWindowTest, TheModelViewShowsTheSelectedSummonsModelSizedByItsRowAndDragsTurnIt) {
  Open(EnumSummonUITabType::TYPE_BASE_INFO);
  SummonUI* window = mgr().GetWindow<SummonUI>();
  UIActorWidget* view = window->SummonModelWidget();
  ASSERT_NE(view, nullptr);
  driver.Step(2);
  engine::Node* body = view->GetModelGo(ModelType::MainModelType);
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->ActiveInHierarchy());
  const ResDef::ModelConfig* row = ActorConfigs::GetModelConfig(SummonUI::ModelIdOf(1));
  ASSERT_NE(row, nullptr);
  EXPECT_FLOAT_EQ(view->GoModelRootTrans()->LocalScale().x, row->UIScale * 200);

  const engine::Vec3 before = view->GoModelTrans()->Forward();
  driver.Drag(PathOf("SummonUI", "m_rectContainer/m_tfModel"), glm::vec2(-30, 0));
  EXPECT_NE(view->GoModelTrans()->Forward(), before);
}

// The shown rows of a grid as "name value".
std::vector<std::string> GridRows(UIWindow& window, std::string_view grid) {
  std::vector<std::string> rows;
  engine::Transform& list = window.Require(grid).GetTransform();
  for (size_t i = 0; i < list.ChildCount(); ++i) {
    engine::Node& row = list.GetChild(i)->GetNode();
    if (row.ActiveSelf()) rows.push_back(TextOf(row, "m_textName") + " " + TextOf(row, "m_textValue"));
  }
  return rows;
}

TEST_F(SummonWindowTest, TheAttributeTotalMergesTheAwakeningsShareWithTheLevelRowsOfTheSameAttribute) {
  testing::FillSummonSamples();
  mgr().ShowWindowAsync<SummonAttrDetailUI>([](SummonAttrDetailUI* window) { window->RefreshCurSummonInfo(1); });
  driver.Step(4);
  SummonAttrDetailUI* window = mgr().GetWindow<SummonAttrDetailUI>();
  ASSERT_NE(window, nullptr);
  // Level 3 (280 attack, 140 guard), the furnace (40, 20) and the first awakening at level 2 (80, 40): one row each.
  EXPECT_EQ(GridRows(*window, "m_gridAllAttr"),
            (std::vector<std::string>{"Attack 400", "Guard 200", "Critical chance 3.00 %", "Armour 10"}));
}

// The base and furnace pages lay their rows out once, a frame after a change, not on every frame after it.
TEST_F(SummonWindowTest, ThePagesLayTheirRowsOutOnceAndLeaveNoTimerRunning) {
  GameTimerMgr& timers = GameTimerMgr::Instance();
  for (auto tab : {EnumSummonUITabType::TYPE_BASE_INFO, EnumSummonUITabType::TYPE_FAIRT_FURNACE}) {
    SCOPED_TRACE(static_cast<int>(tab));
    Open(tab);
    SummonDataMgr::Instance().UpdateSummonData({.IsAll = 1, .SummonList = {{.SummonID = 1, .Level = 2}}});
    driver.Step(3);
    const int32_t open = timers.GetAllLoopTimerCount();
    mgr().CloseWindow<SummonUI>();
    driver.Step(2);
    // What may repeat while the window idles is its currency bar's stamina countdown, while stamina recovers.
    EXPECT_LE(open - timers.GetAllLoopTimerCount(), 1);
  }
}

// Both sections of the base page, the summon's attributes and its bonus to the role, show whole without a scroll,
// above the cost line.
TEST_F(SummonWindowTest, TheBasePageShowsBothAttributeSectionsWholeAboveItsCostLine) {
  Open(EnumSummonUITabType::TYPE_BASE_INFO);
  driver.Step(4);
  for (engine::ui::Canvas* canvas : engine::ui::Canvas::SortingCanvases()) canvas->Prepare(true);
  engine::Node& page = driver.Find(PathOf("SummonUI", "m_rectContainer/m_tfPageRoot/m_goBaseInfoPage"));
  auto rectOf = [](engine::Node& node) { return engine::ui::RectTransform::Of(node).WorldRect(); };
  const engine::Rect view = rectOf(*page.FindByName("m_rectLayout"));
  const engine::Rect cost = rectOf(*page.FindByName("m_itemCostNode"));
  EXPECT_GE(view.y, cost.y + cost.h) << "the list stands above the cost line";
  size_t rows = 0;
  for (const char* section : {"m_vlayAttr", "m_vlayAdd"}) {
    engine::Node* group = page.FindByName(section);
    ASSERT_NE(group, nullptr) << section;
    for (engine::ui::Text* text : group->GetComponentsInChildren<engine::ui::Text>(false)) {
      if (!text->GetNode().ActiveInHierarchy() || text->GetText().empty()) continue;
      const engine::Rect shown = rectOf(text->GetNode());
      EXPECT_TRUE(testing::RectHolds(view, shown)) << section << ": " << text->GetText() << " below the fold";
      rows += text->GetNode().Name() == "m_textName" ? 1 : 0;
    }
  }
  EXPECT_GE(rows, 4u) << "rows of both sections";
}

}  // namespace
}  // namespace LumoGame
