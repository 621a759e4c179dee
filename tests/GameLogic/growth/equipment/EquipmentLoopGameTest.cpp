// The equipment loop as a new player meets it, by taps alone: the first stage drops a sword, the role page's bag
// wears it, the forge levels it, the fight value rises with each step, and the next battle's hits land harder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battleui/DamageTips.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/equipment/EquipPropertyTipsUI.h"
#include "GameLogic/growth/forge/EquipForgeUI.h"
#include "GameLogic/homeroad/home/GameMainUI.h"
#include "GameLogic/homeroad/home/GuaJiDataMgr.h"
#include "GameLogic/homeroad/plot/PlotUI.h"
#include "GameLogic/homeroad/road/RoadSteps.h"

namespace LumoGame::testing {
namespace {

constexpr uint32_t kDroppedSword = 100000;  // the first equipment gid the server hands out
constexpr int32_t kWeaponSlot = 1;

template <class T>
bool Open() {
  return UISys::Mgr().CheckWindowValid<T>();
}

// The numbers that float over the monsters while a battle runs: the hero's hits, as the player reads them.
class HitNumbers : public lumo::Tracked {
 public:
  HitNumbers() { GameTimerMgr::Instance().CreateLoopFrameTimer(m_timer, "hit numbers", {this, &HitNumbers::Read}); }
  ~HitNumbers() override { GameTimerMgr::Instance().DestroyTimer(m_timer); }

  // The hit that a tenth of the hits reach: the hero's own strikes, which follow the attack, and not the many small
  // numbers of the moves whose damage is fixed.
  int UpperDecile() const {
    std::vector<int> sorted = m_hits;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : sorted[sorted.size() * 9 / 10];
  }
  size_t Count() const { return m_hits.size(); }

 private:
  void Read() {
    engine::Node* root = DamageTips::DamageTipRoot();
    if (root == nullptr) return;
    std::set<const engine::Node*> shown;
    for (size_t i = 0; i < root->ChildCount(); ++i) {
      const engine::Node* tip = root->Child(i);
      if (!tip->ActiveSelf()) continue;
      shown.insert(tip);
      if (!m_shown.contains(tip)) Record(*tip);
    }
    m_shown = std::move(shown);
  }

  void Record(const engine::Node& tip) {
    const auto* label = tip.GetComponentInChildren<engine::ui::Text>();
    const std::string text = label != nullptr ? label->GetText() : "";
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) {
      return;  // a miss, a parry or a shield
    }
    m_hits.push_back(std::stoi(text));
  }

  GameTimerPtr m_timer;
  std::set<const engine::Node*> m_shown;
  std::vector<int> m_hits;
};

// The first active node of that name under the root, depth first in child order.
engine::Node* FindActive(engine::Node& root, std::string_view name) {
  if (!root.ActiveSelf()) return nullptr;
  if (root.Name() == name) return &root;
  for (size_t i = 0; i < root.ChildCount(); ++i) {
    if (engine::Node* found = FindActive(*root.Child(i), name)) return found;
  }
  return nullptr;
}

GoodsInfoPtr WornWeapon() { return CurrentPlayerEquipData()->GetEquippedEquipDataByPos(kWeaponSlot); }

TEST_F(GameTest, TheFirstStagesSwordIsWornAndLevelledAndTheNextBattleHitsHarder) {
  DesktopInput input(game);
  game.Start();
  game.LoginAs("smith", "anvil-road", "Loopback", "Tao");
  game.WaitFor([] { return Open<PlotUI>(); }, "the opening story");
  WaitForBattle(game);
  int before = 0;
  {
    HitNumbers hits;
    PlayToTheEnd(game, input);
    before = hits.UpperDecile();
    ASSERT_GT(hits.Count(), 5u) << "the hero struck";
  }
  LeaveThroughTheResult(game, "equipment-loop-first-win");
  CloseTheLevelUpWindow(game, "");
  ASSERT_NE(CurrentPlayerEquipData()->GetItemDataByGID(kDroppedSword, false), nullptr) << "the stage dropped a sword";
  const uint32_t unarmed = CurPlayerData()->FightVal;

  // The sword to wear lights the role button's dot (the idle reward, which lights it too, is not due yet).
  const std::string roleButton = "GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgEquipBg/m_btnEquip";
  ASSERT_FALSE(GuaJiDataMgr::Instance().CheckGuaJiRedPoint());
  game.WaitFor([&] { return game.Shown(roleButton + "/m_goEquipRedPoint"); }, "the role button's dot");

  // The role page's bag shows the sword; its tips wear it.
  game.Tap(roleButton);
  game.Step(30);
  game.Screenshot("equipment-loop-role-page");  // the new sword's mark beside its grade
  auto* home = UISys::Mgr().GetWindow<GameMainUI>();
  ASSERT_NE(home, nullptr);
  engine::Node* cell = FindActive(*home->gameObject(), "BagEquipItem1");
  ASSERT_NE(cell, nullptr) << "a bag cell";
  game.TapNode(*cell);
  game.WaitFor([] { return Open<EquipPropertyTipsUI>(); }, "the sword's tips");
  game.Step(10);
  game.Screenshot("equipment-loop-sword-tips");
  const auto held = CurrentPlayerEquipData()->GetAllBagItemCnt();
  game.TapText("Wear");
  game.WaitFor([] { return WornWeapon() && WornWeapon()->ItemGID() == kDroppedSword; }, "the sword worn");
  // The same push takes it out of the bag, which the page redraws at once.
  EXPECT_EQ(CurrentPlayerEquipData()->GetItemDataByGID(kDroppedSword, false), nullptr) << "the worn sword left the bag";
  EXPECT_EQ(CurrentPlayerEquipData()->GetAllBagItemCnt(), held - 1);
  game.WaitFor([&] { return CurPlayerData()->FightVal > unarmed; }, "the fight value to rise with the sword");
  const uint32_t armed = CurPlayerData()->FightVal;

  // The forge levels the worn sword.
  game.Step(30);
  game.TapStripButton("Forge");
  game.WaitFor([] { return Open<EquipForgeUI>(); }, "the forge");
  game.Step(20);
  const uint32_t level = WornWeapon()->Level();
  game.TapText("Level up");
  game.WaitFor([&] { return WornWeapon()->Level() == level + 1; }, "the sword levelled");
  game.WaitFor([&] { return CurPlayerData()->FightVal > armed; }, "the fight value to rise with the level");
  game.Step(20);
  game.Screenshot("equipment-loop-levelled");
  game.Tap("EquipForgeUI/m_goContainer/m_btnReturn");
  game.WaitFor([] { return !Open<EquipForgeUI>(); }, "the forge closed");

  // The next battle: the same hero, now armed, strikes harder. The won stage opened the second, which home now
  // selects; the first is chosen again so that both battles meet the same monsters.
  game.Tap("GameMainUI/TopLayout/m_rectInfo/bottom/m_goBg/m_imgChallengeBg/m_btnChallenge");
  game.WaitFor([] { return SelectedStage() == 1012; }, "the second stage selected");
  game.Step(30);
  game.TapText("1");  // the first stage's number
  game.WaitFor([] { return SelectedStage() == 1011; }, "the first stage chosen again");
  EnterSelectedStage(game);
  HitNumbers hits;
  PlayToTheEnd(game, input);
  ASSERT_GT(hits.Count(), 5u) << "the hero struck";
  EXPECT_GT(hits.UpperDecile(), before) << "hits before the sword: " << before;
}

}  // namespace
}  // namespace LumoGame::testing
