/*
 * Scales a background evenly to the screen's aspect, and runs a ping-pong alpha tween on a text.
 * The stretch is worked out afresh on each call, while the light keeps its tween id until Destroy
 * cancels the loop.
 */
#include "GameLogic/framework/ui/widget/UIBackgroundImageStretch.h"

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "Engine/ui/UiCommon.h"
#include "GameLogic/framework/ui/text/ZavText.h"

namespace LumoGame {

void UIBackgroundImageStretch::DoImageStretch(float standard) {
  glm::ivec2 screen = engine::ui::UiScreen::Size();
  if (screen.y <= 0) return;
  float a = static_cast<float>(screen.x) / static_cast<float>(screen.y);
  if (standard == a) return;
  // The larger aspect is divided by the smaller, so for positive aspects the factor stays above 1:
  // 0.5625 on a 1080 x 2400 screen (0.45) gives 1.25.
  float factor = standard > a ? standard / a : a / standard;
  GetNode().GetTransform().SetLocalScale({factor, factor, 1});
}

void UIBreathingLight::Start() {
  if (!m_colorTaken) {
    m_zavText = GetNode().GetComponent<ZavText>();
    if (m_zavText) m_oldColor = m_zavText->GetColor();
    m_colorTaken = true;
  }
  ShowBreathingLightEffect();
}

void UIBreathingLight::ShowBreathingLightEffect() {
  // -1 means no tween is running. Without this test a second call would overwrite the id, and the
  // first loop could no longer be cancelled.
  if (m_loopTweenId != -1) return;
  m_loopTweenId = engine::Tween::Value(&GetNode(), m_startAlpha, m_endAlpha, m_animTime,
                                       lumo::Callback<void(float)>(this, &UIBreathingLight::OnUpdateValue))
                      .SetPingPong()
                      .Id();
}

void UIBreathingLight::OnUpdateValue(float val) {
  if (!m_zavText) return;
  engine::Color c = m_oldColor;
  c.a = val;
  m_zavText->SetColor(c);
}

void UIBreathingLight::Destroy() {
  if (m_loopTweenId == -1) return;
  engine::Tween::Cancel(m_loopTweenId);
  m_loopTweenId = -1;
}

}  // namespace LumoGame
