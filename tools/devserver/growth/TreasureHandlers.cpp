// Magic treasures: activating from chips, raising the level and the star, the battle slots and the resonance
// re-roll. Each checks the role against the client's treasure tables and answers with a result whose refusals are
// text ids; on success it pushes the changed treasures (and the bag when something was paid). The treasure draws
// are shop boxes 6 and 7 and pay out here. At role login the treasures, the draw records, the guarantee counter
// and the older worn treasures are pushed whole.

#include <algorithm>
#include <ctime>
#include <vector>

#include "GameProto/net/Account.h"
#include "GameProto/net/Treasure.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/FaBao.h"
#include "GameProto/res/FaBaoNew.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/RoleDraws.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/rules/Shortage.h"
#include "devserver/rules/SpendingTiers.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// Treasure state lives in the stored role: a list of treasures with their chips, a map from battle
// slot to treasure id, the draw records and two counters. Most requests go through OnChange, which
// hands a rule function to ChangeRole and then builds the pushes from the changed role. The
// re-roll runs its own sequence, because its reply also carries whether the roll succeeded. Chips
// enter through TakeTreasureAwards, which creates a treasure inactive; Activate must spend chips
// on it before levelling, starring, battle or re-rolling will accept it. Power is not stored but
// worked out from the tables whenever it is needed.
constexpr uint8_t kInitiative = static_cast<uint8_t>(ResDef::FABAONEW_TYPE::FABAONEW_TYPE_INITIATIVE);
constexpr uint32_t kBlessPerFailure = 25;  // blessing a failed re-roll adds

const ResDef::FaBaoNewBaseConfig* BaseRow(uint32_t id) {
  return FindRow<ResDef::FaBaoNewBaseConfig>([&](const auto& row) { return row.FaBaoID == id; });
}

const ResDef::FaBaoNewUpQualityConfig* LevelRow(uint32_t id, uint32_t level) {
  return FindRow<ResDef::FaBaoNewUpQualityConfig>(
      [&](const auto& row) { return row.FaBaoID == id && row.QualityLevel == level; });
}

const ResDef::FaBaoNewUpStarConfig* StarRow(uint32_t id, uint32_t star) {
  return FindRow<ResDef::FaBaoNewUpStarConfig>([&](const auto& row) { return row.FaBaoID == id && row.Star == star; });
}

// A missing row and a negative parameter both read as 0, so a caller can't tell them from a real
// 0.
uint32_t Param(ResDef::FaBaoNewFuncType id) {
  const auto* row = FindRow<ResDef::FaBaoNewFuncConfig>(
      [&](const auto& r) { return static_cast<uint32_t>(r.FuncID) == static_cast<uint32_t>(id); });
  return row == nullptr || row->Param < 0 ? 0 : static_cast<uint32_t>(row->Param);
}

// The first step whose blessing reaches `bless`, else the greatest step (the earlier on ties).
const ResDef::FaBaoNewRebuildConfig* RebuildRow(uint32_t bless) {
  const ResDef::FaBaoNewRebuildConfig* top = nullptr;
  for (const auto& row : ClientTable<ResDef::FaBaoNewRebuildConfig>()) {
    // Rows are tried in table order, so the steps have to stand in rising order for this to find
    // the nearest one. With steps 50 and 100, a blessing of 75 gets the 100 row, and 125 passes
    // both and falls back to the 100 row.
    if (row.Bless >= bless) return &row;
    if (top == nullptr || row.Bless > top->Bless) top = &row;
  }
  // Null only when the table has no rows; Reroll refuses in that case.
  return top;
}

// Tells whether a treasure may serve as a resonance. The weight is only tested for being above 0;
// it does not make one candidate likelier than another here.
bool Candidate(const ResDef::FaBaoNewBaseConfig& row) { return row.IsHidden != 1 && row.CiTiaoWeight > 0; }

// The pointer reaches into the role's own list, so changes through it are changes to the role.
// Look it up again after adding a treasure, since growing the list may move the entries.
StoredTreasure* Owned(StoredRole& role, uint32_t id) {
  auto& list = role.treasures.list;
  auto found = std::find_if(list.begin(), list.end(), [&](const auto& t) { return t.id == id; });
  return found == list.end() ? nullptr : &*found;
}

// The cast only reuses the search above, which changes nothing, and the result is const again.
const StoredTreasure* Owned(const StoredRole& role, uint32_t id) { return Owned(const_cast<StoredRole&>(role), id); }

// Checks and pays in one step: on false neither the purse nor the paid count has changed.
bool PayCurrency(StoredRole& role, uint32_t type, uint32_t amount) {
  // A price of 0 succeeds before the currency is looked at, so a row without a price may name any
  // type.
  if (amount == 0) return true;
  uint32_t* purse = type == static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_GOLD)      ? &role.gold
                    : type == static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_DIAMOND) ? &role.diamond
                                                                                            : nullptr;
  // Only gold and diamonds can be paid here. The balance test also keeps the unsigned subtraction
  // below from wrapping.
  if (purse == nullptr || *purse < amount) return false;
  *purse -= amount;
  CountPaid(role, purse, amount);
  return true;
}

// Tries the payment on a copy of the role, so the answer follows exactly the rules of PayCurrency
// while the real role stays as it was. Callers use it to test the money before they take items or
// chips.
bool CanPay(const StoredRole& role, uint32_t type, uint32_t amount) {
  StoredRole copy = role;
  return PayCurrency(copy, type, amount);
}

constexpr uint8_t kTreasureFunc = 13;  // the goods function of treasure items: its first parameter names the treasure

// The item whose count a treasure's chips are: its chip item, else the whole treasure.
uint32_t ChipItemOf(uint32_t id) {
  const auto* chip = FindRow<ResDef::GoodsConfig>([&](const auto& row) {
    // The whole treasure's item shares the treasure's id and may have the same function, so it is
    // skipped to find the separate chip item.
    return row.ItemID != id && row.Func.FuncValue == kTreasureFunc &&
           row.Func.ArrFuncParam[0] == static_cast<int32_t>(id);
  });
  return chip == nullptr ? id : chip->ItemID;
}

// Spends chips to turn an owned treasure active and gives it its starting star, level and, for
// some, a resonance.
net::ProtoResult Activate(StoredRole& role, uint32_t id) {
  StoredTreasure* treasure = Owned(role, id);
  const ResDef::FaBaoNewBaseConfig* base = BaseRow(id);
  // An active treasure is refused as well, so its chips can't be spent on activation twice.
  if (treasure == nullptr || base == nullptr || treasure->active)
    return {Refusal(TextDefine::ID_LABEL_FABAO_NOT_ACTIVE_TIP)};
  if (treasure->chips < base->ActiveDebrisCnt) return ShortOfItem(ChipItemOf(id));
  // Chips beyond the activation cost stay on the treasure and can pay for stars later.
  treasure->chips -= base->ActiveDebrisCnt;
  treasure->active = true;
  treasure->star = Param(ResDef::FaBaoNewFuncType::DefaultStar);
  treasure->level = Param(ResDef::FaBaoNewFuncType::DefaultLv);
  // The starting resonance is not rolled: it is the first candidate in table order other than the
  // treasure itself. Without such a candidate the field stays as it was.
  if (base->IsCiTiao == 1) {
    const auto& rows = ClientTable<ResDef::FaBaoNewBaseConfig>();
    auto first =
        std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.FaBaoID != id && Candidate(row); });
    if (first != rows.end()) treasure->resonance = first->FaBaoID;
  }
  return {};
}

// The row of the current level holds the price, and the next row only has to exist. At level 3 the
// price is that of row 3, and a missing row 4 means the top is reached.
net::ProtoResult LevelUp(StoredRole& role, uint32_t id) {
  StoredTreasure* treasure = Owned(role, id);
  if (treasure == nullptr || !treasure->active) return {Refusal(TextDefine::ID_LABEL_FABAO_NOT_ACTIVE_TIP)};
  const auto* row = LevelRow(id, treasure->level);
  if (row == nullptr || LevelRow(id, treasure->level + 1) == nullptr) {
    return {Refusal(TextDefine::ID_LABEL_FABAO_MOST_LEVEL_TIP)};
  }
  if (ItemCount(role, row->CostItemID) < row->CostItemCnt) return ShortOfItem(row->CostItemID);
  // The money is tested before the items are taken, so a shortage of either leaves the role
  // unchanged. Both payments below rely on these two checks and ignore their results.
  if (!CanPay(role, row->CostCurrencyType, row->CostCurrencyCnt)) return ShortOfCurrency(row->CostCurrencyType);
  TakeItems(role, row->CostItemID, row->CostItemCnt);
  PayCurrency(role, row->CostCurrencyType, row->CostCurrencyCnt);
  ++treasure->level;
  return {};
}

// Works like LevelUp on the star table, but the material is the treasure's own chips, not items in
// the bag. With 30 chips and a cost of 20, 10 remain.
net::ProtoResult StarUp(StoredRole& role, uint32_t id) {
  StoredTreasure* treasure = Owned(role, id);
  if (treasure == nullptr || !treasure->active) return {Refusal(TextDefine::ID_LABEL_FABAO_NOT_ACTIVE_TIP)};
  const auto* row = StarRow(id, treasure->star);
  if (row == nullptr || StarRow(id, treasure->star + 1) == nullptr) {
    return {Refusal(TextDefine::ID_LABEL_FABAO_MOST_LEVEL_TIP)};
  }
  // Chips are no bag item here, so the refusal has to name the goods item that stands for them.
  if (treasure->chips < row->CostChipCnt) return ShortOfItem(ChipItemOf(id));
  if (!CanPay(role, row->CostCurrencyType, row->CostCurrencyCnt)) return ShortOfCurrency(row->CostCurrencyType);
  treasure->chips -= row->CostChipCnt;
  PayCurrency(role, row->CostCurrencyType, row->CostCurrencyCnt);
  ++treasure->star;
  return {};
}

// `id` 0 empties the slot; any other puts that treasure in, out of any other slot it held.
int32_t Battle(StoredRole& role, uint32_t id, uint32_t slot) {
  auto& battle = role.treasures.battle;
  if (id == 0) {
    // Emptying a slot that holds nothing is refused. The slot's level condition is not asked,
    // since it only guards putting a treasure in.
    if (battle.erase(slot) == 0) return Refusal(TextDefine::LabelId21180234);
    return 0;
  }
  const auto* slotRow = FindRow<ResDef::FaBaoNewSlotConfig>([&](const auto& row) { return row.SlotID == slot; });
  if (slotRow == nullptr || role.level < slotRow->NeedRoleLevel) return Refusal(TextDefine::ID_TIPS_SUMMON_SLOT_LOCKED);
  const StoredTreasure* treasure = Owned(role, id);
  const ResDef::FaBaoNewBaseConfig* base = BaseRow(id);
  // Only an active, visible treasure of the initiative type can take a slot.
  if (treasure == nullptr || !treasure->active || base == nullptr || base->FaBaoType != kInitiative ||
      base->IsHidden != 0) {
    return Refusal(TextDefine::ID_LABEL_FABAO_NOT_ACTIVE_TIP);
  }
  // Clearing the old place first keeps each treasure in at most one slot. Moving a treasure from
  // slot 1 to slot 3 leaves slot 1 empty and replaces whatever slot 3 held.
  std::erase_if(battle, [&](const auto& entry) { return entry.second == id; });
  battle[slot] = id;
  return 0;
}

// The roll is seeded by the role and its count of rolls, so a replayed request gives the same outcome.
net::ProtoResult Reroll(StoredRole& role, uint32_t id, uint32_t resonanceId, bool& success) {
  StoredTreasure* treasure = Owned(role, id);
  if (treasure == nullptr || !treasure->active) return {Refusal(TextDefine::ID_LABEL_FABAO_NOT_ACTIVE_TIP)};
  const ResDef::FaBaoNewBaseConfig* wanted = BaseRow(resonanceId);
  // The blessing gathered so far picks the row, which sets both the item cost and the chance of
  // this try.
  const ResDef::FaBaoNewRebuildConfig* row = RebuildRow(treasure->bless);
  if (wanted == nullptr || !Candidate(*wanted) || row == nullptr) return {Refusal(TextDefine::LabelId21180234)};
  // Items are taken before the roll, so a failed roll costs them too. A refusal up to here leaves
  // the roll count alone and uses up no outcome.
  if (!TakeItems(role, row->CostItemID, row->CostItemCnt)) return ShortOfItem(row->CostItemID);
  // The chance counts in ten-thousandths: 2500 wins on a draw from 0 to 2499, a quarter of the
  // range. The count moves on after each roll, so the next one draws anew.
  success = RoleDrawBelow(role.roleId, DrawStream::Treasure, role.treasures.rolls++, 10000) < row->SucceProbable;
  if (success) {
    treasure->resonance = resonanceId;
    treasure->bless = 0;
  } else {
    // Three failures in a row bring 75 blessing, which may reach a later row; a success sets it
    // back to 0.
    treasure->bless += kBlessPerFailure;
  }
  return {};
}

// A treasure's power: the attributes of its level with its star bonus.
uint32_t FightVal(const StoredTreasure& t) {
  const auto* level = LevelRow(t.id, t.level);
  const auto* star = StarRow(t.id, t.star);
  // An inactive treasure, or one whose level has no row, is worth nothing. A missing star row only
  // means no bonus.
  if (!t.active || level == nullptr) return 0;
  float sum = 0;
  for (const auto& attr : level->FaBaoAttr) sum += attr.Value;
  // The ratio is added to 1: attributes of 100 and 50 with a ratio of 1 give 300. The fraction is
  // cut off.
  return static_cast<uint32_t>(sum * (1 + (star == nullptr ? 0 : star->UpStarBaseRatio)));
}

// The client's Quality field carries the stored level, and the power is computed afresh for each
// entry.
net::CSFaBaoNewEntry Entry(const StoredTreasure& t) {
  return {.FaBaoID = t.id,
          .Star = t.star,
          .Quality = t.level,
          .ChipCnt = t.chips,
          .IsActive = static_cast<uint8_t>(t.active ? 1 : 0),
          .FightVal = FightVal(t),
          .ResonanceID = t.resonance,
          .Bless = t.bless};
}

// A suit has star s when every treasure its row of star s names is active at the star the row asks.
uint8_t SuitStar(const StoredRole& role, uint32_t suitId) {
  uint8_t reached = 0;
  for (const auto& row : ClientTable<ResDef::FaBaoNewSuitConfig>()) {
    if (row.SuitID != suitId) continue;
    const bool met = std::all_of(row.UpNeedDemand.begin(), row.UpNeedDemand.end(), [&](const auto& demand) {
      const StoredTreasure* t = demand.FaBaoID == 0 ? nullptr : Owned(role, demand.FaBaoID);
      // A demand with id 0 is an unused place in the row and counts as met.
      return demand.FaBaoID == 0 || (t != nullptr && t->active && t->star >= demand.FaBaoStar);
    });
    // Taking the greatest star makes the order of the rows irrelevant. Each row is judged alone,
    // so star 2 can be reached even where the row of star 1 is not met.
    if (met) reached = std::max(reached, row.SuitStar);
  }
  return reached;
}

// A suit's power: the attributes of every suit star it has reached, as the suit page lights them, weighed.
uint32_t SuitFight(uint32_t suitId, uint8_t star) {
  double fight = 0;
  for (const auto& row : ClientTable<ResDef::FaBaoNewSuitConfig>()) {
    // The stars add up: a suit at star 3 sums its rows of stars 1, 2 and 3. Their demands are not
    // tested again.
    if (row.SuitID == suitId && row.SuitStar != 0 && row.SuitStar <= star) fight += WeighedFlatFight(row.ImpactData);
  }
  return static_cast<uint32_t>(fight);
}

// Each suit that has reached a star, with its power.
std::vector<net::CSFaBaoNewSuitEntry> SuitEntries(const StoredRole& role) {
  std::vector<net::CSFaBaoNewSuitEntry> entries;
  std::vector<uint32_t> suits;
  for (const auto& row : ClientTable<ResDef::FaBaoNewSuitConfig>()) {
    // A suit has a row per star, so suits already seen are skipped to give one entry each.
    if (std::find(suits.begin(), suits.end(), row.SuitID) != suits.end()) continue;
    suits.push_back(row.SuitID);
    if (const uint8_t star = SuitStar(role, row.SuitID); star != 0) {
      entries.push_back(
          {.SuitID = static_cast<int32_t>(row.SuitID), .Star = star, .FightVal = SuitFight(row.SuitID, star)});
    }
  }
  return entries;
}

// Adds the already rounded powers of the entries, so the total equals the sum of what the client
// is shown.
uint32_t SuitsFight(const StoredRole& role) {
  uint32_t sum = 0;
  for (const auto& entry : SuitEntries(role)) sum += entry.FightVal;
  return sum;
}

// Builds the treasure push. Only the entry list depends on `all` and `changedId`; the total power,
// the battle slots and the suits are always complete, since one change can alter them all.
net::CSNotifyFaBaoNewData TreasureData(const StoredRole& role, bool all, uint32_t changedId) {
  net::CSNotifyFaBaoNewData data{.IsAll = static_cast<uint8_t>(all ? 1 : 0)};
  for (const StoredTreasure& t : role.treasures.list) {
    data.FaBaoFightVal += FightVal(t);
    // Stored treasures never get id 0 from a draw, so a partial push with id 0 carries no entries.
    if (all || t.id == changedId) data.FaBaoList.push_back(Entry(t));
  }
  for (const auto& [slot, id] : role.treasures.battle) {
    data.BattleList.push_back({.FaBaoID = id, .SlotID = static_cast<uint8_t>(slot)});
  }
  data.SuitList = SuitEntries(role);
  data.SuitFightVal = SuitsFight(role);
  return data;
}

net::CSNotifyFaBaoNewRecord Records(const StoredRole& role) {
  net::CSNotifyFaBaoNewRecord records{.IsAll = 1};
  for (const StoredTreasureRecord& r : role.treasures.records) {
    records.RecordList.push_back({.RoleName = r.name, .ItemID = r.itemId, .ItemCnt = r.count, .Time = r.time});
  }
  return records;
}

// Runs a change and then pushes the one treasure named by `id`, or no entry at all for 0. `bag`
// adds the role data for changes that can take items or money.
template <class Res, class Change>
void OnChange(GameContext& context, uint32_t id, Res res, Change change, bool bag) {
  ChangeRole(context, std::move(res), change, [&](const StoredRole& role) {
    context.Push(TreasureData(role, false, id));
    if (bag) context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
  });
}

constexpr uint32_t kEnsureDraws = 10;  // draws from one guaranteed epic treasure to the next

// The treasure a goods item stands for (whole or as a chip), or 0.
uint32_t TreasureOf(int32_t itemId) {
  // The sign is tested before the cast, so a negative id can't turn into a large unsigned one and
  // match a row.
  const auto* goods = FindRow<ResDef::GoodsConfig>(
      [&](const auto& row) { return itemId > 0 && row.ItemID == static_cast<uint32_t>(itemId); });
  if (goods == nullptr || goods->Func.FuncValue != kTreasureFunc || goods->Func.ArrFuncParam[0] <= 0) return 0;
  // An item that names an unknown treasure also gives 0, so TakeTreasureAwards hands it back as an
  // ordinary award.
  return BaseRow(static_cast<uint32_t>(goods->Func.ArrFuncParam[0])) == nullptr
             ? 0
             : static_cast<uint32_t>(goods->Func.ArrFuncParam[0]);
}

}  // namespace

// Counts every active treasure, whether or not it stands in a battle slot, plus the suits.
uint32_t TreasuresFight(const StoredRole& role) {
  uint32_t sum = SuitsFight(role);
  for (const StoredTreasure& t : role.treasures.list) sum += FightVal(t);
  return sum;
}

// Books the treasures among the awards as chips and returns the rest, which the caller still has
// to give out. Each call moves the guarantee counter one step, however many awards it holds, so
// call it once per draw.
net::CSBootyAwardList TakeTreasureAwards(StoredRole& role, const net::CSBootyAwardList& awards) {
  net::CSBootyAwardList rest;
  StoredTreasures& t = role.treasures;
  for (const net::CSBootyAwardItem& award : awards.AwardItem) {
    const uint32_t id = TreasureOf(award.AwardItemID);
    if (id == 0) {
      rest.AwardItem.push_back(award);
      continue;
    }
    StoredTreasure* owned = Owned(role, id);
    // The first chips of a treasure create its entry, which stays inactive until Activate.
    if (owned == nullptr) owned = &t.list.emplace_back(StoredTreasure{.id = id});
    const auto* base = BaseRow(id);
    // A whole treasure counts as the chips that activate it.
    const uint32_t chips = award.AwardItemID == static_cast<int32_t>(id) && base != nullptr
                               ? base->ActiveDebrisCnt * static_cast<uint32_t>(std::max(award.AwardItemCnt, 0))
                               : static_cast<uint32_t>(std::max(award.AwardItemCnt, 0));
    // With an activation cost of 30, two whole treasures add 60 chips, while two chip items add 2.
    // A negative count adds none.
    owned->chips += chips;
    // The oldest record goes first, so at most 30 are kept and sent.
    if (t.records.size() >= 30) t.records.erase(t.records.begin());
    t.records.push_back({role.name, static_cast<uint32_t>(award.AwardItemID),
                         static_cast<uint32_t>(std::max(award.AwardItemCnt, 0)), Now()});
  }
  // Counts 10, 9 and so on down to 1, then starts at 10 again. A stored 0 also starts at 10.
  t.ensureCount = t.ensureCount <= 1 ? kEnsureDraws : t.ensureCount - 1;
  return rest;
}

// Sends every treasure, since one draw can change several, but marks the push as partial, unlike
// the one at login.
void PushTreasureDraw(GameContext& context, const StoredRole& role) {
  net::CSNotifyFaBaoNewData data = TreasureData(role, true, 0);
  data.IsAll = 0;
  context.Push(std::move(data));
  context.Push(Records(role));
  context.Push(net::CSNotifyFaBaoNewEnsureCnt{.PurpleEnsureCnt = static_cast<uint16_t>(role.treasures.ensureCount)});
}

void PushTreasures(GameContext& context, const StoredRole& role) {
  context.Push(TreasureData(role, true, 0));
  context.Push(Records(role));
  context.Push(net::CSNotifyFaBaoNewEnsureCnt{.PurpleEnsureCnt = static_cast<uint16_t>(role.treasures.ensureCount)});
  net::CSNotifyFaBaoData old{.IsTotal = 1};
  // Only the types of the older treasures are stored, so each is sent as worn and at level 1.
  for (uint32_t type : role.treasures.worn) old.FaBaoList.push_back({.FaBaoType = type, .IsWear = 1, .Level = 1});
  context.Push(std::move(old));
}

void AddTreasureHandlers(GameService& service) {
  service.Handle(net::CSFaBaoNewActiveReq::kCmd, [](GameContext& c) {
    const uint32_t id = Body<net::CSFaBaoNewActiveReq>(c).FaBaoID;
    // Activation spends chips kept on the treasure itself, so the bag is not pushed.
    OnChange(
        c, id, net::CSFaBaoNewActiveRes{.FaBaoID = id}, [&](StoredRole& role) { return Activate(role, id); }, false);
  });
  service.Handle(net::CSFaBaoNewUpQualityReq::kCmd, [](GameContext& c) {
    const uint32_t id = Body<net::CSFaBaoNewUpQualityReq>(c).FaBaoID;
    OnChange(
        c, id, net::CSFaBaoNewUpQualityRes{.FaBaoID = id}, [&](StoredRole& role) { return LevelUp(role, id); }, true);
  });
  service.Handle(net::CSFaBaoNewUpStarReq::kCmd, [](GameContext& c) {
    const uint32_t id = Body<net::CSFaBaoNewUpStarReq>(c).FaBaoID;
    OnChange(c, id, net::CSFaBaoNewUpStarRes{.FaBaoID = id}, [&](StoredRole& role) { return StarUp(role, id); }, true);
  });
  service.Handle(net::CSFaBaoNewBattleReq::kCmd, [](GameContext& c) {
    const auto& req = Body<net::CSFaBaoNewBattleReq>(c);
    // Operate is 1 for emptying a slot and 0 for filling one.
    net::CSFaBaoNewBattleRes res{.Operate = static_cast<uint8_t>(req.FaBaoID == 0 ? 1 : 0)};
    // Battle changes no treasure entry, so id 0 is passed; the slots go out whole in any case.
    OnChange(c, 0, res, [&](StoredRole& role) { return Battle(role, req.FaBaoID, req.Slot); }, false);
  });
  service.Handle(net::CSFaBaoNewWashResonanceReq::kCmd, [](GameContext& c) {
    const auto& req = Body<net::CSFaBaoNewWashResonanceReq>(c);
    auto role = c.accounts.RoleOf(c.connection.uin, c.connection.worldId);
    bool success = false;
    net::CSFaBaoNewWashResonanceRes res;
    res.Result = role ? Reroll(*role, req.FaBaoID, req.ResonanceID, success) : AsResult(kResultNoRole);
    res.IsSuccess = static_cast<uint8_t>(success ? 1 : 0);
    const bool changed = res.Result.Ret == 0;
    // A failed roll also has Ret 0 and must be stored, because it used up items, moved the roll
    // count and raised the blessing. A refused request is not written back.
    if (changed) c.accounts.UpdateRole(c.connection.uin, *role);
    c.Reply(std::move(res));
    if (!changed) return;
    c.Push(TreasureData(*role, false, req.FaBaoID));
    c.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  });
}

}  // namespace devserver
