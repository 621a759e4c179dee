// Level 1011 in the real client against the development server: the battle HUD opens, a skill button casts its
// skill, the stick and the keyboard move the hero, and hits float damage numbers that go back to their pool.

#include <gtest/gtest.h>

#include "BattleCore/actors/ActorEntity.h"
#include "Engine/input/Input.h"
#include "Engine/scene/Node.h"
#include "Engine/window/Screen.h"
#include "GameLogic/battle/core/BattleCoreSys.h"
#include "GameLogic/battle/core/BattleSys.h"
#include "GameLogic/battle/level/LevelMgr.h"
#include "GameLogic/battleui/BattleMainUI.h"
#include "GameLogic/battleui/BattleSkillItem.h"
#include "GameLogic/battleui/DamageTips.h"
#include "GameLogic/battleui/TouchMove.h"
#include "GameLogic/core/GameMemPool.h"
#include "GameLogic/home/GameMainUI.h"
#include "GameLogic/home/level/MainLevelPage.h"
#include "GameLogic/testing/GameFixture.h"
#include "GameLogic/ui/UIManager.h"
#include "GameLogic/ui/UISys.h"

namespace LumoGame::testing {
namespace {

std::string PathIn(const UIWindow& window, const engine::Node& node) {
  std::string path = node.Name();
  for (engine::Transform* up = node.GetTransform().Parent(); up != nullptr && &up->GetNode() != window.gameObject();
       up = up->Parent()) {
    path = up->GetNode().Name() + "/" + path;
  }
  return window.name() + "/" + path;
}

BattleCore::ActorEntity* Hero() { return BattleCoreSys::Instance().GetCurrCtrlEntity(); }

glm::vec2 HeroXZ() {
  const auto& pos = Hero()->Position();
  return {pos.x.AsFloat(), pos.z.AsFloat()};
}

void EnterLevel1011(Game& game) {
  game.Start();
  game.Authenticate("hud-player", "bamboo-gate");
  game.ChooseWorld("Loopback");
  game.Tap("MainLoginUI/m_rectContainer/userPrivcy/UsePrivcyNode/Toggle/m_toggleUserPrivacy");
  game.Tap("MainLoginUI/m_rectContainer/m_btnStart");
  game.WaitForText("InputRoleNameUI/m_rectContainer/m_inputName/m_textValue", "Lin Feng");
  game.TapText("Create");
  game.SkipOpeningStoryAndBattle();
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<GameMainUI>(); }, "the home window");
  game.Step(30);
  GameMainUI* home = UISys::Mgr().GetWindow<GameMainUI>();
  auto* page = dynamic_cast<MainLevelPage*>(home->GetChildPage(BtnChallenge));
  ASSERT_NE(page, nullptr);
  game.Tap(PathIn(*home, *page->gameObject()) + "/TopLayer/m_btnEnter");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<BattleMainUI>(); }, "the battle HUD");
  game.WaitFor([] { return Hero() != nullptr && BattleSys::Instance().IsLevelLoaded(); }, "the hero in level 1011");
}

TEST_F(GameTest, TheBattleHudCastsSkillsMovesTheHeroAndFloatsDamageNumbers) {
  EnterLevel1011(game);
  if (HasFatalFailure()) return;
  BattleMainUI* hud = UISys::Mgr().GetWindow<BattleMainUI>();
  ASSERT_NE(hud->LeftSkill(), nullptr);
  game.WaitFor([&] { return hud->LeftSkill()->SkillID() == 4511; }, "the left button showing the equipped skill");
  EXPECT_EQ(hud->RightSkill()->SkillID(), 4512);
  EXPECT_TRUE(game.Shown("BattleMainUI/m_rectContainer/m_goSkillNode"));

  // A tap on the left button casts its skill: the kernel puts it in cooldown and the button counts down.
  game.Tap(PathIn(*hud, *hud->LeftSkill()->gameObject()));
  game.WaitFor([] { return Hero()->IsSkillInCD(4511); }, "the left skill in cooldown");
  game.WaitFor([&] { return hud->LeftSkill()->CdLeftTime() > 0; }, "the cooldown sweep");
  game.Screenshot("game-battle-hud");

  // A drag up the stick area moves the hero; lifting the finger stops it.
  const glm::ivec2 screen = engine::Screen::Size();
  const glm::vec2 start(screen.x * 0.3f, screen.y * 0.25f);  // pixels, y up: the lower left of the screen
  const glm::vec2 before = HeroXZ();
  engine::Input::OnMouseButton(0, true, start);
  game.Step(2);
  engine::Input::OnMouseMove(start + glm::vec2(0, screen.y * 0.08f));
  game.WaitFor([&] { return hud->Stick()->IsPressed() && hud->Stick()->ScreenDir().y > 0; }, "the stick held up");
  game.Step(30);
  engine::Input::OnMouseButton(0, false, start + glm::vec2(0, screen.y * 0.08f));
  game.Step(2);
  EXPECT_FALSE(hud->Stick()->IsPressed());
  EXPECT_GT(glm::distance(HeroXZ(), before), 0.1f);

  // The keyboard steers as well.
  const glm::vec2 keyed = HeroXZ();
  engine::Input::OnKey(engine::KeyCode::D, true);
  game.Step(30);
  EXPECT_TRUE(hud->Stick()->KeyControl());
  engine::Input::OnKey(engine::KeyCode::D, false);
  game.Step(2);
  EXPECT_FALSE(hud->Stick()->KeyControl());
  EXPECT_GT(glm::distance(HeroXZ(), keyed), 0.1f);

  // Fighting the first wave floats numbers over the monsters, and each goes back to the pool after a second.
  game.WaitFor(
      [&] {
        if (!Hero()->IsSkillInCD(4511)) hud->LeftSkill()->OnClickSkillItem();
        return DamgeTipsCtrl::GetTipsNum() > 0;
      },
      "a damage number", 6000);
  game.Screenshot("game-battle-damage");
  const size_t freeBefore = GameMemPool<DamageTips>::Instance().FreeCount();
  game.WaitFor([] { return GameMemPool<DamageTips>::Instance().FreeCount() > 0; }, "a number back in its pool", 600);
  EXPECT_GE(GameMemPool<DamageTips>::Instance().FreeCount(), freeBefore);
  EXPECT_LE(DamgeTipsCtrl::GetTipsNum(), DamageTips::MaxTipsNum());
}

}  // namespace
}  // namespace LumoGame::testing
