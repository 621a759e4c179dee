// Transformation forms: activating, placing in and taking out of a fight slot, and raising a form's level, a
// skill's level and the form's star. Each checks the role against the client's form tables and answers with a
// result, whose refusals are text ids; on success it pushes the changed form (and the fight list, or the bag when
// something was paid) the way the game server does.

#include <algorithm>

#include "GameProto/net/Account.h"
#include "GameProto/net/Transform.h"
#include "GameProto/res/BianShen.h"
#include "GameProto/res/Currency.h"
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

const ResDef::BianShenBaseConfig* BaseRow(uint32_t type) {
  return FindRow<ResDef::BianShenBaseConfig>([&](const auto& row) { return row.BianShenType == type; });
}

// Null doubles as the level cap: LevelUp asks for level + 1 and refuses when there is no such row.
const ResDef::BianShenLevelConfig* LevelRow(uint32_t type, uint32_t level) {
  return FindRow<ResDef::BianShenLevelConfig>(
      [&](const auto& row) { return row.BianShenType == type && row.BianShenLevel == level; });
}

// Used both for the cost of the current star and, with star + 1, to find out whether a higher star
// exists.
const ResDef::BianShenUpStarLvConfig* StarRow(uint32_t type, uint32_t star) {
  return FindRow<ResDef::BianShenUpStarLvConfig>(
      [&](const auto& row) { return row.BianShenType == type && row.StarLv == star; });
}

// Levels are kept per skill position, so each position of a form has its own run of rows and its
// own cap.
const ResDef::BianShenSkillLvUpConfig* SkillRow(uint32_t type, uint32_t pos, uint32_t level) {
  return FindRow<ResDef::BianShenSkillLvUpConfig>(
      [&](const auto& row) { return row.BianShenType == type && row.SkillPos == pos && row.SkillLv == level; });
}

// The number of fight slots, the parameter's value with its fraction dropped.
uint32_t FightSlots() {
  const auto* row = FindRow<ResDef::BianShenParamConfig>(
      [](const auto& r) { return r.BianShenFuncID == static_cast<int32_t>(ResDef::BianShenFuncID::FightBianShenCnt); });
  // A missing row or a value below 1 gives 0 slots, and Wear then refuses every index. Testing
  // before the cast keeps a negative value from being turned into an unsigned number. A value of
  // 3.7 gives 3.
  return row == nullptr || row->FuncVal < 1 ? 0 : static_cast<uint32_t>(row->FuncVal);
}

// Null means the form is not activated. The pointer aims into role.forms and may dangle after a
// push_back there, so look the form up again after adding one.
StoredForm* Owned(StoredRole& role, uint32_t type) {
  auto found = std::find_if(role.forms.begin(), role.forms.end(), [&](const auto& f) { return f.type == type; });
  return found == role.forms.end() ? nullptr : &*found;
}

// Opens every skill whose star the form has reached, at level 1.
void OpenSkills(StoredForm& form) {
  for (const auto& row : ClientTable<ResDef::BianShenSkillActivateConfig>()) {
    // try_emplace leaves a skill that is already open alone. A plain assignment would throw a
    // skill at level 4 back to 1 at the next star.
    if (row.BianShenType == form.type && row.NeedBianShenStarLv <= form.star) form.skills.try_emplace(row.SkillPos, 1);
  }
}

// Takes the whole amount or nothing. An amount of 0 succeeds whatever the type; otherwise any
// currency but gold returns false, which LevelUp reports as a shortage of that currency.
bool PayGold(StoredRole& role, uint32_t type, uint32_t amount) {
  if (amount == 0) return true;
  // The comparison must come before the subtraction so that the balance cannot drop below zero.
  if (type != static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_GOLD) || role.gold < amount) return false;
  role.gold -= amount;
  CountPaid(role, &role.gold, amount);
  return true;
}

// An unknown form and one already owned get the same refusal, before any item is taken. Refusing
// the second activation keeps types unique in role.forms, as Owned expects.
net::ProtoResult Activate(StoredRole& role, uint32_t type) {
  const ResDef::BianShenBaseConfig* base = BaseRow(type);
  if (base == nullptr || Owned(role, type) != nullptr) return {Refusal(TextDefine::ID_LABEL_BIANSHEN_CAN_NOT_BIANSHEN)};
  if (!TakeItems(role, base->ActivateItemID, base->ActivateItemCnt)) {
    return ShortOfItem(base->ActivateItemID);
  }
  // The form starts at level 1 and star 1, unworn and with no skills; the loop below adds the
  // first ones.
  StoredForm form{type, 1, 1, false, {}};
  for (const auto& row : ClientTable<ResDef::BianShenSkillActivateConfig>()) {
    // Just the skills that ask for star 0 open on activation. A skill asking for star 1 or 2 opens
    // at the first star-up, when OpenSkills runs with the form at star 2.
    if (row.BianShenType == type && row.NeedBianShenStarLv == 0) form.skills[row.SkillPos] = 1;
  }
  role.forms.push_back(std::move(form));
  return {};
}

// The worn flags are derived from formFight, which is the record that counts. Run this after every
// edit of that list, since TakeOff and the pushed entries read the flag rather than the list.
void SyncWorn(StoredRole& role) {
  for (StoredForm& form : role.forms) {
    form.worn = std::find(role.formFight.begin(), role.formFight.end(), form.type) != role.formFight.end();
  }
}

// A form sits in one slot at a time: placing it elsewhere leaves its old slot empty.
int32_t Wear(StoredRole& role, uint32_t type, uint32_t index) {
  // The index counts from 0. This bound also limits how far the resize below can grow the list.
  if (index >= FightSlots()) return Refusal(TextDefine::ID_LABEL_BIANSHEN_SELECT_POS);
  // The slot table counts from 1, so index 0 reads the row with Index 1. That row sets the role
  // level that unlocks the slot.
  const auto* slot = FindRow<ResDef::BianShenFightConfig>([&](const auto& row) { return row.Index == index + 1; });
  if (slot == nullptr || role.level < slot->PlayerLevel) return Refusal(TextDefine::ID_TIPS_SUMMON_SLOT_LOCKED);
  if (Owned(role, type) == nullptr) return Refusal(TextDefine::ID_LABEL_BIANSHEN_NOT_ACTIVE);
  // In formFight 0 means an empty slot. With [5, 7], placing 7 at index 0 first gives [5, 0] and
  // then [7, 0]; form 5 is displaced, and SyncWorn clears its flag.
  std::replace(role.formFight.begin(), role.formFight.end(), type, 0u);
  // The list may be shorter than the slot count. Placing at index 2 in a list of one grows it to
  // three, with the skipped slot left at 0.
  if (role.formFight.size() <= index) role.formFight.resize(index + 1, 0);
  role.formFight[index] = type;
  SyncWorn(role);
  return 0;
}

int32_t TakeOff(StoredRole& role, uint32_t type) {
  const StoredForm* form = Owned(role, type);
  if (form == nullptr || !form->worn) return Refusal(TextDefine::ID_LABEL_BIANSHEN_UNWEAR_BIANSHEN);
  // The slot is zeroed rather than erased, because erasing would move later forms into other
  // slots. Trailing zeros are then trimmed: taking 7 out of [5, 0, 7] leaves [5], while taking 5
  // out leaves [0, 0, 7].
  std::replace(role.formFight.begin(), role.formFight.end(), type, 0u);
  while (!role.formFight.empty() && role.formFight.back() == 0) role.formFight.pop_back();
  SyncWorn(role);
  return 0;
}

net::ProtoResult LevelUp(StoredRole& role, uint32_t type) {
  StoredForm* form = Owned(role, type);
  if (form == nullptr) return {Refusal(TextDefine::ID_LABEL_BIANSHEN_NOT_ACTIVE)};
  // The current row holds the role level needed and the whole cost of the step; the next row
  // merely has to exist.
  const ResDef::BianShenLevelConfig* current = LevelRow(type, form->level);
  if (current == nullptr || LevelRow(type, form->level + 1) == nullptr) {
    return {Refusal(TextDefine::ID_LABEL_STRONGTHEN_MAX_LEVEL)};
  }
  if (role.level < current->MinPlayerLv) return {Refusal(TextDefine::ID_LABEL_TIANFU_LV_NOT_ENOUGH)};
  // PayGold changes the role at once, so the item is checked first; a shortage found afterwards
  // would leave the gold spent. This check is also why the result of TakeItems below is not
  // tested.
  if (ItemCount(role, current->NeedItemID) < current->NeedItemCnt) return ShortOfItem(current->NeedItemID);
  if (!PayGold(role, current->NeedMoneyType, current->NeedMoneyCnt)) return ShortOfCurrency(current->NeedMoneyType);
  TakeItems(role, current->NeedItemID, current->NeedItemCnt);
  ++form->level;
  return {};
}

// The next skill row sets the form level needed; the current one names the cost.
net::ProtoResult SkillUp(StoredRole& role, uint32_t type, uint32_t pos) {
  StoredForm* form = Owned(role, type);
  if (form == nullptr) return {Refusal(TextDefine::ID_LABEL_BIANSHEN_NOT_ACTIVE)};
  // A skill missing from the map has not been opened yet. Raising it is refused rather than
  // opening it here, since opening depends on the star.
  auto skill = form->skills.find(pos);
  if (skill == form->skills.end()) return {Refusal(TextDefine::ID_LABEL_BIANSHEN_CAN_NOT_BIANSHEN)};
  const ResDef::BianShenSkillLvUpConfig* current = SkillRow(type, pos, skill->second);
  // For a skill at level 3, row 4 gives the form level needed and row 3 the item cost. The level
  // compared is the form's own, not the role's.
  const ResDef::BianShenSkillLvUpConfig* next = SkillRow(type, pos, skill->second + 1);
  if (current == nullptr || next == nullptr) return {Refusal(TextDefine::ID_LABEL_STRONGTHEN_MAX_LEVEL)};
  if (form->level < next->NeedBianShenLv) return {Refusal(TextDefine::ID_LABEL_TIANFU_LV_NOT_ENOUGH)};
  if (!TakeItems(role, current->NeedItemID, current->NeedItemCnt)) {
    return ShortOfItem(current->NeedItemID);
  }
  ++skill->second;
  return {};
}

// Either of the current star's two items pays, by the count its own entry gives.
int32_t StarUp(StoredRole& role, uint32_t type, uint32_t itemId) {
  StoredForm* form = Owned(role, type);
  if (form == nullptr) return Refusal(TextDefine::ID_LABEL_BIANSHEN_NOT_ACTIVE);
  const ResDef::BianShenUpStarLvConfig* current = StarRow(type, form->star);
  // Unlike SkillUp, the level requirement here comes from the current row; the next row is looked
  // up just to detect the last star.
  if (current == nullptr || StarRow(type, form->star + 1) == nullptr) {
    return Refusal(TextDefine::ID_LABEL_BIANSHEN_MAX_STAR_LV);
  }
  if (form->level < current->MinBianShenLv) return Refusal(TextDefine::ID_LABEL_BIANSHEN_LV_NOT_ENOUGH_TO_BREAK);
  // The client chooses which item to pay with. Entries with ItemID 0 are unused and are skipped,
  // so a request naming item 0 cannot match one. With costs of 5 of item 101 or 2 of item 102,
  // naming 102 takes 2 of it; the two cannot be mixed.
  const auto cost = std::find_if(current->UpStarCostList.begin(), current->UpStarCostList.end(),
                                 [&](const auto& entry) { return entry.ItemID != 0 && entry.ItemID == itemId; });
  // The end test must come first, because cost may be dereferenced only after a match. An item not
  // on the list and too few of a listed one give the same refusal.
  if (cost == current->UpStarCostList.end() || !TakeItems(role, cost->ItemID, cost->ItemCnt)) {
    return Refusal(TextDefine::ID_LABEL_BIANSHEN_ITEM_NOT_ENOUGH_TO_BREAK);
  }
  ++form->star;
  // Must follow the increment: OpenSkills compares against form.star, so the other order would
  // open the new star's skills one star late.
  OpenSkills(*form);
  return 0;
}

// Lists the opened skills alone; a position absent from the list is a skill the form has not
// opened.
net::CSBianShenEntry Entry(const StoredForm& form) {
  net::CSBianShenEntry entry{.BianShenType = form.type,
                             .IsWear = static_cast<uint8_t>(form.worn ? 1 : 0),
                             .Level = form.level,
                             .StarLevel = form.star};
  for (const auto& [pos, level] : form.skills) entry.BianShenSkillList.push_back({.SkillPos = pos, .Level = level});
  return entry;
}

// What a change touched, and so what is pushed after it.
enum Pushes : unsigned { kFight = 1, kBag = 2 };

// Res is the reply type, and pushes combines the flags above. The callback runs on the changed
// role, so the entries carry the new values.
template <class Res, class Change>
void OnChange(GameContext& context, uint32_t type, Change change, unsigned pushes) {
  ChangeRole(context, Res{}, change, [&](const StoredRole& role) {
    // IsTotal 0 marks a partial list, in contrast to PushForms, which sends 1 with all forms.
    net::CSNotifyBianShenData data{.IsTotal = 0};
    for (const StoredForm& form : role.forms) {
      // A fight slot change can alter a second form: placing 7 over 5 sets one worn flag and
      // clears the other. With kFight all forms are therefore sent, otherwise just the one named
      // in the request.
      if (form.type == type || (pushes & kFight)) data.BianShenList.push_back(Entry(form));
    }
    context.Push(std::move(data));
    if (pushes & kFight) PushFormFight(context, role);
    if (pushes & kBag) context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
  });
}

// Request ids are signed. Zero and negatives become 0, where a plain cast would turn -1 into
// 4294967295.
uint32_t Id(int32_t id) { return id > 0 ? static_cast<uint32_t>(id) : 0; }

}  // namespace

// What the form window lists: every form's level and star attributes.
uint32_t FormsFight(const StoredRole& role) {
  double fight = 0;
  for (const StoredForm& form : role.forms) {
    const ResDef::BianShenLevelConfig* level = LevelRow(form.type, form.level);
    // Without a level row the form is left out entirely, its star attributes included. A missing
    // star row drops the star part alone.
    if (level == nullptr) continue;
    fight += WeighedFlatFight(level->AttrList);
    if (const ResDef::BianShenUpStarLvConfig* star = StarRow(form.type, form.star))
      fight += WeighedFlatFight(star->AttrList);
  }
  // The sum stays a double until here, so fractions of several forms add up before the rest is cut
  // off.
  return static_cast<uint32_t>(fight);
}

void PushForms(GameContext& context, const StoredRole& role) {
  net::CSNotifyBianShenData data{.IsTotal = 1};
  for (const StoredForm& form : role.forms) data.BianShenList.push_back(Entry(form));
  context.Push(std::move(data));
}

// Positions in the list are slot indexes and 0 is an empty slot. The list can be shorter than the
// slot count, since TakeOff trims its end.
void PushFormFight(GameContext& context, const StoredRole& role) {
  context.Push(net::CSNotifyBianShenFightData{.FightList = role.formFight});
}

void AddTransformHandlers(GameService& service) {
  service.Handle(net::CSActivateBianShenReq::kCmd, [](GameContext& c) {
    const uint32_t type = Id(Body<net::CSActivateBianShenReq>(c).BianShenType);
    OnChange<net::CSActivateBianShenRes>(c, type, [&](StoredRole& role) { return Activate(role, type); }, kBag);
  });
  service.Handle(net::CSWearBianShenReq::kCmd, [](GameContext& c) {
    const auto& req = Body<net::CSWearBianShenReq>(c);
    const uint32_t type = Id(req.BianShenType);
    // iIdx is passed on without going through Id, because 0 is a valid slot; Wear checks the upper
    // bound.
    OnChange<net::CSWearBianShenRes>(c, type, [&](StoredRole& role) { return Wear(role, type, req.iIdx); }, kFight);
  });
  service.Handle(net::CSUnWearBianShenReq::kCmd, [](GameContext& c) {
    const uint32_t type = Id(Body<net::CSUnWearBianShenReq>(c).BianShenType);
    // Taking off pushes with kFight as well, so the client gets the shortened fight list along
    // with the forms.
    OnChange<net::CSUnWearBianShenRes>(c, type, [&](StoredRole& role) { return TakeOff(role, type); }, kFight);
  });
  service.Handle(net::CSBianShenUpLvReq::kCmd, [](GameContext& c) {
    const uint32_t type = Id(Body<net::CSBianShenUpLvReq>(c).BianShenType);
    OnChange<net::CSBianShenUpLvRes>(c, type, [&](StoredRole& role) { return LevelUp(role, type); }, kBag);
  });
  service.Handle(net::CSBianShenSkillUpLvReq::kCmd, [](GameContext& c) {
    const auto& req = Body<net::CSBianShenSkillUpLvReq>(c);
    const uint32_t type = Id(req.BianShenType);
    // The skill position goes through Id like the form type, so a negative one becomes 0 before it
    // is looked up among the form's skills.
    OnChange<net::CSBianShenSkillUpLvRes>(
        c, type, [&](StoredRole& role) { return SkillUp(role, type, Id(req.SkillPos)); }, kBag);
  });
  service.Handle(net::CSBianShenUpStarLvReq::kCmd, [](GameContext& c) {
    const auto& req = Body<net::CSBianShenUpStarLvReq>(c);
    const uint32_t type = Id(req.BianShenType);
    // UseItemID is handed over as received; StarUp matches it against the cost list before taking
    // anything.
    OnChange<net::CSBianShenUpStarLvRes>(
        c, type, [&](StoredRole& role) { return StarUp(role, type, req.UseItemID); }, kBag);
  });
}

}  // namespace devserver
