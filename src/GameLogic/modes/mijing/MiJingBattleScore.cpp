/*
 * Compares each frame with the one before and reports the differences as events: the score, the
 * number of monsters left, and at most one tip. Update stores the new values as it goes, so it
 * must see frames in order. WatchMonsters keeps a record per actor id to tell new monsters from
 * known ones.
 */
#include "GameLogic/modes/mijing/MiJingBattleScore.h"

#include <algorithm>
#include <array>
#include <optional>

#include "BattleCore/kernel/EntityVisual.h"
#include "GameLogic/modes/mijing/MiJingScoreRule.h"
#include "GameLogic/modes/mijing/MiJingTipsType.h"

namespace LumoGame {

namespace {

using BattleCore::EntityVisualEvent;
using Tip = MiJingTipsType;

// Of the tips that come in one frame only the weightiest shows: a boss first, a collectible last.
constexpr std::array kTipOrder{Tip::ShowBossTipsType, Tip::ShowBossFuriousTipsType, Tip::ShowZhaoShiTipsType,
                               Tip::ShowEliteTipsType, Tip::ShowCollectItemTipsType};

// The position in kTipOrder, lower being weightier: a boss tip is 0, a collectible 4.
int32_t Rank(Tip tip) {
  return static_cast<int32_t>(std::find(kTipOrder.begin(), kTipOrder.end(), tip) - kTipOrder.begin());
}

void Keep(std::optional<Tip>& best, Tip tip) {
  // The strict comparison leaves the first tip in place on a tie.
  if (!best || Rank(tip) < Rank(*best)) best = tip;
}

}  // namespace

void MiJingBattleScore::Reset() { *this = MiJingBattleScore(); }

// Keeps the highest wave: 3 followed by 2 stays 3.
void MiJingBattleScore::OnWave(int32_t wave) { m_maxWave = std::max(m_maxWave, wave); }

std::vector<MiJingBattleScore::Event> MiJingBattleScore::Update(const Frame& frame) {
  std::vector<Event> events;
  const int32_t score = MiJingScoreOfKills(frame.kills);
  if (score != m_score) events.emplace_back(EntityVisualEvent::LEVEL_MIJING_SCORE_CHANGE, score);
  m_score = score;
  const auto remaining = static_cast<int32_t>(frame.monsters.size());
  if (remaining != m_remaining) events.emplace_back(EntityVisualEvent::LEVEL_MIJING_REMAIN_MONSTER_CNT, remaining);
  m_remaining = remaining;

  std::optional<Tip> tip = WatchMonsters(frame.monsters);
  if (frame.collectItems > m_collectItems) Keep(tip, Tip::ShowCollectItemTipsType);
  m_collectItems = frame.collectItems;
  if (tip) events.emplace_back(EntityVisualEvent::LEVEL_MIJING_TIPS_CHANGE, static_cast<int32_t>(*tip));
  return events;
}

std::optional<MiJingTipsType> MiJingBattleScore::WatchMonsters(const std::vector<Monster>& monsters) {
  std::optional<Tip> tip;
  std::map<uint32_t, Seen> seen;
  for (const Monster& monster : monsters) {
    auto old = m_seen.find(monster.actorId);
    const bool fresh = old == m_seen.end();
    // The health at first sight becomes the base for the half-health test.
    Seen now = fresh ? Seen{.firstHealth = monster.health} : old->second;
    if (fresh && monster.boss) Keep(tip, Tip::ShowBossTipsType);
    if (fresh && !monster.boss && monster.elite) Keep(tip, Tip::ShowEliteTipsType);
    // With a first health of 1000, 501 does nothing and 500 fires, once per record thanks to the
    // flag. The test for a positive base stops a boss first seen at 0 from firing at once.
    if (monster.boss && !now.furious && now.firstHealth > 0 && monster.health * 2 <= now.firstHealth) {
      now.furious = true;
      Keep(tip, Tip::ShowBossFuriousTipsType);
    }
    // Compares with the previous frame's casting flag, so it must come before the flag is updated.
    // A boss already casting when first seen gives no such tip.
    if (monster.boss && monster.casting && !now.casting && !fresh) Keep(tip, Tip::ShowZhaoShiTipsType);
    now.casting = monster.casting;
    seen.emplace(monster.actorId, now);
  }
  // Monsters absent from this frame are dropped here, so an id that comes back counts as new.
  m_seen = std::move(seen);
  return tip;
}

}  // namespace LumoGame
