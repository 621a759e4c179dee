/*
 * Plays timed effects in a low window and removes them when their time is up. LowEffectUIMgr asks
 * UISys for the window and passes the call on once it arrives. PlayUIEffect finds the config row,
 * creates the effect and adds an entry to m_effectList, which OnUpdate walks to expire entries.
 * Config ids and effect paths share one play method: a path call uses the counter m_effectIndex as
 * its id.
 */
#include "GameLogic/framework/commonui/LowEffectUI.h"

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

void LowEffectUI::ScriptGenerator() { Bind(m_rectTopAnchors, "m_rectLowAnchors"); }

void LowEffectUI::OnCreate() {
  m_lastTime = GameTime::unscaledTime;
  m_effectSortingLayer = m_rectTopAnchors->GetComponent<UIEffectSortingLayer>();
  // A mini game offset replaces the notch one instead of adding to it. With a notch alone the
  // anchor goes to y = -40 - 50 = -90; an offset of 0 leaves its position untouched.
  int32_t offset = ZavPlatform::IsNotchScreen() ? 50 : 0;
  if (ZavPlatform::IsMiniGameScreen()) offset = UISys::MiniGameScreenOffset();
  if (offset != 0) {
    engine::ui::RectTransform::Of(*m_rectTopAnchors).SetAnchoredPosition({0, -40.0f - static_cast<float>(offset)});
  }
}

bool LowEffectUI::CheckRepeat(uint32_t effectId, const std::optional<std::string>& source) const {
  // Without a source nothing counts as a repeat, so such effects may stack.
  if (!source || source->empty()) return false;
  for (const LowffectData& data : m_effectList) {
    if (data.source == source && data.effectId == effectId) return true;
  }
  return false;
}

void LowEffectUI::RemoveAt(size_t index) {
  DestroyUIEffect(m_effectList[index].go);
  m_effectList.erase(m_effectList.begin() + static_cast<std::ptrdiff_t>(index));
}

void LowEffectUI::PlayUIEffect(uint32_t effectId, const std::optional<std::string>& source, int32_t direction,
                               bool particleStop, bool forever, bool isOnlyOne) {
  if (source && !source->empty() && CheckRepeat(effectId, source)) return;
  // Drops at most one entry, the newest that matches. An effect played by path is matched by
  // source alone, and two absent sources count as equal.
  if (isOnlyOne) {
    for (size_t i = m_effectList.size(); i-- > 0;) {
      const LowffectData& data = m_effectList[i];
      if ((data.effectId == effectId && effectId != m_effectIndex) || data.source == source) {
        RemoveAt(i);
        break;
      }
    }
  }
  auto& table = CommonEffectConfigMgr::Instance();
  const ResDef::CommonEffectConfig* row = nullptr;
  // An id equal to the counter means that source is looked up as the effect path; other ids go to
  // the config table.
  if (effectId == m_effectIndex) {
    if (!source) return;
    row = table.GetCommonEffectConfigByPath(*source);
  } else {
    row = table.GetCommonEffectConfig(effectId);
  }
  if (row == nullptr) return;
  UIEffectGo* go =
      UIEffectHelper::CreateUIEffectGo(row->EffectPath, &m_rectTopAnchors->GetTransform(), m_effectSortingLayer, false);
  if (!UIEffectHelper::IsAlive(go)) return;
  AddUIEffect(go);
  go->SetLocalScale(engine::Vec3(row->Scale));
  // Direction 1 gives 0 degrees and direction 3 gives (3 - 1) * 90 = 180, about the z axis.
  go->SetLocalRotation(engine::rotation::AngleAxis(static_cast<float>(direction - 1) * 90.0f, {0, 0, 1}));
  m_effectList.push_back(
      {source, effectId, go, forever, GameTime::unscaledTime + row->DurTime, row->DurTime, particleStop});
}

uint32_t LowEffectUI::PlayUIEffect(const std::string& source, int32_t direction, bool particleStop, bool forever,
                                   bool isOnlyOne) {
  // Counted up first, so that the call below finds its id equal to m_effectIndex and takes the
  // path branch.
  ++m_effectIndex;
  PlayUIEffect(m_effectIndex, source, direction, particleStop, forever, isOnlyOne);
  return m_effectIndex;
}

// Removes only the newest entry of the source; older ones stay in the list.
void LowEffectUI::DestroyUIEffectBySource(const std::string& source) {
  for (size_t i = m_effectList.size(); i-- > 0;) {
    if (m_effectList[i].source == source) {
      RemoveAt(i);
      return;
    }
  }
}

void LowEffectUI::OnUpdate() {
  if (gameObject() == nullptr) return;
  float now = GameTime::unscaledTime;
  bool active = gameObject()->ActiveInHierarchy();
  // Walked backwards because RemoveAt shifts the later entries down; after a removal data no
  // longer refers to this entry, hence the continue.
  for (size_t i = m_effectList.size(); i-- > 0;) {
    LowffectData& data = m_effectList[i];
    // Effects do not run out while the window is hidden.
    if (!active) data.endTime = now + data.durTime;
    if (!data.forever && now > data.endTime) {
      RemoveAt(i);
      continue;
    }
    // With game time stopped the effect is moved on by the unscaled time, so it still plays over a paused screen.
    if (engine::Time::TimeScale() == 0 && !data.particleStop && UIEffectHelper::IsAlive(data.go) &&
        data.go->gameObject() != nullptr) {
      ZEngineUtil::UnscaleUpdate(data.go->gameObject(), now - m_lastTime);
    }
  }
  // Set after the loop, so that the effects in it are all moved on by the same step.
  m_lastTime = now;
}

void LowEffectUIMgr::PlayUIEffect(uint32_t effectId, std::optional<std::string> source, int32_t direction,
                                  bool particleStop, bool forever, bool isOnlyOne) {
  // The arguments are captured by value because the window may arrive after this call has
  // returned.
  UISys::Mgr().ShowWindowAsync<LowEffectUI>(lumo::Callback<void(LowEffectUI*)>([=](LowEffectUI* ui) {
    if (ui != nullptr) ui->PlayUIEffect(effectId, source, direction, particleStop, forever, isOnlyOne);
  }));
}

void LowEffectUIMgr::PlayUIEffect(std::string source, int32_t direction, bool particleStop, bool forever,
                                  bool isOnlyOne) {
  UISys::Mgr().ShowWindowAsync<LowEffectUI>(lumo::Callback<void(LowEffectUI*)>([=](LowEffectUI* ui) {
    if (ui != nullptr) ui->PlayUIEffect(source, direction, particleStop, forever, isOnlyOne);
  }));
}

void LowEffectUIMgr::DestroyUIEffectBySource(std::string source) {
  UISys::Mgr().ShowWindowAsync<LowEffectUI>(lumo::Callback<void(LowEffectUI*)>([source](LowEffectUI* ui) {
    if (ui != nullptr) ui->DestroyUIEffectBySource(source);
  }));
}

}  // namespace LumoGame
