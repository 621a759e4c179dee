/*
 * Handles prices made of an item part and a currency part. CanPay checks both parts, Pay takes
 * them without checking again, and ShortOfPrice picks the refusal, so CanPay has to succeed on the
 * same role and price before Pay runs.
 */
#include "devserver/rules/GrowthRules.h"
#include "devserver/rules/Shortage.h"
#include "devserver/rules/SpendingTiers.h"

#include "GameProto/net/Account.h"
#include "GameProto/res/Currency.h"

namespace devserver {

namespace {

// Points into the role itself, so that Pay can subtract through it; null for any other currency.
uint32_t* Wallet(StoredRole& role, uint32_t type) {
  if (type == static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_GOLD)) return &role.gold;
  if (type == static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_DIAMOND)) return &role.diamond;
  return nullptr;
}

}  // namespace

bool CanPay(const StoredRole& role, uint32_t itemId, uint32_t itemCnt, uint32_t moneyType, uint32_t moneyCnt) {
  if (itemCnt > 0 && ItemCount(role, itemId) < itemCnt) return false;
  if (moneyCnt == 0) return true;
  // The cast only lets Wallet be reused; nothing is written through the pointer.
  const uint32_t* wallet = Wallet(const_cast<StoredRole&>(role), moneyType);
  return wallet != nullptr && *wallet >= moneyCnt;
}

net::ProtoResult ShortOfPrice(const StoredRole& role, uint32_t itemId, uint32_t itemCnt, uint32_t moneyType) {
  if (itemCnt > 0 && ItemCount(role, itemId) < itemCnt) return ShortOfItem(itemId);
  return ShortOfCurrency(moneyType);
}

void Pay(StoredRole& role, uint32_t itemId, uint32_t itemCnt, uint32_t moneyType, uint32_t moneyCnt) {
  if (itemCnt > 0) TakeItems(role, itemId, itemCnt);
  uint32_t* wallet = Wallet(role, moneyType);
  // The subtraction below is unsigned and would wrap on a short wallet.
  if (wallet == nullptr || moneyCnt == 0) return;
  *wallet -= moneyCnt;
  CountPaid(role, wallet, moneyCnt);
}

float MountWingAttr(const StoredRole& role, int16_t attrType) {
  return static_cast<float>(MountAttrSum(role, attrType) + WingAttrSum(role, attrType));
}

void PushRoleBag(GameContext& context, const StoredRole& role) {
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
}

}  // namespace devserver
