// The world boss's HP bar on its battle screen, played back from the battle's HP segments at the sample's pace of
// 0.4 s a step: the count and fill of the front bar, the images swapping when a hit runs past the front bar, an
// empty bar under the last one, and the bar hidden once the boss falls.

#include <gtest/gtest.h>

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/GameActorKinds.h"
#include "GameLogic/combat/battle/level/BattleBossHpHelp.h"
#include "GameLogic/combat/battleui/WorldBossBattleMainUI.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UITestSupport.h"
#include "GameLogic/modes/worldboss/BossHpBarWidget.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kBossId = 77;
constexpr int64_t kBar = 400;
constexpr int kStepFrames = 30;  // a little over one 0.4 s step of the test's 60 frames a second

class BossHpBarWidgetTest : public UITest {
 protected:
  BossHpBarWidgetTest() { m_boss.SetActorID(kBossId); }
  ~BossHpBarWidgetTest() override { BattleBossHpHelp::Clear(); }

  BossHpBarWidget* OpenBar() {
    mgr().ShowWindowAsync<WorldBossBattleMainUI>();
    driver.Step(6);
    auto* screen = mgr().GetWindow<WorldBossBattleMainUI>();
    BossHpBarWidget* bar = screen != nullptr ? screen->BossHpBar() : nullptr;
    if (bar != nullptr) bar->RecvActor(m_boss);
    return bar;
  }
  // The boss hit from its HP down to `hp`; the bar takes the segment up at its next step.
  void HitTo(int64_t hp) {
    const BossHpActor owner{.actorId = kBossId, .isMonster = true, .isBoss = true, .isWorldBoss = true, .maxHp = kBar};
    BattleBossHpHelp::Add(owner, {.damage = m_hp - hp}, hp);
    m_hp = hp;
    driver.Step(kStepFrames);
  }
  static std::string Count(BossHpBarWidget& bar) {
    return bar.gameObject()->FindByName("m_textCount")->GetComponent<engine::ui::Text>()->GetText();
  }

  GameMonster m_boss;
  int64_t m_hp = 5 * kBar;
};

TEST_F(BossHpBarWidgetTest, TheBarCountsAndFillsTheBarsLeftAndSwapsItsImagesWhenAHitRunsPastTheFront) {
  BossHpBarWidget* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->IsPlaying());

  HitTo(3 * kBar + kBar / 2);  // 3.5 bars
  EXPECT_EQ(Count(*bar), "X4");
  engine::ui::Image* front = bar->GetCurImg();
  EXPECT_FLOAT_EQ(front->FillAmount(), 0.5f);

  HitTo(2 * kBar + kBar * 3 / 4);  // a hit of 0.75 bar runs past the front bar
  EXPECT_EQ(Count(*bar), "X3");
  EXPECT_NE(bar->GetCurImg(), front) << "the emptied image went behind";
  EXPECT_FLOAT_EQ(bar->GetCurImg()->FillAmount(), 0.75f);
  EXPECT_FLOAT_EQ(front->FillAmount(), 1) << "refilled behind the new front";

  HitTo(kBar / 2);  // the last bar, half left
  EXPECT_EQ(Count(*bar), "X1");
  EXPECT_FLOAT_EQ(bar->GetNextImg()->FillAmount(), 0) << "no bar under the last one";

  HitTo(0);
  EXPECT_FALSE(bar->IsPlaying()) << "the boss fell";
  EXPECT_FALSE(bar->gameObject()->ActiveSelf());
}

TEST_F(BossHpBarWidgetTest, AHitOfExactlyTheFrontBarsRestKeepsTheImagesAndShowsTheNextBarFull) {
  BossHpBarWidget* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  HitTo(3 * kBar + kBar / 2);
  engine::ui::Image* front = bar->GetCurImg();
  HitTo(3 * kBar);
  EXPECT_EQ(Count(*bar), "X3");
  EXPECT_EQ(bar->GetCurImg(), front);
  EXPECT_FLOAT_EQ(front->FillAmount(), 1);
}

TEST_F(BossHpBarWidgetTest, TwoBarsInARowNeverShareAColour) {
  BossHpBarWidget* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  int32_t last = bar->LastColor();
  for (int i = 0; i < 40; ++i) {
    bar->GetRandomColor();
    EXPECT_NE(bar->LastColor(), last);
    last = bar->LastColor();
  }
}

}  // namespace
}  // namespace LumoGame::testing
