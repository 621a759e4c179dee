#pragma once

// The title badge over a player in battle: the worn title's icon and name, shown for a while, then faded out,
// hidden for a while, and faded in again, for as long as the player lives.

#include <optional>

#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorCmpt.h"
#include "Support/Ref.h"

namespace BattleCore {
class PlayerEntity;
}
namespace ResDef {
struct TitleConfig;
}

namespace LumoGame {

class TitleDisplay : public ActorCmptOf<TitleDisplay> {
 public:
  // The shared parent of every title, made on first use.
  static engine::Node* TitleRoot();

  engine::Node* TitleObject() const { return m_goPlayerTitle.Get(); }
  bool IsShowing() const { return m_isShowing; }
  float Alpha() const { return m_canvasGroup ? m_canvasGroup->Alpha() : 0.0f; }

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void ReadTimes();
  void ShowTitle(const ResDef::TitleConfig& row);
  void Place();
  void CheckPhase();
  void SetAlpha(float alpha);
  void OnFadeDone();

  lumo::Ref<engine::ui::Image> m_imgTitle;
  lumo::Ref<engine::ui::Text> m_textTitle;
  lumo::Ref<engine::ui::RectTransform> m_rectRoot;
  BattleCore::PlayerEntity* m_entity = nullptr;
  lumo::Ref<engine::Node> m_goPlayerTitle;
  lumo::Ref<engine::ui::CanvasGroup> m_canvasGroup;
  float m_showTime = 0;
  float m_intervalShowTime = 0;
  float m_titleFadeOutTime = 0;
  float m_titleFadeInTime = 0;
  std::optional<int> m_ltDescr;
  float m_lastTime = 0;
  bool m_isShowing = true;

  static inline lumo::Ref<engine::Node> s_titleRoot;
};

}  // namespace LumoGame
