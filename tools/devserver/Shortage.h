#pragma once

// The refusal of a price not met that names what is short, as the client's tables name it (the shortage text with
// its name filled in); without a name, the whole sentence of any currency short.

#include <cstdint>

#include "GameProto/net/Common.h"

namespace devserver {

net::ProtoResult ShortOfCurrency(uint32_t currencyType);
net::ProtoResult ShortOfItem(uint32_t itemId);

}  // namespace devserver
