// The DIY gifts: the diamond gift, bought in its currency or taken free, and the personal gift, bought through the
// shop's pay route (its bag id is the goods id) or taken free. Both answer their configuration and the role's picks
// and purchases, accept a pick of an optional box from its own pool, and sell within the limit once every box has
// its pick; the diamond gift's answers are pushes, as its client takes them.

#include <algorithm>
#include <map>
#include <optional>

#include "GameProto/net/ActivityCustomBag.h"
#include "GameProto/net/Shop.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/commerce/WelfareRequests.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;
using Picks = std::map<uint32_t, std::map<uint32_t, uint32_t>>;  // gift to box to choice

// Turns a role's stored picks into the rewards of a gift and counts how often each gift was taken.
// The change requests write a pick only after PickAllowed accepts it, and DiyAwards later reads
// the picks to build the reward or reports that one is missing. Both kinds of gift share these
// templates but keep their picks and counts in separate maps. A paid personal gift passes
// WelfareDiyChargeRefusal before its charge and OnWelfareDiyCharge on delivery; the other gifts
// are taken by request. Picks are not cleared by a purchase, so the next one uses them again.
const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrLimit = Refusal(TextDefine::ID_LABEL_WELFARE_LIMIT_COUNT_ENOUGH);
const int32_t kErrPick = Refusal(TextDefine::LabelId21180133);
// This id is also the goods id of the charge, so FindBag can look up a purchase directly by its
// goods id.
constexpr uint32_t kPaidPersonalGift = 80001;
constexpr uint32_t kFreePersonalGift = 80002;

// ---- The sample configuration ----

template <class Content>
std::vector<Content> Pool(uint32_t first) {
  // A pool takes three ids in a row from the given one, so a pool from 42 ends at 44 and the next
  // may start at 45. The content type is a parameter because the two configurations use different
  // message types with the same fields.
  return {{.BootyID = first, .BootyList = WelfareAwards(10000, 0)},
          {.BootyID = first + 1, .BootyList = WelfareAwards(0, 20)},
          {.BootyID = first + 2, .BootyList = WelfareAwards(0, 0, 1001, 2)}};
}

// A free gift with one optional box, a gift for 60 diamonds with a fixed and an optional box, and a fixed one.
const net::CSNotifyDiamondDiyConfig& DiamondConfig() {
  static const net::CSNotifyDiamondDiyConfig cfg = [] {
    auto pool = Pool<net::CSDiamondItemContentEntry>;
    net::CSNotifyDiamondDiyConfig c;
    // A currency count of 0 is what makes the gift free: DiamondTake then skips the payment. The
    // limit and the pick are still checked.
    c.BagData.push_back({.BagID = 1,
                         .GoodName = "Daily free gift",
                         .CurrencyType = 3,
                         .CurrencyCnt = 0,
                         .LimitBuyCnt = 1,
                         .ItemBoxList = {{.ItemBoxID = 1, .ItemBoxType = 1, .BootyData = pool(11)}}});
    c.BagData.push_back(
        {.BagID = 2,
         .GoodName = "Jade chest",
         .CurrencyType = 3,
         .CurrencyCnt = 60,
         .LimitBuyCnt = 3,
         .ItemBoxList = {
             {.ItemBoxID = 1, .ItemBoxType = 0, .BootyData = {{.BootyID = 21, .BootyList = WelfareAwards(50000, 0)}}},
             {.ItemBoxID = 2, .ItemBoxType = 1, .BootyData = pool(22)}}});
    // With no optional box this gift needs no pick, so it can be bought at once, up to five times
    // for 30 each.
    c.BagData.push_back({.BagID = 3,
                         .GoodName = "Gold sack",
                         .CurrencyType = 3,
                         .CurrencyCnt = 30,
                         .LimitBuyCnt = 5,
                         .ItemBoxList = {{.ItemBoxID = 1,
                                          .ItemBoxType = 0,
                                          .BootyData = {{.BootyID = 31, .BootyList = WelfareAwards(30000, 0)}}}}});
    return c;
  }();
  return cfg;
}

// A gift for money with a fixed and two optional boxes, and a free one with one optional box.
const net::CSNotifyCustomBagConfig& PersonalConfig() {
  static const net::CSNotifyCustomBagConfig cfg = [] {
    auto pool = Pool<net::CSItemContentEntry>;
    net::CSNotifyCustomBagConfig c;
    // Box 1 pays the fixed reward 41, box 2 offers 42 to 44 and box 3 offers 45 to 47. Both
    // optional boxes need a pick before the gift can be charged.
    c.BagData.push_back(
        {.BagID = kPaidPersonalGift,
         .GoodName = "Wanderer's pack",
         .Price = 6,
         .LimitBuyCnt = 2,
         .ItemBoxList = {
             {.ItemBoxID = 1, .ItemBoxType = 0, .BootyData = {{.BootyID = 41, .BootyList = WelfareAwards(60000, 0)}}},
             {.ItemBoxID = 2, .ItemBoxType = 1, .BootyData = pool(42)},
             {.ItemBoxID = 3, .ItemBoxType = 1, .BootyData = pool(45)}}});
    // The price of 0 decides how this gift is had: PersonalTakeFree accepts it, and the charge
    // functions leave it alone.
    c.BagData.push_back({.BagID = kFreePersonalGift,
                         .GoodName = "Daily free pack",
                         .Price = 0,
                         .LimitBuyCnt = 1,
                         .ItemBoxList = {{.ItemBoxID = 1, .ItemBoxType = 1, .BootyData = pool(51)}}});
    return c;
  }();
  return cfg;
}

// Serves the bags of both configurations. The id may come straight from a request, so callers must
// expect null; a pointer that is found leads into a static configuration and stays valid.
template <class Bag>
const Bag* FindBag(const std::vector<Bag>& bags, uint32_t id) {
  auto it = std::find_if(bags.begin(), bags.end(), [&](const auto& b) { return b.BagID == id; });
  return it == bags.end() ? nullptr : &*it;
}

// A pick names an optional box of the gift and one of its choices.
template <class Bag>
bool PickAllowed(const Bag* bag, uint32_t boxId, uint32_t booty) {
  // An unknown gift arrives here as null from FindBag, so callers can pass its result on without a
  // test.
  if (bag == nullptr) return false;
  auto box = std::find_if(bag->ItemBoxList.begin(), bag->ItemBoxList.end(),
                          [&](const auto& b) { return b.ItemBoxID == boxId; });
  // Fixed boxes are refused even when the id exists. For diamond gift 2, box 2 accepts 22 to 24,
  // but box 1 accepts nothing, not even its own 21.
  if (box == bag->ItemBoxList.end() || box->ItemBoxType != 1) return false;
  return std::any_of(box->BootyData.begin(), box->BootyData.end(), [&](const auto& e) { return e.BootyID == booty; });
}

// The gift's rewards: fixed boxes pay their reward, optional boxes the pick; none while a box has no pick.
template <class Bag>
std::optional<net::CSBootyAwardList> DiyAwards(const Picks& allPicks, const Bag& bag) {
  net::CSBootyAwardList awards;
  const auto picks = allPicks.find(bag.BagID);
  for (const auto& box : bag.ItemBoxList) {
    // A fixed box pays its last entry, and an empty one pays nothing. An optional box replaces
    // this choice with the pick below.
    uint32_t chosen = box.BootyData.empty() ? 0 : box.BootyData.back().BootyID;
    if (box.ItemBoxType == 1) {
      // One missing pick voids the whole gift, so it is never paid in part. For gift 80001 with
      // picks 43 and 45, the list joins the rewards of 41, 43 and 45 in box order.
      if (picks == allPicks.end() || !picks->second.contains(box.ItemBoxID)) return std::nullopt;
      chosen = picks->second.at(box.ItemBoxID);
    }
    for (const auto& entry : box.BootyData) {
      if (entry.BootyID != chosen) continue;
      awards.AwardItem.insert(awards.AwardItem.end(), entry.BootyList.AwardItem.begin(),
                              entry.BootyList.AwardItem.end());
    }
  }
  // An empty list is still a value here. Callers must test the optional itself, since only a
  // missing pick leaves it unset.
  return awards;
}

// The entry's BagID must be set before the call, as both lookups use it. A gift never bought or
// picked keeps the entry's defaults. The picked choice travels as ItemID.
template <class Entry>
void AddPicks(Entry& entry, const Picks& picks, const std::map<uint32_t, int32_t>& bought) {
  if (auto it = bought.find(entry.BagID); it != bought.end()) entry.BuyCnt = it->second;
  if (auto found = picks.find(entry.BagID); found != picks.end()) {
    for (const auto& [box, id] : found->second)
      entry.OptBoxData.push_back({.ItemID = id, .ItemBoxID = box, .ItemBoxType = 1});
  }
}

// Every configured gift gets a row, bought or not. Price and limit are repeated from the
// configuration; the count and the picks come from the role's state.
void PushDiamond(GameContext& context, const WelfareRoleState& s) {
  net::CSDiamondDiyDataRes data;
  for (const auto& bag : DiamondConfig().BagData) {
    net::CSBuyDiamondDiyDataEntry entry{.BagID = bag.BagID,
                                        .CurrencyType = bag.CurrencyType,
                                        .CurrencyCnt = bag.CurrencyCnt,
                                        .LimitBuyCnt = bag.LimitBuyCnt};
    AddPicks(entry, s.diyPicks, s.diyBought);
    data.BuyBagData.push_back(std::move(entry));
  }
  context.Push(std::move(data));
}

void PushPersonal(GameContext& context, const WelfareRoleState& s) {
  net::CSCustomBagDataRes data;
  for (const auto& bag : PersonalConfig().BagData) {
    net::CSBuyDataEntry entry{.BagID = bag.BagID, .Price = bag.Price};
    AddPicks(entry, s.personalPicks, s.personalBought);
    data.BuyBagData.push_back(std::move(entry));
  }
  context.Push(std::move(data));
}

// ---- Diamond gift requests ----

void DiamondConfigReq(GameContext& c) { c.Push(DiamondConfig()); }

void DiamondDataReq(GameContext& c) {
  // The lock is held until the push has been built, because the welfare state is shared and must
  // not change while it is being read.
  std::lock_guard lock(WelfareMutex());
  PushDiamond(c, WelfareStateOf(c.connection.roleId));
}

void DiamondChange(GameContext& c) {
  const auto& req = WelfareBody<net::CSChangeDiamondDiyReq>(c);
  ChangeWelfareState(
      c, net::CSChangeDiamondDiyRes{.BagID = req.BagID},
      [&](StoredRole&, WelfareRoleState& s, auto&) {
        // Checking before the write keeps the stored picks to ids that DiyAwards can find in the
        // box; it would pay nothing for any other id.
        if (!PickAllowed(FindBag(DiamondConfig().BagData, req.BagID), req.ItemBoxID, req.BootyID)) return kErrPick;
        // The first pick of a gift creates its inner map, and a later pick for the same box
        // replaces the earlier one.
        s.diyPicks[req.BagID][req.ItemBoxID] = req.BootyID;
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushDiamond(c, s); }, true);
}

// A free gift is taken, a priced one paid in its currency; both within the limit and with every box picked.
void DiamondTake(GameContext& c) {
  const uint32_t bagId = WelfareBody<net::CSGetDiamondDiyAwardReq>(c).BagID;
  ChangeWelfareState(
      c, net::CSGetDiamondDiyAwardRes{},
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        const auto* bag = FindBag(DiamondConfig().BagData, bagId);
        if (bag == nullptr) return kErrNotReached;
        // The lookup adds a zero count for a gift not yet taken. Unknown ids were turned away
        // above, so they leave no entry behind.
        if (s.diyBought[bagId] >= bag->LimitBuyCnt) return kErrLimit;
        // The reward is worked out before the payment, so a missing pick costs the role nothing.
        const auto awards = DiyAwards(s.diyPicks, *bag);
        if (!awards) return kErrPick;
        // The payment is the last step that can refuse. Once it succeeds, the count, the reward
        // and the reply follow without another check, so no currency is taken for a gift that is
        // then refused.
        if (bag->CurrencyCnt > 0 && !equip::PayCurrency(role, static_cast<int32_t>(bag->CurrencyType),
                                                        static_cast<int32_t>(bag->CurrencyCnt))) {
          return RefuseWith(out.Result, ShortOfCurrency(static_cast<uint32_t>(bag->CurrencyType)));
        }
        ++s.diyBought[bagId];
        out.BootyAwardList = *awards;
        CreditWelfareAwards(role, out.BootyAwardList);
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushDiamond(c, s); }, true);
}

// ---- Personal gift requests ----

void PersonalDataReq(GameContext& c) {
  std::lock_guard lock(WelfareMutex());
  PushPersonal(c, WelfareStateOf(c.connection.roleId));
}

void PersonalChange(GameContext& c) {
  const auto& req = WelfareBody<net::CSChangeCustomBagReq>(c);
  ChangeWelfareState(
      c, net::CSChangeCustomBagRes{.BagID = req.BagID},
      [&](StoredRole&, WelfareRoleState& s, auto&) {
        // The personal gifts have their own configuration and pick map, so a diamond gift's id is
        // refused here.
        if (!PickAllowed(FindBag(PersonalConfig().BagData, req.BagID), req.ItemBoxID, req.BootyID)) return kErrPick;
        s.personalPicks[req.BagID][req.ItemBoxID] = req.BootyID;
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushPersonal(c, s); });
}

// Only a free gift is taken here; a priced one is sold through the pay route.
void PersonalTakeFree(GameContext& c) {
  const uint32_t bagId = WelfareBody<net::CSGetCustomBagFreeAwardReq>(c).BagID;
  ChangeWelfareState(
      c, net::CSGetCustomBagFreeAwardRes{},
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        const auto* bag = FindBag(PersonalConfig().BagData, bagId);
        // A priced gift must be refused at this point, or a request could take it without a
        // charge.
        if (bag == nullptr || bag->Price != 0) return kErrNotReached;
        if (s.personalBought[bagId] >= bag->LimitBuyCnt) return kErrLimit;
        const auto awards = DiyAwards(s.personalPicks, *bag);
        if (!awards) return kErrPick;
        ++s.personalBought[bagId];
        out.BootyAwardList = *awards;
        CreditWelfareAwards(role, out.BootyAwardList);
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushPersonal(c, s); });
}

}  // namespace

// Only the personal gift's state goes out here. The diamond gift's picks and counts are sent when
// DiamondDataReq asks for them, and after a pick or a take.
void PushWelfareDiy(GameContext& context, const WelfareRoleState& state) {
  context.Push(DiamondConfig());
  context.Push(PersonalConfig());
  PushPersonal(context, state);
}

int32_t WelfareDiyChargeRefusal(const WelfareRoleState& s, uint32_t goodsId, uint32_t waiting) {
  const auto* bag = FindBag(PersonalConfig().BagData, goodsId);
  // A free gift or a goods id of some other kind yields 0, which means no objection from here
  // rather than a sale.
  if (bag == nullptr || bag->Price == 0) return 0;
  const auto bought = s.personalBought.find(goodsId);
  // Charges still waiting count towards the limit: with a limit of 2, one purchase made and one
  // waiting, a further charge is refused. The sum is taken in 64 bits so that a large waiting
  // count can't overflow it.
  const int64_t made = (bought == s.personalBought.end() ? 0 : bought->second) + int64_t{waiting};
  if (made >= bag->LimitBuyCnt) return kErrLimit;
  // The picks are checked before the charge, because the delivery pays nothing while one is
  // missing.
  return DiyAwards(s.personalPicks, *bag) ? 0 : kErrPick;
}

// A paid personal gift is delivered with its picks, within its limit, which its charge was checked for.
void OnWelfareDiyCharge(GameContext& context, WelfareRoleState& s, uint32_t goodsId) {
  const auto* bag = FindBag(PersonalConfig().BagData, goodsId);
  // The null test must come first, as the other conditions read the bag. The limit is tested again
  // here, so a delivery beyond it changes nothing.
  if (bag == nullptr || bag->Price == 0 || s.personalBought[goodsId] >= bag->LimitBuyCnt) return;
  const auto awards = DiyAwards(s.personalPicks, *bag);
  if (!awards) return;
  ++s.personalBought[goodsId];
  // This path does not run inside ChangeWelfareState, so it fetches, credits and stores the role
  // itself. The role data is pushed after the update, with the reward already in it.
  if (auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId)) {
    CreditWelfareAwards(*role, *awards);
    context.accounts.UpdateRole(context.connection.uin, *role);
    context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  }
  context.Push(net::CSNotifyCustomBagBuySuccAward{.BootyAwardList = *awards});
  // The state goes last, so that it carries the new purchase count.
  PushPersonal(context, s);
}

// The paid personal gift has no handler here, as its purchase arrives through OnWelfareDiyCharge.
void AddWelfareDiyHandlers(GameService& service) {
  service.Handle(net::CSGetDiamondDiyCfgReq::kCmd, DiamondConfigReq);
  service.Handle(net::CSDiamondDiyDataReq::kCmd, DiamondDataReq);
  service.Handle(net::CSChangeDiamondDiyReq::kCmd, DiamondChange);
  service.Handle(net::CSGetDiamondDiyAwardReq::kCmd, DiamondTake);
  service.Handle(net::CSCustomBagDataReq::kCmd, PersonalDataReq);
  service.Handle(net::CSChangeCustomBagReq::kCmd, PersonalChange);
  service.Handle(net::CSGetCustomBagFreeAwardReq::kCmd, PersonalTakeFree);
}

}  // namespace devserver
