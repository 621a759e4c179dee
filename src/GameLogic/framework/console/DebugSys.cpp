/*
 * Hangs developer displays on one lazily created node: a frame-rate panel and, when the battle
 * kernel is in debug mode, a corner label. OnInit decides which of them to attach, and OnUpdate
 * then feeds the open panel a fresh line of timer and battle figures. Both displays reach the node
 * through GetDebugGo, so whichever is attached first creates it.
 */
#include "GameLogic/framework/console/DebugSys.h"

#include "BattleCore/kernel/Battle.h"
#include "Engine/gui/Gui.h"
#include "Engine/scene/World.h"
#include "Engine/window/Screen.h"
#include "GameComponents/debug/DebugOnGuiBehaviour.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/foundation/debug/FPSBehaviour.h"
#include "Support/Format.h"

namespace LumoGame {

bool DebugSys::OnInit() {
  // Cleared before the panel may open, because OpenFpsPannel sets it to true.
  m_behaviourEnable = false;
  if (BaseConfigInfo::showFps) OpenFpsPannel();
  if (BattleCore::BattleCoreMgr::IsDebugMode()) {
    GetOnGuiBehaviour().m_onGui.Add(lumo::Callback<void()>(this, &DebugSys::OnGuiShowDebug));
  }
  return true;
}

engine::Node& DebugSys::GetDebugGo() {
  // The node is reused while the reference still yields one; otherwise a new node is created,
  // marked persistent and remembered.
  if (engine::Node* node = m_debugGo.Get()) return *node;
  engine::World& world = engine::World::Current();
  engine::Node& node = world.CreateNode("DebugGO");
  world.MarkPersistent(node);
  m_debugGo = &node;
  return node;
}

DebugOnGuiBehaviour& DebugSys::GetOnGuiBehaviour() { return GetDebugGo().GetOrAddComponent<DebugOnGuiBehaviour>(); }

void DebugSys::OpenFpsPannel() {
  // An existing panel component is reused, so opening twice does not add a second one.
  m_behaviour = &GetDebugGo().GetOrAddComponent<FPSBehaviour>();
  if (m_behaviour) m_behaviourEnable = true;
}

std::string DebugSys::StatisticsText() {
  BattleCoreSys& core = BattleCoreSys::Instance();
  BattleCore::BattleStat* stat = core.BattleStat();
  std::string text = lumo::Format("T({0},{1})", GameTimerMgr::Instance().GetAllLoopTimerCount(),
                                  stat != nullptr ? stat->LoopTimerCount() : 0);
  // Without battle statistics the line ends after the timer part, such as "T(12,0)", where the
  // second figure falls back to zero. The entity figures below read stat and depend on this
  // return.
  if (stat == nullptr) return text;
  // A relay battle shows frame delay, queue and smoothing figures in place of the entity counts.
  if (core.IsInRelayBattle()) {
    return text + lumo::Format("B:{0}-{1}-{2}-{3}[{4}]", core.BattleFps(), core.DelayFrameCount(),
                               core.FrameCountInQueue(), core.SmoothWindowCount(), core.ClientStatus());
  }
  return text + lumo::Format("B:{0},E({1},{2})", core.BattleFps(), stat->CollectEntityIndexEntityCount(),
                             stat->CollectEntityIndexNodeCount());
}

void DebugSys::OnUpdate() {
  // Also guards the dereference below, since FpsPanelOpen tests the panel reference as well as the
  // flag.
  if (!FpsPanelOpen()) return;
  m_behaviour->SetCustomShowText(StatisticsText());
}

// A box in the lower right corner that tells a debug kernel from a release one.
void DebugSys::OnGuiShowDebug() {
  engine::gui::Gui::SetColor(engine::colors::White);
  const float width = 120, height = 32;
  // The box is placed by subtracting its size from the screen's: at 1920 by 1080 its top left
  // corner is at 1800, 1048.
  engine::gui::Gui::Label({engine::Screen::Width() - width, engine::Screen::Height() - height, width, height},
                          lumo::Format("Re|{0}", BattleCore::BattleCoreMgr::IsDebugMode() ? "De" : "Re"));
}

}  // namespace LumoGame
