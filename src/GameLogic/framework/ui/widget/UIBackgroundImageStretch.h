#pragma once

// Looks that follow the screen or time: a background that grows to cover any aspect, and a text that breathes.

#include "Engine/render/Color.h"
#include "Engine/scene/Component.h"
#include "Support/Ref.h"

namespace LumoGame {

class ZavText;

class UIBackgroundImageStretch : public engine::Component {
 public:
  static constexpr float kStandardAspect = 0.5625f;
  // Scales the node so that a background made for `standardAspect` (width / height) covers the screen.
  void DoImageStretch(float standardAspect);

 protected:
  void Start() override { DoImageStretch(StandardAspect()); }
  virtual float StandardAspect() const { return kStandardAspect; }
};

class UIBackgroundImageStretchEx : public UIBackgroundImageStretch {
 public:
  float m_defaultAspect = 0;

 protected:
  float StandardAspect() const override { return m_defaultAspect == 0 ? kStandardAspect : m_defaultAspect; }
};

// Loops the alpha of the text beside it between two values.
class UIBreathingLight : public engine::Component {
 public:
  float m_startAlpha = 0.5f;
  float m_endAlpha = 1;
  float m_animTime = 1.5f;
  void ShowBreathingLightEffect();
  void OnUpdateValue(float val);
  void Destroy();
  int TweenId() const { return m_loopTweenId; }

 protected:
  void Start() override;
  void OnDestroy() override { Destroy(); }

 private:
  lumo::Ref<ZavText> m_zavText;
  int m_loopTweenId = -1;
  engine::Color m_oldColor = engine::colors::White;
  bool m_colorTaken = false;
};

}  // namespace LumoGame
