/*
 * Rolls random skills for players and holds each player to one open offer at a time. A request is
 * rolled, cached, marked as waiting and sent; further requests queue up until a matching answer
 * takes the offer out of the cache, after which CheckWaitingList starts the next one. Offers left
 * unanswered are sent again from the cache, not rolled anew. The start roll is separate: it
 * simulates a whole series of learned skills and returns the outcome without caching it. Both
 * kinds of roll draw from m_tempCfgs as a shared scratch pool and take their ids from m_idCnt.
 */
#include "BattleCore/levels/random/LevelRandomSkillCtrl.h"

#include <algorithm>
#include <unordered_map>

#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/levels/booty/LevelBootyHelper.h"
#include "BattleCore/skills/SkillConfigMgr.h"
#include "BattleCore/skills/random/RandomSkillCmpt.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

using RowList = std::vector<const RandomSkillConfig*>;
constexpr uint8_t kSupplyType = static_cast<uint8_t>(RandomSkillClasifyType::RandomSkillFuncSupplyType);
constexpr uint8_t kAtkType = static_cast<uint8_t>(RandomSkillClasifyType::RandomSkillFuncATKType);
constexpr uint8_t kDefType = static_cast<uint8_t>(RandomSkillClasifyType::RandomSkillFuncDefType);
// Battle time that must pass before an open offer is sent again. The tests are strict, so a wait
// of exactly this length does not resend yet.
const FP kResendInterval = FP::One;

uint32_t IdOf(const RandomSkillConfig* row) { return static_cast<uint32_t>(row->RandomSkillLibraryId); }

const RandomSkillLibraryConfig* Library(uint32_t id, int32_t level) {
  return SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(id, level);
}

// Tests against what the player really holds; DependsTaken is the counterpart for the simulated
// start roll. An entry with ID 0 is an empty place and is passed over, so a row without
// dependencies passes.
bool DependsHeld(const RandomSkillLibraryConfig& lib, const RandomSkillCmpt& held) {
  for (const RandomSkillDependEntry& dep : lib.DependSkills)
    if (dep.ID != 0 && !held.IsLearnSkillByLevel(dep.ID, dep.Lv)) return false;
  return true;
}

// Walks from the back so that an erase moves only rows already visited.
void RemoveRowsOf(RowList& rows, uint32_t id) {
  for (size_t i = rows.size(); i-- > 0;)
    if (IdOf(rows[i]) == id) rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
}

// Draws a single row, or null when nothing comes out. The list is const here, so the drawn row
// stays in it and callers remove rows themselves where a skill must not come up again.
const RandomSkillConfig* DrawOne(BattleContext& context, const RowList& rows,
                                 const LevelRandomSkillCtrl::WeightFunc& weight, bool alwaysPutBack) {
  auto drawn = LevelBootyHelper::RandomItem(
      context, rows, 1, [&weight](const RandomSkillConfig* row) { return weight(*row); },
      [alwaysPutBack](const RandomSkillConfig* row) { return alwaysPutBack || row->CanRepeatSelect == 1; });
  return drawn.empty() ? nullptr : drawn.front();
}

// Takes out one entry by pointer, unlike RemoveRowsOf, which clears every row of a skill id.
void EraseFirst(RowList& rows, const RandomSkillConfig* row) {
  auto it = std::find(rows.begin(), rows.end(), row);
  if (it != rows.end()) rows.erase(it);
}

}  // namespace

// The start roll's taken skills in their slot order: a new entry takes the slot of the entry removed last, as the
// server's re-run lists them.
class TakenSkills {
 public:
  bool Empty() const { return m_count == 0; }
  // The pointer leads into m_slots, and a Set that grows the vector would leave it dangling.
  // Callers therefore copy the level before they change the set.
  const int32_t* Find(uint32_t id) const {
    for (const Slot& slot : m_slots)
      if (slot.used && slot.id == id) return &slot.level;
    return nullptr;
  }
  void Set(uint32_t id, int32_t level) {
    for (Slot& slot : m_slots)
      if (slot.used && slot.id == id) {
        slot.level = level;
        return;
      }
    ++m_count;
    // Freed slots are reused last in, first out. With 5, 7, 9 taken, removing 5 and then 7 and
    // adding 11 and then 12 gives the order 12, 11, 9.
    if (!m_free.empty()) {
      m_slots[m_free.back()] = Slot{id, level, true};
      m_free.pop_back();
      return;
    }
    m_slots.push_back(Slot{id, level, true});
  }
  // Only marks the slot as free; erasing it would shift the later entries and change the order
  // that ForEach reports. An id that is not taken is ignored.
  void Remove(uint32_t id) {
    for (size_t i = 0; i < m_slots.size(); ++i)
      if (m_slots[i].used && m_slots[i].id == id) {
        m_slots[i].used = false;
        m_free.push_back(i);
        --m_count;
        return;
      }
  }
  // The callback must not add entries, since growing m_slots would invalidate the running loop.
  template <class F>
  void ForEach(F&& f) const {
    for (const Slot& slot : m_slots)
      if (slot.used) f(slot.id, slot.level);
  }

 private:
  struct Slot {
    uint32_t id = 0;
    int32_t level = 0;
    bool used = false;
  };
  std::vector<Slot> m_slots;
  std::vector<size_t> m_free;
  int32_t m_count = 0;
};

namespace {

// Stops a fill that refills its candidates from the supply pool and gets no further before the next refill: the
// rounds after it would repeat forever.
class RefillGuard {
 public:
  // False when the fill is to stop.
  bool Refill(uint64_t roleId) {
    if (!m_progressed) {
      BLogger::Warning("[battle]random skill fill for role {0} cannot be completed from its pools; stopped", roleId);
      return false;
    }
    // Cleared at each refill, so the next one is granted only if a round was settled in between.
    m_progressed = false;
    return true;
  }
  void Progress() { m_progressed = true; }

 private:
  // Starts true so that the first refill is always granted.
  bool m_progressed = true;
};

}  // namespace

// Hands out the oldest queued request; param is left untouched when the queue is empty.
bool PlayerRandomSkillData::DequeueWaitingEvent(RandomSkillParam& param) {
  if (m_playerEventWaitingList.empty()) return false;
  param = m_playerEventWaitingList.front();
  m_playerEventWaitingList.pop_front();
  return true;
}

std::shared_ptr<LevelEventParam> PlayerRandomSkillData::GetLastLvUpSkillParam() const {
  return m_playerSkillCache.empty() ? nullptr : m_playerSkillCache.front();
}

std::shared_ptr<LevelBoxEventParam> PlayerRandomSkillData::GetLastBoxSkillParam() const {
  return m_playerBoxSkillCache.empty() ? nullptr : m_playerBoxSkillCache.front();
}

// An answer counts only if both the offer's gid and one of its skills match. With remove false
// this is a pure query; with remove true the offer is closed and the player can get the next one.
bool PlayerRandomSkillData::CheckLvUpSkillEvent(uint32_t gid, int32_t skillId, bool remove) {
  for (size_t i = 0; i < m_playerSkillCache.size(); ++i) {
    const LevelEventParam& offer = *m_playerSkillCache[i];
    if (offer.GID != gid) continue;
    const auto& list = offer.SkillList;
    if (std::find(list.begin(), list.end(), skillId) != list.end()) {
      if (remove) {
        m_playerSkillCache.erase(m_playerSkillCache.begin() + static_cast<std::ptrdiff_t>(i));
        SetPlayerNotWaiting();
      }
      return true;
    }
    // The gid fits but the skill was not on offer: the list is logged, and the offer stays open
    // with the player still waiting.
    m_sb.clear();
    for (int32_t id : list) m_sb += std::to_string(id) + ".";
    BLogger::Warning("[battle]CheckLvUpSkillEvent error! gid:{0}. playerSelectSkillId:{1}. cacheId:[{2}]", gid, skillId,
                     m_sb);
  }
  return false;
}

// Box offers carry no choice, so the gid alone decides and the whole list is handed back. skills
// is cleared first and is therefore empty on failure.
bool PlayerRandomSkillData::CheckBoxSkillEvent(uint32_t gid, bool remove, std::vector<int32_t>& skills) {
  skills.clear();
  auto it = std::find_if(m_playerBoxSkillCache.begin(), m_playerBoxSkillCache.end(),
                         [gid](const auto& offer) { return offer->GID == gid; });
  if (it == m_playerBoxSkillCache.end()) return false;
  // This copy of the pointer keeps the offer alive after the erase below, as its list is read
  // afterwards.
  std::shared_ptr<LevelBoxEventParam> offer = *it;
  if (remove) {
    m_playerBoxSkillCache.erase(it);
    SetPlayerNotWaiting();
  }
  skills = offer->WillLearnSkillList;
  return true;
}

// Drops the open offer without a skill being chosen. No new roll is made here.
bool PlayerRandomSkillData::CheckReRandomSkillEvent(uint32_t gid) {
  auto it = std::find_if(m_playerSkillCache.begin(), m_playerSkillCache.end(),
                         [gid](const auto& offer) { return offer->GID == gid; });
  if (it == m_playerSkillCache.end()) return false;
  m_playerSkillCache.erase(it);
  SetPlayerNotWaiting();
  return true;
}

// Offer ids start at 1. A pool id without a row list adds no rows.
void LevelRandomSkillCtrl::Init(uint32_t poolID, uint32_t supplyPool, SendLogicEventFunc func) {
  m_sendLogicEventFunc = std::move(func);
  m_idCnt = 1;
  m_baseLibrary.clear();
  if (const RowList* rows = SkillConfigMgr::Instance().GetRandomSkillCfgList(poolID))
    m_baseLibrary.insert(m_baseLibrary.end(), rows->begin(), rows->end());
  if (const RowList* rows = SkillConfigMgr::Instance().GetRandomSkillCfgList(supplyPool))
    m_baseSupplyLibrary.insert(m_baseSupplyLibrary.end(), rows->begin(), rows->end());
}

// Creates the record on first use and lists the role id exactly once, which OnUpdate relies on
// when it looks up each listed id with at(). The record lives behind a pointer, so the returned
// reference survives growth of the map.
PlayerRandomSkillData& LevelRandomSkillCtrl::GetPlayerRandomSkillData(uint64_t roleId) {
  auto& data = m_playerRandomSkillData[roleId];
  if (!data) {
    data = std::make_unique<PlayerRandomSkillData>();
    data->roleId = roleId;
    m_playerIdCache.push_back(roleId);
  }
  return *data;
}

void LevelRandomSkillCtrl::Send(int32_t eventId, std::shared_ptr<const VisualParamObject> param) {
  if (m_sendLogicEventFunc) m_sendLogicEventFunc(eventId, VisualEventParam(std::move(param)), false, false);
}

void LevelRandomSkillCtrl::RequestRandomSkill(uint64_t roleId, const RandomSkillParam& param) {
  PlayerRandomSkillData& data = GetPlayerRandomSkillData(roleId);
  if (!data.IsPlayerWaitingLearn()) {
    ProcessRequest(data, param);
    return;
  }
  // The open offer is not replaced. The new request waits its turn, and its arrival also serves as
  // a chance to resend an overdue offer.
  data.EnqueueWaitingEvent(param);
  if (m_owner->Context().time - data.GetWaitingTime() > kResendInterval) Resend(data);
}

// In both branches the waiting mark and the cache entry come before Send, so an answer given from
// inside the callback already finds the offer. A request of another type does nothing and leaves
// the player free.
void LevelRandomSkillCtrl::ProcessRequest(PlayerRandomSkillData& data, const RandomSkillParam& param) {
  const FP now = m_owner->Context().time;
  if (param.Type == RandomSkillEventType::RandomSkillBox) {
    data.SetPlayerWaiting(now);
    auto offer = GetBoxSkillParam(data.roleId, param);
    data.RecordBoxSkill(offer);
    Send(LEVEL_PLAYER_LEARN_BOX_SKILL, offer);
  } else if (param.Type == RandomSkillEventType::RandomSkillNormal) {
    data.SetPlayerWaiting(now);
    auto offer = GetLvUpRandomSkillParam(data.roleId, 3);
    data.RecordLvUpSkill(offer);
    Send(LEVEL_START_LEVEL_EVENT, offer);
  }
}

// Starts at most one queued request per call, and only when no offer is open; otherwise it just
// checks whether the open one is overdue.
void LevelRandomSkillCtrl::CheckWaitingList(uint64_t roleId) {
  PlayerRandomSkillData& data = GetPlayerRandomSkillData(roleId);
  if (data.IsPlayerWaitingLearn()) {
    if (m_owner->Context().time - data.GetWaitingTime() > kResendInterval) Resend(data);
    return;
  }
  RandomSkillParam next;
  if (data.DequeueWaitingEvent(next)) ProcessRequest(data, next);
}

void LevelRandomSkillCtrl::OnUpdate() {
  BattleContext& context = m_owner->Context();
  if (context.IsBattleFinish) return;
  // Goes by index because a resend runs outside code that may register a new player, and growth of
  // m_playerIdCache would break iterators.
  for (size_t i = 0; i < m_playerIdCache.size(); ++i) {
    PlayerRandomSkillData& data = *m_playerRandomSkillData.at(m_playerIdCache[i]);
    if (data.IsPlayerWaitingLearn() && context.time - data.GetWaitingTime() > kResendInterval) Resend(data);
  }
}

// Sends the cached offer with its old gid, so an answer to either copy matches. A level-up offer
// goes before a box, and the fresh time stamp puts off the next resend by a full interval.
void LevelRandomSkillCtrl::Resend(PlayerRandomSkillData& data) {
  if (auto offer = data.GetLastLvUpSkillParam()) {
    data.SetPlayerWaiting(m_owner->Context().time);
    Send(LEVEL_START_LEVEL_EVENT, offer);
  } else if (auto box = data.GetLastBoxSkillParam()) {
    data.SetPlayerWaiting(m_owner->Context().time);
    Send(LEVEL_PLAYER_LEARN_BOX_SKILL, box);
  }
}

bool LevelRandomSkillCtrl::CheckSkillEvent(uint64_t roleId, uint32_t gid, int32_t skillId, bool remove) {
  return GetPlayerRandomSkillData(roleId).CheckLvUpSkillEvent(gid, skillId, remove);
}

bool LevelRandomSkillCtrl::CheckBoxSkillEvent(uint64_t roleId, uint32_t gid, bool remove,
                                              std::vector<int32_t>& skills) {
  return GetPlayerRandomSkillData(roleId).CheckBoxSkillEvent(gid, remove, skills);
}

bool LevelRandomSkillCtrl::CheckReRandomSkillEvent(uint64_t roleId, uint32_t gid) {
  return GetPlayerRandomSkillData(roleId).CheckReRandomSkillEvent(gid);
}

std::shared_ptr<LevelEventParam> LevelRandomSkillCtrl::GetLvUpRandomSkillParam(uint64_t roleId, int32_t count) {
  auto param = std::make_shared<LevelEventParam>();
  param->RoleId = roleId;
  param->GID = m_idCnt++;
  UpdateRandomSkillParam(roleId, count, false, true, *param);
  // The roll may yield fewer skills than asked for, so the count is taken from the list.
  param->skillCount = static_cast<int32_t>(param->SkillList.size());
  param->canLearnNum = 1;
  return param;
}

std::shared_ptr<LevelBoxEventParam> LevelRandomSkillCtrl::GetBoxSkillParam(uint64_t roleId,
                                                                           const RandomSkillParam& request) {
  auto param = std::make_shared<LevelBoxEventParam>();
  param->RoleId = roleId;
  param->GID = m_idCnt++;
  // The roll fills a LevelEventParam, while a box event has its own type; only the skill list is
  // carried over.
  LevelEventParam scratch;
  UpdateRandomSkillParam(roleId, request.boxParam.learnNum, true, false, scratch);
  param->WillLearnSkillList = scratch.SkillList;
  return param;
}

// Also null for a player without a random skill component, so callers can dereference the
// component without a test.
PlayerEntity* LevelRandomSkillCtrl::FindPlayer(uint64_t roleId) const {
  ActorEntityMgr* actors = m_owner->Context().actorMgr;
  PlayerEntity* player = actors ? actors->FindPlayerEntityByRoleId(roleId) : nullptr;
  return player && player->GetRandomSkillCmpt() ? player : nullptr;
}

uint32_t LevelRandomSkillCtrl::Weight(const RandomSkillConfig& row) {
  return static_cast<uint32_t>(row.LevelUpRandomWeight);
}

// With IsChooseLeard set, upgrades of skills already held come first and the general library fills
// the rest: for a count of 5 with 3 upgradable skills, 3 are asked of the first pass and 2 of the
// second. Both passes share picked, so the second knows which ordinary skills the first gave.
void LevelRandomSkillCtrl::UpdateRandomSkillParam(uint64_t roleId, int32_t count, bool IsChooseLeard,
                                                  bool OnlyChooseOnce, LevelEventParam& param) {
  PickedMap picked;
  RowList superList;
  if (IsChooseLeard) {
    RowList learned = GetPlayerLearnSkillList(roleId, superList);
    const int32_t n = std::min(static_cast<int32_t>(learned.size() + superList.size()), count);
    RandomLibraryListToParam(roleId, picked, learned, param, n, OnlyChooseOnce, superList);
    count -= n;
  }
  if (count < 1) return;
  // The list functions only append to superList, so the entries of the first pass must go.
  superList.clear();
  RowList library = GetPlayerSkillLibraryList(roleId, true, superList);
  RandomLibraryListToParam(roleId, picked, library, param, count, OnlyChooseOnce, superList);
}

// Lists the held skills that can rise by one level: for a skill at level 2, the level 3 row must
// exist and its dependencies must be held. Super weapons go to superList instead of the result.
// Without a player both stay empty.
LevelRandomSkillCtrl::RowList LevelRandomSkillCtrl::GetPlayerLearnSkillList(uint64_t roleId, RowList& superList) {
  RowList result;
  PlayerEntity* player = FindPlayer(roleId);
  if (!player) return result;
  const RandomSkillCmpt& held = *player->GetRandomSkillCmpt();
  for (const RandomSkillConfig* row : m_baseLibrary) {
    const uint32_t id = IdOf(row);
    if (row->IsDependHandbook == 1 && !held.IsDependPlayerSkillHandBook(id)) continue;
    if (!held.IsLearnSkillByID(id) || held.IsSkillLearned(id)) continue;
    const RandomSkillData* data = held.GetSkillData(id);
    if (!data || data->m_isMaxLv) continue;
    const RandomSkillLibraryConfig* next = Library(id, held.GetSkillLv(id) + 1);
    if (!next || !DependsHeld(*next, held)) continue;
    (next->IsSuperWeapon == 1 ? superList : result).push_back(row);
  }
  return result;
}

LevelRandomSkillCtrl::RowList LevelRandomSkillCtrl::GetPlayerSkillLibraryList(uint64_t roleId, bool IsRemoveSuper,
                                                                              RowList& superList) {
  // A copy, as rows are erased from it. Without a player it is returned unfiltered, but both
  // callers then stop before drawing.
  RowList result = m_baseLibrary;
  PlayerEntity* player = FindPlayer(roleId);
  if (!player) return result;
  const RandomSkillCmpt& held = *player->GetRandomSkillCmpt();
  for (size_t i = 0; i < result.size();) {
    const RandomSkillConfig* row = result[i];
    if (KeepLibraryRow(*row, held, IsRemoveSuper, superList)) {
      ++i;
    } else {
      result.erase(result.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  return result;
}

// Judges a row by the level the player would reach next. A row whose next level has no library
// entry is kept, since there is nothing to test it against.
bool LevelRandomSkillCtrl::KeepLibraryRow(const RandomSkillConfig& row, const RandomSkillCmpt& held, bool IsRemoveSuper,
                                          RowList& superList) {
  const uint32_t id = static_cast<uint32_t>(row.RandomSkillLibraryId);
  if (row.IsDependHandbook == 1 && !held.IsDependPlayerSkillHandBook(id)) return false;
  const RandomSkillData* data = held.GetSkillData(id);
  if ((data && data->m_isMaxLv) || held.IsSkillLearned(id)) return false;
  const RandomSkillLibraryConfig* lib = Library(id, held.GetSkillLv(id) + 1);
  if (!lib) return true;
  // A full skill type shuts out new skills only; those already held may still rise.
  if (held.IsMaxLearnSkillByType(lib->ClasifyType) && !held.IsLearnSkillByID(id)) return false;
  // Supply skills come only once the attack skills are all held at their top and the defence slots are full.
  if (lib->ClasifyType == kSupplyType &&
      !(held.IsMaxLearnSkillByType(kAtkType) && held.IsMaxLevelLearnSkillByType(kAtkType) &&
        held.IsMaxLearnSkillByType(kDefType)))
    return false;
  if (!DependsHeld(*lib, held)) return false;
  if (lib->IsSuperWeapon != 1) return true;
  // A super weapon that passes is always reported in superList, and IsRemoveSuper decides whether
  // it also stays among the ordinary candidates.
  superList.push_back(&row);
  return !IsRemoveSuper;
}

// Super weapons are served first, and the candidates share what is left of count: with 2 super
// weapons and a count of 3, one ordinary pick remains. Super picks are not entered in picked.
void LevelRandomSkillCtrl::RandomLibraryListToParam(uint64_t roleId, PickedMap& picked, const RowList& candidates,
                                                    LevelEventParam& param, int32_t count, bool OnlyChooseOnce,
                                                    const RowList& superList) {
  PlayerEntity* player = FindPlayer(roleId);
  if (!player) return;
  BattleContext& context = m_owner->Context();
  const WeightFunc weight(&LevelRandomSkillCtrl::Weight);
  if (!superList.empty()) {
    m_tempCfgs = superList;
    const int32_t k = std::min(static_cast<int32_t>(superList.size()), count);
    // Nothing is put back, so a super row is drawn at most once. The max keeps a negative count
    // from turning into a huge unsigned number.
    auto drawn = LevelBootyHelper::RandomItem(
        context, m_tempCfgs, static_cast<uint32_t>(std::max(k, 0)),
        [](const RandomSkillConfig* row) { return Weight(*row); }, [](const RandomSkillConfig*) { return false; });
    for (const RandomSkillConfig* row : drawn) param.SkillList.push_back(row->RandomSkillLibraryId);
    if (!drawn.empty()) count -= k;
  }
  m_tempCfgs = candidates;
  const RandomSkillCmpt& held = *player->GetRandomSkillCmpt();
  RefillGuard guard;
  // i moves only when a round is settled, by a pick or by an empty draw. Each retry first removes
  // the drawn skill's rows, so retries cannot go on forever; they end in a pick or an empty pool.
  for (int32_t i = 0; i < count;) {
    if (m_tempCfgs.empty()) {
      if (!guard.Refill(roleId)) break;
      m_tempCfgs.insert(m_tempCfgs.end(), m_baseSupplyLibrary.begin(), m_baseSupplyLibrary.end());
    }
    const RandomSkillConfig* row = DrawOne(context, m_tempCfgs, weight, false);
    // An empty draw uses up the round, so the list may end up shorter than count.
    if (!row) {
      ++i, guard.Progress();
      continue;
    }
    const uint32_t id = IdOf(row);
    // Supply skills skip the repeat and level tests and stay in the pool, so one of them can fill
    // several rounds.
    if (const RandomSkillLibraryConfig* first = Library(id, 1); first && first->ClasifyType == kSupplyType) {
      param.SkillList.push_back(row->RandomSkillLibraryId);
      picked[id] = 0;
      ++i, guard.Progress();
      continue;
    }
    auto found = picked.find(id);
    if (OnlyChooseOnce) {
      // The rows go whether or not the skill is accepted, so an id already picked in an earlier
      // pass is not drawn again before a refill.
      RemoveRowsOf(m_tempCfgs, id);
      if (found != picked.end()) continue;
      param.SkillList.push_back(row->RandomSkillLibraryId);
      picked[id] = 1;
      ++i, guard.Progress();
      continue;
    }
    if (found == picked.end()) {
      param.SkillList.push_back(row->RandomSkillLibraryId);
      picked[id] = 1;
      ++i, guard.Progress();
      continue;
    }
    // picked counts the levels given in this roll. A skill held at level 2 and picked once is due
    // for level 4 on the second pick, and its id is listed once per level. Dependencies are still
    // tested against what is held, not against this roll's picks.
    const int32_t n = found->second + 1;
    const RandomSkillLibraryConfig* next = Library(id, held.GetSkillLv(id) + n);
    if (next && DependsHeld(*next, held)) {
      param.SkillList.push_back(row->RandomSkillLibraryId);
      found->second = n;
      ++i, guard.Progress();
      continue;
    }
    RemoveRowsOf(m_tempCfgs, id);
  }
}

// Simulates learning randomNum skills one after another and returns each surviving skill once with
// its final level. The player's current attack skill counts as taken at level 1 from the start.
// Without a player the result holds only its id.
BattleRollSkillEventParam LevelRandomSkillCtrl::SpecialLevelRandomSkillParam(uint64_t roleID, int32_t randomNum,
                                                                             const WeightFunc& weight,
                                                                             bool needSupplySkill) {
  BattleRollSkillEventParam result;
  result.RollSkillEventGID = m_idCnt++;
  RowList rejected;
  RowList candidates = GetPlayerSkillLibraryList(roleID, false, rejected);
  m_tempCfgs = candidates;
  PlayerEntity* player = FindPlayer(roleID);
  if (!player) return result;
  TakenSkills taken;
  taken.Set(player->m_curAttackSkillId, 1);
  // The list call filled this with super weapons, which are still among the candidates. From here
  // on it collects rows that fail their dependencies.
  rejected.clear();
  BattleContext& context = m_owner->Context();
  int32_t got = 0;
  RefillGuard guard;
  for (int32_t i = 0; i < randomNum;) {
    if (m_tempCfgs.empty() && needSupplySkill) {
      if (!guard.Refill(roleID)) break;
      m_tempCfgs.insert(m_tempCfgs.end(), m_baseSupplyLibrary.begin(), m_baseSupplyLibrary.end());
    }
    const RandomSkillConfig* row = DrawOne(context, m_tempCfgs, weight, true);
    if (!row) {
      ++i, guard.Progress();
      continue;
    }
    const uint32_t id = IdOf(row);
    const int32_t* level = taken.Find(id);
    // A skill taken at level 2 is looked up at 3, a new one at 1. A missing row means it can go no
    // further, so it leaves the pool without costing a round.
    const int32_t lvl = level ? *level + 1 : 1;
    const RandomSkillLibraryConfig* lib = Library(id, lvl);
    if (!lib) {
      EraseFirst(m_tempCfgs, row);
      continue;
    }
    if (!DependsTaken(*lib, taken)) {
      EraseFirst(m_tempCfgs, row);
      // Set aside, not lost: RollRejected draws from these if rounds remain unfilled.
      rejected.push_back(row);
      continue;
    }
    // Must come before Set, so that the new skill can move into a slot freed by what it consumes
    // instead of going to the end.
    RemoveConsumed(*lib, taken);
    ++got;
    taken.Set(id, lvl);
    HandleEndlessSkillPool(m_tempCfgs, taken);
    ++i, guard.Progress();
  }
  // Makes up for rounds that gave nothing: with randomNum 10 and 7 skills gained, 3 passes follow.
  RollRejected(randomNum - got, rejected, weight, taken);
  taken.ForEach([&result](uint32_t id, int32_t level) {
    result.SkillList.push_back(LevelBoxSkillData{static_cast<int32_t>(id), level});
  });
  return result;
}

// Rejected skills are raised without testing their dependencies; one never taken is looked up at level 0.
void LevelRandomSkillCtrl::RollRejected(int32_t passes, RowList& rejected, const WeightFunc& weight,
                                        TakenSkills& taken) {
  BattleContext& context = m_owner->Context();
  // Unlike in the main roll, every pass counts, even one that draws nothing or only discards a
  // row.
  for (int32_t pass = 0; pass < passes; ++pass) {
    const RandomSkillConfig* row = DrawOne(context, rejected, weight, true);
    if (!row) continue;
    const uint32_t id = IdOf(row);
    const int32_t* level = taken.Find(id);
    const int32_t lvl = level ? *level + 1 : 0;
    const RandomSkillLibraryConfig* lib = Library(id, lvl);
    if (!lib) {
      EraseFirst(rejected, row);
      continue;
    }
    RemoveConsumed(*lib, taken);
    taken.Set(id, lvl);
    HandleEndlessSkillPool(rejected, taken);
  }
}

// A dependency is met from its level upwards: for level 3, a skill taken at 2 fails and one at 4
// passes.
bool LevelRandomSkillCtrl::DependsTaken(const RandomSkillLibraryConfig& lib, const TakenSkills& taken) {
  for (const RandomSkillDependEntry& dep : lib.DependSkills) {
    if (dep.ID == 0) continue;
    const int32_t* level = taken.Find(dep.ID);
    if (!level || *level < dep.Lv) return false;
  }
  return true;
}

// Takes away only dependencies marked with IsRemove; the others stay. Some may be absent, because
// RollRejected does not test them first.
void LevelRandomSkillCtrl::RemoveConsumed(const RandomSkillLibraryConfig& lib, TakenSkills& taken) {
  for (const RandomSkillDependEntry& dep : lib.DependSkills)
    if (dep.ID != 0 && dep.IsRemove == 1 && taken.Find(dep.ID)) taken.Remove(dep.ID);
}

// The type is read from the row of the level taken; a skill without such a row counts for no type.
int32_t LevelRandomSkillCtrl::GetSkillTypeCount(const TakenSkills& taken, uint8_t type) {
  int32_t count = 0;
  taken.ForEach([&count, type](uint32_t id, int32_t level) {
    if (const RandomSkillLibraryConfig* lib = Library(id, level); lib && lib->ClasifyType == type) ++count;
  });
  return count;
}

// A pool row whose library rows are missing stays in the pool.
void LevelRandomSkillCtrl::HandleEndlessSkillPool(RowList& pool, const TakenSkills& taken) {
  if (taken.Empty()) return;
  for (size_t i = 0; i < pool.size();) {
    const uint32_t id = IdOf(pool[i]);
    bool remove = false;
    if (const int32_t* level = taken.Find(id)) {
      const RandomSkillLibraryConfig* lib = Library(id, *level);
      // A taken skill stays in the pool until it reaches its top level, so it can be drawn again
      // to rise.
      remove = lib && lib->IsMaxLevel == 1;
    } else if (const RandomSkillLibraryConfig* first = Library(id, 1)) {
      // A skill not yet taken leaves once its type is full. With a limit of 6 and 6 taken, new
      // ones go while those 6 can still rise.
      remove = GetSkillTypeCount(taken, first->ClasifyType) >= m_owner->GetMaxLearnSkillCount(first->ClasifyType);
    }
    if (remove) {
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

}  // namespace BattleCore
