/*
 * Turns kernel collect items into scene views: exp orbs, rewards and random-skill boxes. The
 * manager builds a view from the item's config row, owns it until the kernel frees it, and from
 * then on entity events drive it. While no pick is running the view copies the kernel transform;
 * once collecting starts it ignores that transform and a flight agent moves the node instead. The
 * agent is ticked by a frame timer that the view creates when its first animation starts and drops
 * in Destroy. Born effects follow the model through pose objects that the manager holds for as
 * long as the effects exist.
 */
#include "GameLogic/combat/battle/visual/CollectItemVisual.h"

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/levels/collect/CollectItemEntity.h"
#include "BattleCore/levels/collect/CollectItemKinds.h"
#include "BattleCore/skills/SkillElemData.h"
#include "Engine/render/SortingLayers.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/render/TextMesh.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "GameBase/ui/ZUIUitl.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/combat/battle/actor/ActorBattleHooks.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/effect/EffectPos.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/visual/EntityTransformBinder.h"
#include "GameLogic/combat/battle/visual/LevelItemVisual.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using BattleCore::CollectItemFuncType;
using BattleCore::CollectItemState;

constexpr float kBootyIconScale = 0.3f;
constexpr float kNameLayoutDelay = 0.05f;
constexpr float kNameBkgPadding = 0.3f;
constexpr int32_t kParamCollectTipsInterval = 212;  // LevelCollectTipsIntervalTime, seconds
constexpr float kRecoilDistance = 0.5f;
// The last entry is shared by every icon after the first three and by items that are not exp orbs.
const char* const kExpLayers[] = {"Exp_1", "Exp_2", "Exp_3", "Exp_other"};

// A null row is of no type, so callers can pass a failed lookup straight in.
bool IsFunc(const ResDef::CollectItemConfig* row, CollectItemFuncType type) {
  return row && row->FuncType == static_cast<uint32_t>(type);
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

engine::Vec3 Lerp(const engine::Vec3& a, const engine::Vec3& b, float t) { return a + (b - a) * t; }

int32_t LayerId(std::string_view name) { return engine::SortingLayers::IdOf(name); }

// The kernel keeps height in y; the battle plane folds it into depth.
engine::Vec3 KernelPlanePos(const BattleCore::TSVector& v) {
  // A kernel point (2, 1, 5) lands at (2, 0, 6): an item one unit up is drawn one unit further
  // along z.
  engine::Vec3 p = TsToVec(v);
  return engine::Vec3(p.x, 0, p.y + p.z);
}

// Gives null when the actor, its view or the view's logic transform is missing; callers then skip
// the flight.
engine::Node* ActorLogicTrans(BattleCore::ActorEntity* actor) {
  if (!actor) return nullptr;
  GameActor* view = ActorManager::Instance().GetActorByEntity(actor);
  engine::Transform* trans = view ? view->LogicTrans() : nullptr;
  return trans ? &trans->GetNode() : nullptr;
}

}  // namespace

// ---- configuration

CollectItemConfigMgr& CollectItemConfigMgr::Instance() {
  static CollectItemConfigMgr instance;
  return instance;
}

CollectItemConfigMgr::CollectItemConfigMgr() {
  m_dictCollectItemCfgs.Init([](const ResDef::CollectItemConfig& row) { return row.ItemID; });
  m_allIcon.reserve(4);
}

const ResDef::CollectItemConfig* CollectItemConfigMgr::GetItemCfg(uint32_t itemID) {
  return m_dictCollectItemCfgs.Find(itemID);
}

// Both containers go together: the cached layers were derived from the icon order, so keeping one
// without the other could give the same icon two different layers.
void CollectItemConfigMgr::Reset() {
  m_dictCollectItemIconLayer.clear();
  m_allIcon.clear();
}

int32_t CollectItemConfigMgr::GetExpItemSortingLayer(const ResDef::CollectItemConfig* config) {
  // A null config also ends here, which makes the dereferences below valid.
  if (!IsFunc(config, CollectItemFuncType::AddExp)) return LayerId("Exp_other");
  // The layer is remembered per item id, so the icon search runs once for each kind of orb and not
  // for each orb dropped.
  auto found = m_dictCollectItemIconLayer.find(config->ItemID);
  if (found != m_dictCollectItemIconLayer.end()) return found->second;
  int32_t layer = GetExpItemSortingLayer(config->Icon);
  m_dictCollectItemIconLayer.emplace(config->ItemID, layer);
  return layer;
}

// The first three icons seen get a layer each, so orbs that look alike draw in one batch.
int32_t CollectItemConfigMgr::GetExpItemSortingLayer(const std::string& iconName) {
  auto at = std::find(m_allIcon.begin(), m_allIcon.end(), iconName);
  // For an icon not seen before, the index is the old size of the list, which is the slot
  // push_back then gives it. Icons a, b, c, d, e get indices 0 to 4; min turns 3 and 4 into 3, so
  // d and e share Exp_other.
  size_t index = static_cast<size_t>(at - m_allIcon.begin());
  if (at == m_allIcon.end()) m_allIcon.push_back(iconName);
  return LayerId(kExpLayers[std::min<size_t>(index, 3)]);
}

// ---- flights

void CollectItemAnimAgent::OnInitAnim(engine::Node* moved, Callback callback) {
  m_transform = moved;
  m_startCurveAnim = m_startMoveAnim = m_startAnim = false;
  if (callback) m_animCallBack = std::move(callback);
}

// Restarts the clock and begins with the straight first stage, which an appearance and a pick
// share. The end point given for a pick is normally replaced by SetCurvePath. The config row and
// the visual are kept as plain pointers and must outlive the animation.
void CollectItemAnimAgent::StartAnim(CollectItemAnimType type, const ResDef::CollectItemConfig* row,
                                     const engine::Vec3& start, const engine::Vec3& end, engine::Node* actor,
                                     CollectItemVisuall* visual) {
  m_runTime = m_runAnimTotalTime = 0;
  m_animType = type;
  m_itemcfg = row;
  m_startcurvePos = start;
  m_endcurvePos = end;
  m_actorendTrans = actor;
  m_visual = visual;
  m_startCurveAnim = true;
  m_startMoveAnim = false;
  m_startAnim = true;
  m_flySpeed = row ? row->FlySpeed : 0;
  // FlySpeed is used as a duration, since OnUpdate divides elapsed time by it. A pick with
  // CollectTime 0.2 and FlySpeed 0.5 therefore runs for 0.7 in total.
  m_animTotalTime = row ? row->CollectTime + row->FlySpeed : 0;
  SetCurvePath();
  // Without the view's frame timer nothing would call OnUpdate.
  if (m_visual) m_visual->RequestLoopUpdate();
}

// A pick first recoils from the collector, then flies to it.
void CollectItemAnimAgent::SetCurvePath() {
  if (m_animType == CollectItemAnimType::Appear) {
    m_totalTime = m_itemcfg ? m_itemcfg->AppearTime : 0;
    return;
  }
  engine::Node* moved = m_transform.Get();
  engine::Node* actor = m_actorendTrans.Get();
  if (moved && actor) {
    engine::Vec3 from = moved->GetTransform().Position();
    engine::Vec3 away = from - actor->GetTransform().Position();
    float length = glm::length(away);
    // An item lying exactly on the collector has no direction to recoil in; the zero vector keeps
    // it in place and avoids dividing by zero.
    engine::Vec3 dir = length > 1e-6f ? away * (1.0f / length) : engine::Vec3(0);
    // With the item at x = 3 and the collector at x = 1, the direction is +x and the recoil ends
    // at x = 3.5.
    m_endcurvePos = from + dir * kRecoilDistance;
  }
  m_totalTime = m_itemcfg ? m_itemcfg->CollectTime : 0;
}

void CollectItemAnimAgent::Place(const engine::Vec3& pos) {
  if (engine::Node* moved = m_transform.Get()) moved->GetTransform().SetPosition(pos);
}

// Advances one frame. The first stage moves between two fixed points; a pick then switches to the
// second, which homes in on the collector. Does nothing when no animation is running, so the
// view's timer may keep ticking between animations.
void CollectItemAnimAgent::OnUpdate(float dt) {
  if (!m_startAnim || !m_transform) return;
  if (m_startCurveAnim) {
    m_runAnimTotalTime += dt;
    m_runTime += dt;
    // A stage of zero length goes straight to its end point, which also avoids a division by zero.
    Place(Lerp(m_startcurvePos, m_endcurvePos, m_totalTime > 0 ? Clamp01(m_runTime / m_totalTime) : 1.0f));
    if (m_runTime >= m_totalTime && m_animType == CollectItemAnimType::Pick) {
      // The flight starts from where the recoil left the node. Only m_runTime restarts, because it
      // measures the current stage; m_runAnimTotalTime runs on, because the end check compares it
      // with both stages together.
      m_startcurvePos = m_transform->GetTransform().Position();
      m_runTime = 0;
      m_startCurveAnim = false;
      m_startMoveAnim = true;
    }
  } else if (m_startMoveAnim) {
    engine::Node* actor = m_actorendTrans.Get();
    // Returning before the clocks advance also means the animation does not finish, so its
    // callback is not called.
    if (!actor) return;  // the collector is gone: the item stays where it is
    m_runAnimTotalTime += dt;
    m_runTime += dt;
    // The collector's position is read afresh each frame, so the item still arrives when the
    // collector walks away during the flight.
    Place(Lerp(m_startcurvePos, actor->GetTransform().Position(),
               m_flySpeed > 0 ? Clamp01(m_runTime / m_flySpeed) : 1.0f));
  }
  if (m_runAnimTotalTime >= m_animTotalTime) {
    // Stopping comes before the callback, so a callback that starts another animation does not
    // have it wiped out here.
    StopAnim();
    if (m_animCallBack) m_animCallBack();
  }
}

// Leaves the node where it is and does not call the callback; a cancelled flight ends silently.
void CollectItemAnimAgent::StopAnim() {
  m_runTime = m_runAnimTotalTime = 0;
  m_startCurveAnim = m_startMoveAnim = m_startAnim = false;
}

// ---- the base view

CollectItemVisuall::~CollectItemVisuall() {
  // Destroy clears m_entity, so a view already freed through FreeVisual skips this. By the time
  // this runs the subclass part is gone and its OnDoDestory can no longer be reached, which is why
  // the normal path calls Destroy before deleting.
  if (m_entity) Destroy();
}

// The order matters: CreteModel reads the entity and config, OnDoCreate looks for children of the
// display that CreteModel loads, and CreateAppear needs the model to move. The config is kept by
// pointer, so the row must outlive the view.
void CollectItemVisuall::Init(BattleCore::CollectItemEntity& entity, const ResDef::CollectItemConfig& config) {
  m_entity = &entity;
  m_itemConfig = &config;
  isCollectAnim = false;
  m_funcType = static_cast<int32_t>(config.FuncType);
  CreteModel();
  OnDoCreate();
  CreateAppear();
}

engine::Node* CollectItemVisuall::CreateRootObject() {
  engine::Node& root = engine::CreateNode("CollectItem", BattleSys::Instance().TransCollectItemRoot());
  CreateStaticDummy(root);
  return &root;
}

void CollectItemVisuall::CreateStaticDummy(engine::Node& root) {
  auto name = BattleCore::AvatarDefine::GetDummyPointName(BattleCore::DummyPoint::DM_ACTOR_S_ROOT);
  engine::Node& dummy = engine::CreateNode(name ? std::string(*name) : "DM_ACTOR_S_ROOT", &root.GetTransform());
  dummy.GetTransform().SetLocalPosition(engine::Vec3(0));
}

// Builds an own root node and hangs the loaded template under it. When the template fails to load
// the root still exists, so position updates and effects keep working without the art.
void CollectItemVisuall::CreteModel() {
  m_displayItem = ZResources::AllocGameObject(m_itemConfig->ResPath, nullptr);
  m_model = CreateRootObject();
  engine::Node* model = m_model.Get();
  if (engine::Node* display = m_displayItem.Get()) {
    // Passing false keeps the template's local rotation and scale under the new parent; the
    // position is then zeroed so that the art sits exactly on the root.
    display->GetTransform().SetParent(&model->GetTransform(), false);
    display->GetTransform().SetLocalPosition(engine::Vec3(0));
  }
  model->GetTransform().SetPosition(TsToVec(m_entity->transform->position()));
  if (engine::Node* display = m_displayItem.Get()) {
    m_srIcon = ZEngineUtil::FindChildComponent<engine::SpriteRenderer>(&display->GetTransform(), "item");
  }
  if (engine::SpriteRenderer* icon = m_srIcon.Get()) {
    // MergeSize applies to exp orbs only, and 0 means no special size: the icon then keeps scale
    // 1.
    bool merged = m_funcType == static_cast<int32_t>(CollectItemFuncType::AddExp) && m_itemConfig->MergeSize != 0;
    icon->GetNode().GetTransform().SetLocalScale(engine::Vec3(merged ? m_itemConfig->MergeSize : 1.0f));
  }
  InitIcon();
  // Must follow the parenting and placing above, because the default case sorts by the display's
  // world position.
  DropItemSpecialSortingOrder();
  CreateEffect();
}

void CollectItemVisuall::InitIcon() {
  engine::SpriteRenderer* icon = m_srIcon.Get();
  // With no icon in the config the template's own sprite stays.
  if (icon && !m_itemConfig->Icon.empty()) UISpriteHelper::Instance().SetSprite(*icon, m_itemConfig->Icon);
}

void CollectItemVisuall::DropItemSpecialSortingOrder() {
  engine::Node* display = m_displayItem.Get();
  if (!display) return;
  if (m_funcType == static_cast<int32_t>(CollectItemFuncType::AddExp)) {
    int32_t layer = CollectItemConfigMgr::Instance().GetExpItemSortingLayer(m_itemConfig);
    ZEngineUtil::SetRendererOrder(display, engine::SortingLayers::NameOf(layer), 0, 0);
  } else if (m_funcType == static_cast<int32_t>(CollectItemFuncType::AddBootys)) {
    ZEngineUtil::SetRendererOrder(display, "Shadow", 0, 0);
  } else {
    // The order comes from where the item stands at this moment; Sync moves the model without
    // refreshing it.
    engine::Vec3 pos = display->GetTransform().Position();
    ZEngineUtil::SetRendererOrder(display, "Actor", ActorSortingHelper::GetBeginOrder(pos), 0);
  }
}

// Creates one effect that follows the model and returns its id, or 0 when there is none to show.
// The model must exist. Exp orbs, which drop in numbers, are created under the CollectEffect
// limit, while other items use the unlimited parameter.
uint64_t CollectItemVisuall::CreateBornEffect(int32_t effectId) {
  if (effectId <= 0) return 0;
  const ResDef::CommonEffectConfig* row =
      CommonEffectConfigMgr::Instance().GetCommonEffectConfig(static_cast<uint32_t>(effectId));
  if (!row) return 0;
  auto pos = std::make_unique<EffectPosEx>();
  pos->Init(m_model.Get(), BattleCore::SkillDummyParam{});
  const EffectNumLimitParam* limit = EffectNumLimitParam::GetNoNumLimitParam();
  if (m_funcType == static_cast<int32_t>(CollectItemFuncType::AddExp)) {
    EffectNumLimitParam* temp = EffectNumLimitParam::GetTempNumLimitParam();
    temp->ForceCreate = false;
    temp->LimitType = EffectNumLimitType::CollectEffect;
    limit = temp;
  }
  uint64_t id = EffectSys::Instance().CreateFollowingEffect(
      row->EffectPath, pos.get(), m_model->GetTransform().Forward(), row->Scale, row->DurTime, row->DelayDestroyTime,
      false, static_cast<SkillEffectSortlayer>(row->SortlayerType), limit);
  // The effect was given a plain pointer to the pose, so ownership passes to the manager, where
  // the pose can outlive this view. If no effect was created, the pose is simply freed on return.
  if (id != 0) CollectItemMgr::Instance().KeepEffectPos(std::move(pos), id);
  return id;
}

void CollectItemVisuall::CreateEffect() {
  if (!m_model || !m_itemConfig) return;
  // Frees the earlier effects first; otherwise their ids would be overwritten and nothing could
  // destroy them.
  DestroyEffects();
  m_bronEffectGoID = CreateBornEffect(m_itemConfig->BornEffectID);
  m_bronTopEffectGoID = CreateBornEffect(m_itemConfig->BornTopEffectID);
}

void CollectItemVisuall::DestroyEffects() {
  EffectSys& effects = EffectSys::Instance();
  if (m_bronEffectGoID) effects.DestroyEffect(m_bronEffectGoID, false);
  if (m_bronTopEffectGoID) effects.DestroyEffect(m_bronTopEffectGoID, false);
  // Clearing the ids makes a second call harmless: this runs when the item is collected and again
  // from Destroy.
  m_bronEffectGoID = m_bronTopEffectGoID = 0;
}

// Made on first use, so items that do not animate carry no agent. It binds to m_model at that
// moment, so the model must already exist.
CollectItemAnimAgent& CollectItemVisuall::Agent() {
  if (!m_animAgent) {
    m_animAgent = std::make_unique<CollectItemAnimAgent>();
    m_animAgent->OnInitAnim(m_model.Get(), nullptr);
  }
  return *m_animAgent;
}

void CollectItemVisuall::CreateAppear() {
  if (!m_entity || !m_model || m_itemConfig->AppearTime <= 0) return;
  // The item flies from the actor that dropped it to its drop point, with both ends folded onto
  // the battle plane. There is no collector, hence the null actor.
  Agent().StartAnim(CollectItemAnimType::Appear, m_itemConfig, KernelPlanePos(m_entity->FromActorPos),
                    KernelPlanePos(m_entity->m_dropPos), nullptr, this);
}

void CollectItemVisuall::RequestLoopUpdate() {
  // One timer serves all of the view's animations. It is not stopped when an animation ends, only
  // in Destroy, and a stopped agent returns at once.
  if (m_updateTimer) return;
  GameTimerMgr::Instance().CreateLoopFrameTimer(m_updateTimer, "LumoGame.CollectItemVisuall",
                                                lumo::Callback<void()>(this, &CollectItemVisuall::Update));
}

void CollectItemVisuall::Update() {
  if (m_animAgent) m_animAgent->OnUpdate(GameTime::deltaTime);
}

void CollectItemVisuall::Sync() {
  engine::Node* model = m_model.Get();
  if (!model || !m_entity) return;
  model->GetTransform().SetPosition(KernelPlanePos(m_entity->transform->position()));
  model->GetTransform().SetLocalScale(TsToVec(m_entity->transform->Scale()));
}

void CollectItemVisuall::OnEntityEvent(int32_t eventId) {
  switch (eventId) {
    case BattleCore::BASE_TRANSFROM_CHANGE:
    case BattleCore::BASE_TRANSFROM_INIT_POS:
      // After a pick has begun, copying the kernel position would pull the item back out of its
      // flight.
      if (!isCollectAnim) Sync();
      break;
    case BattleCore::LEVEL_COLLECTITEM_DATA_CHG:
      OnDataChange();
      break;
    case BattleCore::LEVEL_CANT_GET_COLLECTITEM:
      OnCantCollect();
      break;
    default:
      break;
  }
}

// StartCollect plays the flight to the actor touching the item; Collected plays the sound and
// effect and hides the model. The kernel may report Collected without a visible flight, so that
// branch does not depend on isCollectAnim.
void CollectItemVisuall::OnDataChange() {
  if (!m_entity) return;
  auto state = static_cast<CollectItemState>(m_entity->ItemState);
  if (state == CollectItemState::Collected) {
    DestroyEffects();
    if (m_itemConfig->PickUpSound > 0)
      AudioSys::GameMgr().Play2DSoundEffect(GameAudioMixType::SceneSound, m_itemConfig->PickUpSound);
    const auto* row = m_itemConfig->CollectEffectID > 0 ? CommonEffectConfigMgr::Instance().GetCommonEffectConfig(
                                                              static_cast<uint32_t>(m_itemConfig->CollectEffectID))
                                                        : nullptr;
    if (row && m_model) {
      EffectNumLimitParam* limit = EffectNumLimitParam::GetTempNumLimitParam();
      limit->ForceCreate = false;
      limit->LimitType = EffectNumLimitType::CollectSuccEffect;
      engine::Transform& trans = m_model->GetTransform();
      // Placed at a fixed world position instead of following the model, which is hidden just
      // below. Its id is kept apart from the born effects, so DestroyEffects leaves it playing
      // until the view itself is destroyed.
      m_collectEffectGoID = EffectSys::Instance().CreateWorldPosEffect(
          row->EffectPath, trans.Position(), trans.Forward(), row->Scale, row->DurTime,
          static_cast<SkillEffectSortlayer>(row->SortlayerType), row->DelayDestroyTime, limit);
    }
    RefreshModelVisble(false);
  } else if (state == CollectItemState::StartCollect && !isCollectAnim) {
    // Set even when no flight can play, so repeated data events do not start another pick and
    // transform events are ignored from here on.
    isCollectAnim = true;
    engine::Node* actor = ActorLogicTrans(m_entity->CurTouchActor.Get());
    if (actor && m_itemConfig->CollectTime > 0 && m_model) {
      engine::Vec3 from = m_model->GetTransform().Position();
      // The end point passed here is only a filler: SetCurvePath replaces it with the recoil
      // point.
      Agent().StartAnim(CollectItemAnimType::Pick, m_itemConfig, from, from, actor, this);
    }
  }
}

// The logged-in player is told, at most once per tip interval, that this item is not theirs to take.
void CollectItemVisuall::OnCantCollect() {
  if (!m_entity) return;
  const auto& param = m_entity->EventParam().GetCurrentParam(BattleCore::LEVEL_CANT_GET_COLLECTITEM);
  const auto* actor = std::get_if<BattleCore::Entity*>(&param);
  // A parameter of another type gives a null from get_if, and casting a null entity gives null
  // again, so both cases leave through the player check below.
  const auto* player = actor ? dynamic_cast<const BattleCore::PlayerEntity*>(*actor) : nullptr;
  const CurrentRole* role = DataCenterSys::Instance().CurPlayerData();
  if (!player || !role || player->m_roleId != role->m_roleID) return;
  const int64_t now = TimeUtil::GetServerSeconds();
  // The gap must be longer than the interval, not equal to it: with an interval of 3 and a tip at
  // second 100, second 103 stays silent and 104 shows the next one.
  if (now - m_lastTipsTime <= ParamConfigMgr::Instance().GetIntParam(kParamCollectTipsInterval)) return;
  m_lastTipsTime = now;
  UIManager::ShowTipMsg(ResDef::TextDefine::ID_TIPS_SKILL_LV_MAX);
}

void CollectItemVisuall::RefreshModelVisble(bool visible) {
  if (engine::Node* model = m_model.Get()) model->SetActive(visible);
}

void CollectItemVisuall::Destroy() {
  // The timer goes first, so no further Update can reach the agent that is freed next.
  GameTimerMgr::Instance().DestroyTimer(m_updateTimer);
  if (m_animAgent) m_animAgent->StopAnim();
  m_animAgent.reset();
  // Runs while m_model is still set, because the box view needs that node to find its arrow.
  OnDoDestory();
  DestroyEffects();
  if (m_collectEffectGoID) EffectSys::Instance().DestroyEffect(m_collectEffectGoID, false);
  m_collectEffectGoID = 0;
  // The display is a child of the model, so it is released before its parent.
  if (engine::Node* display = m_displayItem.Get()) ZavUtil::SafeDestroy(*display);
  if (engine::Node* model = m_model.Get()) ZavUtil::SafeDestroy(*model);
  m_displayItem = nullptr;
  m_model = nullptr;
  // A null entity marks the view as dead: the destructor skips its cleanup, and Sync, OnDataChange
  // and OnCantCollect return early.
  m_entity = nullptr;
}

// ---- rewards

const BootyBaseShowData* CollectItemBootysVisuall::ShowData() {
  // Built on first request and kept, since both the icon and the name need it. InitIcon may ask
  // before OnDoCreate has run. An entity that is not a reward gives null.
  if (!m_bootyShowData) {
    if (auto* booty = dynamic_cast<BattleCore::CollectItemBootyEntity*>(m_entity))
      m_bootyShowData = BootyHelper::GetBaseShowData(CollectBootyEntryHelp::GenBooty(booty->Booty));
  }
  return m_bootyShowData ? &*m_bootyShowData : nullptr;
}

void CollectItemBootysVisuall::InitIcon() {
  CollectItemVisuall::InitIcon();
  engine::SpriteRenderer* icon = m_srIcon.Get();
  if (!icon) return;
  // An icon in the config wins; the reward's own icon is looked up only when the config names
  // none.
  const BootyBaseShowData* data = m_itemConfig->Icon.empty() ? ShowData() : nullptr;
  if (data && !data->Icon.empty()) UISpriteHelper::Instance().SetSprite(*icon, data->Icon);
  // Replaces the scale that CreteModel set just before calling InitIcon.
  icon->GetNode().GetTransform().SetLocalScale(engine::Vec3(kBootyIconScale));
}

void CollectItemBootysVisuall::OnDoCreate() {
  engine::Node* display = m_displayItem.Get();
  if (!display) return;
  // Mind the names: the child called m_goName is the background and goes into m_srNameBkg, while
  // the field m_goName holds the label m_textName beneath it.
  m_srNameBkg = ZEngineUtil::FindChildComponent<engine::SpriteRenderer>(&display->GetTransform(), "m_goName");
  if (m_srNameBkg) m_goName = ZEngineUtil::FindChildObject(&m_srNameBkg->GetNode().GetTransform(), "m_textName");
  InitName();
}

// The reward's name in its quality colour; the background is fitted to the label once the label is laid out.
void CollectItemBootysVisuall::InitName() {
  engine::SpriteRenderer* bkg = m_srNameBkg.Get();
  engine::Node* label = m_goName.Get();
  const BootyBaseShowData* data = ShowData();
  if (!bkg || !label || !data || data->ItemName.empty()) {
    // Without a name to show the background is hidden, and the label under it disappears too.
    if (bkg) bkg->GetNode().SetActive(false);
    return;
  }
  bkg->GetNode().SetActive(true);
  ZUIUitl::SetMeshTextContext(label, data->ItemName);
  ZUIUitl::SetMeshTextColor(label, UICommonCfg::GetHasOutlineQualityColor(data->Quality, true));
  // Drops a pending refresh, so at most one timer points at this view.
  GameTimerMgr::Instance().DestroyTimer(m_timer);
  m_timer = GameTimerMgr::Instance().CreateOnceTimer(
      "RefreshNameShow", kNameLayoutDelay, lumo::Callback<void()>(this, &CollectItemBootysVisuall::RefreshNameShow));
}

void CollectItemBootysVisuall::RefreshNameShow() {
  // The one-shot timer has fired, so its handle is dropped and OnDoDestory has nothing stale to
  // destroy.
  m_timer = nullptr;
  engine::SpriteRenderer* bkg = m_srNameBkg.Get();
  auto* text = m_goName ? m_goName->GetComponent<engine::TextMesh>() : nullptr;
  if (!bkg || !text) return;
  // A label measuring 200 pixels at character size 0.01 gives 2 + 0.3 = 2.3 units; the height is
  // left as it was.
  const float width = text->MeasurePixels().x * text->CharacterSize() + kNameBkgPadding;
  bkg->SetSize(engine::Vec2(width, bkg->Size().y));
}

// A refresh still waiting would otherwise call into a destroyed view.
void CollectItemBootysVisuall::OnDoDestory() { GameTimerMgr::Instance().DestroyTimer(m_timer); }

void CollectItemBootysVisuall::OnEntityEvent(int32_t eventId) {
  CollectItemVisuall::OnEntityEvent(eventId);
  if (eventId == BattleCore::LEVEL_COLLECT_ITEM_END_FLY) LevelEndBootysFly();
}

// Sends the reward to the actor it belongs to, not to the one touching it, and hides it on
// arrival. Both the kernel event and StartCollectItemEndAnim lead here; a second call restarts the
// flight from the current position.
void CollectItemBootysVisuall::LevelEndBootysFly() {
  if (!m_model || !m_itemConfig || !m_entity || m_itemConfig->CollectTime <= 0) return;
  engine::Node* actor = ActorLogicTrans(m_entity->ToAtkActor.Get());
  if (!actor) return;
  if (!m_animAgent) m_animAgent = std::make_unique<CollectItemAnimAgent>();
  // Called on an existing agent as well, because one made for the appearance has no callback.
  // Capturing this is sound since the view owns the agent.
  m_animAgent->OnInitAnim(m_model.Get(), [this] { LevelEndBootysFlyEnd(); });
  engine::Vec3 from = m_model->GetTransform().Position();
  m_animAgent->StartAnim(CollectItemAnimType::Pick, m_itemConfig, from, from, actor, this);
}

// The receiver's collected gold reaches the battle HUD through its actor's ACTOR_COLLECT_GOLD event.
void CollectItemBootysVisuall::LevelEndBootysFlyEnd() { RefreshModelVisble(false); }

// ---- random-skill boxes

void CollectItemBoxVisuall::OnDoCreate() { ItemArrowCtrl::Instance().CreateItemArrow(m_model.Get()); }

// Arrows are looked up by node, so this must be the same model that was passed to CreateItemArrow.
void CollectItemBoxVisuall::OnDoDestory() { ItemArrowCtrl::Instance().RemoveArrow(m_model.Get()); }

// ---- the manager

BattleCore::IEntityVisual* CollectItemMgr::Create(BattleCore::Entity& entity) {
  // Returns null, meaning no view, for an entity of another kind, an item without a config row, or
  // one meant for somebody else.
  auto* item = dynamic_cast<BattleCore::CollectItemEntity*>(&entity);
  if (!item) return nullptr;
  const ResDef::CollectItemConfig* row = CollectItemConfigMgr::Instance().GetItemCfg(item->ItemId());
  if (!row) return nullptr;
  BattleSys& battle = BattleSys::Instance();
  BattleCore::ActorEntity* ctrl = BattleCoreSys::Instance().GetCurrCtrlEntity();
  bool ownOnly = IsFunc(row, CollectItemFuncType::AddBootys) || row->FuncParam2 == 1;
  // In a multiplayer battle, a reward for actor 7 is not shown to a client controlling actor 3.
  // When either the controlled actor or the receiver is unknown, the item is shown.
  if (battle.IsMulti() && ownOnly && ctrl && item->ToAtkActor && item->ToAtkActor->ActorID() != ctrl->ActorID())
    return nullptr;
  std::unique_ptr<CollectItemVisuall> visual;
  if (IsFunc(row, CollectItemFuncType::AddBootys)) {
    visual = std::make_unique<CollectItemBootysVisuall>();
  } else if (IsFunc(row, CollectItemFuncType::AddRandomSkill)) {
    visual = std::make_unique<CollectItemBoxVisuall>();
  } else {
    visual = std::make_unique<CollectItemVisuall>();
  }
  visual->Init(*item, *row);
  m_itemEntities.push_back(std::move(visual));
  PruneEffectPoses();
  // The pointer handed to the kernel stays valid when the vector grows, because only the owning
  // pointers move.
  return m_itemEntities.back().get();
}

void CollectItemMgr::Remove(CollectItemVisuall* visual) {
  // This deletes the view, so the pointer must not be used afterwards.
  std::erase_if(m_itemEntities, [visual](const auto& held) { return held.get() == visual; });
  PruneEffectPoses();
}

void CollectItemMgr::StartCollectItemEndAnim() {
  for (auto& visual : m_itemEntities) {
    if (auto* booty = dynamic_cast<CollectItemBootysVisuall*>(visual.get())) booty->LevelEndBootysFly();
  }
}

EffectPosEx& CollectItemMgr::KeepEffectPos(std::unique_ptr<EffectPosEx> pos, uint64_t effectId) {
  m_effectPoses.emplace_back(effectId, std::move(pos));
  return *m_effectPoses.back().second;
}

void CollectItemMgr::PruneEffectPoses() {
  EffectSys& effects = EffectSys::Instance();
  // A pose may be freed only when EffectSys no longer knows its effect. Checking on each create
  // and remove keeps the list from growing through a battle.
  std::erase_if(m_effectPoses, [&effects](const auto& held) { return effects.GetEffectObject(held.first) == nullptr; });
}

BattleCore::IEntityVisual* CollectItemMgr::AllocVisual(int32_t, BattleCore::Entity& entity) {
  return Instance().Create(entity);
}

void CollectItemMgr::FreeVisual(int32_t, BattleCore::IEntityVisual* visual) {
  auto* item = dynamic_cast<CollectItemVisuall*>(visual);
  if (!item) return;
  // Destroy comes before Remove so that the subclass's cleanup runs while the object is still
  // whole.
  item->Destroy();
  Instance().Remove(item);
}

}  // namespace LumoGame
