/*
 * Plays queued skill banners one after another: slide in, stay, slide out, then Reset starts the
 * next. Each phase starts the following one through a tween's completion or the stay timer, and
 * m_isPlaying covers the whole chain. A skill arriving meanwhile cancels the current phase and
 * sends the banner out with the accelerated time. Whatever interrupts the chain must therefore
 * start another slide-out, or Reset would never run and the queue would stand still.
 */
#include "GameLogic/combat/battleui/pages/UniqueSkillShowWidget.h"

#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battleui/BattleUIHelper.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/martial/martialarts/WuXueConfigMgr.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/MartialArt.h"
#include "GameProto/res/Skill.h"
#include "Support/Utf8.h"

namespace LumoGame {

namespace {

float Param(ResDef::FuncIdDef id) { return ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(id)); }

}  // namespace

void UniqueSkillShowWidget::ScriptGenerator() {
  Bind(m_imgQualityBg, "m_imgQualityBg");
  Bind(m_imgSkillIcon, "m_imgSkillIcon");
  Bind(m_imgFrame, "m_imgFrame");
  Bind(m_textHeadText, "m_textHeadText");
  Bind(m_textOther, "m_textOther");
}

void UniqueSkillShowWidget::BindMemberProperty() {
  // Despite their names, both speeds are used as tween durations in seconds, so a larger value
  // moves the banner more slowly.
  m_originalSpeed = Param(ResDef::FuncIdDef::JueJiOriginalSpeed);
  m_accelerateSpeed = Param(ResDef::FuncIdDef::JueJiAccelerateSpeed);
  m_stayTime = Param(ResDef::FuncIdDef::JueJiStayInScreenTime);
  // Parks the banner at x 2000, to the right, where the first slide-in starts.
  transform()->SetLocalPosition({kOffScreen, 0, 0});
}

void UniqueSkillShowWidget::RegisterEvent() {
  AddUIEvent(IBattleLogic_Event::AddQueueJueJiSkillId, &UniqueSkillShowWidget::AddSkillId);
}

void UniqueSkillShowWidget::AddSkillId(uint32_t skillId) {
  const ResDef::SkillBaseConfg* skill = SkillConfigMgr::Instance().GetSkillBaseConfig(skillId);
  // An id without a skill row is dropped before it can disturb the banner on show.
  if (!skill) return;
  m_queue.push(skill);
  if (!m_isPlaying) {
    PlayEffect();
    return;
  }
  // Both tweens and the timer are cancelled because the banner may be in any phase. If A is
  // showing when B arrives, A leaves early; B then gets its full stay unless another skill
  // arrives.
  DestoryTweem();
  DestoryTimer();
  SlideOut(m_accelerateSpeed);
}

void UniqueSkillShowWidget::PlayEffect() {
  // The queue must not be empty here; both callers make sure of that. The skill on show is already
  // popped, so QueueSize counts only those waiting.
  const ResDef::SkillBaseConfg* skill = m_queue.front();
  m_queue.pop();
  Init(*skill);
  StartMoveToPanel();
}

// A skill that no martial art owns shows its icon on the lowest plate, without a name.
void UniqueSkillShowWidget::Init(const ResDef::SkillBaseConfg& skill) {
  const ResDef::WuXueBaseConfig* art = WuXueConfigMgr::Instance().GetWuXueBaseConfigBySkillId(skill.SkillID);
  const int32_t quality = art ? static_cast<int32_t>(art->Quality) : 1;
  UICommonCfg::SetSprite(*m_imgQualityBg, BattleUIHelper::GetJueJiShowBg(quality));
  UICommonCfg::SetSprite(*m_imgFrame, BattleUIHelper::GetJueJiShowFrame(quality));
  if (!skill.SkillIcon.empty()) UICommonCfg::SetSprite(*m_imgSkillIcon, skill.SkillIcon);
  const std::string name = art ? art->Name : std::string();
  // The first character goes into a text of its own and the rest into the other. The cut is made
  // by the UTF-8 helper, as a cut by bytes could split a character.
  m_textHeadText->SetText(lumo::utf8::Substring(name, 0, 1));
  m_textOther->SetText(lumo::utf8::Substring(name, 1));
}

void UniqueSkillShowWidget::StartMoveToPanel() {
  m_isPlaying = true;
  const engine::Vec3 at = transform()->Position();
  m_startLtDescr = KeepTween(engine::Tween::Move(*gameObject(), {0, 0, at.z}, m_originalSpeed)
                                 .SetEase(engine::Ease::OutElastic)
                                 .SetUnscaled()
                                 .OnComplete(Cb(&UniqueSkillShowWidget::EndMoveFromPanel))
                                 .Id());
}

void UniqueSkillShowWidget::EndMoveFromPanel() {
  DestoryTimer();
  // The lambda carries the normal duration, so a banner that was not interrupted leaves as slowly
  // as it came.
  m_timer = GameTimerMgr::Instance().CreateUnscaleOnceTimer("StayInPanel", m_stayTime,
                                                            {this, [this] { SlideOut(m_originalSpeed); }});
}

void UniqueSkillShowWidget::SlideOut(float seconds) {
  m_endLtDescr = KeepTween(engine::Tween::Move(*gameObject(), {-kOffScreen, 0, 0}, seconds)
                               .SetEase(engine::Ease::InExpo)
                               .SetUnscaled()
                               .OnComplete(Cb(&UniqueSkillShowWidget::Reset))
                               .Id());
}

void UniqueSkillShowWidget::Reset() {
  DestoryTweem();
  DestoryTimer();
  transform()->SetLocalPosition({kOffScreen, 0, 0});
  // Cleared before the queue is checked, so that with nothing waiting the next AddSkillId starts a
  // banner directly.
  m_isPlaying = false;
  if (!m_queue.empty()) PlayEffect();
}

void UniqueSkillShowWidget::DestoryTweem() {
  engine::Tween::Cancel(m_startLtDescr);
  engine::Tween::Cancel(m_endLtDescr);
  // The ids are cleared so that a later call does not cancel by an outdated one.
  m_startLtDescr = m_endLtDescr = 0;
}

void UniqueSkillShowWidget::DestoryTimer() { GameTimerMgr::Instance().DestroyTimer(m_timer); }

void UniqueSkillShowWidget::OnDestroy() {
  // The tweens and the timer call back into this widget, so they must end with it.
  DestoryTweem();
  DestoryTimer();
}

}  // namespace LumoGame
