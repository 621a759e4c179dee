#include "GameLogic/modes/hell/HellLevelDataMgr.h"

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelBattleHost.h"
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
  Release();
  m_offer.reset();
  m_levelStarted = false;
}

// An offer that comes while the level still loads waits for its start; the windows opened meanwhile are closed by
// the loading.
void HellLevelDataMgr::HandleOffer(const net::CSLevelEventData& offer) {
  if (!BattleSys::Instance().IsInBattle() || !BattleSys::Instance().IsHellLevel()) return;
  m_offer = offer;
  if (m_levelStarted) ShowOffer();
}

void HellLevelDataMgr::OnReRolled(const net::CSLevelEventData& offer) {
  if (m_offer) m_offer = offer;
}

void HellLevelDataMgr::OnStartLevel(int32_t /*levelId*/) {
  m_levelStarted = true;
  if (!m_offer || !BattleSys::Instance().IsHellLevel()) return;
  // Held from the start, so that the battle runs no frame past its first while the window opens.
  if (!m_holding) {
    m_holding = true;
    BattleSys::Instance().SetIsPause(true);
  }
  ShowOffer();
}

void HellLevelDataMgr::ShowOffer() {
  const net::CSLevelEventData& offer = *m_offer;
  if (auto* ui = GameEvent::Get<IBattleUI>())
    ui->ShowHellLevelLearnSkill(offer.EventGID, offer.SkillCount(), offer.SkillList);
}

void HellLevelDataMgr::OnSkillConfirmed(const std::vector<int32_t>& skills) {
  ILevelBattleHost* host = GetLevelBattleHost();
  BattleCore::Battle* battle = BattleCoreSys::Instance().GetCurrBattle();
  BattleRunData* own = host != nullptr ? host->RunDatas().GetRunData(0) : nullptr;
  if (battle != nullptr && battle->Logic() != nullptr && own != nullptr) {
    std::vector<uint32_t> learnt;
    for (int32_t skill : skills) {
      if (battle->Logic()->SyncPlayerSkillImpl(own->GetRoleID(), static_cast<uint32_t>(skill)))
        learnt.push_back(static_cast<uint32_t>(skill));
    }
    host->RunDatas().LearnSkill(own->GetRoleID(), learnt);
  }
  m_offer.reset();
  Release();
}

void HellLevelDataMgr::OnLeaveBattle() {
  Release();
  m_offer.reset();
  m_levelStarted = false;
}

void HellLevelDataMgr::Release() {
  if (!m_holding) return;
  m_holding = false;
  BattleSys::Instance().SetIsPause(false);
}

}  // namespace LumoGame
