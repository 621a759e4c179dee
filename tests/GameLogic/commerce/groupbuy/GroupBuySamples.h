#pragma once

// Sample group-buy state for the window tests: three seats, the group goods and one invitation card, and a group
// whose captain is another player.

#include <cstdint>
#include <vector>

#include "GameProto/net/ActivityThemeMall.h"

namespace LumoGame::testing {

constexpr uint64_t kGroupBuyCaptain = 9001;
constexpr uint64_t kGroupBuyMember = 9002;
constexpr uint32_t kGroupBuyGoodsId = 96001;

net::CSGroupBuyingPlayerEntry GroupBuyMember(uint64_t roleId);
// The configuration, with or without its invitation card.
void FillGroupBuyConfig(bool withCard = true);
// The role's state: bought or not, claimed or not, and the group's captain and members.
void PushGroupBuyState(bool bought, bool received, uint64_t captain, const std::vector<uint64_t>& members,
                       bool full = false);
// The configuration and a group of two that the player has not joined.
void FillGroupBuySamples();
void ClearGroupBuySamples();

}  // namespace LumoGame::testing
