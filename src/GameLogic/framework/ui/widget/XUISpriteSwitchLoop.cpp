/*
 * Steps through the node's children on a timer while the flag is on, and goes back to the resting
 * frame on each update while it is off.
 */
#include "GameLogic/framework/ui/widget/XUISpriteSwitchLoop.h"

#include "Engine/scene/Node.h"

namespace LumoGame {

void XUISpriteSwitchLoop::OnCreate() {
  m_timerTick =
      std::make_unique<GameTimerTick>(m_switchTime, lumo::Callback<void()>(this, &XUISpriteSwitchLoop::SwitchSprite));
  Init();
}

void XUISpriteSwitchLoop::OnUpdate() {
  if (!state) {
    Init();
  } else if (m_timerTick) {
    m_timerTick->OnUpdate();
  }
}

void XUISpriteSwitchLoop::Init() {
  ShowOnly(static_cast<int32_t>(gameObject()->GetTransform().ChildCount()) - 1);
  m_curIndex = 0;
}

void XUISpriteSwitchLoop::SwitchSprite() {
  const auto count = static_cast<int32_t>(gameObject()->GetTransform().ChildCount());
  if (count == 0) return;
  // The index is shown before it advances, so the first tick after Init shows child 0; three
  // children run 0, 1, 2, 0.
  ShowOnly(m_curIndex);
  m_curIndex = (m_curIndex + 1) % count;
}

void XUISpriteSwitchLoop::ShowOnly(int32_t index) {
  engine::Transform& transform = gameObject()->GetTransform();
  for (size_t i = 0; i < transform.ChildCount(); ++i) {
    transform.GetChild(i)->GetNode().SetActive(static_cast<int32_t>(i) == index);
  }
}

}  // namespace LumoGame
