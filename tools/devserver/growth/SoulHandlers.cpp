// Souls: items fed to the mount, the wing or the spirit pool, each up to the limit its owner's level (or, for an
// awakened soul, the owner's awakening row) sets. Checked against the client's soul tables; a change replies,
// then pushes the changed souls and the bag.

#include <algorithm>
#include <climits>
#include <optional>

#include "GameProto/net/Soul.h"
#include "GameProto/res/Horse.h"
#include "GameProto/res/Realm.h"
#include "GameProto/res/Wing.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/rules/GrowthAttrs.h"
#include "devserver/rules/GrowthRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// Feeds items into a role's souls up to a limit and derives attributes from the amount fed. Both
// requests end in Feed, one for a chosen soul and count, the other for every soul row of a type.
// The limit is worked out anew each time from the mount, wing or spirit pool, so raising the owner
// makes room without touching the soul. What is stored is the used count, and the attribute
// functions multiply the table's values by it.
constexpr uint8_t kSoulHorse = 1;
constexpr uint8_t kSoulWing = 2;
constexpr uint8_t kSoulLingGen = 3;

const ResDef::SoulBaseConfig* SoulRow(int32_t id) {
  return FindRow<ResDef::SoulBaseConfig>([&](const auto& row) { return row.SoulID == id; });
}

// Both ends of a range belong to it, and the first matching row wins. A level outside every range
// gives 0, which leaves no room to feed.
int32_t LevelLimit(int32_t soulId, int32_t level) {
  for (const auto& row : ClientTable<ResDef::SoulItemCntConfig>()) {
    if (row.SoulID == soulId && row.LevelMin <= level && level <= row.LevelMax) return row.ItemLimitCnt;
  }
  return 0;
}

// An empty result means there is no row for this awakening level, which is different from a row
// whose limit is 0; Limit falls back to the level range only in the first case.
template <class AwakeRow>
std::optional<int32_t> AwakeLimit(uint32_t awakeLevel) {
  const auto* row = FindRow<AwakeRow>([&](const auto& r) { return r.AwakeLevel == awakeLevel; });
  if (row == nullptr) return std::nullopt;
  return static_cast<int32_t>(row->AwakeUseLimitNum);
}

// The same limit the client shows: the owner's level range, or an awakened soul's awakening row.
int32_t Limit(const StoredRole& role, const ResDef::SoulBaseConfig& row) {
  // The awakening row matters only for souls flagged as awakened; others go straight to the level
  // range of their owner.
  const bool awake = row.IsAwakeSoul >= 1;
  switch (static_cast<uint8_t>(row.SoulType)) {
    case kSoulHorse: {
      auto limit = awake ? AwakeLimit<ResDef::HorseAwakeConfig>(role.mount.awakeLevel) : std::nullopt;
      return limit.value_or(LevelLimit(row.SoulID, static_cast<int32_t>(role.mount.level)));
    }
    case kSoulWing: {
      auto limit = awake ? AwakeLimit<ResDef::WingAwakeConfig>(role.wing.awakeLevel) : std::nullopt;
      return limit.value_or(LevelLimit(row.SoulID, static_cast<int32_t>(role.wing.level)));
    }
    // The spirit pool has no awakening table here, so the flag is ignored for this type.
    case kSoulLingGen:
      return LevelLimit(row.SoulID, role.spiritPool.level);
    default:
      return 0;
  }
}

// Feeds up to `count` items; the number fed, or a refusal below 0.
int32_t Feed(StoredRole& role, const ResDef::SoulBaseConfig& row, int32_t count) {
  // Creates the soul's entry if the role has none yet, so a first feed starts from the defaults of
  // StoredSoul.
  StoredSoul& soul = role.souls[row.SoulID];
  // Clamped at 0 because a limit can be lower than what was already used; the soul then keeps its
  // count and takes no more.
  const int32_t room = std::max(0, Limit(role, row) - soul.used);
  // The bag count is unsigned and is capped before the cast, so a count above INT32_MAX cannot
  // turn negative.
  const auto held = static_cast<int32_t>(
      std::min<uint32_t>(ItemCount(role, static_cast<uint32_t>(row.ItemID)), static_cast<uint32_t>(INT32_MAX)));
  // Asked for 10 with a limit of 30, 25 used and 8 held, the room is 5 and 5 are fed. A result of
  // 0 means that nothing was taken.
  const int32_t fed = std::min({count, room, held});
  if (fed <= 0) return 0;
  TakeItems(role, static_cast<uint32_t>(row.ItemID), static_cast<uint32_t>(fed));
  soul.used += fed;
  return fed;
}

// The refusals run from request to bag to limit, so the client hears of missing items before a
// full soul. Asking for more than fits is no error: Feed trims the count and the request succeeds.
net::ProtoResult UseItem(StoredRole& role, int32_t soulId, int32_t count) {
  const ResDef::SoulBaseConfig* row = SoulRow(soulId);
  if (row == nullptr) return {GrowthRefusal(TextDefine::ID_TIPS_HORSE_NOT_ENOUGH_ITEM)};
  if (count <= 0) return {GrowthRefusal(TextDefine::ID_TIPS_HORSE_NOT_ENOUGH_ITEM)};
  if (ItemCount(role, static_cast<uint32_t>(row->ItemID)) == 0) {
    return ShortOfItem(static_cast<uint32_t>(row->ItemID));
  }
  if (role.souls[soulId].used >= Limit(role, *row)) return {GrowthRefusal(TextDefine::ID_TIPS_HORSE_LV_LIMIT)};
  Feed(role, *row, count);
  return {};
}

// INT32_MAX as the count leaves room and bag as the only bounds. Souls that cannot take anything
// are passed over, and the request is refused only if not one item was fed.
int32_t UseAll(StoredRole& role, int32_t soulType) {
  int32_t fed = 0;
  for (const auto& row : ClientTable<ResDef::SoulBaseConfig>()) {
    if (static_cast<int32_t>(row.SoulType) == soulType) fed += Feed(role, row, INT32_MAX);
  }
  return fed > 0 ? 0 : GrowthRefusal(TextDefine::ID_TIPS_HORSE_NOT_ENOUGH_ITEM);
}

// Mount and wing are pushed after any feed, whichever type of soul was fed.
void PushAfterFeed(GameContext& context, const StoredRole& role) {
  PushSouls(context, role);
  PushHorse(context, role);
  PushWing(context, role);
  PushRoleBag(context, role);
}

}  // namespace

// Sums one attribute type over the souls of one owner. An entry worth 5 on a soul with 12 items
// used adds 60; souls whose id has no table row add nothing.
double SoulAttrSum(const StoredRole& role, uint8_t soulType, int16_t type) {
  double sum = 0;
  for (const auto& [id, soul] : role.souls) {
    const ResDef::SoulBaseConfig* row = SoulRow(id);
    if (row != nullptr && static_cast<uint8_t>(row->SoulType) == soulType)
      sum += FlatSum(row->SoulAttrList, type) * soul.used;
  }
  return sum;
}

void AddSoulPercentAttrs(const StoredRole& role, AttrImpacts& impacts) {
  for (const auto& [id, soul] : role.souls) {
    const ResDef::SoulBaseConfig* row = SoulRow(id);
    if (row == nullptr) continue;
    for (const auto& entry : row->SoulAttrList) {
      // Entries of AddType 1 are left out; the others grow with the used count in the same way as
      // in SoulAttrSum, but over souls of every type.
      if (entry.AddType != 1) impacts.Add(entry.DataType, entry.AddType, entry.Value * soul.used);
    }
  }
}

void PushSouls(GameContext& context, const StoredRole& role) {
  net::CSNotifySoulData data{.IsTotal = 1};
  for (const auto& [id, soul] : role.souls) {
    const ResDef::SoulBaseConfig* row = SoulRow(id);
    // The client is sent only souls its table knows, because the type comes from the row.
    if (row == nullptr) continue;
    data.SoulList.push_back(
        {.SoulID = id, .SoulType = static_cast<uint8_t>(row->SoulType), .Level = soul.level, .UsedItemCnt = soul.used});
  }
  context.Push(std::move(data));
}

// Both handlers lend their local data to the change by reference, so ChangeRole has to finish with
// it before the handler returns.
void AddSoulHandlers(GameService& service) {
  service.Handle(net::CSSoulUseItemReq::kCmd, [](GameContext& c) {
    const auto& req = RequestBody<net::CSSoulUseItemReq>(c);
    ChangeRole(
        c, net::CSSoulUseItemRes{}, [&](StoredRole& role) { return UseItem(role, req.SoulID, req.ItemCnt); },
        [&](const StoredRole& role) { PushAfterFeed(c, role); });
  });
  service.Handle(net::CSSoulUseAllReq::kCmd, [](GameContext& c) {
    const int32_t type = RequestBody<net::CSSoulUseAllReq>(c).SoulType;
    ChangeRole(
        c, net::CSSoulUseAllRes{}, [&](StoredRole& role) { return UseAll(role, type); },
        [&](const StoredRole& role) { PushAfterFeed(c, role); });
  });
}

}  // namespace devserver
