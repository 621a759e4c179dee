#include "GameLogic/combat/battle/level/StartSkillPick.h"

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelBattleHost.h"

namespace LumoGame {

void StartSkillPick::Hold() {
  if (m_holding) return;
  m_holding = true;
  BattleSys::Instance().SetIsPause(true);
}

void StartSkillPick::Confirm(const std::vector<int32_t>& skills) {
  if (!m_holding) return;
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
  Release();
}

void StartSkillPick::Release() {
  if (!m_holding) return;
  m_holding = false;
  BattleSys::Instance().SetIsPause(false);
}

}  // namespace LumoGame
