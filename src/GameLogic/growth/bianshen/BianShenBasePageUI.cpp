/*
 * Draws one form's level page from m_bianShenInfo and sends its activation and level-up requests.
 * ScriptGenerator binds the nodes that the rest of the code uses without null checks. RefreshPage
 * sets m_isMaxLevel first, because ShowCost and ShowButtons read it, and then redraws text,
 * attributes, cost, buttons and red dots. The click handlers make their own checks rather than
 * trust what is drawn, and they leave the page as it is after sending a request, so new values
 * appear only with the next RefreshPage.
 */
#include "GameLogic/growth/bianshen/BianShenBasePageUI.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IBianShenUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemShortTip.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UITextFormatHelper.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/growth/bianshen/BianShenData.h"
#include "GameLogic/growth/bianshen/BianShenFormText.h"
#include "GameLogic/growth/bianshen/BianShenNetMgr.h"
#include "GameLogic/growth/equipment/EquipItem.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Local x of the fight button while the level-up button stands beside it; at the top level
// ShowButtons uses 0 instead.
constexpr float kFightButtonX = -150;

}  // namespace

void BianShenBasePageUI::ScriptGenerator() {
  Bind(m_textName, "m_textName");
  Bind(m_textLevel, "m_textLevel");
  Bind(m_goMaterialNode, "m_goMaterialNode");
  Bind(m_textMaterialName, "m_goMaterialNode/m_textMaterialName");
  Bind(m_textMaterialNum, "m_goMaterialNode/m_textMaterialNum");
  Bind(m_imgNeedIcon, "m_goMaterialNode/m_imgNeedIcon");
  Bind(m_textNeedNum, "m_goMaterialNode/m_textNeedNum");
  Bind(m_textGetTipDesc, "m_goMaterialNode/m_textGetTipDesc");
  Bind(m_textMaxLevel, "m_textMaxLevel");
  Bind(m_btnFight, "m_rectBtnLayout/m_btnFight");
  Bind(m_textFight, "m_rectBtnLayout/m_btnFight/m_textFight");
  Bind(m_tfFightRed, "m_rectBtnLayout/m_btnFight/m_tfFightRed");
  Bind(m_btnLevelUp, "m_rectBtnLayout/m_btnLevelUp");
  Bind(m_tfUpLvRedPoint, "m_rectBtnLayout/m_btnLevelUp/m_tfUpLvRedPoint");
  Bind(m_btnActive, "m_rectBtnLayout/m_btnActive");
  Bind(m_tfActiveRedPoint, "m_rectBtnLayout/m_btnActive/m_tfActiveRedPoint");
  OnClick("m_rectBtnLayout/m_btnActive", &BianShenBasePageUI::OnClickActive);
  OnClick("m_rectBtnLayout/m_btnLevelUp", &BianShenBasePageUI::OnClickLevelUp);
  OnClick("m_rectBtnLayout/m_btnFight", &BianShenBasePageUI::OnClickFight);
  m_materialItem = CreateWidgetByType<EquipItem>(&Require("m_goMaterialNode/m_tfItem").GetTransform(), true);
  Require("m_itemAttr").SetActive(false);
  // Each effect is created on its dot's own transform, so ShowRed only has to switch the dot
  // nodes. A dot whose effect could not be created is simply left without one.
  for (engine::Node* dot : {m_tfFightRed, m_tfUpLvRedPoint, m_tfActiveRedPoint}) {
    if (auto* effect = UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &dot->GetTransform()))
      AddUIEffect(effect);
  }
}

void BianShenBasePageUI::RefreshPage() {
  // Dereferenced without a check here and in the Show methods below, so a form must be set before
  // the page is refreshed.
  const BianShenInfo& info = *m_bianShenInfo;
  // A form not yet active shows what activating it costs, whatever its level rows.
  m_isMaxLevel = info.IsActive() && info.IsMaxLv();
  m_textName->SetText(info.BianShenName());
  m_textLevel->SetText(std::to_string(info.Level()));
  const auto* level = info.GetBianShenLevelConfig();
  const auto* next = info.GetNextBianShenLevelConfig();
  // A missing level row is passed on as a null list. The last argument is true only for an active
  // form below its top level, so an inactive form passes false even when a next row exists.
  ShowAttrLines(level == nullptr ? nullptr : &level->AttrList, next == nullptr ? nullptr : &next->AttrList,
                info.IsActive() && !m_isMaxLevel);
  ShowCost();
  ShowButtons();
  ShowRed();
}

void BianShenBasePageUI::ShowCost() {
  m_goMaterialNode->SetActive(!m_isMaxLevel);
  m_textMaxLevel->SetActive(m_isMaxLevel);
  // Every text and icon filled below sits under m_goMaterialNode, which is now hidden, so their
  // old values can stay.
  if (m_isMaxLevel) return;
  const BianShenInfo& info = *m_bianShenInfo;
  const uint32_t item = info.ActiveOrLvUpItemID();
  const std::string name = GoodsName(item);
  // The colon is added only to a real name, so an unknown item does not leave a lone colon.
  m_textMaterialName->SetText(name.empty() ? name : name + UITextFormatHelper::kLabelColon);
  m_textMaterialNum->SetText(HeldOfNeeded(item, info.ActiveOrLvUpItemNum()));
  if (m_materialItem != nullptr) {
    m_materialItem->RefreshDataByItemId(item, 0, 1);
    // The item id is captured by value, and the handler is bound again on each refresh because the
    // cost item can change, for example once the form becomes active.
    m_materialItem->BindClickEvent([item](UILoopItemWidget&) { EquipItem::SimpleClickFunc(item, 0, true, 0, true); });
  }
  m_textNeedNum->SetText(std::to_string(info.LvUpItemMoneyNum()));
  UICommonCfg::SetSprite(*m_imgNeedIcon, UICommonCfg::GetCurrencyIconName(info.LvUpItemMoneyType()));
  m_textGetTipDesc->SetText(info.BianShenGetTipDesc());
}

void BianShenBasePageUI::ShowButtons() {
  const BianShenInfo& info = *m_bianShenInfo;
  const bool active = info.IsActive();
  // The currency cost belongs to levelling up only; activation is paid with the item alone, so an
  // inactive form shows the hint on how to get it instead.
  m_textNeedNum->GetNode().SetActive(active);
  m_imgNeedIcon->GetNode().SetActive(active);
  // Three layouts result: an inactive form has only the activate button, an active one has
  // level-up and fight with fight at x -150, and one at the top level has fight alone at x 0.
  m_btnLevelUp->SetActive(active && !m_isMaxLevel);
  m_btnFight->SetActive(active);
  m_btnActive->SetActive(!active);
  m_textGetTipDesc->GetNode().SetActive(!active);
  m_textFight->SetText(G::R(info.IsWear() ? TextDefine::ID_LABEL_UNLOAD : TextDefine::ID_LABEL_PET_FIGHT));
  engine::Transform& fight = m_btnFight->GetTransform();
  const engine::Vec3 pos = fight.LocalPosition();
  fight.SetLocalPosition({m_isMaxLevel ? 0.0f : kFightButtonX, pos.y, pos.z});
}

void BianShenBasePageUI::ShowRed() {
  const PlayerData* player = CurPlayerData();
  // This check needs the player's own form data, so without a player the dot is off. The other two
  // checks look at the form alone.
  m_tfFightRed->SetActive(player != nullptr && player->BianShenData().CheckBianShenCanFight(m_bianShenInfo));
  m_tfActiveRedPoint->SetActive(BianShenData::CheckBianShenCanActive(m_bianShenInfo));
  m_tfUpLvRedPoint->SetActive(BianShenData::CheckBianShenCanLvUp(m_bianShenInfo));
}

void BianShenBasePageUI::OnClickActive() {
  if (m_bianShenInfo == nullptr) return;
  // Only the item is checked, since activation has no currency cost. When it is short, the item's
  // tip opens and no request is sent.
  if (!m_bianShenInfo->CheckActiveOrLvUpNeedItem()) {
    ShowItemShortTip(m_bianShenInfo->ActiveOrLvUpItemID());
    return;
  }
  BianShenNetMgr::Instance().ActivateBianShenReq(m_bianShenInfo->BianShenType());
}

void BianShenBasePageUI::OnClickLevelUp() {
  if (m_bianShenInfo == nullptr) return;
  const BianShenInfo& info = *m_bianShenInfo;
  const PlayerData* player = CurPlayerData();
  // A missing player is handled like one whose level is too low. The required level itself is
  // enough: with 30 required, 29 is refused and 30 passes.
  if (player == nullptr || player->Level() < info.LvUpNeedPlayerLv()) {
    UIManager::ShowTipMsg(G::R(TextDefine::ID_LABEL_TIANFU_ROLE_NEED_REACH_LV, info.LvUpNeedPlayerLv()));
    return;
  }
  const auto* level = info.GetBianShenLevelConfig();
  if (level == nullptr) return;
  // The item is checked before the currency, so a player short of both sees the item's tip first
  // and the currency check is not reached.
  if (!ActorHelper::CheckItemEnough(level->NeedItemID, level->NeedItemCnt, true, false)) {
    ShowItemShortTip(level->NeedItemID);
    return;
  }
  if (!ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(info.LvUpItemMoneyType()),
                                        info.LvUpItemMoneyNum(), true)) {
    return;
  }
  BianShenNetMgr::Instance().BianShenUpLvReq(info.BianShenType());
}

void BianShenBasePageUI::OnClickFight() {
  if (m_bianShenInfo == nullptr) return;
  // No request is sent from here; the fight window is told the form and whether it is worn now.
  // Without a registered IBianShenUI the click does nothing.
  if (auto* ui = GameEvent::Get<IBianShenUI>()) {
    ui->ShowBianShenFightUI(m_bianShenInfo->BianShenType(), m_bianShenInfo->IsWear());
  }
}

}  // namespace LumoGame
