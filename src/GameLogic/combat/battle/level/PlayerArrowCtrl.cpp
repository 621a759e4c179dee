/*
 * Each tracked player is either waiting or has an arrow. CreatePlayerArrow puts a player who is
 * still on screen into the waiting list and makes the arrow once he is outside. RefreshShow,
 * called with the actor that moved, updates the existing arrows and tries the waiting players
 * again, while a loop timer drives the arrows' Update. RemoveArrow clears a player from both
 * places.
 */
#include "GameLogic/combat/battle/level/PlayerArrowCtrl.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/render/Camera.h"
#include "Engine/window/Screen.h"
#include "GameLogic/combat/battle/actor/GameActorKinds.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"

namespace LumoGame {

namespace {

constexpr float kRefreshInterval = 0.2f;

// Empty while the player has no logic node; CreatePlayerArrow then treats him like one on screen
// and lets him wait.
std::optional<engine::Vec3> PositionOf(GamePlayer& player) {
  engine::Node* logic = player.LogicObj();
  if (!logic) return std::nullopt;
  return logic->GetTransform().Position();
}

}  // namespace

void PlayerArrowCtrl::Init() {
  // A second Init keeps the running timer instead of starting another.
  if (!GameTimer::IsNull(m_gameTimer)) return;
  GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, "PlayerArrowCtrl", kRefreshInterval,
                                           {this, &PlayerArrowCtrl::UpdateTimer});
}

void PlayerArrowCtrl::UpdateTimer() {
  for (auto& [key, entry] : m_dicPlayerArrows) {
    // The reference turns empty when the player is gone, though the entry stays until RemoveArrow.
    if (entry.player) entry.arrow->Update();
  }
}

// The battle camera's view of the position, as a fraction of the screen.
bool PlayerArrowCtrl::IsArrowOutScreen(const engine::Vec3& pos) {
  if (pos == engine::Vec3(0)) return false;
  CameraMgr* cameras = BattleSys::Instance().GetCameraMgr();
  engine::Camera* camera = cameras ? cameras->Camera() : nullptr;
  const glm::ivec2 screen = engine::Screen::Size();
  // Without a camera or a screen size nothing counts as outside, which also keeps the divisions
  // below from dividing by zero.
  if (!camera || screen.x <= 0 || screen.y <= 0) return false;
  const engine::Vec3 point = camera->WorldToScreenPoint(pos);
  const float x = point.x / static_cast<float>(screen.x);
  const float y = point.y / static_cast<float>(screen.y);
  // The borders count as inside: on a screen 1000 wide, x = 1000 gives 1.0 and is inside, x = 1100
  // gives 1.1 and is outside.
  return x < 0 || x > 1 || y < 0 || y > 1;
}

bool PlayerArrowCtrl::IsWaiting(GamePlayer* item) const {
  return std::any_of(waitCreatBoxArrows.begin(), waitCreatBoxArrows.end(),
                     [item](const lumo::Ref<GamePlayer>& waiting) { return waiting.Get() == item; });
}

void PlayerArrowCtrl::CreatePlayerArrow(GamePlayer* item) {
  if (!item) return;
  std::optional<engine::Vec3> pos = PositionOf(*item);
  const bool outside = pos && IsArrowOutScreen(*pos);
  if (IsWaiting(item)) {
    if (!outside) return;
    RemoveWaitCreatArrow(item);
  } else if (!outside) {
    // Reached only if the player is not listed yet, so nobody waits twice.
    waitCreatBoxArrows.emplace_back(item);
    return;
  }
  if (!m_arrowFactory) return;  // the battle HUD installs the pooled BattlePlayerArrow
  std::unique_ptr<IPlayerArrow> arrow = m_arrowFactory();
  IPlayerArrow* made = arrow.get();
  AddArrow(item, std::move(arrow));
  // AddArrow may have refused and destroyed the new arrow, so the pointer is compared with the
  // stored one before it is used.
  if (!made || !HasArrow(item) || m_dicPlayerArrows.at(item).arrow.get() != made) return;
  made->ShowArrow(*item);
  made->Init(*item);
}

void PlayerArrowCtrl::AddArrow(GamePlayer* item, std::unique_ptr<IPlayerArrow> arrow) {
  if (!arrow || !item) return;
  // The first arrow wins; the newcomer goes back to the pool.
  if (HasArrow(item)) {
    engine::Log::Warning("已有箭头创建");
    arrow->RemovePlayerArrow();
    return;
  }
  m_dicPlayerArrows.emplace(item, Entry{item, std::move(arrow)});
}

void PlayerArrowCtrl::RemoveWaitCreatArrow(GamePlayer* item) {
  std::erase_if(waitCreatBoxArrows, [item](const lumo::Ref<GamePlayer>& waiting) { return waiting.Get() == item; });
}

void PlayerArrowCtrl::RemoveArrow(GamePlayer* item) {
  if (auto found = m_dicPlayerArrows.find(item); found != m_dicPlayerArrows.end()) {
    // Must come before the erase, which destroys the arrow object.
    found->second.arrow->RemovePlayerArrow();
    m_dicPlayerArrows.erase(found);
  }
  RemoveWaitCreatArrow(item);
}

void PlayerArrowCtrl::RefreshShow(GameActor& actor) {
  if (actor.GetActorType() != ActorType::eGamePlayer) return;
  for (auto& [key, entry] : m_dicPlayerArrows) {
    if (GamePlayer* player = entry.player.Get()) entry.arrow->ShowArrow(*player);
  }
  // A copy, because CreatePlayerArrow removes entries from the original list and would invalidate
  // the loop.
  std::vector<lumo::Ref<GamePlayer>> waiting = waitCreatBoxArrows;
  for (const auto& player : waiting) {
    if (player) CreatePlayerArrow(player.Get());
  }
}

}  // namespace LumoGame
