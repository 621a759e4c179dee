/*
 * Draws one form's star page and sends the star-up request. RefreshPage rebuilds the title,
 * duration, attributes, both cost items and the button from m_bianShenInfo, which must be set by
 * then. Either item alone pays for a star, so the request names the one to spend. The button's
 * grey look and red dot come from CheckBianShenCanBreak, while OnClickBreak runs its own chain of
 * checks so that it can tell the player which condition failed.
 */
#include "GameLogic/growth/bianshen/BianShenBreakPageUI.h"

#include <cmath>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/bianshen/BianShenData.h"
#include "GameLogic/growth/bianshen/BianShenFormText.h"
#include "GameLogic/growth/bianshen/BianShenNetMgr.h"
#include "GameLogic/growth/equipment/EquipItem.h"
#include "GameLogic/growth/equipment/EquipProTipItem.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Holding exactly the count is enough, and a count of 0 passes even when none is held.
bool HoldsBreakItem(uint32_t itemId, uint32_t count) { return ActorHelper::GetItemNum(itemId) >= count; }

}  // namespace

void BianShenBreakPageUI::ScriptGenerator() {
  Bind(m_textLevel, "m_textLevel");
  Bind(m_textSpecMaterialName, "m_tfSpecItem/m_textSpecMaterialName");
  Bind(m_textSpecMaterialNum, "m_tfSpecItem/m_textSpecMaterialNum");
  Bind(m_textNormalMaterialName, "m_tfNormalItem/m_textNormalMaterialName");
  Bind(m_textNormalMaterialNum, "m_tfNormalItem/m_textNormalMaterialNum");
  // The same node is bound twice: as a node to show or hide the button, and as an image to grey
  // it.
  Bind(m_btnBreak, "m_btnBreak");
  Bind(m_imgBtnBreak, "m_btnBreak");
  Bind(m_textUpLv, "m_btnBreak/m_textUpLv");
  Bind(m_textMaxLv, "m_btnBreak/m_textMaxLv");
  Bind(m_tfBreakRed, "m_btnBreak/m_tfBreakRed");
  Bind(m_textNeedLv, "m_textNeedLv");
  Bind(m_timeProTipItem, "m_itemTimeTip");
  OnClick("m_btnBreak", &BianShenBreakPageUI::OnClickBreak);
  m_materialSpecItem = CreateWidgetByType<EquipItem>(&Require("m_tfSpecItem/m_tfItem").GetTransform(), true);
  m_materialNormalItem = CreateWidgetByType<EquipItem>(&Require("m_tfNormalItem/m_tfItem").GetTransform(), true);
  Require("m_itemAttr").SetActive(false);
  if (auto* effect =
          UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_tfBreakRed->GetTransform())) {
    AddUIEffect(effect);
  }
}

void BianShenBreakPageUI::RefreshPage() {
  const BianShenInfo& info = *m_bianShenInfo;
  const auto* star = info.GetBianShenUpStarLvConfig();
  const auto* next = info.GetNextBianShenUpStarLvConfig();
  m_textLevel->SetText(star == nullptr ? std::string() : star->StarName);
  ShowDuration();
  // A missing star row gives a null list. The last argument depends only on the form being active;
  // at the top star it is the absent next row that leaves nothing to compare with.
  ShowAttrLines(star == nullptr ? nullptr : &star->AttrList, next == nullptr ? nullptr : &next->AttrList,
                info.IsActive());
  ShowItem(m_materialSpecItem, m_textSpecMaterialName, m_textSpecMaterialNum, info.BreakSpecItemID(),
           info.BreakSpecItemNum());
  ShowItem(m_materialNormalItem, m_textNormalMaterialName, m_textNormalMaterialNum, info.BreakNormalItemID(),
           info.BreakNormalItemNum());
  ShowButton();
  m_tfBreakRed->SetActive(BianShenData::CheckBianShenCanBreak(m_bianShenInfo));
}

// The base duration plus this star's addition; the change shows when the next star adds more.
void BianShenBreakPageUI::ShowDuration() {
  if (m_timeProTipItem == nullptr) return;
  const auto* base = m_bianShenInfo->GetBianShenBaseConfig();
  const auto* star = m_bianShenInfo->GetBianShenUpStarLvConfig();
  const auto* next = m_bianShenInfo->GetNextBianShenUpStarLvConfig();
  // A missing base or star row counts as 0 seconds of its part, so the line is still drawn.
  const float baseTime = base == nullptr ? 0.0f : base->BianShenTime;
  const float added = star == nullptr ? 0.0f : star->BianShenAddTime;
  const bool longer = next != nullptr && next->BianShenAddTime > added;
  EquipProTipItemParam param;
  param.m_proName = G::R(TextDefine::ID_LABEL_BIANSHEN_LAST_TIME);
  param.m_isShowAdd = false;
  param.m_isIntType = false;
  param.m_val = baseTime + added;
  param.m_change = longer;
  param.m_isShowChangeVal = longer;
  // This is the next star's full duration, not the difference, and its addition replaces the
  // current one instead of adding to it. It is rounded to one decimal: with a base of 20, an
  // addition of 1 now and 2.25 next, the line holds 21 and 22.3.
  param.m_changeVal = next == nullptr ? 0.0f : std::round((baseTime + next->BianShenAddTime) * 10) / 10;
  m_timeProTipItem->Init(param);
}

void BianShenBreakPageUI::ShowItem(EquipItem* cell, engine::ui::Text* name, engine::ui::Text* num, uint32_t itemId,
                                   uint32_t need) {
  name->SetText(GoodsName(itemId));
  num->SetText(HeldOfNeeded(itemId, need));
  // The name and count are already set at this point, so they stay correct even when the item cell
  // could not be created.
  if (cell == nullptr) return;
  cell->RefreshDataByItemId(itemId, 0, 1);
  cell->BindClickEvent([itemId](UILoopItemWidget&) { EquipItem::SimpleClickFunc(itemId, 0, true, 0, true); });
}

void BianShenBreakPageUI::ShowButton() {
  const BianShenInfo& info = *m_bianShenInfo;
  UISpriteHelper::SetGray(*m_imgBtnBreak, !BianShenData::CheckBianShenCanBreak(m_bianShenInfo));
  // Both labels are children of the button, so they are seen only when the level condition below
  // also shows it.
  m_textUpLv->SetActive(!info.IsMaxStarLv());
  m_textMaxLv->SetActive(info.IsMaxStarLv());
  const uint32_t need = info.BreakNeedLevel();
  // The button and the level notice exclude each other: with a need of 10, a form at level 9 shows
  // the notice and one at level 10 shows the button.
  const bool reached = info.Level() >= need;
  m_btnBreak->SetActive(reached);
  m_textNeedLv->GetNode().SetActive(!reached);
  if (!reached) m_textNeedLv->SetText(G::R(TextDefine::ID_LABEL_BIANSHEN_BREAK_NEED_LEVEL, need));
}

// The special item goes first when enough of it is held.
void BianShenBreakPageUI::OnClickBreak() {
  if (m_bianShenInfo == nullptr) return;
  const BianShenInfo& info = *m_bianShenInfo;
  const auto* star = info.GetBianShenUpStarLvConfig();
  // The order decides which message appears, as only the first failing condition is reported. The
  // items come last, so a form at its top star gets the top-star message whatever is held. Without
  // a star row the level condition is skipped.
  if (!info.IsActive()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_BIANSHEN_NOT_ACTIVE);
  } else if (star != nullptr && info.Level() < star->MinBianShenLv) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_BIANSHEN_LV_NOT_ENOUGH_TO_BREAK);
  } else if (info.IsMaxStarLv()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_BIANSHEN_MAX_STAR_LV);
  } else if (HoldsBreakItem(info.BreakSpecItemID(), info.BreakSpecItemNum())) {
    BianShenNetMgr::Instance().BianShenUpStarLvReq(info.BianShenType(), info.BreakSpecItemID());
  } else if (HoldsBreakItem(info.BreakNormalItemID(), info.BreakNormalItemNum())) {
    BianShenNetMgr::Instance().BianShenUpStarLvReq(info.BianShenType(), info.BreakNormalItemID());
  } else {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_BIANSHEN_ITEM_NOT_ENOUGH_TO_BREAK);
  }
}

}  // namespace LumoGame
