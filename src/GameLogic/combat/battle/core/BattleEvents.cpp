/*
 * Passes battle events on to the logic and UI interfaces registered with GameEvent. Each function
 * wraps its arguments in a lambda, and Raise looks the interface up by type on every call and runs
 * the lambda on it at once. An event raised while its interface is not registered is dropped, not
 * queued for later.
 */
#include "GameLogic/combat/battle/core/BattleEvents.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IShenJiUI.h"
#include "GameLogic/framework/events/IWuGuanUI.h"

namespace LumoGame::BattleEvents {

namespace {

// Before the event interfaces are registered there is no one to tell.
template <class Interface, class Fn>
void Raise(Fn&& fn) {
  // The lambda finishes inside this call, so callers may capture their parameters by reference;
  // keeping fn for later would leave those references dangling.
  if (Interface* target = GameEvent::Get<Interface>()) fn(*target);
}

}  // namespace

void AddQueueJueJiSkillId(uint32_t skillId) {
  Raise<IBattleLogic>([&](IBattleLogic& e) { e.AddQueueJueJiSkillId(skillId); });
}
void BreakTouchMove() {
  Raise<IBattleLogic>([](IBattleLogic& e) { e.BreakTouchMove(); });
}
void OnSendRandomSkillCmd(uint32_t gid, int32_t skillId) {
  Raise<IBattleLogic>([&](IBattleLogic& e) { e.OnSendRandomSkillCmd(gid, skillId); });
}
void OnSendBoxSkillCmd(uint32_t gid) {
  Raise<IBattleLogic>([&](IBattleLogic& e) { e.OnSendBoxSkillCmd(gid); });
}
void OnSendReRandomSkillCmd(uint32_t gid) {
  Raise<IBattleLogic>([&](IBattleLogic& e) { e.OnSendReRandomSkillCmd(gid); });
}
void OnLeaveBattle() {
  Raise<IBattleLogic>([](IBattleLogic& e) { e.OnLeaveBattle(); });
}
void OnBattleTimeScaleChg() {
  Raise<IBattleLogic>([](IBattleLogic& e) { e.OnBattleTimeScaleChg(); });
}
void SendReRandomSkill(int32_t count) {
  Raise<IWuGuanUI>([&](IWuGuanUI& e) { e.SendReRandomSkill(count); });
}
void SendCreateShenJiInBattle(uint32_t shenJiId, bool startUse) {
  Raise<IShenJiUI>([&](IShenJiUI& e) { e.SendCreateShenJiInBattle(shenJiId, startUse); });
}

}  // namespace LumoGame::BattleEvents
