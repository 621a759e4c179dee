/*
 * Turns a map piece's obstacles into battle objects and takes them away again: items with
 * colliders, air walls that are bare colliders, and destructibles that are really monsters.
 * AddObstacles returns a uid that is later passed to RmvObstacles; one counter serves the three
 * sorts, so removal finds out what a uid is by probing the dictionaries. Removed items are parked
 * and freed on a later call, because their own code may still be running. A destructible's state
 * is keyed by its place and outlives the removal, so a piece that returns finds the earlier
 * respawn time.
 */
#include "BattleCore/levels/items/LevelItemMgr.h"

#include <algorithm>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityCreateData.h"
#include "BattleCore/actors/ActorEntityEventHelper.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/MonsterCfgMgr.h"
#include "BattleCore/actors/kinds/MonsterEntity.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/grid/LevelMapGrid2dMgr.h"
#include "BattleCore/kernel/grid/PhyWorld.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/items/LevelItemKinds.h"
#include "ZavProtoBase/BLogger.h"

namespace BattleCore {

namespace {

// The layout is flat, so its y becomes the world's z: base (10, 20) with position (2, 3) gives
// (12, 0, 23).
TSVector PlaceOf(const ObstacleData& data, TSVector2 basePos) {
  return TSVector(basePos.x + data.m_Position.x, FP::Zero, basePos.y + data.m_Position.y);
}

}  // namespace

// The param order is a contract with the item config: monster id, respawn delay, respawn chance in
// percent, then drop group, count and ratio. A respawn time of zero marks a monster that has not
// been killed yet.
void DestructibleEntityData::InitData(uint32_t uid, const TSVector& pos, const MapItemCfg& row) {
  m_uid = uid;
  m_reBornTime = FP::Zero;
  m_nextReBornTime = row.param[1];
  m_nextReBornRatio = row.param[2];
  m_reBornPos = pos;
  m_monsterId = static_cast<uint32_t>(row.param[0].AsInt());
  m_dropItemGroupId = static_cast<uint32_t>(row.param[3].AsInt());
  m_dropItemNum = static_cast<uint32_t>(row.param[4].AsInt());
  m_dropItemRatio = row.param[5];
}

LevelItemMgr::LevelItemMgr(BattleLevelLogic& logic) : m_logic(&logic) {}

LevelItemMgr::~LevelItemMgr() = default;

// Returns 0 when nothing was made: an unknown id, a display item or an air wall without its size.
// A destructible returns its uid even when no monster appears this time.
uint32_t LevelItemMgr::AddObstacles(const ObstacleData& data, TSVector2 basePos) {
  FreeDestroyed();
  const MapItemCfg* row = MonsterCfgMgr::Instance().GetSceneItemCfg(data.m_Id);
  if (!row) return 0;
  switch (static_cast<MapItemType>(row->Type)) {
    case MapItemType::DisplayItem:
      return 0;  // the presentation shows it from the layout
    case MapItemType::AirWall:
      return CreateAirWall(row, &data, basePos);
    case MapItemType::DestructibleItem:
      return CreateDestructibleItem(*row, data, basePos);
    default:
      return CreateItem(*row, data, basePos);
  }
}

// The uid is reserved before the item is built but written to it only afterwards, so during OnInit
// the item still has Uid 0 and is in no list; asking for its destruction there would do nothing.
uint32_t LevelItemMgr::CreateItem(const MapItemCfg& row, const ObstacleData& data, TSVector2 basePos) {
  const uint32_t uid = ++m_uid;
  bool needCollider = true;
  std::unique_ptr<LevelItemEntity> made = CreateLevelItemEntity(row, data, basePos, needCollider);
  LevelItemEntity& entity = *made;
  entity.Uid = uid;
  // The list holds plain pointers in creation order for lookups, while the dictionary owns the
  // items. Both must change together.
  m_itemList.push_back(&entity);
  m_itemDic.emplace(uid, std::move(made));
  if (!needCollider) return uid;
  BattleContext& context = m_logic->Context();
  const TSVector2 size(row.Width, row.Height);
  const TSVector2 center = entity.transform->position2d();
  const int32_t layer = BattleLayer::ColliderSceneBoxLayer();
  if (LevelMapGrid2dMgr* grid = context.levelMapGrid2dMgr)
    m_item2ColliderDic[uid] = grid->AddBoxCollider(center, size, layer, 0, nullptr);
  // The same box goes to the grid and to the physics world, and each handle is kept under the uid
  // so that RmvObstacles can undo both.
  if (PhyWorld* world = context.world.get())
    m_item2PhyObjDic[uid] =
        world->AddBoxCollider(ObstacleStr, center, TSVector2(FP::One, FP::Zero), size, layer, BodyType2D::Dynamic, 0);
  return uid;
}

// Picks the class for the row's type. Types without a case, such as water or the spring board,
// become a plain LevelItemEntity that has a collider but no behaviour of its own.
std::unique_ptr<LevelItemEntity> LevelItemMgr::CreateLevelItemEntity(const MapItemCfg& row, const ObstacleData& data,
                                                                     TSVector2 basePos, bool& needCollider) {
  BattleContext& context = m_logic->Context();
  std::unique_ptr<LevelItemEntity> entity;
  switch (static_cast<MapItemType>(row.Type)) {
    case MapItemType::MapItemObstacle:
      entity = std::make_unique<ObstacleEntity>(context);
      break;
    case MapItemType::MapItemTrap:
      entity = std::make_unique<JianciTrapEntity>(context);
      break;
    case MapItemType::Wheel:
      entity = std::make_unique<WheelTrapEntity>(context);
      break;
    case MapItemType::Grass:
      entity = std::make_unique<GrassEntity>(context);
      break;
    case MapItemType::Ice:
      entity = std::make_unique<IceEntity>(context);
      break;
    case MapItemType::TrapRealTime:
      entity = std::make_unique<TrapEntity>(context);
      break;
    case MapItemType::TeleporterPos:
      entity = std::make_unique<TeleporterPos>(context);
      break;
    case MapItemType::MapItemBed:
      entity = std::make_unique<MapItemBedEntity>(context);
      needCollider = false;
      break;
    default:
      entity = std::make_unique<LevelItemEntity>(context);
      break;
  }
  // The position must be set before Init, because OnInit may read it, as the wheel does for its
  // start point. Init keeps the row's address, so the config row has to outlive the item.
  entity->transform->SetInitPos(PlaceOf(data, basePos), entity->transform->forward());
  entity->Init(&row, data);
  return entity;
}

// An air wall has no entity and no physics body, just a grid collider. Its size comes from the two
// placement parameters, not from the config row.
uint32_t LevelItemMgr::CreateAirWall(const MapItemCfg* row, const ObstacleData* data, TSVector2 basePos) {
  if (!row || !data) return 0;
  if (data->m_Params.size() < 2) {
    BLogger::Warning("air wall {0}: needs a width and a height parameter, has {1}", row->ItemID, data->m_Params.size());
    return 0;
  }
  const uint32_t uid = ++m_uid;
  const TSVector2 center = basePos + data->m_Position;
  const TSVector2 size(data->m_Params[0], data->m_Params[1]);
  if (LevelMapGrid2dMgr* grid = m_logic->Context().levelMapGrid2dMgr) {
    m_item2ColliderDic[uid] = grid->AddBoxCollider(center, size, BattleLayer::ColliderSceneBoxLayer(), 0, nullptr);
    // RmvObstacles removes a collider only for a uid known as an item or listed here; without this
    // entry the wall would stay after its piece is gone.
    m_itemColliderInfoDict[uid] = LevelItemColliderInfo{center, size};
  }
  return uid;
}

uint32_t LevelItemMgr::CreateDestructibleItem(const MapItemCfg& row, const ObstacleData& data, TSVector2 basePos) {
  const TSVector pos = PlaceOf(data, basePos);
  // The whole-number x and z identify the place, so a piece that is removed and laid again at the
  // same spot gets its old uid and state back.
  const uint64_t key = Make64Key(static_cast<int32_t>(pos.x.AsInt()), static_cast<int32_t>(pos.z.AsInt()));
  // The 0 is a placeholder: a new uid is drawn only if the key was really inserted.
  auto [slot, isNew] = m_destructibleKeyIndexDic.try_emplace(key, 0);
  if (isNew) slot->second = ++m_uid;
  const uint32_t uid = slot->second;
  DestructibleEntityData*& state = m_destructibleEntityDataDic[uid];
  if (!state) {
    // The list owns the states through unique_ptr, so the plain pointers in the dictionary and the
    // waiting list stay valid when the list grows.
    m_destructibleEntityDataList.push_back(std::make_unique<DestructibleEntityData>());
    state = m_destructibleEntityDataList.back().get();
    state->InitData(uid, pos, row);
  }
  state->Reset();
  // A monster that is still alive keeps the place, so laying the piece twice does not double it.
  if (ActorEntity* monster = state->m_curActorEntity.Get(); monster && !monster->IsDied()) return uid;
  const FP now = m_logic->Context().time;
  // A place whose monster was never killed skips both the wait and the roll. Killed at 30 with a
  // delay of 20, it is due at 50: laying the piece at 45 gives nothing, and at 55 the chance is
  // rolled, a failure moving the due time to 75.
  if (state->m_reBornTime != FP::Zero) {
    if (state->m_reBornTime > now) return uid;
    if (!TestRate(state->m_nextReBornRatio)) {
      state->m_reBornTime = now + state->m_nextReBornTime;
      AddWaiting(*state);
      return uid;
    }
  }
  CreateMonster(row, *state, state->m_reBornPos);
  return uid;
}

// Takes a percentage: 25 becomes 0.25 and passes when the draw is below it, while 0 never passes.
// The draw comes from the battle's own random source, so an extra call changes the results that
// follow.
bool LevelItemMgr::TestRate(FP percent) {
  const FP r = m_logic->Context().random.Next(FP::Zero, FP::One);
  return r < percent * FP::EN2;
}

void LevelItemMgr::CreateMonster(const MapItemCfg& row, DestructibleEntityData& state, const TSVector& pos) {
  BattleContext& context = m_logic->Context();
  auto param = std::make_shared<MonsterCreateParam>();
  param->m_monsterID = state.m_monsterId;
  param->m_dropItemGroupID = state.m_dropItemGroupId;
  param->m_dropItemCount = state.m_dropItemNum;
  param->m_dropItemRatio = state.m_dropItemRatio;
  // This id is the link back: OnActorDie uses it to find the state of the monster that died.
  param->m_destructibleId = state.m_uid;
  auto data =
      ActorEntityCreateData::CreateMonsterCreateData(context, param, state.m_monsterId, ActorEntitySide::SideDef);
  data->SetBornPos(pos, TSVector::forward);
  ActorEntity* monster = context.actorMgr->CreateActorEntity(std::move(data), false);
  if (!monster) {
    if (context.IsSkillEditor)
      BLogger::EditorFatal("create DestructibleItem fail. 场景物件ID: {0},怪物ID: {1}", row.ItemID, state.m_monsterId);
    return;
  }
  state.m_curActorEntity = monster;
  // The new monster starts with the first attacker that can be selected as its target; if there is
  // none, no target is set here.
  if (const ActorList* attackers = context.actorMgr->GetAllActorsBySide(ActorEntitySide::SideAtk)) {
    for (ActorEntity* actor : *attackers) {
      if (!ActorEntityHelper::CanBeSelectAsTarget(actor)) continue;
      monster->SetTarget(actor);
      break;
    }
  }
}

// A state can come here again, after another death or a failed roll, and must not be listed twice.
void LevelItemMgr::AddWaiting(DestructibleEntityData& state) {
  auto& waiting = m_waitReBornDestructibleEntityDatas;
  if (std::find(waiting.begin(), waiting.end(), &state) == waiting.end()) waiting.push_back(&state);
}

void LevelItemMgr::RmvObstacles(uint32_t uid) {
  FreeDestroyed();
  BattleContext& context = m_logic->Context();
  auto collider = m_item2ColliderDic.find(uid);
  // This test reads m_itemDic, so it has to run before RemoveEntity takes the item out of it.
  if (collider != m_item2ColliderDic.end() && (m_itemDic.contains(uid) || m_itemColliderInfoDict.contains(uid))) {
    if (context.levelMapGrid2dMgr) context.levelMapGrid2dMgr->RmvCollider(collider->second);
    m_item2ColliderDic.erase(collider);
  }
  if (auto entity = m_itemDic.find(uid); entity != m_itemDic.end()) {
    if (auto body = m_item2PhyObjDic.find(uid); body != m_item2PhyObjDic.end()) {
      if (context.world) context.world->RemoveBodyObject(body->second.get());
      m_item2PhyObjDic.erase(body);
    }
    RemoveEntity(*entity->second);
    return;
  }
  if (auto found = m_destructibleEntityDataDic.find(uid); found != m_destructibleEntityDataDic.end()) {
    DestructibleEntityData& state = *found->second;
    // The state is kept after removal, so the respawn time survives until the piece is laid again.
    state.m_isInView = false;
    if (ActorEntity* monster = state.m_curActorEntity.Get(); monster && !monster->IsDied()) {
      // The flag and the zero drop ratio must be set before the death event: OnActorDie reads the
      // flag and then schedules no respawn, since nobody beat this monster.
      state.m_isSystemKill = true;
      if (auto* data = monster->CreateData(); data && data->m_monsterParam)
        data->m_monsterParam->m_dropItemRatio = FP::Zero;
      ActorEntityEventHelper::SendStateEvent(*monster, ActorStateEvent::Actor_Die);
    }
  }
  m_itemColliderInfoDict.erase(uid);
}

// An item that is already removed fails this check, so repeated requests are harmless. The address
// is compared as well, because Uid is a public field that could match another item.
void LevelItemMgr::DestroyItem(LevelItemEntity& entity) {
  // Its collider and body stay; the piece's removal later finds no item for the uid and removes nothing.
  if (m_itemDic.contains(entity.Uid) && m_itemDic.at(entity.Uid).get() == &entity) RemoveEntity(entity);
}

// The item leaves the lists at once and is freed later: its own timer may be what destroys it, and a trap that
// hits several actors in one step asks to be destroyed once for each.
void LevelItemMgr::RemoveEntity(LevelItemEntity& entity) {
  entity.Destroy();
  std::erase(m_itemList, &entity);
  auto it = m_itemDic.find(entity.Uid);
  if (it == m_itemDic.end()) return;
  // Moving the pointer does not move the object, so the reference held by the caller stays valid
  // until the next FreeDestroyed.
  m_destroyedItems.push_back(std::move(it->second));
  m_itemDic.erase(it);
}

// Must not be reached from inside an item's own step, or it would free the object whose method is
// still running.
void LevelItemMgr::FreeDestroyed() { m_destroyedItems.clear(); }

// If several items share a config id, the one created first wins, which decides where a teleporter
// leads.
LevelItemEntity* LevelItemMgr::GetItemEntityByCfgId(uint32_t cfgId) const {
  for (LevelItemEntity* item : m_itemList)
    if (item->ItemID() == cfgId) return item;
  return nullptr;
}

const DestructibleEntityData* LevelItemMgr::GetDestructibleData(uint32_t uid) const {
  auto it = m_destructibleEntityDataDic.find(uid);
  return it == m_destructibleEntityDataDic.end() ? nullptr : it->second;
}

// Ordinary monsters carry a destructible id of 0 and are ignored. A kill in battle sets the
// respawn time, for example 30 + 20 = 50; a removal by RmvObstacles does not. The monster
// reference is cleared in both cases.
void LevelItemMgr::OnActorDie(ActorEntity& actor) {
  if (actor.ActorType() != ActorEntityType::eMonster) return;
  const ActorEntityCreateData* data = actor.CreateData();
  if (!data || !data->m_monsterParam || data->m_monsterParam->m_destructibleId == 0) return;
  auto found = m_destructibleEntityDataDic.find(data->m_monsterParam->m_destructibleId);
  if (found == m_destructibleEntityDataDic.end()) return;
  DestructibleEntityData& state = *found->second;
  if (!state.m_isSystemKill) {
    state.m_reBornTime = m_logic->Context().time + state.m_nextReBornTime;
    AddWaiting(state);
  }
  state.m_curActorEntity = nullptr;
}

void LevelItemMgr::Update() {
  FreeDestroyed();
  const FP now = m_logic->Context().time;
  if (m_logic->Context().IsBattleFinish) return;
  // A state whose time has come just leaves the waiting list. No monster is made here; that
  // happens when the obstacle is next added.
  std::erase_if(m_waitReBornDestructibleEntityDatas,
                [now](const DestructibleEntityData* state) { return state->m_reBornTime <= now; });
}

void LevelItemMgr::DestroyAll() {
  // Items are stopped while the dictionary still owns them, since the list holds only plain
  // pointers.
  for (LevelItemEntity* item : m_itemList) item->Destroy();
  m_itemList.clear();
  m_itemDic.clear();
  m_destroyedItems.clear();
  m_itemColliderInfoDict.clear();
  // The monsters are killed before the states are cleared, so a death handler can still find its
  // state. Any respawn scheduled by such a death goes when the waiting list is emptied below.
  for (auto& state : m_destructibleEntityDataList)
    if (ActorEntity* monster = state->m_curActorEntity.Get(); monster && !monster->IsDied())
      ActorEntityEventHelper::SendStateEvent(*monster, ActorStateEvent::Actor_Die);
  m_destructibleKeyIndexDic.clear();
  m_destructibleEntityDataDic.clear();
  m_destructibleEntityDataList.clear();
  m_waitReBornDestructibleEntityDatas.clear();
}

}  // namespace BattleCore
