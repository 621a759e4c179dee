// Level 1011 in the real client against the development server: the battle HUD opens, a skill button sends its
// skill, the stick and the keyboard steer the hero, hits float damage numbers that go back to their pool, and the
// mysterious lady's shop sells in battle.

#include <gtest/gtest.h>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/skills/SkillImpact.h"
#include "Engine/input/Input.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Engine/window/Screen.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/combat/battleui/BattleSkillItem.h"
#include "GameLogic/combat/battleui/DamageTips.h"
#include "GameLogic/combat/battleui/MysteriousLadyBossUI.h"
#include "GameLogic/combat/battleui/TouchMove.h"
#include "GameLogic/combat/skilloffer/SkillItem.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/console/GMPanel.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameMemPool.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/input/InPutSys.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/level/LevelPagePath.h"
#include "GameLogic/homeroad/home/level/MainLevelPage.h"

namespace LumoGame::testing {
namespace {

BattleCore::ActorEntity* Hero() { return BattleCoreSys::Instance().GetCurrCtrlEntity(); }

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
  // With the ultimate-skill show switched off, every cast is announced to the HUD as soon as it is sent.
  ClientSaveData::Instance().GetSaveData<SystemSaveJueJiData>().JueJiVibrateOff = 0;
  game.Tap(PathIn(*home, *page->gameObject()) + "/TopLayer/m_btnEnter");
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<BattleMainUI>(); }, "the battle HUD");
  game.WaitFor([] { return Hero() != nullptr && BattleSys::Instance().IsLevelLoaded(); }, "the hero in level 1011");
}

// The cast skill's banner slides in from the right and stays a moment wholly on the screen, where its holder
// stands, before it slides out to the left.
void ExpectTheSkillBannerToStopWholeOnTheScreen(Game& game, BattleMainUI& hud) {
  const engine::Node* holder = hud.gameObject()->FindByName("m_goUniqueSkillShow");
  const engine::Node* plate = holder != nullptr ? holder->FindByName("plate") : nullptr;
  ASSERT_NE(plate, nullptr);
  const auto corners = [](const engine::Node& node) {
    return node.GetComponent<engine::ui::RectTransform>()->WorldCorners();
  };
  const auto screen = corners(*hud.gameObject());
  // Resting: the same place for a few frames, not parked off the screen.
  int still = 0;
  float lastX = 0;
  game.WaitFor(
      [&] {
        const float x = corners(*plate)[0].x;
        still = x == lastX && x < screen[2].x + 500 ? still + 1 : 0;
        lastX = x;
        return still >= 5;
      },
      "the skill banner at rest");
  const auto shown = corners(*plate);
  game.Screenshot("game-battle-skill-banner");
  EXPECT_GE(shown[0].x, screen[0].x);
  EXPECT_LE(shown[2].x, screen[2].x);
  EXPECT_GE(shown[0].y, screen[0].y);
  EXPECT_LE(shown[2].y, screen[2].y);
  EXPECT_NEAR((shown[0].x + shown[2].x) / 2, holder->GetTransform().Position().x, 1.0f);
}

// The console's battle switch, as a developer flips it on the desktop: the console (F1), then the quick button of
// that label, which closes the console.
void FlipBattleGmSwitch(Game& game, std::string_view label) {
  GameEvent::Get<ICommUI>()->ShowGmPannel();
  game.WaitForNode("GMPanel/center/InputText");
  game.Step(5);
  game.TapText(label);
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<GMPanel>(); }, "the console closed");
}

TEST_F(GameTest, TheBattleHudCastsSkillsSteersTheHeroAndFloatsDamageNumbers) {
  EnterLevel1011(game);
  if (HasFatalFailure()) return;
  BattleMainUI* hud = UISys::Mgr().GetWindow<BattleMainUI>();
  ASSERT_NE(hud->LeftSkill(), nullptr);
  game.WaitFor([&] { return hud->LeftSkill()->SkillID() == 4511; }, "the left button showing the equipped skill");
  EXPECT_EQ(hud->RightSkill()->SkillID(), 4512);
  EXPECT_TRUE(game.Shown("BattleMainUI/m_rectContainer/m_goSkillNode"));
  EXPECT_TRUE(game.Shown("BattleMainUI/m_rectContainer/m_goProgress")) << "a road level counts towards its last wave";
  // The hero brings the role's MP pool into the battle, and the bar reads against it.
  const engine::ui::Text* mp = hud->gameObject()->FindByName("m_textMp")->GetComponent<engine::ui::Text>();
  game.WaitFor([&] { return mp->GetText().ends_with("/100"); }, "the MP bar read against the role's 100");

  // A tap on the left button sends its skill to the battle as the hero's skill command.
  std::vector<uint32_t> cast;
  AddEventListener(IBattleLogic_Event::AddQueueJueJiSkillId, &game, [&cast](uint32_t skill) { cast.push_back(skill); });
  game.Tap(PathIn(*hud, *hud->LeftSkill()->gameObject()));
  game.WaitFor([&] { return !cast.empty(); }, "the left skill cast");
  EXPECT_EQ(cast.front(), 4511u);
  ExpectTheSkillBannerToStopWholeOnTheScreen(game, *hud);
  game.Screenshot("game-battle-hud");

  // A drag up the stick area steers the hero forward; lifting the finger stops it.
  const glm::ivec2 screen = engine::Screen::Size();
  const glm::vec2 start(screen.x * 0.3f, screen.y * 0.25f);  // pixels, y up: the lower left of the screen
  // The mouse is the desktop's finger 0; the press reaches the UI as the window's pointer event of that finger.
  engine::Input::OnMouseButton(0, true, start);
  engine::ui::EventSystem::Current().Pointer(0, engine::ui::PointerPhase::Down, {start.x, screen.y - start.y});
  game.Step(2);

  engine::Input::OnMouseMove(start + glm::vec2(0, screen.y * 0.08f));
  game.Step(3);
  game.WaitFor([&] { return hud->Stick()->IsPressed() && hud->Stick()->ScreenDir().y > 0; }, "the stick held up");
  std::optional<engine::Vec2> dir = InPutSys::Instance().TryGetManualMoveScreenDir();
  ASSERT_TRUE(dir.has_value()) << "the input system reads the stick's direction";
  EXPECT_GT(dir->y, 0);
  EXPECT_FLOAT_EQ(dir->x, 0) << "a straight drag stays inside the sideways dead zone";
  game.Step(30);
  engine::Input::OnMouseButton(0, false, start + glm::vec2(0, screen.y * 0.08f));
  engine::ui::EventSystem::Current().Pointer(0, engine::ui::PointerPhase::Up,
                                             {start.x, screen.y - start.y - screen.y * 0.08f});
  game.Step(2);
  EXPECT_FALSE(hud->Stick()->IsPressed());
  EXPECT_FALSE(InPutSys::Instance().TryGetManualMoveScreenDir().has_value()) << "lifting the finger stops the hero";

  // The keyboard steers as well.
  engine::Input::OnKey(engine::KeyCode::D, true);
  game.Step(30);
  EXPECT_TRUE(hud->Stick()->KeyControl());
  dir = InPutSys::Instance().TryGetManualMoveScreenDir();
  ASSERT_TRUE(dir.has_value());
  EXPECT_EQ(*dir, engine::Vec2(1, 0));
  engine::Input::OnKey(engine::KeyCode::D, false);
  game.Step(2);
  EXPECT_FALSE(hud->Stick()->KeyControl());
  EXPECT_FALSE(InPutSys::Instance().TryGetManualMoveScreenDir().has_value());

  // A hit on a monster of the wave floats its number over it; a second later the number is back in the pool,
  // and the next hit reuses it.
  GameActor* monster = nullptr;
  game.WaitFor(
      [&] {
        for (GameActor* actor : ActorManager::Instance().GetAllActor()) {
          if (actor != nullptr && !actor->IsCtrlActor() && actor->GetActorType() == ActorType::eMonster)
            monster = actor;
        }
        return monster != nullptr;
      },
      "a monster of the first wave", 3000);
  // A player of the desktop build does not see the developer's line; the console's battle switch shows it at
  // once, counting the live monsters as they come and go, and hides it again.
  constexpr const char* kDebugLine = "BattleMainUI/m_rectContainer/m_goDebug";
  EXPECT_FALSE(game.Shown(kDebugLine));
  FlipBattleGmSwitch(game, "Show battle GM");
  EXPECT_TRUE(game.Shown(kDebugLine));
  int32_t own = 0;
  const int32_t live = ActorManager::Instance().GetCurMonsterCount(own);
  EXPECT_GT(live, 0);
  EXPECT_EQ(hud->Require("m_textDebug").GetComponent<engine::ui::Text>()->GetText(),
            "MonsterNum:" + std::to_string(live) + "\nSelf MonsterNum:" + std::to_string(own) + "\n");
  FlipBattleGmSwitch(game, "Hide battle GM");
  EXPECT_FALSE(game.Shown(kDebugLine));
  BattleCore::DamageInfo hit;
  hit.damage = 128;
  hit.isCrit = true;
  hit.m_casterAtk = BattleCore::FP(100);
  // The numbers of the skills cast above go first.
  game.WaitFor([] { return DamgeTipsCtrl::GetTipsNum() == 0; }, "the skills' numbers gone", 600);
  DamageTips::CreateDamageTips(monster, hit, 0);
  ASSERT_EQ(DamgeTipsCtrl::GetTipsNum(), 1);
  EXPECT_EQ(DamgeTipsCtrl::Last(monster)->Text()->GetText(), "128");
  game.Step(10);
  game.Screenshot("game-battle-damage");
  game.WaitFor([] { return DamgeTipsCtrl::GetTipsNum() == 0; }, "the number gone after a second", 600);
  const size_t pooled = GameMemPool<DamageTips>::Instance().FreeCount();
  EXPECT_GE(pooled, 1u);
  DamageTips::CreateDamageTips(monster, hit, 0);
  EXPECT_EQ(GameMemPool<DamageTips>::Instance().FreeCount(), pooled - 1);
}

// The mysterious lady's shop pauses the battle, sells each of her goods once for gold, and closes, letting the
// battle go on, once both are bought.
TEST_F(GameTest, TheLadysShopSellsEachGoodOnceAndLetsTheBattleGoOnWhenSoldOut) {
  EnterLevel1011(game);
  if (HasFatalFailure()) return;
  if (auto* ui = GameEvent::Get<IBattleUI>()) ui->ShowMysteriousLadyBossUI(1, 1, {32});
  game.WaitFor([] { return UISys::Mgr().CheckWindowValid<MysteriousLadyBossUI>(); }, "the lady's shop");
  game.Step(20);
  MysteriousLadyBossUI* shop = UISys::Mgr().GetWindow<MysteriousLadyBossUI>();
  ASSERT_EQ(shop->Cells().size(), 2u) << "the empty middle offer is not shown";
  EXPECT_TRUE(BattleSys::Instance().IsPause());
  game.Screenshot("game-battle-lady-shop");

  const uint32_t gold = CurPlayerData()->Gold;
  game.TapText("Sect token");
  game.WaitFor([] { return ShopDataMgr::Instance().CheckHasBuyByIndex(0); }, "the token bought");
  game.WaitFor([&] { return CurPlayerData()->Gold == gold - 100; }, "the token's price paid");
  EXPECT_EQ(ActorHelper::GetItemNum(1002), 1u);

  // A second tap on a sold offer asks the server nothing.
  game.TapText("Sect token");
  game.Step(30);
  EXPECT_EQ(CurPlayerData()->Gold, gold - 100);
  EXPECT_TRUE(UISys::Mgr().CheckWindowValid<MysteriousLadyBossUI>());

  game.TapText("Healing pill");
  game.WaitFor([] { return !UISys::Mgr().CheckWindowValid<MysteriousLadyBossUI>(); }, "the sold-out shop closing");
  // The shop closes on its last tap; the server's answer may come a moment later.
  game.WaitFor([&] { return CurPlayerData()->Gold == gold - 400 && ActorHelper::GetItemNum(2002) == 2u; },
               "the pills paid for and in the bag");
  EXPECT_FALSE(BattleSys::Instance().IsPause());
  EXPECT_FALSE(ShopDataMgr::Instance().CheckHasBuyByIndex(0)) << "the next shop starts unsold";
}

}  // namespace
}  // namespace LumoGame::testing
