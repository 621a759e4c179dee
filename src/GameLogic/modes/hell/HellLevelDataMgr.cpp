#include "GameLogic/modes/hell/HellLevelDataMgr.h"

#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBattleLogic.h"
#include "GameLogic/framework/events/IBattleUI.h"

namespace LumoGame {

bool HellLevelDataMgr::OnInit() {
  GameEvent::AddListener(IBattleLogic_Event::OnStartLevel.Id(), this, &HellLevelDataMgr::OnStartLevel);
  GameEvent::AddListener(IBattleLogic_Event::OnLeaveBattle.Id(), this, &HellLevelDataMgr::OnLeaveBattle);
  return true;
}

void HellLevelDataMgr::OnRoleLogout() {
  m_pick.Release();
  m_offer.reset();
  m_levelStarted = false;
}

// An offer that comes while the level still loads waits for its start; the windows opened meanwhile are closed by
// the loading.
void HellLevelDataMgr::HandleOffer(const net::CSLevelEventData& offer) {
  if (!BattleSys::Instance().IsInBattle() || !BattleSys::Instance().IsHellLevel()) return;
  m_offer = offer;
  if (!m_levelStarted) return;
  m_pick.Hold();
  ShowOffer();
}

void HellLevelDataMgr::OnReRolled(const net::CSLevelEventData& offer) {
  if (m_offer) m_offer = offer;
}

void HellLevelDataMgr::OnStartLevel(int32_t /*levelId*/) {
  m_levelStarted = true;
  if (!m_offer || !BattleSys::Instance().IsHellLevel()) return;
  // Held from the start, so that the battle runs no frame past its first while the window opens.
  m_pick.Hold();
  ShowOffer();
}

void HellLevelDataMgr::ShowOffer() {
  const net::CSLevelEventData& offer = *m_offer;
  if (auto* ui = GameEvent::Get<IBattleUI>())
    ui->ShowHellLevelLearnSkill(offer.EventGID, offer.SkillCount(), offer.SkillList);
}

void HellLevelDataMgr::OnSkillConfirmed(const std::vector<int32_t>& skills) {
  m_pick.Confirm(skills);
  m_offer.reset();
}

void HellLevelDataMgr::OnLeaveBattle() {
  m_pick.Release();
  m_offer.reset();
  m_levelStarted = false;
}

}  // namespace LumoGame
