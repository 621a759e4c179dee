// Pets: activation from fragments, levels, quality steps, the level reset, skins with their stars and the two
// battle cards. Each request is checked against the client's pet tables and answered with a result whose refusals
// are text ids; on success the whole pet state, and the bag when something was paid, is pushed.

#include <algorithm>
#include <ctime>
#include <iterator>
#include <limits>
#include <mutex>
#include <string>
#include <utility>

#include "FixedMath/FP.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Battle.h"
#include "GameProto/net/Pet.h"
#include "GameProto/net/Rank.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/Pet.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/FeatureOpening.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/growth/PetRecords.h"
#include "devserver/rules/GrowthAttrs.h"
#include "devserver/rules/GrowthRules.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/rules/Shortage.h"
#include "devserver/store/SampleData.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// Applies pet requests to a stored role and reports the result. A handler reads the typed body,
// then passes a change function through OnPetChange or OnPetSkinChange, which hands it to
// ChangeRole along with the pushes to send. The change functions look up the pet and its table row
// first, test the price next and alter the pet last, so a refused request leaves the pet as it
// was. The battle card request is the exception: it loads, updates and answers by itself because
// its reply carries data. Outside the handlers, the same records feed role attributes, battle
// entries, fight values and a shared, mutex-guarded list of catches.
constexpr int32_t PetRefusal(TextDefine text) { return static_cast<int32_t>(text); }
// Serves for more than an unknown id: activating a pet already owned, activating a skin already
// active and naming a card slot above 1 are refused with it too.
constexpr int32_t kPetUnknown = PetRefusal(TextDefine::LabelId21180088);
constexpr int32_t kPetMaxLevel = PetRefusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL);
constexpr int32_t kPetNotOpen = PetRefusal(TextDefine::ID_TIPS_NOT_OPEN);
// This and the damage below are the floor of a pet's battle values: the level row's sums are added
// on top, and a pet with no level row fights with these alone.
constexpr int32_t kPetBaseHp = 300;
constexpr int32_t kPetBaseDamage = 10;
constexpr int16_t kPetHpAttr = 1;      // Health
constexpr int16_t kPetDamageAttr = 2;  // Damage
constexpr uint8_t kGoodsWholePet = 4;  // GOODS_FUNCTYPE_PET
// Upper bound of the shared catch list; RecordPetCatch cuts the oldest entries beyond it.
constexpr size_t kKeptCatches = 20;

}  // namespace

// Fragments of the bat, the tiger and the hawk.
std::vector<net::CSPlayerRankData> SampleCatches() {
  // Item id and count, the same pair RecordPetCatch puts into SpecParam, so sample and real
  // records read alike.
  constexpr std::pair<int32_t, int32_t> kCaught[] = {{7202, 2}, {7201, 3}, {7203, 1}};
  const auto& players = Samples().rankPlayers;
  std::vector<net::CSPlayerRankData> catches;
  // Stops at the shorter of the two lists, so with two sample players only the first two catches
  // are made and with none the list is empty.
  for (size_t i = 0; i < std::size(kCaught) && i < players.size(); ++i) {
    net::CSPlayerRankData record{.SpecParam = {kCaught[i].first, kCaught[i].second}};
    record.BaseData.RoleName = SampleFeedName(players[i]);
    catches.push_back(std::move(record));
  }
  return catches;
}

namespace {

// The recent catches of every role, newest first: the pet window's catch records (rank 124).
std::mutex g_catchMutex;

// Under the mutex; the sample catches come in at the first look.
std::vector<net::CSPlayerRankData>& Catches() {
  // A function-local static is filled on the first call only, so the samples are read when the
  // list is first needed and not at program start. The returned reference is to shared data and
  // must not be used once the mutex is released.
  static std::vector<net::CSPlayerRankData> catches = SampleCatches();
  return catches;
}

// Null for an id without a row; callers must test it, since ids come from the client or from a
// goods row.
const ResDef::PetBaseConfig* PetBaseRow(uint32_t id) {
  return FindRow<ResDef::PetBaseConfig>([&](const auto& row) { return row.PetID == id; });
}

// The pair of pet and level is the key. Asking for level + 1 and getting null is how PetLevelUp
// learns that the pet is at its top level.
const ResDef::PetUpgradeConfig* PetLevelRow(uint32_t id, uint32_t level) {
  return FindRow<ResDef::PetUpgradeConfig>([&](const auto& row) { return row.PetID == id && row.Level == level; });
}

const ResDef::PetUpQualityConfig* PetStepRow(uint32_t id, uint32_t step) {
  return FindRow<ResDef::PetUpQualityConfig>(
      [&](const auto& row) { return row.PetID == id && row.QualityLevel == step; });
}

const ResDef::PetHuanHuaConfig* PetSkinRow(uint32_t id, uint32_t skin) {
  return FindRow<ResDef::PetHuanHuaConfig>([&](const auto& row) { return row.PetID == id && row.HuanHuaID == skin; });
}

// A star row serves twice: PetSkinStarUp takes the price of the next star from it, and the fight
// value and role attributes take the present star's attributes from it.
const ResDef::PetHuanHuaUpStarConfig* PetStarRow(uint32_t skin, int32_t star) {
  return FindRow<ResDef::PetHuanHuaUpStarConfig>(
      [&](const auto& row) { return row.HuanHuaID == skin && row.HuanHuaLevel == star; });
}

// Gives the highest star that has a row, or 0 for a skin with no rows. With rows for stars 0 to 5
// it returns 5, so a skin at star 4 may still rise and one at 5 may not.
int32_t PetTopStar(uint32_t skin) {
  int32_t top = 0;
  for (const auto& row : ClientTable<ResDef::PetHuanHuaUpStarConfig>()) {
    if (row.HuanHuaID == skin) top = std::max(top, row.HuanHuaLevel);
  }
  return top;
}

// A missing function row reads as 0, which callers cannot tell from a stored 0.
int32_t PetFuncParam(uint32_t funcId) {
  const auto* row = FindRow<ResDef::PetFuncConfig>([&](const auto& r) { return r.FuncID == funcId; });
  return row == nullptr ? 0 : row->Param;
}

// The pointer goes into role.pets itself, so writes through it change the role. Adding a pet to
// the vector may move its elements, so do not hold the pointer across a push_back.
StoredPet* OwnedPet(StoredRole& role, uint32_t id) {
  auto found = std::find_if(role.pets.begin(), role.pets.end(), [&](const auto& p) { return p.id == id; });
  return found == role.pets.end() ? nullptr : &*found;
}

// The ownership test comes before TakeItems, so a repeated activation costs no fragments. The pet
// is added only after the fragments are taken.
net::ProtoResult ActivatePet(StoredRole& role, uint32_t id) {
  const ResDef::PetBaseConfig* base = PetBaseRow(id);
  if (base == nullptr || OwnedPet(role, id) != nullptr) return {kPetUnknown};
  if (!TakeItems(role, base->ActiveDebrisID, base->ActiveDebrisCnt)) return ShortOfItem(base->ActiveDebrisID);
  // Steps count from 1 here: an initial step of 0 in the table is stored as 1, while a 3 is stored
  // as 3. The level is left to the default of StoredPet.
  role.pets.push_back({.id = id, .step = base->InitActiveQualityLevel == 0 ? 1 : base->InitActiveQualityLevel});
  return {};
}

// A level's row is the cost of reaching it; the pet may not pass the role.
net::ProtoResult PetLevelUp(StoredRole& role, uint32_t id) {
  StoredPet* pet = OwnedPet(role, id);
  if (pet == nullptr) return {kPetUnknown};
  const ResDef::PetUpgradeConfig* next = PetLevelRow(id, pet->level + 1);
  if (next == nullptr) return {kPetMaxLevel};
  // With the role at level 30, a pet at 29 can rise to 30 and a pet at 30 is refused. The test
  // comes after the top-level one, so a pet that is both at its top and at the role's level gets
  // the top-level answer.
  if (pet->level >= role.level) return {PetRefusal(TextDefine::LabelId21180022)};
  // Item and currency are tested together before Pay takes either, so a role with enough items and
  // too little currency loses neither.
  if (!CanPay(role, next->CostItemID, next->CostItemCnt, next->CostCurrencyType, next->CostCurrencyCnt)) {
    return ShortOfPrice(role, next->CostItemID, next->CostItemCnt, next->CostCurrencyType);
  }
  Pay(role, next->CostItemID, next->CostItemCnt, next->CostCurrencyType, next->CostCurrencyCnt);
  ++pet->level;
  return {};
}

// A step's row is the cost of leaving it.
net::ProtoResult PetQualityUp(StoredRole& role, uint32_t id) {
  StoredPet* pet = OwnedPet(role, id);
  if (pet == nullptr) return {kPetUnknown};
  const ResDef::PetUpQualityConfig* now = PetStepRow(id, pet->step);
  // Both rows are needed: the present one holds the price and the next one proves there is a step
  // to go to. A pet at step 5 with no row for step 6 is refused before anything is paid, although
  // row 5 may name a price.
  if (now == nullptr || PetStepRow(id, pet->step + 1) == nullptr) return {kPetMaxLevel};
  if (!CanPay(role, now->CostItemID, now->CostItemCnt, now->CostCurrencyType, now->CostCurrencyCnt)) {
    return ShortOfPrice(role, now->CostItemID, now->CostItemCnt, now->CostCurrencyType);
  }
  Pay(role, now->CostItemID, now->CostItemCnt, now->CostCurrencyType, now->CostCurrencyCnt);
  ++pet->step;
  return {};
}

// The reset's price is the function rows 1 (currency) and 2 (amount); the pet goes back to level 1.
net::ProtoResult PetResetLevel(StoredRole& role, uint32_t id) {
  StoredPet* pet = OwnedPet(role, id);
  if (pet == nullptr) return {kPetUnknown};
  // A pet at level 1 has nothing to reset, so it is refused before the price is looked at.
  if (pet->level <= 1) return {PetRefusal(TextDefine::ID_LABEL_PET_CAN_NOT_RESET)};
  // Clamped before the cast because a negative parameter would turn into a huge unsigned number:
  // -1 would become 4294967295. A missing function row also ends up as 0.
  const auto type = static_cast<uint32_t>(std::max(0, PetFuncParam(1)));
  const auto amount = static_cast<uint32_t>(std::max(0, PetFuncParam(2)));
  // The two zeros stand for the item id and count, as a reset is priced in currency alone.
  if (!CanPay(role, 0, 0, type, amount)) return ShortOfCurrency(type);
  Pay(role, 0, 0, type, amount);
  // Only the level goes back. The quality step, the skins with their stars and the card position
  // stay as they are.
  pet->level = 1;
  return {};
}

// The skin row is looked up by pet and skin together, so a skin of another pet is refused even if
// the role owns both pets.
net::ProtoResult PetActivateSkin(StoredRole& role, uint32_t id, uint32_t skin) {
  StoredPet* pet = OwnedPet(role, id);
  const ResDef::PetHuanHuaConfig* row = PetSkinRow(id, skin);
  if (pet == nullptr || row == nullptr || pet->skins.contains(skin)) return {kPetUnknown};
  if (!TakeItems(role, row->CostItemID, row->CostItemCnt)) return ShortOfItem(row->CostItemID);
  // The new skin starts at star 0 and is not put on; wearing it takes a separate request.
  pet->skins[skin] = 0;
  return {};
}

// Skin 0 takes the worn skin off.
int32_t PetWearSkin(StoredRole& role, uint32_t id, uint32_t skin) {
  StoredPet* pet = OwnedPet(role, id);
  if (pet == nullptr || (skin != 0 && !pet->skins.contains(skin))) return kPetUnknown;
  pet->skin = skin;
  return 0;
}

// The star row of the skin's current star is the cost of the next.
int32_t PetSkinStarUp(StoredRole& role, uint32_t id, uint32_t skin) {
  StoredPet* pet = OwnedPet(role, id);
  // The contains test must come before the operator[] below, which would otherwise add the skin
  // and so activate it for free.
  if (pet == nullptr || !pet->skins.contains(skin)) return PetRefusal(TextDefine::ID_LABEL_PET_HUANHUA_NOT_ACTIVE);
  // A reference into the map, so raising it at the end changes the stored star directly.
  int32_t& star = pet->skins[skin];
  if (star >= PetTopStar(skin)) return PetRefusal(TextDefine::ID_LABEL_PET_HUANHUASTARUP_MAX_LEVEL);
  const ResDef::PetHuanHuaUpStarConfig* row = PetStarRow(skin, star);
  // A gap in the table below the top star gives the same answer as the top itself, since there is
  // no price to charge.
  if (row == nullptr) return PetRefusal(TextDefine::ID_LABEL_PET_HUANHUASTARUP_MAX_LEVEL);
  const auto type = static_cast<uint32_t>(std::max(0, row->CurrencyType));
  const auto amount = static_cast<uint32_t>(std::max(0, row->CurrencyCnt));
  if (!CanPay(role, row->CostItemID, row->CostItemCnt, type, amount)) {
    return PetRefusal(TextDefine::ID_LABEL_PET_HUANHUASTARUP_MATERIAL_NOT_ENOUGH);
  }
  Pay(role, row->CostItemID, row->CostItemCnt, type, amount);
  ++star;
  return 0;
}

// Slot 0 needs function 206 and slot 1 function 207; a pet moved onto a card leaves the other one.
int32_t PetToCard(StoredRole& role, uint32_t id, uint8_t slot) {
  if (slot > 1) return kPetUnknown;
  // Slots are counted from 0, and one role level or time may open the first but not the second, so
  // the feature is looked up per slot.
  const auto func = slot == 0 ? ResDef::FuncType::FUNC_TYPE_PET_FIRST_POS : ResDef::FuncType::FUNC_TYPE_PET_SECOND_POS;
  if (!IsFeatureOpen(role, static_cast<uint32_t>(func), Now())) return kPetNotOpen;
  // Id 0 skips the ownership test because it empties the card.
  if (id != 0 && OwnedPet(role, id) == nullptr) return kPetUnknown;
  // For cards {7, 9}, moving pet 9 to slot 0 first clears slot 1 and then writes slot 0, giving
  // {9, 0}. Pet 7 is dropped and not swapped over. The id test keeps emptying one card apart from
  // this step.
  if (id != 0 && role.petCards[1 - slot] == id) role.petCards[1 - slot] = 0;
  role.petCards[slot] = id;
  return 0;
}

// What a change touched, and so what is pushed after it.
enum PetPushes : unsigned { kPets = 1, kPetBag = 2 };

// The change may return a bare int32_t or a ProtoResult, whichever its function yields. Res must
// be named by the caller because it cannot be deduced from the arguments.
template <class Res, class Change>
void OnPetChange(GameContext& context, Change change, unsigned pushes) {
  ChangeRole(context, Res{}, change, [&](const StoredRole& role) {
    if (pushes & kPets) PushPets(context, role);
    if (pushes & kPetBag) context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(role)});
  });
}

// A skin id above 32 bits names no skin: it is refused before it is cut to one.
template <class Res, class Change>
void OnPetSkinChange(GameContext& context, uint64_t skin, Change change, unsigned pushes) {
  // The cut would change the meaning of the request: 4294967296 becomes 0, which PetWearSkin takes
  // as an order to remove the skin. The refusal still goes through OnPetChange, so the client gets
  // the reply type it waits for.
  if (skin > std::numeric_limits<uint32_t>::max()) {
    OnPetChange<Res>(context, [](StoredRole&) { return kPetUnknown; }, 0);
    return;
  }
  OnPetChange<Res>(context, change, pushes);
}

// A request without a body of this type is read as one with default fields, which the change
// functions then check as usual. The empty object is static because the function returns a
// reference that must outlive the call.
template <class Req>
const Req& PetBody(GameContext& context) {
  static const Req kEmpty{};
  const Req* req = context.request.Body.Get<Req>();
  return req == nullptr ? kEmpty : *req;
}

net::CSPetEntry PetEntryOf(const StoredPet& pet) {
  net::CSPetEntry entry{.PetID = pet.id, .Quality = pet.step, .Level = pet.level, .HuanHuaID = pet.skin};
  // Summed as a double and cut to a whole number once at the end, so fractions of the separate
  // rows add up first: 10.5 and 20.5 give 31, not 30.
  double fight = 0;
  if (const ResDef::PetUpgradeConfig* row = PetLevelRow(pet.id, pet.level)) fight += FlatSum(row->PetAttr);
  // Every active skin adds its star row's attributes, not just the one being worn.
  for (const auto& [skin, star] : pet.skins) {
    entry.HuanHuaList.push_back(skin);
    entry.HuanHuaDataList.push_back({.HuanHuaID = skin, .Level = star});
    if (const ResDef::PetHuanHuaUpStarConfig* row = PetStarRow(skin, star)) fight += FlatSum(row->PetAttr);
  }
  entry.FightVal = static_cast<uint64_t>(fight);
  return entry;
}

}  // namespace

// Owned pets count whether or not they are on a card. The quality step scales the level row's role
// attributes: a coefficient of 1 gives a factor of 2, and a missing step row gives a factor of 1.
// Skin star rows are added without that factor.
void AddPetRoleAttrs(const StoredRole& role, AttrImpacts& impacts) {
  for (const StoredPet& pet : role.pets) {
    const ResDef::PetUpQualityConfig* step = PetStepRow(pet.id, pet.step);
    if (const ResDef::PetUpgradeConfig* row = PetLevelRow(pet.id, pet.level))
      impacts.AddList(row->RoleAttr, 1 + (step == nullptr ? 0 : step->RoleAttrCoefficient));
    for (const auto& [skin, star] : pet.skins) {
      if (const ResDef::PetHuanHuaUpStarConfig* row = PetStarRow(skin, star)) impacts.AddList(row->RoleAttr);
    }
  }
}

// Adds the same FightVal the client is shown for each pet, but only for pets on a card. Pets are
// walked rather than cards, so an empty card with its 0 needs no special case as long as no pet
// has id 0.
uint32_t BattlePetsFight(const StoredRole& role) {
  uint64_t sum = 0;
  for (const StoredPet& pet : role.pets) {
    if (std::find(role.petCards.begin(), role.petCards.end(), pet.id) != role.petCards.end()) {
      sum += PetEntryOf(pet).FightVal;
    }
  }
  return static_cast<uint32_t>(sum);
}

net::CSNotifyPetData PetsData(const StoredRole& role) {
  // IsAll goes with a complete list, which is why nothing here depends on what changed.
  net::CSNotifyPetData data{.IsAll = 1};
  for (const StoredPet& pet : role.pets) data.PetList.push_back(PetEntryOf(pet));
  data.BattleList = {role.petCards[0], role.petCards[1]};
  return data;
}

void PushPets(GameContext& context, const StoredRole& role) { context.Push(PetsData(role)); }

// A whole pet caught goes from the bag to the pets; one the role owns already comes as its fragments.
void CatchPets(StoredRole& role, const net::CSBootyAwardList& awards) {
  for (const net::CSBootyAwardItem& item : awards.AwardItem) {
    const auto* goods = FindRow<ResDef::GoodsConfig>(
        [&](const auto& row) { return row.ItemID == static_cast<uint32_t>(item.AwardItemID); });
    // Awards that are not whole pets, and counts of zero or less, are passed over; the count test
    // also keeps the unsigned cast below from wrapping.
    if (goods == nullptr || goods->Func.FuncValue != kGoodsWholePet || item.AwardItemCnt <= 0) continue;
    const auto petId = static_cast<uint32_t>(goods->Func.ArrFuncParam[0]);
    const ResDef::PetBaseConfig* base = PetBaseRow(petId);
    // The pet items are expected in the bag already and are taken in one go for the whole count.
    // If that fails nothing is granted for this award, and the loop goes on to the next.
    if (base == nullptr || !TakeItems(role, goods->ItemID, static_cast<uint32_t>(item.AwardItemCnt))) continue;
    // Ownership is asked again for each copy because the first may have just become a pet. Three
    // copies of a pet the role lacks give one pet and two lots of fragments.
    for (int32_t i = 0; i < item.AwardItemCnt; ++i) {
      if (OwnedPet(role, petId) == nullptr) {
        role.pets.push_back(
            {.id = petId, .step = base->InitActiveQualityLevel == 0 ? 1 : base->InitActiveQualityLevel});
      } else {
        GiveItems(role, base->ActiveDebrisID, base->ActiveDebrisCnt);
      }
    }
  }
}

// A catch whose change the store does not keep leaves the records as they were.
void RecordPetCatch(const std::string& roleName, const net::CSBootyAwardList& awards) {
  std::lock_guard lock(g_catchMutex);
  // The copy is taken before the insertions below. The undo locks for itself, so it must run after
  // this function has released the mutex: std::mutex cannot be locked twice by one thread.
  WhenNotKept([before = Catches()] {
    std::lock_guard lock(g_catchMutex);
    Catches() = before;
  });
  for (const net::CSBootyAwardItem& item : awards.AwardItem) {
    net::CSPlayerRankData record{.SpecParam = {item.AwardItemID, item.AwardItemCnt}};
    record.BaseData.RoleName = roleName;
    // Each record goes to the front, so the last item of an award list ends up first.
    Catches().insert(Catches().begin(), std::move(record));
  }
  // Runs after the insertions and cuts from the back: 19 kept records plus 3 new ones make 22, and
  // the 2 oldest go.
  if (Catches().size() > kKeptCatches) Catches().resize(kKeptCatches);
}

// Returns a copy made under the lock, so the caller can read it while other catches are recorded.
std::vector<net::CSPlayerRankData> PetCatchRecords() {
  std::lock_guard lock(g_catchMutex);
  return Catches();
}

// The pets on the cards as a battle takes them: the level row's damage and health, from the client's tables.
std::vector<net::CSBattlePetEntry> PetBattleEntries(const StoredRole& role) {
  std::vector<net::CSBattlePetEntry> entries;
  for (uint32_t id : role.petCards) {
    // The cast is there only to reuse OwnedPet, which takes a mutable role; the result is held as
    // a const pointer and nothing is written through it. An empty card is skipped, so the list can
    // have zero, one or two entries.
    const StoredPet* pet = id == 0 ? nullptr : OwnedPet(const_cast<StoredRole&>(role), id);
    if (pet == nullptr) continue;
    net::CSBattlePetEntry entry{.PetID = static_cast<int32_t>(id),
                                .Quality = static_cast<int32_t>(pet->step),
                                .Level = static_cast<int32_t>(pet->level),
                                .HuanHuaID = static_cast<int32_t>(pet->skin)};
    const ResDef::PetUpgradeConfig* row = PetLevelRow(id, pet->level);
    // A level row whose health sums to 120 gives 420. Without a row the result is 300.
    entry.AttrData.MaxHP = static_cast<int32_t>(kPetBaseHp + (row == nullptr ? 0 : FlatSum(row->PetAttr, kPetHpAttr)));
    // Damage travels as the raw value of a fixed-point number, while health is a plain integer.
    // The sum is cut to a whole number before the conversion: 45.8 from the row gives FP(55), and
    // its raw value is stored.
    entry.AttrData.Damage =
        BattleCore::FP(kPetBaseDamage +
                       static_cast<int32_t>(row == nullptr ? 0 : FlatSum(row->PetAttr, kPetDamageAttr)))
            .RawValue();
    entries.push_back(entry);
  }
  return entries;
}

// Changes that pay something ask for the pets and the bag; wearing a skin and moving a card leave
// the bag alone and push pets only. A new request that takes items needs kPetBag, or the client
// would keep showing the old counts.
void AddPetHandlers(GameService& service) {
  service.Handle(net::CSPetActiveReq::kCmd, [](GameContext& c) {
    const uint32_t id = PetBody<net::CSPetActiveReq>(c).PetID;
    OnPetChange<net::CSPetActiveRes>(c, [&](StoredRole& role) { return ActivatePet(role, id); }, kPets | kPetBag);
  });
  service.Handle(net::CSPetUpgradeReq::kCmd, [](GameContext& c) {
    const uint32_t id = PetBody<net::CSPetUpgradeReq>(c).PetID;
    OnPetChange<net::CSPetUpgradeRes>(c, [&](StoredRole& role) { return PetLevelUp(role, id); }, kPets | kPetBag);
  });
  service.Handle(net::CSPetUpQualityReq::kCmd, [](GameContext& c) {
    const uint32_t id = PetBody<net::CSPetUpQualityReq>(c).PetID;
    OnPetChange<net::CSPetUpQualityRes>(c, [&](StoredRole& role) { return PetQualityUp(role, id); }, kPets | kPetBag);
  });
  service.Handle(net::CSPetResetLevelReq::kCmd, [](GameContext& c) {
    const uint32_t id = PetBody<net::CSPetResetLevelReq>(c).PetID;
    OnPetChange<net::CSPetResetLevelRes>(c, [&](StoredRole& role) { return PetResetLevel(role, id); }, kPets | kPetBag);
  });
  service.Handle(net::CSPetHuanHuaReq::kCmd, [](GameContext& c) {
    // The request is held by reference and the whole HuanHuaID is passed on for the range check.
    // The cast inside the change function is reached only when that check has let the id through.
    const auto& req = PetBody<net::CSPetHuanHuaReq>(c);
    OnPetSkinChange<net::CSPetHuanHuaRes>(
        c, req.HuanHuaID,
        [&](StoredRole& role) { return PetActivateSkin(role, req.PetID, static_cast<uint32_t>(req.HuanHuaID)); },
        kPets | kPetBag);
  });
  service.Handle(net::CSPetWearHuanHuaReq::kCmd, [](GameContext& c) {
    const auto& req = PetBody<net::CSPetWearHuanHuaReq>(c);
    OnPetSkinChange<net::CSPetWearHuanHuaRes>(
        c, req.HuanHuaID,
        [&](StoredRole& role) { return PetWearSkin(role, req.PetID, static_cast<uint32_t>(req.HuanHuaID)); }, kPets);
  });
  service.Handle(net::CSPetHuanHuaUpStarReq::kCmd, [](GameContext& c) {
    const auto& req = PetBody<net::CSPetHuanHuaUpStarReq>(c);
    OnPetSkinChange<net::CSPetHuanHuaUpStarRes>(
        c, req.HuanHuaID,
        [&](StoredRole& role) { return PetSkinStarUp(role, req.PetID, static_cast<uint32_t>(req.HuanHuaID)); },
        kPets | kPetBag);
  });
  // The card reply carries both cards; the push follows.
  service.Handle(net::CSPetBattleReq::kCmd, [](GameContext& c) {
    const auto& req = PetBody<net::CSPetBattleReq>(c);
    // This handler does by hand what the others leave to ChangeRole. The role is tested before it
    // is dereferenced, and a missing one is answered with kResultNoRole.
    auto role = c.accounts.RoleOf(c.connection.uin, c.connection.worldId);
    net::CSPetBattleRes res;
    res.Result.Ret = role ? PetToCard(*role, req.PetID, req.Slot) : kResultNoRole;
    if (res.Result.Ret == 0) {
      // Only a successful move is stored, and the reply's card list is filled from the changed
      // role. A refusal carries no cards.
      c.accounts.UpdateRole(c.connection.uin, *role);
      res.BattleList = {role->petCards[0], role->petCards[1]};
    }
    // Kept apart because the reply is moved away on the next line and must not be read after that.
    const bool changed = res.Result.Ret == 0;
    c.Reply(std::move(res));
    if (changed) PushPets(c, *role);
  });
}

}  // namespace devserver
