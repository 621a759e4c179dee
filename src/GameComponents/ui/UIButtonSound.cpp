/*
 * Passes the sound id of a clicked button to every registered player, and finds a node's input
 * field on waking.
 */
#include "GameComponents/ui/UIButtonSound.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/InputField.h"

namespace LumoGame {

void UIButtonSound::OnPointerClick(engine::ui::PointerEventData&) {
  for (const auto& play : s_playSoundAction) play(m_clickSound);
}

void keyboardClass::Awake() { m_input = GetNode().GetComponent<engine::ui::InputField>(); }

}  // namespace LumoGame
