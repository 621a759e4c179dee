#pragma once

// What the handlers of talents, TianGong, seals, five-element tokens and meridians share: the request body, the
// refusal as a text id, and the change that replies and then pushes.

#include <cstdint>
#include <span>

#include "GameProto/net/Account.h"
#include "GameProto/res/SharedSub.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/SpendingTiers.h"

namespace devserver {

// The request's record; an empty one when the package holds another.
template <class Req>
const Req& RequestBody(GameContext& context) {
  static const Req kEmpty{};
  const Req* req = context.request.Body.Get<Req>();
  return req == nullptr ? kEmpty : *req;
}

// Runs the change on the role, replies with Res, and after a success pushes the records `pushes` sends and, when
// `bag` is set, the role data with its bag.
template <class Res, class Change, class Pushes>
void ChangeAndPush(GameContext& context, Change change, Pushes pushes, bool bag) {
  ChangeRole(context, Res{}, change, [&](const StoredRole& role) {
    pushes(context, role);
    if (bag) context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
  });
}

}  // namespace devserver

namespace devserver {

// The role's amount of a gold or diamond price; null for any other currency.
inline uint32_t* Wallet(StoredRole& role, uint32_t currencyType) {
  constexpr uint32_t kGold = 2;
  constexpr uint32_t kDiamond = 3;
  return currencyType == kGold ? &role.gold : currencyType == kDiamond ? &role.diamond : nullptr;
}

// Takes the price; false, and nothing taken, when the role lacks it. A price of 0 is free.
inline bool PayMoney(StoredRole& role, uint32_t currencyType, uint32_t amount) {
  if (amount == 0) return true;
  uint32_t* wallet = Wallet(role, currencyType);
  if (wallet == nullptr || *wallet < amount) return false;
  *wallet -= amount;
  CountPaid(role, wallet, amount);
  return true;
}

// The flat amounts of an attribute list, as the fight values of these features sum them.
inline float FlatAttrSum(std::span<const ResDef::ResAttrImpactData> list) {
  float sum = 0;
  for (const auto& e : list) {
    if (e.DataType != 0 && e.AddType == 1 && e.Value > 0) sum += e.Value;
  }
  return sum;
}

}  // namespace devserver
