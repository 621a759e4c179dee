#pragma once

// A worn title shown as a badge: the title's sprite and its name in the title's colours. While it shows it stays
// for the title parameters' show time, fades out, stays hidden for their pause, and fades back in.

#include <cstdint>

#include "GameLogic/framework/core/GameTimer.h"
#include "Support/Ref.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class TitleBadge : public lumo::Tracked {
 public:
  TitleBadge() = default;
  TitleBadge(const TitleBadge&) = delete;
  TitleBadge& operator=(const TitleBadge&) = delete;

  // The badge's image, whose alpha group fades, and its name text.
  void Bind(engine::ui::Image* image, engine::ui::Text* text);
  // Shows a title that the head data knows with its row; any other id hides the badge.
  void Show(uint32_t titleId);
  // Hides the badge and stops its cycle; its owner calls it when it is destroyed.
  void Hide();
  bool IsShowing() const { return m_titleTimer != nullptr; }

 private:
  void Clear();
  void OnTick();

  engine::ui::Image* m_imgTitle = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::CanvasGroup* m_canvasGroup = nullptr;
  float m_showTime = 3;
  float m_intervalShowTime = 2;
  float m_titleFadeOutTime = 0.5f;
  float m_titleFadeInTime = 0.5f;
  float m_lastTime = 0;
  bool m_isShowing = true;
  GameTimerPtr m_titleTimer;
  int32_t m_ltDescr = -1;
};

}  // namespace LumoGame
