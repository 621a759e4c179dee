/*
 * Gives each kind of item its effect, taken from the parameters of its table row.
 * CollectItemEntity::Update calls OnCollectSucc with the living claimant when the collection time
 * is over, and marks the item collected whatever the effect did. Treasure and skill boxes also
 * settle part of their result in OnInit, when the item is created. The rows are read without a
 * null check in several places, which relies on the manager passing a row to Init.
 */
#include "BattleCore/levels/collect/CollectItemKinds.h"

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/ActorEntityHelper.h"
#include "BattleCore/actors/ActorEntityMgr.h"
#include "BattleCore/actors/kinds/ActorDropCmpts.h"
#include "BattleCore/actors/kinds/PlayerEntity.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "BattleCore/levels/collect/CollectItemCfgMgr.h"
#include "BattleCore/levels/random/LevelExpCalc.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "BattleCore/skills/caster/SkillCaster.h"

namespace BattleCore {

namespace {

BattleLevelLogic* LogicOf(const CollectItemEntity& item) { return item.Context().logic; }

void NotifyCollected(CollectItemEntity& item, ActorEntity& actor) {
  if (BattleLevelLogic* logic = LogicOf(item)) logic->OnOnCollectSucc(actor, item);
}

// Needs an actor manager in the context; there is no fallback.
const std::vector<PlayerEntity*>& Players(const CollectItemEntity& item) {
  return item.Context().actorMgr->GetPlayerEntityList();
}

}  // namespace

void CollectItemExpEntity::OnCollectSucc(ActorEntity& actor) {
  BattleLevelLogic* logic = LogicOf(*this);
  LevelExpCalc* calc = logic ? logic->GetExpCalc() : nullptr;
  if (calc) {
    // Each living player gets the full amount, not a share: a FuncParam1 of 5 and a stack of 3
    // give 15 to each.
    const int32_t exp = ItemCfg->FuncParam1 * StackCount;
    // The list is read again on each step, so no iterator is held across AddExp.
    for (size_t i = 0; i < Players(*this).size(); ++i) {
      PlayerEntity* player = Players(*this)[i];
      if (player && !player->IsDied()) calc->AddExp(player, exp);
    }
  }
  NotifyCollected(*this, actor);
}

void CollectItemBuffEntity::OnCollectSucc(ActorEntity& actor) {
  // For a collector that is not a player the effect and the notice are both skipped, yet the item
  // is still used up.
  if (!ActorEntityHelper::IsPlayerActor(&actor)) return;
  if (actor.BuffMgr) actor.BuffMgr->AddBuff(ItemCfg->FuncParam1, &actor, false, 0);
  NotifyCollected(*this, actor);
}

void CollectItemSkillEntity::OnCollectSucc(ActorEntity& actor) {
  if (!ActorEntityHelper::IsPlayerActor(&actor)) return;
  if (SkillCaster* caster = actor.GetSkillCaster()) caster->PlaySkill(ItemCfg->FuncParam1, false, true, false);
  NotifyCollected(*this, actor);
}

void CollectItemZhaoShiEntity::OnCollectSucc(ActorEntity& actor) {
  if (!ActorEntityHelper::IsPlayerActor(&actor)) return;
  // The move id is FuncParam1; without level logic nothing is equipped.
  if (BattleLevelLogic* logic = LogicOf(*this)) logic->ClientEquipZhaoShi(actor, ItemCfg->FuncParam1);
  NotifyCollected(*this, actor);
}

// Treasure goes to the owner's booty component as soon as the item is created, and the level is
// notified then too. Picking the item up later only passes the same rows on to be shown.
void CollectItemBootyEntity::OnInit() {
  ActorEntity* owner = ToAtkActor.Get();
  if (!ActorEntityHelper::IsPlayerActor(owner) || !m_bootyCfg) return;
  DropBootys = {m_bootyCfg};
  Booty = CollectBootyEntry::GenBooty(*m_bootyCfg);
  if (ActorBootyCmpt* booty = owner->GetBootyMgr()) booty->OnActorDrop(DropBootys, false);
  NotifyCollected(*this, *owner);
}

void CollectItemBootyEntity::OnCollectSucc(ActorEntity& actor) {
  // DropBootys may be empty here, when OnInit found no player owner or no booty row.
  if (ActorEntityHelper::IsPlayerActor(&actor))
    if (ActorBootyCmpt* booty = actor.GetBootyMgr()) booty->OnActorDropShowItem(&DropBootys);
  NotifyCollected(*this, actor);
}

// The number of skills is drawn by weight when the box is created, not when it is picked up. It
// stays 0 for an item with no rows, and collecting such a box does nothing.
void CollectItemBoxEntity::OnInit() {
  m_skillLearnNum = 0;
  if (!ItemCfg) return;
  const auto& rows = CollectItemCfgMgr::Instance().GetSkillBoxWidgetCfgs(ItemCfg->ItemID);
  if (rows.empty()) return;
  // The draw works on the item's own copy, leaving the shared table list as it is.
  tempCfgs = rows;
  auto drawn = LevelBootyHelper::RandomItem(
      Context(), tempCfgs, 1, [](const SkillBoxRandomWidgetConfig* row) { return row->Weight; },
      [](const SkillBoxRandomWidgetConfig*) { return true; });
  m_skillLearnNum = drawn.empty() ? 0 : drawn.front()->SkillNum;
}

void CollectItemBoxEntity::OnCollectSucc(ActorEntity& actor) {
  BattleLevelLogic* logic = LogicOf(*this);
  if (m_skillLearnNum == 0 || !logic) return;
  // The event is raised for each player actor in the battle, not just the one who took the box.
  for (size_t i = 0; i < Players(*this).size(); ++i)
    if (PlayerEntity* player = Players(*this)[i]; ActorEntityHelper::IsPlayerActor(player))
      logic->TriggerBoxRandomSkillEvent(player->m_roleId, m_skillLearnNum);
}

void CollectItemHuLuEntity::OnCollectSucc(ActorEntity& actor) {
  if (!ActorEntityHelper::IsPlayerActor(&actor)) return;
  // FuncParam2 names the group of item types to pull in, and FuncParam1 is passed on as the count.
  // With an unknown group nothing is pulled, but the pickup is still notified.
  const CiTieFuncConfig* group = CollectItemCfgMgr::Instance().GetTieFuncConfig(ItemCfg->FuncParam2);
  BattleLevelLogic* logic = LogicOf(*this);
  if (group && logic) {
    std::vector<uint32_t> types(group->TypeList.begin(), group->TypeList.end());
    logic->CollectItem(actor, ItemCfg->FuncParam1, types);
  }
  NotifyCollected(*this, actor);
}

// The ore goes to the owner, whoever collected it (a pet, in a battle of one player).
void CollectItemKuangShiEntity::OnCollectSucc(ActorEntity& actor) {
  ActorEntity* owner = ToAtkActor.Get();
  // Without an owner no ore is given, though the pickup is still notified.
  if (CollectItemCfgMgr::Instance().GetItemCfg(ItemId()) && owner)
    if (ActorBootyCmpt* booty = owner->GetBootyMgr()) booty->OnActorDropInside(ItemCfg->FuncParam1, true);
  NotifyCollected(*this, actor);
}

}  // namespace BattleCore
