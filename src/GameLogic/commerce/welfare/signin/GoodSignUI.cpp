/*
 * Draws the card window with its day cells and the window for choosing a box, both from the state
 * held in WelfareDataMgr. GoodSignUI hands each configured day to a cell, which works out its
 * flags first, then its frames, then its icon, because the later steps read what the earlier ones
 * set. An optional day's click records the day in the shared data and asks for the choice window;
 * confirming there sends the choice to the server and broadcasts it, and the cells read the shared
 * data again. Claims and purchases are only requests: the card window redraws when a card or shop
 * change event arrives.
 */
#include "GameLogic/commerce/welfare/signin/GoodSignUI.h"
#include "GameLogic/framework/config/LocalizationManager.h"

#include <algorithm>

#include "Engine/animation/Animator.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IGoodSignUI.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/growth/equipment/EquipItem.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

WelfareDataMgr& CardData() { return WelfareDataMgr::Instance(); }

// An ID of 0 takes the first box, whatever its own ID; any other value takes the first box with
// that ID. Only that box's first reward is returned, or null if the box is empty or not found. The
// pointer leads into cfg, so it must not outlive it.
const net::CSBootyAwardItem* FirstBoxAward(const net::CSLuckyWeekCardCfgEntry& cfg, uint32_t bootyId) {
  for (const auto& box : cfg.BootyData) {
    if (bootyId != 0 && box.BootyID != bootyId) continue;
    return box.BootyList.AwardItem.empty() ? nullptr : &box.BootyList.AwardItem.front();
  }
  return nullptr;
}

}  // namespace

// ---- GoodSignItem ----

void GoodSignItem::ScriptGenerator() {
  Bind(m_btnGet, "Layout/m_btnGet");
  Bind(m_tfItemRoot, "Layout/ItemLayout/m_tfItemRoot");
  Bind(m_goSelect, "Layout/ItemLayout/m_goSelect");
  Bind(m_goHighlight, "Layout/ItemLayout/m_goHighlight");
  Bind(m_goText, "Layout/m_goText");
  OnClick("Layout/m_btnGet", [this] { OnClickGetBtn(); });
}

void GoodSignItem::BindMemberProperty() {
  // RefreshUI looks this component up to switch clicks on and off, and skips that step when it is
  // absent, so it is added here once.
  Require("Layout/ItemLayout").GetOrAddComponent<engine::ui::CanvasGroup>();
  Bind(m_goRedPoint, "Layout/ItemLayout/m_goRedPoint");
  UIEffectGo* effect =
      UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_goRedPoint->GetTransform());
  if (UIEffectHelper::IsAlive(effect)) AddUIEffect(effect);
}

void GoodSignItem::OnCreate() {
  m_goSelect->SetActive(false);
  m_goHighlight->SetActive(false);
  m_btnGet->SetActive(false);
}

// The entry is copied, so later clicks and events do not depend on the caller's list. The three
// steps are virtual and must keep this order: RefreshUI reads the flags from UpdateState, and in
// the derived cell UpdateEquipItem has the last word on which nodes are visible.
void GoodSignItem::InitItem(const net::CSLuckyWeekCardCfgEntry& cfg) {
  m_cfg = cfg;
  m_isOptional = cfg.IsOptional == 1;
  UpdateState(*m_cfg);
  RefreshUI();
  UpdateEquipItem();
}

void GoodSignItem::OnClickGetBtn() {
  // An optional day does nothing here; the derived cell opens the box choice for it.
  if (m_cfg && !m_isOptional) WelfareNetMgr::Instance().LuckyWeekCardAwardReq(m_cfg->Day);
}

void GoodSignItem::UpdateState(const net::CSLuckyWeekCardCfgEntry& cfg) {
  m_canGet = CardData().CheckLuckyWeekCardCanTakeAward(cfg.Day);
  m_isGet = CardData().CheckLuckyWeekCardHasTaked(cfg.Day);
  // Only the card's current day counts as selected here; the derived cell widens this to the days
  // already reached.
  m_isSelect = CardData().LuckyWeekCardNowDay == cfg.Day;
}

void GoodSignItem::RefreshUI() {
  // Both frames need the selected flag: one marks a taken day, the other a claimable one.
  m_goSelect->SetActive(m_isGet && m_isSelect);
  m_goHighlight->SetActive(m_canGet && m_isSelect);
  // A claimable cell lets the click through to the get button; otherwise the icon answers with its tip.
  if (auto* group = Require("Layout/ItemLayout").GetComponent<engine::ui::CanvasGroup>()) {
    group->SetBlocksRaycasts(!m_canGet);
  }
  m_btnGet->SetActive(true);
  m_goRedPoint->SetActive(m_canGet && !m_isGet);
}

void GoodSignItem::UpdateEquipItem() {
  if (!m_cfg) return;
  // The icon widget is made once and reused by later refreshes, so the click handler is bound a
  // single time.
  if (m_equipItem == nullptr) {
    m_equipItem = CreateWidgetByType<EquipItem>(&m_tfItemRoot->GetTransform(), true);
    if (m_equipItem == nullptr) return;
    m_equipItem->BindClickEvent([this](UILoopItemWidget&) { OnClickIcon(); });
  }
  const uint32_t picked = CardData().GetLuckyWeekCardDayBootyID(m_cfg->Day);
  const net::CSBootyAwardItem* award = nullptr;
  // A picked box wins. Without one, a fixed day falls back to its first box, while an optional day
  // leaves the award null and the icon keeps its previous content.
  if (picked != 0) {
    award = FirstBoxAward(*m_cfg, picked);
  } else if (!m_isOptional) {
    award = FirstBoxAward(*m_cfg, 0);
  }
  if (award != nullptr) m_equipItem->RefreshData(award);
  UISpriteHelper::SetGray(*m_equipItem->gameObject(), m_isGet);
}

void GoodSignItem::OnClickIcon() {
  if (!m_cfg) return;
  // A day for which the manager has no award shows no tip.
  if (const net::CSBootyAwardItem* award = CardData().GetLuckyWeekCardAwardItem(m_cfg->Day)) {
    RewardItemEquip::ClickItemFunc(nullptr, award);
  }
}

// ---- GoodSignItemEx ----

void GoodSignItemEx::BindMemberProperty() {
  GoodSignItem::BindMemberProperty();
  // The base cell leaves this pointer null, and the overrides below use it without a check, so it
  // has to be bound before InitItem runs.
  Bind(m_goItemLayout, "Layout/ItemLayout");
}

void GoodSignItemEx::RegisterEvent() {
  AddUIEvent(IGoodSignUI_Event::SendSelectGoodToRefresh, &GoodSignItemEx::RefreshSelectItem);
}

void GoodSignItemEx::UpdateState(const net::CSLuckyWeekCardCfgEntry& cfg) {
  auto& data = CardData();
  GoodsID = data.GetLuckyWeekCardDayBootyID(cfg.Day);
  m_hasChooseBooty = GoodsID != 0;
  m_canGet = data.CheckLuckyWeekCardCanTakeAward(cfg.Day);
  m_isGet = data.CheckLuckyWeekCardHasTaked(cfg.Day);
  // Once the card is bought, each day up to the current one is selected: on day 3, the cells for
  // days 1 to 3 are and those for days 4 to 7 are not. Before the purchase none is.
  m_isSelect = data.LuckyWeekCardNowDay >= cfg.Day && data.LuckyWeekCardIsBuy;
  m_isSelectItem = GoodsID != 0;
}

void GoodSignItemEx::RefreshUI() {
  GoodSignItem::RefreshUI();
  // This hides the icon of a day with no picked box, even a fixed one. UpdateEquipItem shows a
  // fixed day's icon again, so it must run after this method.
  m_goItemLayout->SetActive(m_isSelectItem);
}

void GoodSignItemEx::UpdateEquipItem() {
  GoodSignItem::UpdateEquipItem();
  if (!m_cfg) return;
  // A fixed day with a reward in its first box always shows its icon and never the hint. The rest
  // show the icon if a box is picked and the hint if not.
  if (!m_isOptional && FirstBoxAward(*m_cfg, 0) != nullptr) {
    m_goItemLayout->SetActive(true);
    m_goText->SetActive(false);
    return;
  }
  m_goItemLayout->SetActive(m_hasChooseBooty);
  m_goText->SetActive(!m_hasChooseBooty);
}

// A fixed, claimable or taken day claims (the server refuses a taken one); an optional day not yet claimable opens
// its box choice.
void GoodSignItemEx::OnClickGetBtn() {
  if (!m_cfg) return;
  if (!m_isOptional || m_canGet || m_isGet) {
    WelfareNetMgr::Instance().LuckyWeekCardAwardReq(m_cfg->Day);
    return;
  }
  // Recorded before the event is raised, so that whatever answers the event can already read which
  // day is being chosen for.
  CardData().LuckyWeekCardChangeDay = m_cfg->Day;
  GameEvent::Get<IGoodSignUI>()->ShowGoodSignSelectUI(GoodsID);
}

// The broadcast reaches each cell, not just the one whose box changed. UpdateState therefore
// replaces the passed ID with the one stored for the cell's own day, which keeps one choice from
// spreading over the whole card.
void GoodSignItemEx::RefreshSelectItem(uint32_t goodsID) {
  GoodsID = goodsID;
  if (!m_cfg) return;
  UpdateState(*m_cfg);
  RefreshUI();
  UpdateEquipItem();
}

// ---- GoodSignUI ----

void GoodSignUI::ScriptGenerator() {
  Bind(m_textTitleDice, "AnimationLayout/m_textTitleDice");
  Bind(m_textTime, "AnimationLayout/TimeLayout/m_textTime");
  Bind(m_btnBuy, "AnimationLayout/m_btnBuy");
  Bind(m_goTextBuyLayout, "AnimationLayout/m_btnBuy/m_goTextBuyLayout");
  Bind(m_textBuy, "AnimationLayout/m_btnBuy/m_goTextBuyLayout/m_textBuy");
  Bind(m_textPurchased, "AnimationLayout/m_btnBuy/m_textPurchased");
  OnClick("AnimationLayout/m_btnBuy", &GoodSignUI::OnClickBuyBtn);
  OnClick("AnimationLayout/m_btnClose", &GoodSignUI::Close);
}

void GoodSignUI::BindMemberProperty() {
  // The order matters: RefreshUI pairs cells with configured days by index, so the first slot gets
  // the first entry.
  static constexpr std::array<const char*, kDays> kSlots = {"m_itemOne",  "m_itemTwo", "m_itemThree", "m_itemFour",
                                                            "m_itemFive", "m_itemSix", "m_itemSeven"};
  for (const char* slot : kSlots) {
    engine::Node& node = Require(std::string("AnimationLayout/ItemLayout/") + slot);
    if (auto* item = CreateWidget<GoodSignItemEx>(&node, true)) m_items.push_back(item);
  }
}

void GoodSignUI::RegisterEvent() {
  // The days come from the card data and the price from the shop data. Either may arrive last, so
  // both events lead to the same full redraw.
  AddUIEvent(IWelfareUI_Event::OnLuckyWeekCardChange, &GoodSignUI::RefreshUI);
  AddUIEvent(IShopLogicEvent_Event::OnShopDataChange, &GoodSignUI::RefreshUI);
}

void GoodSignUI::OnCreate() {
  ShopNetMsgMgr::Instance().QueryGoodsInfoReq();
  RefreshUI();
  GameTimerMgr::Instance().DestroyTimer(m_timer);
  // Called once directly, so the label is filled before the timer first fires.
  ShowTimeText();
  GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_timer, "GoodSignUI", 1, {this, &GoodSignUI::ShowTimeText});
  if (auto* animator = Require("AnimationLayout").GetComponent<engine::Animator>()) animator->Play("GoodSignUIOpen");
  // Sent only while the stored daily click value is 0.
  if (CardData().LuckyWeekCardDailyClick == 0) WelfareNetMgr::Instance().ClickLuckyWeekReq(1);
}

// The timer loops until it is destroyed, so it has to stop together with the window.
void GoodSignUI::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_timer); }

void GoodSignUI::ShowTimeText() {
  // The end time is made a signed 64-bit value, so a moment already past gives a negative result:
  // end 1000 at server time 1005 gives -5. That, like exactly 0, shows the ended text.
  const int64_t remaining = static_cast<int64_t>(CardData().LuckyWeekCardActEndTime) - TimeUtil::GetServerSeconds();
  if (remaining < 1) {
    m_textTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
    return;
  }
  m_textTime->SetText(
      TimeUtil::GetFormatTime(static_cast<double>(remaining), FormatTimeType::ChineseDayHourMinSecType, " : "));
}

void GoodSignUI::RefreshUI() {
  const auto& data = CardData();
  const auto& cfg = data.LuckyWeekCardCfg;
  const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(cfg.GoodID);
  // Leaves before anything is touched, so the window keeps what it showed until both the day list
  // and the goods are known.
  if (cfg.CardList.empty() || goods == nullptr) return;
  const std::string price = LocalizationManager::Instance().MoneyShowText(
      G::R(TextDefine::ID_LABEL_SHOP_MONEY, goods->Price), goods->ShowPrice1, goods->ShowPrice2);
  // The list holds up to ten days: only the first seven have a cell.
  const size_t filled = std::min(cfg.CardList.size(), m_items.size());
  // With fewer entries than cells, the remaining cells are left as they are.
  for (size_t i = 0; i < filled; ++i) m_items[i]->InitItem(cfg.CardList[i]);
  m_textBuy->SetText(price);
  m_textTitleDice->SetText(G::R(TextDefine::LabelId21180115, cfg.RebateValue));
  const bool bought = data.LuckyWeekCardIsBuy;
  UISpriteHelper::SetGray(*m_btnBuy, bought || cfg.GoodID == 0);
  m_goTextBuyLayout->SetActive(!bought);
  m_textPurchased->SetActive(bought);
}

void GoodSignUI::OnClickBuyBtn() {
  const auto& data = CardData();
  const auto& cfg = data.LuckyWeekCardCfg;
  if (cfg.CardList.empty()) return;
  // The first optional day without a box stops the purchase with a tip; a stored box ID of 0 means
  // none was chosen.
  for (const auto& day : cfg.CardList) {
    if (day.IsOptional == 1 && data.GetLuckyWeekCardDayBootyID(day.Day) == 0) {
      UIManager::ShowTipMsg(TextDefine::ID_LABEL_TRIBAL_CARNIVAL_CHOOSE_GOOD);
      return;
    }
  }
  // The check belongs here as well as in the button's look: a bought card must not start another
  // charge.
  if (!data.LuckyWeekCardIsBuy) ShopNetMsgMgr::Instance().ChargeCheckReq(cfg.GoodID);
}

// ---- GoodSignSelectItem ----

void GoodSignSelectItem::ScriptGenerator() {
  Bind(m_tfItemRoot, "m_tfItemRoot");
  Bind(m_imgYes, "m_imgYes");
  OnClick("m_btnSelect", &GoodSignSelectItem::OnClickSelect);
  OnClick("m_btnPreview", &GoodSignSelectItem::OnClickPreview);
}

void GoodSignSelectItem::OnCreate() { m_imgYes->SetActive(false); }

void GoodSignSelectItem::RefreshItem(const net::CSLuckyWeekCardBootyEntry& entry) {
  if (m_equipItem == nullptr) m_equipItem = CreateWidgetByType<EquipItem>(&m_tfItemRoot->GetTransform(), true);
  // The ID is set and the old award dropped before the early return, so a reused item whose new
  // box is empty cannot preview the previous box.
  GoodsID = entry.BootyID;
  m_award.reset();
  if (entry.BootyList.AwardItem.empty() || m_equipItem == nullptr) return;
  m_award = entry.BootyList.AwardItem.front();
  const BootyBaseShowData show = BootyHelper::GetBaseShowData(*m_award);
  // A negative count is raised to 0 before the cast; -1 would otherwise become 4294967295.
  m_equipItem->RefreshData(show, static_cast<uint32_t>(std::max(0, m_award->AwardItemCnt)), 0, {});
}

// The tick's visibility is itself the selection state, which Selected reads back; the second
// argument has no effect.
void GoodSignSelectItem::SetSelect(bool isSelect, bool) { m_imgYes->SetActive(isSelect); }

bool GoodSignSelectItem::Selected() const { return m_imgYes->ActiveSelf(); }

void GoodSignSelectItem::OnClickSelect() {
  // The item does not tick itself. The event makes the window redraw all its boxes, which clears
  // the old tick along with setting the new one. ID 0 is ignored because it stands for no choice.
  if (GoodsID != 0) GameEvent::Get<IGoodSignUI>()->RefreshGoodSignSelectUI(GoodsID);
}

void GoodSignSelectItem::OnClickPreview() {
  if (!m_award) return;
  EquipItem::SimpleClickBootyFunc(BootyHelper::GetBaseShowData(*m_award), 0, true, false, true, false);
}

// ---- GoodSignSelectUI ----

void GoodSignSelectUI::ScriptGenerator() {
  Bind(m_tfItemRoot, "Bg/Nomal/m_tfItemRoot");
  Bind(m_itemGoods, "Bg/Nomal/m_tfItemRoot/m_itemGoods");
  // This node is passed to FillList as the pattern for the boxes and should not appear as a box
  // itself.
  m_itemGoods->SetActive(false);
  OnClick("Bg/m_btnSure", &GoodSignSelectUI::OnClickSureBtn);
  OnClick("Bg/m_btnClose", &GoodSignSelectUI::Close);
}

void GoodSignSelectUI::RegisterEvent() {
  AddUIEvent(IGoodSignUI_Event::RefreshGoodSignSelectUI, &GoodSignSelectUI::OnRefreshSelect);
  // A card change redraws the boxes with the current selection kept, so the player's unconfirmed
  // choice survives it.
  AddUIEvent(IWelfareUI_Event::OnLuckyWeekCardChange, &GoodSignSelectUI::OnCardChange);
}

void GoodSignSelectUI::RefreshUI(uint32_t goodsID, bool isAutoRefresh) {
  const net::CSLuckyWeekCardCfgEntry* day = CardData().GetIsOptionalWeekCardCfgEntry();
  if (day == nullptr) return;
  m_curSelectGoodsID = goodsID;
  FillList(m_items, day->BootyData.size(), &m_tfItemRoot->GetTransform(), m_itemGoods,
           [&](GoodSignSelectItem& item, size_t i) {
             item.RefreshItem(day->BootyData[i]);
             // The test for 0 keeps a box with ID 0 from being ticked while nothing is chosen.
             // With 12 selected among boxes 11, 12 and 13, only the second gets the tick.
             item.SetSelect(m_curSelectGoodsID != 0 && m_curSelectGoodsID == item.GoodsID, isAutoRefresh);
           });
}

void GoodSignSelectUI::OnClickSureBtn() {
  // The day is looked up again instead of being remembered from the last redraw, so the request
  // carries the day that the shared data names at this moment.
  const net::CSLuckyWeekCardCfgEntry* day = CardData().GetIsOptionalWeekCardCfgEntry();
  if (day == nullptr) return;
  if (m_curSelectGoodsID == 0) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_TRIBAL_CARNIVAL_CHOOSE_GOOD);
    return;
  }
  WelfareNetMgr::Instance().ChangeLuckyWeekCardReq(static_cast<uint32_t>(day->Day), m_curSelectGoodsID);
  GameEvent::Get<IGoodSignUI>()->SendSelectGoodToRefresh(m_curSelectGoodsID);
  Close();
}

}  // namespace LumoGame
