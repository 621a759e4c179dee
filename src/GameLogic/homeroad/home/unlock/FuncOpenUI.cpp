/*
 * Announces a newly opened function: a window shows its icon, name and description, then flies a
 * copy of the item to the anchor node registered for the function's parent. The controller turns
 * the show event into an asynchronous window load and passes the type to InitUI, which fills the
 * texts and starts two timers, one revealing the content and one starting the flight. A tap on the
 * background starts the flight early. The window closes itself on landing, and its destruction
 * notifies the IFuncOpenUI listener.
 */
#include "GameLogic/homeroad/home/unlock/FuncOpenUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/events/IFuncOpenUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/homeroad/home/FuncOpenCfgMgr.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

namespace {

constexpr uint32_t kEffects[] = {80, 81};
constexpr float kIconDelay = 0.5f;
// Sets only how smooth the flight looks; its length comes from the clock, so a late tick does not
// prolong it.
constexpr float kFlyTick = 0.01f;

float FloatParam(ResDef::FuncIdDef id) { return ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(id)); }

GameTimerMgr& Timers() { return GameTimerMgr::Instance(); }

}  // namespace

void FuncOpenUI::ScriptGenerator() {
  Bind(m_btnBkg, "m_btnBkg");
  Bind(m_tfEffect, "m_btnBkg/m_tfEffect");
  Bind(m_goImage, "m_btnBkg/m_goImage");
  Bind(m_goItem, "m_btnBkg/m_goImage/m_goItem");
  Bind(m_textDesc, "m_btnBkg/m_goImage/m_goItem/m_textDesc");
  Bind(m_imgIcon, "m_btnBkg/m_goImage/m_goItem/Image/m_imgIcon");
  Bind(m_textName, "m_btnBkg/m_goImage/NameGo/m_textName");
  Bind(m_goText, "m_btnBkg/m_goText");
  OnClick("m_btnBkg", &FuncOpenUI::OnClickBkg);
}

void FuncOpenUI::OnCreate() {
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundFuncOpen);
  auto* layer = &m_tfEffect->GetOrAddComponent<UIEffectSortingLayer>();
  for (uint32_t id : kEffects) {
    const ResDef::CommonEffectConfig* row = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(id);
    if (row == nullptr) continue;
    AddUIEffect(UIEffectHelper::CreateUIEffectGo(row->EffectPath, &m_tfEffect->GetTransform(), layer));
  }
  // The content stays hidden until ShowIcon, so at first only the effects are seen.
  m_goImage->SetActive(false);
  m_goText->SetActive(false);
}

void FuncOpenUI::InitUI(int32_t type) {
  m_cfgCache = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(type));
  if (m_cfgCache == nullptr) return;
  m_textDesc->SetText(m_cfgCache->OpenTipsDesc);
  if (!m_cfgCache->FuncOpenIcon.empty()) UISpriteHelper::Instance().SetSprite(*m_imgIcon, m_cfgCache->FuncOpenIcon);
  m_textName->SetText(m_cfgCache->FuncName);
  // Killing both timers first lets a repeated call restart the delays instead of leaving older
  // timers running.
  KillTimer(m_showGameTimer);
  KillTimer(m_onceGameTimer);
  m_showGameTimer = Timers().CreateUnscaleOnceTimer("FuncOpenUIOnceIcon", kIconDelay, {this, &FuncOpenUI::ShowIcon});
  m_onceGameTimer = Timers().CreateUnscaleOnceTimer("FuncOpenUIOnce", FloatParam(ResDef::FuncIdDef::FuncOpenTipsTime),
                                                    {this, &FuncOpenUI::StartFly});
}

void FuncOpenUI::ShowIcon() {
  m_goImage->SetActive(true);
  m_goText->SetActive(true);
}

void FuncOpenUI::OnClickBkg() {
  KillTimer(m_onceGameTimer);
  StartFly();
}

// Reached from the timer or a tap; m_flying keeps a second call from making another copy.
void FuncOpenUI::StartFly() {
  if (m_flying || m_cfgCache == nullptr) return;
  engine::Node* anchor = FuncOpenMgr::Instance().GetTransform(m_cfgCache->ParentFuncID);
  // With no anchor there is nowhere to fly to, so the window closes at once.
  if (anchor == nullptr) {
    Close();
    return;
  }
  m_flying = true;
  // The copy hangs from the window's root because m_goItem lies under m_btnBkg, which is hidden
  // just below and would hide the copy too.
  m_flyTrf = &engine::World::Current().Clone(*m_goItem, transform());
  m_flyTrf->SetActive(true);
  m_btnBkg->SetActive(false);
  m_beginTime = GameTime::unscaledTime;
  m_endTime = m_beginTime + FloatParam(ResDef::FuncIdDef::FuncOpenFlyTime);
  m_beginPos = m_flyTrf->GetTransform().Position();
  m_targetPos = anchor->GetTransform().Position();
  const float scale = FloatParam(ResDef::FuncIdDef::FuncOpenFlyScale);
  m_targetScale = {scale, scale, scale};
  Timers().CreateUnscaleLoopTimer(m_frameGameTimer, "FuncOpenUIFrame", kFlyTick, {this, &FuncOpenUI::OnFlyFrame});
}

void FuncOpenUI::OnFlyFrame() {
  if (!m_flying || m_flyTrf == nullptr) return;
  engine::Transform& fly = m_flyTrf->GetTransform();
  const float now = GameTime::unscaledTime;
  // Testing the end first also covers a flight time of zero, which would otherwise divide by zero
  // below.
  if (now >= m_endTime) {
    fly.SetPosition(m_targetPos);
    fly.SetLocalScale(m_targetScale);
    m_flying = false;
    Close();
    return;
  }
  const float t = std::max((now - m_beginTime) / (m_endTime - m_beginTime), 0.0f);
  fly.SetPosition(m_beginPos + (m_targetPos - m_beginPos) * t);
  // Scale runs linearly from 1 to the target: with a target of 0.4, halfway (t = 0.5) gives 1 -
  // 0.5 * 0.6 = 0.7.
  fly.SetLocalScale(engine::Vec3(1, 1, 1) - t * (engine::Vec3(1, 1, 1) - m_targetScale));
}

void FuncOpenUI::OnDestroy() {
  // The timers call back into this window, so none may outlive it.
  KillTimer(m_showGameTimer);
  KillTimer(m_onceGameTimer);
  KillTimer(m_frameGameTimer);
  if (auto* ui = GameEvent::Get<IFuncOpenUI>()) ui->OnFuncOpenUIClose();
}

void FuncOpenUIController::RegUIMessage() {
  AddEventListener(IFuncOpenUI_Event::ShowFuncOpenUI, this, &FuncOpenUIController::ShowFuncOpenUI);
}

void FuncOpenUIController::ShowFuncOpenUI(ResDef::FuncType type) {
  // The type is captured by value because the callback can run after this function has returned.
  UISys::Mgr().ShowWindowAsync<FuncOpenUI>({this, [type](FuncOpenUI* window) {
                                              if (window != nullptr) window->InitUI(static_cast<int32_t>(type));
                                            }});
}

}  // namespace LumoGame
