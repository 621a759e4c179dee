/*
 * Finds the bones that effects attach to and keeps effect positions alive as long as needed. A
 * static registry holds a bone cache per actor, the positions of created effects, and one pending
 * slot. NewActorEffectPos fills that slot, the caller creates the effect with the returned
 * pointer, and KeepEffectPos then files the position under the effect's id. Prune later drops what
 * belongs to dead actors or ended effects.
 */
#include "GameLogic/combat/battle/skill/GoDummyPoint.h"

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/skills/SkillElemData.h"
#include "Engine/scene/Node.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/combat/battle/actor/ActorDisplayCmpt.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"

namespace LumoGame {

using BattleCore::DummyPoint;

void GoDummyListenData::Call(engine::Transform* trans) {
  // Stored before the action and even without one, so Refresh does not report the same bone twice.
  m_currTrans = trans;
  if (m_action) m_action(m_dummyPoint, trans);
}

engine::Transform* GoDummyPoint::Root() const {
  engine::Node* root = m_goRootTrans.Get();
  return root ? &root->GetTransform() : nullptr;
}

engine::Transform* GoDummyPoint::GetDummyPoint(DummyPoint dummyPoint) {
  if (dummyPoint == DummyPoint::DM_NONE) return nullptr;
  const auto key = static_cast<int32_t>(dummyPoint);
  // A cached null also ends the lookup here: a bone that was missing, or asked for before a root
  // was set, is not searched again until Refresh.
  if (auto it = m_dummyCacheMap.find(key); it != m_dummyCacheMap.end()) {
    engine::Node* node = it->second.Get();
    return node ? &node->GetTransform() : nullptr;
  }
  engine::Transform* found = nullptr;
  const auto name = BattleCore::AvatarDefine::GetDummyPointName(dummyPoint);
  if (engine::Transform* root = Root(); root && name) found = ZEngineUtil::FindChildByName(root, *name);
  m_dummyCacheMap[key] = found ? &found->GetNode() : nullptr;
  return found;
}

engine::Transform* GoDummyPoint::GetDummyPoint(const std::string& name) {
  return GetDummyPoint(BattleCore::AvatarDefine::GetDummyPointByName(name));
}

void GoDummyPoint::Refresh(engine::Transform* rootTransform) {
  m_goRootTrans = rootTransform ? &rootTransform->GetNode() : nullptr;
  // The new root is set and the cache emptied before the loop, so the listeners' bones are
  // searched in the new model.
  m_dummyCacheMap.clear();
  for (GoDummyListenData& listen : m_listChangedListen) {
    engine::Transform* trans = GetDummyPoint(listen.m_dummyPoint);
    if (trans != listen.m_currTrans) listen.Call(trans);
  }
}

EffectVisualDummyParam MakeEffectVisualDummyParam(const BattleCore::SkillDummyParam& param) {
  return {.m_pos = param.m_pos, .m_posOffset = TsToVec(param.m_posOffset)};
}

namespace {

// An actor as an effect follows it; lives as long as the effect position that points at it.
class ActorEffectTarget : public IEffectActor {
 public:
  explicit ActorEffectTarget(GameActor* actor) : m_actor(actor) {}
  const std::shared_ptr<lumo::LifeToken>& Token() const { return m_actor->Token(); }
  bool IsModelVisible() const override { return m_actor.Get() && m_actor->IsModelVisible(); }
  engine::Transform* GetDummyPoint(DummyPoint point) const override {
    return EffectUtil::GetDummyPointTransform(m_actor.Get(), point);
  }
  engine::Vec3 KernelForward() const override {
    GameActor* actor = m_actor.Get();
    // Without a kernel entity the effect faces along positive z.
    if (!actor || !actor->BindEntity()) return {0, 0, 1};
    return TsToVec(actor->BindEntity()->Forward());
  }

 private:
  lumo::Ref<GameActor> m_actor;
};

// Entries are keyed by the actor's address, which a later actor may reuse. The weak token tells
// the two apart without keeping the actor alive.
struct ActorDummyEntry {
  std::weak_ptr<lumo::LifeToken> token;
  GoDummyPoint points;
};

// The position points at the target, so both travel in one entry. Being held by pointer, neither
// moves in memory when the entry is moved or the vector grows.
struct KeptEffectPos {
  std::unique_ptr<ActorEffectTarget> target;
  std::unique_ptr<EffectPos> pos;
  uint64_t effectId = 0;
};

struct DummyRegistry {
  std::unordered_map<const GameActor*, ActorDummyEntry> actors;
  std::vector<KeptEffectPos> kept;
  KeptEffectPos pending;
};

DummyRegistry& Registry() {
  static DummyRegistry registry;
  return registry;
}

bool TokenAlive(const std::weak_ptr<lumo::LifeToken>& weak) {
  auto token = weak.lock();
  return token && token->alive;
}

}  // namespace

GoDummyPoint* EffectUtil::ActorDummyPoints(GameActor* actor) {
  if (GameActor::IsNull(actor)) return nullptr;
  DummyRegistry& registry = Registry();
  // Pruning comes before the entry is taken, so it cannot erase the one about to be returned. Only
  // entries of dead actors go, so the map may stay above 256.
  if (registry.actors.size() > 256) Prune();
  ActorDummyEntry& entry = registry.actors[actor];
  // Reached for a new entry as well as for one left by a dead actor at this address; either way
  // the cache starts empty.
  if (!TokenAlive(entry.token)) {
    entry = ActorDummyEntry{};
    entry.token = actor->Token();
  }
  return &entry.points;
}

// Tries the model's own bones first and the display's points second; null means that neither has
// the point.
engine::Transform* EffectUtil::GetDummyPointTransform(GameActor* actor, DummyPoint dummyPoint) {
  GoDummyPoint* points = ActorDummyPoints(actor);
  ActorDisplayCmpt* display = points ? actor->Display() : nullptr;
  if (!display || dummyPoint == DummyPoint::DM_NONE) return nullptr;
  engine::Node* model = display->MainModel();
  engine::Transform* root = model ? &model->GetTransform() : nullptr;
  // The display replaces its model when the look changes: a new root starts the cache again.
  if (points->Root() != root) points->Refresh(root);
  if (engine::Transform* bone = points->GetDummyPoint(dummyPoint)) return bone;
  // Points the body row places itself (over the head, at the feet) are not bones of the model.
  const auto name = BattleCore::AvatarDefine::GetDummyPointName(dummyPoint);
  return name ? display->FindDummyPoint(std::string(*name)) : nullptr;
}

engine::Transform* EffectUtil::GetDummyPointTransform(GameActor* actor, const std::string& name) {
  return GetDummyPointTransform(actor, BattleCore::AvatarDefine::GetDummyPointByName(name));
}

engine::Vec3 EffectUtil::GetDummyPointPosition(GameActor* actor, const std::string& name) {
  if (engine::Transform* bone = GetDummyPointTransform(actor, name)) return bone->Position();
  return GameActor::IsNull(actor) ? engine::Vec3(0) : actor->Position();
}

engine::Vec3 EffectUtil::GetEffectPos(engine::Transform* transform, const EffectVisualDummyParam& param) {
  // Without a transform the result is the world origin, not the actor's place.
  if (!transform) return engine::Vec3(0);
  return EffectPos::GetEffectPos(*transform, param);
}

EffectPos* EffectUtil::NewActorEffectPos(GameActor* actor, const BattleCore::SkillDummyParam& param, bool isSelfAxis) {
  // There is a single pending slot: another call before KeepEffectPos destroys the position
  // returned by the first.
  KeptEffectPos& pending = Registry().pending;
  pending.target = std::make_unique<ActorEffectTarget>(actor);
  pending.pos = std::make_unique<EffectPos>();
  // A null actor still yields a position object, only without Init.
  if (!GameActor::IsNull(actor)) pending.pos->Init(pending.target.get(), param, isSelfAxis);
  return pending.pos.get();
}

EffectPos* EffectUtil::NewActorEffectPos(GameActor* actor, const std::string& dummyName, const engine::Vec3& offset) {
  KeptEffectPos& pending = Registry().pending;
  pending.target = std::make_unique<ActorEffectTarget>(actor);
  pending.pos = std::make_unique<EffectPos>();
  if (!GameActor::IsNull(actor)) pending.pos->Init(pending.target.get(), dummyName, offset.x, offset.y, offset.z);
  return pending.pos.get();
}

uint64_t EffectUtil::KeepEffectPos(uint64_t effectId) {
  DummyRegistry& registry = Registry();
  // The slot is emptied whatever the id. For 0 the position stays in this local and is destroyed
  // on return, since no effect uses it.
  KeptEffectPos pending = std::move(registry.pending);
  registry.pending = {};
  if (effectId == 0 || !pending.pos) return effectId;
  // With 64 positions kept, the next call prunes before adding its own. Those of running effects
  // stay, so the list can grow past 64.
  if (registry.kept.size() >= 64) Prune();
  pending.effectId = effectId;
  registry.kept.push_back(std::move(pending));
  return effectId;
}

void EffectUtil::Prune() {
  DummyRegistry& registry = Registry();
  std::erase_if(registry.actors, [](const auto& entry) { return !TokenAlive(entry.second.token); });
  EffectSys* effects = EffectSys::HasInstance() ? &EffectSys::Instance() : nullptr;
  std::erase_if(registry.kept, [effects](const KeptEffectPos& kept) {
    // Without an effect system no effect can still be using a position, so all of them go.
    return !effects || effects->GetEffectObject(kept.effectId) == nullptr;
  });
}

// Unlike Prune, this also frees the positions of effects that are still running and the caches of
// living actors, so pointers obtained earlier must not be used afterwards.
void EffectUtil::ClearAll() {
  DummyRegistry& registry = Registry();
  registry.actors.clear();
  registry.kept.clear();
  registry.pending = {};
}

// Ended effects are counted too until Prune has removed their positions.
size_t EffectUtil::LiveEffectPosCount() { return Registry().kept.size(); }

}  // namespace LumoGame
