/*
 * Draws up to two play buttons in the skill editor and turns a click into a skill on the preview
 * caster. OnGUI lays the buttons out anew on each pass from the current screen size and ids. The
 * display button first looks up a skill id, the follow-up button looks up a display id, and both
 * paths meet in PlaySkill. The caster may be null, in which case clicks do nothing.
 */
#include "GameLogic/combat/battle/editor/SkillEditorPreview.h"

#include <string>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/skills/caster/HeroSkillPreviewCtrl.h"
#include "Engine/platform/Platform.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameProto/res/Skill.h"

namespace LumoGame {

namespace {

constexpr float kBottomSpace = 100;
constexpr float kRightSpace = 50;

}  // namespace

// The buttons stack upward from 100 pixels above the bottom, 50 pixels in from the right edge.
void SkillEditorPreview::OnGUI() {
  auto screen = engine::platform::Screen();
  // Counting the buttons first keeps the bottom edge fixed. On a 1080 high screen two buttons
  // start at 880 and 930 and end at 980, while a single one, whichever it is, starts at 930.
  const int shown = (m_skillDispId > 0 ? 1 : 0) + (m_nextSkillId > 0 ? 1 : 0);
  const float x = static_cast<float>(screen.width) - kRightSpace - kButtonWidth;
  float y = static_cast<float>(screen.height) - kBottomSpace - kButtonHeight * static_cast<float>(shown);
  if (m_skillDispId > 0) {
    if (engine::gui::Gui::Button({x, y, kButtonWidth, kButtonHeight}, std::to_string(m_skillDispId)))
      OnSkillBtnClick(m_skillDispId);
    y += kButtonHeight;
  }
  if (m_nextSkillId > 0 && engine::gui::Gui::Button({x, y, kButtonWidth, kButtonHeight}, std::to_string(m_nextSkillId)))
    OnPlayNextSkill(m_nextSkillId);
}

// The caster argument is ignored, so the result depends on the display id alone.
uint32_t SkillEditorPreview::GetSkillIdByDispId(uint32_t, int32_t dispId) {
  return SkillConfigMgr::Instance().GetSkillIdByDispIdForEditor(static_cast<uint32_t>(dispId));
}

void SkillEditorPreview::OnSkillBtnClick(int32_t dispId) {
  const uint32_t skillId = GetSkillIdByDispId(0, dispId);
  if (skillId != 0 && m_casterActor != nullptr) PlaySkill(static_cast<int32_t>(skillId), dispId);
}

void SkillEditorPreview::OnPlayNextSkill(int32_t skillId) {
  const ResDef::SkillBaseConfg* row = SkillConfigMgr::Instance().GetSkillBaseConfig(static_cast<uint32_t>(skillId));
  // A skill without a config row is still played, with display id 0.
  PlaySkill(skillId, row != nullptr ? static_cast<int32_t>(row->SkillDispID) : 0);
}

void SkillEditorPreview::PlaySkill(int32_t skillId, int32_t dispId) {
  if (m_casterActor == nullptr) return;
  // A caster without the preview component is left alone.
  if (auto* preview = m_casterActor->GetCmpt<BattleCore::HeroSkillPreviewCtrl>())
    preview->DoSkill(static_cast<uint32_t>(skillId), dispId, static_cast<float>(m_skillAtkRange), nullptr);
}

}  // namespace LumoGame
