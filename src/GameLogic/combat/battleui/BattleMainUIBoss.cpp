// The boss HP bar of the battle HUD: which boss it follows when several are hit, the colours and count of the
// HP layers, the trailing change bar and the running total of damage to world bosses.

#include <algorithm>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/GameActor.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleBossHpHelp.h"
#include "GameLogic/combat/battleui/BattleMainUI.h"

#include "GameLogic/combat/battle/level/WorldBossState.h"
#include "GameLogic/combat/battleui/BattleUIHelper.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

namespace {

constexpr int32_t kHpColorCount = 9;
constexpr float kHitStateReset = 1;
constexpr float kChangeBarSpeed = 4;

enum HitState : int32_t { kNotHit = 0, kHit = 1, kDead = 2 };

}  // namespace

void BattleMainUI::BindBoss() {
  Bind(m_goBossHp, "m_goBossHp");
  Bind(m_imgBossHp, "m_imgBossHp");
  BindOptional(m_imgBossHpChange, "m_imgBossHpChange");
  Bind(m_imgBossHpNext, "m_imgBossHpNext");
  Bind(m_textBossHpCount, "m_textBossHpCount");
  BindOptional(m_textWorldBossDamage, "m_textWorldBossDamage");
}

void BattleMainUI::ShowBossOrHeroLvNode(bool isShowBossHpBar, bool isNeedShowBossAnim) {
  if (isShowBossHpBar) {
    // The node's own animation reveals it; without one the node is shown as it is.
    if (isNeedShowBossAnim) m_goBossHp->SetActive(true);
    m_goHeroLv->SetActive(false);
    m_showBossHp = true;
    return;
  }
  m_goHeroLv->SetActive(ShowsHeroLvNode());
  if (isNeedShowBossAnim) m_goBossHp->SetActive(false);
  m_showBossHp = false;
}

// One draw among the colours other than the last, so a new layer never repeats it and never draws again.
engine::Color BattleMainUI::RandomHpColor() {
  const bool hadOne = m_lastHpBg >= 0 && m_lastHpBg < kHpColorCount;
  int32_t index = BattleUIHelper::RandomInt(0, hadOne ? kHpColorCount - 1 : kHpColorCount);
  if (hadOne && index >= m_lastHpBg) ++index;
  m_lastHpBg = index;
  return UICommonCfg::HpColors().at(static_cast<size_t>(index));
}

engine::Color BattleMainUI::CurHpColor() {
  if (m_lastHpBg >= kHpColorCount) m_lastHpBg = 0;
  return UICommonCfg::HpColors().at(static_cast<size_t>(m_lastHpBg));
}

// The main bar takes the colour the next-layer bar showed, and the next layer draws a new one, so neighbouring
// layers never share a colour.
void BattleMainUI::UpdateHpBarShow(int32_t maxCount, int32_t count) {
  if (maxCount - count != m_curHpIndex) {
    m_curHpIndex = maxCount - count;
    m_imgBossHp->SetColor(count != 1 ? CurHpColor() : UICommonCfg::GetRedColor());
    m_imgBossHpNext->SetColor(RandomHpColor());
  }
  m_textBossHpCount->SetText("x" + std::to_string(count - 1));
  m_imgBossHpNext->GetNode().SetActive(count > 1);
  m_textBossHpCount->GetNode().SetActive(count > 1);
}

void BattleMainUI::ShowBossHpBar(const GameActor& actor, const DamageInfo&) {
  if (!actor.IsBoss() && !actor.IsWorldBoss()) return;
  BattleCore::ActorEntity* entity = actor.BindEntity();
  if (entity == nullptr) return;
  const BattleCore::ActorData& data = entity->Data();
  const int32_t maxHp = data.AttrData().MaxHP;
  const int32_t hp = data.HP();
  UpdateHpBarShow(data.AttrData().HpCount, data.HpCount());
  m_bossRemainHp = hp;
  const float fill = maxHp == 0 ? 0.0f : std::clamp(static_cast<float>(hp) / static_cast<float>(maxHp), 0.0f, 1.0f);
  CheckMoreMonsterHp(actor.ActorID(), fill, entity->IsDied());
}

void BattleMainUI::CheckMoreMonsterHp(uint32_t actorId, float fill, bool dead) {
  auto it = std::find_if(m_monsterHpInfosList.begin(), m_monsterHpInfosList.end(),
                         [actorId](const BattleMonsterHpInfo& info) { return info.ActorId() == actorId; });
  if (it == m_monsterHpInfosList.end()) {
    m_monsterHpInfosList.emplace_back(actorId);
    it = std::prev(m_monsterHpInfosList.end());
  }
  if (fill < 0 || dead) {
    it->UpdateState(kDead);
    m_curShowBossBarID = 0;
    m_monsterHpInfosList.erase(it);
    if (m_monsterHpInfosList.empty()) {
      ShowBossOrHeroLvNode(false, true);
      m_isShowPlayerInfoBar = true;
    }
  } else {
    m_curShowBossBarID = actorId;
    it->UpdateState(kHit);
    it->SetHpAmount(fill);
  }
  UpdateBossDamageTotal();
}

void BattleMainUI::OnUpdate() {
  UpdateSelectedBoss();
  FollowTheBattleClock();
}

// When two or more bosses are hit in the same second the bar follows the one closest to death.
void BattleMainUI::UpdateSelectedBoss() {
  if (m_monsterHpInfosList.empty()) {
    if (!m_isShowPlayerInfoBar) {
      ShowBossOrHeroLvNode(false, true);
      m_isShowPlayerInfoBar = true;
    }
    return;
  }
  m_startCheckTime += GameTime::deltaTime;
  if (m_startCheckTime > kHitStateReset) {
    for (BattleMonsterHpInfo& info : m_monsterHpInfosList) {
      if (info.State() == kHit) info.UpdateState(kNotHit);
    }
    m_startCheckTime = 0;
    return;
  }
  const BattleMonsterHpInfo* chosen = nullptr;
  const auto hitCount = std::count_if(m_monsterHpInfosList.begin(), m_monsterHpInfosList.end(),
                                      [](const BattleMonsterHpInfo& info) { return info.State() == kHit; });
  if (m_monsterHpInfosList.size() >= 2 && hitCount >= 2) {
    chosen = &*std::min_element(m_monsterHpInfosList.begin(), m_monsterHpInfosList.end(),
                                [](const auto& a, const auto& b) { return a.HpAmount() < b.HpAmount(); });
    if (chosen->ActorId() != m_curShowBossBarID) {
      m_curShowBossBarID = chosen->ActorId();
      ShowBossOrHeroLvNode(true, true);
    }
  } else {
    auto it = std::find_if(m_monsterHpInfosList.begin(), m_monsterHpInfosList.end(),
                           [this](const BattleMonsterHpInfo& info) { return info.ActorId() == m_curShowBossBarID; });
    chosen = it != m_monsterHpInfosList.end() ? &*it : &m_monsterHpInfosList.front();
  }
  m_isShowPlayerInfoBar = false;
  m_imgBossHp->SetFillAmount(chosen->HpAmount());
}

void BattleMainUI::UpdateChangeBar() {
  if (!m_showBossHp || m_imgBossHpChange == nullptr) return;
  const float t = std::min(GameTime::deltaTime * kChangeBarSpeed, 1.0f);
  const float from = m_imgBossHpChange->FillAmount();
  m_imgBossHpChange->SetFillAmount(from + (m_imgBossHp->FillAmount() - from) * t);
}

// The world boss's pushed HP: the bar of the current stage's boss, the hero node back once it has none left.
void BattleMainUI::RefreshBossHpBar() {
  const net::CSWorldBossDataEntry* boss = WorldBossState::Instance().CurWorldBossDataInLevel();
  if (boss == nullptr) return;
  const float fill =
      boss->BossMaxHp < 1
          ? 0.0f
          : std::clamp(static_cast<float>(boss->BossHp) / static_cast<float>(boss->BossMaxHp), 0.0f, 1.0f);
  m_imgBossHp->SetFillAmount(fill);
  if (boss->BossHp < 1) ShowBossOrHeroLvNode(false, true);
  UpdateHpBarShow(boss->BossMaxHpMaxRecordCnt, boss->BossHpMaxRecordCnt);
}

// Damage past the record cap is counted in whole caps, so the total is rebuilt from the count and the rest.
void BattleMainUI::UpdateBossDamageTotal() {
  BattleCore::ActorEntity* ctrl = BattleCoreSys::Instance().GetCurrCtrlEntity();
  if (ctrl != nullptr) {
    const int32_t cap =
        ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::RecordMaxDamage));
    const int32_t total = ctrl->RealTotalDamage() + cap * ctrl->RealTotalDamageCnt;
    BattleSys::Instance().m_curLevelFightBossAtkValue += static_cast<int64_t>(total) - m_oldDamage;
    m_oldDamage = total;
  }
  if (m_textWorldBossDamage != nullptr)
    m_textWorldBossDamage->SetText(std::to_string(BattleSys::Instance().m_curLevelFightBossAtkValue));
}

}  // namespace LumoGame
