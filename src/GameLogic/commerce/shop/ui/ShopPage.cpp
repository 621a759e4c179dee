/*
 * Fills the shop's goods groups from the shop managers and stacks them in one scrolling column. An
 * event or a focus change reaches ShopPage, whose Refresh methods read the current data and hand
 * it to a group's UpdateUI; the group then fills its cells and, where it has a grid, sets its own
 * height. Asking for fresh goods and drawing them are separate: MakeDataDirty leads to a request,
 * and drawing waits for a data event. The groups live in m_dicAllGroup, keyed by type, and are
 * hidden rather than destroyed. Order matters in a full refresh: heights first, then sorting and
 * layout, then the scroll, which measures the result.
 */
#include "GameLogic/commerce/shop/ui/ShopPage.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/AdDataMgr.h"
#include "GameLogic/commerce/shop/ShopConfigMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/commerce/shop/ui/ShopChanceUI.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/events/IShopUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"
#include "GameLogic/homeroad/home/GuaJiDataMgr.h"
#include "GameProto/res/BuyBox.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/Shop.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Floor for the groups sized by SizeBackground. With an extra of 110, two rows need 710 and still
// get 946, while three rows need 1010 and outgrow it.
constexpr float kMinGroupHeight = 946;
constexpr float kRowHeight = 300;
constexpr float kGroupExtra = 110;
constexpr float kBlackGroupExtra = 210;
constexpr float kGoldHeight = 360;
// Floor while an advertisement can be shown. It decides the height for a single row of cells,
// which needs 300 + 110 = 410; two rows need 710 and pass it.
constexpr float kGoldHeightWithAd = 600;
constexpr uint8_t kMysticalShop = 7;
// Must equal the number of icon paths bound in ShopGroupGiftBagUI::ScriptGenerator, because
// UpdateUI indexes m_rewards up to this count.
constexpr size_t kGiftRewards = 4;

// Writes the height twice: the layout element tells the parent column how much room to give, and
// the size delta changes the rectangle itself. The width part of the delta is kept.
void SetHeight(engine::Node& node, float height) {
  node.GetOrAddComponent<engine::ui::LayoutElement>().SetPreferredHeight(height);
  engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(node);
  rect.SetSizeDelta({rect.SizeDelta().x, height});
}

// Lays the node out now instead of at a later layout pass, so that sizes read right afterwards, as
// in JustCenterOnChild, are current.
void Rebuild(engine::Node& node) {
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(node));
}

// Rounds up to whole rows of three: 0 cells give 0 rows, 3 give 1, 4 give 2.
size_t Rows(size_t cells) { return (cells + 2) / 3; }

// A group made from its template stands where its maker put its transform, and its rectangle writes a place to the
// transform only when that place changes, which the column's layout may not do: each group's place is moved and put
// back, so that the column's places reach the transforms and the groups stand one under another.
void WriteGroupPlaces(engine::Node& column) {
  for (engine::Transform* child : column.GetTransform().Children()) {
    engine::ui::RectTransform& rect = engine::ui::RectTransform::Of(child->GetNode());
    const engine::Vec2 at = rect.AnchoredPosition();
    // A group at (0, -946) goes to (0, -945) and back to the saved value, so it ends exactly where
    // the layout put it. The rectangle is read after each move, though the result is dropped, so
    // that the two moves do not cancel out unseen.
    rect.SetAnchoredPosition(at + engine::Vec2(0, 1));
    rect.GetRect();
    rect.SetAnchoredPosition(at);
    rect.GetRect();
  }
}

}  // namespace

// ---- group frames ----

void ShopGroupCommonUI::ScriptGenerator() {
  Bind(m_rectBg, "m_rectBg");
  Bind(m_textTitle, "m_textTitle");
  Bind(m_rectLayout, "m_rectBg/m_rectLayout");
  // Optional because the bars are used by the diamond group alone; the other frames do not touch
  // this pointer.
  BindOptional(m_rectBarLayout, "m_rectBg/m_rectBarLayout");
  OnClick("m_rectBg/m_btnTip", [] {});
}

void ShopGroupCommonUI::SetTitleName(const std::string& text) { m_textTitle->SetText(text); }

// Seven cells with an extra of 110 make three rows, 3 * 300 + 110 = 1010. Call it after the cells
// are made, since it also lays out the cell grid.
void ShopGroupCommonUI::SizeBackground(size_t cells, float extra) {
  SetHeight(*gameObject(), std::max(kMinGroupHeight, static_cast<float>(Rows(cells)) * kRowHeight + extra));
  Rebuild(*m_rectLayout);
}

void ShopGroupDiamondUI::ScriptGenerator() {
  // The base runs first to bind the layouts and the title that the rest relies on. The templates
  // are then hidden so that they do not show up as cells of their own.
  ShopGroupCommonUI::ScriptGenerator();
  Bind(m_itemProto, "m_rectBg/m_rectLayout/m_itemShopDiamond");
  Bind(m_barProto, "m_rectBg/m_rectBarLayout/m_itemBar");
  m_itemProto->SetActive(false);
  m_barProto->SetActive(false);
  SetTitleName(G::R(TextDefine::ID_LABEL_SHOP_DIAMOND_TITLE));
}

void ShopGroupDiamondUI::UpdateUI(const std::vector<DiamondGoodsData>& packs) {
  // An empty list leaves the cells as they were; hiding the group is the page's task.
  if (packs.empty()) return;
  // One bar for each row of three packs, so 7 packs get 3 bars.
  AdjustIconNum(m_itemBarList, Rows(packs.size()), &m_rectBarLayout->GetTransform(), m_barProto);
  AdjustIconNum(m_itemList, packs.size(), &m_rectLayout->GetTransform(), m_itemProto);
  const int32_t recommended = ShopDataMgr::Instance().GetRecommendIndex(packs);
  for (size_t i = 0; i < packs.size(); ++i) {
    m_itemList[i]->UpdateUI(packs[i]);
    // The empty text clears the mark from a reused cell whose pack is no longer the recommended
    // one. An index outside the list marks no pack.
    m_itemList[i]->SetTipsText(static_cast<int32_t>(i) == recommended ? G::R(TextDefine::ID_LABEL_SHOP_RECOMMEND) : "");
  }
  SizeBackground(packs.size(), kGroupExtra);
}

void ShopGroupGoldUI::ScriptGenerator() {
  ShopGroupCommonUI::ScriptGenerator();
  Bind(m_itemProto, "m_rectBg/m_rectLayout/m_itemShopGold");
  m_itemProto->SetActive(false);
  SetTitleName(G::R(TextDefine::ID_LABEL_SHOP_GOLD_TITLE));
}

// An advertisement cell once made stays.
void ShopGroupGoldUI::UpdateUI(const std::vector<const ResDef::ShopGoldConfig*>& rows) {
  if (rows.empty()) return;
  float height = kGoldHeight;
  if (GuaJiDataMgr::Instance().GetGuaJiBtnIsOpen() && AdDataMgr::Instance().CanShowAd(AdType::AD_TYPE_GOLD)) {
    height = kGoldHeightWithAd;
    AdjustIconNum(m_adItemList, 1, &m_rectLayout->GetTransform(), m_itemProto);
    // The advertisement cell has no config row behind it, hence the null row with the flag set.
    m_adItemList[0]->UpdateUI(nullptr, true);
  }
  AdjustIconNum(m_itemList, rows.size(), &m_rectLayout->GetTransform(), m_itemProto);
  for (size_t i = 0; i < rows.size(); ++i) m_itemList[i]->UpdateUI(rows[i], false);
  Rebuild(*m_rectLayout);
  // The advertisement cells are counted even when none can be shown now, since a made cell keeps
  // its place in the grid. Three rows of goods plus one such cell are 4 cells, so 2 rows and a
  // height of 710.
  SetHeight(*gameObject(),
            std::max(height, static_cast<float>(Rows(rows.size() + m_adItemList.size())) * kRowHeight + kGroupExtra));
}

void ShopGroupMarketUI::ScriptGenerator() {
  ShopGroupCommonUI::ScriptGenerator();
  Bind(m_itemProto, "m_rectBg/m_rectLayout/m_itemShopMarket");
  m_itemProto->SetActive(false);
  SetTitleName(G::R(TextDefine::ID_LABEL_SHOP_MARKET_TITLE));
}

void ShopGroupMarketUI::UpdateUI(const std::vector<const QuickBuyItemData*>& entries) {
  if (entries.empty()) return;
  AdjustIconNum(m_itemList, entries.size(), &m_rectLayout->GetTransform(), m_itemProto);
  for (size_t i = 0; i < entries.size(); ++i) m_itemList[i]->UpdateQuickUI(*entries[i], static_cast<int32_t>(i));
  SizeBackground(entries.size(), kGroupExtra);
}

void ShopGroupBlackUI::ScriptGenerator() {
  // The market's version binds the cell template and sets the market title, so this group's own
  // title has to be set after it.
  ShopGroupMarketUI::ScriptGenerator();
  Bind(m_btnReflash, "m_rectBg/m_btnReflash");
  Bind(m_goCostObj, "m_rectBg/m_btnReflash/m_goCostObj");
  Bind(m_imgReflashCost, "m_rectBg/m_btnReflash/m_goCostObj/m_imgReflashCost");
  Bind(m_textReflashCost, "m_rectBg/m_btnReflash/m_goCostObj/m_textReflashCost");
  OnClick("m_rectBg/m_btnReflash", &ShopGroupBlackUI::OnClickRefresh);
  SetTitleName(G::R(TextDefine::ID_LABEL_SHOP_BLACK_TITLE));
}

void ShopGroupBlackUI::RegisterEvent() {
  AddUIEvent(IShopLogicEvent_Event::OnRefreshDataChange, &ShopGroupBlackUI::UpdateRefreshData);
}

void ShopGroupBlackUI::UpdateUI(const std::vector<net::CSOneShopItemData>& entries, int32_t count) {
  // The count only decides whether to draw; the number of cells comes from the list. The page
  // passes the list's own size, so the two agree there.
  if (count <= 0) return;
  AdjustIconNum(m_itemList, entries.size(), &m_rectLayout->GetTransform(), m_itemProto);
  for (size_t i = 0; i < entries.size(); ++i) m_itemList[i]->UpdateUI(entries[i], static_cast<uint32_t>(i));
  // The larger extra leaves room for this group's refresh button: two rows need 810 and stay at
  // the floor of 946, three rows need 1110.
  SizeBackground(entries.size(), kBlackGroupExtra);
  UpdateRefreshData();
}

// Runs after the goods are drawn and also on its own when the refresh state changes. Without a
// state the button keeps its look and canReflash its last value, which starts as true.
void ShopGroupBlackUI::UpdateRefreshData() {
  const net::CSShopRefreshItemNumNotify* state = ShopDataMgr::Instance().GetRefreshItemNum(kMysticalShop);
  if (state == nullptr) return;
  // A money type of 0 means that no further refresh is on offer; the cost is then hidden and the
  // button grey.
  canReflash = state->NextMoneyType != 0;
  UISpriteHelper::SetGray(*m_btnReflash, !canReflash);
  m_goCostObj->SetActive(canReflash);
  if (canReflash) {
    UICommonCfg::SetSprite(*m_imgReflashCost,
                           UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(state->NextMoneyType)));
    m_textReflashCost->SetText(std::to_string(state->NextMoney));
  }
  // Showing or hiding the cost changes what the button holds, so its contents are laid out again.
  Rebuild(m_btnReflash->GetNode());
}

// An unbought rare goods asks before the page is rolled again.
void ShopGroupBlackUI::OnClickRefresh() {
  const net::CSGetShopItemRes* page = ShopDataMgr::Instance().GetShopItemDataByShoptype(kMysticalShop);
  if (page == nullptr) return;
  // The grey button still takes clicks, so the refusal is made here, with a tip, before anything
  // is sent.
  if (!canReflash) return UIManager::ShowTipMsg(TextDefine::LabelId21180132);
  const bool rareLeft =
      std::ranges::any_of(page->ShopItemList, [](const auto& e) { return e.IsBuy == 0 && e.IsRare == 1; });
  if (!rareLeft) return ShopNetMsgMgr::Instance().ReflashShopItemReq(kMysticalShop);
  ButtonTipTitleConfirmUIParam param;
  param.m_title = G::R(TextDefine::ID_LABEL_ZHENBAOGE_REFLASH_TIP_TITLE);
  param.m_content = G::R(TextDefine::ID_LABEL_ZHENBAOGE_REFLASH_TIP_CONTENT);
  param.m_btnNum = 2;
  // Cancelling has an empty callback, so no request goes out and the unbought goods stay.
  param.SetButtonInfo(0, G::R(TextDefine::ID_LABEL_COMM_CANCEL), "Com_btn_004", {});
  // The callback captures nothing from this group, so it does not depend on the group still
  // existing when the player confirms.
  param.SetButtonInfo(1, G::R(TextDefine::ID_LABEL_COMM_CONFIRM), "Com_btn_001",
                      [] { ShopNetMsgMgr::Instance().ReflashShopItemReq(kMysticalShop); });
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

// ---- boxes ----

void ShopGroupBoxUI::ScriptGenerator() {
  // The order of these paths is the order in which UpdateCurTypeCfgs fills the cells.
  for (const char* cell : {"m_rectBoxLayout/m_itemShopBoxUIItem1", "m_rectBoxLayout/m_itemShopBoxUIItem2",
                           "m_rectBoxLayout/m_itemShopBoxUIItem3"}) {
    m_cells.push_back(CreateWidget<ShopBoxUIItem>(cell));
  }
  OnClick("m_btnTip", [] { UISys::Mgr().ShowWindowAsync<ShopChanceUI>(); });
}

void ShopGroupBoxUI::UpdateUI(const std::vector<const ResDef::BuyBoxConfig*>& rows) {
  // Copies the list but not the rows: the pointers must stay valid for as long as they are cached
  // here.
  m_cacheCfgs = rows;
  UpdateCurTypeCfgs();
}

// Rows of the shop's three box types fill the cells in order; cells left over keep what they showed.
void ShopGroupBoxUI::UpdateCurTypeCfgs() {
  size_t cell = 0;
  for (const ResDef::BuyBoxConfig* row : m_cacheCfgs) {
    // The cell index moves on only for an accepted row. Rows of types 4, 1, 3 put type 1 in the
    // first cell and type 3 in the second, and leave the third alone; once every cell is filled,
    // further rows are dropped.
    if (cell == m_cells.size()) break;
    if (row->BoxType >= 1 && row->BoxType <= 3) m_cells[cell++]->UpdateUI(*row);
  }
}

void ShopGroupBoxUI::OnTimer() {
  for (ShopBoxUIItem* cell : m_cells) cell->UpdateTimer();
}

// ---- gift bags ----

void ShopGroupGiftBagUI::ScriptGenerator() {
  Bind(m_textSubTitle, "m_textSubTitle");
  Bind(m_textTips, "m_textTips");
  Bind(m_textGreatVal, "m_textGreatVal");
  Bind(m_textPrice, "m_btnBuy/m_textPrice");
  Bind(m_goShowPage, "m_goShowPage");
  Bind(m_textContent, "m_goShowPage/m_textContent");
  // Reward widgets are made once on the four fixed nodes and later shown or hidden, never added
  // to.
  for (const char* icon :
       {"rewards/m_itemEquip1", "rewards/m_itemEquip2", "rewards/m_itemEquip3", "rewards/m_itemEquip4"}) {
    engine::Node* node = nullptr;
    Bind(node, icon);
    m_rewards.push_back(CreateWidgetByType<RewardItemNew>(&node->GetTransform(), true));
  }
  OnClick("m_btnBuy", &ShopGroupGiftBagUI::OnClickBuy);
  OnClick("m_btnContent", [this] { m_goShowPage->SetActive(true); });
  OnClick("m_goShowPage/m_btnClose", [this] { m_goShowPage->SetActive(false); });
  m_goShowPage->SetActive(false);
}

void ShopGroupGiftBagUI::UpdateUI(const GiftBagData& bag) {
  // The page passes an element of a list that dies with RefreshGiftBag, so the bag is copied
  // before use. The reward items below get pointers into this copy, and a later purchase reads it
  // too.
  GiftBagData::Copy(m_dataCache, bag);
  m_textSubTitle->SetText(bag.Name);
  m_textTips->SetText(bag.Desc);
  m_textContent->SetText(bag.Desc);
  m_textGreatVal->SetText(lumo::Format("+{0}%", bag.GreatValue));
  m_textPrice->SetText(UICommonCfg::GetCurrencyColor(
      0, LocalizationManager::Instance().PriceText(bag.Price, bag.ShowPrice1, bag.ShowPrice2), true));
  const auto& awards = m_dataCache.BootyList.AwardItem;
  // Two awards fill two icons and hide the other two; of five awards the first four are shown.
  for (size_t i = 0; i < kGiftRewards; ++i) {
    const bool shown = i < awards.size();
    m_rewards[i]->gameObject()->SetActive(shown);
    if (shown) m_rewards[i]->InitItem(&awards[i]);
  }
}

void ShopGroupGiftBagUI::OnClickBuy() { BuyChargeGoods(m_dataCache.GoodsID, m_dataCache.Price); }

// ---- the page ----

void ShopPage::ScriptGenerator() {
  Bind(m_scrollItem, "m_scrollItem");
  Bind(m_rectGroupRoot, "m_rectGroupRoot");
}

// Each event redraws just the groups its data can affect. OnShopDataChange is the one that redraws
// all of them and uses up a pending jump, while JumpMainShop merely notes the target and asks for
// data.
void ShopPage::RegisterEvent() {
  AddUIEvent(IShopLogicEvent_Event::OnShopDataChange, &ShopPage::RefreshUI);
  AddUIEvent(IShopLogicEvent_Event::OnBuyBoxSrvDataChange, &ShopPage::RefreshBoxAndSort);
  AddUIEvent(IShopLogicEvent_Event::OnChargeDataChange, &ShopPage::RefreshCharged);
  AddUIEvent(IShopUI_Event::JumpMainShop, &ShopPage::CenterOn);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerLevelChange, &ShopPage::RefreshBox);
  AddUIEvent(IShopLogicEvent_Event::OnShopMysticalItemChange, &ShopPage::RefreshPages);
  AddUIEvent(ICommUI_Event::UpdataGuaJiData, &ShopPage::RefreshGoldOnIdle);
  AddUIEvent(IShopLogicEvent_Event::OnShopDirectedBuyItemChange, &ShopPage::RefreshMarket);
}

void ShopPage::OnCreate() {
  m_gameTimer = AddLoopTimer(1, &ShopPage::Timer);
  // Draws what the managers already hold, before any answer to a request from this page.
  RefreshUI();
}

void ShopPage::OnCenterOn(bool isSelf) {
  if (!isSelf) return;
  MakeDataDirty();
  if (auto* shop = GameEvent::Get<IShopUI>()) shop->OnFocusShopPage();
}

void ShopPage::CenterOn(int32_t targetGroupType) {
  // A call with TYPE_NONE keeps a jump that is still waiting instead of cancelling it.
  if (targetGroupType != TYPE_NONE) m_targetType = targetGroupType;
  MakeDataDirty();
}

// Several asks in one frame send one request.
void ShopPage::MakeDataDirty() {
  if (!GameTimer::IsNull(m_onceGameTimer)) return;
  // A zero delay puts the request off to the timer's turn, which lets further asks find the
  // pending timer and return.
  m_onceGameTimer = AddTimer(0, &ShopPage::OnDataDirty);
}

void ShopPage::OnDataDirty() {
  // Cleared before the request, so that an ask made from here on can schedule a new one.
  m_onceGameTimer.reset();
  ShopDataMgr::Instance().UpdateDataFromSrv();
}

void ShopPage::RefreshUI() {
  RefreshGiftBag();
  RefreshBox();
  RefreshDiamond();
  RefreshGold();
  RefreshBlack();
  RefreshMarket();
  RefreshSort();
  // Comes after RefreshSort because the scroll offset is summed from the final order and heights.
  // The target is then cleared, so that later refreshes leave the player's scroll position alone.
  JustCenterOnChild(m_targetType);
  m_targetType = TYPE_NONE;
}

void ShopPage::RefreshCharged() {
  RefreshGiftBag();
  RefreshDiamond();
  RefreshSort();
}

void ShopPage::RefreshBoxAndSort() {
  RefreshBox();
  RefreshSort();
}

void ShopPage::RefreshPages(const net::CSGetShopItemRes&) {
  RefreshBlack();
  RefreshMarket();
  RefreshSort();
}

void ShopPage::RefreshGoldOnIdle(const net::CSGuaJiData&) { RefreshGold(); }

// Creates an empty list for a type not seen before, so a type being present in the map does not
// mean that it has a group.
std::vector<ShopGroupItemBase*>& ShopPage::GetGroupListSafely(ShopGroupType type) { return m_dicAllGroup[type]; }

// The type's first group shown again, or a new one under the content.
template <class T>
T& ShopPage::OneGroup(ShopGroupType type) {
  std::vector<ShopGroupItemBase*>& groups = GetGroupListSafely(type);
  if (groups.empty()) groups.push_back(CreateWidgetByType<T>(&m_rectGroupRoot->GetTransform(), true));
  groups.front()->Show(true);
  // The cast is unchecked: a type must always be asked for with the same T, here and in
  // FirstGroup.
  return *static_cast<T*>(groups.front());
}

// Hidden groups stay in the list, and OneGroup shows them again when goods return.
void ShopPage::HideGroups(ShopGroupType type) {
  for (ShopGroupItemBase* group : GetGroupListSafely(type)) group->Show(false);
}

void ShopPage::RefreshGiftBag() {
  const std::vector<GiftBagData> bags = ShopDataMgr::Instance().GetCurGiftBagDatas();
  std::vector<ShopGroupItemBase*>& groups = GetGroupListSafely(TYPE_GIFT_BAG);
  for (size_t i = 0; i < bags.size(); ++i) {
    // Groups are reused by position and made only when the bags outnumber them. After three bags,
    // a refresh with one refills the first group and hides the other two.
    if (i == groups.size())
      groups.push_back(CreateWidgetByType<ShopGroupGiftBagUI>(&m_rectGroupRoot->GetTransform(), true));
    groups[i]->Show(true);
    static_cast<ShopGroupGiftBagUI*>(groups[i])->UpdateUI(bags[i]);
  }
  for (size_t i = bags.size(); i < groups.size(); ++i) groups[i]->Show(false);
}

// A box group once made stays with its last rows while the box system is closed.
void ShopPage::RefreshBox() {
  if (!ShopDataMgr::Instance().IsBoxSystemOpen() || CurPlayerData() == nullptr) return;
  OneGroup<ShopGroupBoxUI>(TYPE_BOX).UpdateUI(
      ShopConfigMgr::Instance().GetAllBoxConfigsByLv(static_cast<int32_t>(CurPlayerData()->Level())));
}

void ShopPage::RefreshDiamond() {
  const std::vector<DiamondGoodsData> packs = ShopDataMgr::Instance().GetCurDiamondGoodsDatas();
  if (packs.empty()) return HideGroups(TYPE_DIAMOND);
  OneGroup<ShopGroupDiamondUI>(TYPE_DIAMOND).UpdateUI(packs);
  // The pack count can change this group's height, so the column is laid out again at once.
  Rebuild(*m_rectGroupRoot);
}

void ShopPage::RefreshGold() {
  const auto rows = ShopConfigMgr::Instance().GetShopConfigsByTypeAndLv(1, ActorHelper::GetCurUnlockChapterID(1, 1));
  if (rows.empty()) return HideGroups(TYPE_GOLD);
  OneGroup<ShopGroupGoldUI>(TYPE_GOLD).UpdateUI(rows);
}

void ShopPage::RefreshBlack() {
  // While the function is closed, nothing is touched; a group is hidden only when the function is
  // open and the goods are absent or empty.
  if (!FuncOpenMgr::IsOpen(static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_SHOP_MYSTERIOUS))) return;
  const net::CSGetShopItemRes* page = ShopDataMgr::Instance().GetShopItemDataByShoptype(kMysticalShop);
  if (page == nullptr || page->ShopItemList.empty()) return HideGroups(TYPE_BLACK);
  OneGroup<ShopGroupBlackUI>(TYPE_BLACK).UpdateUI(page->ShopItemList, static_cast<int32_t>(page->ShopItemList.size()));
}

void ShopPage::RefreshMarket() {
  if (!FuncOpenMgr::IsOpen(static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_SHOP_HOT))) return;
  ShopDataMgr& shop = ShopDataMgr::Instance();
  std::vector<const QuickBuyItemData*> entries;
  // Positions 0 to size - 1 are used as config ids, and an id without an entry is skipped, so the
  // list handed on has no null pointers.
  for (size_t i = 0; i < shop.QuickBuyItemDatas().size(); ++i) {
    if (const QuickBuyItemData* entry = shop.GetQuickBuyItemDataByCfgId(static_cast<int32_t>(i)))
      entries.push_back(entry);
  }
  if (entries.empty()) return HideGroups(TYPE_MARKET);
  OneGroup<ShopGroupMarketUI>(TYPE_MARKET).UpdateUI(entries);
}

// Top to bottom: gift bags in data order, boxes, diamonds, gold, the mystical goods, the market.
void ShopPage::RefreshSort() {
  // Walks backwards because each group is moved to the very top, pushing down those placed before
  // it. With bags A and B and box group C, the column goes C, then B C, then A B C.
  for (int32_t type = TYPE_MAX - 1; type >= TYPE_BEGIN; --type) {
    const std::vector<ShopGroupItemBase*>& groups = GetGroupListSafely(static_cast<ShopGroupType>(type));
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) (*group)->transform()->SetAsFirstSibling();
  }
  Rebuild(*m_rectGroupRoot);
  // Must follow the rebuild, since it passes on the places that the layout has just worked out.
  WriteGroupPlaces(*m_rectGroupRoot);
}

void ShopPage::JustCenterOnChild(int32_t type) {
  if (type == TYPE_NONE) return;
  auto found = m_dicAllGroup.find(type);
  // A jump to a type that has no group yet leaves the scroll where it is.
  if (found == m_dicAllGroup.end() || found->second.empty()) return;
  const engine::Transform* target = found->second.front()->transform();
  float above = 0;
  for (const engine::Transform* child : m_rectGroupRoot->GetTransform().Children()) {
    if (child == target) break;
    // Hidden groups take no room in the column, so their heights are left out.
    if (child->GetNode().ActiveSelf()) above += engine::ui::RectTransform::Of(child->GetNode()).Size().y;
  }
  engine::ui::RectTransform& content = engine::ui::RectTransform::Of(*m_rectGroupRoot);
  const float most = content.Size().y - engine::ui::RectTransform::Of(m_scrollItem->GetNode()).Size().y;
  // Keeps the last groups from being pulled above the end of the content. With content of 3000 and
  // a view of 1200 the limit is 1800: a group 2500 down scrolls to 1800, one 946 down to 946.
  const float y = above > most && most > 0 ? most : above;
  content.SetAnchoredPosition({content.AnchoredPosition().x, y});
  // Stops leftover scroll speed from carrying the content away from the place just set.
  m_scrollItem->StopMovement();
}

// Hidden groups are ticked as well; those that do not override OnTimer ignore it, while the box
// group passes it on to its cells.
void ShopPage::Timer() {
  for (auto& [type, groups] : m_dicAllGroup) {
    for (ShopGroupItemBase* group : groups) group->OnTimer();
  }
}

}  // namespace LumoGame
