#include "GameLogic/framework/commonui/TopEffectUI.h"

#include "Engine/core/Time.h"
#include "Engine/ui/RectTransform.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"

namespace LumoGame {

void TopEffectUI::ScriptGenerator() { Bind(m_rectTopAnchors, "m_rectTopAnchors"); }

void TopEffectUI::OnCreate() {
  m_lastTime = GameTime::unscaledTime;
  // Effects on this layer sort just above the layer's own canvas.
  m_effectSortingLayer = &m_rectTopAnchors->GetOrAddComponent<UIEffectSortingLayer>();
  m_effectSortingLayer->SetSortOrder(kEffectOrder);
  int32_t offset = ZavPlatform::IsNotchScreen() ? 50 : 0;
  if (ZavPlatform::IsMiniGameScreen()) offset = UISys::MiniGameScreenOffset();
  if (offset != 0) {
    engine::ui::RectTransform::Of(*m_rectTopAnchors).SetAnchoredPosition({0, -40.0f - static_cast<float>(offset)});
  }
}

bool TopEffectUI::CheckRepeat(uint32_t effectId, const std::string& source) const {
  for (const TopEffectData& data : m_effectList) {
    if (data.effectId == effectId && data.source == source) return true;
  }
  return false;
}

void TopEffectUI::PlayUIEffect(uint32_t effectId, const std::string& source) {
  if (!source.empty() && CheckRepeat(effectId, source)) return;
  const ResDef::CommonEffectConfig* row = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(effectId);
  if (row == nullptr) return;
  UIEffectGo* go =
      UIEffectHelper::CreateUIEffectGo(row->EffectPath, &m_rectTopAnchors->GetTransform(), m_effectSortingLayer, false);
  if (!UIEffectHelper::IsAlive(go) || go->gameObject() == nullptr) return;
  AddUIEffect(go);
  go->SetLocalScale(engine::Vec3(row->Scale));
  m_effectList.push_back({source, effectId, go, GameTime::unscaledTime + row->DurTime, row->DurTime});
}

void TopEffectUI::OnUpdate() {
  if (gameObject() == nullptr) return;
  float now = GameTime::unscaledTime;
  bool active = gameObject()->ActiveInHierarchy();
  for (size_t i = m_effectList.size(); i-- > 0;) {
    TopEffectData& data = m_effectList[i];
    // A hidden layer does not use up its effects' life.
    if (!active) data.endTime = now + data.durTime;
    if (now > data.endTime) {
      DestroyUIEffect(data.go);
      m_effectList.erase(m_effectList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    // With game time stopped the effect is moved on by the unscaled time, so it still plays over a paused screen.
    if (engine::Time::TimeScale() == 0 && UIEffectHelper::IsAlive(data.go) && data.go->gameObject() != nullptr) {
      ZEngineUtil::UnscaleUpdate(data.go->gameObject(), now - m_lastTime);
    }
  }
  m_lastTime = now;
}

void TopEffectUI::SetLayerActive(bool active) {
  m_layerActive = active;
  // A new window is called back before the manager shows it, which would switch the object on again; the
  // visible hook applies the wish then.
  if (Visible() && gameObject() != nullptr) gameObject()->SetActive(active);
}

void TopEffectUI::OnVisible() {
  if (!m_layerActive && gameObject() != nullptr) gameObject()->SetActive(false);
}

void TopEffectUIMgr::PlayUIEffect(uint32_t effectId, const std::string& source) {
  UISys::Mgr().ShowWindowAsync<TopEffectUI>(lumo::Callback<void(TopEffectUI*)>([effectId, source](TopEffectUI* ui) {
    if (ui != nullptr) ui->PlayUIEffect(effectId, source);
  }));
}

void TopEffectUIMgr::CreateUIWhileNull(bool isActive) {
  UISys::Mgr().ShowWindowAsync<TopEffectUI>(lumo::Callback<void(TopEffectUI*)>([isActive](TopEffectUI* ui) {
    if (ui != nullptr) ui->SetLayerActive(isActive);
  }));
}

}  // namespace LumoGame
