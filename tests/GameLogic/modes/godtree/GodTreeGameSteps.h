#pragma once

// Steps of the god-tree battle as a player takes them: its beds as the map shows them, a click on one, the build
// panel and the battle page, and the spirit energy held. Shared by the god tree's game tests.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "../endless/PveGameSteps.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/levels/items/LevelItemKinds.h"
#include "BattleCore/levels/logic/BattleGodTreeLevelLogic.h"
#include "BattleCore/levels/wave/LevelMonsterMgr.h"
#include "Engine/render/Camera.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Engine/window/Screen.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/visual/LevelItemVisual.h"
#include "GameLogic/combat/battleui/BattleGodTreePage.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"
#include "GameLogic/homeroad/road/DesktopInput.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"
#include "GameLogic/modes/godtree/GodTreeMainUI.h"

namespace LumoGame::testing {

inline BattleCore::BattleGodTreeLevelLogic* GodTreeLogic() {
  BattleCore::Battle* battle = BattleCoreSys::Instance().GetCurrBattle();
  return battle ? dynamic_cast<BattleCore::BattleGodTreeLevelLogic*>(battle->Logic()) : nullptr;
}

inline bool InGodTreeRestWave() {
  auto* logic = GodTreeLogic();
  auto* waves = logic ? logic->GetCurLevelMonsterMgr() : nullptr;
  return waves != nullptr && waves->GetCurWave() != nullptr && waves->GetCurWave()->IsReposeWave();
}

// The build slot of a bed index, as the map's visuals registered it.
inline LevelItemVisual* GodTreeBed(int32_t index) {
  for (LevelItemVisual* visual : GodTreeDataMgr::Instance().AllCreatePos()) {
    auto* bed = dynamic_cast<BattleCore::MapItemBedEntity*>(visual->BindEntity());
    if (bed != nullptr && bed->Index() == index) return visual;
  }
  return nullptr;
}

// A click on the map where the battle camera shows the bed: the input system reads the mouse in the desktop build.
inline void TapGodTreeBed(Game& game, const LevelItemVisual& bed) {
  engine::Camera* camera = BattleSys::Instance().BattleCamera();
  ASSERT_NE(camera, nullptr);
  const glm::ivec2 size = engine::Screen::Size();
  const engine::Vec3 screen = camera->WorldToScreenPoint(bed.Position(), size);
  ASSERT_TRUE(screen.x > 0 && screen.x < static_cast<float>(size.x) && screen.y > 0 && screen.y < size.y)
      << "the bed is on screen";
  DesktopInput(game).Click({screen.x, static_cast<float>(size.y) - screen.y});  // window pixels, y down
  game.Step(2);
}

// The bed's square whole on the screen and in the band that the battle's HUD leaves open: under the top strip and
// over the lower controls, where a tap reaches it and the frame built on it stands in sight.
inline void ExpectTheBedFramed(const LevelItemVisual& bed) {
  const auto [low, high] = OpenBandRows();
  const engine::Vec3 lowerLeft = BattleWorldToUI(bed.Position() + engine::Vec3(-1, 0, -1));
  const engine::Vec3 upperRight = BattleWorldToUI(bed.Position() + engine::Vec3(1, 0, 1));
  EXPECT_GT(lowerLeft.y, low) << "the bed over the lower controls";
  EXPECT_LT(upperRight.y, high) << "the bed under the top strip";
  EXPECT_TRUE(lowerLeft.x > 0 && upperRight.x < engine::ui::UiScreen::Size().x) << "the bed on the screen";
}

// A touch on the bed: a click where the camera shows it, or, for a bed at the edge of the player's view or under the
// top strip, the move stick and the skill buttons, which take a click there, its point handed to the hit test.
inline void TouchGodTreeBed(Game& game, const LevelItemVisual& bed) {
  engine::Camera* camera = BattleSys::Instance().BattleCamera();
  ASSERT_NE(camera, nullptr);
  const glm::ivec2 size = engine::Screen::Size();
  const engine::Vec3 screen = camera->WorldToScreenPoint(bed.Position(), size);
  const auto height = static_cast<float>(size.y);
  if (screen.x > 0 && screen.x < static_cast<float>(size.x) && screen.y > height * 0.29f && screen.y < height * 0.86f) {
    TapGodTreeBed(game, bed);
    return;
  }
  GodTreeDataMgr::Instance().OnClickScreenHandel(bed.Position());
  game.Step(2);
}

inline BattleGodTreePage* GodTreePage() {
  BattleMainUI* hud = UISys::Mgr().GetWindow<BattleMainUI>();
  for (UIWindowBase* child : hud ? hud->Children() : std::vector<UIWindowBase*>{}) {
    if (auto* page = dynamic_cast<BattleGodTreePage*>(child)) return page;
  }
  return nullptr;
}

inline BattleShenJiOperateWidget* GodTreeOperateWidget() {
  return GodTreePage() ? GodTreePage()->OperateWidget() : nullptr;
}

// The controlled player's spirit energy in the battle.
inline int64_t HeldSpiritEnergy() {
  BattleCore::ActorEntity* self = BattleCoreSys::Instance().GetCurrCtrlEntity();
  return self != nullptr && self->GetBootyMgr() != nullptr ? self->GetBootyMgr()->ShowKuangShi : 0;
}

// Steps until the controlled player's energy has held still for three seconds: crystals of the wave just fallen fly in
// for a while after it (some after seconds on the ground), and a charge is read against what they brought.
inline int64_t SteadySpiritEnergy(Game& game) {
  int64_t held = HeldSpiritEnergy();
  for (int still = 0, step = 0; still < 180 && step < 1800; ++step) {
    game.Step(1);
    const int64_t now = HeldSpiritEnergy();
    still = now == held ? still + 1 : 0;
    held = now;
  }
  return held;
}

// The open build panel stands below the energy readout, which stays in sight while the player chooses.
inline bool BuildPanelClearsTheEnergy() {
  const auto info = engine::ui::RectTransform::Of(GodTreeOperateWidget()->Require("m_rectTaInfo")).WorldCorners();
  const auto energy = engine::ui::RectTransform::Of(GodTreePage()->Require("m_goEnergy")).WorldCorners();
  float infoTop = info[0].y, energyBottom = energy[0].y;
  for (const engine::Vec3& corner : info) infoTop = std::max(infoTop, corner.y);
  for (const engine::Vec3& corner : energy) energyBottom = std::min(energyBottom, corner.y);
  return infoTop < energyBottom;
}

// A node's square on the screen, from its corners.
inline engine::Rect ScreenSquareOf(const engine::Node& node) {
  const auto corners = engine::ui::RectTransform::Of(const_cast<engine::Node&>(node)).WorldCorners();
  glm::vec2 low{corners[0].x, corners[0].y}, high = low;
  for (const engine::Vec3& corner : corners) {
    low = glm::min(low, glm::vec2(corner.x, corner.y));
    high = glm::max(high, glm::vec2(corner.x, corner.y));
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// An open panel of the build menu stands above the move stick and the skill buttons and clear of the transformation
// buttons, which the HUD draws over the page and which would take its taps, also when its bed lies low in the view.
inline bool PanelClearsTheLowerControls(const char* panel) {
  engine::Node& root = *UISys::Mgr().GetWindow<BattleMainUI>()->gameObject();
  engine::Node* skill = root.FindByName("m_goRightSkill");
  engine::Node* forms = root.FindByName("m_goBianShenNode");
  if (skill == nullptr || forms == nullptr) return false;
  const engine::Rect own = ScreenSquareOf(GodTreeOperateWidget()->Require(panel));
  const engine::Rect form = ScreenSquareOf(*forms);
  const bool overForms =
      own.x < form.x + form.w && form.x < own.x + own.w && own.y < form.y + form.h && form.y < own.y + own.h;
  const engine::Rect skills = ScreenSquareOf(*skill);
  return own.y > skills.y + skills.h && !overForms;
}

inline std::string GodTreePageText(const char* path) {
  return GodTreePage()->Require(path).GetComponent<engine::ui::Text>()->GetText();
}

inline void OpenGodTree(Game& game) {
  TapChallenge(game, 116);
  game.WaitFor([] { return Open<GodTreeMainUI>(); }, "the god tree");
  game.Step(20);
}

}  // namespace LumoGame::testing
