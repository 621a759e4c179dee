// The shop's answers. The boss event's shop in battle (4312, answered by 4313): the offer at BuyIdx among the
// event's offers (its rows with an item, in order, as the client lists them) is paid in its currency from the
// role's wallet and put in the bag. The reward rows of a box come from the client's own reward table.

#include <algorithm>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Shop.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/ClientTables.h"
#include "devserver/GameService.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr int32_t Refusal(TextDefine text) { return static_cast<int32_t>(text); }
constexpr int32_t kNoOffer = 3;    // the event has no offer at that position
constexpr int32_t kErrUnknown = 3;  // no such reward group

std::vector<ResDef::ItemAttributeData> Offers(int32_t eventId) {
  std::vector<ResDef::ItemAttributeData> offers;
  const auto* row = FindRow<ResDef::MysteriousLadyBossConfig>(
      [eventId](const ResDef::MysteriousLadyBossConfig& r) { return r.LadyBossEventID == eventId; });
  if (row == nullptr) return offers;
  for (const ResDef::ItemAttributeData& good : row->AttrItemData) {
    if (good.GoodID != 0) offers.push_back(good);
  }
  return offers;
}

uint32_t* Wallet(StoredRole& role, uint8_t currencyType) {
  switch (static_cast<ResDef::CurrencyType>(currencyType)) {
    case ResDef::CurrencyType::CURRENCY_GOLD:
      return &role.gold;
    case ResDef::CurrencyType::CURRENCY_DIAMOND:
      return &role.diamond;
    default:
      return nullptr;
  }
}

void AddGoods(StoredRole& role, uint32_t itemId, uint32_t count) {
  auto stack = std::ranges::find_if(
      role.items, [itemId](const StoredItem& item) { return item.itemId == itemId && item.type == kItemGoods; });
  if (stack != role.items.end()) {
    stack->count += count;
  } else {
    role.items.push_back({itemId, count, kItemGoods});
  }
}

int32_t Buy(StoredRole& role, const net::CSBossBuyItemReq& req) {
  const std::vector<ResDef::ItemAttributeData> offers = Offers(req.BossEventID);
  if (req.BuyIdx < 0 || static_cast<size_t>(req.BuyIdx) >= offers.size()) {
    return kNoOffer;
  }
  const ResDef::ItemAttributeData& offer = offers[static_cast<size_t>(req.BuyIdx)];
  uint32_t* wallet = Wallet(role, offer.CurrencyType);
  if (wallet == nullptr || *wallet < offer.CurrencyNum) return Refusal(TextDefine::ID_TIPS_CURRENCY_NOT_ENOUGH);
  *wallet -= offer.CurrencyNum;
  AddGoods(role, offer.GoodID, offer.GoodNum);
  return 0;
}

void BossBuyItem(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSBossBuyItemReq>();
  const net::CSBossBuyItemReq body = req ? *req : net::CSBossBuyItemReq{};
  net::CSBossBuyItemRes res{.BossEventID = body.BossEventID, .BuyIdx = body.BuyIdx};
  ChangeRole(
      context, res, [&](StoredRole& role) { return Buy(role, body); },
      [&](const StoredRole& role) { context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)}); });
}

// As the message's bound on BootyConfigList.
constexpr size_t kMaxBootyRows = 30;

net::CSBootyConfigEntry EntryOf(const ResDef::BootyConfig& row) {
  return {.BootyID = row.BootyID,
          .BootyType = row.BootyType,
          .AwardCnt = row.AwardCnt,
          .RandParam = row.RandParam,
          .MinLevel = row.MinLevel,
          .MaxLevel = row.MaxLevel,
          .ItemType = row.ItemType,
          .ItemID = row.ItemID,
          .ItemCnt = row.ItemCnt,
          .ItemParam = row.ItemParam,
          .BootyQuality = row.BootyQuality};
}

void GetBootyCfg(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSGetBootyCfgReq>();
  net::CSGetBootyCfgRes res;
  for (const ResDef::BootyConfig& row : ClientTable<ResDef::BootyConfig>()) {
    if (req == nullptr || row.BootyID != req->BootyID) continue;
    if (res.BootyConfigList.size() == kMaxBootyRows) break;
    res.BootyConfigList.push_back(EntryOf(row));
  }
  if (res.BootyConfigList.empty()) res.Result.Ret = kErrUnknown;
  context.Reply(std::move(res));
}

}  // namespace

void AddShopHandlers(GameService& service) {
  service.Handle(net::CSBossBuyItemReq::kCmd, BossBuyItem);
  service.Handle(net::CSGetBootyCfgReq::kCmd, GetBootyCfg);
}

}  // namespace devserver
