/*
 * Turns hits on boss monsters into a queue of pooled segments per actor id. Add merges a hit into
 * the newest segment or has NewSegment open another, and each merge reruns Calculate for the
 * current bar and its fill. The segment that starts an empty queue also announces the boss.
 * Segments leave from the front through ReleaseFirst, or together through Remove and Clear, and
 * wait in s_pool for reuse.
 */
#include "GameLogic/combat/battle/level/BattleBossHpHelp.h"

#include <algorithm>

#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

namespace {

float Param(ResDef::FuncIdDef id) { return ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(id)); }

// A world boss gets one bar as large as its maximum HP. Other actors, and the blank actor with id
// 0, use the configured size cut to a whole number.
int64_t BarSizeOf(const BossHpActor& actor) {
  if (actor.actorId != 0 && actor.isWorldBoss) return actor.maxHp;
  return static_cast<int64_t>(Param(ResDef::FuncIdDef::BossHpDisSigleBarMax));
}

}  // namespace

void BattleBossHpData::InitFromPool() {
  m_ownerId = 0;
  m_floor = 0;
  m_curHp = 0;
  m_totalDamage = 0;
  m_curState = kFresh;
  m_mergerCount = 0;
  m_first = false;
  // m_gameActor still describes the previous owner here, or is blank in a new object, so this size
  // is provisional; Merge in NewSegment sets it for the new owner.
  m_singlebarHp = BarSizeOf(m_gameActor);
  m_duringTime = Param(ResDef::FuncIdDef::BossHpSigleBarDuringTime);
  m_mergerMax = static_cast<int32_t>(Param(ResDef::FuncIdDef::BossHpSigleBarMaxMerger));
}

void BattleBossHpData::Destroy() {
  m_ownerId = 0;
  m_floor = 0;
  m_curHp = 0;
  m_totalDamage = 0;
  m_duringTime = 0;
  m_singlebarHp = 0;
  m_mergerMax = 0;
  m_mergerCount = 0;
  m_first = false;
  m_curState = kFreed;
}

void BattleBossHpData::OnCreate(const BossHpActor& owner, bool isFirst) {
  m_gameActor = owner;
  m_ownerId = owner.actorId;
  m_curState = kCollecting;
  m_first = isFirst;
}

// The opening hit counts too, so with m_mergerMax at 10 a segment takes ten hits. Negative amounts
// never join others, and zero counts as non-negative.
bool BattleBossHpData::CanMerge(const BossHpActor& owner, int64_t damage) const {
  return m_mergerCount < m_mergerMax && owner.actorId == m_ownerId && ((damage < 0) == (m_totalDamage < 0)) &&
         m_curState == kCollecting;
}

void BattleBossHpData::Merge(int64_t damage, int64_t hp) {
  m_totalDamage += damage;
  m_mergerCount += 1;
  InitCurHp(hp);
}

void BattleBossHpData::InitCurHp(int64_t hp) {
  m_curHp = hp;
  m_singlebarHp = BarSizeOf(m_gameActor);
  Calculate();
}

// A bar size of 0 (the parameter unset, or a world boss without maximum HP) and an HP of 0 both give an empty
// bar rather than a division by zero.
void BattleBossHpData::Calculate() {
  const int64_t h = m_curHp;
  const int64_t s = m_singlebarHp;
  if (s <= 0) {
    m_floor = 0;
    m_head = 0;
    m_curProgress = 0;
    return;
  }
  // Rounds up to the bar the HP lies in. With bars of 5000, 12000 HP gives floor 3, head 10000 and
  // fill 0.4; exactly 10000 gives floor 2, head 5000 and a full bar.
  int64_t floor = h / s;
  if (h - floor * s > 0) floor += 1;
  const int64_t head = std::max<int64_t>(0, s * (floor - 1));
  const int64_t span = s * floor - head;
  m_floor = floor;
  m_head = head;
  m_curProgress = span != 0 ? static_cast<float>(h - head) / static_cast<float>(span) : 0.0f;
}

void BattleBossHpData::SendInfo() const {
  if (!m_first) return;
  GameActor* boss = ActorManager::Instance().GetActorByID(m_gameActor.actorId);
  if (GameActor::IsNull(boss)) return;
  if (auto* logic = GameEvent::Get<IBattleLogic>()) logic->BossHpChange(*boss);
}

// The damage must exceed the filled part of the bar, and a lower bar must exist. With bars of 5000
// and a fill of 0.3, 2000 damage exceeds the 1500 left.
bool BattleBossHpData::IsNeedMoveBar(float fill) const {
  return static_cast<float>(m_singlebarHp) * fill < static_cast<float>(m_totalDamage) && m_head > 0;
}

bool BattleBossHpData::IsEnd() const { return m_curHp < 1 && m_head == 0; }

std::shared_ptr<BattleBossHpData> BattleBossHpHelp::NewSegment(const BossHpActor& actor, bool isFirst,
                                                               const DamageInfo& info, int64_t hp) {
  std::shared_ptr<BattleBossHpData> data;
  if (!s_pool.empty()) {
    data = std::move(s_pool.back());
    s_pool.pop_back();
  } else {
    data = std::make_shared<BattleBossHpData>();
  }
  // The order matters: InitFromPool clears the owner and state that OnCreate sets, and Merge needs
  // that owner to size the bar.
  data->InitFromPool();
  data->OnCreate(actor, isFirst);
  data->Merge(info.damage, hp);
  return data;
}

void BattleBossHpHelp::Add(const BossHpActor& actor, const DamageInfo& info, int64_t hp) {
  if (!actor.isMonster || !actor.isBoss) return;
  auto found = s_datas.find(actor.actorId);
  // ReleaseFirst can leave an empty list under the id; the next hit then counts as a first one and
  // is announced again.
  if (found != s_datas.end() && !found->second.empty()) {
    auto& list = found->second;
    if (list.back()->CanMerge(actor, info.damage)) {
      list.back()->Merge(info.damage, hp);
    } else {
      list.push_back(NewSegment(actor, false, info, hp));
    }
    return;
  }
  auto& list = s_datas[actor.actorId];
  list.push_back(NewSegment(actor, true, info, hp));
  list.back()->SendInfo();
}

const std::vector<std::shared_ptr<BattleBossHpData>>* BattleBossHpHelp::GetBattleBossHpDatas(uint32_t actorId) {
  auto found = s_datas.find(actorId);
  return found != s_datas.end() ? &found->second : nullptr;
}

void BattleBossHpHelp::Free(std::vector<std::shared_ptr<BattleBossHpData>>& list) {
  for (auto& data : list) {
    data->Destroy();
    s_pool.push_back(std::move(data));
  }
  // The moves above leave null pointers in the list, so it is emptied before anyone can read them.
  list.clear();
}

void BattleBossHpHelp::Remove(uint32_t actorId) {
  auto found = s_datas.find(actorId);
  if (found != s_datas.end()) {
    Free(found->second);
    s_datas.erase(found);
  }
  // Sent even when the boss had no history; Clear sends no such event.
  if (auto* logic = GameEvent::Get<IBattleLogic>()) logic->HideBossHpNode();
}

void BattleBossHpHelp::ReleaseFirst(uint32_t actorId) {
  auto found = s_datas.find(actorId);
  if (found == s_datas.end() || found->second.empty()) return;
  std::shared_ptr<BattleBossHpData> first = std::move(found->second.front());
  found->second.erase(found->second.begin());
  first->Destroy();
  s_pool.push_back(std::move(first));
}

void BattleBossHpHelp::Clear() {
  for (auto& [id, list] : s_datas) Free(list);
  s_datas.clear();
}

}  // namespace LumoGame
