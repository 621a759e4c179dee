#pragma once

// What decomposing pieces gives back, shared by the decomposition window and its one-piece tip: the level row's
// currency, then the initial reforge row's currency and gold, summed per currency in the order first met; the
// weapon-soul line is capped by what the day still allows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Support/OrderedMap.h"

namespace engine {
class Node;
}

namespace LumoGame {

class GoodsInfo;
class EquipDecomposeItem;

using DecomposeMoney = lumo::OrderedMap<int32_t, int64_t>;

namespace DecomposeReturns {

constexpr int32_t kMaxPieces = 64;
constexpr int32_t kQiHun = 8;  // CURRENCY_EQUIP_CURRENCY

void AddPiece(const GoodsInfo& piece, DecomposeMoney& money);
// Goods: the stack's count times the goods row's return, under its return currency; nothing without one.
void AddGoods(const GoodsInfo& goods, DecomposeMoney& money);
// The weapon souls a line shows: the amount, or what is left of the day's limit when the amount would pass it.
int64_t ShownQiHun(int64_t amount);
bool PassesDailyQiHun(const DecomposeMoney& money);
// Asks before decomposing past the day's limit, with its own show-once tag; `decompose` runs on confirmation.
void AskDailyLimit(const std::string& showOnceTag, std::function<void()> decompose);
// Draws one line per currency of the map, in map order (the caller sizes `lines` to the map): icon and count.
void DrawLines(const std::vector<EquipDecomposeItem*>& lines, const DecomposeMoney& money);
// The reforge-return caption, laid out on the node's rich text: the weapon-soul icon and the thousand-formatted total.
void ShowReforgeReturn(engine::Node& node, int32_t textId, uint32_t total);

}  // namespace DecomposeReturns

}  // namespace LumoGame
