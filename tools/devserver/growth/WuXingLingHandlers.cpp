// Five-element tokens: raising one of the five tokens a level. The request is checked against the role and the
// client's token tables; a success replies, then pushes the five tokens with their resonance level and the bag.

#include <algorithm>

#include "GameProto/net/ElementToken.h"
#include "GameProto/res/FiveElemToken.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/rules/CultivationRules.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr int32_t kFirstType = 1;
constexpr int32_t kLastType = 5;
// A token type out of range: a malformed request, with nothing to name.
constexpr int32_t kErrNoSuchToken = Refusal(TextDefine::ID_TIPS_HORSE_NOT_ENOUGH_ITEM);

const ResDef::FiveElemTokenLevelConfig* TokenLevelRow(int32_t type, int32_t level) {
  return FindRow<ResDef::FiveElemTokenLevelConfig>([&](const auto& r) { return r.Type == type && r.Level == level; });
}

int32_t TokenLevelOf(const StoredRole& role, int32_t type) {
  auto found = role.cultivation.tokens.find(type);
  return found == role.cultivation.tokens.end() ? 0 : found->second;
}

net::ProtoResult UpLevel(StoredRole& role, int32_t type) {
  if (type < kFirstType || type > kLastType) return {kErrNoSuchToken};
  const int32_t level = TokenLevelOf(role, type);
  const ResDef::FiveElemTokenLevelConfig* cur = TokenLevelRow(type, level);
  if (cur == nullptr || TokenLevelRow(type, level + 1) == nullptr)
    return {Refusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL)};
  if (ItemCount(role, cur->NeedItemID) < cur->NeedItemCnt) return ShortOfItem(cur->NeedItemID);
  if (!PayMoney(role, cur->NeedMoneyType, cur->NeedMoneyCnt)) return ShortOfCurrency(cur->NeedMoneyType);
  TakeItems(role, cur->NeedItemID, cur->NeedItemCnt);
  role.cultivation.tokens[type] = level + 1;
  return {};
}

// The highest resonance level whose token level every token has reached; 0 below the first.
int32_t ResonanceLevel(const StoredRole& role) {
  int32_t lowest = TokenLevelOf(role, kFirstType);
  for (int32_t type = kFirstType; type <= kLastType; ++type) lowest = std::min(lowest, TokenLevelOf(role, type));
  int32_t resonance = 0;
  for (const auto& row : ClientTable<ResDef::FiveElemResonanceConfig>()) {
    if (row.MinTokenLevel <= lowest) resonance = std::max(resonance, row.Level);
  }
  return resonance;
}

}  // namespace

uint32_t TokenFight(const StoredRole& role) {
  float sum = 0;
  for (int32_t type = kFirstType; type <= kLastType; ++type) {
    if (const auto* row = TokenLevelRow(type, TokenLevelOf(role, type))) sum += FlatAttrSum(row->AttrList);
  }
  return static_cast<uint32_t>(sum);
}

void PushTokens(GameContext& context, const StoredRole& role) {
  net::CSNotifyFiveElemTokenData data{.IsAll = 1, .ResonanceLevel = ResonanceLevel(role), .FightVal = TokenFight(role)};
  for (int32_t type = kFirstType; type <= kLastType; ++type) {
    data.TokenList.push_back({.Type = type, .Level = TokenLevelOf(role, type)});
  }
  context.Push(std::move(data));
}

void AddWuXingLingHandlers(GameService& service) {
  service.Handle(net::CSFiveElemTokenUpLevelReq::kCmd, [](GameContext& c) {
    const int32_t type = RequestBody<net::CSFiveElemTokenUpLevelReq>(c).Type;
    ChangeAndPush<net::CSFiveElemTokenUpLevelRes>(
        c, [&](StoredRole& role) { return UpLevel(role, type); }, PushTokens, true);
  });
}

}  // namespace devserver
