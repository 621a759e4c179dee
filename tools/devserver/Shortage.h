#pragma once

// The refusal of a price not met: the shortage text with the name of what is short, as the client's tables name
// it, so that the player reads what is missing rather than a blank in the text.

#include <cstdint>

#include "GameProto/net/Common.h"

namespace devserver {

net::ProtoResult ShortOfCurrency(uint32_t currencyType);
net::ProtoResult ShortOfItem(uint32_t itemId);

}  // namespace devserver
