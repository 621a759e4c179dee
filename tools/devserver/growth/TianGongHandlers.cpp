// TianGong: activating, wearing (one at a time), levelling and advancing entries and activating linked bonuses.
// Each request is checked against the role and the client's TianGong tables; a success replies, then pushes the
// whole TianGong state and, when something was paid, the bag.

#include <algorithm>
#include <span>

#include "GameProto/net/TianGong.h"
#include "GameProto/res/SharedSub.h"
#include "GameProto/res/Wing.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/rules/CultivationRules.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// LinkState returns one of these three and PushTianGong sends it to the client as the link's
// State; ActivateLink goes ahead on kCanActivate alone.
constexpr uint8_t kNotMet = 0;
constexpr uint8_t kCanActivate = 1;
constexpr uint8_t kActivated = 2;

// Null means the table has no such id. The same id is matched against TianGongID here and in the
// stage table, but against TianGongType in the level table.
const ResDef::TianGongTypeConfig* TypeRow(uint32_t id) {
  return FindRow<ResDef::TianGongTypeConfig>([&](const auto& r) { return r.TianGongID == id; });
}
// The level must match exactly, so a null for level + 1 is how LevelUpTianGong recognises the last
// level.
const ResDef::TianGongBaseLevelConfig* TianGongLevelRow(uint32_t id, uint32_t level) {
  return FindRow<ResDef::TianGongBaseLevelConfig>(
      [&](const auto& r) { return r.TianGongType == id && r.TianGongLevel == level; });
}
const ResDef::TianGongJinJieConfig* TianGongStageRow(uint32_t id, uint32_t star) {
  return FindRow<ResDef::TianGongJinJieConfig>([&](const auto& r) { return r.TianGongID == id && r.StarLv == star; });
}

// Null means the role has not activated this id; it says nothing about being worn. The pointer
// aims into the role's list, so it must not be kept across a push_back, which may move the
// elements.
StoredTianGong* Active(StoredRole& role, uint32_t id) {
  auto& list = role.cultivation.tianGongs;
  auto found = std::find_if(list.begin(), list.end(), [&](const StoredTianGong& t) { return t.id == id; });
  return found == list.end() ? nullptr : &*found;
}

// The cast selects the overload above; without it this function would call itself forever. The
// lookup writes nothing, and the result is const again for the caller.
const StoredTianGong* Active(const StoredRole& role, uint32_t id) { return Active(const_cast<StoredRole&>(role), id); }

// Payment comes after both other checks, so an unknown or already active id is refused before any
// item is taken.
net::ProtoResult ActivateTianGong(StoredRole& role, uint32_t id) {
  const ResDef::TianGongTypeConfig* row = TypeRow(id);
  if (row == nullptr) return {Refusal(TextDefine::ID_LABEL_TIANGONG_NEED_LV)};
  // Refusing a second activation keeps ids unique in the list, which Active relies on because it
  // returns the first match.
  if (Active(role, id) != nullptr) return {Refusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL)};
  if (!TakeItems(role, row->ActivateItemID, row->ActivateItemCnt)) return ShortOfItem(row->ActivateItemID);
  // The new entry starts unworn; putting it on takes a separate wear request.
  role.cultivation.tianGongs.push_back({id, 1, 0, false});
  return {};
}

// Returns 0 on success and a refusal otherwise. Wearing never swaps: while entry 3 is worn, a
// request to wear 5 is refused until 3 has been taken off.
int32_t WearTianGong(StoredRole& role, uint32_t id, bool wear) {
  StoredTianGong* entry = Active(role, id);
  if (entry == nullptr) return Refusal(TextDefine::ID_LABEL_TIANGONG_NEED_LV);
  if (!wear) {
    if (!entry->worn) return Refusal(TextDefine::ID_LABEL_TIANGONG_NEED_LV);
    entry->worn = false;
    return 0;
  }
  const auto& list = role.cultivation.tianGongs;
  // The scan includes the requested entry itself, so wearing one that is already worn is refused
  // too. This check is what keeps at most one worn flag set.
  if (std::any_of(list.begin(), list.end(), [](const StoredTianGong& t) { return t.worn; })) {
    return Refusal(TextDefine::ID_LABEL_TIANGONG_NEED_LV);
  }
  entry->worn = true;
  return 0;
}

// The current level's row names what the next level costs and the role level it needs.
net::ProtoResult LevelUpTianGong(StoredRole& role, uint32_t id) {
  StoredTianGong* entry = Active(role, id);
  if (entry == nullptr) return {Refusal(TextDefine::ID_LABEL_TIANGONG_NEED_LV)};
  const ResDef::TianGongBaseLevelConfig* cur = TianGongLevelRow(id, entry->level);
  // Both rows must exist. If the table ends at level 9, an entry at 9 finds its own row but none
  // for 10, and is refused before anything is paid.
  if (cur == nullptr || TianGongLevelRow(id, entry->level + 1) == nullptr)
    return {Refusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL)};
  if (role.level < cur->MinPlayerLv) return {Refusal(TextDefine::ID_LABEL_TIANFU_LV_NOT_ENOUGH)};
  // The item count is tested before PayMoney so that a role short of the item is refused with its
  // money untouched.
  if (ItemCount(role, cur->NeedItemID) < cur->NeedItemCnt) return ShortOfItem(cur->NeedItemID);
  if (!PayMoney(role, cur->NeedMoneyType, cur->NeedMoneyCnt)) return ShortOfCurrency(cur->NeedMoneyType);
  // The result is not tested because the count was already checked above.
  TakeItems(role, cur->NeedItemID, cur->NeedItemCnt);
  ++entry->level;
  return {};
}

// The level is a minimum: a demand for level 3 is met by an art at 5 but not by one at 2.
bool HasArt(const StoredRole& role, uint32_t artId, uint32_t level) {
  return std::any_of(role.arts.begin(), role.arts.end(),
                     [&](const StoredArt& a) { return a.id == artId && a.level >= level; });
}

// The next stage asks the level and the arts; the current stage's row names the item paid.
net::ProtoResult Advance(StoredRole& role, uint32_t id) {
  StoredTianGong* entry = Active(role, id);
  if (entry == nullptr) return {Refusal(TextDefine::ID_LABEL_TIANGONG_NEED_LV)};
  // Going from stage 2 to 3 takes the item and count from row 2, and the arts and OpenLv from row
  // 3. A missing row on either side is answered as the maximum.
  const ResDef::TianGongJinJieConfig* cur = TianGongStageRow(id, entry->starLv);
  const ResDef::TianGongJinJieConfig* next = TianGongStageRow(id, entry->starLv + 1);
  if (cur == nullptr || next == nullptr) return {Refusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL)};
  bool anyArt = false;
  // An ID of 0 marks an unused place in the list and is skipped. Every other art listed must be
  // held at its level, so one failure refuses the whole advance.
  for (const ResDef::TianGongJueXueData& art : next->NeedJueXueList) {
    if (art.ID == 0) continue;
    anyArt = true;
    if (!HasArt(role, art.ID, art.Lv)) return {Refusal(TextDefine::ID_LABEL_TIANGONG_NEED_LV)};
  }
  // A next stage that names no art at all is refused whatever the entry's level, so anyArt has to
  // be tracked apart from the loop's own refusals.
  if (!anyArt || entry->level < next->OpenLv) return {Refusal(TextDefine::ID_LABEL_TIANGONG_NEED_LV)};
  if (!TakeItems(role, cur->NeedItemID, cur->NeedItemCnt)) return ShortOfItem(cur->NeedItemID);
  ++entry->starLv;
  return {};
}

// A stored link is reported as activated without counting again. Otherwise the listed entries at
// or above the row's stage are counted: with ids 1, 2, 3 at stages 3, 2, 1, a required stage of 2
// and a needed count of 2, met becomes 2 and the link can be activated.
uint8_t LinkState(const StoredRole& role, const ResDef::TianGongLianXieConfig& row) {
  const auto& links = role.cultivation.tianGongLinks;
  if (std::find(links.begin(), links.end(), row.LianXieID) != links.end()) return kActivated;
  uint32_t met = 0;
  for (uint32_t id : row.TianGongTypeList) {
    // An id of 0 is an unused place in the row and must not count, so it is not looked up.
    const StoredTianGong* entry = id == 0 ? nullptr : Active(role, id);
    if (entry != nullptr && entry->starLv >= row.TianGongStarLv) ++met;
  }
  return met >= row.TianGongNeedCnt ? kCanActivate : kNotMet;
}

int32_t ActivateLink(StoredRole& role, uint32_t linkId) {
  const auto* row = FindRow<ResDef::TianGongLianXieConfig>([&](const auto& r) { return r.LianXieID == linkId; });
  // An already activated link fails this test as well, which keeps tianGongLinks free of
  // duplicates. Nothing is paid for a link.
  if (row == nullptr || LinkState(role, *row) != kCanActivate) return Refusal(TextDefine::ID_LABEL_TIANGONG_NEED_LV);
  role.cultivation.tianGongLinks.push_back(linkId);
  return 0;
}

// Res is the reply message and change is the operation run on the role. Pass bag as true for
// operations that take items or money, so that the client also sees its new bag.
template <class Res, class Change>
void OnTianGongChange(GameContext& context, Change change, bool bag) {
  ChangeAndPush<Res>(context, change, PushTianGong, bag);
}

}  // namespace

// The fight value: the flat attributes of every entry's level and stage.
uint32_t TianGongFight(const StoredRole& role) {
  float sum = 0;
  // Worn or not, each entry counts. A missing level or stage row adds nothing. The fraction is
  // dropped once at the end: 10.6 and 5.6 give 16, where cutting each first would give 15.
  for (const StoredTianGong& t : role.cultivation.tianGongs) {
    if (const auto* level = TianGongLevelRow(t.id, t.level)) sum += FlatAttrSum(level->AttrList);
    if (const auto* stage = TianGongStageRow(t.id, t.starLv)) sum += FlatAttrSum(stage->AddAttrList);
  }
  return static_cast<uint32_t>(sum);
}

// IsTotal is 1 because the complete state is sent. Link states are worked out afresh on each push,
// so advancing an entry can turn a link to kCanActivate without any link request.
void PushTianGong(GameContext& context, const StoredRole& role) {
  net::CSNotifyTianGongData data{.IsTotal = 1, .FightVal = TianGongFight(role)};
  for (const StoredTianGong& t : role.cultivation.tianGongs) {
    data.TianGongList.push_back(
        {.TianGongType = t.id, .IsWear = static_cast<uint8_t>(t.worn ? 1 : 0), .Level = t.level, .StarLv = t.starLv});
  }
  // A link is sent for each table row, including those not yet met, so the client need not infer
  // the missing ones.
  for (const auto& row : ClientTable<ResDef::TianGongLianXieConfig>()) {
    data.LianXieList.push_back({.LianXieID = row.LianXieID, .State = LinkState(role, row)});
  }
  context.Push(std::move(data));
}

void AddTianGongHandlers(GameService& service) {
  service.Handle(net::CSActivateTianGongReq::kCmd, [](GameContext& c) {
    const uint32_t id = RequestBody<net::CSActivateTianGongReq>(c).TianGongType;
    OnTianGongChange<net::CSActivateTianGongRes>(c, [&](StoredRole& role) { return ActivateTianGong(role, id); }, true);
  });
  service.Handle(net::CSWearTianGongReq::kCmd, [](GameContext& c) {
    const uint32_t id = RequestBody<net::CSWearTianGongReq>(c).TianGongType;
    OnTianGongChange<net::CSWearTianGongRes>(c, [&](StoredRole& role) { return WearTianGong(role, id, true); }, false);
  });
  service.Handle(net::CSUnWearTianGongReq::kCmd, [](GameContext& c) {
    const uint32_t id = RequestBody<net::CSUnWearTianGongReq>(c).TianGongType;
    // Taking off shares WearTianGong with the wear request; the false selects the branch that
    // clears the flag.
    OnTianGongChange<net::CSUnWearTianGongRes>(
        c, [&](StoredRole& role) { return WearTianGong(role, id, false); }, false);
  });
  service.Handle(net::CSTianGongUpLvReq::kCmd, [](GameContext& c) {
    const uint32_t id = RequestBody<net::CSTianGongUpLvReq>(c).TianGongType;
    OnTianGongChange<net::CSTianGongUpLvRes>(c, [&](StoredRole& role) { return LevelUpTianGong(role, id); }, true);
  });
  service.Handle(net::CSTianGongUpStarLvReq::kCmd, [](GameContext& c) {
    const uint32_t id = RequestBody<net::CSTianGongUpStarLvReq>(c).TianGongType;
    OnTianGongChange<net::CSTianGongUpStarLvRes>(c, [&](StoredRole& role) { return Advance(role, id); }, true);
  });
  // The id here is a LianXieID, not a TianGongType as in the other requests.
  service.Handle(net::CSLianXieActivateReq::kCmd, [](GameContext& c) {
    const uint32_t id = RequestBody<net::CSLianXieActivateReq>(c).LianXieID;
    OnTianGongChange<net::CSLianXieActivateRes>(c, [&](StoredRole& role) { return ActivateLink(role, id); }, false);
  });
}

}  // namespace devserver
