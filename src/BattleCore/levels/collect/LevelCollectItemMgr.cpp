/*
 * Creates, updates, merges and frees the collectibles of one level. Waves and dying monsters draw
 * rows from a drop pool, get positions from the shared m_bronHelp and pass through
 * CreateCollectItemEntity, which may first merge experience items in a crowded cell. m_itemList
 * owns the items, while m_needUpdateItemList holds plain pointers to those that still want
 * updates. Removed items rest in m_destroyedItems until the next update. m_bronHelp must be set up
 * with Init before each batch of positions, because the batches share it.
 */
#include "BattleCore/levels/collect/LevelCollectItemMgr.h"

#include <algorithm>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/ParamConfigMgr.h"
#include "BattleCore/kernel/grid/LevelMapCollectEntityIndexer.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/booty/LevelBootyHelper.h"
#include "BattleCore/levels/collect/CollectItemCfgMgr.h"
#include "BattleCore/levels/collect/CollectItemKinds.h"

namespace BattleCore {

namespace {

// OutputType of a row that is not drawn: it comes out Param1 times. For the other rows the callers
// use Param1 as the weight.
constexpr uint32_t kFixedOutput = 2;
constexpr uint32_t kPutBack = 1;
constexpr int32_t kPerPlayerParam = 1;

bool IsIdle(const CollectItemEntity& item) { return item.ItemState == static_cast<int32_t>(CollectItemState::Idle); }

// Takes out the first match only and keeps the order of the rest; a value that is not there is
// ignored.
template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
  auto it = std::find(list.begin(), list.end(), value);
  if (it != list.end()) list.erase(it);
}

}  // namespace

// Counts items towards a merge. With a MergeNum of 3, seven added items give a multipleNum of 2,
// and the seventh starts a new count and stays on the map. A MergeNum of 0 in the row is never
// reached, so such a row never merges.
void MergeItemInfo::AddMergeNum(CollectItemEntity* item) {
  ++MergeNum;
  cacheitems.push_back(item);
  if (!cfg || MergeNum != cfg->MergeNum) return;
  ++multipleNum;
  MergeNum = 0;
  // The list keeps the items already taken off; offering them again does nothing.
  for (size_t i = 0; i < cacheitems.size(); ++i) m_collectItemMgr->OnDesItemOnList(cacheitems[i]);
}

const CollectItemConfig* MergeItemInfo::GetMergeItemCfg() const {
  return cfg ? CollectItemCfgMgr::Instance().GetItemCfg(cfg->MergeItemID) : nullptr;
}

// Fixed rows come first and in full, then weighted draws fill up to count. A count of 10 with
// fixed rows worth 3 leaves 7 draws. A count of 5 with fixed rows worth 8 returns all 8 and draws
// none.
std::vector<const CollectItemPoolConfig*> LevelCollectItemHelp::GetRandomItemParam(BattleLevelLogic& logic,
                                                                                   uint32_t poolID, uint32_t count,
                                                                                   const WeightFn& weight) {
  std::vector<const CollectItemPoolConfig*> result;
  std::vector<const CollectItemPoolConfig*> candidates;
  const FP now = logic.Context().time;
  for (const CollectItemPoolConfig* row : CollectItemCfgMgr::Instance().GetCollectPoolsCfgs(poolID)) {
    const CollectItemConfig* item = CollectItemCfgMgr::Instance().GetItemCfg(row->ItemID);
    // Compared with battle time: a kind with a DropWaitingTime of 30 cannot drop before 30.
    if (!item || now < item->DropWaitingTime) continue;
    if (row->OutputType == kFixedOutput) {
      result.insert(result.end(), row->Param1, row);
    } else {
      candidates.push_back(row);
    }
  }
  // Capped before the cast so that a huge list cannot wrap to a small number.
  const uint32_t fixed = static_cast<uint32_t>(std::min<size_t>(result.size(), UINT32_MAX));
  const uint32_t draws = count > fixed ? count - fixed : 0;
  LevelBootyHelper::RandomItem(
      logic.Context(), candidates, draws, [&weight](const CollectItemPoolConfig* row) { return weight(*row); },
      [](const CollectItemPoolConfig* row) { return row->Param2 == kPutBack; }, result);
  return result;
}

std::unique_ptr<CollectItemEntity> LevelCollectItemHelp::CreateCollectItemEntityByType(BattleContext& context,
                                                                                       uint32_t gid, int32_t funcType) {
  switch (static_cast<CollectItemFuncType>(funcType)) {
    case CollectItemFuncType::AddExp:
      return std::make_unique<CollectItemExpEntity>(context, gid);
    case CollectItemFuncType::AddBuff:
      return std::make_unique<CollectItemBuffEntity>(context, gid);
    case CollectItemFuncType::AddSkill:
      return std::make_unique<CollectItemSkillEntity>(context, gid);
    case CollectItemFuncType::AddZhaoShi:
      return std::make_unique<CollectItemZhaoShiEntity>(context, gid);
    case CollectItemFuncType::AddBootys:
      return std::make_unique<CollectItemBootyEntity>(context, gid);
    case CollectItemFuncType::AddRandomSkill:
      return std::make_unique<CollectItemBoxEntity>(context, gid);
    case CollectItemFuncType::AddCiTie:
      return std::make_unique<CollectItemHuLuEntity>(context, gid);
    case CollectItemFuncType::AddKuangShi:
      return std::make_unique<CollectItemKuangShiEntity>(context, gid);
    default:
      // An unknown function type still gives an item that can be picked up, but the base
      // OnCollectSucc does nothing.
      return std::make_unique<CollectItemEntity>(context, gid);
  }
}

LevelCollectItemMgr::LevelCollectItemMgr(BattleLevelLogic& logic) : m_logic(&logic), m_bronHelp(logic) {
  // These numbers only save reallocations; neither is a limit.
  m_itemList.reserve(500);
  m_needUpdateItemList.reserve(100);
}

LevelCollectItemMgr::~LevelCollectItemMgr() = default;

// Loads the level's waves as not yet triggered, and the two merge limits. The waves stay still
// until BeginTimer.
void LevelCollectItemMgr::Init(uint32_t levelID) {
  m_waveInfos.clear();
  for (const CollectItemWaveConfig* cfg : CollectItemCfgMgr::Instance().GetAllCollectItemWaveCfgs(levelID))
    m_waveInfos.push_back({cfg, false});
  m_allExpMaxNum = ParamConfigMgr::Instance().GetIntParam(FuncIdDef::MergeMaxNum);
  m_GridExpMaxNum = ParamConfigMgr::Instance().GetIntParam(FuncIdDef::MergeGridNum);
}

// Trigger times count from this moment. A second call moves the start but does not rearm waves
// that have already fired.
void LevelCollectItemMgr::BeginTimer() {
  m_beginTime = m_logic->Context().time;
  m_timerRunning = true;
}

// Holds back further waves only; items on the map go on updating.
void LevelCollectItemMgr::StopTimer() { m_timerRunning = false; }

void LevelCollectItemMgr::OnUpdate() {
  // Frees what the previous update and the calls since then took off. Doing it first means no item
  // is in the middle of its own Update.
  m_destroyedItems.clear();
  const FP now = m_logic->Context().time;
  if (m_timerRunning) {
    for (CollectItemWaveInfo& wave : m_waveInfos) {
      // With a start at 12 and a triggerTime of 30, the wave fires on the first update at or after
      // 42. Waves that are due together fire in the same update, in table order.
      if (wave.HaveTrigger || now < m_beginTime + FP(static_cast<int64_t>(wave.Cfg->triggerTime))) continue;
      wave.HaveTrigger = true;
      TriggerWave(*wave.Cfg);
    }
  }
  // Walked from the back, so erasing the current item moves only entries already visited. Items
  // requested during the walk are added at the end and wait for the next update.
  for (size_t i = m_needUpdateItemList.size(); i-- > 0;) {
    if (i >= m_needUpdateItemList.size()) continue;  // a collection took items off the list
    CollectItemEntity* item = m_needUpdateItemList[i];
    // An item that turned Free in the last update is removed here, before another Update call.
    if (item->IsFinish(now)) {
      OnDesItemOnList(item);
    } else if (!item->Update()) {
      // Erased by value, since Update may have changed the list and the index may no longer point
      // at this item.
      EraseValue(m_needUpdateItemList, item);
    }
  }
}

// Each drawn row is offered to each living player, so 4 rows and 2 living players lead to up to 8
// drops. Each drop has its own position near its player.
void LevelCollectItemMgr::TriggerWave(const CollectItemWaveConfig& cfg) {
  m_bronHelp.Init(cfg.BornID, FP(static_cast<int64_t>(cfg.Count)), 0, 0);
  auto rows = LevelCollectItemHelp::GetRandomItemParam(*m_logic, cfg.BootyPoolID, cfg.Count,
                                                       [](const CollectItemPoolConfig& row) { return row.Param1; });
  const auto& players = m_logic->Context().actorMgr->GetPlayerEntityList();
  for (const CollectItemPoolConfig* row : rows) {
    for (size_t i = 0; i < players.size(); ++i) {
      PlayerEntity* player = players[i];
      if (!player || player->IsDied()) continue;
      TSVector pos, center;
      // A position that is turned down costs that drop; there is no second try.
      if (!m_bronHelp.GetBronVector(*player, pos, center, false)) continue;
      CreateCollectItem(row->ItemID, pos, *player, *player, cfg.BornID);
    }
  }
}

// An unknown id becomes a null row, which CreateCollectItemEntity ignores.
void LevelCollectItemMgr::CreateCollectItem(uint32_t itemId, const TSVector& dropPos, ActorEntity& owner,
                                            ActorEntity& fromActor, uint32_t bornId) {
  CreateCollectItemEntity(CollectItemCfgMgr::Instance().GetItemCfg(itemId), dropPos, &owner, fromActor, bornId);
}

// A ratio of 0.25 passes on draws below 0.25, and a ratio of 0 never passes. Each call moves the
// battle's random sequence on, so adding or dropping a call changes later results.
bool LevelCollectItemMgr::TestRate(FP ratio) { return m_logic->Context().random.Next(FP::Zero, FP::One) < ratio; }

void LevelCollectItemMgr::OnActorDie(ActorEntity& actor) {
  const ActorEntityCreateData* data = actor.CreateData();
  const MonsterCreateParam* param = data ? data->m_monsterParam.get() : nullptr;
  // Checked before the rate, so an actor without drops uses up no random number.
  if (!param || param->m_dropItemGroupID == 0 || param->m_dropItemCount == 0) return;
  if (!TestRate(param->m_dropItemRatio)) return;
  auto rows = LevelCollectItemHelp::GetRandomItemParam(*m_logic, param->m_dropItemGroupID, param->m_dropItemCount,
                                                       [](const CollectItemPoolConfig& row) { return row.Param1; });
  FP curBorn = FP::Zero;
  for (size_t i = 0; i < rows.size(); ++i) {
    const CollectItemPoolConfig& row = *rows[i];
    // Neighbouring rows with the same BronID share one position setup. When the id changes, the
    // helper is set up for the drops still to come: at index 2 of 5 that is 3.
    if (row.BronID != curBorn) {
      curBorn = row.BronID;
      const int64_t left = static_cast<int64_t>(param->m_dropItemCount) - static_cast<int64_t>(i);
      m_bronHelp.Init(static_cast<uint32_t>(curBorn.AsInt()), FP(left), 0, 0);
    }
    TSVector pos, center;
    // The dying actor is the centre, and its view is the one tested.
    if (!m_bronHelp.GetBronVector(actor, actor.Position(), pos, center, false)) continue;
    CreateCollectItemByMonsterDie(actor, row.ItemID, pos, static_cast<uint32_t>(curBorn.AsInt()));
  }
}

// The drop belongs to the killing player, or to the owner of the killing pet. A kill by anyone
// else, or by an actor that can no longer be found, leaves nothing.
void LevelCollectItemMgr::CreateCollectItemByMonsterDie(ActorEntity& monster, uint32_t itemId, const TSVector& pos,
                                                        uint32_t bornId) {
  const CollectItemConfig* cfg = CollectItemCfgMgr::Instance().GetItemCfg(itemId);
  ActorEntity* killer = m_logic->Context().actorMgr->GetActorById(monster.KillCasterId);
  if (!cfg || !killer) return;
  ActorEntity* owner = nullptr;
  if (killer->ActorType() == ActorEntityType::eGamePlayer) owner = killer;
  if (killer->ActorType() == ActorEntityType::ePet) owner = killer->GetOwnerEntity();
  if (!owner) return;
  CreateCollectItemEntity(cfg, pos, owner, monster, bornId);
}

// The common way in for new drops. Merging is tried first and may refuse the drop. After that,
// treasure is drawn per player, per-player kinds get one item for each player at the same spot,
// and other kinds get a single item.
void LevelCollectItemMgr::CreateCollectItemEntity(const CollectItemConfig* cfg, const TSVector& dropPos,
                                                  ActorEntity* owner, ActorEntity& fromActor, uint32_t bornId) {
  if (!cfg || !TryMergeCollectItem(*cfg, dropPos, fromActor)) return;
  const TSVector fromPos = fromActor.Position();
  const auto& players = m_logic->Context().actorMgr->GetPlayerEntityList();
  if (cfg->FuncType == static_cast<uint32_t>(CollectItemFuncType::AddBootys)) {
    CreateTreasure(*cfg, fromActor, bornId);
  } else if (cfg->FuncParam2 == kPerPlayerParam) {
    for (size_t i = 0; i < players.size(); ++i) InstanCollectItemEntity(*cfg, dropPos, players[i], fromPos, nullptr);
  } else {
    InstanCollectItemEntity(*cfg, dropPos, owner, fromPos, nullptr);
  }
}

// Draws each player's own treasure by that player's level and makes one item per booty row.
// Positions are set up anew for each player and lie around the actor that dropped it, so the drop
// position given to the caller is not used.
void LevelCollectItemMgr::CreateTreasure(const CollectItemConfig& cfg, ActorEntity& fromActor, uint32_t bornId) {
  BattleContext& context = m_logic->Context();
  const auto& players = context.actorMgr->GetPlayerEntityList();
  for (size_t i = 0; i < players.size(); ++i) {
    PlayerEntity* player = players[i];
    const ActorEntityCreateData* data = player->CreateData();
    // Level 0 stands in when the player has no creation data.
    const int32_t level = data && data->m_playerParam ? data->m_playerParam->playerLv : 0;
    auto rows = LevelBootyHelper::RandomBooty(context, level, cfg.FuncParam1);
    LevelBootyHelper::CheckBootyItem(context, level, &rows);
    // Skips the position setup for a player whose draw came out empty.
    if (rows.empty()) continue;
    m_bronHelp.Init(bornId, FP(static_cast<int64_t>(rows.size())), 0, 0);
    for (const BootyConfig* row : rows) {
      TSVector pos, center;
      if (!m_bronHelp.GetBronVector(*player, fromActor.Position(), pos, center, false)) continue;
      InstanCollectItemEntity(cfg, pos, player, fromActor.Position(), row);
    }
  }
}

CollectItemEntity* LevelCollectItemMgr::InstanCollectItemEntity(const CollectItemConfig& cfg, const TSVector& dropPos,
                                                                ActorEntity* owner, const TSVector& fromPos,
                                                                const BootyConfig* booty) {
  auto made = LevelCollectItemHelp::CreateCollectItemEntityByType(m_logic->Context(), ++m_gid,
                                                                  static_cast<int32_t>(cfg.FuncType));
  CollectItemEntity* item = made.get();
  m_itemList.push_back(std::move(made));
  m_needUpdateItemList.push_back(item);
  // Init comes after both lists know the item, so code reached from OnInit finds it registered.
  // The plain pointer stays good because moving the unique_ptr does not move the object.
  item->Init(this, &cfg, owner, fromPos, dropPos, booty);
  return item;
}

// True tells the caller to create its drop, false to leave it out. Merging is considered only for
// experience without an appear time, once the level holds m_allExpMaxNum items and the cell holds
// m_GridExpMaxNum experience items. With a level limit of 300, the drop made while 299 items exist
// goes straight through.
bool LevelCollectItemMgr::TryMergeCollectItem(const CollectItemConfig& cfg, const TSVector& dropPos,
                                              ActorEntity& fromActor) {
  if (static_cast<int64_t>(m_itemList.size()) < m_allExpMaxNum ||
      cfg.FuncType != static_cast<uint32_t>(CollectItemFuncType::AddExp) || cfg.AppearTime != FP::Zero)
    return true;
  MergeItemInfos.clear();
  LevelMapGrid2dMgr* grid = m_logic->Context().levelMapGrid2dMgr;
  const TSVector2 cell = dropPos.ToPlane();
  const int32_t expType = static_cast<int32_t>(CollectItemFuncType::AddExp);
  if (!grid || grid->GetGridExpCollectCnt(cell, expType) < m_GridExpMaxNum) return true;
  auto* node = grid->CollectDataIndexer().GetGridExpCollectNode(cell);
  if (!node) return true;
  CollectMergeGroups(node->m_listEntity, cfg);
  bool merged = false;
  for (size_t g = 0; g < MergeItemInfos.size(); ++g) {
    const MergeItemInfo& group = MergeItemInfos[g];
    if (!group.CanMerge()) continue;
    merged = true;
    const CollectItemConfig* into = group.GetMergeItemCfg();
    if (!into) continue;
    // Calls InstanCollectItemEntity directly: going through CreateCollectItemEntity could start
    // another merge, which clears MergeItemInfos while this loop is reading it.
    for (uint32_t n = 0; n < group.multipleNum; ++n)
      InstanCollectItemEntity(*into, dropPos, &fromActor, fromActor.Position(), nullptr);
  }
  // After a merge the new drop is created as well. If the cell is full but no group reached its
  // number, the drop is left out.
  return merged;
}

// Walks the cell's list as it shrinks: items taken off by a merge leave it at once, so the walk skips the items
// that move down into their places.
void LevelCollectItemMgr::CollectMergeGroups(const std::vector<CollectItemEntity*>& list,
                                             const CollectItemConfig& cfg) {
  for (size_t i = 0; i < list.size(); ++i) {
    CollectItemEntity* item = list[i];
    const CollectItemConfig* row = item->ItemCfg;
    // Items already claimed are passed over, so a collection under way is not cut short.
    if (!row || row->CanMerge != 1 || !IsIdle(*item)) continue;
    auto group = std::find_if(MergeItemInfos.begin(), MergeItemInfos.end(),
                              [row](const MergeItemInfo& info) { return info.itemID == row->ItemID; });
    if (group != MergeItemInfos.end()) {
      group->AddMergeNum(item);
      continue;
    }
    MergeItemInfo& opened = MergeItemInfos.emplace_back();
    // The row and manager must be set before the first AddMergeNum, which uses both: with a
    // MergeNum of 1 it merges at once.
    opened.itemID = row->ItemID;
    opened.m_collectItemMgr = this;
    opened.cfg = row;
    if (row->ItemID == cfg.ItemID) MergeItemInfos.back().AddMergeNum(item);
  }
}

// An item may be listed only once. EraseValue removes a single entry, so a duplicate would outlive
// the item as a dangling pointer.
void LevelCollectItemMgr::RequestUpdate(CollectItemEntity* item) {
  if (std::find(m_needUpdateItemList.begin(), m_needUpdateItemList.end(), item) == m_needUpdateItemList.end())
    m_needUpdateItemList.push_back(item);
}

// Safe to call again for an item already taken off: it is no longer in m_itemList, so nothing
// happens. Destroy takes it out of the grid index at once, although the memory stays for a while.
void LevelCollectItemMgr::OnDesItemOnList(CollectItemEntity* item) {
  EraseValue(m_needUpdateItemList, item);
  auto it = std::find_if(m_itemList.begin(), m_itemList.end(), [item](const auto& own) { return own.get() == item; });
  if (it == m_itemList.end()) return;
  item->Destroy();
  // Freed on the next update: a merge or a collection may still hold the item.
  m_destroyedItems.push_back(std::move(*it));
  m_itemList.erase(it);
}

// Claims idle items of the given function types for the collector. A positive count limits how
// many items are looked at from the front of the list, whether claimed or not; zero or less looks
// at the whole list. No types means no claims.
void LevelCollectItemMgr::CollectItem(ActorEntity* collector, int32_t count, const std::vector<uint32_t>& types) {
  if (types.empty()) return;
  size_t n = m_itemList.size();
  if (count > 0) n = std::min(n, static_cast<size_t>(count));
  for (size_t i = 0; i < n && i < m_itemList.size(); ++i) {
    CollectItemEntity* item = m_itemList[i].get();
    if (!IsIdle(*item)) continue;
    if (std::find(types.begin(), types.end(), static_cast<uint32_t>(item->FuncType)) == types.end()) continue;
    // Asks for an update because an idle item has usually left the update list and would otherwise
    // stay in StartCollect.
    item->SetAutoCollect(collector, true);
  }
}

void LevelCollectItemMgr::LevelEndAllItemFlyVisuall() {
  // Sent to each item, though only treasure reacts.
  for (size_t i = 0; i < m_itemList.size(); ++i) m_itemList[i]->SendLevelEndEvent();
}

// Destroys each item while it still exists, so it can leave the grid index, then clears the lists
// of plain pointers along with the owners. Memory is freed at once here, so this must not be
// called from inside an item's Update.
void LevelCollectItemMgr::DestroyAll() {
  for (auto& item : m_itemList) item->Destroy();
  m_itemList.clear();
  m_needUpdateItemList.clear();
  MergeItemInfos.clear();
  m_destroyedItems.clear();
}

}  // namespace BattleCore
