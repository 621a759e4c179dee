// HP bars in a kernel battle: one above every fighter, showing the kernel's HP, following its actor on the
// canvas, hidden by death and invisibility unless it always shows; and a headless frame of them.

#include "GameLogic/combat/battle/actor/HpBar.h"

#include <gtest/gtest.h>

#include <map>

#include "ActorBattleFixture.h"
#include "BattleCore/actors/ActorData.h"
#include "Engine/render/Camera.h"
#include "Engine/testing/UiDriver.h"
#include "Engine/ui/Canvas.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/ActorEvent.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/resources/ResourcesImp.h"
#include "GameLogic/framework/resources/ZResources.h"

namespace LumoGame::testing {
namespace {

using BattleCore::ActorStateID;

// Hands a freed object back on the next allocation of its template, as the object pool does.
class PoolingResources : public EditorNotRunResourcesImp {
 public:
  void DestroyObject(engine::Object& obj) override {
    if (auto* node = dynamic_cast<engine::Node*>(&obj)) {
      node->SetActive(false);
      m_free[node->Name()] = node;
      return;
    }
    EditorNotRunResourcesImp::DestroyObject(obj);
  }
  engine::Node* AllocGameObject(const std::string& resPath, engine::Transform* parent,
                                const std::optional<Placement>& placement, bool initEnable) override {
    auto it = m_free.find(resPath.substr(resPath.rfind('/') + 1));
    if (it == m_free.end() || !it->second)
      return EditorNotRunResourcesImp::AllocGameObject(resPath, parent, placement, initEnable);
    engine::Node* node = it->second.Get();
    m_free.erase(it);
    node->GetTransform().SetParent(parent, false);
    node->SetActive(true);
    ++reused;
    return node;
  }
  int reused = 0;

 private:
  std::map<std::string, lumo::Ref<engine::Node>> m_free;
};

class HpBarTest : public ActorBattleTest {
 protected:
  HpBarTest() {
    engine::ui::UiScreen::SetSize({960, 640});
    engine::Node& cameraNode = world.CreateNode("BattleCamera");
    cameraNode.GetTransform().SetPosition(engine::Vec3(0, 20, 0.2f));
    cameraNode.GetTransform().SetLocalEulerAngles(engine::Vec3(90, 0, 0));
    camera = &cameraNode.AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(4.2f);
    camera->SetBackgroundColor(engine::ColorFromRgb(0x5d7a4a));
    engine::Node& canvas = world.CreateNode("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    engine::ui::RectTransform::Of(canvas);
    ActorBattleHooks::SetUiRoot(&canvas);
    ActorBattleHooks::SetBattleCamera(camera);
    ZResources::RegistImp(std::make_shared<EditorNotRunResourcesImp>());
  }
  ~HpBarTest() override {
    ZResources::RegistImp(nullptr);
    ActorBattleHooks::SetUiRoot(nullptr);
    ActorBattleHooks::SetBattleCamera(nullptr);
  }

  HpBar* BarOf(BattleCore::Entity* entity) { return actors.GetActorByEntity(entity)->GetCmpt<HpBar>(); }
  static float HpWidth(HpBar* bar) {
    return bar->BarObject()
        ->GetTransform()
        .Find("m_imgHp")
        ->GetNode()
        .GetComponent<engine::ui::RectTransform>()
        ->SizeDelta()
        .x;
  }
  void SetHp(BattleCore::ActorEntity* entity, int32_t hp) { entity->Data().SetHP(hp); }

  engine::Camera* camera = nullptr;
};

TEST_F(HpBarTest, BarsShowTheKernelsHpAndFollowTheirActors) {
  BattleCore::PlayerEntity* hero = nullptr;
  BattleCore::ActorEntity* slime = nullptr;
  StartBattle([&](ScriptedLevel& l) {
    hero = l.AddPlayer(1, 1, 5001, Pos(-2, 0));
    slime = l.AddMonster(101, Pos(2, 1));
  });
  Frames(3);
  HpBar* heroBar = BarOf(hero);
  HpBar* slimeBar = BarOf(slime);
  ASSERT_NE(heroBar, nullptr);
  ASSERT_NE(slimeBar, nullptr);
  EXPECT_TRUE(heroBar->BarObject()->ActiveInHierarchy());
  EXPECT_TRUE(heroBar->IsTeamPlayer());  // not the own role: a team mate's bar, with the name
  EXPECT_FLOAT_EQ(HpWidth(slimeBar), 75);

  const int32_t maxHp = slime->Data().AttrData().MaxHP;
  ASSERT_GT(maxHp, 0);
  struct Case {
    int32_t hp;
    float width;
  } cases[] = {{maxHp / 2, 37.5f}, {maxHp * 2, 75}, {-10, 0}};
  for (const Case& c : cases) {
    SetHp(slime, c.hp);
    Frame();
    EXPECT_NEAR(HpWidth(slimeBar), c.width, 0.01f) << c.hp;
  }

  // The bar moves with its actor on the canvas (the frame below shows it over the actor).
  auto barX = [&] { return slimeBar->RootObject()->GetComponent<engine::ui::RectTransform>()->AnchoredPosition().x; };
  const float before = barX();
  slime->transform->SetInitPos(Pos(-1, -2), slime->transform->forward());
  slime->SendVisualEvent(BattleCore::BASE_TRANSFROM_INIT_POS, {}, false, true);
  Frame();
  EXPECT_LT(barX(), before - 50);
}

// A bar floats over the top of the model it belongs to, however tall: a slime's sprite stands far lower than the
// body capsule (2 units) that every monster row shares, and the golem towers over the hero.
TEST_F(HpBarTest, EachBarFloatsJustOverItsOwnModelsTop) {
  BattleCore::ActorEntity* hero = nullptr;
  BattleCore::ActorEntity* slime = nullptr;
  BattleCore::ActorEntity* golem = nullptr;
  StartBattle([&](ScriptedLevel& l) {
    hero = l.AddPlayer(1, 1, kSword, Pos(-2, 0));
    slime = l.AddMonster(kSlime, Pos(0, 0));
    golem = l.AddMonster(kBoss, Pos(2.5f, 0));
  });
  Frames(4);
  auto heightOf = [&](BattleCore::ActorEntity* entity) {
    return actors.GetActorByEntity(entity)->Display()->GetHpBarHeight();
  };
  EXPECT_LT(heightOf(slime), 1.0f);
  EXPECT_GT(heightOf(hero), heightOf(slime) * 2);
  EXPECT_GT(heightOf(golem), heightOf(hero)) << "the golem towers over the hero";
  for (BattleCore::ActorEntity* entity : {hero, slime, golem}) {
    GameActor* actor = actors.GetActorByEntity(entity);
    const engine::Vec3 feet = BattleWorldToUI(actor->Position());
    const engine::Vec3 top = BattleWorldToUI(actor->Position() + engine::Vec3(0, 0, heightOf(entity)));
    const engine::Rect bar = engine::ui::RectTransform::Of(*BarOf(entity)->RootObject()).WorldRect();
    // The canvas's y grows upward: the bar's middle is over the model's top, and within a few pixels of it.
    const float barY = bar.y + bar.h / 2;
    EXPECT_GT(top.y, feet.y + 20);
    EXPECT_GT(barY, top.y) << entity->ActorID();
    EXPECT_LT(barY, top.y + 30) << entity->ActorID();
  }
}

TEST_F(HpBarTest, DeathAndInvisibilityHideAMonstersBarButNotAPlayers) {
  BattleCore::PlayerEntity* hero = nullptr;
  BattleCore::ActorEntity* slime = nullptr;
  StartBattle([&](ScriptedLevel& l) {
    hero = l.AddPlayer(1, 1, 5001, Pos(-2, 0));
    slime = l.AddMonster(101, Pos(2, 1));
  });
  Frames(3);
  GameActor* slimeActor = actors.GetActorByEntity(slime);
  engine::Node* bar = BarOf(slime)->BarObject();
  ActorEventHelper::SendEnterBuffInvisible(*slimeActor, true);
  EXPECT_FALSE(bar->ActiveSelf());
  ActorEventHelper::SendEnterBuffInvisible(*slimeActor, false);
  EXPECT_TRUE(bar->ActiveSelf());

  hero->SetCurrState(ActorStateID::Die);
  slime->SetCurrState(ActorStateID::Die);
  Frames(3);
  EXPECT_FALSE(bar->ActiveSelf());
  EXPECT_TRUE(BarOf(hero)->BarObject()->ActiveSelf());  // a player's bar always shows
}

// A boss whose body is still hidden (its birth effect playing) shows no bar at the top of the screen: the bar
// comes with the body, over its head.
TEST_F(HpBarTest, ABarWaitsForItsBodyToShow) {
  BattleCore::ActorEntity* golem = nullptr;
  StartBattle([&](ScriptedLevel& l) { golem = l.AddMonster(kBoss, Pos(2, 1)); });
  Frames(2);
  GameActor* actor = actors.GetActorByEntity(golem);
  engine::Node* body = actor->Display()->MainModel();
  ASSERT_NE(body, nullptr);
  engine::Node* bar = BarOf(golem)->BarObject();
  body->SetActive(false);
  Frame();
  EXPECT_FALSE(bar->ActiveSelf());
  body->SetActive(true);
  Frame();
  EXPECT_TRUE(bar->ActiveSelf());
  const engine::Vec3 top = BattleWorldToUI(actor->Position() + engine::Vec3(0, 0, actor->Display()->GetHpBarHeight()));
  const engine::Rect rect = engine::ui::RectTransform::Of(*BarOf(golem)->RootObject()).WorldRect();
  EXPECT_GT(rect.y + rect.h / 2, top.y);
  EXPECT_LT(rect.y + rect.h / 2, top.y + 30);
}

TEST_F(HpBarTest, AMaximumHpOfZeroShowsAnEmptyBar) {
  BattleCore::ActorEntity* slime = nullptr;
  StartBattle([&](ScriptedLevel& l) { slime = l.AddMonster(101, Pos(2, 1)); });
  Frames(2);
  auto& attrs = const_cast<BattleCore::ActorAttrData&>(slime->Data().AttrData());
  attrs.MaxHP = 0;
  Frame();
  EXPECT_EQ(HpWidth(BarOf(slime)), 0);
}

// A dead monster's bar goes back to the pool empty; the next monster's bar from it is full again and keeps the
// template's place inside its background.
TEST_F(HpBarTest, APooledBarComesBackWithItsFullSize) {
  auto pool = std::make_shared<PoolingResources>();
  ZResources::RegistImp(pool);
  BattleCore::ActorEntity* first = nullptr;
  StartBattle([&](ScriptedLevel& l) { first = l.AddMonster(101, Pos(2, 1)); });
  Frames(2);
  auto fillX = [](HpBar* bar) {
    return bar->BarObject()
        ->GetTransform()
        .Find("m_imgHp")
        ->GetNode()
        .GetComponent<engine::ui::RectTransform>()
        ->AnchoredPosition()
        .x;
  };
  const float startX = fillX(BarOf(first));
  SetHp(first, 0);
  Frame();
  EXPECT_EQ(HpWidth(BarOf(first)), 0);
  actors.GetActorByEntity(first)->RemoveCmpt<HpBar>();
  Frame();

  actors.GetActorByEntity(first)->AddCmpt<HpBar>();
  SetHp(first, first->Data().AttrData().MaxHP);
  Frames(2);
  EXPECT_EQ(pool->reused, 1);
  EXPECT_FLOAT_EQ(HpWidth(BarOf(first)), 75);
  EXPECT_FLOAT_EQ(fillX(BarOf(first)), startX);
}

// Monsters that crowd the hero lay their bars over hers: the own hero's bar, drawn after every other bar, stays
// readable, also over a monster that comes later.
TEST_F(HpBarTest, TheOwnHerosBarDrawsOverTheBarsOfMonstersAroundHer) {
  CreateCurPlayerData().roleid = 1;
  BattleCore::PlayerEntity* hero = nullptr;
  BattleCore::PlayerEntity* mate = nullptr;
  int frames = 0;
  StartBattle(
      [&](ScriptedLevel& l) {
        hero = l.AddPlayer(1, 1, kSword, Pos(0, 0));
        mate = l.AddPlayer(2, 2, kStaff, Pos(-0.9f, 0.2f));
        l.AddMonster(kSlime, Pos(0.5f, 1.3f));
        l.AddMonster(kBoss, Pos(0.6f, 0.7f));
      },
      [&](ScriptedLevel& l) {
        if (++frames == 6) l.AddMonster(kSlime, Pos(-0.2f, 1.2f));
      });
  Frames(10);
  engine::testing::UiDriver driver(world);
  ASSERT_NE(driver.Screenshot("battle-hp-bars-crowded", {960, 640}), nullptr);
  Frames(2);
  ASSERT_NE(driver.Screenshot("battle-hp-bars-crowded", {960, 640}), nullptr);
  const engine::Transform& bar = BarOf(hero)->RootObject()->GetTransform();
  ASSERT_FALSE(BarOf(hero)->IsTeamPlayer());
  EXPECT_TRUE(BarOf(mate)->IsTeamPlayer());
  ASSERT_GE(bar.Parent()->ChildCount(), 5u) << "every fighter's bar under the shared root";
  EXPECT_EQ(bar.SiblingIndex() + 1, bar.Parent()->ChildCount()) << "the own hero's bar draws last";
  DropCurPlayerData();
}

TEST_F(HpBarTest, AFrameOfFightersWithTheirBars) {
  std::vector<BattleCore::ActorEntity*> fighters;
  StartBattle([&](ScriptedLevel& l) {
    fighters.push_back(l.AddPlayer(1, 1, 5001, Pos(-2.2f, -0.6f), 0, 8001, 9001));
    fighters.push_back(l.AddPlayer(2, 2, 5002, Pos(1.6f, -2.4f), 7001));
    fighters.push_back(l.AddMonster(103, Pos(0.6f, 1.6f)));
    fighters.push_back(l.AddMonster(101, Pos(-0.4f, 0.9f)));
    fighters.push_back(l.AddMonster(111, Pos(3.4f, 0.4f)));
  });
  Frames(4);
  SetHp(fighters[2], fighters[2]->Data().AttrData().MaxHP / 3);
  SetHp(fighters[4], fighters[4]->Data().AttrData().MaxHP * 3 / 4);
  Frames(4);
  // The players are at their full HP: team mates' bars, full at their wider size.
  EXPECT_FLOAT_EQ(HpWidth(BarOf(fighters[0])), 105);
  EXPECT_FLOAT_EQ(HpWidth(BarOf(fighters[1])), 105);
  // The first frame lays the canvas out at the screen's size; the bars then follow their actors on it.
  engine::testing::UiDriver driver(world);
  ASSERT_NE(driver.Screenshot("battle-hp-bars", {960, 640}), nullptr);
  Frames(2);
  ASSERT_NE(driver.Screenshot("battle-hp-bars", {960, 640}), nullptr);
}

}  // namespace
}  // namespace LumoGame::testing
