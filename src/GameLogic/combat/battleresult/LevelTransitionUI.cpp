/*
 * Puts up the cover, holds the caller's action back for a configured time, then runs it. OnCreate
 * reads that time into `m_speed`, so it has to run before Init, which uses it as the tween's
 * length. A separate timer brings in the spinning hint if the window is still open by then. Tweens
 * and timer run on unscaled time, and OnDestroy cancels them.
 */
#include "GameLogic/combat/battleresult/LevelTransitionUI.h"

#include "Engine/tween/Tween.h"
#include "Engine/ui/Image.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

namespace {
constexpr float kSpeedOutFactor = 1.5f;
constexpr float kSpinDegrees = -720.0f;
}  // namespace

void LevelTransitionUI::ScriptGenerator() {
  Bind(m_imgBg, "m_imgBg");
  Bind(m_goTips, "m_goTips");
  Bind(m_goImage, "m_goImage");
}

void LevelTransitionUI::BindMemberProperty() { m_goTips->SetActive(false); }

void LevelTransitionUI::OnCreate() {
  m_alpha = 1;
  m_speed = ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(ResDef::FuncIdDef::LevelTransitionSpeed));
  m_speedOut = m_speed * kSpeedOutFactor;
  // With an `m_speed` of 0.4 the hint comes at 0.4 * 1.5 + 0.2 = 0.8 seconds, well after the
  // action has started, so a quick change never shows it.
  m_timer = GameTimerMgr::Instance().CreateUnscaleOnceTimer("LevelTransitionUI", m_speedOut + kTipsDelay,
                                                            Cb(&LevelTransitionUI::ShowTips));
}

// The cover is fully up from the first step; the tween only holds the action back for `m_speed` seconds, so the
// work behind it never shows half covered.
void LevelTransitionUI::Init(lumo::Callback<void()> action) {
  // An empty action keeps the one from an earlier Init, which then runs again when the new tween
  // completes.
  if (action) m_loadAction = std::move(action);
  UpdateImageAlpha(0);
  // Without this cancel, a second Init during the hold would let the first tween complete as well
  // and run the action twice.
  engine::Tween::Cancel(m_tweenIn);
  engine::Tween::Cancel(m_tweenOut);
  m_tweenIn = KeepTween(engine::Tween::Value(this, m_alpha, m_alpha, m_speed, Cb(&LevelTransitionUI::UpdateImageAlpha))
                            .SetUnscaled()
                            .OnComplete(Cb(&LevelTransitionUI::OnCoverUp))
                            .Id());
}

void LevelTransitionUI::OnCoverUp() {
  if (m_loadAction) m_loadAction();
}

void LevelTransitionUI::UpdateImageAlpha(float v) { m_imgBg->SetColor(engine::Color{1, 1, 1, v}); }

void LevelTransitionUI::ShowTips() {
  m_goTips->SetActive(true);
  engine::Tween::Cancel(m_tweenR);
  // Each loop is two whole turns in 0.6 seconds, so the image ends at the angle it began with and
  // the restart shows no jump.
  m_tweenR = KeepTween(
      engine::Tween::RotateLocal(*m_goImage, {0, 0, kSpinDegrees}, kSpinSeconds).SetLoops(-1).SetUnscaled().Id());
}

void LevelTransitionUI::OnDestroy() {
  engine::Tween::Cancel(m_tweenIn);
  engine::Tween::Cancel(m_tweenOut);
  engine::Tween::Cancel(m_tweenR);
  GameTimerMgr::Instance().DestroyTimer(m_timer);
}

}  // namespace LumoGame
