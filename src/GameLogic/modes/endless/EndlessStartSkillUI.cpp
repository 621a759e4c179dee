/*
 * Runs the choice before an endless battle that starts past its first wave. Init stores the rolled
 * offer, starts the countdown and lets UpdateSkillList turn the offer into config rows for the two
 * columns. A re-roll goes the long way round: the button sends a request, the success event
 * reaches OnRandomSkillSuccess, the battle kernel rolls, and the new offer comes back to Init. The
 * start button, the end of the countdown and OnFightStarted all pass through CloseAsStarted, and
 * m_started keeps the entry wave in EndlessDataMgr from being lowered twice.
 */
#include "GameLogic/modes/endless/EndlessStartSkillUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/level/BattleDisplayCfg.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/combat/battleui/BattleUIHelper.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IXiangYangUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/widget/ProgressBarUI.h"
#include "GameLogic/modes/endless/EndlessDataMgr.h"
#include "GameProto/res/Buff.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/Skill.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::FuncIdDef;
using ResDef::TextDefine;

namespace {

// These values are compared with ClasifyType and decide the column and the name colour.
constexpr int32_t kClasifyAttack = 1;
constexpr int32_t kClasifyDefend = 2;
// These values are compared with FuncType and decide which table supplies the icon and the name.
constexpr int32_t kFuncSkill = 1;
constexpr int32_t kFuncSubSkill = 2;
constexpr int32_t kFuncBuff = 3;

int32_t Param(FuncIdDef id) { return ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(id)); }

// The super weapon is tested first, so a super weapon in the attack class gets its own colour and
// not the attack one. A row of no known class gives null, and SetData then leaves the text colour
// alone.
const char* NameColour(const ResDef::RandomSkillLibraryConfig& row) {
  if (row.IsSuperWeapon == 1) return "7a2c42";
  if (row.ClasifyType == kClasifyAttack) return "533A25";
  if (row.ClasifyType == kClasifyDefend) return "386b4c";
  return nullptr;
}

}  // namespace

// ---- EndlessSkillItem

void EndlessSkillItem::ScriptGenerator() {
  Bind(m_goSkillNode, "m_goSkillNode");
  Bind(m_goSkillItem, "m_goSkillItem");
  Bind(m_imgQuality, "m_goSkillItem/m_imgQuality");
  Bind(m_imgIcon, "m_goSkillItem/m_imgQuality/m_imgIcon");
  Bind(m_textName, "m_goSkillItem/m_textName");
  Bind(m_tfStarRoot, "m_goSkillItem/m_tfStarRoot");
  Bind(m_goStar, "m_goSkillItem/m_tfStarRoot/m_goStar");
  Bind(m_goRedStar, "m_goSkillItem/m_goRedStar");
}

void EndlessSkillItem::BindMemberProperty() { m_goStar->SetActive(false); }

void EndlessSkillItem::SetData(const ResDef::RandomSkillLibraryConfig& data) {
  // The row is looked up again by id and level, and everything shown comes from that result, not
  // from the argument. If it is not found, the whole cell is hidden.
  const ResDef::RandomSkillLibraryConfig* row =
      SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(data.ID, data.Level);
  if (row == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  const bool super = row->IsSuperWeapon == 1;
  // A super weapon shows the red star instead of its level: an ordinary row of level 3 gets 3
  // stars, a super weapon of level 3 gets 0 and the red one. Passing 0 also clears stars left from
  // a skill shown earlier in this cell.
  ShowStars(super ? 0 : row->Level);
  m_goRedStar->SetActive(super);
  if (const char* colour = NameColour(*row)) m_textName->SetColor(UICommonCfg::ParseColor(colour));
  RefreshData(*row);
  m_goSkillNode->SetActive(false);
  m_goSkillItem->SetActive(true);
}

void EndlessSkillItem::ShowStars(int32_t count) {
  // Clamping comes before the cast, as a level of -1 would otherwise turn into a huge unsigned
  // count.
  AdjustIconNum(m_starList, static_cast<size_t>(std::max(count, 0)), &m_tfStarRoot->GetTransform(), m_goStar);
}

void EndlessSkillItem::RefreshData(const ResDef::RandomSkillLibraryConfig& config) {
  if (config.FuncType == kFuncBuff) {
    const BuffConfigClient* buff = BuffConfigMgr::Instance().GetBuffConfig(config.BuffID);
    // Both the client entry and the config inside it can be missing. The error is logged and the
    // cell keeps the icon and name it had.
    if (buff == nullptr || buff->buffConfig == nullptr) {
      ZLogger::EditorFatal(lumo::Format("cant find skill, skill id is {0}, type is {1}", config.SkillID, kFuncBuff));
      return;
    }
    UICommonCfg::SetSprite(*m_imgIcon, buff->buffConfig->BuffIcon);
    m_textName->SetText(buff->buffConfig->BuffName);
  } else if (config.FuncType == kFuncSkill) {
    const ResDef::SkillBaseConfg* skill = SkillConfigMgr::Instance().GetSkillBaseConfig(config.SkillID);
    if (skill == nullptr) {
      ZLogger::EditorFatal(lumo::Format("cant find skill, skill id is {0}, type is {1}", config.SkillID, kFuncSkill));
      return;
    }
    UICommonCfg::SetSprite(*m_imgIcon, skill->SkillIcon);
    m_textName->SetText(skill->SkillName);
  } else if (config.FuncType == kFuncSubSkill) {
    // A sub-skill (the grand wave) shows its own icon and its row's name, as the level-up offer does, not the
    // cell's sample ones.
    BattleUIHelper::SetSkillItemInfo(&config, m_imgIcon);
    BattleUIHelper::SetSubSkillTexts(config, m_textName, nullptr);
  }
}

// ---- EndlessStartSkillUI

void EndlessStartSkillUI::ScriptGenerator() {
  Bind(m_textAutoStartTime, "m_textAutoStartTime");
  Bind(m_textSubTitle, "m_textSubTitle");
  Bind(m_textMaxNum, "m_textMaxNum");
  Bind(m_textNowNum, "m_textNowNum");
  Bind(m_rectAttackItemRoot, "m_rectAttackItemRoot");
  Bind(m_rectDefendItemRoot, "m_rectDefendItemRoot");
  Bind(m_itemSkillTemp, "m_itemSkillTemp");
  Bind(m_imgUseIcon, "m_btnRefresh/m_imgUseIcon");
  Bind(m_textUseMoney, "m_btnRefresh/m_textUseMoney");
  OnClick("m_btnRefresh", &EndlessStartSkillUI::OnClickRefreshBtn);
  OnClick("m_btnRestart", &EndlessStartSkillUI::OnClickRestartBtn);
  OnClick("m_btnStart", &EndlessStartSkillUI::OnClickStartBtn);
}

void EndlessStartSkillUI::RegisterEvent() {
  AddUIEvent(IXiangYangUI_Event::OnNotifyEndlessReRandomSkillSuccess, &EndlessStartSkillUI::OnRandomSkillSuccess);
}

void EndlessStartSkillUI::OnCreate() {
  m_itemSkillTemp->SetActive(false);
  const ResDef::LadderPriceConfig* price = GetLadder();
  // Without a price row the icon and the amount are both hidden, so the button shows no cost.
  m_imgUseIcon->GetNode().SetActive(price != nullptr);
  m_textUseMoney->GetNode().SetActive(price != nullptr);
  if (price != nullptr) {
    UICommonCfg::SetSprite(*m_imgUseIcon, UICommonCfg::GetCurrencyIconName(price->CurrencyType));
    m_textUseMoney->SetText(std::to_string(price->CurrencyNum));
  }
  const EndlessDataMgr& data = EndlessDataMgr::Instance();
  m_textSubTitle->SetText(G::R(TextDefine::ID_LABEL_ENDLESS_RANDOM_SKILL_SUB_TITLE));
  m_textMaxNum->SetText(G::R(TextDefine::ID_LABEL_ENDLESS_WAVE, data.HistoryBestWave));
  // The wave is read before CloseAsStarted lowers it, so the text names the wave the player really
  // enters.
  m_textNowNum->SetText(G::R(TextDefine::ID_LABEL_ENDLESS_WAVE, data.CurrentEnterWave()));
}

// The countdown starts with the first offer only; a re-rolled offer refreshes the columns.
void EndlessStartSkillUI::Init(const BattleCore::BattleRollSkillEventParam& data) {
  m_battleRollSkillEventData.RollSkillEventGID = data.RollSkillEventGID;
  m_battleRollSkillEventData.SkillList = data.SkillList;
  if (!m_inited) {
    m_inited = true;
    const int32_t seconds = Param(FuncIdDef::EndlessCountTime);
    // A configured 0 counts as not set and gives the default of 99 seconds.
    m_autoTimerNum = seconds == 0 ? kDefaultCountdown : seconds;
    m_gameTimer = AddLoopTimer(1, &EndlessStartSkillUI::OnUpdateAutoStartTime);
    // The first tick comes a second later, so the full value is shown at once.
    ShowCountdown();
  }
  UpdateSkillList();
}

// The price belongs to the next re-roll: with none done the count is 0 and step 1 is asked for,
// after two it is step 3. A missing row is logged and returned as null, which the callers have to
// test.
const ResDef::LadderPriceConfig* EndlessStartSkillUI::GetLadder() {
  const int32_t ladder = Param(FuncIdDef::XyRandSkillLadderPriceID);
  const ResDef::LadderPriceConfig* price =
      LadderPriceCfgMgr::Instance().GetLadderPriceCfg(ladder, EndlessDataMgr::Instance().RandomSkillCount + 1);
  if (price == nullptr) ZLogger::EditorFatal("Ladder cfg is null. funcIdDef is : XyRandSkillLadderPriceID");
  return price;
}

void EndlessStartSkillUI::OnClickRefreshBtn() {
  const ResDef::LadderPriceConfig* price = GetLadder();
  if (price == nullptr) return;
  // A negative price is raised to 0 first, since the cast to unsigned would turn it into a sum no
  // one could pay.
  if (!ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(price->CurrencyType),
                                        static_cast<uint32_t>(std::max(price->CurrencyNum, 0)), true))
    return;
  // Nothing changes on screen yet. The price and the skills follow only when the success event
  // arrives.
  LevelNetMsgMgr::Instance().EndlessReRandomSkillReq();
}

// The kernel rolls again with the new count; its offer comes back through Init.
void EndlessStartSkillUI::OnRandomSkillSuccess() {
  const ResDef::LadderPriceConfig* price = GetLadder();
  m_textUseMoney->GetNode().SetActive(price != nullptr);
  m_textUseMoney->SetText(price != nullptr ? std::to_string(price->CurrencyNum) : std::string());
  BattleCoreSys::Instance().ReSelectRandomSkill(EndlessDataMgr::Instance().RandomSkillCount);
}

void EndlessStartSkillUI::OnClickStartBtn() {
  if (m_started) return;
  // The window is marked as started before the battle is told to go on, so an OnFightStarted
  // raised by that call finds m_started set and does nothing.
  CloseAsStarted();
  BattleCoreSys::Instance().ReSetWaveStartPlay(0);
}

void EndlessStartSkillUI::OnFightStarted() {
  if (!m_started) CloseAsStarted();
}

// The waves count on from the entry wave, once, however the pick ended.
void EndlessStartSkillUI::CloseAsStarted() {
  m_started = true;
  StopTimer();
  EndlessDataMgr& data = EndlessDataMgr::Instance();
  // An entry wave of 10 is stored as 9, so the next wave counted is the 10th. A second pass would
  // make it 8, which is why the callers test m_started.
  data.SetCurrentEnterWave(data.CurrentEnterWave() - 1);
  Close();
}

void EndlessStartSkillUI::OnClickRestartBtn() {
  // Zero is what CloseAsStarted would store for an entry wave of 1, so the count begins at the
  // first wave.
  EndlessDataMgr::Instance().SetCurrentEnterWave(0);
  Close();
  // The argument is what distinguishes the two ways on: 1 here, 0 in OnClickStartBtn.
  BattleCoreSys::Instance().ReSetWaveStartPlay(1);
}

// From 3 the text shows 3, 2 and 1, and the third tick starts the battle; 0 is never displayed.
void EndlessStartSkillUI::OnUpdateAutoStartTime() {
  --m_autoTimerNum;
  if (m_autoTimerNum <= 0) {
    StopTimer();
    OnClickStartBtn();
    return;
  }
  ShowCountdown();
}

void EndlessStartSkillUI::ShowCountdown() {
  m_textAutoStartTime->SetText(G::R(TextDefine::ID_TIPS_WUJIN_AUTO_START_TIMER, m_autoTimerNum));
}

// One closing can come here up to three times, from the last tick, from CloseAsStarted and from
// OnDestroy, so this relies on KillTimer accepting a timer that has already been stopped.
void EndlessStartSkillUI::StopTimer() { KillTimer(m_gameTimer); }

void EndlessStartSkillUI::UpdateSkillList() {
  // Both lists are emptied first, as a re-roll replaces the offer and does not add to it.
  m_attSkillList.clear();
  m_defSkillList.clear();
  for (const BattleCore::LevelBoxSkillData& entry : m_battleRollSkillEventData.SkillList) {
    const ResDef::RandomSkillLibraryConfig* row =
        SkillConfigMgr::Instance().GetRandomSkillLibraryConfigById(static_cast<uint32_t>(entry.SkillID), entry.SkillLv);
    // Entries without a config row are dropped, and a row of neither class lands in no column. The
    // columns can therefore hold fewer skills than the offer.
    if (row == nullptr) continue;
    if (row->ClasifyType == kClasifyDefend) m_defSkillList.push_back(row);
    if (row->ClasifyType == kClasifyAttack) m_attSkillList.push_back(row);
  }
  // The cells are filled by index from the lists built above, so the count passed has to be the
  // size of the same list that the callback reads.
  FillList(m_attSkillItemList, m_attSkillList.size(), &m_rectAttackItemRoot->GetTransform(), m_itemSkillTemp,
           [this](EndlessSkillItem& item, size_t i) { item.SetData(*m_attSkillList[i]); });
  FillList(m_defSkillItemList, m_defSkillList.size(), &m_rectDefendItemRoot->GetTransform(), m_itemSkillTemp,
           [this](EndlessSkillItem& item, size_t i) { item.SetData(*m_defSkillList[i]); });
}

}  // namespace LumoGame
