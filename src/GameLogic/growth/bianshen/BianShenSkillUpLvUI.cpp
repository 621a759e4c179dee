/*
 * Shows what the next level of one skill brings and sends the request to raise it. Init stores the
 * skill, and ShowInfo turns it into texts, a cost and the flag m_canUpLv. A click checks level
 * limits and that flag, then sends the request without changing the level here. The new level is
 * read back from the player's data when an update event arrives, which runs ShowInfo again.
 */
#include "GameLogic/growth/bianshen/BianShenSkillUpLvUI.h"

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IBianShenUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/bianshen/BianShenConfigMgr.h"
#include "GameLogic/growth/bianshen/BianShenData.h"
#include "GameLogic/growth/bianshen/BianShenFormText.h"
#include "GameLogic/growth/bianshen/BianShenNetMgr.h"
#include "GameLogic/growth/equipment/EquipItem.h"

namespace LumoGame {

using ResDef::TextDefine;

void BianShenSkillUpLvUI::ScriptGenerator() {
  OnClick("m_btnClose", &BianShenSkillUpLvUI::Close);
  OnClick("m_btnUpLv", &BianShenSkillUpLvUI::OnClickUpLv);
  Bind(m_textCur, "m_textCur");
  Bind(m_textNext, "m_textNext");
  Bind(m_textMaterialName, "m_goMaterialNode/m_textMaterialName");
  Bind(m_textMaterialNum, "m_goMaterialNode/m_textMaterialNum");
  m_materialItem = CreateWidgetByType<EquipItem>(&Require("m_goMaterialNode").GetTransform(), true);
  if (m_materialItem != nullptr) m_materialItem->transform()->SetSiblingIndex(0);
}

void BianShenSkillUpLvUI::RegisterEvent() {
  AddUIEvent(IBianShenUI_Event::UpdateBianShenData, &BianShenSkillUpLvUI::OnDataChange);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &BianShenSkillUpLvUI::OnDataChange);
}

// Looks the form up on each call, so no pointer to it is kept between events; null without a
// player.
const BianShenInfo* BianShenSkillUpLvUI::Form() const {
  const PlayerData* player = CurPlayerData();
  return player == nullptr ? nullptr : player->BianShenData().GetBianShenInfo(m_bianShenType);
}

void BianShenSkillUpLvUI::Init(const BianShenSkillParam& param, uint32_t bianShenType) {
  m_param = param;
  m_hasParam = true;
  m_bianShenType = bianShenType;
  ShowInfo();
}

void BianShenSkillUpLvUI::OnDataChange() {
  if (!m_hasParam) return;
  // Only the level can have changed; position and type stay those given to Init. A bag change
  // takes this way too and merely renews the held count.
  m_param.m_skillLv = BianShenData::GetBianShenSkillLv(Form(), m_param.m_skillPos);
  ShowInfo();
}

void BianShenSkillUpLvUI::ShowInfo() {
  if (!m_hasParam) return;
  BianShenConfigMgr& cfg = BianShenConfigMgr::Instance();
  const auto* row = cfg.GetBianShenSkillLvUpConfig(m_param.m_skillLv, m_param.m_bianShenType, m_param.m_skillPos);
  // Without a row the earlier texts and the earlier m_canUpLv stay.
  if (row == nullptr) return;
  m_textCur->SetText(row->SKillDesc);
  const auto* next = cfg.GetBianShenSkillLvUpConfig(m_param.m_skillLv + 1, m_param.m_bianShenType, m_param.m_skillPos);
  m_textNext->SetText(next != nullptr ? next->SKillDesc : G::R(TextDefine::ID_LABEL_BIANSHEN_MAX_SKILL_LV));
  // The cost stands in the row of the present level: going from 3 to 4 is paid by row 3. The
  // required form level is read from row 4, in OnClickUpLv.
  const uint32_t item = row->NeedItemID;
  if (m_materialItem != nullptr) {
    m_materialItem->RefreshDataByItemId(item, 0, 1);
    // Bound again on each refresh because another level may cost another item; the id is captured
    // by value, as the local is gone by the time of a click.
    m_materialItem->BindClickEvent([item](UILoopItemWidget&) { EquipItem::SimpleClickFunc(item, 0, true, 0, true); });
  }
  m_textMaterialName->SetText(GoodsName(item));
  // Kept for the click: holding 3 of 5 gives false, 5 of 5 true. The bag event reruns this, so the
  // flag follows the count shown.
  m_canUpLv = ActorHelper::GetItemNum(item) >= row->NeedItemCnt;
  m_textMaterialNum->SetText(HeldOfNeeded(item, row->NeedItemCnt));
}

void BianShenSkillUpLvUI::OnClickUpLv() {
  const BianShenInfo* form = Form();
  if (form == nullptr || !m_hasParam) return;
  const auto* next = BianShenConfigMgr::Instance().GetBianShenSkillLvUpConfig(
      m_param.m_skillLv + 1, m_param.m_bianShenType, m_param.m_skillPos);
  // The order decides which tip is shown, and the top level has to come first: there is no next
  // row to read a required level from, and a cost of 0 there would make m_canUpLv true.
  if (next == nullptr) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_STRONGTHEN_MAX_LEVEL);
  } else if (form->Level() < next->NeedBianShenLv) {
    UIManager::ShowTipMsg(G::R(TextDefine::ID_LABEL_BIANSHEN_UPLV_NEED_LEVEL, next->NeedBianShenLv));
  } else if (m_canUpLv) {
    BianShenNetMgr::Instance().BianShenSkillUpLvReq(m_bianShenType, m_param.m_skillPos);
  } else {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_FIREWORKS_ITEM_NOT_ENOUGH);
  }
}

}  // namespace LumoGame
