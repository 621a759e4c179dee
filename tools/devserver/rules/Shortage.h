#pragma once

// The refusal of a price not met that names what is short, as the client's tables name it (the shortage text with
// its name filled in); without a name, the whole sentence of any currency short.

#include <cstdint>
#include <utility>

#include "GameProto/net/Common.h"

namespace ResDef {
struct LadderPriceConfig;
}  // namespace ResDef

namespace devserver {

struct StoredRole;

net::ProtoResult ShortOfCurrency(uint32_t currencyType);
net::ProtoResult ShortOfItem(uint32_t itemId);

// Pays `amount` of the currency as the equipment's payment does; a wallet too short is refused naming the currency.
net::ProtoResult PayOrShort(StoredRole& role, int32_t currencyType, int32_t amount);
// Pays a ladder's step; a ladder without that step is refused with the whole sentence of any currency short.
net::ProtoResult PayLadderStep(StoredRole& role, const ResDef::LadderPriceConfig* price);

// Puts `refusal` in the answer's `result` and gives its code, for a change that answers with a bare code.
inline int32_t RefuseWith(net::ProtoResult& result, net::ProtoResult refusal) {
  result = std::move(refusal);
  return result.Ret;
}

}  // namespace devserver
