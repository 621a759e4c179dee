/*
 * Runs the skill pick before a world boss fight. An offer enters through Init, which sorts it into
 * attack and defence slots and starts the countdown on the first call only. A re-roll leaves as a
 * request to the server; its answer, RefreshWorldBossLearnSkill, moves the price on and has the
 * battle roll again. The start button and the end of the countdown share one way into the fight,
 * OnClickStartBtn, while OnFightStarted only clears the window away.
 */
#include "GameLogic/modes/worldboss/WorldBossLearnSkillUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battle/level/WorldBossState.h"
#include "GameLogic/combat/battleui/BattleUIHelper.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/widget/ProgressBarUI.h"
#include "GameLogic/modes/worldboss/WorldBossDataMgr.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::FuncIdDef;
using ResDef::TextDefine;

namespace {

// Rows of any other ClasifyType go to the defence slots.
constexpr int32_t kClasifyAttack = 1;
constexpr uint32_t kCurrencyShowType = 16;
constexpr int32_t kDiamond = static_cast<int32_t>(ResDef::CurrencyType::CURRENCY_DIAMOND);

int32_t PickParam(FuncIdDef id) { return ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(id)); }

}  // namespace

// ---- WorldBossLearnSkillItem

void WorldBossLearnSkillItem::ScriptGenerator() {
  Bind(m_goSkillNode, "m_goSkillNode");
  Bind(m_goSkillItem, "m_goSkillItem");
  Bind(m_imgIcon, "m_goSkillItem/quality/m_imgIcon");
  Bind(m_textName, "m_goSkillItem/m_textName");
  Bind(m_goRedStar, "m_goSkillItem/m_goRedStar");
  Bind(m_tfStarRoot, "m_goSkillItem/m_tfStarRoot");
  // The star template lies under m_tfStarRoot, so hiding that root for a red star hides the
  // ordinary stars with it.
  Bind(m_goStar, "m_goSkillItem/m_tfStarRoot/m_goStar");
}

void WorldBossLearnSkillItem::BindMemberProperty() { m_goStar->SetActive(false); }

// A slot left without a row shows its empty node again.
void WorldBossLearnSkillItem::Init(const ResDef::RandomSkillLibraryConfig* config) {
  m_config = config;
  m_goSkillItem->SetActive(config != nullptr);
  m_goSkillNode->SetActive(config == nullptr);
  if (config == nullptr) return;
  BattleUIHelper::SetSkillItemInfo(config, m_imgIcon, m_textName, false);
  // Both conditions are needed: a defence skill at its top level still shows ordinary stars.
  const bool redStar = config->IsMaxLevel == 1 && config->ClasifyType == kClasifyAttack;
  m_goRedStar->SetActive(redStar);
  m_tfStarRoot->SetActive(!redStar);
  // A negative level counts as 0, because the cast to size_t would turn it into a huge number.
  // Level 3 asks for three stars; a red star asks for none, so that a reused slot drops those of
  // its last skill.
  AdjustIconNum(m_stars, redStar ? 0 : static_cast<size_t>(std::max(config->Level, 0)), &m_tfStarRoot->GetTransform(),
                m_goStar);
}

// ---- WorldBossLearnSkillUI

void WorldBossLearnSkillUI::ScriptGenerator() {
  Bind(m_textTime, "m_textTime");
  Bind(m_textTotalDamage, "m_textTotalDamage");
  Bind(m_tfAttackSkillNodeRoot, "m_tfAttackSkillNodeRoot");
  Bind(m_tfDefendSkillNodeRoot, "m_tfDefendSkillNodeRoot");
  Bind(m_itemSkill, "m_itemSkill");
  Bind(m_btnRerandom, "m_btnRerandom");
  Bind(m_imgIcon, "m_btnRerandom/m_imgIcon");
  Bind(m_textCost, "m_btnRerandom/m_textCost");
  Bind(m_goCurrency, "m_goCurrency");
  OnClick("m_btnRerandom", &WorldBossLearnSkillUI::OnClickRerandomBtn);
  OnClick("m_btnStart", &WorldBossLearnSkillUI::OnClickStartBtn);
}

void WorldBossLearnSkillUI::RegisterEvent() {
  AddUIEvent(IBattleUI_Event::RefreshWorldBossLearnSkill, &WorldBossLearnSkillUI::OnRandomSkillSuccess);
}

void WorldBossLearnSkillUI::OnCreate() {
  m_btnRerandom->SetActive(false);
  // Only a template for MakeSlots, which switches its twelve slots on itself.
  m_itemSkill->SetActive(false);
  if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(&m_goCurrency->GetTransform(), true))
    bar->SetShowType(kCurrencyShowType);
  MakeSlots();
}

void WorldBossLearnSkillUI::MakeSlots() {
  // Init indexes both lists up to kSlots without a check, so the slots have to exist before the
  // first offer arrives.
  AdjustIconNum(m_attackSkillItemList, kSlots, &m_tfAttackSkillNodeRoot->GetTransform(), m_itemSkill);
  AdjustIconNum(m_defendSkillItemList, kSlots, &m_tfDefendSkillNodeRoot->GetTransform(), m_itemSkill);
  for (auto* list : {&m_attackSkillItemList, &m_defendSkillItemList}) {
    for (WorldBossLearnSkillItem* slot : *list) {
      slot->gameObject()->SetActive(true);
      slot->Init(nullptr);
    }
  }
}

// The pick's time is counted once, from the level's start; a re-rolled offer only refreshes the slots.
void WorldBossLearnSkillUI::Init(const BattleCore::BattleRollSkillEventParam& roll) {
  m_battleRollSkillEventData.RollSkillEventGID = roll.RollSkillEventGID;
  m_battleRollSkillEventData.SkillList = roll.SkillList;
  // The running timer marks that an offer has been shown before; restarting here would give the
  // player fresh time with each re-roll.
  if (m_leftTimeTimer == nullptr) {
    // A client clock that trails the server's stamp of the start shows the whole limit, never more.
    const int64_t limit = PickParam(FuncIdDef::WorldBossRandomSkill);
    // With a limit of 60 and a start at 1000, a server time of 1010 leaves 50 seconds. A time of
    // 995 would give 65 and is cut to 60.
    m_levelTimeLimit = static_cast<int32_t>(std::min<int64_t>(
        limit,
        limit + static_cast<int64_t>(BattleSys::Instance().CurWorBossLevelTime()) - TimeUtil::GetServerSeconds()));
    ShowTime();
    GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_leftTimeTimer, "m_leftTimeTimer", 1,
                                                    {this, &WorldBossLearnSkillUI::OnTick});
  }
  std::vector<const ResDef::RandomSkillLibraryConfig*> attack;
  std::vector<const ResDef::RandomSkillLibraryConfig*> defend;
  for (const BattleCore::LevelBoxSkillData& entry : roll.SkillList) {
    const ResDef::RandomSkillLibraryConfig* row =
        SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(static_cast<uint32_t>(entry.SkillID), entry.SkillLv);
    // A skill without a library row for its id and level is left out, and the ones after it move
    // up a slot.
    if (row == nullptr) continue;
    (row->ClasifyType == kClasifyAttack ? attack : defend).push_back(row);
  }
  // Each slot is set again, so nothing of the last offer stays: two attack skills leave four
  // attack slots empty, and of eight only the first six are shown.
  for (size_t i = 0; i < kSlots; ++i) {
    m_attackSkillItemList[i]->Init(i < attack.size() ? attack[i] : nullptr);
    m_defendSkillItemList[i]->Init(i < defend.size() ? defend[i] : nullptr);
  }
  // The count outlives the offer, so a re-rolled one keeps the price step it has reached.
  UpdateCostInfo(m_curRollCnt);
  const WorldBossState& boss = WorldBossState::Instance();
  m_textTotalDamage->SetText(WorldBossDataMgr::DamageText(boss.m_curMaxDamageCount, boss.m_curTotalDamage));
}

void WorldBossLearnSkillUI::UpdateCostInfo(int32_t rollCnt) {
  m_curRollCnt = rollCnt;
  // The price is that of the next re-roll: after two re-rolls, step 3 is looked up.
  const ResDef::LadderPriceConfig* price =
      LadderPriceCfgMgr::Instance().GetLadderPriceCfg(PickParam(FuncIdDef::WorldBossReRandSkillPriceID), rollCnt + 1);
  if (price == nullptr) ZLogger::EditorFatal("Ladder cfg is null. funcIdDef is : WorldBossReRandSkillPriceID");
  // Without a price row the cost falls back to 0 diamonds and the price text is hidden.
  m_cost = price != nullptr ? price->CurrencyNum : 0;
  m_costType = price != nullptr ? price->CurrencyType : kDiamond;
  UICommonCfg::SetSprite(*m_imgIcon, UICommonCfg::GetCurrencyIconName(m_costType));
  m_textCost->GetNode().SetActive(price != nullptr);
  m_textCost->SetText(std::to_string(m_cost));
}

void WorldBossLearnSkillUI::OnClickRerandomBtn() {
  if (!ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(m_costType),
                                        static_cast<uint32_t>(std::max(m_cost, 0)), true))
    return;
  // Nothing changes here yet; the price and the offer move on when the server's answer comes in.
  LevelNetMsgMgr::Instance().ReqBossReRandSkillReq();
}

// The kernel rolls again; its new offer comes back through Init while the pick's time runs on.
void WorldBossLearnSkillUI::OnRandomSkillSuccess(int32_t reRollCnt) {
  // The new count has to be stored first, since the Init that follows the roll reads it for the
  // price.
  UpdateCostInfo(reRollCnt);
  BattleCoreSys::Instance().ReSelectRandomSkill(reRollCnt);
}

void WorldBossLearnSkillUI::OnClickStartBtn() {
  Close();
  BattleCoreSys::Instance().ReSetWaveStartPlay(0);
}

void WorldBossLearnSkillUI::OnFightStarted() {
  // With the timer gone, no later tick can reach OnClickStartBtn and start the wave again.
  GameTimerMgr::Instance().DestroyTimer(m_leftTimeTimer);
  Close();
}

void WorldBossLearnSkillUI::OnTick() {
  --m_levelTimeLimit;
  // With 3 seconds left the text goes 3, 2, 1 and the third tick starts the fight. The timer is
  // dropped before that, so the start is made once.
  if (m_levelTimeLimit <= 0) {
    GameTimerMgr::Instance().DestroyTimer(m_leftTimeTimer);
    OnClickStartBtn();
    return;
  }
  ShowTime();
}

// A pick whose time ran out before the window came shows 0; its first tick starts the fight.
void WorldBossLearnSkillUI::ShowTime() {
  m_textTime->SetText(G::R(TextDefine::ID_LABEL_WORLD_BOSS_SKILL_TIME, std::max(m_levelTimeLimit, 0)));
}

// The timer calls back into this window, so it must not outlive it.
void WorldBossLearnSkillUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_leftTimeTimer); }

}  // namespace LumoGame
