#pragma once

// The skill editor's play buttons: at the bottom right of the screen, one plays the skill of the display being
// edited on the preview caster, the other a chosen follow-up skill. An editor tool fills the caster and ids.

#include <cstdint>

#include "Engine/gui/Gui.h"

namespace BattleCore {
class ActorEntity;
}

namespace LumoGame {

class SkillEditorPreview {
 public:
  static constexpr float kButtonWidth = 150;
  static constexpr float kButtonHeight = 50;

  void OnGUI();
  void OnDrawGizmos() {}
  void OnSkillBtnClick(int32_t dispId);
  void OnPlayNextSkill(int32_t skillId);
  void PlaySkill(int32_t skillId, int32_t dispId);
  // The skill that shows a display; the display id itself when no skill has it.
  static uint32_t GetSkillIdByDispId(uint32_t casterResId, int32_t dispId);

  BattleCore::ActorEntity* m_casterActor = nullptr;
  int32_t m_skillDispId = 0;
  int32_t m_nextSkillId = 0;
  int32_t m_skillAtkRange = 3;
  bool m_needTarget = true;
};

// Makes a SkillEditorPreview when started and forwards the GUI pass to it.
class SkillPreviewBehaviour : public engine::gui::GuiBehaviour {
 public:
  SkillEditorPreview& Preview() { return m_preview; }

 protected:
  void OnGUI() override { m_preview.OnGUI(); }

 private:
  SkillEditorPreview m_preview;
};

}  // namespace LumoGame
