// Spirits: activation, fighting, levels and stars, the skill bag and its slots, and formations. Each request is
// checked against the client's spirit tables and answered with a result whose refusals are text ids; on success the
// changed spirit state (and the bag, when something was paid) is pushed the way the game server does.

#include <algorithm>

#include "GameProto/net/Account.h"
#include "GameProto/net/Spirit.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/SpiritSummon.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/rules/Shortage.h"
#include "devserver/rules/SpendingTiers.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// Changes a role's spirits, their skills, skill slots and formations on request. A handler reads
// the body and calls OnSpiritChange with the ids to check for a negative sign, the change function
// and flags for what to push. The change functions test ownership, table rows and price before
// they write. A skill lives either in the bag map or in a slot, and equipping moves it between the
// two with its level. Slots are stored only once they differ from the table, so their state is
// read through SlotOf. The push functions send complete lists, never single changes.
constexpr int32_t SpiritRefusal(TextDefine text) { return static_cast<int32_t>(text); }
// A star-up with an item that is none of the star row's costs: there is no cost to name.
constexpr int32_t kNotACost = SpiritRefusal(TextDefine::ID_TIPS_HORSE_NOT_ENOUGH_ITEM);

const ResDef::SpiritBaseConfig* SpiritBaseRow(uint32_t id) {
  return FindRow<ResDef::SpiritBaseConfig>([&](const auto& row) { return row.SpiritID == id; });
}

// Used for the present level, which holds the price, and for the next, whose absence marks the
// top. The star and skill lookups below are used in the same way.
const ResDef::SpiritLevelConfig* SpiritLevelRow(uint32_t id, uint32_t level) {
  return FindRow<ResDef::SpiritLevelConfig>([&](const auto& row) { return row.SpiritID == id && row.Level == level; });
}

const ResDef::SpiritUpStarLvConfig* SpiritStarRow(uint32_t id, uint32_t star) {
  return FindRow<ResDef::SpiritUpStarLvConfig>(
      [&](const auto& row) { return row.SpiritID == id && row.StarLv == star; });
}

const ResDef::SpiritSkillLvUpConfig* SpiritSkillRow(uint32_t id, uint32_t level) {
  return FindRow<ResDef::SpiritSkillLvUpConfig>(
      [&](const auto& row) { return row.SkillID == id && row.SkillLv == level; });
}

const ResDef::SpiritSkillSlotConfig* SpiritSlotRow(int32_t slot) {
  return FindRow<ResDef::SpiritSkillSlotConfig>([&](const auto& row) { return row.SkillSlot == slot; });
}

// Without the parameter row the answer is 0, and WearSpirit then refuses every spirit.
int32_t MaxFightSpirits() {
  const auto* row = FindRow<ResDef::SpiritParamConfig>(
      [](const auto& r) { return r.SpiritFuncID == static_cast<int32_t>(ResDef::SpiritFuncID::FightSpiritCnt); });
  return row == nullptr ? 0 : static_cast<int32_t>(row->FuncVal);
}

// Points into role.spirits, so changes through it reach the role; a push_back may move the
// elements and leave the pointer dangling.
StoredSpirit* OwnedSpirit(StoredRole& role, uint32_t id) {
  auto found = std::find_if(role.spirits.begin(), role.spirits.end(), [&](const auto& s) { return s.id == id; });
  return found == role.spirits.end() ? nullptr : &*found;
}

// The slot as the role has it: its stored state, or else what its table row opens with.
StoredSpiritSlot SlotOf(const StoredRole& role, const ResDef::SpiritSkillSlotConfig& row) {
  auto found = role.spiritSlots.find(row.SkillSlot);
  if (found != role.spiritSlots.end()) return found->second;
  return {.state = static_cast<uint8_t>(row.IsNeedUnlock == 1 ? 0 : 1)};
}

// Gold is the one currency accepted; a price in any other type is refused unless the amount is 0,
// which succeeds whatever the type. The gold is already gone when this returns true, so callers
// must run their other checks first.
bool PaySpiritCurrency(StoredRole& role, uint32_t type, uint32_t amount) {
  if (amount == 0) return true;
  if (type != static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_GOLD) || role.gold < amount) return false;
  role.gold -= amount;
  // Reports the payment after the deduction, and only when something was paid, since a zero amount
  // has returned above.
  CountPaid(role, &role.gold, amount);
  return true;
}

net::ProtoResult ActivateSpirit(StoredRole& role, uint32_t id) {
  const ResDef::SpiritBaseConfig* base = SpiritBaseRow(id);
  if (base == nullptr) return {SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_CHOOSE_SPIRIT)};
  // Asked before the items are taken, so activating a spirit twice costs nothing the second time.
  if (OwnedSpirit(role, id) != nullptr) return {SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_CHOOSE_SPIRIT)};
  if (!TakeItems(role, base->ActivateItemID, base->ActivateItemCnt)) return ShortOfItem(base->ActivateItemID);
  role.spirits.push_back({.id = id, .level = 1, .star = 1});
  return {};
}

int32_t WearSpirit(StoredRole& role, uint32_t id, bool wear) {
  StoredSpirit* spirit = OwnedSpirit(role, id);
  if (spirit == nullptr) return SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_CHOOSE_SPIRIT);
  if (!wear) {
    // Taking off a spirit that is not worn is refused, just as wearing a worn one is below, so a
    // success always means a change.
    if (!spirit->worn) return SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_CHOOSE_SPIRIT);
    spirit->worn = false;
    return 0;
  }
  if (spirit->worn) return SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_CHOOSE_SPIRIT);
  // Counted from the spirits themselves, so there is no separate counter to keep in step. With a
  // limit of 3, the third spirit is accepted at a count of 2 and the fourth is refused at 3.
  const auto worn = std::count_if(role.spirits.begin(), role.spirits.end(), [](const auto& s) { return s.worn; });
  if (worn >= MaxFightSpirits()) return SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_UNWEAR_OTHER_SPIRIT);
  spirit->worn = true;
  return 0;
}

// The current level's row names the cost of the next and the role level it needs, as the client weighs it.
net::ProtoResult SpiritLevelUp(StoredRole& role, uint32_t id) {
  StoredSpirit* spirit = OwnedSpirit(role, id);
  if (spirit == nullptr) return {SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_CHOOSE_SPIRIT)};
  const ResDef::SpiritLevelConfig* current = SpiritLevelRow(id, spirit->level);
  // Level 10 with no row for 11 is the top, even if row 10 still names a price.
  if (current == nullptr || SpiritLevelRow(id, spirit->level + 1) == nullptr) {
    return {SpiritRefusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL)};
  }
  if (role.level < current->MinPlayerLv) return {SpiritRefusal(TextDefine::ID_LABEL_TIANFU_LV_NOT_ENOUGH)};
  // The items are only counted here, because the currency payment below can still fail. Taking
  // them first would lose them when the gold is short.
  if (ItemCount(role, current->NeedItemID) < current->NeedItemCnt) return ShortOfItem(current->NeedItemID);
  if (!PaySpiritCurrency(role, current->NeedMoneyType, current->NeedMoneyCnt)) {
    return ShortOfCurrency(current->NeedMoneyType);
  }
  // The result needs no test, as the count was checked above and paying gold does not touch the
  // bag.
  TakeItems(role, current->NeedItemID, current->NeedItemCnt);
  ++spirit->level;
  return {};
}

// The item must be one of the current star row's two costs; that cost is paid.
net::ProtoResult SpiritUpStar(StoredRole& role, uint32_t id, uint32_t itemId) {
  StoredSpirit* spirit = OwnedSpirit(role, id);
  if (spirit == nullptr) return {SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_CHOOSE_SPIRIT)};
  const ResDef::SpiritUpStarLvConfig* current = SpiritStarRow(id, spirit->star);
  if (current == nullptr || SpiritStarRow(id, spirit->star + 1) == nullptr) {
    return {SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_MAX_STAR_LV)};
  }
  // The spirit's own level gates the star, not the role's level.
  if (spirit->level < current->MinSpiritLv) return {SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_NEED_LV_TO_BREAK)};
  const auto& costs = current->UpStarCostList;
  // Cost entries with item id 0 are skipped as empty, so a request with item 0 cannot match one of
  // them. With costs 501 and 502, sending 502 pays only that entry's count.
  auto cost =
      std::find_if(costs.begin(), costs.end(), [&](const auto& c) { return c.ItemID != 0 && c.ItemID == itemId; });
  // Kept apart from a shortage: ShortOfItem needs a cost to name, and here the item matched none.
  if (cost == costs.end()) return {kNotACost};
  if (!TakeItems(role, cost->ItemID, cost->ItemCnt)) return ShortOfItem(cost->ItemID);
  ++spirit->star;
  return {};
}

// A skill of the bag goes into an open, empty slot and leaves the bag; taken off, it comes back.
int32_t EquipSpiritSkill(StoredRole& role, uint32_t skillId, int32_t slot) {
  const ResDef::SpiritSkillSlotConfig* row = SpiritSlotRow(slot);
  if (row == nullptr) return SpiritRefusal(TextDefine::ID_TIPS_SUMMON_SLOT_LOCKED);
  // Only skills in the bag can be equipped. One already sitting in a slot is not found here,
  // because equipping took it out of the bag.
  auto skill = role.spiritSkills.find(skillId);
  if (skill == role.spiritSkills.end()) return SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_CHOOSE_EQUIP_SKILL);
  StoredSpiritSlot state = SlotOf(role, *row);
  // Refuses a locked slot and an occupied one alike; an occupied slot must be emptied first, as
  // there is no swap.
  if (state.state != 1) return SpiritRefusal(TextDefine::ID_TIPS_SUMMON_SLOT_LOCKED);
  // The new value is built in full before it is assigned, so state.progress is still the old one
  // when it is read. The level is copied here because the erase below ends the life of the bag
  // entry.
  state = {.state = 2, .skillId = skillId, .skillLevel = skill->second, .progress = state.progress};
  role.spiritSlots[slot] = state;
  role.spiritSkills.erase(skill);
  return 0;
}

int32_t UnEquipSpiritSkill(StoredRole& role, int32_t slot) {
  const ResDef::SpiritSkillSlotConfig* row = SpiritSlotRow(slot);
  if (row == nullptr) return SpiritRefusal(TextDefine::ID_TIPS_SUMMON_SLOT_LOCKED);
  StoredSpiritSlot state = SlotOf(role, *row);
  // State 2 is the only one with a skill to give back; locked and empty slots are refused.
  if (state.state != 2) return SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_CHOOSE_EQUIP_SKILL);
  // The skill returns with the level it has in the slot, so levels gained while it was equipped
  // are kept.
  role.spiritSkills[state.skillId] = state.skillLevel;
  // The unlock progress is carried over and the state becomes 1, so the slot stays open and does
  // not have to be unlocked again.
  role.spiritSlots[slot] = {.state = 1, .progress = state.progress};
  return 0;
}

// A skill is raised where it is, in a slot or in the bag; the current level's row is paid.
net::ProtoResult SpiritSkillLevelUp(StoredRole& role, uint32_t skillId) {
  // Points at the level wherever it is stored, so the increment at the end works for a slot and
  // for the bag alike. Nothing may erase that entry in between.
  uint32_t* level = nullptr;
  for (auto& [slot, state] : role.spiritSlots) {
    if (state.state == 2 && state.skillId == skillId) level = &state.skillLevel;
  }
  // The bag is used only if no slot holds the skill.
  if (auto bag = role.spiritSkills.find(skillId); level == nullptr && bag != role.spiritSkills.end()) {
    level = &bag->second;
  }
  if (level == nullptr) return {SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_CHOOSE_EQUIP_SKILL)};
  const ResDef::SpiritSkillLvUpConfig* current = SpiritSkillRow(skillId, *level);
  if (current == nullptr || SpiritSkillRow(skillId, *level + 1) == nullptr) {
    return {SpiritRefusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL)};
  }
  if (!TakeItems(role, current->NeedItemID, current->NeedItemCnt)) return ShortOfItem(current->NeedItemID);
  ++*level;
  return {};
}

net::ProtoResult UnlockSpiritSlot(StoredRole& role, uint32_t itemId, int32_t slot) {
  const ResDef::SpiritSkillSlotConfig* row = SpiritSlotRow(slot);
  // The unlock table is searched by item alone, so an item in it works for any locked slot and
  // gives the same progress to each.
  const auto* item = FindRow<ResDef::SpiritSkillSlotUnlockConfig>([&](const auto& r) { return r.ItemID == itemId; });
  if (row == nullptr) return {SpiritRefusal(TextDefine::ID_TIPS_SUMMON_SLOT_LOCKED)};
  if (item == nullptr) return {SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_CHOOSE_USE_ITEM)};
  StoredSpiritSlot state = SlotOf(role, *row);
  // Only a locked slot takes progress, so no item is spent on one already open.
  if (state.state != 0) return {SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_CHOOSE_SPIRIT)};
  if (!TakeItems(role, itemId, 1)) return ShortOfItem(itemId);
  // Added in 64 bits so that a large stored value plus the item's share cannot overflow before it
  // is capped.
  const int64_t progress = int64_t{state.progress} + item->Progress;
  // For a slot needing 100 with 80 stored, an item worth 30 makes 110: 100 is stored, the slot
  // opens, and the extra 10 is lost. An item worth 10 makes 90 and the slot stays locked.
  state.progress = static_cast<int32_t>(std::min<int64_t>(progress, row->NeedUnlockProgress));
  if (progress >= row->NeedUnlockProgress) state.state = 1;
  role.spiritSlots[slot] = state;
  return {};
}

// The spirit takes the place of `replaceId` (0: a free place) in the formation, leaving any other place it held.
int32_t AddSpiritFormat(StoredRole& role, int32_t formatId, uint32_t id, uint32_t replaceId) {
  const auto* row = FindRow<ResDef::SpiritFormatConfig>([&](const auto& r) { return r.FormatID == formatId; });
  if (row == nullptr) return SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_CHOOSE_SPIRIT);
  const StoredSpirit* spirit = OwnedSpirit(role, id);
  if (spirit == nullptr) return SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_CHOOSE_SPIRIT);
  const ResDef::SpiritBaseConfig* base = SpiritBaseRow(id);
  // The star and quality of the spirit must each reach the formation's minimum. The casts keep
  // both comparisons signed.
  if (base == nullptr || static_cast<int64_t>(spirit->star) < row->RequiredStarLv ||
      static_cast<int32_t>(base->Quality) < row->RequiredQuality) {
    return SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_CHOOSE_SPIRIT);
  }
  // Works on a copy, written back only at the end, so a refusal further down does not leave the
  // member list half changed.
  std::vector<uint32_t> places = role.spiritFormats[formatId];
  if (replaceId != 0) {
    // The place is found before the spirit's old one is cleared; a spirit to replace that is not
    // in the formation is refused.
    auto place = std::find(places.begin(), places.end(), replaceId);
    if (place == places.end()) return SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_CHOOSE_SPIRIT);
    // Clears the old place before the new one is written; the other way round would wipe out both.
    // With {5, 7, 9}, putting 9 in place of 5 gives {5, 7, 0}, then {9, 7, 0}, and {9, 7} once the
    // zeros are erased. If both ids are the same the list ends up unchanged.
    std::replace(places.begin(), places.end(), id, 0u);
    *place = id;
  } else {
    // A member added again counts as a success and leaves the order alone.
    if (std::find(places.begin(), places.end(), id) != places.end()) return 0;
    // A stored 0 is taken as a gap and filled first; otherwise the list grows until it has
    // RequiredSpiritCnt members, and a full one needs a replaceId.
    auto free = std::find(places.begin(), places.end(), 0u);
    if (free != places.end()) {
      *free = id;
    } else if (static_cast<int64_t>(places.size()) < row->RequiredSpiritCnt) {
      places.push_back(id);
    } else {
      return SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_CHOOSE_SPIRIT);
    }
  }
  // Members are stored without gaps, so a spirit's index may shift down when it or another one
  // leaves a place.
  std::erase(places, 0u);
  role.spiritFormats[formatId] = std::move(places);
  return 0;
}

// What a change touched, and so what is pushed after it.
enum SpiritPushes : unsigned { kSpirits = 1, kSlots = 2, kSkillBag = 4, kFormats = 8, kRoleBag = 16 };

// Pushes go out in the fixed order of the tests below, however the flags were written by the
// caller.
template <class Res, class Change>
void OnSpiritChange(GameContext& context, Change change, unsigned pushes) {
  ChangeRole(context, Res{}, change, [&](const StoredRole& role) {
    if (pushes & kSpirits) PushSpirits(context, role);
    if (pushes & kSlots) PushSpiritSkillSlots(context, role);
    if (pushes & kSkillBag) PushSpiritSkillBag(context, role);
    if (pushes & kFormats) PushSpiritFormats(context, role);
    if (pushes & kRoleBag) context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
  });
}

// A negative id is refused before it is read as an unsigned one.
template <class Res, class Change>
void OnSpiritChange(GameContext& context, std::initializer_list<int32_t> ids, Change change, unsigned pushes) {
  // The list must hold each signed id the change function will convert or use as a key. One
  // negative value refuses the whole request before the change function runs.
  const bool negative = std::any_of(ids.begin(), ids.end(), [](int32_t id) { return id < 0; });
  if (negative) {
    // The refusal goes through the other overload, so the client still gets a reply of the type it
    // expects; with 0 as flags nothing is pushed.
    OnSpiritChange<Res>(
        context, [](StoredRole&) { return SpiritRefusal(TextDefine::ID_LABEL_SPIRIT_CHOOSE_SPIRIT); }, 0);
    return;
  }
  OnSpiritChange<Res>(context, change, pushes);
}

// Falls back to a default-built request when the body is missing or of another type. It is static
// because a reference to it is returned.
template <class Req>
const Req& SpiritBody(GameContext& context) {
  static const Req kEmpty{};
  const Req* req = context.request.Body.Get<Req>();
  return req == nullptr ? kEmpty : *req;
}

// Meant for ids that have passed the negative check in OnSpiritChange; -1 would come out as
// 4294967295.
uint32_t U(int32_t id) { return static_cast<uint32_t>(id); }

}  // namespace

void PushSpirits(GameContext& context, const StoredRole& role) {
  net::CSNotifySpiritData data{.IsAll = 1};
  for (const StoredSpirit& s : role.spirits) {
    data.SpiritList.push_back(
        {.SpiritID = s.id, .IsWear = static_cast<uint8_t>(s.worn ? 1 : 0), .Level = s.level, .StarLevel = s.star});
  }
  context.Push(std::move(data));
}

void PushSpiritSkillSlots(GameContext& context, const StoredRole& role) {
  net::CSNotifySpiritSkillSlotData data{.IsAll = 1};
  // Walks the table and not the stored slots, so slots the role has never touched are sent too,
  // with the state SlotOf gives them.
  for (const auto& row : ClientTable<ResDef::SpiritSkillSlotConfig>()) {
    const StoredSpiritSlot slot = SlotOf(role, row);
    data.SlotList.push_back({.SkillSlot = row.SkillSlot,
                             .State = slot.state,
                             .Skill = {.SkillID = slot.skillId, .Level = slot.skillLevel},
                             .UnlockProgress = slot.progress});
  }
  context.Push(std::move(data));
}

void PushSpiritSkillBag(GameContext& context, const StoredRole& role) {
  net::CSNotifySpiritSkillBagData data{.IsAll = 1};
  // Equipped skills are missing from this list by design of the storage; they are sent with their
  // slot.
  for (const auto& [id, level] : role.spiritSkills) data.SkillList.push_back({.SkillID = id, .Level = level});
  context.Push(std::move(data));
}

void PushSpiritFormats(GameContext& context, const StoredRole& role) {
  net::CSNotifySpiritFormatData data{.IsAll = 1};
  for (const auto& [id, members] : role.spiritFormats) {
    net::CSSpiritFormatEntry entry{.FormatID = id};
    // Members are held unsigned but sent signed. Each one entered through the negative check in
    // AddSpiritFormat's handler, so it fits.
    for (uint32_t member : members) entry.SpiritIdList.push_back(static_cast<int32_t>(member));
    data.FormatList.push_back(std::move(entry));
  }
  context.Push(std::move(data));
}

// The flags have to match what each change function writes: whatever takes items or gold needs
// kRoleBag, and moving a skill needs both kSlots and kSkillBag. A flag left out would keep the
// client on old data until the next full push.
void AddSpiritHandlers(GameService& service) {
  service.Handle(net::CSActivateSpiritReq::kCmd, [](GameContext& c) {
    const int32_t id = SpiritBody<net::CSActivateSpiritReq>(c).SpiritID;
    OnSpiritChange<net::CSActivateSpiritRes>(
        c, {id}, [&](StoredRole& role) { return ActivateSpirit(role, U(id)); }, kSpirits | kRoleBag);
  });
  service.Handle(net::CSWearSpiritReq::kCmd, [](GameContext& c) {
    const int32_t id = SpiritBody<net::CSWearSpiritReq>(c).SpiritID;
    OnSpiritChange<net::CSWearSpiritRes>(
        c, {id}, [&](StoredRole& role) { return WearSpirit(role, U(id), true); }, kSpirits);
  });
  service.Handle(net::CSUnWearSpiritReq::kCmd, [](GameContext& c) {
    const int32_t id = SpiritBody<net::CSUnWearSpiritReq>(c).SpiritID;
    OnSpiritChange<net::CSUnWearSpiritRes>(
        c, {id}, [&](StoredRole& role) { return WearSpirit(role, U(id), false); }, kSpirits);
  });
  service.Handle(net::CSSpiritUpLvReq::kCmd, [](GameContext& c) {
    const int32_t id = SpiritBody<net::CSSpiritUpLvReq>(c).SpiritID;
    OnSpiritChange<net::CSSpiritUpLvRes>(
        c, {id}, [&](StoredRole& role) { return SpiritLevelUp(role, U(id)); }, kSpirits | kRoleBag);
  });
  service.Handle(net::CSSpiritUpStarReq::kCmd, [](GameContext& c) {
    const auto& req = SpiritBody<net::CSSpiritUpStarReq>(c);
    // The item id is not in the checked list; SpiritUpStar compares it with the star row's costs,
    // and a value that matches none is refused there.
    OnSpiritChange<net::CSSpiritUpStarRes>(
        c, {req.SpiritID}, [&](StoredRole& role) { return SpiritUpStar(role, U(req.SpiritID), req.UseItemID); },
        kSpirits | kRoleBag);
  });
  service.Handle(net::CSSpiritEquipSkillReq::kCmd, [](GameContext& c) {
    const auto& req = SpiritBody<net::CSSpiritEquipSkillReq>(c);
    // Slot numbers are checked for a negative sign together with the skill id, even though they
    // stay signed afterwards.
    OnSpiritChange<net::CSSpiritEquipSkillRes>(
        c, {req.SkillID, req.SkillSlot},
        [&](StoredRole& role) { return EquipSpiritSkill(role, U(req.SkillID), req.SkillSlot); }, kSlots | kSkillBag);
  });
  service.Handle(net::CSSpiritUnEquipSkillReq::kCmd, [](GameContext& c) {
    const int32_t slot = SpiritBody<net::CSSpiritUnEquipSkillReq>(c).SkillSlot;
    OnSpiritChange<net::CSSpiritUnEquipSkillRes>(
        c, {slot}, [&](StoredRole& role) { return UnEquipSpiritSkill(role, slot); }, kSlots | kSkillBag);
  });
  service.Handle(net::CSSpiritSkillUpLvReq::kCmd, [](GameContext& c) {
    const int32_t id = SpiritBody<net::CSSpiritSkillUpLvReq>(c).SkillID;
    // Both skill lists are pushed because the request names only the skill, and it may have been
    // raised in a slot or in the bag.
    OnSpiritChange<net::CSSpiritSkillUpLvRes>(
        c, {id}, [&](StoredRole& role) { return SpiritSkillLevelUp(role, U(id)); }, kSlots | kSkillBag | kRoleBag);
  });
  service.Handle(net::CSSpiritUnlockSkillSlotReq::kCmd, [](GameContext& c) {
    const auto& req = SpiritBody<net::CSSpiritUnlockSkillSlotReq>(c);
    OnSpiritChange<net::CSSpiritUnlockSkillSlotRes>(
        c, {req.ItemID, req.SkillSlot},
        [&](StoredRole& role) { return UnlockSpiritSlot(role, U(req.ItemID), req.SkillSlot); }, kSlots | kRoleBag);
  });
  service.Handle(net::CSSpiritAddFormatReq::kCmd, [](GameContext& c) {
    const auto& req = SpiritBody<net::CSSpiritAddFormatReq>(c);
    // ReplaceSpiritID is checked as well; its 0 passes and means that a free place is wanted.
    OnSpiritChange<net::CSSpiritAddFormatRes>(
        c, {req.FormatID, req.SpiritID, req.ReplaceSpiritID},
        [&](StoredRole& role) { return AddSpiritFormat(role, req.FormatID, U(req.SpiritID), U(req.ReplaceSpiritID)); },
        kFormats);
  });
}

}  // namespace devserver
