/*
 * Draws and sells one offer from the window's own copy of the pushed data. OnCreate only asks for
 * shop data; drawing begins when a shop or sale event runs Init, which takes the copy and calls
 * RefreshUI. A GoodID other than 0 makes the offer a paid one, whose price and rewards come from
 * the shop goods, while 0 means a currency offer that carries its own. Destroying the window saves
 * the time shown and raises the close event that the home pop-up step waits for.
 */
#include "GameLogic/commerce/welfare/offers/SpecialSaleGiftUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/events/IWelfareUI.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameProto/net/Shop.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/Equip.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

// Declared with its underlying type so the cast in OnChargeSucc compiles without the full list of
// values.
enum class AdType : int32_t;

namespace {

constexpr int32_t kSpecialSaleAdType = 9;
constexpr float kSpecialSaleModelScale = 200;

// The weapon kind of the first worn item that has one, 0 without.
uint32_t SpecialSaleWeaponType() {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return 0;
  for (const auto& goods : player->EquipData().GetEquippedData()) {
    // Empty slots, goods without configuration and goods that are not equipment all give null here
    // and are passed over.
    const ResDef::EquipConfig* row = goods && goods->ConfigData() ? goods->ConfigData()->EquipCfg() : nullptr;
    if (row != nullptr && row->WeaponType != 0) return static_cast<uint32_t>(row->WeaponType);
  }
  return 0;
}

}  // namespace

// ---- SpecialSaleUIItem ----

void SpecialSaleUIItem::BindMemberProperty() {
  RewardItemEx::BindMemberProperty();
  Bind(m_imgLine, "animeNode/m_imgLine");
  Bind(m_tfStartLine, "animeNode/m_tfStartLine");
  Bind(m_tfEndLine, "animeNode/m_tfEndLine");
}

// Index 2 gives "xstm_img_line_021". SetValue asks for it only for icons between the first and the
// last.
std::string SpecialSaleUIItem::LineSprite(size_t index) { return lumo::Format("xstm_img_line_0{0}1", index); }

// Of four rewards, index 0 shows the start line, index 3 the end line, and 1 and 2 the joining
// line. A single reward is both first and last, so it shows start and end together and no joining
// line.
void SpecialSaleUIItem::SetValue(const BootyBaseShowData& showData, size_t index, bool isEnd) {
  InitItem(&showData, true);
  m_tfStartLine->SetActive(index == 0);
  m_tfEndLine->SetActive(isEnd);
  const bool joined = index != 0 && !isEnd;
  m_imgLine->GetNode().SetActive(joined);
  if (joined) UISpriteHelper::Instance().SetSprite(*m_imgLine, LineSprite(index));
  // The show data is captured by value because ShowRewards passes a temporary, which is gone by
  // the time the player taps.
  SetCallBack({this, [showData](RewardItemEx*) { RewardItemEquip::SimpleClickBootyFunc(showData); }});
}

// ---- SpecialSaleGiftUI ----

void SpecialSaleGiftUI::ScriptGenerator() {
  Bind(m_imgBigIcon, "BG/m_imgBigIcon");
  Bind(m_rectModel, "ModelNode/m_rectModel");
  Bind(m_tfImageDiscount, "m_tfImageDiscount");
  Bind(m_textDiscount, "m_tfImageDiscount/m_textDiscount");
  Bind(m_tfHundredDiscount, "m_tfHundredDiscount");
  Bind(m_textHundredDiscount, "m_tfHundredDiscount/m_textHundredDiscount");
  Bind(m_tfAwardNode, "ScrollRectBG/ScrollRect/VewPort/m_tfAwardNode");
  Bind(m_itemReward, "ScrollRectBG/ScrollRect/VewPort/m_tfAwardNode/m_itemReward");
  // The template for FillList; hidden so that it does not appear as an extra reward.
  m_itemReward->SetActive(false);
  Bind(m_imgBtn, "m_btnBuy");
  Bind(m_textPrice, "m_btnBuy/m_textPrice");
  Bind(m_textHasBuy, "m_btnBuy/m_textHasBuy");
  Bind(m_rectCostLayout, "m_btnBuy/m_rectCostLayout");
  Bind(m_imgCost, "m_btnBuy/m_rectCostLayout/m_imgCost");
  Bind(m_textCost, "m_btnBuy/m_rectCostLayout/m_textCost");
  Bind(m_textCountTime, "m_textCountTime");
  Bind(m_tfBottom, "m_tfBottom");
  OnClick("m_btnBuy", &SpecialSaleGiftUI::OnClickBuy);
  OnClick("m_btnClose", &SpecialSaleGiftUI::Close);
}

void SpecialSaleGiftUI::RegisterEvent() {
  AddUIEvent(IWelfareUI_Event::SpecialSaleDataChange, &SpecialSaleGiftUI::Init);
  AddUIEvent(IShopLogicEvent_Event::OnShopDataChange, &SpecialSaleGiftUI::Init);
  // A charge does not redraw the offer directly; it only checks whether this offer has now been
  // bought.
  AddUIEvent(IShopLogicEvent_Event::OnChargeDataChange, &SpecialSaleGiftUI::OnChargeSucc);
}

// A paid offer needs its goods entry.
void SpecialSaleGiftUI::OnCreate() { ShopDataMgr::Instance().UpdateDataFromSrv(); }

void SpecialSaleGiftUI::Init() {
  const auto& offer = WelfareDataMgr::Instance().GetSpecialSaleData();
  if (offer.ActivitySubID == 0) return;
  // The copy outlives the pushed data: if that later turns to sub-id 0, the window goes on showing
  // the last real offer.
  m_entry = offer;
  RefreshUI();
}

void SpecialSaleGiftUI::RefreshUI() {
  if (!m_entry) return;
  // RefreshUI runs on every event, so the model widget is made once and reused.
  if (m_mainActorModel == nullptr) m_mainActorModel = CreateWidgetByType<UIActorWidget>(&m_rectModel->GetTransform());
  const bool paid = m_entry->GoodID != 0;
  const net::CSGoodsInfoEntry* goods = paid ? ShopDataMgr::Instance().GetGoodInfo(m_entry->GoodID) : nullptr;
  // A paid offer cannot be drawn without its goods, which hold the price and the rewards. Leaving
  // here also keeps the timer from starting on a first pass.
  if (paid && goods == nullptr) {
    m_textCountTime->SetText(G::R(TextDefine::ID_LABEL_WELFARE_ACTIVE_TIME_END));
    return;  // the shop data event redraws once the goods arrive
  }
  // Must run before ShowPrice, which then hides the price part that does not belong to this kind
  // of offer.
  ShowBought(paid);
  const bool picture = !m_entry->ModelPath.empty() && m_entry->ModelShowType == 1;
  m_imgBigIcon->GetNode().SetActive(picture);
  if (picture) UISpriteHelper::Instance().SetSprite(*m_imgBigIcon, m_entry->ModelPath);
  m_tfBottom->SetActive(picture);
  m_tfImageDiscount->SetActive(!paid);
  m_tfHundredDiscount->SetActive(paid);
  // Both badges get their text, but only one is visible: a currency offer shows ten times the
  // discount, a paid one the plain number with a percent sign, so 50 reads 50%.
  m_textDiscount->SetText(lumo::Format("{0}", m_entry->Discount * 10));
  m_textHundredDiscount->SetText(lumo::Format("{0}%", m_entry->Discount));
  ShowPrice(goods);
  ShowRewards(goods);
  if (GameTimer::IsNull(m_timer)) {
    // Called once by hand so the time left appears now and not a second later; the null check
    // keeps repeated redraws from adding more timers.
    OnTimer();
    m_timer = AddLoopTimer(1, &SpecialSaleGiftUI::OnTimer);
  }
  ShowModel();
}

// The button shows exactly one of three things: the bought label, the money price of a paid offer,
// or the currency cost. Bought wins over the other two.
void SpecialSaleGiftUI::ShowBought(bool paid) {
  const bool bought = m_entry->IsBuy == 1;
  UISpriteHelper::SetGray(*m_imgBtn, bought);
  m_textHasBuy->SetActive(bought);
  m_textPrice->GetNode().SetActive(!bought && paid);
  m_rectCostLayout->SetActive(!bought && !paid);
}

void SpecialSaleGiftUI::ShowPrice(const net::CSGoodsInfoEntry* goods) {
  if (goods != nullptr) {
    m_textPrice->SetText(LocalizationManager::Instance().MoneyShowText(
        G::R(TextDefine::ID_LABEL_SHOP_MONEY, goods->Price), goods->ShowPrice1, goods->ShowPrice2));
    m_rectCostLayout->SetActive(false);
    return;
  }
  // An unknown currency leaves the cost icon and amount untouched.
  if (ItemConfigMgr::Instance().GetCurrencyTypeCfg(m_entry->CurrencyID) == nullptr) return;
  UISpriteHelper::Instance().SetSprite(
      *m_imgCost, UICommonCfg::GetCurrencyIconName(static_cast<int32_t>(m_entry->CurrencyID), false));
  m_textCost->SetText(lumo::Format("x{0}", m_entry->CurrencyNum));
  m_textPrice->GetNode().SetActive(false);
}

void SpecialSaleGiftUI::ShowRewards(const net::CSGoodsInfoEntry* goods) {
  // Paid rewards are read from the shop goods and currency rewards from the offer itself. Goods
  // are null here only for a currency offer, since RefreshUI has already turned back a paid one
  // without them.
  const auto& awards = goods != nullptr ? goods->BootyList.AwardItem : m_entry->BootyAwardList.AwardItem;
  FillList(m_items, awards.size(), &m_tfAwardNode->GetTransform(), m_itemReward,
           [&](SpecialSaleUIItem& item, size_t i) {
             item.SetValue(BootyHelper::GetBaseShowData(awards[i]), i, i + 1 == awards.size());
           });
}

// A costume id wins over the model id. For model type 4, each weapon kind above 1 moves the id on
// by 1000: id 5001 with kind 3 becomes 5001 + 2 * 1000 = 7001. Kind 1 keeps the id, and so does a
// player with no weapon kind.
uint32_t SpecialSaleGiftUI::ModelShowId(const net::CSNotifyResSpecialSaleData& entry) {
  const uint32_t id = entry.FashionID != 0 ? entry.FashionID : entry.ModelID;
  if (entry.ModelType != 4) return id;
  const uint32_t weaponType = SpecialSaleWeaponType();
  return weaponType == 0 ? id : id + (weaponType - 1) * 1000;
}

void SpecialSaleGiftUI::ShowModel() {
  if (m_mainActorModel == nullptr) return;
  const uint32_t id = ModelShowId(*m_entry);
  // The model type picks which argument receives the id, so the position of each zero matters.
  // Types 5 and 6 share the monster call and differ in one flag. An unknown type returns before
  // scale and position are touched.
  switch (m_entry->ModelType) {
    case 1:
      m_mainActorModel->UpdateMainPlayerModel(false, 0, id, 0, 0, 0, true);
      break;
    case 2:
      m_mainActorModel->UpdateMainPlayerModel(false, 0, 0, id, 0, 0, true);
      break;
    case 3:
      m_mainActorModel->UpdateMainPlayerModel(false, 0, 0, 0, 0, id, true);
      break;
    case 4:
      m_mainActorModel->UpdateMainPlayerModel(false, id, 0, 0, 0, 0, true);
      break;
    case 5:
    case 6:
      m_mainActorModel->UpdateMonsterModel(id, m_entry->ModelType == 6, true);
      break;
    default:
      return;
  }
  // The configured scale is a factor on the base of 200, so 1.5 gives 300.
  m_mainActorModel->ChangeScale(m_entry->ModelScale * kSpecialSaleModelScale);
  m_mainActorModel->ChangeLocalPos({m_entry->ModelPositionX, m_entry->ModelPositionY, 0});
}

void SpecialSaleGiftUI::OnTimer() {
  // With no open offer the text keeps its last value, while the timer goes on running.
  if (!m_entry || WelfareDataMgr::GetSpecialSaleOpenEntry() == nullptr) return;
  // Subtracted in 64 bits and held at 0, so once the server time has passed the end the countdown
  // stays at zero and does not go negative.
  const int64_t left = std::max<int64_t>(0, static_cast<int64_t>(m_entry->EndTime) - TimeUtil::GetServerSeconds());
  m_textCountTime->SetText(
      G::R(TextDefine::ID_SPECIALSALEGIFT_GIFTVANISH,
           TimeUtil::GetFormatTime(static_cast<double>(left), FormatTimeType::ChineseDayHourMinSecType, ":")));
}

// A paid offer is bought when the pushed offer says so after a charge: its rewards show and the window goes.
void SpecialSaleGiftUI::OnChargeSucc() {
  if (!m_entry) return;
  const auto& offer = WelfareDataMgr::Instance().GetSpecialSaleData();
  // The charge event can come from another purchase, so the offer must be present, have the same
  // goods id as the copy and be marked bought before the window closes.
  if (offer.ActivitySubID == 0 || offer.GoodID != m_entry->GoodID || offer.IsBuy != 1) return;
  // Missing goods skip only the reward window; the offer still closes.
  if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(offer.GoodID)) {
    GameEvent::Get<ICommUI>()->ShowGetRewardUI(goods->BootyList, false, false, static_cast<AdType>(kSpecialSaleAdType));
  }
  Close();
}

void SpecialSaleGiftUI::OnClickBuy() {
  if (!m_entry) return;
  if (m_entry->IsBuy == 1) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WELFARE_HAS_BUY_DAILY_GIFT);
    return;
  }
  // A paid offer goes through the shop's charge check, a currency offer through a local balance
  // check and then a buy request. Neither path marks the copy as bought; that comes with the next
  // pushed data.
  if (m_entry->GoodID != 0) {
    ShopNetMsgMgr::Instance().ChargeCheckReq(m_entry->GoodID);
    return;
  }
  if (ActorHelper::CheckCurrencyEnough(static_cast<ResDef::CurrencyType>(m_entry->CurrencyID), m_entry->CurrencyNum,
                                       true)) {
    WelfareNetMgr::Instance().SendSpecialSaleGiftBuyReq();
  }
}

// Stores the server time, not the device time, because CheckIsNewDay compares it with the server's
// clock.
void SpecialSaleGiftUI::SaveData() {
  auto& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
  save.LastDailyAutoShowTime = static_cast<int32_t>(TimeUtil::GetServerSeconds());
  save.Save();
}

void SpecialSaleGiftUI::OnDestroy() {
  KillTimer(m_timer);
  // Saved before the close event goes out, since that event ends the home pop-up step and any
  // check that follows must already find today's time.
  SaveData();
  GameEvent::Get<IWelfareUI>()->OnSpecialSaleUIClose();
}

}  // namespace LumoGame
