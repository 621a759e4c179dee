/*
 * Fills the goods cells, the shelves behind them and the held counts of the price items, and runs
 * the window that confirms a quick task completion. InitConfigAndData builds the three lists from
 * config at creation; afterwards RefreshData only updates counts, button states and red points.
 * That refresh is bound to two events, because a cell depends both on the exchanges already made
 * and on the items held. A click opens a count window whose callback sends the exchange request,
 * and the cell changes only at a later refresh.
 */
#include "GameLogic/activities/lottery/threeday/ThreeDayActExchangePage.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayActTaskPage.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayNetMgr.h"
#include "GameLogic/commerce/shop/ui/ShopBuyGoodsUI.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IThreeDayActUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Has to match the number of goods the layout puts in one row, or shelves and goods no longer line
// up.
constexpr size_t kGoodsPerShelf = 3;

}  // namespace

// ---- ThreeDayActExchangeGoodsItem ----

void ThreeDayActExchangeGoodsItem::ScriptGenerator() {
  Bind(m_textLimit, "BG/Image/m_textLimit");
  Bind(m_itemReward, "m_itemReward");
  Bind(m_textGoodsName, "m_textGoodsName");
  Bind(m_btnGetImg, "m_btnGet");
  Bind(m_goCanBuy, "m_btnGet/m_goCanBuy");
  Bind(m_imgGoodsImg, "m_btnGet/m_goCanBuy/m_imgGoodsImg");
  Bind(m_textGoodsPrice, "m_btnGet/m_goCanBuy/m_textGoodsPrice");
  Bind(m_itemRed, "m_btnGet/m_goCanBuy/m_itemRed");
  Bind(m_goCanNotBuy, "m_btnGet/m_goCanNotBuy");
  OnClick("m_btnGet", &ThreeDayActExchangeGoodsItem::OnClickGetBtn);
}

void ThreeDayActExchangeGoodsItem::BindMemberProperty() { m_reward = CreateWidget<RewardItemEx>(m_itemReward, true); }

void ThreeDayActExchangeGoodsItem::OnCreate() {
  // A new cell looks sold out until its first RefreshData, in step with m_canBuyCnt starting at 0.
  m_goCanBuy->SetActive(false);
  m_itemRed->SetActive(false);
  m_goCanNotBuy->SetActive(true);
}

void ThreeDayActExchangeGoodsItem::RefreshConfig(const ThreeDayActExchangeGoodsInfo& info) {
  // Stored before the reward check, so RefreshData still works for goods without a reward.
  m_info = info;
  const auto reward = info.GetReward();
  if (!reward) return;
  if (m_reward != nullptr) {
    m_reward->InitItem(&*reward, false);
    m_reward->SetDefalutCB(*reward);
  }
  m_textGoodsName->SetText(BootyHelper::GetBaseShowData(*reward).ItemName);
  m_textLimit->SetText(G::R(TextDefine::ID_LABEL_THREEDAY_LIMIT_EXCHANGE, 0, info.GetLimitCnt()));
  const std::string icon = info.GetIconName();
  if (!icon.empty()) UICommonCfg::SetSprite(*m_imgGoodsImg, icon);
  m_textGoodsPrice->SetText(std::to_string(info.GetPrice()));
}

void ThreeDayActExchangeGoodsItem::RefreshData() {
  if (!m_info) return;
  m_itemRed->SetActive(false);
  // With a limit of 5 and 3 units exchanged, 2 are left. With 6 exchanged the result is -1, which
  // takes the sold-out branch and becomes 0 before it reaches the text and m_canBuyCnt.
  int32_t left = m_info->GetLimitCnt() - ThreeDayData().GetExchangeCntByDangWei(m_info->GetDangWei());
  if (left < 1) {
    // The flag remembers the state of the image, so SetGray is called only on a change and not at
    // each refresh.
    if (!m_isGetImgGray) UISpriteHelper::SetGray(*m_btnGetImg, true);
    m_isGetImgGray = true;
    m_goCanBuy->SetActive(false);
    m_goCanNotBuy->SetActive(true);
    left = 0;
  } else {
    if (m_isGetImgGray) UISpriteHelper::SetGray(*m_btnGetImg, false);
    m_isGetImgGray = false;
    m_goCanBuy->SetActive(true);
    m_goCanNotBuy->SetActive(false);
    const PlayerData* player = CurPlayerData();
    const int32_t need = m_info->GetNeedItemID();
    // The id is tested before the cast, because a negative one would turn into a huge unsigned id.
    // No player, or an id of 0 or less, counts as 0 held.
    const int64_t held = player == nullptr || need <= 0 ? 0 : player->GetItemNum(static_cast<uint32_t>(need));
    // Lights when at least one unit can be paid for: at a price of 10, holding 10 is enough and 9
    // is not.
    m_itemRed->SetActive(held >= m_info->GetPrice());
  }
  m_canBuyCnt = left;
  m_textLimit->SetText(G::R(TextDefine::ID_LABEL_THREEDAY_LIMIT_EXCHANGE, left, m_info->GetLimitCnt()));
}

// The count window offers at most the units left; the server checks the price items.
void ThreeDayActExchangeGoodsItem::OnClickGetBtn() {
  // Tested before the info, so a cell that has not been refreshed yet also answers with the limit
  // tip.
  if (m_canBuyCnt < 1) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_THREEDAY_LIMIT);
    return;
  }
  if (!m_info) return;
  // Copies, because the window arrives later and the cell may have been refreshed or destroyed by
  // then.
  const ThreeDayActExchangeGoodsInfo info = *m_info;
  const int32_t left = m_canBuyCnt;
  UISys::Mgr().ShowWindowAsync<ShopBuyNewGoodsUI>([info, left](ShopBuyNewGoodsUI* window) {
    const auto reward = info.GetReward();
    if (window == nullptr || !reward) return;
    const int32_t dangWei = info.GetDangWei();
    window->InitAwardUI(*reward, left, left, [dangWei](int32_t count) {
      ThreeDayNetMgr::Instance().ThreeDayActExchangeReq(dangWei, count);
    });
    window->SetItemPiceCost(info.GetNeedItemID(), info.GetPrice(), 1, false);
  });
}

// ---- ThreeDayActExchangePage ----

void ThreeDayActExchangePage::ScriptGenerator() {
  Bind(m_rectBarContent, "m_scrollContent/Viewport/Content/m_rectBarContent");
  Bind(m_itemBar, "m_scrollContent/Viewport/Content/m_rectBarContent/m_itemBar");
  Bind(m_rectGoodsContent, "m_scrollContent/Viewport/Content/m_rectGoodsContent");
  Bind(m_itemGoods, "m_scrollContent/Viewport/Content/m_rectGoodsContent/m_itemGoods");
  Bind(m_tfShowItemNumContent, "m_scrollItem/Viewport/m_tfShowItemNumContent");
  Bind(m_itemItemNum, "m_scrollItem/Viewport/m_tfShowItemNumContent/m_itemItemNum");
}

void ThreeDayActExchangePage::RegisterEvent() {
  AddUIEvent(IThreeDayActUI_Event::OnThreeDayActDataUpdate, &ThreeDayActExchangePage::RefreshData);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &ThreeDayActExchangePage::RefreshData);
}

void ThreeDayActExchangePage::OnCreate() {
  m_itemGoods->SetActive(false);
  m_itemBar->SetActive(false);
  InitConfigAndData();
}

void ThreeDayActExchangePage::InitConfigAndData() {
  auto list = ThreeDayData().GetExchangeGoodsInfoList();
  if (!list) return;
  // Sorted before the cells are filled, since they take entries by index. A pair counts as ordered
  // only if CompareTo agrees both ways; otherwise it keeps its config order.
  std::stable_sort(list->begin(), list->end(),
                   [](const auto& a, const auto& b) { return a.CompareTo(b) < 0 && b.CompareTo(a) > 0; });
  FillList(m_goodsItemList, list->size(), &m_rectGoodsContent->GetTransform(), m_itemGoods,
           [&](ThreeDayActExchangeGoodsItem& cell, size_t i) {
             cell.RefreshConfig((*list)[i]);
             // Must follow RefreshConfig, as it returns at once while the cell has no info.
             // Without this call the cell would keep its sold-out look until one of the bound
             // events arrived.
             cell.RefreshData();
           });
  // Rounds up so that a partly filled last row gets a shelf too: 6 goods give 8 / 3 = 2, 7 give 9
  // / 3 = 3, and none give 2 / 3 = 0.
  const size_t shelves = (list->size() + kGoodsPerShelf - 1) / kGoodsPerShelf;
  AdjustIconNum(m_barItemList, shelves, &m_rectBarContent->GetTransform(), m_itemBar);
  // Lays the goods out at once instead of waiting for the next layout pass.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_rectGoodsContent));
  const std::vector<int32_t> items = ThreeDayData().GetShopConnectNeedItemIDList();
  // InitItem also sets the count of its cell, so no separate refresh is needed here.
  FillList(m_connectShowNumItem, items.size(), &m_tfShowItemNumContent->GetTransform(), m_itemItemNum,
           [&](ThreeDayConnectShowNumItem& cell, size_t i) { cell.InitItem(items[i]); });
}

void ThreeDayActExchangePage::RefreshData() {
  for (ThreeDayActExchangeGoodsItem* cell : m_goodsItemList) cell->RefreshData();
  for (ThreeDayConnectShowNumItem* cell : m_connectShowNumItem) cell->RefreshData();
}

// ---- ThreeDayTaskQuickReachUI ----

void ThreeDayTaskQuickReachUI::ScriptGenerator() {
  Bind(m_textTaskDesc, "Bg/Nomal/m_textTaskDesc");
  OnClick("Bg/m_btnClose", &ThreeDayTaskQuickReachUI::Close);
  OnClick("Bg/m_btnSure", &ThreeDayTaskQuickReachUI::OnClickSureBtn);
  OnClick("Bg/m_btnCancel", &ThreeDayTaskQuickReachUI::Close);
}

void ThreeDayTaskQuickReachUI::Init(const ThreeDayActTaskConfigInfo& info) {
  m_info = info;
  // Count and currency name are joined with nothing between them: a count of 50 gives 50 followed
  // directly by the name.
  const std::string cost = lumo::Format("{0}{1}", info.GetQuickReachCurrencyCnt(),
                                        UICommonCfg::GetCurrencyName(info.GetQuickReachCurrencyType()));
  m_textTaskDesc->SetText(G::R(TextDefine::ID_LABEL_THREEDAY_QUICK_REACH_DESC, cost));
}

// The server checks the currency.
void ThreeDayTaskQuickReachUI::OnClickSureBtn() {
  // Until Init has run there is no task to send, and the button does nothing.
  if (!m_info) return;
  ThreeDayNetMgr::Instance().ThreeDayActQuickCompleteReq(m_info->GetTaskID());
  Close();
}

}  // namespace LumoGame
