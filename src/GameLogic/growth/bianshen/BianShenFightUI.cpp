/*
 * Draws the fight slots from the role's fight list and sends the requests to fill or empty the
 * picked one. A click travels from the slot through its stored callback to OnSelect, which records
 * the choice and redraws every slot through Refresh. The equip and take-off buttons change nothing
 * locally: the new state shows once the fight data event arrives. Slot indices start at 0 here,
 * while the rows of the slot table start at 1.
 */
#include "GameLogic/growth/bianshen/BianShenFightUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IBianShenUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/growth/bianshen/BianShenConfigMgr.h"
#include "GameLogic/growth/bianshen/BianShenData.h"
#include "GameLogic/growth/bianshen/BianShenNetMgr.h"

namespace LumoGame {

using ResDef::TextDefine;

// ---- BianShenFightItem ----

void BianShenFightUI::BianShenFightItem::ScriptGenerator() {
  Bind(m_imgBg, "m_imgBg");
  Bind(m_goFight, "m_goFight");
  Bind(m_imgBianShenIcon, "m_goFight/m_imgBianShenIcon");
  Bind(m_goNotFight, "m_goNotFight");
  Bind(m_goLock, "m_goLock");
  Bind(m_goSelect, "m_goSelect");
  Bind(m_textUnlockTip, "m_textUnlockTip");
  OnClick("m_btnClick", &BianShenFightItem::OnClickSlot);
}

// The three states exclude each other, so each call sets all three nodes; a slot redrawn in a new
// state would otherwise keep showing the old one.
void BianShenFightUI::BianShenFightItem::ShowNodes(bool fight, bool notFight, bool lock) {
  m_goFight->SetActive(fight);
  m_goNotFight->SetActive(notFight);
  m_goLock->SetActive(lock);
}

// Each slot asks only of its own row whether the role's level opens it.
void BianShenFightUI::BianShenFightItem::Init(int32_t bianShenType, int32_t index, int32_t selectIndex,
                                              int32_t slotCount, Action action) {
  m_BianShenId = bianShenType;
  m_index = index;
  m_action = std::move(action);
  // The initial selection of -1 matches no slot, so nothing is highlighted until the first click.
  m_goSelect->SetActive(selectIndex < slotCount && index == selectIndex);
  // Slots are drawn again on each refresh, so the normal frame is restored before the early
  // returns; one that was locked would otherwise keep the locked frame.
  UICommonCfg::SetSprite(*m_imgBg, "bs_frame_001");
  BianShenConfigMgr& cfg = BianShenConfigMgr::Instance();
  // A type with a base row fills the slot and returns before the level test, so a form in the
  // fight list shows even where the role's level is too low for the slot.
  if (const auto* base = cfg.GetBianShenBaseConfig(static_cast<uint32_t>(bianShenType))) {
    ShowNodes(true, false, false);
    UICommonCfg::SetSprite(*m_imgBianShenIcon, base->FightIcon);
    return;
  }
  const ResDef::BianShenFightConfig* row = cfg.GetBianShenFightConfig(static_cast<uint32_t>(index + 1));
  const uint32_t needed = row == nullptr ? 0 : row->PlayerLevel;
  const PlayerData* player = CurPlayerData();
  const uint32_t level = player == nullptr ? 0 : player->Level();
  // A slot without a row stays locked at any level, and its tip then shows 0.
  if (row != nullptr && level >= needed) {
    ShowNodes(false, true, false);
    return;
  }
  ShowNodes(false, false, true);
  m_textUnlockTip->GetNode().SetActive(true);
  m_textUnlockTip->SetText(G::R(TextDefine::ID_LABEL_BIANSHEN_NOT_UNLOCK, needed));
  UICommonCfg::SetSprite(*m_imgBg, "bs_frame_002");
}

void BianShenFightUI::BianShenFightItem::OnClickSlot() {
  // Calling an empty std::function throws, so a click before Init has set the callback is ignored.
  if (m_action) m_action(m_BianShenId, m_index);
}

// ---- BianShenFightUI ----

BianShenFightUI::BianShenFightUI() : m_maxFightCount(BianShenInfo::MaxFightBianShenCnt()) {}

void BianShenFightUI::ScriptGenerator() {
  OnClick("m_btnClose", &BianShenFightUI::Close);
  OnClick("m_btnEquip", &BianShenFightUI::OnEquip);
  OnClick("m_btnUnwear", &BianShenFightUI::OnUnwear);
  Bind(m_imgUnwear, "m_btnUnwear");
  Bind(m_rectBianShenItem, "m_rectBianShenItem");
  Bind(m_itemBianShen, "m_itemBianShen");
}

void BianShenFightUI::RegisterEvent() {
  AddUIEvent(IBianShenUI_Event::UpdateBianShenFightData, &BianShenFightUI::OnFightData);
}

void BianShenFightUI::OnCreate() {
  // The item node serves as the template for the slots and is not one of them, so it stays hidden.
  m_itemBianShen->SetActive(false);
  Refresh();
}

void BianShenFightUI::Init(uint32_t bianShenType, bool /*isWear*/) {
  // This is the form OnEquip will send, separate from m_selectBianShenId, which is the form in the
  // picked slot.
  m_BianShenId = static_cast<int32_t>(bianShenType);
  Refresh();
}

void BianShenFightUI::Refresh() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  const std::vector<uint32_t>& fight = player->BianShenData().BianShenFightList();
  m_fightCount = static_cast<int32_t>(fight.size());
  // A negative maximum must become 0 before the cast, or it would ask for an enormous number of
  // slots.
  AdjustIconNum(fightItemList, static_cast<size_t>(std::max(m_maxFightCount, 0)), &m_rectBianShenItem->GetTransform(),
                m_itemBianShen);
  for (size_t i = 0; i < fightItemList.size(); ++i) {
    // Slots past the end of the fight list get type 0: with 4 slots and a list of 7 and 3, the
    // types are 7, 3, 0, 0.
    const auto type = static_cast<int32_t>(i < fight.size() ? fight[i] : 0);
    fightItemList[i]->Init(type, static_cast<int32_t>(i), m_selectIndex, m_maxFightCount,
                           [this](int32_t bianShenType, int32_t index) { OnSelect(bianShenType, index); });
  }
  // Grey unless the picked slot lies within the fight list: with 2 entries, only indices 0 and 1
  // give the normal look. OnUnwear tests the same range itself.
  UISpriteHelper::SetGray(*m_imgUnwear, m_selectIndex < 0 || m_selectIndex >= m_fightCount);
}

void BianShenFightUI::OnSelect(int32_t bianShenType, int32_t index) {
  // Both values are stored before the redraw, since Refresh passes the index on to the slots for
  // the highlight.
  m_selectIndex = index;
  m_selectBianShenId = bianShenType;
  Refresh();
}

void BianShenFightUI::OnEquip() {
  if (m_selectIndex < 0) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_BIANSHEN_SELECT_POS);
    return;
  }
  BianShenNetMgr::Instance().WearBianShenReq(static_cast<uint32_t>(m_BianShenId), static_cast<uint32_t>(m_selectIndex));
}

void BianShenFightUI::OnUnwear() {
  if (m_selectIndex < 0) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_BIANSHEN_SELECT_UNWEAR_POS);
    return;
  }
  // A picked slot beyond the fight list holds no form, so the click ends without a request or a
  // message.
  if (m_selectIndex < m_fightCount) {
    BianShenNetMgr::Instance().UnWearBianShenReq(static_cast<uint32_t>(m_selectBianShenId));
  }
}

void BianShenFightUI::OnFightData() {
  Refresh();
  Close();
}

}  // namespace LumoGame
