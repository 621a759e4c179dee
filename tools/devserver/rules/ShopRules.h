#pragma once

// The development server's shop: its sample goods, quick-buy, advertisement, exchange-shop and gift-code rows
// (the "shop" block of SampleData.json), and the rules every shop handler shares: granting awards, the day's
// resets, and the role's shop state as the client's records carry it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/OfferAdvert.h"
#include "GameProto/net/Shop.h"
#include "GameProto/net/Task.h"
#include "devserver/store/AccountStore.h"

namespace ResDef {
struct LadderPriceConfig;
}  // namespace ResDef

namespace devserver {

struct GameContext;
class GameConnection;

struct ShopSamples {
  std::vector<net::CSGoodsInfoEntry> goods;
  std::vector<net::CSQuickBuyConfigEntry> quickBuy;
  std::vector<net::CSAdConfigEntry> ads;  // each with the awards of one watch in BootyList
  std::map<uint8_t, std::vector<net::CSExchangeShopItemData>> exchange;
  std::map<std::string, net::CSBootyAwardList> giftCodes;
};

const ShopSamples& ShopSample();
const net::CSGoodsInfoEntry* SampleGoods(uint32_t goodsId);

// The ladder's row of the n-th purchase; past the last step, the last step's; null for a ladder without steps.
const ResDef::LadderPriceConfig* LadderPrice(int32_t priceId, int32_t num);

uint32_t ShopNow();
// Resets the day's counts once the day has changed since the role's last shopping.
void NewShopDay(StoredRole& role, uint32_t now);
// Gives goods, gold, diamonds, experience and stamina of the awards.
void GrantAwards(StoredRole& role, const net::CSBootyAwardList& awards);
// Every row of a reward group, each given whole.
net::CSBootyAwardList BootyAwards(int32_t bootyId);

net::CSChargeDataRes ChargeData(const StoredRole& role);
net::CSBuyBoxData BoxData(const StoredRole& role, uint32_t now);
// What a paid goods gives: a diamond pack its diamonds (and the first purchase's extra), others their awards.
net::CSBootyAwardList ChargeAwards(const StoredRole& role, const net::CSGoodsInfoEntry& goods);
// The diamonds of those awards, as the charge's success names them.
int32_t ChargeDiamonds(const StoredRole& role, const net::CSGoodsInfoEntry& goods);
// Whether the role has bought the goods as often as its daily or total limit allows (0 means no limit), counted in
// the role's shop day as it stands, with its `waiting` purchases of them (orders still to be paid) counted as made.
bool ChargeLimitReached(const StoredRole& role, const net::CSGoodsInfoEntry& goods, uint32_t waiting = 0);
// Records a paid goods and gives what it grants.
void DeliverCharge(StoredRole& role, const net::CSGoodsInfoEntry& goods, uint32_t now);

// The channel gift (1), the spend ranking (22), watching advertisements (44) and the box system (65).
void AddShopActivities(net::CSNotifyActivityOpenConfig& activities, uint32_t now);
// The shop's pushes of a role login: the charge records, quick buy, advertisements.
void PushShopAtLogin(GameContext& context, const StoredRole& role);
void PushQuickBuyData(GameContext& context, const StoredRole& role);
void PushAdData(GameContext& context, const StoredRole& role);

// The development server's answers to the order and pay addresses; see ChargeService.
void AddAdHandlers(class GameService& service);
void AddExchangeShopHandlers(class GameService& service);

}  // namespace devserver
