/*
 * Wraps one actor widget: Create makes it hidden, and Show then either fills, scales and places it
 * or hides it again.
 */
#include "GameLogic/martial/shenji/ShenJiModelView.h"

#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/martial/shenji/ShenJiCfgMgr.h"
#include "GameProto/res/Monster.h"

namespace LumoGame {

namespace {

// A model row's UIScale is for windows that double it, as the companion windows do.
constexpr float kWindowScale = 200;

}  // namespace

void ShenJiModelView::Create(UIWindowBase& owner, engine::Node& parent) {
  m_widget = owner.CreateWidgetByType<UIActorWidget>(&parent.GetTransform(), true);
  if (m_widget != nullptr) m_widget->SetActive(false);
}

void ShenJiModelView::Show(uint32_t modelId) {
  // Kept before the checks, so ModelId() gives the requested id even when nothing is shown.
  m_modelId = modelId;
  if (m_widget == nullptr) return;
  const ResDef::ModelConfig* row = modelId == 0 ? nullptr : ActorConfigs::GetModelConfig(modelId);
  m_widget->SetActive(row != nullptr);
  if (row == nullptr) return;
  ShenJiCfgMgr& cfg = ShenJiCfgMgr::Instance();
  m_widget->UpdateMonsterModel(modelId, false, true);
  // With a UIScale of 1 and a scale parameter of 80 this gives 1 * 200 * 80 / 100 = 160.
  m_widget->ChangeScale(row->UIScale * kWindowScale * cfg.GetShenJiFuncParam(m_scale) / 100.0f);
  m_widget->ChangeLocalPos(engine::Vec3(cfg.GetShenJiFuncParam(m_x), cfg.GetShenJiFuncParam(m_y), 0));
}

}  // namespace LumoGame
