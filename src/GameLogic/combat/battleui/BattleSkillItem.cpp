/*
 * Shows one skill with its cost and cooldown and turns a press into a cast. RefreshState takes the
 * id and MP from its caller, reads the cooldown from the controlled entity and sets a local
 * countdown, which OnUpdate runs down by frame time between refreshes. Both work on the same
 * seconds left and full cooldown, while a press asks the entity again instead of relying on what
 * the button shows.
 */
#include "GameLogic/combat/battleui/BattleSkillItem.h"

#include <cmath>
#include <string>

#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/skills/buff/BuffManger.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

constexpr uint32_t kReadyEffect1 = 65;
constexpr uint32_t kReadyEffect2 = 66;
constexpr int32_t kBuffStateNoSkill = 6;

// The whole seconds left, a part second counted as a whole one: a skill still cooling never reads 0.
std::string Seconds(float seconds) { return TimeUtil::SecondsLabel(static_cast<int64_t>(std::ceil(seconds))); }

// An effect that was never made or is no longer alive is skipped, so hiding before the first show
// does nothing.
void SetEffectActive(UIEffectGo* effect, bool active) {
  if (UIEffectHelper::IsAlive(effect)) effect->SetActive(active);
}

}  // namespace

void BattleSkillItem::BindMemberProperty() {
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_goCost, "m_goCost");
  Bind(m_textCost, "m_textCost");
  Bind(m_goEmpty, "m_goEmpty");
  Bind(m_textEmpty, "m_textEmpty");
  Bind(m_goCd, "m_goCd");
  Bind(m_textCd, "m_textCd");
  Bind(m_imgCd, "m_imgCd");
  Bind(m_goEffect1, "m_goEffect1");
  Bind(m_goEffect2, "m_goEffect2");
}

void BattleSkillItem::OnCreate() {
  // The icon sits in a circular mask in the template; presses come from the item's own button.
  BindClickEvent([](BattleSkillItem& item) { item.OnClickSkillItem(); });
}

void BattleSkillItem::OnDestroy() {
  m_effect1 = nullptr;
  m_effect2 = nullptr;
}

// Clearing m_cfg also switches the button off: RefreshState then skips its MP and cooldown part,
// and OnClickSkillItem returns at once.
void BattleSkillItem::ShowEmpty() {
  m_cfg = nullptr;
  m_imgIcon->GetNode().SetActive(false);
  m_goEmpty->SetActive(true);
}

// Icon, cost and hint are rebuilt only when the id changes. The stored id starts at -1, so a first
// call with 0 still counts as a change and shows the empty state.
void BattleSkillItem::RefreshState(uint32_t skillID, float curMP) {
  if (static_cast<int32_t>(skillID) != m_skillID) {
    m_skillID = static_cast<int32_t>(skillID);
    if (skillID == 0) {
      ShowEmpty();
      m_goCost->SetActive(false);
      m_goCd->SetActive(false);
    } else {
      m_cfg = SkillConfigMgr::Instance().GetSkillBaseConfig(skillID);
      if (m_cfg == nullptr) {
        // The cost and cooldown nodes keep what they showed, and the hint stays as it was.
        ShowEmpty();
        // The new id is already stored, so later refreshes with it do not look the row up again.
        return;
      }
      m_imgIcon->GetNode().SetActive(true);
      m_goCost->SetActive(true);
      m_goEmpty->SetActive(false);
      UICommonCfg::SetSprite(*m_imgIcon, m_cfg->SkillIcon);
      m_textCost->SetText(std::to_string(m_cfg->CostMP));
    }
  }
  if (m_cfg != nullptr) {
    const bool shortOfMp = curMP < static_cast<float>(m_cfg->CostMP);
    SetIconGrey(shortOfMp);
    ShowReadyEffect(!shortOfMp && m_cdLeftTime <= 0);
    BattleCore::ActorEntity* entity = BattleCoreSys::Instance().GetCurrCtrlEntity();
    const float fraction = entity != nullptr ? entity->GetSkillCDPercent(skillID).AsFloat() : 0.0f;
    m_totalCD = entity != nullptr ? entity->GetSkillCD(skillID).AsFloat() : 0.0f;
    if (fraction != 0) {
      ShowCooldown(fraction);
    } else {
      m_goCd->SetActive(false);
    }
  }
  m_textEmpty->SetText(G::R(ResDef::TextDefine::ID_TIPS_NOT_EQUIP_ZHOUSHU));
}

// m_totalCD must be set before this call. A fraction of 0.25 with a full cooldown of 8 seconds
// gives 2 seconds left and a quarter-filled sweep, and replaces whatever the local countdown had
// reached.
void BattleSkillItem::ShowCooldown(float fraction) {
  m_goCd->SetActive(true);
  m_cdLeftTime = fraction * m_totalCD;
  m_textCd->SetText(Seconds(m_cdLeftTime));
  m_imgCd->SetFillAmount(fraction);
}

void BattleSkillItem::OnUpdate() {
  if (m_cdLeftTime <= 0) return;
  m_cdLeftTime -= GameTime::deltaTime;
  // Clamping to 0 makes the next frame return early, so this ending runs once per cooldown.
  if (m_cdLeftTime < 0) {
    // MP is not checked here; the next refresh greys the button again when it is short.
    m_cdLeftTime = 0;
    m_goCd->SetActive(false);
    ShowReadyEffect(true);
    return;
  }
  m_textCd->SetText(Seconds(m_cdLeftTime));
  m_imgCd->SetFillAmount(m_totalCD > 0 ? m_cdLeftTime / m_totalCD : 0.0f);
}

// Refusals for a missing skill, a cleared level, too little MP or a running cooldown are silent.
// An entity without a BuffMgr counts as able to cast, and a blocked cast shows the tip only while
// kBuffStateNoSkill is set.
void BattleSkillItem::OnClickSkillItem() {
  if (m_cfg == nullptr || BattleSys::Instance().GetLevelMgr().IsLevelClear) return;
  BattleCore::ActorEntity* entity = BattleCoreSys::Instance().GetCurrCtrlEntity();
  if (entity == nullptr) return;
  if (entity->Data().MP() < BattleCore::FP(static_cast<int64_t>(m_cfg->CostMP))) return;
  const auto skill = static_cast<uint32_t>(m_skillID);
  if (entity->IsSkillInCD(skill)) return;
  if (entity->BuffMgr == nullptr || entity->BuffMgr->CanSkill()) {
    BattleCoreSys::Instance().UseSkill(skill);
    // The effect goes off with the press itself, without waiting for the next refresh.
    ShowReadyEffect(false);
  } else if (entity->BuffMgr->IsBuffStateSet(kBuffStateNoSkill)) {
    UIManager::ShowTipMsg(ResDef::TextDefine::ID_TIPS_SILENT_CANT_SKILL);
  }
}

void BattleSkillItem::SetIconGrey(bool grey) {
  m_iconGrey = grey;
  m_imgIcon->SetGrey(grey);
}

// The two halves of the ready effect are made on first show and only switched on and off afterwards.
void BattleSkillItem::ShowReadyEffect(bool show) {
  m_readyShown = show;
  if (show) {
    if (!UIEffectHelper::IsAlive(m_effect1))
      m_effect1 = UIEffectHelper::CreateUIEffectGoById(kReadyEffect1, &m_goEffect1->GetTransform());
    if (!UIEffectHelper::IsAlive(m_effect2))
      m_effect2 = UIEffectHelper::CreateUIEffectGoById(kReadyEffect2, &m_goEffect2->GetTransform());
  }
  SetEffectActive(m_effect1, show);
  SetEffectActive(m_effect2, show);
}

}  // namespace LumoGame
