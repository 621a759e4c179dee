/*
 * Turns a level's start parameters into a list of distinct resource paths and loads them ahead of
 * the fight. CollectPreloadList has to run first: it gathers ids from the kernel and the battle
 * data, then resolves them through the config tables into paths. Either SyncPreloadAsset requests
 * those paths directly, or PreloadWebGLAssetBundle queues them as one group and waits for it. Ids
 * without a config row are skipped, so a gap in the tables does not stop the rest.
 */
#include "GameLogic/combat/battle/core/BattleCorePreCache.h"

#include <algorithm>

#include "BattleCore/actors/PlayerCreateParam.h"
#include "BattleCore/kernel/BattleCacheHelper.h"
#include "BattleCore/kernel/BattleRuntimeCheckSnap.h"
#include "GameLogic/combat/battle/actor/ActorConfigs.h"
#include "GameLogic/combat/battle/core/BattleDataCheck.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/framework/config/ResTables.h"
#include "GameLogic/framework/foundation/audio/AudioConfigMgr.h"
#include "GameLogic/framework/platform/MiniGameLib.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/resources/ZWebGLHelper.h"
#include "GameProto/res/Buff.h"
#include "GameProto/res/Fashion.h"
#include "Support/Format.h"

namespace LumoGame {

using namespace BattleCore;

namespace {

constexpr uint32_t kBattleEffectType = 1;

// The rows the pre-cache reads, each table loaded on first use and kept for the process.
const ResDef::BuffVisualConfig* BuffVisual(int32_t id) {
  // The table is never deleted, so row pointers handed out stay valid for the rest of the process.
  static auto* table = [] {
    auto* made = new ResDictionary<int32_t, ResDef::BuffVisualConfig>();
    made->Init([](const ResDef::BuffVisualConfig& row) { return row.BuffVisualID; });
    return made;
  }();
  return table->Find(id);
}

const std::vector<const ResDef::FashionKindEffectConfig*>* FashionKindEffects(uint32_t id) {
  // One id can own several rows here, hence a dictionary of lists.
  static auto* table = [] {
    auto* made = new ResDictionaryList<uint32_t, ResDef::FashionKindEffectConfig>();
    made->Init([](const ResDef::FashionKindEffectConfig& row) { return row.ID; });
    return made;
  }();
  return table->Find(id);
}

bool PreCacheRunsOnWeb() { return ZPlatform::IsWebGLMode() || MiniGameLib::IsMiniGame(); }

}  // namespace

void BattleCorePreCache::AddPreloadList(const std::string& path) {
  // Dropping empty paths here lets the collectors pass optional config fields without checking
  // them. The linear search keeps the paths in the order they were first added.
  if (path.empty() || std::find(m_preloadList.begin(), m_preloadList.end(), path) != m_preloadList.end()) return;
  m_preloadList.push_back(path);
}

void BattleCorePreCache::CollectPreloadList(const StartLevelParam& start) {
  // Both lists start empty, so one object can serve several levels in turn.
  m_preloadList.clear();
  m_obstacleList.clear();
  BattleCacheMetaData meta;
  BattleCacheHelper::BeginCollect();
  if (PreCacheRunsOnWeb()) {
    BattleCacheHelper::CollectSceneItem(meta, start.m_levelID);
    // Copied before CollectMeta adds to the same record, so the list holds just what the scene
    // pass found. Off the web that pass is skipped and the list stays empty.
    m_obstacleList = meta.m_obstacleList;
  }
  BattleDataCheck::CollectMeta(start, meta);
  BattleCacheHelper::EndCollect();
  for (const std::string& path : meta.m_templateList) AddPreloadList(path);
  // Mini games leave the sounds out of the preload.
  if (!MiniGameLib::IsMiniGame()) {
    for (int32_t soundId : meta.m_soundList)
      if (const SoundItemConfig* sound = AudioConfigMgr::Instance().GetSoundItemCfg(soundId))
        for (const ResDef::SoundBaseConfig& clip : sound->m_listList) AddPreloadList(clip.SoundName);
  }
  for (int32_t buffId : meta.m_buffList) {
    const ResDef::BuffVisualConfig* visual = BuffVisual(buffId);
    if (!visual) continue;
    for (const ResDef::BuffEffectDef& effect : visual->Effect) AddPreloadList(effect.Effect);
    AddPreloadList(visual->EndEffect.Effect);
  }
  for (uint32_t modelId : meta.m_modelIdList) {
    const ResDef::ModelConfig* model = ActorConfigs::GetModelConfig(modelId);
    if (!model) continue;
    AddPreloadList(model->ModelFile);
    AddPreloadList(model->HitEffect);
    AddPreloadList(model->StepVisualEffect);
    AddPreloadList(model->HitScaleCurve);
    // A frame file named "wolf" becomes "Config/MonsterSpriteConfig/wolf". The empty check is
    // needed because the joined path would not be empty and would get past AddPreloadList.
    if (!model->FrameConfigFile.empty())
      AddPreloadList(lumo::Format("{0}/{1}", "Config/MonsterSpriteConfig", model->FrameConfigFile));
    // This ends the work for models without an effect of their own, so a step meant for all models
    // belongs above it.
    if (model->SelfEffectID == 0) continue;
    if (const auto* effects = FashionKindEffects(model->SelfEffectID))
      for (const auto* effect : *effects)
        if (effect->EffectType == kBattleEffectType) AddPreloadList(effect->Path);
  }
  CollectHeroAnimator(start);
}

void BattleCorePreCache::CollectHeroAnimator(const StartLevelParam& start) {
  for (const auto& player : start.m_playerCreateParam) AddPreloadList(GetAnimatorPath(*player));
}

// An empty result means there is nothing to load, and AddPreloadList drops it. A player without a
// known weapon is still looked up, with weapon type 0.
std::string BattleCorePreCache::GetAnimatorPath(const PlayerCreateParam& player) {
  if (player.bodyType == 0) return {};
  const ResDef::EquipConfig* equip = ItemConfigMgr::Instance().GetEquipCfg(player.weaponID);
  const uint32_t weaponType = equip ? static_cast<uint32_t>(equip->WeaponType) : 0;
  const ResDef::RoleWeaponAnimPathConfig* anim = ItemConfigMgr::Instance().GetWeaponConfig(player.ModelID, weaponType);
  return anim ? anim->AnimPath : std::string();
}

// Covers the path list only; the obstacle ids are resolved in PreloadWebGLAssetBundle.
void BattleCorePreCache::SyncPreloadAsset() {
  for (const std::string& path : m_preloadList) ZResources::PreloadResourceAsset(path);
}

void BattleCorePreCache::AddPreloadAsset(const std::string& path) {
  ZWebGLHelper::AddPreloadAsset(kPreloadGroup, path, -1, false);
}

// Ids without a resource path are skipped. Repeats are passed on as they come, since this does not
// go through AddPreloadList.
void BattleCorePreCache::CollectSceneObstaclePreload(const std::vector<uint32_t>& ids) {
  for (uint32_t id : ids)
    if (std::optional<std::string> path = LevelItemPreloadHelper::GetItemResPath(id); path && !path->empty())
      AddPreloadAsset(*path);
}

// Finishes at once off the web. Otherwise both lists are queued between BeginPreload and
// EndPreload, and the task yields a frame at a time until the whole group is done.
engine::Task BattleCorePreCache::PreloadWebGLAssetBundle() {
  if (!PreCacheRunsOnWeb()) co_return;
  ZWebGLHelper::BeginPreload();
  for (const std::string& path : m_preloadList) AddPreloadAsset(path);
  CollectSceneObstaclePreload(m_obstacleList);
  WebGLPreloadOperPtr operation = ZWebGLHelper::EndPreload(10, nullptr);
  // Without an operation there is nothing to wait for.
  if (!operation) co_return;
  while (!operation->fin) co_await engine::NextFrame();
}

}  // namespace LumoGame
