#pragma once

// What the mount, wing, soul and pill handlers share: costs in items and gold or diamonds, fight values as flat
// sums of attributes, refusals by text id and the request body.

#include <array>
#include <cstdint>

#include "GameProto/res/SharedSub.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/GameService.h"
#include "devserver/store/AccountStore.h"

namespace devserver {

constexpr int32_t GrowthRefusal(ResDef::TextDefine text) { return static_cast<int32_t>(text); }

// Whether the role holds the item count and the amount of gold (2) or diamonds (3); an unknown currency with an
// amount is never held.
bool CanPay(const StoredRole& role, uint32_t itemId, uint32_t itemCnt, uint32_t moneyType, uint32_t moneyCnt);
// The refusal of a price CanPay finds unmet, naming the item short, else the currency.
net::ProtoResult ShortOfPrice(const StoredRole& role, uint32_t itemId, uint32_t itemCnt, uint32_t moneyType);
// Takes what CanPay found held.
void Pay(StoredRole& role, uint32_t itemId, uint32_t itemCnt, uint32_t moneyType, uint32_t moneyCnt);

template <class Row>
bool PayCost(StoredRole& role, const Row& row) {
  if (!CanPay(role, row.CostItemID, row.CostItemCnt, row.CostMoneyType, row.CostMoneyCnt)) return false;
  Pay(role, row.CostItemID, row.CostItemCnt, row.CostMoneyType, row.CostMoneyCnt);
  return true;
}

// The refusal of a row's cost that PayCost found unmet.
template <class Row>
net::ProtoResult ShortOfCost(const StoredRole& role, const Row& row) {
  return ShortOfPrice(role, row.CostItemID, row.CostItemCnt, row.CostMoneyType);
}

// The absolute values of the entries, summed: the flat fight value of a list of attributes.
template <size_t N>
double FlatSum(const std::array<ResDef::ResAttrImpactData, N>& attrs, int16_t onlyType = 0) {
  double sum = 0;
  for (const auto& entry : attrs) {
    if (entry.DataType != 0 && entry.AddType == 1 && (onlyType == 0 || entry.DataType == onlyType)) sum += entry.Value;
  }
  return sum;
}

template <class Req>
const Req& RequestBody(const GameContext& context) {
  static const Req kEmpty{};
  const Req* req = context.request.Body.Get<Req>();
  return req == nullptr ? kEmpty : *req;
}

// The role's bag and wallet after a change that paid or gave something.
void PushRoleBag(GameContext& context, const StoredRole& role);

// The health (1) or damage (2) that the mount, the wing and their souls add to the role in battle.
float MountWingAttr(const StoredRole& role, int16_t attrType);

// The pushes of role login, in the order the client's features take them.
void PushHorse(GameContext& context, const StoredRole& role);
void PushSouls(GameContext& context, const StoredRole& role);
void PushWing(GameContext& context, const StoredRole& role);
void PushSpiritRoot(GameContext& context, const StoredRole& role);
void PushPills(GameContext& context, const StoredRole& role);

// The flat sums of one attribute type (0: all of them) that the mount, the wing and the souls of a kind give.
double MountAttrSum(const StoredRole& role, int16_t type);
double WingAttrSum(const StoredRole& role, int16_t type);
double SoulAttrSum(const StoredRole& role, uint8_t soulType, int16_t type);
// The power the mount's and the wing's windows list: their attributes weighed as the role's total weighs them.
uint32_t MountFight(const StoredRole& role);
uint32_t WingFight(const StoredRole& role);

void AddHorseHandlers(GameService& service);
void AddSoulHandlers(GameService& service);
void AddWingHandlers(GameService& service);
void AddDanYaoHandlers(GameService& service);

}  // namespace devserver
