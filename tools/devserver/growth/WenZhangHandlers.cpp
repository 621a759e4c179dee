// Seals: levelling and raising the stage of the four seals, activating the talents of an awakening level,
// awakening, and activating resonances. Each request is checked against the role and the client's seal tables; a
// success replies, then pushes every seal and resonance and, when something was paid, the bag.

#include <algorithm>
#include <span>

#include "GameProto/net/Seal.h"
#include "GameProto/res/Seal.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/rules/CultivationRules.h"
#include "devserver/rules/GrowthRules.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// Each seal runs on two separate tracks kept in the role's cultivation data. Level and stage take
// turns: LevelUpSeal works until the stage caps the level, and only then does StageUp open the
// next stretch. Awakening is a cycle of its own: the talents of the current awakening level are
// activated one by one, then Awaken moves on and starts an empty list. Every request passes
// through OnSealChange to one rule function, which does all its checks before it changes the seal.
// Resonances look at the stages of all the seals together.
constexpr int32_t kSealIds[] = {1001, 1002, 1003, 1004};
constexpr uint32_t kSpecialTalent = 2;

// Requests carry signed numbers while the tables are unsigned. A negative becomes 0 instead of
// wrapping to a huge value: -1 gives 0, not 4294967295.
uint32_t U(int32_t v) { return v < 0 ? 0 : static_cast<uint32_t>(v); }

const ResDef::SealLevelConfig* SealLevelRow(int32_t id, int32_t level) {
  return FindRow<ResDef::SealLevelConfig>([&](const auto& r) { return r.SealID == U(id) && r.Level == U(level); });
}
// Keeps the last row of the seal in table order, so it is the highest level only as long as the
// rows stand in rising order.
const ResDef::SealLevelConfig* TopLevel(int32_t id) {
  const ResDef::SealLevelConfig* top = nullptr;
  for (const auto& r : ClientTable<ResDef::SealLevelConfig>()) {
    if (r.SealID == U(id)) top = &r;
  }
  return top;
}
const ResDef::SealStageConfig* SealStageRow(int32_t id, int32_t stage) {
  return FindRow<ResDef::SealStageConfig>([&](const auto& r) { return r.SealID == U(id) && r.Stage == U(stage); });
}
// The talents of an awakening level, leaving out the rows that are no talents (types 0 and 3).
std::vector<const ResDef::SealAwakeConfig*> Talents(int32_t id, int32_t awake) {
  std::vector<const ResDef::SealAwakeConfig*> list;
  for (const auto& r : ClientTable<ResDef::SealAwakeConfig>()) {
    if (r.SealID == U(id) && r.AwakeLevel == U(awake) && r.TalentType != 0 && r.TalentType != 3) list.push_back(&r);
  }
  return list;
}

// Every role holds the four seals; the first look makes them.
StoredSeal* Seal(StoredRole& role, int32_t id) {
  // An unknown id must stop here, because the map lookup below would create an entry for it.
  if (std::find(std::begin(kSealIds), std::end(kSealIds), id) == std::end(kSealIds)) return nullptr;
  return &role.cultivation.seals[id];
}

// The stage allows no higher level: the next level asks a higher stage, or this is the top.
bool StageCapped(int32_t id, const StoredSeal& seal) {
  const ResDef::SealLevelConfig* top = TopLevel(id);
  // The top level counts as capped although no further stage is asked; StageUp rules that case out
  // on its own before it calls this.
  if (top != nullptr && static_cast<int32_t>(top->Level) == seal.level) return true;
  const ResDef::SealLevelConfig* next = SealLevelRow(id, seal.level + 1);
  // If level 11 asks for stage 2, a seal at level 10 and stage 1 is capped, and at stage 2 it is
  // not.
  return next != nullptr && seal.stage < static_cast<int32_t>(next->NeedStage);
}

// The items are counted before the money is paid and taken only after it, so missing items cost no
// money and missing money costs no items.
bool PaySeal(StoredRole& role, uint32_t currency, uint32_t amount, uint32_t item, uint32_t count) {
  if (ItemCount(role, item) < count) return false;
  if (!PayMoney(role, currency, amount)) return false;
  TakeItems(role, item, count);
  return true;
}

// The row of the current level holds the price; the next level's row only has to exist.
net::ProtoResult LevelUpSeal(StoredRole& role, int32_t id) {
  StoredSeal* seal = Seal(role, id);
  if (seal == nullptr) return {Refusal(TextDefine::ID_TEXT_WZ_DESC_17)};
  const ResDef::SealLevelConfig* cur = SealLevelRow(id, seal->level);
  if (cur == nullptr || SealLevelRow(id, seal->level + 1) == nullptr)
    return {Refusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL)};
  // A capped seal has to go through StageUp before it can level again.
  if (StageCapped(id, *seal)) return {Refusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL)};
  if (!PaySeal(role, cur->CurrencyType, cur->CurrencyCnt, cur->ConsumeItemID, cur->ConsumeItemCnt)) {
    return ShortOfPrice(role, cur->ConsumeItemID, cur->ConsumeItemCnt, cur->CurrencyType);
  }
  ++seal->level;
  return {};
}

// The current stage's row names the cost and the seal level; the next stage's names the role level.
net::ProtoResult StageUp(StoredRole& role, int32_t id) {
  StoredSeal* seal = Seal(role, id);
  if (seal == nullptr) return {Refusal(TextDefine::ID_TEXT_WZ_DESC_17)};
  const ResDef::SealStageConfig* cur = SealStageRow(id, seal->stage);
  const ResDef::SealStageConfig* next = SealStageRow(id, seal->stage + 1);
  const ResDef::SealLevelConfig* top = TopLevel(id);
  // At the top level there is nothing left for a new stage to open, so the stage stops there as
  // well.
  if (cur == nullptr || next == nullptr || (top != nullptr && static_cast<int32_t>(top->Level) == seal->level)) {
    return {Refusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL)};
  }
  // The stage rises only once the level can go no further in it. With a cap at level 10, a seal at
  // level 9 is refused even if it could pay.
  if (!StageCapped(id, *seal) || seal->level < static_cast<int32_t>(cur->NeedSealLv) ||
      role.level < next->NeedPlayerLv) {
    return {Refusal(TextDefine::ID_LABEL_TIANFU_LV_NOT_ENOUGH)};
  }
  if (!PaySeal(role, cur->CurrencyType, cur->CurrencyCnt, cur->ConsumeItemID, cur->ConsumeItemCnt)) {
    return ShortOfPrice(role, cur->ConsumeItemID, cur->ConsumeItemCnt, cur->CurrencyType);
  }
  ++seal->stage;
  return {};
}

// Talent ids are stored signed but unsigned in the table, hence the cast.
bool TalentActive(const StoredSeal& seal, uint32_t talent) {
  return std::find(seal.talents.begin(), seal.talents.end(), static_cast<int32_t>(talent)) != seal.talents.end();
}

// An awakening level of at most one talent is past the last one: the seal is fully awakened.
net::ProtoResult ActivateTalent(StoredRole& role, int32_t id, int32_t talentId) {
  StoredSeal* seal = Seal(role, id);
  if (seal == nullptr) return {Refusal(TextDefine::ID_TEXT_WZ_DESC_17)};
  const auto talents = Talents(id, seal->awake);
  auto row = std::find_if(talents.begin(), talents.end(), [&](const auto* r) { return r->TalentID == U(talentId); });
  // The order of these tests matters: the row is only read once it is known to exist. A talent
  // that is already active is refused, so it can't be paid for twice.
  if (talents.size() <= 1 || row == talents.end() || TalentActive(*seal, (*row)->TalentID)) {
    return {Refusal(TextDefine::ID_TEXT_WZ_DESC_17)};
  }
  // The special talent comes last: on a level with talents 1, 2 and 3 where 3 is special, 1 and 2
  // must both be active first.
  if ((*row)->TalentType == kSpecialTalent) {
    for (const auto* other : talents) {
      if (other != *row && !TalentActive(*seal, other->TalentID)) return {Refusal(TextDefine::ID_TEXT_WZ_DESC_17)};
    }
  }
  if (!PaySeal(role, (*row)->CurrencyType, (*row)->CurrencyCnt, (*row)->ActiveItemID, (*row)->ActiveItemCnt)) {
    return ShortOfPrice(role, (*row)->ActiveItemID, (*row)->ActiveItemCnt, (*row)->CurrencyType);
  }
  seal->talents.push_back(talentId);
  return {};
}

// Costs nothing itself; the price was paid talent by talent.
int32_t Awaken(StoredRole& role, int32_t id) {
  StoredSeal* seal = Seal(role, id);
  if (seal == nullptr) return Refusal(TextDefine::ID_TEXT_WZ_DESC_17);
  const auto talents = Talents(id, seal->awake);
  // Must come before the loop: on a level without talents the loop would find nothing missing and
  // let the seal awaken on.
  if (talents.size() <= 1) return Refusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL);
  for (const auto* t : talents) {
    if (!TalentActive(*seal, t->TalentID)) return Refusal(TextDefine::ID_TEXT_WZ_DESC_17);
  }
  ++seal->awake;
  // The list holds only the talents of the current awakening level, so it starts empty on the new
  // one.
  seal->talents.clear();
  return 0;
}

int32_t Resonate(StoredRole& role, int32_t resonanceId) {
  const auto* row =
      FindRow<ResDef::SealResonanceConfig>([&](const auto& r) { return r.ResonanceID == U(resonanceId); });
  auto& active = role.cultivation.resonances;
  // A resonance already active is refused like an unknown one, which keeps the list free of
  // duplicates.
  if (row == nullptr || std::find(active.begin(), active.end(), resonanceId) != active.end()) {
    return Refusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL);
  }
  uint32_t count = 0;
  // Counts the seals at or above the needed stage. With stages 2, 3, 1 and 2 and a needed stage of
  // 2 the count is 3. The ids come from the fixed list, so Seal never returns null here.
  for (int32_t id : kSealIds) count += Seal(role, id)->stage >= static_cast<int32_t>(row->NeedSealStage) ? 1 : 0;
  if (count < row->NeedSealCnt) return Refusal(TextDefine::ID_LABEL_TIANFU_LV_NOT_ENOUGH);
  active.push_back(resonanceId);
  return 0;
}

// A seal's fight value: the flat attributes of its level, stage and active talents.
uint32_t SealFight(int32_t id, const StoredSeal& seal) {
  float sum = 0;
  if (const auto* level = SealLevelRow(id, seal.level)) sum += FlatAttrSum(level->AttrList);
  if (const auto* stage = SealStageRow(id, seal.stage)) sum += FlatAttrSum(stage->AttrList);
  // Only talents of the current awakening level count, so those of earlier levels stop adding once
  // the seal awakens. A missing level or stage row adds nothing.
  for (const auto* t : Talents(id, seal.awake)) {
    if (TalentActive(seal, t->TalentID)) sum += FlatAttrSum(t->AttrList);
  }
  // The fraction is cut off once, after everything is summed.
  return static_cast<uint32_t>(sum);
}

// The reply type appears in no argument, so each caller has to name it.
template <class Res, class Change>
void OnSealChange(GameContext& context, Change change, bool bag) {
  ChangeAndPush<Res>(context, change, PushSeals, bag);
}

}  // namespace

// Adds up the seals present in the map; one that nobody has looked at yet has no entry there.
uint32_t SealsFight(const StoredRole& role) {
  uint32_t sum = 0;
  for (const auto& [id, seal] : role.cultivation.seals) sum += SealFight(id, seal);
  return sum;
}

void PushSeals(GameContext& context, const StoredRole& role) {
  net::CSNotifySealData data{.IsAll = 1};
  for (int32_t id : kSealIds) {
    auto found = role.cultivation.seals.find(id);
    // The role is const here, so a seal not made yet is shown with its starting values and not
    // created, as Seal would do.
    const StoredSeal seal = found == role.cultivation.seals.end() ? StoredSeal{} : found->second;
    data.SealList.push_back({.SealID = id,
                             .Level = seal.level,
                             .Stage = seal.stage,
                             .AwakeLevel = seal.awake,
                             .FightVal = SealFight(id, seal),
                             .TalentList = seal.talents});
  }
  data.ResonanceList = role.cultivation.resonances;
  context.Push(std::move(data));
}

void AddWenZhangHandlers(GameService& service) {
  service.Handle(net::CSSealUpLevelReq::kCmd, [](GameContext& c) {
    const int32_t id = RequestBody<net::CSSealUpLevelReq>(c).SealID;
    // The last argument says whether the bag is pushed: true for levels, stages and talents, which
    // have a price, and false for awakening and resonances, which take nothing.
    OnSealChange<net::CSSealUpLevelRes>(c, [&](StoredRole& role) { return LevelUpSeal(role, id); }, true);
  });
  service.Handle(net::CSSealUpStageReq::kCmd, [](GameContext& c) {
    const int32_t id = RequestBody<net::CSSealUpStageReq>(c).SealID;
    OnSealChange<net::CSSealUpStageRes>(c, [&](StoredRole& role) { return StageUp(role, id); }, true);
  });
  service.Handle(net::CSSealActiveTalentReq::kCmd, [](GameContext& c) {
    const auto req = RequestBody<net::CSSealActiveTalentReq>(c);
    OnSealChange<net::CSSealActiveTalentRes>(
        c, [&](StoredRole& role) { return ActivateTalent(role, req.SealID, req.TalentID); }, true);
  });
  service.Handle(net::CSSealAwakeReq::kCmd, [](GameContext& c) {
    const int32_t id = RequestBody<net::CSSealAwakeReq>(c).SealID;
    OnSealChange<net::CSSealAwakeRes>(c, [&](StoredRole& role) { return Awaken(role, id); }, false);
  });
  service.Handle(net::CSSealActiveResonanceReq::kCmd, [](GameContext& c) {
    const int32_t id = RequestBody<net::CSSealActiveResonanceReq>(c).ResonanceID;
    OnSealChange<net::CSSealActiveResonanceRes>(c, [&](StoredRole& role) { return Resonate(role, id); }, false);
  });
}

}  // namespace devserver
