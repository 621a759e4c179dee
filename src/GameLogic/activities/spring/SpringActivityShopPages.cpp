/*
 * Draws the festival's week-card page and its limited-gift page and starts sign-ins and purchases
 * from them. Both pages draw first from the data already held, then ask for fresh configuration
 * and shop goods, and draw again on the events they listen to. Signing goes to the festival's net
 * manager, while buying the card or a gift goes through the shop's charge check with a goods id.
 * Cells keep copies of what they show, because the lists behind them are replaced by later updates
 * while clicks can come at any time.
 */
#include "GameLogic/activities/spring/SpringActivityShopPages.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/spring/SpringActivityDataMgr.h"
#include "GameLogic/activities/spring/SpringActivityNetMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/events/ISpringActivityUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// The last cell is bound to this day number and not to a position in the configuration list.
constexpr uint32_t kSpringSevenDay = 7;
constexpr float kSpringGiftIconScale = 0.8f;

SpringActivityDataMgr& ShopPagesData() { return SpringActivityDataMgr::Instance(); }

// A node that is not bound reads as hidden.
bool SpringShown(const engine::Node* node) { return node != nullptr && node->ActiveSelf(); }

// Asks the data manager for the state at the moment of the click, while OnClickIcon goes by the
// state the cell was drawn with. A day that cannot be signed now shows its first reward, or does
// nothing when it has none.
void SignOrTips(uint32_t day) {
  const auto& data = ShopPagesData();
  if (data.GetFestivalSignStateByDay(day) == static_cast<uint32_t>(SpringSignState::Can)) {
    SpringActivityNetMgr::Instance().SendFestivalSignActSignReq(day);
    return;
  }
  const auto* cfg = data.GetXinChunWeekCardCfgEntry(day);
  if (cfg != nullptr && !cfg->BootyAwardList.AwardItem.empty()) {
    RewardItemEquip::ClickItemFunc(nullptr, &cfg->BootyAwardList.AwardItem.front());
  }
}

}  // namespace

// ---- SpringActivitySignItem ----

void SpringActivitySignItem::ScriptGenerator() {
  Bind(m_textDay, "m_textDay");
  Bind(m_tfRewardParent, "m_tfRewardParent");
  Bind(m_itemReward, "m_tfRewardParent/m_itemReward");
  Bind(m_goGet, "m_goGet");
  Bind(m_goHighLight, "m_goHighLight");
  Bind(m_goDontGet, "m_goDontGet");
  Bind(m_textName, "m_textName");
  // The name may be hidden in the layout, so it is switched on once here; Init changes only its
  // text.
  m_textName->GetNode().SetActive(true);
  m_rewardItem = CreateWidget<RewardItemEx>(m_itemReward, true);
  if (m_rewardItem != nullptr) {
    // The icon reports its clicks through its own callback, so it gets a handler apart from the
    // one the page binds to the cell.
    m_rewardItem->SetCallBack(lumo::Callback<void(RewardItemEx*)>(this, [this](RewardItemEx*) { OnClickIcon(); }));
  }
}

void SpringActivitySignItem::Init(const net::CSXinChunWeekCardCfgEntry* cfg) {
  // A cell without a configuration is hidden, and for that reason the path below switches the node
  // on again when one arrives later.
  if (cfg == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  m_day = cfg->Days;
  m_state = ShopPagesData().GetFestivalSignStateByDay(m_day);
  // The three marks exclude each other: state 1 shows the first, 2 the second and 3 the third, and
  // any other value shows none. A day without a pushed state comes back as 3.
  m_goGet->SetActive(m_state == static_cast<uint32_t>(SpringSignState::Signed));
  m_goHighLight->SetActive(m_state == static_cast<uint32_t>(SpringSignState::Can));
  m_goDontGet->SetActive(m_state == static_cast<uint32_t>(SpringSignState::Cannot));
  m_textDay->SetText(G::R(TextDefine::ID_LABEL_LIANXU_CHARGE_DAY, m_day));
  // The old award is dropped before the early return, so a day without a reward cannot open the
  // one the cell showed before.
  m_award.reset();
  if (cfg->BootyAwardList.AwardItem.empty() || m_rewardItem == nullptr) return;
  // The award is copied because the configuration list may be replaced by a push before the icon
  // is clicked.
  m_award = cfg->BootyAwardList.AwardItem.front();
  const BootyBaseShowData show = BootyHelper::GetBaseShowData(*m_award);
  m_rewardItem->InitItem(&show, false);
  m_rewardItem->SetIconGray(m_state == static_cast<uint32_t>(SpringSignState::Signed));
  m_rewardItem->EnableDefaultAni(false);
  m_rewardItem->SetItemScale(RewardItemScaleType::Small);
  m_textName->SetText(show.ItemName);
}

// The state the cell was drawn with decides: a day that could be signed is signed, any other shows its reward.
void SpringActivitySignItem::OnClickIcon() {
  if (m_state == static_cast<uint32_t>(SpringSignState::Can)) {
    SpringActivityNetMgr::Instance().SendFestivalSignActSignReq(m_day);
  } else if (m_award) {
    RewardItemEquip::ClickItemFunc(nullptr, &*m_award);
  }
}

bool SpringActivitySignItem::GetShown() const { return SpringShown(m_goGet); }
bool SpringActivitySignItem::HighLightShown() const { return SpringShown(m_goHighLight); }
bool SpringActivitySignItem::DontGetShown() const { return SpringShown(m_goDontGet); }
std::string SpringActivitySignItem::NameText() const { return m_textName->GetText(); }

// ---- SpringActivitySignPageUI ----

void SpringActivitySignPageUI::ScriptGenerator() {
  Bind(m_textCurDay, "m_textCurDay");
  Bind(m_btnBuy, "m_btnBuy");
  Bind(m_textBuy, "m_btnBuy/m_textBuy");
  // The button node may have no image component, so Refresh checks the pointer before greying it.
  m_imgBuy = m_btnBuy->GetComponent<engine::ui::Image>();
  // Cleared first so that the index of a cell matches its place in the path list. The seventh cell
  // lies outside the Days node but still takes the last index.
  m_signItems.clear();
  static constexpr std::array<const char*, kCells> kCellPaths{
      "Days/m_itemSignOne",  "Days/m_itemSignTwo", "Days/m_itemSignThree", "Days/m_itemSignFour",
      "Days/m_itemSignFive", "Days/m_itemSignSix", "m_itemSignSeven"};
  for (const char* path : kCellPaths) m_signItems.push_back(CreateWidget<SpringActivitySignItem>(path, true));
  OnClick("m_btnBuy", &SpringActivitySignPageUI::OnClickBuyBtn);
}

void SpringActivitySignPageUI::RegisterEvent() {
  AddUIEvent(ISpringActivityUI_Event::SpringActivityDataChange, &SpringActivitySignPageUI::Refresh);
}

void SpringActivitySignPageUI::OnCreate() {
  // Drawing before the request fills the page at once with what is already held; the answers
  // redraw it.
  Refresh();
  ReqAllCfg();
}

void SpringActivitySignPageUI::ReqAllCfg() {
  SpringActivityNetMgr::Instance().XinChunFestivalSignActCfgReq();
  ShopDataMgr::Instance().UpdateDataFromSrv();
}

void SpringActivitySignPageUI::BindCell(size_t index, const net::CSXinChunWeekCardCfgEntry* cfg) {
  SpringActivitySignItem* cell = Cell(index);
  if (cell == nullptr) return;
  cell->Init(cfg);
  // The handler receives the cell and reads the day from it at the click, so it stays right when
  // the cell is later bound to another day.
  cell->BindClickEvent([this](SpringActivitySignItem& item) { OnClickItem(item); });
}

void SpringActivitySignPageUI::Refresh() {
  const auto& data = ShopPagesData();
  const auto* card = data.GetGetXinChunWeekCardData();
  const bool bought = data.CheckHasBuySignCard();
  // The line with the current day is shown only for a bought card. With no pushed state or an
  // unbought card it is hidden and its text is left alone.
  m_textCurDay->GetNode().SetActive(card != nullptr && card->IsBuyWeekCard == 1);
  if (card != nullptr && card->IsBuyWeekCard == 1) {
    m_textCurDay->SetText(G::R(TextDefine::ID_LABEL_SPRING_ACTIVITY_SIGN_CUR_DAY, card->NowDay));
  }
  const auto& cfgs = data.FestivalSignActCfgList();
  // The last cell is kept out of this loop. With 7 entries min(7, 6) fills cells 0 to 5 in list
  // order, and with 4 entries only cells 0 to 3 are bound.
  const size_t firstCells = std::min<size_t>(cfgs.size(), kCells - 1);
  for (size_t i = 0; i < firstCells; ++i) BindCell(i, &cfgs[i]);
  // Day 7 is looked up by its number, so the last cell shows it wherever it stands in the list.
  // Without such an entry the cell is left as it is.
  if (const auto* seventh = data.GetXinChunWeekCardCfgEntry(kSpringSevenDay)) BindCell(kCells - 1, seventh);
  // The price needs both the goods id from the card configuration and the goods from the shop;
  // until both are there the button keeps its text.
  if (const GiftBagData* goods = data.GetSignActShopData(data.GetSignActGoodId())) {
    std::string label = G::R(TextDefine::ID_LABEL_SHOP_MONEY, goods->Price);
    // The home-money label is passed along with the goods' two display prices, and the text that
    // comes back is what the button shows. The gift rows do this differently, for the reason given
    // there.
    m_textBuy->SetText(LocalizationManager::Instance().MoneyShowText(label, goods->ShowPrice1, goods->ShowPrice2));
  }
  // Grey is only the look of a bought card: the press is still handled and answered with a tip.
  if (m_imgBuy != nullptr) UISpriteHelper::SetGray(*m_imgBuy, bought);
}

void SpringActivitySignPageUI::OnClickItem(SpringActivitySignItem& item) { SignOrTips(item.Day()); }

void SpringActivitySignPageUI::OnClickBuyBtn() {
  auto& data = ShopPagesData();
  // The purchase is checked on the current data at the press and not on what was last drawn, so a
  // bought card gets the tip instead of a second charge check.
  if (data.CheckHasBuySignCard()) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_TARGET_GIFT_HAS_BUY);
    return;
  }
  ShopNetMsgMgr::Instance().ChargeCheckReq(data.GetSignActGoodId());
}

// ---- SpringActivityGiftItem ----

void SpringActivityGiftItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_textZhekou, "Discount/m_textZhekou");
  Bind(m_textDisLabel, "Discount/m_textDisLabel");
  Bind(m_textCostValue, "BtnNode/m_btnGet/m_textCostValue");
  Bind(m_textBeforeCostValue, "BtnNode/m_textBeforeCostValue");
  Bind(m_textProgress, "BtnNode/m_textProgress");
  Bind(m_btnGet, "BtnNode/m_btnGet");
  Bind(m_textGet, "BtnNode/m_btnGet/m_textGet");
  Bind(m_tfAwardNode, "m_tfAwardNode");
  Bind(m_itemReward, "m_tfAwardNode/m_itemReward");
  m_itemReward->SetActive(false);
  OnClick("BtnNode/m_btnGet", &SpringActivityGiftItem::OnClickGetBtn);
}

void SpringActivityGiftItem::SetValue(const GiftBagData& data) {
  // The whole goods record is copied, since the row is filled from a temporary list and the click
  // later needs the goods id.
  m_curData = data;
  m_textTitle->SetText(data.Name);
  // The stored value is in tenths: 85 shows as 8.5. Dividing by 10.0 keeps the fraction, which an
  // integer division would lose.
  m_textZhekou->SetText(lumo::Format("{0}", data.GreatValue / 10.0));
  const bool tw = BaseConfigInfo::localAreaType == LocalAreaType::TW;
  // For the TW area the price is held in hundredths, so 3000 gives 30; in other areas it is used
  // as it stands.
  const double price = tw ? data.Price / 100.0 : static_cast<double>(data.Price);
  // A festival gift's first display price is its price before the discount, struck through above the button: the
  // button shows the price paid in the home money, which the display prices would replace by the former price.
  const std::string cost = G::R(TextDefine::ID_LABEL_SHOP_MONEY, price);
  const std::string former = LocalizationManager::Instance().FormerPriceText(data.ShowPrice1);
  m_textCostValue->SetText(cost);
  m_textBeforeCostValue->SetText(former);
  // The former price is hidden when there is none and when it reads the same as the price paid, as
  // no discount would be visible then.
  m_textBeforeCostValue->GetNode().SetActive(!former.empty() && former != cost);
  auto& before = engine::ui::RectTransform::Of(m_textBeforeCostValue->GetNode());
  // The width is measured after the text is set, because it depends on the text; the height stays
  // as the layout has it.
  before.SetSizeDelta({m_textBeforeCostValue->PreferredWidth(), before.SizeDelta().y});
  // A gift without a lifetime limit sells without end and shows no count.
  const std::optional<int32_t> left = SpringActivityGiftPageUI::LeftCount(data);
  // An empty value means no limit and hides the count, while 0 means sold out and shows 0 of the
  // limit. The two must not be merged.
  m_textProgress->GetNode().SetActive(left.has_value());
  if (left) {
    m_textProgress->SetText("(" + G::R(TextDefine::ID_LABEL_SPRING_ACTIVITY_Gift_Limit_Num, *left, data.HisLimitNum) +
                            ")");
  }
  // No limit or 3 left can be bought, 0 left cannot. The order of the test matters, since the
  // value may be read only when it is there.
  m_isCanBuy = !left || *left > 0;
  UISpriteHelper::SetGray(*m_btnGet, !m_isCanBuy);
  const auto& awards = data.BootyList.AwardItem;
  FillList(m_rewardItems, awards.size(), &m_tfAwardNode->GetTransform(), m_itemReward,
           [&](RewardItemEx& item, size_t i) {
             const BootyBaseShowData show = BootyHelper::GetBaseShowData(awards[i]);
             item.InitItem(&show, false);
             item.SetItemScale(RewardItemScaleType::Other, kSpringGiftIconScale);
             // The show data is captured by value because the click comes after this loop's locals
             // are gone. Each icon owns its own callback.
             item.SetCallBack(lumo::Callback<void(RewardItemEx*)>(
                 &item, [show](RewardItemEx*) { RewardItemEquip::SimpleClickBootyFunc(show); }));
           });
}

void SpringActivityGiftItem::OnClickGetBtn() {
  if (!m_curData) return;
  // The greyed button still takes the press so that the player gets the reason as a tip and no
  // charge check is sent.
  if (!m_isCanBuy) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
    return;
  }
  ShopNetMsgMgr::Instance().ChargeCheckReq(m_curData->GoodsID);
}

std::string SpringActivityGiftItem::ProgressText() const { return m_textProgress->GetText(); }
std::string SpringActivityGiftItem::CostText() const { return m_textCostValue->GetText(); }
std::string SpringActivityGiftItem::FormerCostText() const { return m_textBeforeCostValue->GetText(); }
bool SpringActivityGiftItem::ShowsFormerPrice() const { return m_textBeforeCostValue->GetNode().ActiveSelf(); }

// ---- SpringActivityGiftPageUI ----

std::optional<int32_t> SpringActivityGiftPageUI::LeftCount(const GiftBagData& data) {
  // The count left comes from the shop's data and not from the festival's, which is why the gift
  // page also listens to shop events.
  return ShopDataMgr::Instance().HisLimitLeft(static_cast<int32_t>(data.GoodsID), data.HisLimitNum);
}

void SpringActivityGiftPageUI::SortList(std::vector<GiftBagData>& list) {
  std::stable_sort(list.begin(), list.end(), [](const GiftBagData& a, const GiftBagData& b) {
    // An empty optional differs from 0, so gifts without a limit count as buyable. A sold-out gift
    // with sort value 1, an unlimited one with 3 and one with 2 left and value 2 come out as value
    // 2, 3, 1.
    const bool buyA = LeftCount(a) != 0;
    const bool buyB = LeftCount(b) != 0;
    if (buyA != buyB) return buyA;
    return a.SortVal < b.SortVal;
  });
}

void SpringActivityGiftPageUI::ScriptGenerator() {
  Bind(m_tfContent, "ScrollView/Viewport/m_tfContent");
  Bind(m_itemGo, "ScrollView/Viewport/m_tfContent/m_itemGo");
  // The node is the template the gift rows are made from, so it is hidden itself.
  m_itemGo->SetActive(false);
}

void SpringActivityGiftPageUI::RegisterEvent() {
  AddUIEvent(ISpringActivityUI_Event::SpringActivityDataChange, &SpringActivityGiftPageUI::InitPanel);
  // Goods can arrive after the gift list, and a gift without goods is not listed, so the page has
  // to be filled again when the shop data changes. The charge event does the same for the counts
  // left.
  AddUIEvent(IShopLogicEvent_Event::OnShopDataChange, &SpringActivityGiftPageUI::InitPanel);
  AddUIEvent(IShopLogicEvent_Event::OnChargeDataChange, &SpringActivityGiftPageUI::InitPanel);
}

void SpringActivityGiftPageUI::OnCreate() {
  InitPanel();
  ReqAllCfg();
}

void SpringActivityGiftPageUI::ReqAllCfg() {
  SpringActivityNetMgr::Instance().XinChunLimitGiftCfgReq();
  ShopDataMgr::Instance().UpdateDataFromSrv();
}

// A gift bought out moves to the end of the list when the page next opens; until then it keeps its row.
void SpringActivityGiftPageUI::InitPanel() {
  // This is a copy, so sorting it for display leaves the data manager's lists alone.
  std::vector<GiftBagData> list = ShopPagesData().GetChaozhiGiftData();
  SortList(list);
  // Rows are matched by goods id across redraws. This has to stand between the sort and the fill:
  // a sort after it would undo the kept order, and a fill before it would draw the rows in the
  // wrong one.
  m_rowOrder.Arrange(list, [](const GiftBagData& gift) { return gift.GoodsID; }, *m_tfContent);
  FillList(m_giftUIItem, list.size(), &m_tfContent->GetTransform(), m_itemGo,
           [&](SpringActivityGiftItem& item, size_t i) { item.SetValue(list[i]); });
}

}  // namespace LumoGame
