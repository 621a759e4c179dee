// Summons: freeing, levelling, awakening and skill levels of a summon, the fight list and the furnace. Each checks
// the role against the client's summon tables and answers with a result, whose refusals are text ids; on success
// it pushes the changed summons (and the bag, when something was paid) the way the game server does.

#include <algorithm>

#include "GameProto/net/Account.h"
#include "GameProto/net/Summon.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/SpiritSummon.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/rules/Shortage.h"
#include "devserver/rules/SpendingTiers.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// Answers the summon requests by changing the stored role and pushing the parts that changed.
// AddSummonHandlers ties a command to a rule function such as LevelUp or Wear, and OnChange runs
// that rule on the role and then makes the pushes its flags select. The rules find their costs and
// limits in table rows keyed by id, type and level, and they make their checks before they raise a
// level or fill a slot. The fight list holds summon ids by slot, with 0 for an empty one, and
// PushSummons reads it as well, so a change to the list calls for both pushes. Fight values are
// worked out afresh from the levels at each push and are not stored.
constexpr size_t kFightSlots = 4;

// Like the other row lookups below, this gives null when the table has no such row, and the rules
// turn that null into a refusal or a stop at the highest level.
const ResDef::SummonBaseConfig* BaseRow(uint32_t id) {
  return FindRow<ResDef::SummonBaseConfig>([&](const auto& row) { return row.SummonID == id; });
}

const ResDef::SummonLevelConfig* LevelRow(uint32_t id, uint32_t level) {
  return FindRow<ResDef::SummonLevelConfig>([&](const auto& row) { return row.SummonID == id && row.Level == level; });
}

const ResDef::SummonAwakeConfig* AwakeRow(uint32_t id, uint32_t type, uint32_t level) {
  return FindRow<ResDef::SummonAwakeConfig>(
      [&](const auto& row) { return row.SummonID == id && row.SummonAwakeType == type && row.Level == level; });
}

const ResDef::SummonSkillConfig* SkillRow(uint32_t id, uint32_t type, uint32_t level) {
  return FindRow<ResDef::SummonSkillConfig>(
      [&](const auto& row) { return row.SummonID == id && row.SkillType == type && row.SkillLv == level; });
}

const ResDef::SummonStoveConfig* StoveRow(uint32_t level) {
  return FindRow<ResDef::SummonStoveConfig>([&](const auto& row) { return row.StoveLv == level; });
}

// The pointer leads into role.summons itself, so changes through it are changes to the role. It
// must not be kept across an insertion or removal in that list.
StoredSummon* Owned(StoredRole& role, uint32_t id) {
  auto found = std::find_if(role.summons.begin(), role.summons.end(), [&](const auto& s) { return s.id == id; });
  return found == role.summons.end() ? nullptr : &*found;
}

// A type that has no entry reads as level 0. The lookup uses find, so asking about a type does not
// add it to the map.
uint32_t LevelOf(const std::map<uint32_t, uint32_t>& levels, uint32_t type) {
  auto found = levels.find(type);
  return found == levels.end() ? 0 : found->second;
}

// A summon's fight value: its summon attributes in flat amounts, and a share for each awakening and skill level.
int32_t FightValue(const StoredSummon& summon) {
  double value = 0;
  // A summon whose level has no row still gets the shares for its awakenings and skills below.
  if (const ResDef::SummonLevelConfig* row = LevelRow(summon.id, summon.level)) {
    for (const ResDef::ResAttrImpactData& entry : row->SummonAttrList) {
      // Only entries of AddType 1 with a value of at least 1 are added; entries of another AddType
      // are left out of the sum.
      if (entry.AddType == 1 && entry.Value >= 1) value += entry.Value;
    }
  }
  // With awakenings at levels 2 and 1 and skills at levels 1 and 3, these two loops add 50 * 3 +
  // 30 * 4 = 270.
  for (const auto& [type, level] : summon.awakeLevels) value += 50.0 * level;
  for (const auto& [type, level] : summon.skillLevels) value += 30.0 * level;
  return static_cast<int32_t>(value);
}

// Takes the amount from the role's gold, or returns false with the gold untouched. Callers can use
// it as their last check, since testing and paying happen in one call.
bool PayGold(StoredRole& role, uint32_t type, uint32_t amount) {
  // A cost of nothing succeeds before the type is looked at, so a row without a money cost may
  // hold whatever type it likes.
  if (amount == 0) return true;
  if (type != static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_GOLD) || role.gold < amount) return false;
  role.gold -= amount;
  // The payment is counted after the subtraction, so the balance behind the pointer is already the
  // reduced one.
  CountPaid(role, &role.gold, amount);
  return true;
}

// Adds a new summon to the role in exchange for the item its base row names. The table and
// ownership checks come before TakeItems, so an unknown or already owned summon costs nothing, and
// an id stands in the list at most once.
net::ProtoResult Activate(StoredRole& role, uint32_t id) {
  const ResDef::SummonBaseConfig* base = BaseRow(id);
  if (base == nullptr) return {Refusal(TextDefine::ID_TIPS_SUMMON_UNKNOWN)};
  if (Owned(role, id) != nullptr) return {Refusal(TextDefine::ID_TIPS_SUMMON_OWNED)};
  if (!TakeItems(role, base->ActivateItemID, base->ActivateItemCnt)) {
    return ShortOfItem(base->ActivateItemID);
  }
  StoredSummon summon{.id = id};
  // A freed summon knows the first level of each skill that its first level unlocks.
  for (const auto& row : ClientTable<ResDef::SummonSkillConfig>()) {
    // Only rows of skill level 1 count here, so each skill type gets one entry, however many
    // levels the table lists for it.
    if (row.SummonID == id && row.SkillLv == 1 && row.UnlockiLv <= 1) summon.skillLevels[row.SkillType] = 1;
  }
  // The skills are filled in before this move, because the local summon must not be used
  // afterwards.
  role.summons.push_back(std::move(summon));
  return {};
}

// The current level's row names the cost of the next; a level that needs a higher role is refused before paying.
net::ProtoResult LevelUp(StoredRole& role, uint32_t id) {
  StoredSummon* summon = Owned(role, id);
  if (summon == nullptr) return {Refusal(TextDefine::ID_TIPS_SUMMON_NOT_OWNED)};
  // For a summon at level 4, row 4 holds the price and row 5 holds the role level that is needed.
  // If either row is missing the summon counts as being at its highest level.
  const ResDef::SummonLevelConfig* current = LevelRow(id, summon->level);
  const ResDef::SummonLevelConfig* next = LevelRow(id, summon->level + 1);
  if (current == nullptr || next == nullptr) return {Refusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL)};
  if (role.level < next->MinPlayerLv) return {Refusal(TextDefine::ID_LABEL_TIANFU_LV_NOT_ENOUGH)};
  // The items are only counted here and are taken after the gold is paid, so a role short of gold
  // keeps its items.
  if (ItemCount(role, current->NeedItemID) < current->NeedItemCnt) return ShortOfItem(current->NeedItemID);
  // PayGold comes last among the checks because it changes the role when it succeeds; nothing
  // after it may refuse.
  if ((current->NeedMoneyCnt > 0 && role.gold < current->NeedMoneyCnt) ||
      !PayGold(role, current->NeedMoneyType, current->NeedMoneyCnt)) {
    return ShortOfCurrency(current->NeedMoneyType);
  }
  // The result is not looked at, since the count was tested above.
  TakeItems(role, current->NeedItemID, current->NeedItemCnt);
  ++summon->level;
  // Skills whose unlock level the summon reaches are given their first level.
  for (const auto& row : ClientTable<ResDef::SummonSkillConfig>()) {
    if (row.SummonID == id && row.SkillLv == 1 && row.UnlockiLv <= summon->level) {
      // try_emplace leaves an existing entry alone, so a skill already raised to level 3 stays at
      // 3. A plain assignment would put it back to 1 at every level the summon gains.
      summon->skillLevels.try_emplace(row.SkillType, 1);
    }
  }
  return {};
}

// Raises one awakening type by a level. The row of the present level holds the price, and a type
// not yet awakened is at level 0, so its first step is paid from the table's level 0 row.
net::ProtoResult AwakeUp(StoredRole& role, uint32_t id, uint32_t type) {
  StoredSummon* summon = Owned(role, id);
  if (summon == nullptr) return {Refusal(TextDefine::ID_TIPS_SUMMON_NOT_OWNED)};
  const uint32_t level = LevelOf(summon->awakeLevels, type);
  const ResDef::SummonAwakeConfig* current = AwakeRow(id, type, level);
  // This also turns away types the summon does not have, so that a type sent by the client cannot
  // create an entry of its own.
  if (current == nullptr) return {Refusal(TextDefine::ID_TIPS_SUMMON_UNKNOWN)};
  // The next row is looked for before the items are taken, so a request at the highest level costs
  // nothing.
  if (AwakeRow(id, type, level + 1) == nullptr) return {Refusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL)};
  if (!TakeItems(role, current->NeedItemID, current->NeedItemCnt)) {
    return ShortOfItem(current->NeedItemID);
  }
  summon->awakeLevels[type] = level + 1;
  return {};
}

// Sets or clears the one awakening type a summon wears; 0 means none. Putting on a type replaces
// the one worn before, so it need not be taken off first.
int32_t WearAwake(StoredRole& role, uint32_t id, uint32_t type, bool wear) {
  StoredSummon* summon = Owned(role, id);
  if (summon == nullptr) return Refusal(TextDefine::ID_TIPS_SUMMON_NOT_OWNED);
  if (LevelOf(summon->awakeLevels, type) == 0) return Refusal(TextDefine::ID_TIPS_SUMMON_UNKNOWN);
  // Taking off must name the type that is worn, otherwise a request for one type would clear
  // another.
  if (!wear && summon->awakeType != type) return Refusal(TextDefine::ID_TIPS_SUMMON_UNKNOWN);
  summon->awakeType = wear ? type : 0;
  return 0;
}

// Works like AwakeUp, with one difference: a skill at level 0 is refused rather than raised. A
// skill's first level comes from Activate or LevelUp when the summon reaches the unlock level.
net::ProtoResult SkillUp(StoredRole& role, uint32_t id, uint32_t type) {
  StoredSummon* summon = Owned(role, id);
  if (summon == nullptr) return {Refusal(TextDefine::ID_TIPS_SUMMON_NOT_OWNED)};
  const uint32_t level = LevelOf(summon->skillLevels, type);
  const ResDef::SummonSkillConfig* current = SkillRow(id, type, level);
  if (level == 0 || current == nullptr) return {Refusal(TextDefine::ID_TIPS_SUMMON_UNKNOWN)};
  if (SkillRow(id, type, level + 1) == nullptr) return {Refusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL)};
  if (!TakeItems(role, current->NeedItemID, current->NeedItemCnt)) {
    return ShortOfItem(current->NeedItemID);
  }
  summon->skillLevels[type] = level + 1;
  return {};
}

// The role's level opens slot k at the fight-slot row of index k; a slot without a row stays shut.
bool SlotOpen(const StoredRole& role, int32_t idx) {
  const auto* row =
      FindRow<ResDef::SummonFightConfig>([&](const auto& r) { return static_cast<int32_t>(r.Index) == idx; });
  return row != nullptr && role.level >= row->PlayerLevel;
}

// Puts an owned summon into a slot from 0 to 3. Whatever stood in that slot is overwritten and
// leaves the list; the two do not change places.
int32_t Wear(StoredRole& role, uint32_t id, int32_t idx) {
  if (Owned(role, id) == nullptr) return Refusal(TextDefine::ID_TIPS_SUMMON_NOT_OWNED);
  // This range also bounds the resize below, so the stored list does not grow past kFightSlots
  // here.
  if (idx < 0 || static_cast<size_t>(idx) >= kFightSlots) return Refusal(TextDefine::ID_TIPS_SUMMON_NO_SLOT);
  if (!SlotOpen(role, idx)) return Refusal(TextDefine::ID_TIPS_SUMMON_SLOT_LOCKED);
  // The summon's former slot is emptied first, so it never stands in two. With the list {5, 7},
  // wearing 7 in slot 0 gives {5, 0} and then {7, 0}.
  std::replace(role.summonFight.begin(), role.summonFight.end(), id, 0u);
  // The list may be shorter than the slot asked for. The gap is filled with zeros: {5} with slot 2
  // becomes {5, 0, 0} before the id is written.
  if (role.summonFight.size() <= static_cast<size_t>(idx)) role.summonFight.resize(idx + 1, 0);
  role.summonFight[idx] = id;
  return 0;
}

// Empties the slot without erasing it, so the summons behind it keep their positions.
int32_t TakeOff(StoredRole& role, uint32_t id) {
  auto found = std::find(role.summonFight.begin(), role.summonFight.end(), id);
  // Id 0 is refused explicitly because find would match it to an empty slot and report a success.
  if (id == 0 || found == role.summonFight.end()) return Refusal(TextDefine::ID_TIPS_SUMMON_NOT_IN_FIGHT);
  *found = 0;
  return 0;
}

// Raises the furnace by one level, paid from role.lingHuo rather than from gold. The row of the
// present level names the price, and the row after it must exist.
net::ProtoResult StoveUp(StoredRole& role) {
  const ResDef::SummonStoveConfig* current = StoveRow(role.stoveLevel);
  if (current == nullptr || StoveRow(role.stoveLevel + 1) == nullptr)
    return {Refusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL)};
  if (role.lingHuo < current->NeedMoneyCnt) return ShortOfCurrency(current->NeedMoneyType);
  role.lingHuo -= current->NeedMoneyCnt;
  ++role.stoveLevel;
  return {};
}

bool InFight(const StoredRole& role, uint32_t id) {
  return std::find(role.summonFight.begin(), role.summonFight.end(), id) != role.summonFight.end();
}

// What a change touched, and so what is pushed after it.
enum Pushes : unsigned { kSummons = 1, kFight = 2, kStove = 4, kBag = 8 };

// Runs the change through ChangeRole with an empty reply of type Res, and passes along the pushes
// to make from the resulting role. The change may return a plain result number or a ProtoResult,
// as the rules above do both. The flags are bits that can be joined, and the order of the pushes
// is fixed here whatever the caller writes.
template <class Res, class Change>
void OnChange(GameContext& context, Change change, unsigned pushes) {
  ChangeRole(context, Res{}, change, [&](const StoredRole& role) {
    if (pushes & kSummons) PushSummons(context, role);
    if (pushes & kFight) PushSummonFight(context, role);
    if (pushes & kStove) PushSummonStove(context, role);
    if (pushes & kBag) context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
  });
}

// Client ids are signed. A plain cast would turn -1 into 4294967295, so zero and negative ids all
// become 0 instead.
uint32_t Id(int32_t id) { return id > 0 ? static_cast<uint32_t>(id) : 0; }

}  // namespace

uint32_t SummonsFight(const StoredRole& role) {
  // The sum is kept in 64 bits because several int32 fight values can exceed what an int32 holds.
  int64_t sum = 0;
  for (const StoredSummon& summon : role.summons) sum += std::max(0, FightValue(summon));
  return static_cast<uint32_t>(sum);
}

// Sends the whole summon list, with IsAll set, even when one summon changed. The total fight value
// is gathered from the entries along the way.
void PushSummons(GameContext& context, const StoredRole& role) {
  net::CSNotifySummonData data{.IsAll = 1};
  for (const StoredSummon& s : role.summons) {
    net::CSSummonEntry entry{.SummonID = s.id,
                             .IsFight = static_cast<uint8_t>(InFight(role, s.id) ? 1 : 0),
                             .Level = s.level,
                             .AwakeType = s.awakeType,
                             .FightVal = FightValue(s)};
    for (const auto& [type, level] : s.awakeLevels) entry.AwakeList.push_back({.AwakeType = type, .Level = level});
    for (const auto& [type, level] : s.skillLevels) entry.SkillList.push_back({.SkillType = type, .Level = level});
    // The entry's value must be added before the next line moves the entry away.
    data.FightVal += entry.FightVal;
    data.SummonList.push_back(std::move(entry));
  }
  context.Push(std::move(data));
}

void PushSummonFight(GameContext& context, const StoredRole& role) {
  // Works on a copy, so the stored list keeps its length. Only zeros at the end are dropped: {0,
  // 7, 0} is sent as {0, 7}, because a zero in front of a summon holds its position.
  std::vector<uint32_t> list = role.summonFight;
  while (!list.empty() && list.back() == 0) list.pop_back();
  context.Push(net::CSNotifySummonFightData{.FightList = std::move(list)});
}

void PushSummonStove(GameContext& context, const StoredRole& role) {
  context.Push(net::CSNotifySummonStoveData{.Level = role.stoveLevel, .LingHuo = role.lingHuo});
}

// Registers one handler per command. The push flags must cover all that the rule alters: kBag goes
// with the rules that take items or gold, and a new cost in a rule needs that flag here.
void AddSummonHandlers(GameService& service) {
  service.Handle(net::CSActivateSummonReq::kCmd, [](GameContext& c) {
    const uint32_t id = Id(Body<net::CSActivateSummonReq>(c).SummonID);
    OnChange<net::CSActivateSummonRes>(c, [&](StoredRole& role) { return Activate(role, id); }, kSummons | kBag);
  });
  service.Handle(net::CSSummonUpLvReq::kCmd, [](GameContext& c) {
    const uint32_t id = Id(Body<net::CSSummonUpLvReq>(c).SummonID);
    OnChange<net::CSSummonUpLvRes>(c, [&](StoredRole& role) { return LevelUp(role, id); }, kSummons | kBag);
  });
  service.Handle(net::CSSummonAwakeUpLvReq::kCmd, [](GameContext& c) {
    const auto& req = Body<net::CSSummonAwakeUpLvReq>(c);
    OnChange<net::CSSummonAwakeUpLvRes>(
        c, [&](StoredRole& role) { return AwakeUp(role, Id(req.SummonID), req.AwakeType); }, kSummons | kBag);
  });
  service.Handle(net::CSWearSummonAwakeReq::kCmd, [](GameContext& c) {
    const auto& req = Body<net::CSWearSummonAwakeReq>(c);
    // Wearing an awakening is free, so the bag is not pushed.
    OnChange<net::CSWearSummonAwakeRes>(
        c, [&](StoredRole& role) { return WearAwake(role, Id(req.SummonID), req.AwakeType, true); }, kSummons);
  });
  service.Handle(net::CSUnWearSummonAwakeReq::kCmd, [](GameContext& c) {
    const auto& req = Body<net::CSUnWearSummonAwakeReq>(c);
    OnChange<net::CSUnWearSummonAwakeRes>(
        c, [&](StoredRole& role) { return WearAwake(role, Id(req.SummonID), req.AwakeType, false); }, kSummons);
  });
  service.Handle(net::CSSummonSkillUpLvReq::kCmd, [](GameContext& c) {
    const auto& req = Body<net::CSSummonSkillUpLvReq>(c);
    OnChange<net::CSSummonSkillUpLvRes>(
        c, [&](StoredRole& role) { return SkillUp(role, Id(req.SummonID), req.SkillType); }, kSummons | kBag);
  });
  service.Handle(net::CSWearSummonReq::kCmd, [](GameContext& c) {
    const auto& req = Body<net::CSWearSummonReq>(c);
    // kSummons goes along with kFight because each summon entry carries its own IsFight mark.
    OnChange<net::CSWearSummonRes>(
        c, [&](StoredRole& role) { return Wear(role, Id(req.SummonID), req.Idx); }, kFight | kSummons);
  });
  service.Handle(net::CSUnWearSummonReq::kCmd, [](GameContext& c) {
    const uint32_t id = Id(Body<net::CSUnWearSummonReq>(c).SummonID);
    OnChange<net::CSUnWearSummonRes>(c, [&](StoredRole& role) { return TakeOff(role, id); }, kFight | kSummons);
  });
  // The request has no field that matters here, so StoveUp is passed as it is. The furnace push
  // carries both the level and the remaining lingHuo, which is all that StoveUp changes.
  service.Handle(net::CSSummonStoveUpLvReq::kCmd,
                 [](GameContext& c) { OnChange<net::CSSummonStoveUpLvRes>(c, StoveUp, kStove); });
}

}  // namespace devserver
