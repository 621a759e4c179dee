// The personal and diamond DIY gifts of WelfareDataMgr: their bags from the configuration, the bought state and
// picks from the purchase data, the red flags, and a pick change, shown at once and undone when refused.

#include <algorithm>

#include "GameLogic/commerce/welfare/WelfareDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IWelfareUI.h"

namespace LumoGame {

namespace {

// Keeps two separate gift lists, personal and diamond, and runs both through the same templates.
// Configuration builds a list, then purchase data is laid over it by bag id, so data for a bag
// that is not in the list has no effect. A pick is written into the gift at once, its old value is
// queued and the request goes out; each answer takes the front of that queue, and a refusal puts
// the old value back. Each handler ends by raising the UI event of its own list.
template <class Gift>
Gift* FindGift(std::vector<Gift>& list, uint32_t id) {
  auto it = std::find_if(list.begin(), list.end(), [id](const Gift& g) { return g.GiftID == id; });
  // Points into the vector itself, so the result holds only until the list is next rebuilt.
  return it == list.end() ? nullptr : &*it;
}

// The first bag of an id wins.
template <class Gift, class Bag>
void BuildGifts(std::vector<Gift>& list, const std::vector<Bag>& bags, auto price) {
  // Drops the old gifts along with what purchase data had set on them; pointers handed out earlier
  // end here too.
  list.clear();
  for (const Bag& bag : bags) {
    // Bag ids 7, 8, 7 give two gifts, the second 7 being skipped, so a lookup by id has one
    // possible match.
    if (FindGift(list, bag.BagID) != nullptr) continue;
    Gift gift;
    gift.Init(bag.BagID, bag.GoodName, price(bag), bag.LimitBuyCnt);
    gift.HandlGiftDiyEntry(bag.ItemBoxList);
    list.push_back(std::move(gift));
  }
}

// A gift that the data does not mention keeps its present state.
template <class Gift, class Bought>
void ApplyBought(std::vector<Gift>& list, const std::vector<Bought>& bought) {
  for (const Bought& entry : bought) {
    if (Gift* gift = FindGift(list, entry.BagID)) gift->HandDiftData(entry);
  }
}

// With a limit of 1, a free gift counts at 0 bought and stops counting at 1.
template <class Gift>
bool FreeGiftLeft(const std::vector<Gift>& list) {
  return std::any_of(list.begin(), list.end(), [](const Gift& g) { return g.IsFree() && g.BuyCnt < g.LimitBuyCnt; });
}

// Sets the box's choice at once and keeps the one it replaced; false without such a box.
template <class Gift, class Pending>
bool SetPick(std::vector<Gift>& list, std::vector<Pending>& pending, uint32_t bag, uint32_t box, uint32_t booty,
             int32_t& boxType) {
  Gift* gift = FindGift(list, bag);
  auto* entry = gift == nullptr ? nullptr : gift->GetDiyItem(box);
  // Both lookups are done before anything changes, so an unknown bag or box leaves the gift, the
  // queue and boxType untouched.
  if (entry == nullptr) return false;
  // Must come before the overwrite below: if the box holds 11 and 12 is picked, 11 is what gets
  // queued and what a refusal restores.
  pending.push_back({.bag = bag, .box = box, .previous = entry->bootyID});
  entry->bootyID = booty;
  boxType = entry->ItemBoxType;
  return true;
}

// Answers come in the order the changes went out.
template <class Gift, class Pending>
void Answered(std::vector<Gift>& list, std::vector<Pending>& pending, bool refused) {
  // The queue may have been emptied by a configuration or data push while the request was under
  // way.
  if (pending.empty()) return;
  // Copied, because the erase destroys the element.
  const Pending pick = pending.front();
  pending.erase(pending.begin());
  if (!refused) return;
  // The queue holds ids, not pointers, so the gift is looked up afresh here.
  Gift* gift = FindGift(list, pick.bag);
  if (auto* entry = gift == nullptr ? nullptr : gift->GetDiyItem(pick.box)) entry->bootyID = pick.previous;
}

IWelfareUI& DiyEvents() { return *GameEvent::Get<IWelfareUI>(); }

}  // namespace

// ---- Personal DIY ----

void WelfareDataMgr::HandPersonalCfg(const net::CSNotifyCustomBagConfig& cfg) {
  BuildGifts(m_personalGiftLst, cfg.BagData, [](const net::CSCustomBagDataEntry& bag) { return bag.Price; });
  // The queued old values belong to the gifts just replaced, and undoing one would overwrite fresh
  // state.
  m_personalPending.clear();
  DiyEvents().UpdatePeraonalGift();
}

void WelfareDataMgr::HandPersonalData(const net::CSCustomBagDataRes& data) {
  ApplyBought(m_personalGiftLst, data.BuyBagData);
  m_personalPending.clear();
  DiyEvents().UpdatePeraonalGift();
}

void WelfareDataMgr::SetPersonalGiftRed(bool red) {
  IsRedPersonalGift = red;
  DiyEvents().UpdatePeraonalGift();
}

bool WelfareDataMgr::IsNeedPersonalGiftRed() const { return FreeGiftLeft(m_personalGiftLst) || IsRedPersonalGift; }

PersonalGiftData* WelfareDataMgr::GetPersonalGift(uint32_t id) { return FindGift(m_personalGiftLst, id); }

void WelfareDataMgr::ChangeGiftBoxBooty(uint32_t bag, uint32_t kuangId, uint32_t booty) {
  int32_t boxType = 0;
  // The request is sent only for a pick that was really set, so each one sent has its entry in the
  // queue.
  if (SetPick(m_personalGiftLst, m_personalPending, bag, kuangId, booty, boxType)) {
    WelfareNetMgr::Instance().ChangeCustomBagReq(bag, kuangId, booty, boxType);
  }
  DiyEvents().UpdatePeraonalGift();
}

void WelfareDataMgr::OnPersonalPickAnswered(bool refused) {
  Answered(m_personalGiftLst, m_personalPending, refused);
  DiyEvents().UpdatePeraonalGift();
}

// ---- Diamond DIY ----

void WelfareDataMgr::HandleDiamondGiftsCfg(const net::CSNotifyDiamondDiyConfig& cfg) {
  // The price of a diamond gift is its CurrencyCnt, where the personal list takes Price.
  BuildGifts(m_diamondGiftDataLst, cfg.BagData, [](const net::CSDiamondDiyDataEntry& bag) { return bag.CurrencyCnt; });
  m_diamondPending.clear();
  DiyEvents().UpdateDiamondGift();
}

void WelfareDataMgr::HandleDiamondData(const net::CSDiamondDiyDataRes& data) {
  ApplyBought(m_diamondGiftDataLst, data.BuyBagData);
  m_diamondPending.clear();
  DiyEvents().UpdateDiamondGift();
}

void WelfareDataMgr::SetDiamondGiftRed(bool red) {
  IsRedDiamondGift = red;
  DiyEvents().UpdateDiamondGift();
}

bool WelfareDataMgr::IsNeedDiamondGiftRed() const { return FreeGiftLeft(m_diamondGiftDataLst) || IsRedDiamondGift; }

DiamondGiftData* WelfareDataMgr::GetDiamondGift(uint32_t id) { return FindGift(m_diamondGiftDataLst, id); }

void WelfareDataMgr::ChangeDiamondGiftBoxBooty(uint32_t bag, uint32_t kuangId, uint32_t booty) {
  int32_t boxType = 0;
  if (SetPick(m_diamondGiftDataLst, m_diamondPending, bag, kuangId, booty, boxType)) {
    WelfareNetMgr::Instance().DiamondDiyChangeReq(bag, kuangId, booty, boxType);
  }
  DiyEvents().UpdateDiamondGift();
}

void WelfareDataMgr::OnDiamondPickAnswered(bool refused) {
  Answered(m_diamondGiftDataLst, m_diamondPending, refused);
  DiyEvents().UpdateDiamondGift();
}

}  // namespace LumoGame
