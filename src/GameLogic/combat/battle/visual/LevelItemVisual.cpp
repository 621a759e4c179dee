/*
 * Puts kernel map objects on screen: single items, the endless map's blocks and the arrows to
 * boxes outside the view. The two visual classes are made by AllocVisual, driven by OnEntityEvent
 * and deleted by FreeVisual. An item hangs its art under a holder node that a transform binder
 * moves, while the map visual adds and drops blocks whenever the kernel reports a view change.
 * ItemArrowCtrl stands apart as a shared instance, keeping boxes in view on a waiting list until
 * RefreshShow finds them off screen. Kernel ground positions (x, y) become (x, 0, z) here, and art
 * is turned to lie flat.
 */
#include "GameLogic/combat/battle/visual/LevelItemVisual.h"

#include <algorithm>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/levels/config/LevelCfgMgr.h"
#include "BattleCore/levels/items/LevelItemEntity.h"
#include "BattleCore/levels/items/LevelItemKinds.h"
#include "BattleCore/levels/map/LevelMapCtrl.h"
#include "BattleCore/skills/SkillElemData.h"
#include "Engine/animation/Animator.h"
#include "Engine/render/Camera.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/window/Screen.h"
#include "GameBase/util/ZEngineUtil.h"
#include "GameLogic/combat/battle/actor/ActorBattleHooks.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/combat/battle/visual/TeleporterParam.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/core/ZavUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"

namespace LumoGame {

namespace {

// These are values of MapItemCfg::Type and have to match the item table.
constexpr uint8_t kTypeWater = 2;
constexpr uint8_t kTypeDisplayItem = 11;
constexpr uint8_t kTypeBed = 14;
constexpr float kOrderRefreshSeconds = 0.1f;
// Water, shadows and decorations share the "MapBackground" layer with the block backgrounds and
// with rows that set SortOrderIndex, so these orders form one scale: changing one shifts it
// against all the others.
constexpr int32_t kWaterOrder = 100;
constexpr int32_t kShadowOrder = 101;
constexpr int32_t kDecorOrder = 1;

engine::Transform* ObstacleRoot() { return BattleSys::Instance().TransSceneRoot(); }

// Art is drawn upright; turned so, it lies on the x/z ground that the battle camera looks down at.
engine::Quat LieOnGround() { return engine::rotation::Euler(engine::Vec3(90, 0, 0)); }

// Packs a grid cell into one key, x in the high 32 bits and y in the low. The casts through
// uint32_t stop a negative y from sign-extending over x: (1, 2) gives 0x0000000100000002 and (-1,
// 2) gives 0xFFFFFFFF00000002, so different cells never share a key.
uint64_t MapKey(int32_t x, int32_t y) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
}

}  // namespace

// ---- map items

LevelItemVisual::~LevelItemVisual() { Destroy(); }

// The row must have at least one path, since the first is read unchecked. For water "lake_1"
// becomes "lake", and a path shorter than two characters becomes empty.
std::string LevelItemVisual::TemplatePath(const ResDef::MapItemCfg& row) {
  std::string path = row.ResPath[0];
  if (row.Type == kTypeWater) path = path.size() >= 2 ? path.substr(0, path.size() - 2) : std::string();
  return path;
}

// The result is never null, even when the row or its art cannot be found; such a visual merely has
// no art and ignores events.
std::unique_ptr<LevelItemVisual> LevelItemVisual::Create(BattleCore::LevelItemEntity& entity) {
  auto visual = std::make_unique<LevelItemVisual>();
  visual->Init(entity);
  return visual;
}

// Reads the kernel position directly, so it can run ahead of the gliding holder node. Without an
// entity, as after Destroy, it is the origin.
engine::Vec3 LevelItemVisual::Position() const {
  return m_entity ? TsToVec(m_entity->transform->position()) : engine::Vec3(0);
}

void LevelItemVisual::Init(BattleCore::LevelItemEntity& entity) {
  m_entity = &entity;
  mapItemCfg = MonsterCfgMgr::Instance().GetMapItemCfg(entity.ItemID());
  if (!mapItemCfg) return;
  // The holder follows the item's place and facing; the art inside it lies on the ground, as the camera sees it.
  engine::Node& root = engine::CreateNode("MapItem", ObstacleRoot());
  m_root = &root;
  // The holder is placed before the art is loaded into it, so the art never appears at the scene
  // root's origin.
  root.GetTransform().SetPosition(Position());
  m_go = ZResources::AllocGameObject(TemplatePath(*mapItemCfg), &root.GetTransform());
  engine::Node* go = m_go.Get();
  // Without art the binder is never created and the holder stays empty; OnEntityEvent checks m_go
  // and so ignores everything for this item.
  if (!go) return;
  go->GetTransform().SetLocalPosition(engine::Vec3(0));
  go->GetTransform().SetLocalRotation(LieOnGround());
  m_anim = go->GetComponentInChildren<engine::Animator>(true);
  if (!mapItemCfg->ForbidAdjustOrder) AdjustSorting();
  // The binder drives the holder and not the art, because it writes rotations too and would
  // otherwise overwrite the turn that lays the art on the ground. The smoothing time is read once,
  // here, so the battle's frame rate must be set before items are created.
  m_binder.Create(*entity.transform, SmoothDeltaTime());
  m_binder.AddTrans(root.GetTransform());
  if (mapItemCfg->Type == kTypeBed && BattleSys::Instance().IsGodTree()) GodTreeDataMgr::Instance().AddCreatePos(*this);
}

// Picks one of three schemes: water gets a fixed order, a row with a non-zero SortOrderIndex gets
// that order, and the rest are sorted among the actors by position. Only the last kind needs the
// timer, the display scale and offset, and the separate shadow. It relies on m_go being loaded.
void LevelItemVisual::AdjustSorting() {
  engine::Node* go = m_go.Get();
  if (mapItemCfg->Type == kTypeWater) {
    ZEngineUtil::SetRendererOrder(go, "MapBackground", kWaterOrder, 0);
  } else if (mapItemCfg->SortOrderIndex != 0) {
    ZEngineUtil::SetRendererOrder(go, "MapBackground", mapItemCfg->SortOrderIndex, 0);
  } else {
    if (engine::Node* item = ZEngineUtil::FindChildObject(&go->GetTransform(), "item")) {
      m_itemGo = item;
      // Sets the order at once, so the item is not drawn with its template's order until the first
      // timer tick.
      RefreshItemOrder();
      GameTimerMgr::Instance().DestroyTimer(m_timer);
      GameTimerMgr::Instance().CreateLoopTimer(m_timer, "LevelItemVisual", kOrderRefreshSeconds,
                                               lumo::Callback<void()>(this, &LevelItemVisual::RefreshItemOrder));
      engine::Transform& trans = item->GetTransform();
      if (mapItemCfg->DisplayScale > 0) trans.SetLocalScale(engine::Vec3(mapItemCfg->DisplayScale));
      // The art's own up is the ground's forward.
      trans.SetLocalPosition(trans.LocalPosition() +
                             engine::Vec3(mapItemCfg->DisplayOffsetX, mapItemCfg->DisplayOffsetY, 0));
    }
    auto* shadow = ZEngineUtil::FindChildComponent<engine::SpriteRenderer>(&go->GetTransform(), "shadow");
    if (shadow) ZEngineUtil::SetRendererOrder(&shadow->GetNode(), "MapBackground", kShadowOrder, 0);
  }
}

// Recomputes the order from the item's present position, so that a moving item passes in front of
// or behind actors correctly. The timer calls this every 0.1 seconds; once the "item" node is gone
// it does nothing.
void LevelItemVisual::RefreshItemOrder() {
  engine::Node* item = m_itemGo.Get();
  if (!item) return;
  ZEngineUtil::SetRendererOrder(item, "Actor", ActorSortingHelper::GetBeginOrder(Position()), 0);
}

void LevelItemVisual::OnEntityEvent(int32_t eventId) {
  // A loaded m_go also implies that mapItemCfg is set, which OnDotEffect relies on when it reads
  // the row without a check. Destroy clears both pointers tested here, so later events fall
  // through.
  if (!m_go || !m_entity) return;
  switch (eventId) {
    case BattleCore::BASE_TRANSFROM_CHANGE:
      m_binder.Sync();
      break;
    case BattleCore::LEVEL_JIANCI_TRAP_VISIBLE_CHG:
      if (engine::Animator* anim = m_anim.Get()) {
        const auto& param = m_entity->EventParam().GetCurrentParam(eventId);
        // A payload that is not a bool leaves the animator as it was.
        if (const bool* visible = std::get_if<bool>(&param)) anim->SetBool("Visible", *visible);
      }
      break;
    case BattleCore::LEVEL_TRAP_DOT_EFF:
      OnDotEffect();
      break;
    case BattleCore::LEVEL_TELEPORTER_POS_LOADING_CHG:
      OnTeleporterLoading();
      break;
    default:
      break;
  }
}

// One damage effect at a time, whatever the kernel's rate.
void LevelItemVisual::OnDotEffect() {
  const ResDef::CommonEffectConfig* row =
      CommonEffectConfigMgr::Instance().GetCommonEffectConfig(static_cast<uint32_t>(mapItemCfg->DotEff));
  if (!row) return;
  EffectSys& effects = EffectSys::Instance();
  // An id of 0 means no effect has been made yet. A non-zero id blocks a new effect only while
  // EffectSys still finds its object, so the id need not be reset when the effect ends.
  if (m_effGoID != 0 && effects.GetEffectObject(m_effGoID)) return;
  const auto& param = m_entity->EventParam().GetCurrentParam(BattleCore::LEVEL_TRAP_DOT_EFF);
  const auto* at = std::get_if<BattleCore::TSVector>(&param);
  // The event may carry the spot that was hit; without a position in it, the effect plays at the
  // item itself.
  engine::Vec3 pos = at ? TsToVec(*at) : Position();
  m_effGoID = effects.CreateWorldPosEffect(row->EffectPath, pos, engine::Vec3(0, 0, 1), row->Scale, row->DurTime,
                                           SkillEffectSortlayer::SORTLAYER_ACTOR_BACK, row->DelayDestroyTime,
                                           EffectNumLimitParam::GetNoNumLimitParam());
}

// The battle screens show the teleporter's progress while it carries the controlled actor, and hide it otherwise.
void LevelItemVisual::OnTeleporterLoading() {
  auto* teleporter = dynamic_cast<BattleCore::TeleporterPos*>(m_entity);
  auto* ui = GameEvent::Get<IBattleUI>();
  if (!teleporter || !ui) return;
  teleporter->GetLoadingActorIdList(m_tmpIdList);
  const BattleCore::ActorEntity* ctrl = BattleCoreSys::Instance().GetCurrCtrlEntity();
  // With no controlled actor the teleporter counts as not carrying it, so the progress display is
  // hidden and ctrl is not dereferenced below.
  const bool carried = ctrl && std::find(m_tmpIdList.begin(), m_tmpIdList.end(), ctrl->ActorID()) != m_tmpIdList.end();
  if (!carried) {
    ui->HideTeleporterLoadingUI(teleporter->ItemID());
    return;
  }
  const TeleporterParam param{.ItemID = teleporter->ItemID(),
                              .Pos = TsToVec(teleporter->GetCenterPos()),
                              .BeginTime = teleporter->GetLoadingBeginTime(ctrl->ActorID()).AsFloat(),
                              .MaxTime = teleporter->GetCastTime().AsFloat()};
  ui->ShowTeleporterLoadingUI(param);
}

// Runs from the destructor and may also be called earlier: the node handles are cleared at the
// end, so a second pass finds no nodes to destroy. The timer goes first because its callback
// points at this object, and the binder goes before the nodes it moves.
void LevelItemVisual::Destroy() {
  // Init registers a bed only in the god tree mode, but this test looks at the type alone, and
  // mapItemCfg stays set after Destroy. RmvCreatePos must therefore accept a visual that was never
  // added or is already removed.
  if (mapItemCfg != nullptr && mapItemCfg->Type == kTypeBed) GodTreeDataMgr::Instance().RmvCreatePos(*this);
  GameTimerMgr::Instance().DestroyTimer(m_timer);
  m_binder.Destroy();
  if (engine::Node* go = m_go.Get()) ZavUtil::SafeDestroy(*go);
  if (engine::Node* root = m_root.Get()) ZavUtil::SafeDestroy(*root);
  m_go = nullptr;
  m_root = nullptr;
  m_itemGo = nullptr;
  m_anim = nullptr;
  m_entity = nullptr;
}

// Returns null for an entity that is not a level item. Otherwise release() hands ownership to the
// caller as a raw pointer, which has to come back through FreeVisual to be deleted.
BattleCore::IEntityVisual* LevelItemVisual::AllocVisual(int32_t, BattleCore::Entity& entity) {
  auto* item = dynamic_cast<BattleCore::LevelItemEntity*>(&entity);
  return item ? Create(*item).release() : nullptr;
}

void LevelItemVisual::FreeVisual(int32_t, BattleCore::IEntityVisual* visual) {
  delete dynamic_cast<LevelItemVisual*>(visual);
}

// ---- map blocks

const std::string& MapBlock::BackgroundPath(const ResDef::MapConfig& row, int32_t packageIndex) {
  return LevelCfgMgr::PackageVariantPath(row.BackgroundPaths, packageIndex);
}

std::unique_ptr<MapBlock> MapBlock::CreateMapItem(const ResDef::MapConfig* config,
                                                  std::shared_ptr<BattleCore::LevelData> levelData,
                                                  engine::Transform* root, const engine::Vec3& localPos) {
  auto block = std::make_unique<MapBlock>();
  // Without a config the block stays empty, with no nodes at all. CheckMap still stores it under
  // its key, so the lookup is not repeated while that cell remains in view.
  if (config) block->Init(*config, std::move(levelData), root, localPos);
  return block;
}

void MapBlock::Init(const ResDef::MapConfig& config, std::shared_ptr<BattleCore::LevelData> levelData,
                    engine::Transform* root, const engine::Vec3& localPos) {
  m_cfg = &config;
  m_levelData = std::move(levelData);
  engine::Node& self = engine::CreateNode(std::to_string(config.MapID), root);
  self.GetTransform().SetLocalPosition(localPos);
  // Must be set before CreateMapItem() runs, which parents the decorations to this node.
  m_selfRoot = &self;
  LoadMap(self.GetTransform(), BackgroundPath(config, BattleSys::Instance().GetPackageMapResIndex()));
  CreateMapItem();
}

void MapBlock::LoadMap(engine::Transform& root, const std::string& path) {
  m_mapGO = ZResources::AllocGameObject(path, &root);
  if (engine::Node* map = m_mapGO.Get()) {
    map->GetTransform().SetLocalPosition(engine::Vec3(0));
    // Drawn upright, the background lies down on the x/z ground that the camera looks at, behind everything
    // that stands on it; its pieces keep their own order within the layer.
    map->GetTransform().SetLocalRotation(LieOnGround());
    for (engine::Renderer* renderer : map->GetComponentsInChildren<engine::Renderer>(true))
      renderer->SetSortingLayerName("MapBackground");
  } else {
    ZLogger::Fatal("map background cannot be loaded: {0}", path);
  }
}

void MapBlock::CreateMapItem() {
  if (!m_levelData) return;
  for (const BattleCore::ObstacleData& obstacle : m_levelData->m_Obstacles) {
    const ResDef::MapItemCfg* row = MonsterCfgMgr::Instance().GetMapItemCfg(obstacle.m_Id);
    // Only obstacles whose row is a display item become decorations of the block; every other type
    // is skipped here.
    if (!row || row->Type != kTypeDisplayItem) continue;
    engine::Node* go = ZResources::AllocGameObject(row->ResPath[0], &m_selfRoot->GetTransform());
    if (!go) continue;
    // The obstacle's position is relative to the block, and its flat y becomes the local z: (3, 5)
    // is placed at (3, 0, 5).
    go->GetTransform().SetLocalPosition(
        engine::Vec3(obstacle.m_Position.x.AsFloat(), 0, obstacle.m_Position.y.AsFloat()));
    go->GetTransform().SetLocalRotation(LieOnGround());
    if (auto* sprite = go->GetComponentInChildren<engine::SpriteRenderer>(true))
      ZEngineUtil::SetRendererOrder(&sprite->GetNode(), "MapBackground", kDecorOrder, 0);
    m_items.emplace_back(go);
  }
}

// Decorations and background go before the root they hang under. Each handle is checked first,
// since a node may already have been destroyed by other means, and clearing them makes a repeated
// call harmless.
void MapBlock::Destroy() {
  for (auto& item : m_items) {
    if (engine::Node* go = item.Get()) ZavUtil::SafeDestroy(*go);
  }
  m_items.clear();
  if (engine::Node* map = m_mapGO.Get()) ZavUtil::SafeDestroy(*map);
  if (engine::Node* self = m_selfRoot.Get()) ZavUtil::SafeDestroy(*self);
  m_mapGO = nullptr;
  m_selfRoot = nullptr;
}

// ---- the endless map

LevelMapVisual::~LevelMapVisual() { Destroy(); }

void LevelMapVisual::Init(BattleCore::LevelMapCtrl& entity) {
  m_entity = &entity;
  engine::Node& root = engine::CreateNode("Level", ObstacleRoot());
  root.GetTransform().SetLocalPosition(engine::Vec3(0));
  m_tfRoot = &root;
  GameTimerMgr::Instance().CreateLoopFrameLateTimer(m_timer, "LevelMapVisual",
                                                    lumo::Callback<void()>(this, &LevelMapVisual::Update));
}

void LevelMapVisual::OnEntityEvent(int32_t eventId) {
  if (eventId == BattleCore::LEVEL_MAP_CTRL_VIEW_CHANGE) CheckMap();
}

MapBlock* LevelMapVisual::Block(uint64_t key) const {
  auto found = m_mapItems.find(key);
  return found == m_mapItems.end() ? nullptr : found->second.get();
}

// Keeps exactly the blocks the kernel has in view for the controlled actor.
void LevelMapVisual::CheckMap() {
  // Each of these early returns leaves the blocks and m_keyList untouched, so the map keeps its
  // last state until a view change can be handled.
  if (!m_entity || !m_tfRoot || !BattleSys::Instance().IsInBattle()) return;
  if (BattleCoreSys::Instance().IsVisitMode()) return;
  BattleCore::ActorEntity* ctrl = BattleCoreSys::Instance().GetCurrCtrlEntity();
  if (!ctrl) return;
  // m_tmpList starts as the keys of the previous view and loses each key seen again, so what
  // remains has left the view. With A and B before and B and C now, B is kept, C is created and A
  // is erased.
  m_tmpList = std::move(m_keyList);
  m_keyList.clear();
  for (BattleCore::OneMapData* data : m_entity->GetViewMapDatas(ctrl->ActorID())) {
    if (!data) continue;
    uint64_t key = MapKey(data->GridIdxPosX, data->GridIdxPosY);
    m_keyList.push_back(key);
    std::erase(m_tmpList, key);
    // A block still in view is kept as it is; its background and decorations are not loaded again.
    if (m_mapItems.count(key)) continue;
    engine::Vec3 local(data->Pos.x.AsFloat(), 0, data->Pos.y.AsFloat());
    m_mapItems[key] = MapBlock::CreateMapItem(LevelCfgMgr::Instance().GetMapCfg(data->MapId), data->LevelData,
                                              &m_tfRoot->GetTransform(), local);
  }
  // Erasing the entry destroys the MapBlock, whose destructor removes its nodes from the scene.
  for (uint64_t gone : m_tmpList) m_mapItems.erase(gone);
  m_tmpList.clear();
}

void LevelMapVisual::Destroy() {
  GameTimerMgr::Instance().DestroyTimer(m_timer);
  // Blocks are dropped before the root, because their nodes are children of it and each block
  // destroys its own.
  m_mapItems.clear();
  m_keyList.clear();
  if (engine::Node* root = m_tfRoot.Get()) ZavUtil::SafeDestroy(*root);
  m_tfRoot = nullptr;
  m_entity = nullptr;
}

BattleCore::IEntityVisual* LevelMapVisual::AllocVisual(int32_t, BattleCore::Entity& entity) {
  auto* ctrl = dynamic_cast<BattleCore::LevelMapCtrl*>(&entity);
  // The skill editor gets no map visual, and neither does an entity of another type.
  if (!ctrl || GameRuntime::IsSkillEditor()) return nullptr;
  auto visual = std::make_unique<LevelMapVisual>();
  visual->Init(*ctrl);
  return visual.release();
}

void LevelMapVisual::FreeVisual(int32_t, BattleCore::IEntityVisual* visual) {
  delete dynamic_cast<LevelMapVisual*>(visual);
}

// ---- edge arrows

ItemArrowCtrl& ItemArrowCtrl::Instance() {
  static ItemArrowCtrl instance;
  return instance;
}

bool ItemArrowCtrl::IsArrowOutScreen(const engine::Vec3& position) const {
  // A position of exactly zero is treated as not placed yet and never counts as off screen.
  if (position == engine::Vec3(0)) return false;
  // The centre of the viewport is the fallback: with no test installed and no usable camera or
  // screen, everything counts as on screen and no arrow is made.
  engine::Vec2 viewport(0.5f);
  if (m_toViewport) {
    viewport = m_toViewport(position);
  } else if (CameraMgr* mgr = BattleSys::Instance().GetCameraMgr();
             mgr && mgr->Camera() && engine::Screen::Width() > 0 && engine::Screen::Height() > 0) {
    // A screen without size has no edge to point at.
    engine::Vec3 screen = mgr->Camera()->WorldToScreenPoint(position);
    // Scales the screen point to 0..1 on both axes. On a screen 1920 wide, x = 2000 gives about
    // 1.04 and is outside, while exactly 0 or 1 is still inside.
    viewport = engine::Vec2(screen.x / static_cast<float>(engine::Screen::Width()),
                            screen.y / static_cast<float>(engine::Screen::Height()));
  }
  return viewport.x < 0 || viewport.x > 1 || viewport.y > 1 || viewport.y < 0;
}

void ItemArrowCtrl::CreateItemArrow(engine::Node* item) {
  if (!item) return;
  bool waiting = std::find(waitCreatBoxArrows.begin(), waitCreatBoxArrows.end(), item) != waitCreatBoxArrows.end();
  if (!IsArrowOutScreen(item->GetTransform().Position())) {
    // An item in view waits, at most once in the list, and RefreshShow tries it again later.
    if (!waiting) waitCreatBoxArrows.push_back(item);
    return;
  }
  RemoveWaitCreatArrow(item);
  std::unique_ptr<IBattleItemArrow> arrow = m_factory ? m_factory() : nullptr;
  if (!arrow) return;
  IBattleItemArrow& shown = *arrow;
  AddArrow(item, std::move(arrow));
  shown.ShowArrow(*item);
}

// The map is keyed by the raw node pointer and does not own the node. RefreshShow dereferences
// these keys, so an item must be taken out with RemoveArrow before its node dies.
void ItemArrowCtrl::AddArrow(engine::Node* item, std::unique_ptr<IBattleItemArrow> arrow) {
  m_dicItemArrows.try_emplace(item, std::move(arrow));
  ++m_itemArrowCnt;
}

void ItemArrowCtrl::RemoveWaitCreatArrow(engine::Node* item) { std::erase(waitCreatBoxArrows, item); }

void ItemArrowCtrl::RemoveArrow(engine::Node* item) {
  auto found = m_dicItemArrows.find(item);
  if (found != m_dicItemArrows.end()) {
    if (found->second) found->second->RemoveItemArrow();
    m_dicItemArrows.erase(found);
  }
  RemoveWaitCreatArrow(item);
  --m_itemArrowCnt;
}

void ItemArrowCtrl::RefreshShow(bool isCtrlActor) {
  if (!isCtrlActor) return;
  for (auto& [item, arrow] : m_dicItemArrows) {
    if (arrow) arrow->ShowArrow(*item);
  }
  // Works on a copy, because CreateItemArrow removes items from waitCreatBoxArrows and would
  // invalidate the iteration. Items still in view simply stay on the list.
  std::vector<engine::Node*> waiting = waitCreatBoxArrows;
  for (engine::Node* item : waiting) CreateItemArrow(item);
}

}  // namespace LumoGame
