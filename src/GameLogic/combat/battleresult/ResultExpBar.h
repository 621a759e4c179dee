#pragma once

// The hero's experience bar on a battle's result screen: it starts at the level and experience the role had
// before the battle, runs through every level the battle's experience passes, and counts the shown level up at
// each wrap. Its animation and its start delay run on unscaled time, since the result screen pauses the battle.

#include <cstdint>

#include "GameLogic/framework/core/GameTimer.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace lumo {
class Tracked;
}  // namespace lumo

namespace net {
struct CSBootyAwardList;
}  // namespace net

namespace LumoGame {

class ResultExpBar {
 public:
  // Takes the bar's full width as its template has it.
  void Bind(engine::ui::Image& bar, engine::ui::Text& expText, engine::ui::Text& levelText);
  // Shows the role's level before the battle and starts the bar after a short delay; the callbacks live as
  // long as `owner`.
  void Start(lumo::Tracked& owner, uint32_t lastLevel, uint32_t lastExp, int64_t gain);
  // Stops the animation and its pending start; the shown level stays.
  void Stop();
  uint32_t ShownLevel() const { return m_shownLevel; }

  // The count of the last experience award; awards of the type are not summed.
  static int64_t ExpGainOf(const net::CSBootyAwardList& booty);

 private:
  void StopAnime();

  engine::ui::Image* m_imgBar = nullptr;
  engine::ui::Text* m_textExp = nullptr;
  engine::ui::Text* m_textHeroLevel = nullptr;
  float m_barMaxWidth = 0;
  uint32_t m_pBarAnimeID = 0;
  uint32_t m_shownLevel = 0;
  bool m_running = false;
  GameTimerPtr m_onceGameTimer;
};

}  // namespace LumoGame
