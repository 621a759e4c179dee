// The ShenJi: levelling and staging a ShenJi (9161, 9163), activating, wearing, taking off and raising a refit
// (9165 to 9171) and raising a fetter (9173). Each is checked against the role and the client's ShenJi tables and
// answered at the next command; a success then pushes the whole collection (9160), and the role data with its bag
// when something was paid. A ShenJi unlocks once the role reaches its UnLockLv.

#include <algorithm>
#include <ctime>

#include "GameProto/net/Battle.h"
#include "GameProto/net/ShenJi.h"
#include "GameProto/res/Currency.h"
#include "GameProto/res/Seal.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/FeatureOpening.h"
#include "devserver/frame/ServerClock.h"
#include "devserver/rules/CultivationRules.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/rules/Shortage.h"
#include "devserver/rules/SpendingTiers.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr uint32_t kFuncShenJi = 245;
constexpr size_t kMostShenJi = 4;  // the push carries at most four
// FightValue multiplies these weights out: a ShenJi at level 10 and stage 2 gives 10 * 60 + 2 *
// 150 = 900.
constexpr uint32_t kFightPerLevel = 60;
constexpr uint32_t kFightPerStage = 150;
constexpr uint32_t kFightPerRefitStar = 80;
constexpr uint32_t kFightPerFetterLevel = 120;

// Rows are keyed by the pair of id and level. Null means there is no such step, which is how
// LevelUp finds the end of the table, so callers must test the result.
const ResDef::ShenJiUpLvConfig* LevelRow(uint32_t id, uint32_t level) {
  return FindRow<ResDef::ShenJiUpLvConfig>([&](const auto& r) { return r.ShenJiID == id && r.Level == level; });
}
const ResDef::ShenJiUpStarConfig* StageRow(uint32_t id, uint32_t stage) {
  return FindRow<ResDef::ShenJiUpStarConfig>([&](const auto& r) { return r.ShenJiID == id && r.Star == stage; });
}
const ResDef::ShenJiRefitConfig* RefitRow(uint32_t id) {
  return FindRow<ResDef::ShenJiRefitConfig>([&](const auto& r) { return r.RefitID == id; });
}
const ResDef::ShenJiRefitUpStarConfig* RefitStarRow(uint32_t id, uint32_t star) {
  return FindRow<ResDef::ShenJiRefitUpStarConfig>(
      [&](const auto& r) { return r.RefitID == id && r.RefitStar == star; });
}
const ResDef::ShenJiFetterConfig* FetterRow(uint32_t id, uint32_t level) {
  return FindRow<ResDef::ShenJiFetterConfig>([&](const auto& r) { return r.FetterID == id && r.Level == level; });
}

// An id without an entry counts as 0. The callers lean on this: a fetter never raised starts below
// level 1, a refit not activated has no star, and a ShenJi that wears nothing (refit 0) gets refit
// star 0.
uint32_t LevelOf(const std::map<uint32_t, uint32_t>& levels, uint32_t id) {
  auto found = levels.find(id);
  return found == levels.end() ? 0 : found->second;
}

// The ShenJi the role has unlocked, in the collection's order, each with its state (a new one at level 1 and
// stage 1); at most four.
std::vector<std::pair<uint32_t, StoredShenJi>> Unlocked(const StoredRole& role) {
  std::vector<std::pair<uint32_t, StoredShenJi>> list;
  for (const auto& row : ClientTable<ResDef::ShenJiBaseConfig>()) {
    // The cap counts unlocked rows in table order, so a fifth unlocked ShenJi is left out here,
    // and Piece, which searches this list, then refuses it too.
    if (row.UnLockLv > role.level || list.size() == kMostShenJi) continue;
    // The list holds copies. A ShenJi that the role has unlocked but never touched gets the
    // default state here without being written to the role; only Piece stores it.
    auto found = role.shenJi.pieces.find(row.ShenJiID);
    list.emplace_back(row.ShenJiID, found == role.shenJi.pieces.end() ? StoredShenJi{} : found->second);
  }
  return list;
}

// The role's ShenJi of that id, stored from now on; null when it is not unlocked.
StoredShenJi* Piece(StoredRole& role, uint32_t id) {
  for (const auto& [unlocked, state] : Unlocked(role)) {
    // try_emplace leaves an entry that is already stored as it is and adds the default state
    // otherwise. The pointer leads into the role's own map, so changes made through it are changes
    // to the role.
    if (unlocked == id) return &role.shenJi.pieces.try_emplace(id, state).first->second;
  }
  return nullptr;
}

// The ShenJi that wears the refit, or 0.
uint32_t WornBy(const StoredRole& role, uint32_t refitId) {
  for (const auto& [id, piece] : role.shenJi.pieces) {
    // A ShenJi that wears nothing has refit 0, so without the test for 0 a search for refit 0
    // would name the first bare ShenJi as its wearer.
    if (refitId != 0 && piece.refit == refitId) return id;
  }
  return 0;
}

int32_t CheckOpen(const StoredRole& role) {
  const bool open = IsFeatureOpen(role, kFuncShenJi, Now());
  return open ? 0 : Refusal(TextDefine::ID_TIPS_NOT_OPEN);
}

// The item and gold of a price; nothing is taken unless both are held, and a refusal names what is short.
net::ProtoResult Pay(StoredRole& role, uint32_t itemId, uint32_t itemCnt, uint32_t currency, uint32_t amount) {
  // Both halves of the price are checked before either is taken. If the item went first and the
  // gold then fell short, the refusal would already have cost the item.
  if (itemCnt > 0 && ItemCount(role, itemId) < itemCnt) return ShortOfItem(itemId);
  const bool gold = currency == static_cast<uint32_t>(ResDef::CurrencyType::CURRENCY_GOLD);
  // Only gold can be paid here: a positive amount in any other currency is refused as short,
  // whatever the role holds. An amount of 0 passes with any currency, and the subtraction below
  // cannot wrap because the gold covers it.
  if (amount > 0 && (!gold || role.gold < amount)) return ShortOfCurrency(currency);
  if (itemCnt > 0) TakeItems(role, itemId, itemCnt);
  role.gold -= amount;
  CountPaid(role, &role.gold, amount);
  return {};
}

// The current level's row names the price of the next; the last row has no next.
net::ProtoResult LevelUp(StoredRole& role, uint32_t id) {
  if (const int32_t closed = CheckOpen(role)) return {closed};
  StoredShenJi* piece = Piece(role, id);
  if (piece == nullptr) return {Refusal(TextDefine::LabelId21180317)};
  const ResDef::ShenJiUpLvConfig* row = LevelRow(id, piece->level);
  // Both rows must exist. With rows for levels 1 to 50, a ShenJi at 49 can rise, while one at 50
  // finds its own row but none for 51 and is refused before anything is paid.
  if (row == nullptr || LevelRow(id, piece->level + 1) == nullptr)
    return {Refusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL)};
  if (role.level < row->NeedRoleLevel) return {Refusal(TextDefine::ID_LABEL_TIANFU_LV_NOT_ENOUGH)};
  // Payment is the last check, so every earlier refusal is free, and the level below rises only
  // once the price has been taken.
  if (auto short_ = Pay(role, row->CostItemID, row->CostItemCnt, row->CostCurrencyType, row->CostCurrencyCnt);
      short_.Ret != 0)
    return short_;
  ++piece->level;
  return {};
}

// Works as LevelUp does, with the current stage's row holding the price and the next row proving
// that there is a next stage. The gate differs: it is the ShenJi's own level, not the role's, that
// must reach the row's need.
net::ProtoResult StageUp(StoredRole& role, uint32_t id) {
  if (const int32_t closed = CheckOpen(role)) return {closed};
  StoredShenJi* piece = Piece(role, id);
  if (piece == nullptr) return {Refusal(TextDefine::LabelId21180317)};
  const ResDef::ShenJiUpStarConfig* row = StageRow(id, piece->stage);
  if (row == nullptr || StageRow(id, piece->stage + 1) == nullptr) return {Refusal(TextDefine::LabelId21180329)};
  if (piece->level < row->NeedShenJiLevel) return {Refusal(TextDefine::LabelId21180317)};
  if (auto short_ = Pay(role, row->CostItemID, row->CostItemCnt, row->CostCurrencyType, row->CostCurrencyCnt);
      short_.Ret != 0)
    return short_;
  ++piece->stage;
  return {};
}

// A refit counts as activated once it has an entry in refitStars, and it starts at star 1. The row
// for star 1 is required up front because RefitStarUp reads its price from the row of the current
// star.
net::ProtoResult ActivateRefit(StoredRole& role, uint32_t refitId) {
  if (const int32_t closed = CheckOpen(role)) return {closed};
  const ResDef::ShenJiRefitConfig* row = RefitRow(refitId);
  if (row == nullptr || RefitStarRow(refitId, 1) == nullptr) return {Refusal(TextDefine::LabelId21180317)};
  if (role.shenJi.refitStars.contains(refitId)) return {Refusal(TextDefine::LabelId21180293)};
  // The items are taken only after the test for an existing entry, so asking again for an active
  // refit costs nothing.
  if (!TakeItems(role, row->ActiveItemID, row->ActiveItemCnt)) return ShortOfItem(row->ActiveItemID);
  role.shenJi.refitStars[refitId] = 1;
  return {};
}

// A refit is worn by one ShenJi at a time: wearing it moves it from the one that wore it.
int32_t WearRefit(StoredRole& role, uint32_t id, uint32_t refitId) {
  if (const int32_t closed = CheckOpen(role)) return closed;
  StoredShenJi* piece = Piece(role, id);
  if (piece == nullptr || !role.shenJi.refitStars.contains(refitId)) return Refusal(TextDefine::LabelId21180317);
  // Refusing the refit it already wears also means that a wearer found below is a different
  // ShenJi, so clearing that one never undoes this change.
  if (piece->refit == refitId) return Refusal(TextDefine::LabelId21180293);
  // The id comes from an entry of the same map, so the index adds nothing and the piece pointer
  // stays valid. The refit that this ShenJi wore before is simply overwritten: it stays activated
  // with its stars, worn by none.
  if (const uint32_t other = WornBy(role, refitId)) role.shenJi.pieces[other].refit = 0;
  piece->refit = refitId;
  return 0;
}

// Only the link is cleared. The refit keeps its entry and stars in refitStars, so it can be worn
// again without paying.
int32_t UnwearRefit(StoredRole& role, uint32_t id) {
  if (const int32_t closed = CheckOpen(role)) return closed;
  StoredShenJi* piece = Piece(role, id);
  if (piece == nullptr || piece->refit == 0) return Refusal(TextDefine::LabelId21180317);
  piece->refit = 0;
  return 0;
}

// Either material of the star pays for the next one: the first slot whose count the bag covers.
int32_t RefitStarUp(StoredRole& role, uint32_t refitId) {
  if (const int32_t closed = CheckOpen(role)) return closed;
  auto found = role.shenJi.refitStars.find(refitId);
  if (found == role.shenJi.refitStars.end()) return Refusal(TextDefine::LabelId21180317);
  const ResDef::ShenJiRefitUpStarConfig* row = RefitStarRow(refitId, found->second);
  if (row == nullptr || RefitStarRow(refitId, found->second + 1) == nullptr)
    return Refusal(TextDefine::ID_TIPS_FASHION_STAR_MAX);
  for (size_t slot = 0; slot < row->CostItemID.size(); ++slot) {
    const uint32_t item = row->CostItemID[slot];
    // An empty slot is passed over, and so is one the bag cannot cover. If the star costs 3 of one
    // item or 5 of another and the bag holds 2 and 6, the first slot fails and the second pays 5.
    if (item == 0 || !TakeItems(role, item, row->CostItemCnt[slot])) continue;
    ++found->second;
    return 0;
  }
  return Refusal(TextDefine::ID_TIPS_FASHION_NO_ITEM_UP_STAR);
}

int32_t FetterUp(StoredRole& role, uint32_t fetterId) {
  if (const int32_t closed = CheckOpen(role)) return closed;
  // Here the row of the level to be reached is read, not the current one: a fetter without an
  // entry looks for level 1. An unknown fetter finds no row either and gets the same refusal as
  // one at its last level.
  const ResDef::ShenJiFetterConfig* next = FetterRow(fetterId, LevelOf(role.shenJi.fetterLevels, fetterId) + 1);
  if (next == nullptr) return Refusal(TextDefine::ID_TIPS_SUMMON_MAX_LEVEL);
  for (const auto& need : next->NeedUpLvInfo) {
    // Every named refit must have at least the star asked for, worn or not, and one not activated
    // counts as star 0. Nothing is consumed, which is why the handler passes false for paid.
    if (need.RefitID != 0 && LevelOf(role.shenJi.refitStars, need.RefitID) < need.RefitStar)
      return Refusal(TextDefine::LabelId21180317);
  }
  ++role.shenJi.fetterLevels[fetterId];
  return 0;
}

// Refits add their stars whether or not a ShenJi wears them, so wearing and taking off leave this
// value unchanged.
uint32_t FightValue(const StoredRole& role, const std::vector<std::pair<uint32_t, StoredShenJi>>& unlocked) {
  uint32_t value = 0;
  for (const auto& [id, piece] : unlocked) value += piece.level * kFightPerLevel + piece.stage * kFightPerStage;
  for (const auto& [id, star] : role.shenJi.refitStars) value += star * kFightPerRefitStar;
  for (const auto& [id, level] : role.shenJi.fetterLevels) value += level * kFightPerFetterLevel;
  return value;
}

template <class Res, class Change>
void OnChange(GameContext& context, Change change, bool paid) {
  // The change may return a plain code or a ProtoResult, so the functions that name a shortage and
  // those that only refuse share this path.
  ChangeAndPush<Res>(context, change, [](GameContext& c, const StoredRole& role) { PushShenJi(c, role); }, paid);
}

}  // namespace

uint32_t ShenJiFight(const StoredRole& role) { return FightValue(role, Unlocked(role)); }

net::CSNotifyShenJiData ShenJiData(const StoredRole& role) {
  // The list is built once and used for both the fight value and the entries, so the two agree
  // about which ShenJi count.
  const auto unlocked = Unlocked(role);
  net::CSNotifyShenJiData data{.FightVal = FightValue(role, unlocked)};
  for (const auto& [id, piece] : unlocked) {
    data.ShenJiList.push_back({.ShenJiID = id, .Level = piece.level, .StarLevel = piece.stage, .RefitID = piece.refit});
  }
  for (const auto& [id, star] : role.shenJi.refitStars) {
    // The field is one byte, so a larger star is held at 255; a plain cast would turn 256 into 0.
    data.RefitList.push_back({.RefitID = id,
                              .StarLevel = static_cast<uint8_t>(std::min<uint32_t>(star, 0xFF)),
                              .IsWear = static_cast<uint8_t>(WornBy(role, id) != 0 ? 1 : 0)});
  }
  for (const auto& [id, level] : role.shenJi.fetterLevels) {
    data.FetterList.push_back({.FetterID = id, .Level = static_cast<uint8_t>(std::min<uint32_t>(level, 0xFF))});
  }
  return data;
}

void PushShenJi(GameContext& context, const StoredRole& role) { context.Push(ShenJiData(role)); }

// The ShenJi a battle carries, as the start-level answer gives them: what the summon order spawns, and what the
// re-run of the report then sees.
net::CSLevelShenJiData BattleShenJi(const StoredRole& role) {
  net::CSLevelShenJiData data;
  for (const auto& [id, piece] : Unlocked(role)) {
    // The refit's star is kept per refit, not per ShenJi, so it is looked up through the worn id
    // and follows the refit when it moves.
    const uint32_t refitStar = LevelOf(role.shenJi.refitStars, piece.refit);
    data.ShenJiList.push_back({.ShenJiID = id,
                               .Level = piece.level,
                               .StarLevel = piece.stage,
                               .RefitID = piece.refit,
                               .RefitStarLevel = static_cast<uint8_t>(refitStar & 0xFF)});
  }
  return data;
}

void AddShenJiHandlers(GameService& service) {
  service.Handle(net::CSShenJiUpLvReq::kCmd, [](GameContext& c) {
    const uint32_t id = RequestBody<net::CSShenJiUpLvReq>(c).ShenJiID;
    OnChange<net::CSShenJiUpLvRes>(c, [&](StoredRole& role) { return LevelUp(role, id); }, true);
  });
  service.Handle(net::CSShenJiUpStarReq::kCmd, [](GameContext& c) {
    const uint32_t id = RequestBody<net::CSShenJiUpStarReq>(c).ShenJiID;
    OnChange<net::CSShenJiUpStarRes>(c, [&](StoredRole& role) { return StageUp(role, id); }, true);
  });
  service.Handle(net::CSShenJiActiveRefitReq::kCmd, [](GameContext& c) {
    const uint32_t id = RequestBody<net::CSShenJiActiveRefitReq>(c).RefitID;
    OnChange<net::CSShenJiActiveRefitRes>(c, [&](StoredRole& role) { return ActivateRefit(role, id); }, true);
  });
  service.Handle(net::CSShenJiWearRefitReq::kCmd, [](GameContext& c) {
    const net::CSShenJiWearRefitReq req = RequestBody<net::CSShenJiWearRefitReq>(c);
    // False because wearing takes nothing from the bag or the gold; the same holds for taking off
    // and for raising a fetter, while the four other changes pass true.
    OnChange<net::CSShenJiWearRefitRes>(
        c, [&](StoredRole& role) { return WearRefit(role, req.ShenJiID, req.RefitID); }, false);
  });
  service.Handle(net::CSShenJiUnwearRefitReq::kCmd, [](GameContext& c) {
    const uint32_t id = RequestBody<net::CSShenJiUnwearRefitReq>(c).ShenJiID;
    OnChange<net::CSShenJiUnwearRefitRes>(c, [&](StoredRole& role) { return UnwearRefit(role, id); }, false);
  });
  service.Handle(net::CSShenJiRefitUpStarReq::kCmd, [](GameContext& c) {
    const uint32_t id = RequestBody<net::CSShenJiRefitUpStarReq>(c).RefitID;
    OnChange<net::CSShenJiRefitUpStarRes>(c, [&](StoredRole& role) { return RefitStarUp(role, id); }, true);
  });
  service.Handle(net::CSShenJiFetterUpLvReq::kCmd, [](GameContext& c) {
    const uint32_t id = RequestBody<net::CSShenJiFetterUpLvReq>(c).FetterID;
    OnChange<net::CSShenJiFetterUpLvRes>(c, [&](StoredRole& role) { return FetterUp(role, id); }, false);
  });
}

}  // namespace devserver
