/*
 * Draws the mount's current level and stage and sends the requests that raise them. Events for
 * currency, mount data, ride state, role level and equipment just call MakeDirty; RefreshWhenDirty
 * then rebuilds the whole page from HorseSys and the config rows. One test, whether the level has
 * reached the top of its stage, decides which attributes are compared, which cost is shown and
 * which of the two upgrade buttons appears. The click handlers change nothing on the page
 * themselves: they check the conditions, send a request through HorseNetMsgMgr, and the new state
 * comes back as an event.
 */
#include "GameLogic/growth/horse/HorseMainUIBaseInfoPage.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IHorseLogic.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/ItemShortTip.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/growth/costume/FashionStarNode.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"
#include "GameLogic/growth/horse/HorseCfgMgr.h"
#include "GameLogic/growth/horse/HorseNetMsgMgr.h"
#include "GameLogic/growth/horse/HorseUIHelpers.h"
#include "GameProto/res/Currency.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Used both for the break point and for the stars: stage st ends at level 10 * st.
constexpr uint32_t kLevelsPerStage = 10;

}  // namespace

// ---- GrowthCostBlock ----

void GrowthCostBlock::ScriptGenerator() {
  Bind(m_textItemName, "m_textItemName");
  Bind(m_textItemNum, "m_textItemNum");
  Bind(m_imgCost, "m_imgCost");
  Bind(m_textCost, "m_textCost");
  m_rewardItem = CreateWidget<RewardItemEx>(&Require("m_itemReward"));
}

// The item icon and the currency are set regardless, but an item without a goods row leaves the
// previous name and count texts in place.
void GrowthCostBlock::Show(uint32_t itemId, uint32_t itemCnt, uint32_t moneyType, uint32_t moneyCnt) {
  if (m_rewardItem != nullptr) {
    m_rewardItem->InitItem(static_cast<int32_t>(itemId), static_cast<int32_t>(itemCnt));
    // The icon's own number is switched off because m_textItemNum shows the held and needed count.
    m_rewardItem->ActiveNum(false);
    m_rewardItem->SetDefalutCB(static_cast<int32_t>(itemId), static_cast<int32_t>(itemCnt));
  }
  if (const auto* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(itemId))) {
    m_textItemName->SetText(goods->Name);
    m_textItemNum->SetText(HeldCountText(itemId, itemCnt));
  }
  UICommonCfg::SetSprite(*m_imgCost, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(moneyType)));
  m_textCost->SetText(std::to_string(moneyCnt));
}

// ---- HorseMainUIBaseInfoPage ----

void HorseMainUIBaseInfoPage::ScriptGenerator() {
  Bind(m_rectLvLayout, "ModuleGroup/InfoNode/level/m_rectLvLayout");
  Bind(m_textLv, "m_textLv");
  Bind(m_textLvExtra, "m_textLvExtra");
  Bind(m_textSpeed, "ModuleGroup/InfoNode/speed/m_textSpeed");
  Bind(m_itemAttr, "m_itemAttr");
  Bind(m_tfAttrContent, "ModuleGroup/AttrNode/AttrContent");
  Bind(m_goCostNode, "ModuleGroup/m_goCostNode");
  Bind(m_rectBtnLayout, "m_rectBtnLayout");
  Bind(m_btnRidingOn, "m_btnRidingOn");
  Bind(m_btnRidingOff, "m_btnRidingOff");
  Bind(m_btnUpLv, "m_btnUpLv");
  Bind(m_btnBreak, "m_btnBreak");
  Bind(m_goUpLvRedPoint, "m_goUpLvRedPoint");
  Bind(m_goBreakRedPoint, "m_goBreakRedPoint");
  OnClick("m_btnRidingOn", [] { HorseNetMsgMgr::Instance().HorseRideOnReq(); });
  OnClick("m_btnRidingOff", [] { HorseNetMsgMgr::Instance().HorseRideOffReq(); });
  OnClick("m_btnUpLv", &HorseMainUIBaseInfoPage::OnClickLvUp);
  OnClick("m_btnBreak", &HorseMainUIBaseInfoPage::OnClickBreak);
  // From here on the code uses nodes bound above. The members start as null, so this part has to
  // follow the Bind calls. m_itemAttr is just the pattern for the attribute rows and stays hidden
  // itself.
  m_itemAttr->SetActive(false);
  m_cost = CreateWidget<GrowthCostBlock>(m_goCostNode);
  m_fashionStarNode = CreateWidgetByType<FashionStarNode>(&Require("ModuleGroup/InfoNode/m_goStarNode").GetTransform());
  AddRedPoint(*this, m_goUpLvRedPoint);
  AddRedPoint(*this, m_goBreakRedPoint);
  const HorseSys& horse = HorseSys::Instance();
  if (horse.GetCurHorseLvCfg() != nullptr && horse.GetCurHorseStageCfg() != nullptr) {
    m_currentAttrDict = MergeAttrs(horse.GetCurHorseLvCfg()->AttrList, horse.GetCurHorseStageCfg()->AttrList);
  }
}

void HorseMainUIBaseInfoPage::RegisterEvent() {
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerCurrencyChange, &HorseMainUIBaseInfoPage::OnCurrencyChange);
  AddUIEvent(IHorseLogic_Event::OnHorseDataChange, &HorseMainUIBaseInfoPage::MakeDirty);
  AddUIEvent(IHorseLogic_Event::OnHorseRideStateChange, &HorseMainUIBaseInfoPage::MakeDirty);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange, &HorseMainUIBaseInfoPage::MakeDirty);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &HorseMainUIBaseInfoPage::MakeDirty);
}

// The event carries arguments that MakeDirty does not take. They are ignored, so a change of any
// currency redraws the page.
void HorseMainUIBaseInfoPage::OnCurrencyChange(ResDef::CurrencyType, uint32_t, uint32_t) { MakeDirty(); }

void HorseMainUIBaseInfoPage::RefreshWhenDirty() {
  HorseSys& horse = HorseSys::Instance();
  const ResDef::HorseLevelConfig* level = horse.GetCurHorseLvCfg();
  const ResDef::HorseStageConfig* stage = horse.GetCurHorseStageCfg();
  // Without a level row or a stage row nothing is touched, and the page keeps what it last showed.
  if (level == nullptr || stage == nullptr) return;
  const ResDef::HorseLevelConfig* nextLevel = horse.GetNextHorseLvCfg();
  const uint32_t lv = horse.GetDataMgr().GetHorseLv();
  const uint32_t st = horse.GetDataMgr().GetHorseStage();
  // In stage 3 the break point is level 30: at 29 the page offers a level-up, at 30 a break.
  const bool breakPoint = lv == kLevelsPerStage * st;

  m_textLv->SetText(stage->StageName);
  const ResDef::HorseLevelConfig* first = HorseCfgMgr::Instance().GetHorseLvCfg(0);
  // At the stage's break level the label takes the name of the level 0 row instead of the level's
  // own. If there is no level 0 row, the level's own name is used after all.
  m_textLvExtra->SetText(level->Level == stage->BreakLevel && first != nullptr ? first->LevelName : level->LevelName);
  RebuildLayoutNow(m_rectLvLayout);
  // AddSpeed is a fraction, so 0.5 is shown as "+50%".
  m_textSpeed->SetText(G::R("+{0}%", stage->AddSpeed * 100));

  m_currentAttrDict = MergeAttrs(level->AttrList, stage->AttrList);
  const ResDef::HorseStageConfig* nextStage = horse.GetNextHorseStageCfg();
  // A step moves just one of the two rows. A level-up pairs the next level with the same stage; a
  // break pairs the same level with the next stage, so level 30 of stage 3 is compared with level
  // 30 of stage 4.
  const auto* nextLevelRows = breakPoint ? level : nextLevel;
  const auto* nextStageRows = breakPoint ? nextStage : stage;
  m_nextAttrDict.Clear();
  if (nextLevelRows != nullptr && nextStageRows != nullptr) {
    m_nextAttrDict = MergeAttrs(nextLevelRows->AttrList, nextStageRows->AttrList);
    ShowNextAttrRows(*this, m_attrItemList, *m_tfAttrContent, m_itemAttr, m_currentAttrDict, m_nextAttrDict);
  }

  // On the last level there is no next row, so the cost node and both upgrade buttons are hidden
  // together.
  m_goCostNode->SetActive(nextLevel != nullptr);
  // The cost comes from the same row that the matching click handler checks: the stage row for
  // OnClickBreak, the level row for OnClickLvUp. Keep the two in step, or the page shows a price
  // other than the one tested.
  if (breakPoint) {
    m_cost->Show(stage->CostItemID, stage->CostItemCnt, stage->CostMoneyType, stage->CostMoneyCnt);
  } else {
    m_cost->Show(level->CostItemID, level->CostItemCnt, level->CostMoneyType, level->CostMoneyCnt);
  }
  const bool riding = horse.GetDataMgr().IsRiding();
  m_btnRidingOff->SetActive(riding);
  m_btnRidingOn->SetActive(!riding);
  m_btnUpLv->SetActive(nextLevel != nullptr && !breakPoint);
  m_btnBreak->SetActive(nextLevel != nullptr && breakPoint);
  // Runs after the four buttons have been switched, so that the layout is computed for those now
  // visible.
  RebuildLayoutNow(m_rectBtnLayout);
  m_goBreakRedPoint->SetActive(horse.IsCanStageUp());
  m_goUpLvRedPoint->SetActive(horse.IsCanLvUp());

  m_fashionStarNode->SetScale(0.9f);
  m_fashionStarNode->SetSpacing(-1);
  // Stars are the levels gained within the stage: level 23 of stage 3 gives 23 + 10 - 30 = 3, and
  // level 30 gives 10. The sum is done in signed 64 bits because unsigned arithmetic would wrap
  // instead of going below zero.
  const int64_t lit = static_cast<int64_t>(lv) + kLevelsPerStage - static_cast<int64_t>(kLevelsPerStage * st);
  m_fashionStarNode->SetStar(static_cast<int32_t>(lit), static_cast<int32_t>(kLevelsPerStage));
}

// The checks run in the order limit, item, currency, and the first that fails ends the tap. The
// currency check also receives the request as a callback; when it returns true the request is sent
// from here.
void HorseMainUIBaseInfoPage::OnClickLvUp() {
  HorseSys& horse = HorseSys::Instance();
  const ResDef::HorseLevelConfig* level = horse.GetCurHorseLvCfg();
  if (level == nullptr) return;
  if (horse.IsLvLimit(true) || horse.IsMaxLv()) {
    UIManager::ShowTipMsg(TextDefine::ID_TIPS_HORSE_LV_LIMIT);
  } else if (!ActorHelper::CheckItemEnough(level->CostItemID, level->CostItemCnt, true, false)) {
    ShowItemShortTip(level->CostItemID);
  } else if (ActorHelper::CheckCurrencyEnough(CurrencyOf(level->CostMoneyType), level->CostMoneyCnt, true,
                                              [] { HorseNetMsgMgr::Instance().HorseLevelUpReq(); })) {
    HorseNetMsgMgr::Instance().HorseLevelUpReq();
  }
}

// The button tests the current stage's role level, as it always has; its red point tests the next stage's.
void HorseMainUIBaseInfoPage::OnClickBreak() {
  HorseSys& horse = HorseSys::Instance();
  const ResDef::HorseStageConfig* stage = horse.GetCurHorseStageCfg();
  if (stage == nullptr) return;
  // Unlike the level-up, a break tells the two limits apart: the last level and a role level that
  // is too low have their own tips. The last level is tested first, so its tip wins when both
  // apply.
  if (horse.IsMaxLv()) {
    UIManager::ShowTipMsg(TextDefine::ID_TIPS_HORSE_LV_LIMIT);
  } else if (horse.IsLvLimit(true)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_PLAYER_LV_NOT_ENOUGH);
  } else if (horse.IsHorseLvLimitStageUp()) {
    // This refusal ends the tap without a tip from here, and before the item and currency checks
    // can react.
    return;
  } else if (!ActorHelper::CheckItemEnough(stage->CostItemID, stage->CostItemCnt, true, false)) {
    ShowItemShortTip(stage->CostItemID);
  } else if (ActorHelper::CheckCurrencyEnough(CurrencyOf(stage->CostMoneyType), stage->CostMoneyCnt, true,
                                              [] { HorseNetMsgMgr::Instance().HorseStageUpReq(); })) {
    HorseNetMsgMgr::Instance().HorseStageUpReq();
  }
}

}  // namespace LumoGame
