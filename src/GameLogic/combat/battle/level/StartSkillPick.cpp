/*
 * Holds a battle paused while its opening skills are picked, then teaches them by one of two
 * routes. A held battle learns them directly through its level logic and is released in the same
 * call. A relay battle that is not held keeps them as a pending list, which Update sends until the
 * core reports the start skills taken or the relay battle is over.
 */
#include "GameLogic/combat/battle/level/StartSkillPick.h"

#include "BattleCore/kernel/Battle.h"
#include "BattleCore/levels/BattleLevelLogic.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/level/LevelBattleHost.h"
#include "GameLogic/framework/core/GameTime.h"

namespace LumoGame {

namespace {

// Seconds between two sends of a relay battle's skills: well above the relay's round trip, so that a send the
// relay carries is seldom repeated (a repeat learns nothing).
constexpr float kRelayResendSeconds = 1.0f;

}  // namespace

void StartSkillPick::Hold() {
  if (m_holding) return;
  m_holding = true;
  BattleSys::Instance().SetIsPause(true);
}

void StartSkillPick::Confirm(const std::vector<int32_t>& skills) {
  if (!m_holding) {
    // A pending list blocks a second confirm, so the first choice stands until Update or Release
    // clears it.
    if (BattleCoreSys::Instance().IsInRelayBattle() && m_relaySkills.empty()) {
      m_relaySkills.assign(skills.begin(), skills.end());
      // A negative send time passes the interval check in Update, so the first send happens within
      // this call.
      m_relaySentAt = -1;
      Update();
    }
    return;
  }
  ILevelBattleHost* host = GetLevelBattleHost();
  BattleCore::Battle* battle = BattleCoreSys::Instance().GetCurrBattle();
  BattleRunData* own = host != nullptr ? host->RunDatas().GetRunData(0) : nullptr;
  if (battle != nullptr && battle->Logic() != nullptr && own != nullptr) {
    std::vector<uint32_t> learnt;
    for (int32_t skill : skills) {
      // Only skills the battle accepts are recorded in the run data.
      if (battle->Logic()->SyncPlayerSkillImpl(own->GetRoleID(), static_cast<uint32_t>(skill)))
        learnt.push_back(static_cast<uint32_t>(skill));
    }
    host->RunDatas().LearnSkill(own->GetRoleID(), learnt);
  }
  // Reached even when the host, battle or run data is missing, so a confirm always ends the hold.
  Release();
}

void StartSkillPick::Update() {
  if (m_relaySkills.empty()) return;
  BattleCoreSys& core = BattleCoreSys::Instance();
  if (!core.IsInRelayBattle() || core.HasTakenStartSkills()) {
    m_relaySkills.clear();
    return;
  }
  const float now = GameTime::unscaledTime;
  // A send at 10.0 makes a call at 10.6 return here; one at 11.0 sends again.
  if (m_relaySentAt >= 0 && now - m_relaySentAt < kRelayResendSeconds) return;
  m_relaySentAt = now;
  core.LearnStartSkills(m_relaySkills);
}

void StartSkillPick::Release() {
  // Cleared before the holding check because a relay pick is pending without a hold.
  m_relaySkills.clear();
  if (!m_holding) return;
  m_holding = false;
  BattleSys::Instance().SetIsPause(false);
}

}  // namespace LumoGame
