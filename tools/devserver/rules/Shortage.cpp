/*
 * Builds the refusal for a price that cannot be met. The two lookups turn a currency or item id
 * into the name its client table gives, and both end in one helper that fills that name into the
 * shortage text. The payment functions try to pay first and look up a name only when the payment
 * fails.
 */
#include "devserver/rules/Shortage.h"

#include <string>

#include "GameProto/res/Currency.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/EquipRules.h"

namespace devserver {
namespace {

net::ProtoResult ShortOf(const std::string& name) {
  // An id without a row and a row with a blank name both arrive here as an empty string.
  if (name.empty()) return {.Ret = kShortOfCurrency};
  return {.Ret = Refusal(ResDef::TextDefine::ID_LABEL_CURRENCY_NOT_ENOUGH), .Params = {name}};
}

}  // namespace

net::ProtoResult ShortOfCurrency(uint32_t currencyType) {
  const auto* row = FindRow<ResDef::CurrencyTypeConfig>(
      [currencyType](const auto& r) { return static_cast<uint32_t>(r.CurrencyType) == currencyType; });
  return ShortOf(row == nullptr ? std::string() : std::string(row->CurrencyName));
}

net::ProtoResult ShortOfItem(uint32_t itemId) {
  const auto* row = FindRow<ResDef::GoodsConfig>([itemId](const auto& r) { return r.ItemID == itemId; });
  return ShortOf(row == nullptr ? std::string() : std::string(row->Name));
}

net::ProtoResult PayOrShort(StoredRole& role, int32_t currencyType, int32_t amount) {
  if (equip::PayCurrency(role, currencyType, amount)) return {};
  return ShortOfCurrency(static_cast<uint32_t>(currencyType));
}

net::ProtoResult PayLadderStep(StoredRole& role, const ResDef::LadderPriceConfig* price) {
  if (price == nullptr) return {.Ret = kShortOfCurrency};
  return PayOrShort(role, price->CurrencyType, price->CurrencyNum);
}

}  // namespace devserver
