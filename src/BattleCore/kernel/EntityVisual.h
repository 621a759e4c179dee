#pragma once

// Visual events: the kernel tells the presentation what happened to an entity by numbered events, queued on the
// entity and delivered to the visual object that the host made for it. A battle without visuals drops every event
// at the source.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <variant>
#include <vector>

#include "BattleCore/kernel/BattleTypes.h"
#include "BattleCore/kernel/FMemPool.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"

namespace BattleCore {

class BattleContext;
class Entity;

// The event ids. Ids marked "not raised" in the comments are reserved.
enum EntityVisualEvent : int32_t {
  BASE_BEGIN = 0,
  BASE_TRANSFROM_CHANGE = 1,
  BASE_TRANSFROM_INIT_POS = 2,
  BASE_DEBUGER_CHANGE = 3,  // not raised
  BASE_END = 100,
  ACTOR_BEGIN = 101,
  ACTOR_STATE_CHANGE = 102,
  ACTOR_SKILL_ANIM_ID_CHANGE = 103,
  ACTOR_SKILL_ANIM_SCALE_CHANGE = 104,
  ACTOR_WALK_ANIM_SCALE_CHANGE = 105,
  ACTOR_TARGET_CHANGE = 106,
  ACTOR_COLLECT_TARGET_CHANGE = 107,  // not raised
  ACTOR_BIND_SKILLIMPACT = 108,
  ACTOR_BIANSHEN_START = 109,
  ACTOR_BIANSHEN_END = 110,
  ACTOR_BIANSHEN_LEFT_COUNT_CHANGE = 111,
  ACTOR_SELF_ACTIVE = 112,
  ACTOR_KILL_MONSTER = 113,
  ACTOR_COLLECT_GOLD = 114,
  ACTOR_COLLECT_KUANGSHI = 115,
  ACTOR_SKILL_PLAY = 116,
  ACTOR_SKILL_DESTROY = 117,
  ACTOR_SKILL_CREATE_REPEAT_MGR = 118,
  ACTOR_SUMMON_OVER = 119,  // not raised
  ACTOR_GRASS_INTENSITY = 120,
  ACTOR_BUFF_STATE_CHANGE = 121,
  ACTOR_BUFF_VISUAL_BIND = 122,
  ACTOR_CAMERA_VIEW_CHG = 123,
  ACTOR_TEAM_GAIN_EFFECT = 124,
  ACTOR_END = 1000,
  LEVEL_SHOW_MONSTER_WAVE = 1001,
  LEVEL_SHOW_RELIVE = 1002,
  LEVEL_END = 1003,
  LEVEL_SHOW_DROP = 1004,  // not raised
  PLAYER_ENTITY_DECREASE_HP = 1005,
  LEVEL_MAIN_ENTITY_DECREASE_AUTORELIVE = 1006,
  LEVEL_PLAYER_ENTITY_RELIVE = 1007,
  LEVEL_JIANCI_TRAP_VISIBLE_CHG = 1008,
  PLAYER_ENTITY_MP_CHG = 1009,
  PLAYER_ENTITY_ZHAOSHI_CHG = 1010,        // not raised
  PVP_BATTLE_PLAYER_KDDATE_CHANGE = 1011,  // not raised
  LEVEL_PLAYER_LV_EXP_CHANGE = 1012,
  LEVEL_SHOW_BEGIN_COUNT_DOWN = 1013,  // not raised
  LEVEL_COLLECTITEM_DATA_CHG = 1014,
  LEVEL_PLAYER_LEARN_SKILL = 1015,
  LEVEL_PLAYER_LEARN_SKILLS = 1016,
  LEVEL_PLAYER_REMOVE_LEARN_SKILL = 1017,
  LEVEL_PLAYER_LEARN_BOX_SKILL = 1018,
  LEVEL_START_LEVEL_EVENT = 1019,
  LEVEL_CANT_GET_COLLECTITEM = 1020,
  LEVEL_MIJING_SCORE_CHANGE = 1021,        // not raised
  LEVEL_MIJING_REMAIN_MONSTER_CNT = 1022,  // not raised
  LEVEL_MIJING_TIPS_CHANGE = 1023,         // not raised
  LEVEL_GUARD_BLITZ_SCORE_CHANGE = 1024,   // not raised
  LEVEL_MONSTER_GOTO_END_POS = 1025,       // not raised
  LEVEL_PPTT_SCORE_CHANGE = 1026,          // not raised
  LEVEL_TRAP_DOT_EFF = 1027,
  LEVEL_PPTT_CHUANSONGMEN_EFF = 1028,  // not raised
  LEVEL_PPTT_PANDINGXIAN_EFF = 1029,   // not raised
  LEVEL_TELEPORTER_POS_LOADING_CHG = 1030,
  LEVEL_MAP_CTRL_VIEW_CHANGE = 1031,
  LEVEL_START_ROLL_SKILL = 1032,
  LEVEL_COLLECT_ITEM_END_FLY = 1033,
  LEVEL_BOSS_SHOW_POS = 1034,
  LEVEL_WAVE_COUNT_REFRESH = 1035,
  LEVEL_WORLD_BOSS_SYNC_HP = 1036,
  LEVEL_WUGUANZHENGBA_SET_RANDOM_WAVE = 1037,
  LEVEL_XIANDAOXUNDAN_BUY_SKILL_SHOP = 1038,  // not raised
  LEVEL_BUFF_EFFECT = 1039,                   // not raised
};

// The base of parameter objects: pooled ones, ones the sender keeps, and fresh ones.
class VisualParamObject {
 public:
  virtual ~VisualParamObject() = default;
};

// A parameter taken with CreateEventParam; it returns to the pool of its event id once delivered or replaced.
struct PooledVisualParam {
  VisualParamObject* obj = nullptr;
  bool operator==(const PooledVisualParam&) const = default;
};

// The parameter of one event. Entities and objects that the sender keeps are borrowed for the delivery; fresh
// objects and values are dropped after it.
using VisualEventParam =
    std::variant<std::monostate, bool, int32_t, uint32_t, int64_t, uint64_t, FP, TSVector, std::vector<int32_t>,
                 Entity*, const VisualParamObject*, std::shared_ptr<const VisualParamObject>, PooledVisualParam>;

// Implemented by the presentation. During the call the visual reads the parameter from the entity's EventParam.
class IEntityVisual {
 public:
  virtual ~IEntityVisual() = default;
  virtual void OnEntityEvent(int32_t eventId) = 0;
};

using AllocVisual = std::function<IEntityVisual*(int32_t typeId, Entity& entity)>;
using FreeVisual = std::function<void(int32_t typeId, IEntityVisual* visual)>;

// The free parameter objects of each event id. One per context, so battles on separate threads share none.
class EntityVisualParamPools {
 public:
  template <class T>
  T* CreateEventParam(int32_t eventId) {
    auto& list = m_dictPoolCache[eventId];
    if (list.empty()) {
      m_owned.push_back(std::make_unique<T>());
      return static_cast<T*>(m_owned.back().get());
    }
    auto* typed = dynamic_cast<T*>(list.back());
    if (!typed)
      throw std::logic_error("visual event parameter of another type in the pool of event " + std::to_string(eventId));
    list.pop_back();
    return typed;
  }
  void FreeEventParam(int32_t eventId, VisualParamObject* param);

 private:
  std::unordered_map<int32_t, std::vector<VisualParamObject*>> m_dictPoolCache;
  std::vector<std::unique_ptr<VisualParamObject>> m_owned;
};

// The event being delivered to an entity's visual.
//
// Its members that assign the parameter are out of line: assigning the variant instantiates its visitors, which
// every includer of this header would compile otherwise.
class EntityVisualEventParam {
 public:
  void BeginDispatchEvent(int32_t eventId, const VisualEventParam& param);
  void EndDispatchEvent();
  const VisualEventParam& GetCurrentParam(int32_t /*eventId*/) const { return m_currEventParam; }
  int32_t EventId() const { return m_eventId; }

  // A pooled parameter object for the event, from the context's pools.
  template <class T>
  static T* CreateEventParam(BattleContext& context, int32_t eventId);
  static void FreeEventParam(BattleContext& context, int32_t eventId, const VisualEventParam& param);

 private:
  int32_t m_eventId = 0;
  VisualEventParam m_currEventParam;
};

class EntityVisualEventNode : public FMemPoolObject {
 public:
  void InitFromPool() override;
  void Destroy() override;
  void UpdateEventParam(VisualEventParam newParam);

  int32_t eventId = 0;
  VisualEventParam eventParam;
  BattleContext* context = nullptr;
};

// One entity's queue of events, in delivery order.
class EntityVisualEventCache {
 public:
  explicit EntityVisualEventCache(Entity& owner) : m_ownEntity(owner) {}
  ~EntityVisualEventCache() { Clear(); }
  EntityVisualEventCache(const EntityVisualEventCache&) = delete;
  EntityVisualEventCache& operator=(const EntityVisualEventCache&) = delete;

  void SendEvent(int32_t eventId, VisualEventParam param, bool canMerge);
  void Flush();
  // Empties the queue without delivering.
  void Clear();
  size_t Count() const { return m_listEvent.size(); }

 private:
  void Release(std::unique_ptr<EntityVisualEventNode> node);

  Entity& m_ownEntity;
  std::vector<std::unique_ptr<EntityVisualEventNode>> m_listEvent;
};

// Makes and frees the host's visuals, by entity type id. One per context.
class EntityVisualFactory {
 public:
  void RegVisualFactory(int32_t typeId, AllocVisual alloc, FreeVisual free);
  IEntityVisual* CreateVisual(Entity& entity);
  void FreeVisual(Entity& entity);

 private:
  std::unordered_map<int32_t, AllocVisual> m_dictAllocFactory;
  std::unordered_map<int32_t, BattleCore::FreeVisual> m_dictFreeFactory;
};

}  // namespace BattleCore
