/*
 * Fills a battle shop window with the goods of one event and sends the purchases to the server.
 * Init turns the event's config row into cells, a click on a cell runs ItemOnClick, and SendBuy
 * sends the event id with the chosen index. The answers come back as UI events, so the choice is
 * kept in members between the click and the reply. Which goods are bought is kept in ShopDataMgr
 * by index, shared beyond this window; the last purchase and the home button clear that list
 * before closing.
 */
#include "GameLogic/combat/battleui/MysteriousLadyBossUI.h"

#include <any>

#include "Engine/scene/Node.h"
#include "Engine/tween/Tween.h"
#include "GameLogic/combat/battle/core/BattleEvents.h"
#include "GameLogic/combat/skilloffer/SkillItem.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/commonui/currency/CurrencyDisplayBlock.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

void MysteriousLadyBossUI::ScriptGenerator() {
  Bind(m_goContent, "m_goContent");
  Bind(m_goTopInfo, "m_goTopInfo");
  Bind(m_itemSkill, "m_goContent/m_hlayGrid/m_itemSkill");
  Bind(m_hlayGrid, "m_goContent/m_hlayGrid");
  Bind(m_textTitle, "m_goContent/m_textTitle");
  Bind(m_textChoose, "m_goContent/m_textChoose");
  OnClick("m_goContent/m_btnHomePage", &MysteriousLadyBossUI::OnClickHomePageBtn);
}

void MysteriousLadyBossUI::RegisterEvent() {
  AddUIEvent(IShopUI_Event::BuyGoldSuccessRes, &MysteriousLadyBossUI::BuyGoldSuccessRes);
  AddUIEvent(IShopUI_Event::BuyItemSuccessRes, &MysteriousLadyBossUI::BuyItemSuccessRes);
}

void MysteriousLadyBossUI::OnCreate() {
  // This node is the pattern that Init hands to AdjustIconNum for the cells, so it must not show
  // as a cell itself.
  m_itemSkill->SetActive(false);
  BattleEvents::BreakTouchMove();
  // Held from creation rather than from Init, so that Release in OnDestroy matches it even when
  // Init closes the window at once.
  m_pause.Acquire();
}

void MysteriousLadyBossUI::OnDestroy() { m_pause.Release(); }

void MysteriousLadyBossUI::Init(uint32_t /*gid*/, int32_t skillCnt, const std::vector<int32_t>& skillList) {
  // The list carries one event id here, not several skills. A count of 3 closes the window, and so
  // does a count of 1 with an empty list, which keeps skillList[0] below valid.
  if (skillCnt != 1 || skillList.empty()) {
    Close();
    return;
  }
  m_goContent->GetTransform().SetLocalScale({m_startScale, m_startScale, 1});
  KeepTween(
      engine::Tween::Scale(*m_goContent, {1, 1, 1}, m_animTime).SetEase(engine::Ease::OutQuad).SetUnscaled().Id());
  if (auto* bar = CreateWidgetByType<CurrencyDisplayBlock>(&m_goTopInfo->GetTransform(), true)) bar->NoClickCB();
  m_curLadyBossEventID = skillList[0];
  m_attrList.clear();
  if (const auto* row = BootyConfigMgr::Instance().GetMysteriousLadyBossConfig(m_curLadyBossEventID)) {
    for (const ResDef::ItemAttributeData& good : row->AttrItemData) {
      // Entries with id 0 are left out, so an index counts only the goods kept: ids 5, 0, 7 give
      // the last one index 1.
      if (good.GoodID != 0) m_attrList.push_back(good);
    }
  }
  // The loop below reads m_attrList[i] for each cell, so there must be no more cells than goods
  // after this call.
  AdjustIconNum(m_randomSkillItems, m_attrList.size(), &m_hlayGrid->GetTransform(), m_itemSkill);
  for (size_t i = 0; i < m_randomSkillItems.size(); ++i) {
    SkillItem& cell = *m_randomSkillItems[i];
    cell.RefrashData(m_attrList[i]);
    cell.SetHasBuy(static_cast<int32_t>(i));
    // ItemOnClick casts the cell's two parameters back to exactly these types. An index left as
    // size_t would fail the cast there and the click would do nothing.
    cell.BindClickEvent([this](SkillItem& item) { ItemOnClick(item); }, m_attrList[i], static_cast<int32_t>(i));
  }
}

void MysteriousLadyBossUI::ItemOnClick(SkillItem& cell) {
  const auto* good = std::any_cast<ResDef::ItemAttributeData>(&cell.EventParam1());
  const auto* index = std::any_cast<int32_t>(&cell.EventParam2());
  if (good == nullptr || index == nullptr) return;
  if (ShopDataMgr::Instance().CheckHasBuyByIndex(*index)) {
    UIManager::ShowErrTips(G::R(ResDef::TextDefine::ID_LABEL_HAS_BUY));
    return;
  }
  if (!ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(good->CurrencyType), good->CurrencyNum,
                                        true)) {
    return;
  }
  // SendBuy takes no arguments and reads the index from the member, so the choice is stored first.
  m_chooseBuyItemData = *good;
  m_chooseBuyItemIndex = *index;
  SendBuy();
}

void MysteriousLadyBossUI::SendBuy() {
  ShopNetMsgMgr::Instance().BuyItemReq(m_curLadyBossEventID, m_chooseBuyItemIndex);
}

// The gold the purchase lacked has been bought: the purchase goes on.
void MysteriousLadyBossUI::BuyGoldSuccessRes() {
  if (m_chooseBuyItemIndex >= 0) SendBuy();
}

void MysteriousLadyBossUI::BuyItemSuccessRes() {
  ShopDataMgr& shop = ShopDataMgr::Instance();
  if (!shop.CheckCanBuyByCount(m_attrList.size())) {
    shop.ClearHasBuyGoodIndexList();
    Close();
    return;
  }
  // Each cell is given its index again, not just the one bought, so all marks follow the shared
  // list.
  for (size_t i = 0; i < m_randomSkillItems.size(); ++i) m_randomSkillItems[i]->SetHasBuy(static_cast<int32_t>(i));
}

void MysteriousLadyBossUI::OnClickHomePageBtn() {
  // Bought goods are known by index alone, and the next event counts from 0 again; a list left
  // over would mark its goods as bought.
  ShopDataMgr::Instance().ClearHasBuyGoodIndexList();
  Close();
}

}  // namespace LumoGame
