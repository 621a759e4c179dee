/*
 * Draws the theme shop and turns a press on an entry into an exchange request. ThemeShopMainUI
 * copies the entries and score out of ThemeShopDataMgr, sets the list's row count from them, and
 * the list calls back UpdateTaskItem to fill each row. ThemeShopItem then draws one entry and,
 * when pressed, opens the count window, whose confirmed number goes to ThemeShopNetMgr. A data
 * push runs RefershUI again, which is how a new score and new counts reach the screen. A
 * one-second timer drives the countdown apart from all this.
 */
#include "GameLogic/activities/lottery/theme_shop/ThemeShopMainUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/lottery/theme_shop/ThemeShopDataMgr.h"
#include "GameLogic/activities/lottery/theme_shop/ThemeShopNetMgr.h"
#include "GameLogic/commerce/shop/ui/ShopBuyGoodsUI.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IBattleUI.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/events/IThemeShopUI.h"
#include "GameLogic/framework/ui/NotchBand.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr int32_t kThemeShopActivity = static_cast<int32_t>(ResDef::ActivityType::ACTIVITY_TYPE_THEME_EXCHANGE_MALL);
// Ids of the two pushed parameters whose values fill the tip text, in this order; one that was not
// pushed shows as 0.
constexpr uint32_t kTipParamA = 2;
constexpr uint32_t kTipParamB = 3;

}  // namespace

// ---- ThemeShopItem ----

void ThemeShopItem::ScriptGenerator() {
  Bind(m_itemAward, "m_itemAward");
  Bind(m_textLimit, "m_textLimit");
  Bind(m_textNeedScore, "m_textNeedScore");
  // The entry's own node carries the button, so a press anywhere on it that the icon does not take
  // leads to OnPress.
  if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) {
    OnClick(*button, {this, &ThemeShopItem::OnPress});
  }
}

// Runs again on the same object whenever its row is reused or redrawn, so each field is
// overwritten and nothing may be carried over from the entry shown before. OnPress and MaxExchange
// work from these copies, not from the data manager.
void ThemeShopItem::RefershUI(const net::CSThemeExchangeMallEntry& entry, uint32_t score) {
  m_ThemeExchangeMall = entry;
  m_exchangeId = entry.ExchangeID;
  m_maxBuyCount = entry.LimitBuyCnt;
  m_needScore = entry.Price;
  m_allScore = score;
  const auto* made = ThemeShopDataMgr::Instance().GetThemeExchangeDataById(m_exchangeId);
  // The server sends no record for some entries; these count as 0 exchanges made.
  m_buyCount = made == nullptr ? 0 : made->Count;
  m_textNeedScore->SetText(G::R(TextDefine::ID_LABEL_THEME_SHOP_NEED_SCORE, m_needScore));
  m_textLimit->SetText(G::R(TextDefine::ID_LABEL_THEME_SHOP_LIMIT_BUY, m_buyCount, m_maxBuyCount));
  // Created once and then kept, because a reused row would otherwise gain another reward widget at
  // each refresh.
  if (m_reward == nullptr) m_reward = CreateWidget<RewardItemNew>(m_itemAward, true);
  if (m_reward == nullptr || entry.BootyList.AwardItem.empty()) return;
  m_reward->InitItem(&entry.BootyList.AwardItem.front(), false);
  if (engine::ui::Button* icon = m_reward->DefaultButton()) {
    // Listeners left by an earlier refresh must go first, or one tap would run the handler once
    // per refresh so far.
    icon->OnClick().RemoveAllListeners();
    OnClick(*icon, {this, [this] {
                      if (const BootyBaseShowData* data = m_reward->ShowData()) {
                        RewardItemEquip::SimpleClickBootyFunc(*data);
                      }
                    }});
  }
}

uint32_t ThemeShopItem::MaxExchange() const {
  // The subtraction is unsigned: with a limit of 2 and a count of 3 it would wrap to a huge
  // number, so that case gives 0.
  const uint32_t left = m_maxBuyCount > m_buyCount ? m_maxBuyCount - m_buyCount : 0;
  const uint32_t affordable = m_needScore == 0 ? 0 : m_allScore / m_needScore;
  // With limit 5, count 2, score 70 and price 30, the limit leaves 3 and the score pays for 2, so
  // the result is 2. A price of 0 gives 0 instead of a division by zero.
  return std::min(left, affordable);
}

// A reached limit still opens the count window, at 0: the server answers every request.
void ThemeShopItem::OnPress() {
  if (m_allScore < m_needScore) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_THEME_SHOP_NOT_ENOUGH_SCORE);
    return;
  }
  if (m_ThemeExchangeMall.BootyList.AwardItem.empty()) return;
  const net::CSBootyAwardItem item = m_ThemeExchangeMall.BootyList.AwardItem.front();
  // Worked out at the press, since the window opens asynchronously and a push may redraw this
  // entry meanwhile.
  const auto most = static_cast<int32_t>(MaxExchange());
  UISys::Mgr().ShowWindowAsync<ShopBuyNewGoodsUI>(
      [item, most, self = lumo::Ref<ThemeShopItem>(this)](ShopBuyNewGoodsUI* window) {
        if (window == nullptr) return;
        const uint32_t id = self ? self->m_exchangeId : 0;
        window->InitAwardUI(item, item.AwardItemCnt, most,
                            [id](int32_t count) { ThemeShopNetMgr::Instance().ThemeExchangeReq(id, count); });
      });
}

// ---- ThemeShopItemGroup ----

void ThemeShopItemGroup::BindMemberProperty() {
  // Array order is the order on screen: UpdateTaskItem puts the row's k-th entry into slot k and
  // skips a slot that could not be created.
  m_shopItemLst[0] = CreateWidget<ThemeShopItem>("Group/m_itemShop1");
  m_shopItemLst[1] = CreateWidget<ThemeShopItem>("Group/m_itemShop2");
  m_shopItemLst[2] = CreateWidget<ThemeShopItem>("Group/m_itemShop3");
  Bind(m_goEntity, "Group/m_goEntity");
}

// ---- ThemeShopMainUI ----

void ThemeShopMainUI::ScriptGenerator() {
  Bind(m_rectContainer, "m_rectContainer");
  Bind(m_goNotchTop, "m_goNotchTop");
  Bind(m_textAllScore, "m_rectContainer/Top/ScoreBG/m_textAllScore");
  Bind(m_textTip, "m_rectContainer/Top/m_textTip");
  Bind(m_textTimer, "m_rectContainer/Bottom/m_textTimer");
  Bind(m_itemGroup, "m_rectContainer/m_goScrollView/Viewport/Content/m_itemGroup");
  // This node is only the pattern that rows are created from, so it stays hidden; UpdateTaskItem
  // activates each row it creates.
  m_itemGroup->SetActive(false);
  OnClick("m_rectContainer/Top/m_btnClose", &ThemeShopMainUI::Close);
  OnClick("m_rectContainer/Top/m_btnTips", &ThemeShopMainUI::OnClickTips);
  OnClick("m_rectContainer/Bottom/m_btnTopUp", &ThemeShopMainUI::OnClickTopUp);
}

void ThemeShopMainUI::RegisterEvent() {
  AddUIEvent(IThemeShopUI_Event::UpdateThemeShopData, &ThemeShopMainUI::RefershUI);
}

void ThemeShopMainUI::OnCreate() {
  FitNotchBand(*m_goNotchTop, *m_rectContainer);
  m_loopListViewWidget = CreateWidget<UILoopListViewWidget<ThemeShopItemGroup>>("m_rectContainer/m_goScrollView");
  if (m_loopListViewWidget != nullptr && m_loopListViewWidget->LoopRectView() != nullptr) {
    // The list starts with 0 rows and its callback in place. RefershUI below sets the real count,
    // so it has to come after this call.
    m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &ThemeShopMainUI::UpdateTaskItem});
  }
  // Read before the first RefreshTime. Without an activity entry the end time stays 0 and the
  // countdown shows zero.
  if (const auto* entry = ActivityDataMgr::Instance().GetActivityEntry(kThemeShopActivity)) {
    m_endTime = entry->EndTime;
  }
  GameTimerMgr::Instance().DestroyTimer(m_activityTimer);
  // Called once by hand so the text is right at opening, not a second later when the timer first
  // fires.
  RefreshTime();
  RefershUI();
  GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_activityTimer, "ThemeShopMainUI", 1,
                                                  {this, &ThemeShopMainUI::RefreshTime});
}

// The timer calls back into this window, so it must not outlive it.
void ThemeShopMainUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_activityTimer); }

void ThemeShopMainUI::RefreshTime() {
  // Both sides are 64-bit signed, so a passed end gives a negative number that is raised to 0: end
  // 1000 at time 1005 gives -5, shown as 0.
  const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(m_endTime) - TimeUtil::GetServerSeconds());
  m_textTimer->SetText(
      TimeUtil::GetFormatTime(static_cast<double>(left), FormatTimeType::ChineseDayHourMinSecType, " : "));
}

void ThemeShopMainUI::RefershUI() {
  auto& data = ThemeShopDataMgr::Instance();
  // The entries and score must be stored before the list calls below, because UpdateTaskItem reads
  // both while filling rows.
  m_ThemeCfgLst = data.ThemeExchangeMallCfgLst();
  m_allScore = data.Score();
  m_textTip->SetText(G::R(TextDefine::ID_LABEL_THEME_SHOP_TIPS, data.GetThemeExchangeParamCfgById(kTipParamA),
                          data.GetThemeExchangeParamCfgById(kTipParamB)));
  m_textAllScore->SetText(G::R(TextDefine::ID_LABEL_THEME_SHOP_ALL_SCORE, m_allScore));
  if (m_loopListViewWidget == nullptr || m_loopListViewWidget->LoopRectView() == nullptr) return;
  m_loopListViewWidget->LoopRectView()->SetListItemCount(static_cast<int>(RowCount()), false);
  // After an exchange the number of rows is usually the same, yet the counts and score on the
  // visible rows have changed, so these are redrawn explicitly.
  m_loopListViewWidget->LoopRectView()->RefreshAllShownItem();
}

// Row `index` shows entries 3 x index to 3 x index + 2; the filler takes the place of a missing one.
engine::Node* ThemeShopMainUI::UpdateTaskItem(engine::ui::LoopListView&, int index) {
  // With 6 entries, rows 0 and 1 exist; index 2 gives 2 x 3 = 6, which is past the end, and
  // returns null.
  if (index < 0 || static_cast<size_t>(index) * kRowSize >= m_ThemeCfgLst.size()) return nullptr;
  ThemeShopItemGroup* row = m_loopListViewWidget->CreateItem(*m_itemGroup);
  if (row == nullptr) return nullptr;
  row->UpdateItem(index);
  row->gameObject()->SetActive(true);
  for (size_t k = 0; k < kRowSize; ++k) {
    ThemeShopItem* slot = row->ShopItemLst()[k];
    const size_t i = static_cast<size_t>(index) * kRowSize + k;
    if (slot == nullptr) continue;
    if (i < m_ThemeCfgLst.size()) {
      // Slots fill from the left, so the last slot decides the filler. With 4 entries, row 1 shows
      // entry 3 in slot 0 and hides the filler, then slots 1 and 2 are hidden and the filler comes
      // back.
      row->GetEntityLayerGo()->SetActive(false);
      slot->gameObject()->SetActive(true);
      slot->RefershUI(m_ThemeCfgLst[i], m_allScore);
    } else {
      slot->gameObject()->SetActive(false);
      row->GetEntityLayerGo()->SetActive(true);
    }
  }
  return row->gameObject();
}

ThemeShopItemGroup* ThemeShopMainUI::Row(int32_t index) const {
  if (m_loopListViewWidget == nullptr) return nullptr;
  for (ThemeShopItemGroup* row : m_loopListViewWidget->GetItemList()) {
    // The index alone is not enough, as a row that is not in use can still hold an old one; it
    // must also be active.
    if (row->Index() == index && row->gameObject()->ActiveSelf()) return row;
  }
  return nullptr;
}

void ThemeShopMainUI::OnClickTips() {
  GameEvent::Get<IBattleUI>()->ShowRuleUI(G::R(TextDefine::ID_LABEL_THEME_SHOP_RULE_TIPS));
}

void ThemeShopMainUI::OnClickTopUp() { GameEvent::Get<IShopUI>()->ShowQuickBuyUI(); }

}  // namespace LumoGame
