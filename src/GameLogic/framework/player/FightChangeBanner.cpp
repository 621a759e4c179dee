#include "GameLogic/framework/player/FightChangeBanner.h"

#include <optional>
#include <utility>

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleUI.h"

namespace LumoGame::FightChangeBanner {

namespace {

struct KeptRise {
  uint32_t from = 0;
  uint32_t to = 0;
};

bool g_held = false;
std::optional<KeptRise> g_kept;

void Show(uint32_t from, uint32_t to) {
  if (auto* battle = GameEvent::Get<IBattleUI>()) {
    battle->OnShowFigthChange(static_cast<float>(from), static_cast<float>(to));
  }
}

}  // namespace

void Rise(uint32_t from, uint32_t to) {
  if (!g_held) {
    Show(from, to);
    return;
  }
  g_kept = KeptRise{.from = g_kept ? g_kept->from : from, .to = to};
}

void Hold() { g_held = true; }

void Release() {
  g_held = false;
  const std::optional<KeptRise> kept = std::exchange(g_kept, std::nullopt);
  if (kept && kept->to > kept->from) Show(kept->from, kept->to);
}

void Forget() {
  g_held = false;
  g_kept.reset();
}

}  // namespace LumoGame::FightChangeBanner
