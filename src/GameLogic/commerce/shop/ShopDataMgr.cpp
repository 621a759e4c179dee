/*
 * Holds the role's shop state as copies of server messages and answers the shop pages from them.
 * Requests leave through ShopNetMsgMgr; the handlers here store what comes back, and several then
 * raise an IShopLogicEvent so that open windows read the new state. Many answers join two sources:
 * a gift's limit with its charge record, or a box type with the table row for the player's level.
 * Lookups return pointers into the stored copies, so callers borrow them and must not keep them
 * past logout.
 */
#include "GameLogic/commerce/shop/ShopDataMgr.h"

#include <algorithm>
#include <array>

#include "GameBase/json/ZJson.h"
#include "GameLogic/activities/activity/ActivityDataMgr.h"
#include "GameLogic/activities/spring/SpringActivityDataMgr.h"
#include "GameLogic/commerce/shop/ShopConfigMgr.h"
#include "GameLogic/commerce/shop/ShopNetMsgMgr.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/IFuncOpenLogic.h"
#include "GameLogic/framework/events/IShopLogicEvent.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/res/Activity.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

// The value 6 has no name here, so goods of that kind take the default branch and stay in the
// general list.
enum GoodType : uint8_t {
  kDiamondPack = 1,
  kGiftBag = 2,
  kHeroToken = 3,
  kSuperValue = 4,
  kTargetGift = 5,
  kSpringSuperGift = 7,
  kSpringSignGoods = 8,
};

constexpr uint8_t kMysticalShop = 7;
constexpr int32_t kProductPreloadMsg = 1000;
// Bounds the package id before it is used as an index into PlatformID.
constexpr int32_t kShopPackageIds = 5;

bool MainShopOpen() { return FuncOpenMgr::IsOpen(static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_MAIN_SHOP)); }

// Can be null, so the callers test it before raising an event.
IShopLogicEvent* ShopEvents() { return GameEvent::Get<IShopLogicEvent>(); }

// Answers 0 without a player, so a caller that must tell that case apart checks the player itself,
// as GetBuyBoxConfig does.
int32_t PlayerLevel() {
  const PlayerData* player = CurPlayerData();
  return player ? static_cast<int32_t>(player->Level()) : 0;
}

}  // namespace

// Leaves m_buyedCnt alone, so a new configuration does not lose what was already bought.
void QuickBuyItemData::UpdateItemData(const net::CSQuickBuyConfigEntry& entry) {
  m_itemID = entry.ItemID;
  m_limitCnt = entry.limitCnt;
  m_requiredLevel = entry.RequiredLevel;
  m_requiredChapter = entry.RequiredChapter;
  m_requiredDifficult = entry.RequiredDifficult;
  m_currencyNum = entry.CurrencyNum;
  m_currencyType = entry.CurrencyType;
}

uint32_t QuickBuyItemData::GetCanBuyCnt(uint32_t count) const {
  // Must come before LeftCnt, which gives 0 when there is no limit. With a limit of 5 and 3
  // bought, asking for 4 gives 2.
  if (m_limitCnt == 0) return count;
  return std::min(count, LeftCnt());
}

void ShopDataMgr::Init() {
  ShopNetMsgMgr::Instance().Init();
  OnPush(&ShopDataMgr::OnQueryGoodsInfoRes);
  OnPush(&ShopDataMgr::UpdateShopItemData);
  GameEvent::AddListener(IFuncOpenLogic_Event::OnFuncOpenDataChange.Id(), this, &ShopDataMgr::OnFuncOpenDataChange);
  GameEvent::AddListener(IActorLogicEvent_Event::OnMainPlayerLevelChange.Id(), this,
                         &ShopDataMgr::OnMainPlayerLevelChange);
}

// Everything the role owned goes; the preload flag and the skip-animation choices last for the process.
void ShopDataMgr::OnRoleLogout() {
  // No change event is raised while clearing, so windows are not told from here.
  m_svrGoodsInfo = {};
  m_srvBuyBoxData = {};
  m_srvChargeData = {};
  m_srvShopItemDatas.clear();
  m_listGiftBagDatas.clear();
  m_listDiamondGoodsDatas.clear();
  m_listChaoZhiGoodsDatas.clear();
  m_listTargetGiftGoodsDatas.clear();
  m_refreshNumDataDic.clear();
  m_quickBuyItemDataDic.clear();
  m_quickBuyCfg = {};
  // One role's last click must not hold back the next role's first one.
  m_lastClickTime = 0;
  m_hasBuyGoodIndexList.clear();
}

void ShopDataMgr::OnLoginData() {
  // Sends nothing while the main shop is closed, whereas the goods list below is asked for either
  // way.
  GetShopItemReq();
  ShopNetMsgMgr::Instance().QueryGoodsInfoReq();
}

void ShopDataMgr::OnFuncOpenDataChange(const FuncOpenTypeList& changeList) {
  const auto mainShop = static_cast<uint32_t>(ResDef::FuncType::FUNC_TYPE_MAIN_SHOP);
  // Reacts to the main shop's own entry in the list; GetShopItemReq then tests the tabs one by
  // one.
  if (std::ranges::find(changeList.Data, mainShop) != changeList.Data.end()) GetShopItemReq();
}

void ShopDataMgr::OnMainPlayerLevelChange() { GetShopItemReq(); }

// ---- goods sold for money ----

void ShopDataMgr::UpdateDataFromSrv() { ShopNetMsgMgr::Instance().QueryGoodsInfoReq(); }

void ShopDataMgr::OnQueryGoodsInfoRes(const net::CSQueryGoodsInfoRes& res) {
  // Stored before anything else because the loop and PreloadProducts read this copy, not the
  // message. The lists cleared next are rebuilt from it, so goods the server dropped vanish from
  // them.
  m_svrGoodsInfo = res;
  m_listGiftBagDatas.clear();
  m_listDiamondGoodsDatas.clear();
  m_listChaoZhiGoodsDatas.clear();
  // Target gifts are only added or replaced: a gift the list no longer holds is still answered.
  for (const net::CSGoodsInfoEntry& entry : m_svrGoodsInfo.GoodsList) {
    switch (entry.GoodType) {
      case kDiamondPack:
        m_listDiamondGoodsDatas.emplace_back(entry);
        break;
      case kGiftBag:
        m_listGiftBagDatas.emplace_back(entry);
        break;
      case kSuperValue:
        // Keyed by goods id, so a repeated id keeps its last entry, while the two vectors above
        // would keep both.
        m_listChaoZhiGoodsDatas.insert_or_assign(entry.GoodsID, GiftBagData(entry));
        break;
      case kTargetGift:
        m_listTargetGiftGoodsDatas.insert_or_assign(entry.GoodsID, GiftBagData(entry));
        break;
      case kSpringSuperGift:
        // Spring goods are handed on to their activity's manager and get no separate list here.
        SpringActivityDataMgr::Instance().UpdateSuperGiftShopData(entry);
        break;
      case kSpringSignGoods:
        SpringActivityDataMgr::Instance().UpdateSignActShopData(entry);
        break;
      default:
        break;  // the hero token and other kinds stay in the list only
    }
  }
  PreloadProducts();
  // Raised last, so listeners find the lists complete.
  if (auto* shop = ShopEvents()) shop->OnShopDataChange();
}

std::string ShopDataMgr::PreloadProductText(const net::CSQueryGoodsInfoRes& goods, int packageId) {
  std::string ids;
  // Only a package id that names one of the five product ids; any other joins nothing.
  if (packageId >= 0 && packageId < kShopPackageIds) {
    for (const net::CSGoodsInfoEntry& entry : goods.GoodsList) {
      // The dash goes in only once there is text before it: ids a, b and c give "a-b-c", a single
      // id stays bare.
      if (!ids.empty()) ids += "-";
      ids += entry.PlatformID[static_cast<size_t>(packageId)];
    }
  }
  ZJsonData message;
  message.AddDictData("CustomDataType", "IOSPreLoad");
  message.AddDictData("IOSPreLoad", ids);
  // A failed serialization gives an empty text instead of an error.
  return ZJson::Serialize(message).value_or("");
}

void ShopDataMgr::PreloadProducts() {
  if (m_isPreLoadProduct) return;
  ZZavLib::DealMessage(kProductPreloadMsg, PreloadProductText(m_svrGoodsInfo, ZZavLib::GetPackageID()));
  m_isPreLoadProduct = true;
}

// Null also before the first list has come. The pointer leads into m_svrGoodsInfo, which the next
// goods list replaces, so look the goods up again rather than keep it.
const net::CSGoodsInfoEntry* ShopDataMgr::GetGoodInfo(uint32_t goodsId) const {
  for (const net::CSGoodsInfoEntry& entry : m_svrGoodsInfo.GoodsList) {
    if (entry.GoodsID == goodsId) return &entry;
  }
  return nullptr;
}

std::string ShopDataMgr::MoneyTextOf(uint32_t goodsId, int32_t price) const {
  if (const net::CSGoodsInfoEntry* goods = GetGoodInfo(goodsId)) {
    return LocalizationManager::Instance().PriceText(price, goods->ShowPrice1, goods->ShowPrice2);
  }
  // Goods not in the list have no platform price texts, so the plain money text is filled with the
  // given price.
  return G::R(ResDef::TextDefine::ID_LABEL_SHOP_MONEY, price);
}

const net::CSGoodsInfoEntry* ShopDataMgr::GetXiaKeLingGoodsInfo() const {
  for (const net::CSGoodsInfoEntry& entry : m_svrGoodsInfo.GoodsList) {
    if (entry.GoodType == kHeroToken) return &entry;
  }
  return nullptr;
}

std::vector<GiftBagData> ShopDataMgr::GetCurGiftBagDatas() const {
  // Read once for the whole list; a gift whose UnlockChapter equals this chapter is already shown.
  const int32_t chapter = ActorHelper::GetCurUnlockChapterID(1, 1);
  std::vector<GiftBagData> gifts;
  for (const GiftBagData& gift : m_listGiftBagDatas) {
    const auto goodId = static_cast<int32_t>(gift.GoodsID);
    // A gift that has reached either limit is left out: with a daily limit of 3 it goes after the
    // third purchase of the day. A limit of 0 never hides it.
    if (IsDailyLimit(goodId, gift.DailyLimitNum) || IsHisLimit(goodId, gift.HisLimitNum)) continue;
    if (chapter >= gift.UnlockChapter) gifts.push_back(gift);
  }
  // Stable, so gifts with equal sort values keep the server's order. The result holds copies,
  // which a later push does not change.
  std::ranges::stable_sort(gifts, {}, &GiftBagData::SortVal);
  return gifts;
}

std::vector<DiamondGoodsData> ShopDataMgr::GetCurDiamondGoodsDatas() const {
  // Sorts a copy, so the stored list keeps the server's order; no purchase limit is applied to
  // packs.
  std::vector<DiamondGoodsData> packs = m_listDiamondGoodsDatas;
  std::ranges::stable_sort(packs, {}, &DiamondGoodsData::SortVal);
  return packs;
}

// One pass that starts with the dearest pack and switches to unbought ones at the first it meets.
// Prices 6 (bought), 30 (new), 98 (bought), 30 (new) give index 0, then 1, skip the 98, and end at
// 3. The index belongs to the list passed in, so use it with that same order.
int32_t ShopDataMgr::GetRecommendIndex(const std::vector<DiamondGoodsData>& list) const {
  int32_t index = -1;
  int32_t price = 0;
  bool seenNew = false;
  for (size_t i = 0; i < list.size(); ++i) {
    const bool isNew = IsFirstBuy(static_cast<int32_t>(list[i].GoodsID));
    // The first unbought pack takes over whatever its price, even from a dearer bought one.
    if (isNew && !seenNew) {
      seenNew = true;
      index = static_cast<int32_t>(i);
      price = list[i].Price;
    } else if ((!seenNew || isNew) && list[i].Price >= price) {
      index = static_cast<int32_t>(i);
      price = list[i].Price;
    }
  }
  return index;
}

// The map is emptied with each goods list, so the pointer is good only until the next one.
const GiftBagData* ShopDataMgr::GetChaoZhiGiftBagDatas(uint32_t goodsId) const {
  auto found = m_listChaoZhiGoodsDatas.find(goodsId);
  return found == m_listChaoZhiGoodsDatas.end() ? nullptr : &found->second;
}

// These entries are replaced in place and not removed by a new goods list, so the pointer stays
// good, with fresh values, until logout.
const GiftBagData* ShopDataMgr::GetTargetGiftBagDatas(uint32_t goodsId) const {
  auto found = m_listTargetGiftGoodsDatas.find(goodsId);
  return found == m_listTargetGiftGoodsDatas.end() ? nullptr : &found->second;
}

// ---- charge records ----

void ShopDataMgr::UpdateChargeData(const net::CSChargeDataRes& data) {
  // Replaces the records as a whole; goods without a record afterwards count as never bought.
  m_srvChargeData = data;
  if (auto* shop = ShopEvents()) shop->OnChargeDataChange();
}

const net::CSChargeDataEntry* ShopDataMgr::GetChargeDataEntry(int32_t goodId) const {
  for (const net::CSChargeDataEntry& entry : m_srvChargeData.ChargeData) {
    if (entry.GoodID == goodId) return &entry;
  }
  return nullptr;
}

// A record with BuyNum 0 counts the same as no record.
bool ShopDataMgr::IsFirstBuy(int32_t goodId) const {
  const net::CSChargeDataEntry* entry = GetChargeDataEntry(goodId);
  return entry == nullptr || entry->BuyNum == 0;
}

bool ShopDataMgr::IsDailyLimit(int32_t goodId, int32_t limit) const {
  if (limit == 0) return false;
  const net::CSChargeDataEntry* entry = GetChargeDataEntry(goodId);
  // Compares today's count, while IsHisLimit compares the lifetime count of the same record.
  return entry != nullptr && entry->TodayBuyNum >= limit;
}

bool ShopDataMgr::IsHisLimit(int32_t goodId, int32_t limit) const {
  if (limit == 0) return false;
  const net::CSChargeDataEntry* entry = GetChargeDataEntry(goodId);
  return entry != nullptr && entry->BuyNum >= limit;
}

// Callers must keep an empty answer (no limit) apart from 0 (nothing left). The difference is
// taken in 64 bits so that it cannot overflow: limit 3 with 5 bought gives -2, raised to 0.
std::optional<int32_t> ShopDataMgr::HisLimitLeft(int32_t goodId, int32_t limit) const {
  if (limit == 0) return std::nullopt;
  const net::CSChargeDataEntry* entry = GetChargeDataEntry(goodId);
  const int64_t bought = entry == nullptr ? 0 : entry->BuyNum;
  return static_cast<int32_t>(std::max<int64_t>(0, int64_t{limit} - bought));
}

// Accepting a click changes state, so call this once per click and not as a mere question.
bool ShopDataMgr::CheckCanClick() {
  const int32_t now = TimeUtil::GetServerSeconds();
  const int32_t interval =
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::IOSClickChargeBtnCD));
  // The comparison is strict: with an interval of 3 and a click accepted at 100, one at 103 is
  // refused and one at 104 passes. Refused clicks leave the time alone, so tapping on does not
  // lengthen the wait.
  if (interval < now - m_lastClickTime) {
    m_lastClickTime = now;
    return true;
  }
  UIManager::ShowTipMsg(ResDef::TextDefine::LabelId21180217);
  return false;
}

// ---- boxes ----

void ShopDataMgr::UpdateBuyBoxData(const net::CSBuyBoxData& data) {
  m_srvBuyBoxData = data;
  if (auto* shop = ShopEvents()) shop->OnBuyBoxSrvDataChange();
}

const net::CSBuyBoxEntry* ShopDataMgr::GetBoxSrvData(uint8_t boxType) const {
  for (const net::CSBuyBoxEntry& entry : m_srvBuyBoxData.BuyBoxDataList) {
    if (entry.BoxType == boxType) return &entry;
  }
  return nullptr;
}

bool ShopDataMgr::IsBoxFree(uint8_t boxType) const {
  const net::CSBuyBoxEntry* entry = GetBoxSrvData(boxType);
  // A type the server sent no entry for is not free.
  return entry != nullptr && entry->IsFree == 1;
}

// Takes a box id, not a box type. A row without a cost item has no key to own, and owning exactly
// the cost is enough.
bool ShopDataMgr::HaveBoxKey(int32_t boxId) const {
  const ResDef::BuyBoxConfig* row = ShopConfigMgr::Instance().GetBuyBoxConfig(boxId);
  if (row == nullptr || row->CostItemID == 0) return false;
  const PlayerData* player = CurPlayerData();
  return player != nullptr &&
         static_cast<int64_t>(player->GetItemNum(static_cast<uint32_t>(row->CostItemID))) >= row->CostItemCount;
}

int32_t ShopDataMgr::GetBoxId(uint8_t boxType) const {
  const ResDef::BuyBoxConfig* row = GetBuyBoxConfig(boxType);
  return row ? row->BoxID : 0;
}

const ResDef::BuyBoxConfig* ShopDataMgr::GetBuyBoxConfig(uint8_t boxType) const {
  // Without this test a missing player would be looked up as level 0 and could match a row.
  if (CurPlayerData() == nullptr) return nullptr;
  for (const ResDef::BuyBoxConfig* row : ShopConfigMgr::Instance().GetAllBoxConfigsByLv(PlayerLevel())) {
    if (row->BoxType == boxType) return row;
  }
  return nullptr;
}

bool ShopDataMgr::IsBoxSystemOpen() const {
  // False until the server has sent box entries, even while the activity is open, and false again
  // after logout.
  return !m_srvBuyBoxData.BuyBoxDataList.empty() && ActivityDataMgr::Instance().IsActivtyOpen(static_cast<int32_t>(
                                                        ResDef::ActivityType::ACTIVITY_TYPE_BOX_SYSTEM));
}

bool ShopDataMgr::CheckBoxRedPoint(uint8_t boxType) const {
  if (IsBoxFree(boxType)) return true;
  // A free opening lights the point for the type asked; owned keys light it only for type 1, with
  // the box that fits the player's level.
  return boxType == 1 && HaveBoxKey(GetBoxId(1));
}

bool ShopDataMgr::CheckShopPageRedPoint() const {
  return CheckBoxRedPoint(1) || CheckBoxRedPoint(2) || CheckBoxRedPoint(3);
}

// Answers a reference so that the caller can set the choice too. Types other than 1 and 2 share
// the third flag.
bool& ShopDataMgr::SkipAnim(uint8_t boxType) {
  if (boxType == 1) return YiJiBaoXiangSkipAnim;
  if (boxType == 2) return ErJiBaoXiangSkipAnim;
  return HuaSuanBaoXiangSkipAnim;
}

// ---- item pages ----

void ShopDataMgr::GetShopItemReq() {
  // The main shop gates the tabs: while it is closed no page is asked for, even if a tab's own
  // function is open. The answers come one page at a time to UpdateShopItemData.
  if (!MainShopOpen()) return;
  for (const ResDef::ShopTypeConfig* row : ShopConfigMgr::Instance().GetShopAllType()) {
    if (FuncOpenMgr::IsOpen(static_cast<uint32_t>(row->FuncID))) {
      ShopNetMsgMgr::Instance().GetShopItemReq(static_cast<uint8_t>(row->ShopType));
    }
  }
}

// Each page is kept in place, so a page a window holds shows the newest goods.
void ShopDataMgr::UpdateShopItemData(const net::CSGetShopItemRes& res) {
  auto page = std::ranges::find(m_srvShopItemDatas, res.ShopType, &net::CSGetShopItemRes::ShopType);
  // A shop type seen for the first time gets an empty page at the end, which the next line fills.
  if (page == m_srvShopItemDatas.end()) page = m_srvShopItemDatas.emplace(m_srvShopItemDatas.end());
  *page = res;
  if (auto* shop = ShopEvents()) shop->OnShopMysticalItemChange(*page);
}

const net::CSGetShopItemRes* ShopDataMgr::GetShopItemDataByShoptype(uint8_t shopType) const {
  auto page = std::ranges::find(m_srvShopItemDatas, shopType, &net::CSGetShopItemRes::ShopType);
  return page == m_srvShopItemDatas.end() ? nullptr : &*page;
}

// Searches the pages in the order they first arrived, so an item on two pages is answered from the
// earlier one.
const net::CSOneShopItemData* ShopDataMgr::GetShopItemDataByItemId(uint32_t itemId) const {
  for (const net::CSGetShopItemRes& page : m_srvShopItemDatas) {
    for (const net::CSOneShopItemData& item : page.ShopItemList) {
      if (item.ItemID == itemId) return &item;
    }
  }
  return nullptr;
}

bool ShopDataMgr::ShopItemSoldOut(uint32_t itemId) const {
  const net::CSOneShopItemData* item = GetShopItemDataByItemId(itemId);
  // An unknown item counts as sold out, while an ItemCount of 0 sells without limit. With an
  // ItemCount of 3, the third purchase sells it out.
  return item == nullptr || (item->ItemCount != 0 && item->BuyItemCount >= item->ItemCount);
}

bool ShopDataMgr::CheckMysticalFreeItemRedPoint() const {
  const net::CSGetShopItemRes* page = GetShopItemDataByShoptype(kMysticalShop);
  if (page == nullptr) return false;
  for (const net::CSOneShopItemData& item : page->ShopItemList) {
    // The first item with a price of 0 decides alone; the point shows until it is bought.
    if (item.CurrencyNum == 0) return item.IsBuy != 1;
  }
  return false;
}

void ShopDataMgr::ShopRefreshItemNumNotify(const net::CSShopRefreshItemNumNotify& notify) {
  m_refreshNumDataDic.insert_or_assign(notify.ShopType, notify);
}

const net::CSShopRefreshItemNumNotify* ShopDataMgr::GetRefreshItemNum(uint8_t shopType) const {
  auto found = m_refreshNumDataDic.find(shopType);
  return found == m_refreshNumDataDic.end() ? nullptr : &found->second;
}

// ---- quick buy ----

const QuickBuyItemData* ShopDataMgr::GetQuickBuyItemData(uint32_t itemId) const {
  auto found = m_quickBuyItemDataDic.find(itemId);
  return found == m_quickBuyItemDataDic.end() ? nullptr : &found->second;
}

const QuickBuyItemData* ShopDataMgr::GetQuickBuyItemDataByCfgId(int32_t position) const {
  // The sign is tested before the cast, which would turn a negative position into a huge one.
  if (position < 0 || static_cast<size_t>(position) >= m_quickBuyCfg.ConfigList.size()) return nullptr;
  return GetQuickBuyItemData(m_quickBuyCfg.ConfigList[static_cast<size_t>(position)].ItemID);
}

// Entries of items no longer configured stay.
void ShopDataMgr::HandleQuickBuyCfg(const net::CSQuickBuyConfigNotify& notify) {
  for (const net::CSQuickBuyConfigEntry& entry : notify.ConfigList) {
    // Creates the entry if it is missing and otherwise keeps its bought count, so configuration
    // and purchase data may arrive in either order.
    m_quickBuyItemDataDic[entry.ItemID].UpdateItemData(entry);
  }
  m_quickBuyCfg = notify;
}

// Each push is complete: items it leaves out have bought none.
void ShopDataMgr::HandleQuickBuyData(const net::CSQuickBuyData& data) {
  // Must run before the loop below, which puts back the counts of the items the push names.
  for (auto& [itemId, entry] : m_quickBuyItemDataDic) entry.UpdateBuyedCnt(0);
  for (const net::CSQuickBuyItemData& item : data.BuyedItemList) {
    // An item not configured yet gets a fresh entry here, so its id is set by hand; its limit
    // stays 0, read as no limit, until the configuration comes.
    QuickBuyItemData& entry = m_quickBuyItemDataDic[item.ItemID];
    entry.m_itemID = item.ItemID;
    entry.UpdateBuyedCnt(item.BuyedCnt);
  }
  if (auto* shop = ShopEvents()) shop->OnShopDirectedBuyItemChange();
}

void ShopDataMgr::AddHasBuyIndex(int32_t index) {
  // Duplicates are kept out because CheckCanBuyByCount compares the size of this list with a
  // number of offers; an index added twice would count as two purchases.
  if (!CheckHasBuyByIndex(index)) m_hasBuyGoodIndexList.push_back(index);
}

bool ShopDataMgr::CheckHasBuyByIndex(int32_t index) const {
  return std::ranges::find(m_hasBuyGoodIndexList, index) != m_hasBuyGoodIndexList.end();
}

}  // namespace LumoGame
