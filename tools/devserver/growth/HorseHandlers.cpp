// The mount: levelling inside a stage, the break into the next stage, awakening, riding, and the skills taught by
// books, upgraded, removed and composed. Each request is checked against the client's mount tables; a change
// replies, then pushes the mount (or its skills) and the bag.

#include <algorithm>
#include <random>

#include "GameProto/net/Mount.h"
#include "GameProto/res/Horse.h"
#include "GameProto/res/Realm.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/rules/GrowthRules.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// Upper bound on the stacks one compose request may name; Compose refuses a longer list before it
// looks at the bag.
constexpr size_t kMaxComposeBooks = 3;
// SuccRate is measured in parts of this base, so 2500 means a 25% chance.
constexpr uint32_t kRateBase = 10000;
constexpr uint8_t kSoulHorse = 1;

// Null when no row has this level. LevelUp relies on that to find the end of the table: a null row
// for level + 1 means there is nothing left to climb to. StageRow and AwakeRow are used the same
// way.
const ResDef::HorseLevelConfig* LevelRow(uint32_t level) {
  return FindRow<ResDef::HorseLevelConfig>([&](const auto& row) { return row.Level == level; });
}

const ResDef::HorseStageConfig* StageRow(uint32_t stage) {
  return FindRow<ResDef::HorseStageConfig>([&](const auto& row) { return row.Stage == stage; });
}

const ResDef::HorseAwakeConfig* AwakeRow(uint32_t level) {
  return FindRow<ResDef::HorseAwakeConfig>([&](const auto& row) { return row.AwakeLevel == level; });
}

const ResDef::HorseSkillConfig* SkillRow(uint32_t id) {
  return FindRow<ResDef::HorseSkillConfig>([&](const auto& row) { return row.SkillID == id; });
}

const ResDef::HorseSkillUpgradeConfig* UpgradeRow(uint32_t id) {
  return FindRow<ResDef::HorseSkillUpgradeConfig>([&](const auto& row) { return row.SkillID == id; });
}

// A skill id without a row falls into group 0, so a stale id in a role's skills is counted there
// and does not break the search.
uint32_t GroupOf(uint32_t skillId) {
  const ResDef::HorseSkillConfig* row = SkillRow(skillId);
  return row == nullptr ? 0 : row->ActiveGroupID;
}

// A group without a row allows 0 skills. As Learn refuses when the learnt count is at or above
// this number, such a group can't be learnt from at all, even by a mount with no skills.
uint32_t CanActiveNum(uint32_t group) {
  const auto* row = FindRow<ResDef::HorseSkillActiveConfig>([&](const auto& r) { return r.ActiveGroupID == group; });
  return row == nullptr ? 0 : row->CanActiveNum;
}

// Raises the mount by one level within its present stage. The price comes from the row of the
// level being left, while the player level needed comes from the stage row.
net::ProtoResult LevelUp(StoredRole& role) {
  StoredMount& mount = role.mount;
  const ResDef::HorseLevelConfig* current = LevelRow(mount.level);
  const ResDef::HorseLevelConfig* next = LevelRow(mount.level + 1);
  const ResDef::HorseStageConfig* stage = StageRow(mount.stage);
  if (current == nullptr || next == nullptr || stage == nullptr)
    return {GrowthRefusal(TextDefine::ID_TIPS_HORSE_LV_LIMIT)};
  // The next level belongs to a later stage, so StageUp has to come first. For example, if the row
  // of level 11 has Stage 2, a stage 1 mount at level 10 is refused here until its stage is 2.
  if (next->Stage > mount.stage) return {GrowthRefusal(TextDefine::ID_TIPS_HORSE_LV_LIMIT)};
  if (role.level < stage->MinPlayerLv) return {GrowthRefusal(TextDefine::ID_LABEL_PLAYER_LV_NOT_ENOUGH)};
  // Paying comes after all the other checks, so a request refused for its level or stage costs
  // nothing. The level rises only once the price is paid.
  if (!PayCost(role, *current)) return ShortOfCost(role, *current);
  ++mount.level;
  return {};
}

// Moves the mount to the next stage and leaves its level as it is. The conditions (BreakLevel,
// MinPlayerLv) are read from the stage being entered, but the price from the stage being left;
// mixing up the two rows would shift the requirements by one stage.
net::ProtoResult StageUp(StoredRole& role) {
  StoredMount& mount = role.mount;
  const ResDef::HorseStageConfig* current = StageRow(mount.stage);
  const ResDef::HorseStageConfig* next = StageRow(mount.stage + 1);
  if (current == nullptr || next == nullptr) return {GrowthRefusal(TextDefine::ID_TIPS_HORSE_LV_LIMIT)};
  if (mount.level < next->BreakLevel) return {GrowthRefusal(TextDefine::ID_TIPS_HORSE_LV_LIMIT)};
  if (role.level < next->MinPlayerLv) return {GrowthRefusal(TextDefine::ID_LABEL_PLAYER_LV_NOT_ENOUGH)};
  if (!PayCost(role, *current)) return ShortOfCost(role, *current);
  ++mount.stage;
  return {};
}

// Awakening has its own counter, apart from level and stage. Both the mount level needed and the
// price stand in the row of the current awake level; the next row is looked up only to prove that
// it exists.
net::ProtoResult AwakeUp(StoredRole& role) {
  StoredMount& mount = role.mount;
  const ResDef::HorseAwakeConfig* current = AwakeRow(mount.awakeLevel);
  if (current == nullptr || AwakeRow(mount.awakeLevel + 1) == nullptr) {
    return {GrowthRefusal(TextDefine::ID_TIPS_HORSE_LV_LIMIT)};
  }
  if (mount.level < current->MinLevel) return {GrowthRefusal(TextDefine::ID_LABEL_HORSE_UI_HORSE_LV_NOT_ENOUGH)};
  if (!PayCost(role, *current)) return ShortOfCost(role, *current);
  ++mount.awakeLevel;
  return {};
}

// The mount stores skill ids without their groups, so each learnt skill's group is looked up again
// in the table. The map's value is the skill id, its key the gid.
size_t LearntInGroup(const StoredMount& mount, uint32_t group) {
  return static_cast<size_t>(std::count_if(mount.skills.begin(), mount.skills.end(),
                                           [&](const auto& skill) { return GroupOf(skill.second) == group; }));
}

// Adds a new skill paid for with books and money. Two limits apply: the total number of skills the
// stage allows, and the number allowed within the skill's own group.
net::ProtoResult Learn(StoredRole& role, uint32_t skillId) {
  StoredMount& mount = role.mount;
  const ResDef::HorseSkillConfig* skill = SkillRow(skillId);
  const ResDef::HorseStageConfig* stage = StageRow(mount.stage);
  // A skill with ItemID 0 has no book, so it can't be learnt directly; such a skill can still be
  // reached if an Upgrade row leads to it.
  if (skill == nullptr || skill->ItemID == 0 || stage == nullptr) {
    return {GrowthRefusal(TextDefine::ID_TIPS_HORSESKILL_LEVEL_DEFICIENCY)};
  }
  if (mount.skills.size() >= stage->MaxSkillNum)
    return {GrowthRefusal(TextDefine::ID_TIPS_HORSESKILL_LEVEL_DEFICIENCY)};
  if (LearntInGroup(mount, skill->ActiveGroupID) >= CanActiveNum(skill->ActiveGroupID)) {
    return {GrowthRefusal(TextDefine::ID_TIPS_HORSESKILL_LEVEL_DEFICIENCY)};
  }
  // A table value of 0 still costs one book. The same number goes to the check, the shortage reply
  // and the payment, so the three agree.
  const uint32_t books = std::max<uint32_t>(skill->ConsumeItemNum, 1);
  if (!CanPay(role, skill->ItemID, books, skill->ConsumeMoneyType, skill->ConsumeMoneyNum)) {
    return ShortOfPrice(role, skill->ItemID, books, skill->ConsumeMoneyType);
  }
  Pay(role, skill->ItemID, books, skill->ConsumeMoneyType, skill->ConsumeMoneyNum);
  // The gid is the skill's key within this mount and is what Upgrade and Unload are given. The
  // counter only moves forward here, so removing a skill doesn't hand its gid to the next one
  // learnt.
  mount.skills[mount.nextSkillGid++] = skillId;
  return {};
}

// Replaces a learnt skill by its successor under the same gid, so the number of skills stays the
// same and the stage's limit needs no check.
net::ProtoResult Upgrade(StoredRole& role, uint32_t gid) {
  auto found = role.mount.skills.find(gid);
  if (found == role.mount.skills.end()) return {GrowthRefusal(TextDefine::ID_TIPS_HORSESKILL_LEVEL_DEFICIENCY)};
  const ResDef::HorseSkillUpgradeConfig* row = UpgradeRow(found->second);
  // The chain ends either with a missing row or with UpgradeSkillID 0; both are answered as the
  // highest level.
  if (row == nullptr || row->UpgradeSkillID == 0) return {GrowthRefusal(TextDefine::ID_TIPS_HORSESKILL_MAX_LEVEL)};
  if (role.level < row->MinRoleLv) return {GrowthRefusal(TextDefine::ID_LABEL_PLAYER_LV_NOT_ENOUGH)};
  if (!CanPay(role, row->ConsumeItemID, row->ConsumeItemNum, row->ConsumeMoneyType, row->ConsumeMoneyNum)) {
    return ShortOfPrice(role, row->ConsumeItemID, row->ConsumeItemNum, row->ConsumeMoneyType);
  }
  Pay(role, row->ConsumeItemID, row->ConsumeItemNum, row->ConsumeMoneyType, row->ConsumeMoneyNum);
  found->second = row->UpgradeSkillID;
  return {};
}

// Removes a learnt skill for a fee and may give items back. Fee and refund stand in the upgrade
// table, so even a skill at the end of its chain needs a row there to be removable.
net::ProtoResult Unload(StoredRole& role, uint32_t gid) {
  auto found = role.mount.skills.find(gid);
  if (found == role.mount.skills.end()) return {GrowthRefusal(TextDefine::ID_TIPS_HORSESKILL_LEVEL_DEFICIENCY)};
  const ResDef::HorseSkillUpgradeConfig* row = UpgradeRow(found->second);
  if (row == nullptr) return {GrowthRefusal(TextDefine::ID_TIPS_HORSESKILL_LEVEL_DEFICIENCY)};
  // Item 0 with count 0 means that only money is asked, so a shortage can only be one of currency.
  if (!CanPay(role, 0, 0, row->UnloadMoneyType, row->UnloadMoneyNum)) {
    return ShortOfCurrency(row->UnloadMoneyType);
  }
  Pay(role, 0, 0, row->UnloadMoneyType, row->UnloadMoneyNum);
  if (row->UnloadReturnItemNum > 0) GiveItems(role, row->UnloadReturnItemID, row->UnloadReturnItemNum);
  // The entry goes last, after fee and refund. The iterator found above is still in use here, so
  // nothing called in between may remove entries from the mount's skills.
  role.mount.skills.erase(found);
  return {};
}

// 0 means the item is not a compose book. Compose depends on this, so 0 can't serve as the id of a
// real group.
uint32_t GroupOfBook(uint32_t itemId) {
  const auto* row = FindRow<ResDef::HorseSkillComposeItemConfig>([&](const auto& r) { return r.ItemID == itemId; });
  return row == nullptr ? 0 : row->GroupID;
}

// A book of the group, drawn by the books' weights.
uint32_t DrawBook(uint32_t group) {
  // Seeded once, on the first call; later draws continue the same sequence.
  static std::mt19937 engine{std::random_device{}()};
  std::vector<const ResDef::HorseSkillComposeItemConfig*> books;
  uint32_t total = 0;
  for (const auto& row : ClientTable<ResDef::HorseSkillComposeItemConfig>()) {
    if (row.GroupID == group) {
      books.push_back(&row);
      // A weight of 0 counts as 1, so every book of the group can be drawn and the total is above
      // 0 once there is a book. The loop below must use the same floor, or the weights would no
      // longer add up to the total.
      total += std::max<uint32_t>(row.ComposeWeight, 1);
    }
  }
  // Without this return, total - 1 would wrap around to the largest uint32_t and books.back()
  // would read an empty vector. Compose takes 0 as no book.
  if (books.empty()) return 0;
  // Each book owns a run of numbers as long as its weight. With weights 0, 3 and 6 the total is 1
  // + 3 + 6 = 10; a pick of 5 passes the first book (5 - 1 = 4) and the second (4 - 3 = 1), and 1
  // < 6 selects the third.
  uint32_t pick = std::uniform_int_distribution<uint32_t>(0, total - 1)(engine);
  for (const auto* row : books) {
    const uint32_t weight = std::max<uint32_t>(row->ComposeWeight, 1);
    if (pick < weight) return row->ItemID;
    pick -= weight;
  }
  return books.back()->ItemID;
}

// The named stacks (bag instance ids) must all hold books of one group; NeedSkillNum books are taken from them in
// order. The result is a book of the success group at SuccRate, else of the failure group.
net::ProtoResult Compose(StoredRole& role, const std::vector<uint32_t>& gids, net::CSHorseSkillComposeRes& res) {
  if (gids.empty() || gids.size() > kMaxComposeBooks) return {GrowthRefusal(TextDefine::ID_TIPS_HORSE_NOT_ENOUGH_ITEM)};
  uint32_t group = 0;
  uint32_t held = 0;
  std::vector<uint32_t> items;
  for (uint32_t gid : gids) {
    // Instance ids are positions in role.items counted from 1, so 0 and anything above the size
    // are refused before the list is indexed.
    if (gid == 0 || gid > role.items.size() || role.items[gid - 1].type != kItemGoods) {
      return {GrowthRefusal(TextDefine::ID_TIPS_HORSE_NOT_ENOUGH_ITEM)};
    }
    const StoredItem& stack = role.items[gid - 1];
    const uint32_t itemGroup = GroupOfBook(stack.itemId);
    // The first stack sets the group, as group is still 0 then; each later stack must match it.
    if (itemGroup == 0 || (group != 0 && itemGroup != group)) {
      return {GrowthRefusal(TextDefine::ID_TIPS_HORSE_NOT_ENOUGH_ITEM)};
    }
    group = itemGroup;
    // Books are counted by item id, not by stack. Two stacks of the same book, or one gid sent
    // twice, add their count once; otherwise held could exceed what the role owns.
    if (std::find(items.begin(), items.end(), stack.itemId) == items.end()) {
      items.push_back(stack.itemId);
      held += ItemCount(role, stack.itemId);
    }
  }
  const auto* compose = FindRow<ResDef::HorseSkillComposeConfig>([&](const auto& r) { return r.GroupID == group; });
  if (compose == nullptr) return {GrowthRefusal(TextDefine::ID_TIPS_HORSE_NOT_ENOUGH_ITEM)};
  if (held < compose->NeedSkillNum) return ShortOfItem(items.front());
  if (!CanPay(role, 0, 0, compose->ConsumeMoneyType, compose->ConsumeMoneyNum)) {
    return ShortOfCurrency(compose->ConsumeMoneyType);
  }
  if (role.level < compose->MinRoleLv) return {GrowthRefusal(TextDefine::ID_LABEL_PLAYER_LV_NOT_ENOUGH)};
  // All refusals lie above this point, so a refused request leaves the role untouched. From here
  // on books and money are taken.
  uint32_t left = compose->NeedSkillNum;
  for (uint32_t item : items) {
    // With NeedSkillNum 3, two of the first book and five of the second, this takes 2 and then 1.
    // As held was at least NeedSkillNum, left reaches 0 by the end.
    const uint32_t take = std::min(left, ItemCount(role, item));
    TakeItems(role, item, take);
    left -= take;
  }
  Pay(role, 0, 0, compose->ConsumeMoneyType, compose->ConsumeMoneyNum);
  static std::mt19937 engine{std::random_device{}()};
  // The roll runs from 0 to 9999, so a SuccRate of 0 never succeeds and one of 10000 always does.
  const bool success = std::uniform_int_distribution<uint32_t>(0, kRateBase - 1)(engine) < compose->SuccRate;
  // This Ret tells the client how the roll went and is separate from Result.Ret. A failed roll is
  // still a request carried out: the price is gone, and the function returns the same empty result
  // as after a success.
  res.Ret = success ? 1 : 0;
  res.ItemID = DrawBook(success ? compose->SuccGroupID : compose->FailGroupID);
  if (res.ItemID != 0) GiveItems(role, res.ItemID, 1);
  return {};
}

// Bits that can be combined, such as kMount | kBag for a change that also costs items or money.
enum Pushes : unsigned { kMount = 1, kRiding = 2, kSkills = 4, kBag = 8 };

void PushChanged(GameContext& context, const StoredRole& role, unsigned pushes) {
  // PushHorse already sends the riding state and the skill list, so kRiding is only needed when
  // riding alone has changed.
  if (pushes & kMount) PushHorse(context, role);
  if (pushes & kRiding) context.Push(net::CSNotifyHorseIsRiding{.IsRiding = static_cast<uint8_t>(role.mount.riding)});
  if (pushes & kBag) PushRoleBag(context, role);
}

// Res has to be named by the caller, while Change is deduced, so both the plain functions above
// and lambdas that capture a request field fit.
template <class Res, class Change>
void OnChange(GameContext& context, Change change, unsigned pushes) {
  ChangeRole(context, Res{}, change, [&](const StoredRole& role) { PushChanged(context, role, pushes); });
}

net::CSHorseSkillData SkillData(const StoredRole& role) {
  net::CSHorseSkillData data;
  for (const auto& [gid, skill] : role.mount.skills) data.SkillList.push_back({.SkillID = skill, .SkillGID = gid});
  return data;
}

}  // namespace

// Adds up one attribute over the soul part, the level, stage and awake rows and each learnt skill.
// A missing row adds nothing, so a role whose values have no row still gets a sum.
double MountAttrSum(const StoredRole& role, int16_t type) {
  const StoredMount& mount = role.mount;
  double sum = SoulAttrSum(role, kSoulHorse, type);
  if (const auto* row = LevelRow(mount.level)) sum += FlatSum(row->AttrList, type);
  if (const auto* row = StageRow(mount.stage)) sum += FlatSum(row->AttrList, type);
  if (const auto* row = AwakeRow(mount.awakeLevel)) sum += FlatSum(row->AttrList, type);
  for (const auto& [gid, skill] : mount.skills) {
    if (const auto* row = SkillRow(skill)) sum += FlatSum(row->AttrList, type);
  }
  return sum;
}

// The fight value is worked out from the attributes on each call, so it follows every change to
// the mount without being stored.
uint32_t MountFight(const StoredRole& role) {
  return WeighedAttrFight([&](int16_t type) { return MountAttrSum(role, type); });
}

// Sends the whole mount as three messages: the base data with the fight value, the riding state
// and the skills.
void PushHorse(GameContext& context, const StoredRole& role) {
  context.Push(net::CSNotifyHorseData{.Stage = role.mount.stage,
                                      .Level = role.mount.level,
                                      .FightVal = static_cast<int32_t>(MountFight(role)),
                                      .AwakeLevel = role.mount.awakeLevel});
  context.Push(net::CSNotifyHorseIsRiding{.IsRiding = static_cast<uint8_t>(role.mount.riding ? 1 : 0)});
  context.Push(SkillData(role));
}

void AddHorseHandlers(GameService& service) {
  service.Handle(net::CSHorseLevelUpReq::kCmd,
                 [](GameContext& c) { OnChange<net::CSHorseLevelUpRes>(c, LevelUp, kMount | kBag); });
  service.Handle(net::CSHorseStageUpReq::kCmd,
                 [](GameContext& c) { OnChange<net::CSHorseStageUpRes>(c, StageUp, kMount | kBag); });
  service.Handle(net::CSHorseAwakeLevelUpReq::kCmd,
                 [](GameContext& c) { OnChange<net::CSHorseAwakeLevelUpRes>(c, AwakeUp, kMount | kBag); });
  service.Handle(net::CSHorseRideOnReq::kCmd, [](GameContext& c) {
    // The comma expression sets the flag and then yields 0 as the result. Riding has no condition
    // or price here, and repeating the request just sets the same value again.
    OnChange<net::CSHorseRideOnRes>(c, [](StoredRole& role) { return role.mount.riding = true, 0; }, kRiding);
  });
  service.Handle(net::CSHorseRideOffReq::kCmd, [](GameContext& c) {
    OnChange<net::CSHorseRideOffRes>(c, [](StoredRole& role) { return role.mount.riding = false, 0; }, kRiding);
  });
  service.Handle(net::CSHorseSkillActiveReq::kCmd, [](GameContext& c) {
    const uint32_t id = RequestBody<net::CSHorseSkillActiveReq>(c).SkillID;
    // The lambda holds id by reference, so it must run before this handler returns. The same goes
    // for gid in the two handlers below.
    OnChange<net::CSHorseSkillActiveRes>(c, [&](StoredRole& role) { return Learn(role, id); }, kMount | kBag);
  });
  service.Handle(net::CSHorseSkillUpgradeReq::kCmd, [](GameContext& c) {
    const uint32_t gid = RequestBody<net::CSHorseSkillUpgradeReq>(c).SkillGID;
    OnChange<net::CSHorseSkillUpgradeRes>(c, [&](StoredRole& role) { return Upgrade(role, gid); }, kMount | kBag);
  });
  service.Handle(net::CSHorseSkillUnloadReq::kCmd, [](GameContext& c) {
    const uint32_t gid = RequestBody<net::CSHorseSkillUnloadReq>(c).SkillGID;
    OnChange<net::CSHorseSkillUnloadRes>(c, [&](StoredRole& role) { return Unload(role, gid); }, kMount | kBag);
  });
  // Handled without OnChange, because Compose also fills Ret and ItemID in the reply, which must
  // therefore exist before the change runs.
  service.Handle(net::CSHorseSkillComposeReq::kCmd, [](GameContext& c) {
    const std::vector<uint32_t> gids = RequestBody<net::CSHorseSkillComposeReq>(c).ItemList;
    net::CSHorseSkillComposeRes res;
    auto role = c.accounts.RoleOf(c.connection.uin, c.connection.worldId);
    res.Result = role ? Compose(*role, gids, res) : AsResult(kResultNoRole);
    // role is dereferenced only when Ret is 0, which relies on kResultNoRole giving a result other
    // than 0. The role is stored before the reply goes out.
    if (res.Result.Ret == 0) c.accounts.UpdateRole(c.connection.uin, *role);
    c.Reply(res);
    // Composing changes only items and money, so the bag is pushed and the mount is not.
    if (res.Result.Ret == 0) PushRoleBag(c, *role);
  });
}

}  // namespace devserver
