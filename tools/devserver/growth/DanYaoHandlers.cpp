// Pills: cooking batches from their ingredients (a timed batch finishes on the server clock), and eating pills
// within the limit of the role's level band. Checked against the client's pill tables; a change replies, then
// pushes the cooking batches or the eaten counts, and the bag.

#include <algorithm>
#include <climits>
#include <ctime>

#include "GameProto/net/Pill.h"
#include "GameProto/res/DanYao.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/GrowthRules.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// Upper bound on one batch; it also bounds the multiplier in the ingredient cost, `part.ItemCnt *
// count`.
constexpr uint32_t kMaxBatch = 999;

const ResDef::DanYaoConfig* PillRow(uint32_t id) {
  return FindRow<ResDef::DanYaoConfig>([&](const auto& row) { return row.DanYaoItemID == id; });
}

// The first row whose level band holds `level` wins, both ends included. With no such row the
// limit is 0, so `Eat` feeds nothing.
uint32_t Limit(uint32_t id, uint32_t level) {
  for (const auto& row : ClientTable<ResDef::DanYaoMaxUseCntConfig>()) {
    if (row.DanYaoItemID == id && row.MinLv <= level && level <= row.MaxLv) return row.MaxUseCnt;
  }
  return 0;
}

// The pointer goes into the role's own `cooking` list, so it must not be used once an entry is
// added or erased. Null means no batch of this pill is cooking.
StoredPillBatch* BatchOf(StoredRole& role, uint32_t id) {
  auto& cooking = role.pills.cooking;
  auto found = std::find_if(cooking.begin(), cooking.end(), [&](const auto& b) { return b.itemId == id; });
  return found == cooking.end() ? nullptr : &*found;
}

// The ingredients of `count` pills are taken at the start; an untimed pill is ready at once.
net::ProtoResult StartCompose(StoredRole& role, uint32_t id, uint32_t count) {
  const ResDef::DanYaoConfig* row = PillRow(id);
  if (row == nullptr) return {GrowthRefusal(TextDefine::ID_TIPS_HORSE_NOT_ENOUGH_ITEM)};
  if (count == 0 || count > kMaxBatch) return {GrowthRefusal(TextDefine::ID_TIPS_HORSE_NOT_ENOUGH_ITEM)};
  // One batch per pill at a time, though different pills may cook side by side. `FinishCompose`
  // pays the first batch with the id and then erases every batch with it, so a second one would be
  // lost.
  if (BatchOf(role, id) != nullptr) return {GrowthRefusal(TextDefine::ID_TIPS_DAN_YAO_COOKING)};
  // Every ingredient is checked before the next loop takes any, so a shortage found here leaves
  // the bag as it was.
  for (const auto& part : row->DanYaoComposeItemList) {
    if (part.ItemID != 0 && ItemCount(role, part.ItemID) < part.ItemCnt * count) {
      return ShortOfItem(part.ItemID);
    }
  }
  for (const auto& part : row->DanYaoComposeItemList) {
    if (part.ItemID != 0) TakeItems(role, part.ItemID, part.ItemCnt * count);
  }
  // Only the start second is stored; `FinishCompose` works out the end from the pill's row. An
  // untimed pill gets a batch too and still has to be collected.
  role.pills.cooking.push_back({.itemId = id, .count = count, .start = Now()});
  return {};
}

int32_t FinishCompose(StoredRole& role, uint32_t id, net::CSDanYaoFinishComposeRes& res) {
  const ResDef::DanYaoConfig* row = PillRow(id);
  StoredPillBatch* batch = BatchOf(role, id);
  if (row == nullptr || batch == nullptr) return GrowthRefusal(TextDefine::ID_TIPS_HORSE_NOT_ENOUGH_ITEM);
  // The time counts per pill: with a ComposeTime of 60, a batch of 3 started at second 1000 can be
  // collected from second 1180 on. The cast makes the product and the sum 64-bit, so a long batch
  // cannot wrap round to an early end.
  if (Now() < batch->start + static_cast<uint64_t>(row->ComposeTime) * batch->count) {
    return GrowthRefusal(TextDefine::ID_TIPS_DAN_YAO_COOKING);
  }
  GiveItems(role, id, batch->count);
  res.BootyList.AwardItem.push_back({.AwardItemType = 1,
                                     .AwardItemID = static_cast<int32_t>(id),
                                     .AwardItemCnt = static_cast<int32_t>(batch->count)});
  // Erased last, because `batch` points at the entry that goes away here and its count is read
  // just above.
  std::erase_if(role.pills.cooking, [&](const auto& b) { return b.itemId == id; });
  return 0;
}

// Eats up to `count` of the pill; the number eaten.
uint32_t Eat(StoredRole& role, uint32_t id, uint32_t count) {
  // Indexing adds a zero entry for a pill never eaten before, even if nothing is eaten now, and
  // `UseData` lists such entries too.
  uint32_t& eaten = role.pills.eaten[id];
  const uint32_t limit = Limit(id, role.level);
  // The smallest of the asked count, the allowance left and the pills in the bag: with 8 asked, a
  // limit of 15, 10 eaten and 20 in the bag, 5 are fed. The `limit > eaten` test keeps the
  // unsigned subtraction from wrapping when more has been eaten than the present band allows.
  const uint32_t fed = std::min({count, limit > eaten ? limit - eaten : 0u, ItemCount(role, id)});
  if (fed == 0) return 0;
  TakeItems(role, id, fed);
  eaten += fed;
  return fed;
}

net::ProtoResult UseItem(StoredRole& role, int32_t id, int32_t count) {
  // The sign is tested before the casts below, which would turn a negative id or count into a huge
  // one.
  if (id <= 0 || PillRow(static_cast<uint32_t>(id)) == nullptr)
    return {GrowthRefusal(TextDefine::ID_TIPS_HORSE_NOT_ENOUGH_ITEM)};
  if (count <= 0) return {GrowthRefusal(TextDefine::ID_TIPS_HORSE_NOT_ENOUGH_ITEM)};
  const auto pill = static_cast<uint32_t>(id);
  // With an empty bag ruled out here and a zero count above, a 0 from `Eat` can only mean that the
  // limit is reached. Eating fewer than asked still counts as success.
  if (ItemCount(role, pill) == 0) return ShortOfItem(pill);
  if (Eat(role, pill, static_cast<uint32_t>(count)) == 0)
    return {GrowthRefusal(TextDefine::ID_TIPS_DAN_YAO_MAX_USE_CNT)};
  return {};
}

int32_t UseAll(StoredRole& role) {
  uint32_t eaten = 0;
  // UINT32_MAX asks for no particular number, so only the limit and the bag decide how many of
  // each pill are eaten. One pill eaten of any kind makes the whole request a success.
  for (const auto& row : ClientTable<ResDef::DanYaoConfig>()) eaten += Eat(role, row.DanYaoItemID, UINT32_MAX);
  return eaten > 0 ? 0 : GrowthRefusal(TextDefine::ID_TIPS_DAN_YAO_MAX_USE_CNT);
}

// Each batch goes out with its start second, not the time left, and one that is ready stays listed
// until it is collected.
net::CSNotifyDanYaoComposeData ComposeData(const StoredRole& role) {
  net::CSNotifyDanYaoComposeData data{.Total = 1};
  for (const auto& b : role.pills.cooking) {
    data.DanYaoComposeList.push_back({.DanYaoItemID = b.itemId, .ItemCnt = b.count, .StartComposeTime = b.start});
  }
  return data;
}

net::CSNotifyDanYaoUseData UseData(const StoredRole& role) {
  net::CSNotifyDanYaoUseData data{.Total = 1};
  for (const auto& [id, count] : role.pills.eaten) data.DanYaoUseList.push_back({.DanYaoItemID = id, .UseCnt = count});
  return data;
}

// Both starting and collecting a batch move items, so the bag follows the batches.
void PushCooking(GameContext& context, const StoredRole& role) {
  context.Push(ComposeData(role));
  PushRoleBag(context, role);
}

void PushEaten(GameContext& context, const StoredRole& role) {
  context.Push(UseData(role));
  PushRoleBag(context, role);
}

}  // namespace

void PushPills(GameContext& context, const StoredRole& role) {
  context.Push(ComposeData(role));
  context.Push(UseData(role));
}

void AddDanYaoHandlers(GameService& service) {
  service.Handle(net::CSDanYaoStartComposeReq::kCmd, [](GameContext& c) {
    const auto& req = RequestBody<net::CSDanYaoStartComposeReq>(c);
    ChangeRole(
        c, net::CSDanYaoStartComposeRes{},
        [&](StoredRole& role) { return StartCompose(role, req.DanYaoItemID, req.ItemCnt); },
        [&](const StoredRole& role) { PushCooking(c, role); });
  });
  service.Handle(net::CSDanYaoFinishComposeReq::kCmd, [](GameContext& c) {
    const uint32_t id = RequestBody<net::CSDanYaoFinishComposeReq>(c).DanYaoItemID;
    // `FinishCompose` fills this reply's BootyList while it changes the role, so the change has to
    // run before the reply is sent.
    net::CSDanYaoFinishComposeRes res;
    auto role = c.accounts.RoleOf(c.connection.uin, c.connection.worldId);
    res.Result.Ret = role ? FinishCompose(*role, id, res) : kResultNoRole;
    // The role is stored before the reply and the pushes go out. `*role` is read only on a result
    // of 0, which relies on `kResultNoRole` not being 0.
    if (res.Result.Ret == 0) c.accounts.UpdateRole(c.connection.uin, *role);
    c.Reply(res);
    if (res.Result.Ret == 0) PushCooking(c, *role);
  });
  service.Handle(net::CSDanYaoUseItemReq::kCmd, [](GameContext& c) {
    const auto& req = RequestBody<net::CSDanYaoUseItemReq>(c);
    ChangeRole(
        c, net::CSDanYaoUseItemRes{}, [&](StoredRole& role) { return UseItem(role, req.DanYaoItemID, req.ItemCnt); },
        [&](const StoredRole& role) { PushEaten(c, role); });
  });
  service.Handle(net::CSDanYaoUseAllReq::kCmd, [](GameContext& c) {
    ChangeRole(c, net::CSDanYaoUseAllRes{}, UseAll, [&](const StoredRole& role) { PushEaten(c, role); });
  });
}

}  // namespace devserver
