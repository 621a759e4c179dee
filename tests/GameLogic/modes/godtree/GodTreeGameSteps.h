#pragma once

// Steps of the god-tree battle as a player takes them: its beds as the map shows them, a click on one, the build
// panel and the battle page, and the spirit energy held. Shared by the god tree's game tests.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "../endless/PveGameSteps.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleStep.h"
#include "BattleCore/kernel/relay/BattleClient.h"
#include "BattleCore/levels/collect/CollectItemKinds.h"
#include "BattleCore/levels/collect/LevelCollectItemMgr.h"
#include "BattleCore/levels/config/LevelModeCfgMgr.h"
#include "BattleCore/levels/config/LevelModeParams.h"
#include "BattleCore/levels/items/LevelItemKinds.h"
#include "BattleCore/levels/logic/BattleGodTreeLevelLogic.h"
#include "BattleCore/levels/wave/LevelMonsterMgr.h"
#include "Engine/render/Camera.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Engine/window/Screen.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/relay/RelayBattleMgr.h"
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

// The bed's middle where a player taps it: on the screen, in the band that the battle's HUD leaves open.
inline bool BedInSight(const LevelItemVisual& bed) {
  constexpr float kEdge = 40;  // pixels
  const auto [low, high] = OpenBandRows();
  const engine::Vec3 at = BattleWorldToUI(bed.Position());
  return at.x > kEdge && at.x < engine::ui::UiScreen::Size().x - kEdge && at.y > low && at.y < high;
}

// How long a walk may go without coming nearer, in frames of the battle that could show it. Over the relay a key held
// now moves the hero only in the frames that the relay makes from now on, on the wall clock, and a client that stalled
// runs them late (it catches up by one frame a frame's time): its own steps say nothing of them. A local battle runs
// a frame a step.
class WalkPatience {
 public:
  void Restart() {
    const BattleCore::BattleClient* client = RelayClient();
    m_from = client != nullptr ? client->SvrRunFrameId() : 0;
    m_turns = 0;
  }
  void Turn() { ++m_turns; }
  bool RanOut() const {
    constexpr int kTurns = 100;       // held keys, in a local battle
    constexpr uint32_t kFrames = 60;  // a second of the relay battle's clock
    const BattleCore::BattleClient* client = RelayClient();
    return client != nullptr ? client->ClientRunFrameId() >= m_from + kFrames : m_turns >= kTurns;
  }

 private:
  static const BattleCore::BattleClient* RelayClient() {
    return BattleSys::Instance().IsMulti() ? BattleSys::Instance().GetRelayMgr().Client() : nullptr;
  }
  uint32_t m_from = 0;
  int m_turns = 0;
};

// Walks the hero to the bed by the arrow keys while it is out of sight, as after a wave fought far from it, and lets
// the camera come after her. Over the relay a held key moves her only as the relay's frames come, however fast this
// client steps: the walk goes on while she comes nearer.
inline void BringTheBedIntoSight(Game& game, const LevelItemVisual& bed) {
  constexpr int kHold = 10;  // frames
  constexpr int kMaxTurns = 5000;
  constexpr float kBeside = 0.5f;  // world units
  constexpr float kNearer = 0.05f;
  DesktopInput input(game);
  float nearest = std::numeric_limits<float>::max();
  WalkPatience patience;
  for (int turn = 0; turn < kMaxTurns && !BedInSight(bed); ++turn) {
    BattleCore::ActorEntity* hero = BattleCoreSys::Instance().GetCurrCtrlEntity();
    ASSERT_NE(hero, nullptr);
    const float dx = bed.Position().x - hero->Position().x.AsFloat();
    const float dz = bed.Position().z - hero->Position().z.AsFloat();
    const float distance = std::hypot(dx, dz);
    // Slow steps add up: only a gain on the nearest yet counts, however many turns it took.
    if (distance < nearest - kNearer) {
      nearest = distance;
      patience.Restart();
    } else if (patience.RanOut()) {
      break;
    }
    patience.Turn();
    if (std::max(std::abs(dx), std::abs(dz)) < kBeside) {
      game.Step(kHold);
    } else if (std::abs(dx) > std::abs(dz)) {
      input.HoldKey(dx > 0 ? SDLK_RIGHT : SDLK_LEFT, kHold);
    } else {
      input.HoldKey(dz > 0 ? SDLK_UP : SDLK_DOWN, kHold);
    }
  }
  if (BedInSight(bed)) return;
  const BattleCore::ActorEntity* hero = BattleCoreSys::Instance().GetCurrCtrlEntity();
  const engine::Vec3 at = BattleWorldToUI(bed.Position());
  const auto [low, high] = OpenBandRows();
  FAIL() << "the bed at (" << bed.Position().x << ", " << bed.Position().z << ") out of sight: on the screen at ("
         << at.x << ", " << at.y << "), the band's rows " << low << " to " << high << "; the hero at ("
         << (hero ? hero->Position().x.AsFloat() : 0) << ", " << (hero ? hero->Position().z.AsFloat() : 0) << ")";
}

// What the HUD or a window holds over a world point where the camera shows it: the name of the control and of its
// parent, or nothing when a tap there reaches the map (open ground or the move stick's area).
inline std::string ControlOver(const engine::Vec3& world) {
  engine::Camera* camera = BattleSys::Instance().BattleCamera();
  if (camera == nullptr) return "no camera";
  const glm::ivec2 size = engine::Screen::Size();
  const engine::Vec3 screen = camera->WorldToScreenPoint(world, size);
  const glm::vec2 ui(screen.x, static_cast<float>(engine::ui::UiScreen::Size().y - size.y) + screen.y);
  const engine::ui::Graphic* hit = engine::ui::EventSystem::Current().Raycast(ui);
  if (hit == nullptr || hit->GetNode().Name() == "m_goTouchArea") return {};
  const engine::Transform* parent = hit->GetNode().GetTransform().Parent();
  return (parent != nullptr ? parent->GetNode().Name() + "/" : std::string()) + hit->GetNode().Name();
}

// A click on the map where the battle camera shows the bed, once it is in sight: on its middle, or, where a control
// of the HUD lies over that, on another part of its square, as a player's finger finds it. The input system reads the
// mouse in the desktop build.
inline void TapGodTreeBed(Game& game, const LevelItemVisual& bed) {
  BringTheBedIntoSight(game, bed);
  if (::testing::Test::HasFatalFailure()) return;
  engine::Camera* camera = BattleSys::Instance().BattleCamera();
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(bed.MapItemCfg(), nullptr);
  const float across = bed.MapItemCfg()->Width * 0.3f;
  const float deep = bed.MapItemCfg()->Height * 0.3f;
  std::string covered;
  for (const engine::Vec3 offset : {engine::Vec3(0), engine::Vec3(-across, 0, deep), engine::Vec3(across, 0, deep),
                                    engine::Vec3(-across, 0, -deep), engine::Vec3(across, 0, -deep)}) {
    const engine::Vec3 point = bed.Position() + offset;
    const std::string control = ControlOver(point);
    if (!control.empty()) {
      covered += control + "; ";
      continue;
    }
    if (!covered.empty()) std::printf("the bed's middle lies under %s the tap goes beside it\n", covered.c_str());
    const glm::ivec2 size = engine::Screen::Size();
    const engine::Vec3 screen = camera->WorldToScreenPoint(point, size);
    DesktopInput(game).Click({screen.x, static_cast<float>(size.y) - screen.y});  // window pixels, y down
    game.Step(2);
    return;
  }
  FAIL() << "every part of the bed lies under a control: " << covered;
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

// A click on open ground at the screen's side away from the open panel, high in the band: it closes the panel.
inline void TapBesideThePanels(Game& game) {
  const float offset = engine::ui::RectTransform::Of(*GodTreeOperateWidget()->gameObject()).AnchoredPosition().x;
  const glm::vec2 size = engine::Screen::Size();
  DesktopInput(game).Click({size.x * (offset > 0 ? 0.04f : 0.96f), size.y * 0.3f});  // window pixels, y down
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

// The controlled player's spirit energy as the battle itself moves it, counted frame by frame of the battle: each
// crystal that reaches the player's purse in a battle frame is income, however many battle frames one client frame
// runs (over the relay, a slow client catches up several at once). What the energy lost beyond that income since
// the ledger opened is what the battle charged. Read after each battle frame in the kernel's own step callback,
// which only the developer's step debugger otherwise takes; the ledger gives the callback up when it closes.
class SpiritEnergyLedger {
 public:
  // A crystal that stands collected as the ledger opens is in the energy already: it is no income of the ledger's.
  SpiritEnergyLedger() : m_step(BattleCoreSys::Instance().GetBattleStep()), m_opened(HeldSpiritEnergy()) {
    CountTheFramesCrystals(false);
    if (m_step != nullptr) m_step->SetLateStepAction([this](uint32_t) { CountTheFramesCrystals(true); }, {});
  }
  ~SpiritEnergyLedger() {
    if (m_step != nullptr && BattleCoreSys::Instance().GetBattleStep() == m_step) m_step->SetLateStepAction({}, {});
  }
  SpiritEnergyLedger(const SpiritEnergyLedger&) = delete;
  SpiritEnergyLedger& operator=(const SpiritEnergyLedger&) = delete;

  bool Open() const { return m_step != nullptr; }
  int64_t Income() const { return m_income; }
  int64_t Charged() const { return m_opened + m_income - HeldSpiritEnergy(); }

 private:
  // A crystal collected in a battle frame stands collected at that frame's end and is freed in the next frame that
  // updates the map's items: each is counted once, by the value its row gives the player it was dropped for.
  void CountTheFramesCrystals(bool asIncome) {
    BattleCore::ActorEntity* self = BattleCoreSys::Instance().GetCurrCtrlEntity();
    const BattleCore::LevelCollectItemMgr* items = GodTreeLogic() ? GodTreeLogic()->CollectItems() : nullptr;
    if (self == nullptr || items == nullptr) return;
    std::set<const BattleCore::CollectItemEntity*> collected;
    for (const auto& item : items->Items()) {
      if (!CollectedFor(*item, *self)) continue;
      collected.insert(item.get());
      if (asIncome && !m_collected.contains(item.get())) m_income += item->ItemCfg->FuncParam1;
    }
    m_collected = std::move(collected);
  }

  static bool CollectedFor(const BattleCore::CollectItemEntity& item, const BattleCore::ActorEntity& owner) {
    const BattleCore::ActorEntity* collector = item.CurTouchActor.Get();
    return dynamic_cast<const BattleCore::CollectItemKuangShiEntity*>(&item) != nullptr && item.ItemCfg != nullptr &&
           item.ItemState == static_cast<int32_t>(BattleCore::CollectItemState::Collected) &&
           item.ToAtkActor.Get() == &owner && collector != nullptr && !collector->IsDied();
  }

  BattleCore::BattleStep* m_step;
  int64_t m_opened;
  int64_t m_income = 0;
  std::set<const BattleCore::CollectItemEntity*> m_collected;  // those collected by the last frame's end
};

// The price of a library machine, from the god tree's own tables for the battle's library.
inline int64_t LibraryPrice(uint32_t shenJiId) {
  const BattleCore::GodTreeParam* param = GodTreeLogic() ? GodTreeLogic()->GetGodTreeParam() : nullptr;
  const auto* rows =
      param ? BattleCore::GodTreeConfigMgr::Instance().GetShenJiLibraryCfg(param->ShenJiLibraryID) : nullptr;
  if (rows == nullptr) return -1;
  for (const BattleCore::GodTreeShenJiLibraryConfig* row : *rows) {
    if (row->ShenJiID == shenJiId) return row->BuildCost;
  }
  return -1;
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

// The open build panel holds its offers with no empty room below them, however many the bed offers.
inline bool BuildPanelFitsItsOffers() {
  const std::vector<BattleShenJiInfoItem*>& offers = GodTreeOperateWidget()->InfoItems();
  if (offers.empty()) return false;
  const engine::Rect panel = ScreenSquareOf(GodTreeOperateWidget()->Require("m_rectTaInfo"));
  float low = ScreenSquareOf(*offers.front()->gameObject()).y, high = low;
  for (const BattleShenJiInfoItem* offer : offers) {
    const engine::Rect row = ScreenSquareOf(*offer->gameObject());
    low = std::min(low, row.y);
    high = std::max(high, row.y + row.h);
  }
  constexpr float kRoom = 12;  // the panel's padding and a little
  return low - panel.y <= kRoom && panel.y + panel.h - high <= kRoom;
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
