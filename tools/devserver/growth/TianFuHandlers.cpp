// Talents: collecting QiYuan pieces on the two tracks, wearing and taking off QiYuan and QiHun pieces, levelling
// them with true qi and refining them back into it. Each request is checked against the role and the client's
// talent tables; a success replies, then pushes the changed pieces, positions, true-qi amounts and bag.

#include <algorithm>
#include <cmath>
#include <set>

#include "GameProto/net/Talent.h"
#include "GameProto/res/PlayerLevel.h"
#include "GameProto/res/Wing.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/rules/CultivationRules.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// Applies the talent requests to role.cultivation and tells the client only about the differences.
// AddTianFuHandlers binds each command to a rule such as Collect, WearQiYuan or Refine, and
// OnTalentChange copies the cultivation before the rule runs, so that PushTalentChanges can
// compare the two states. QiYuan and QiHun pieces lie in separate lists with separate true-qi
// amounts but share one range of positions, where 0 means that the piece is in the bag. Pieces are
// followed by gid, which has to stay unique within a list for both the lookups and the comparison.
// PushTalents sends the full state instead of the differences.
constexpr uint32_t kQiHunPos = 1;
// QiYuan pieces may take positions 2 to 13, twelve in all; position 1 belongs to the QiHun piece.
constexpr uint32_t kFirstQiYuanPos = 2;
constexpr uint32_t kLastQiYuanPos = 13;
// Counts the QiYuan list only, worn pieces included.
constexpr size_t kMaxTalentPieces = 256;
constexpr size_t kMaxRefine = 64;
// The track numbers are matched against CollectType in the collect table.
constexpr uint32_t kNormalTrack = 1;
constexpr uint32_t kGoldTrack = 2;
// The normal track walks positions 1 to 5, and the gold track goes back and forth between 6 and 7.
constexpr uint32_t kNormalMarks = 5;
constexpr uint32_t kGoldMarks[] = {6, 7};
// Bounds the column index into CostValList; the last valid column, counted from 1, is 20.
constexpr size_t kCostColumns = 20;

const ResDef::QiYuanConfig* QiYuanRow(uint32_t id) {
  return FindRow<ResDef::QiYuanConfig>([&](const auto& r) { return r.QiYuanID == id; });
}
const ResDef::QiHunConfig* QiHunRow(uint32_t id) {
  return FindRow<ResDef::QiHunConfig>([&](const auto& r) { return r.QiHunID == id; });
}
const ResDef::QiYuanQiHunLvUpConfig* CostRow(uint32_t level) {
  return FindRow<ResDef::QiYuanQiHunLvUpConfig>([&](const auto& r) { return r.Level == level; });
}
const ResDef::QiYuanCollectConfig* CollectRow(uint32_t pos, uint32_t track) {
  return FindRow<ResDef::QiYuanCollectConfig>(
      [&](const auto& r) { return r.QiYuanPos == pos && r.CollectType == track; });
}

// What a piece's kind row says of levels, costs and refining.
struct PieceRules {
  // RulesOf fills these fields by position, so a change in their order has to be made there too.
  uint32_t maxLevel = 0;
  // Counted from 1, as CumulativeCost expects.
  uint32_t column = 1;
  // The share of a piece's cumulative cost that refining gives back.
  float backRate = 1;
  uint32_t quality = 1;
  uint32_t qiYuanType = 0;
};

// Brings both kinds of piece to one form, so levelling and refining need no separate code for
// each. The result is empty when the table does not know the piece's id. For a QiHun piece the
// last two fields are 0, as its row is not asked for them.
std::optional<PieceRules> RulesOf(const StoredTalent& piece, bool qiHun) {
  if (qiHun) {
    const ResDef::QiHunConfig* row = QiHunRow(piece.id);
    if (row == nullptr) return std::nullopt;
    return PieceRules{row->MaxLevel, row->UpLvCostValIdx, row->TiLianBackRate, 0, 0};
  }
  const ResDef::QiYuanConfig* row = QiYuanRow(piece.id);
  if (row == nullptr) return std::nullopt;
  return PieceRules{row->MaxLevel, row->UpLvCostValIdx, row->TiLianBackRate, row->Quality, row->QiYuanType};
}

// The cumulative cost of reaching the level on the column (counted from 1); 0 without a row or column.
uint32_t CumulativeCost(uint32_t level, uint32_t column) {
  const ResDef::QiYuanQiHunLvUpConfig* row = CostRow(level);
  // Column 0 has to be caught here, since column - 1 would wrap around to a huge index.
  if (row == nullptr || column == 0 || column > kCostColumns) return 0;
  return row->CostValList[column - 1];
}

// The pointer leads into the list and is lost once a piece is added or erased.
StoredTalent* Find(std::vector<StoredTalent>& list, uint32_t gid) {
  auto found = std::find_if(list.begin(), list.end(), [&](const StoredTalent& t) { return t.gid == gid; });
  return found == list.end() ? nullptr : &*found;
}

// A position without a row in the table stays shut at every role level.
bool PosOpen(const StoredRole& role, uint32_t pos) {
  const auto* row = FindRow<ResDef::TianFuOpenConfig>([&](const auto& r) { return r.TianFuPos == pos; });
  return row != nullptr && role.level >= row->OpenLevel;
}

// Both lists are searched because the two kinds share the position numbers. Position 0 would match
// any piece in the bag, so callers check the position's range first.
bool PosTaken(const StoredCultivation& c, uint32_t pos) {
  const auto at = [pos](const StoredTalent& t) { return t.pos == pos; };
  return std::any_of(c.qiYuans.begin(), c.qiYuans.end(), at) || std::any_of(c.qiHuns.begin(), c.qiHuns.end(), at);
}

// Counts the worn pieces of a type. The type is not stored with the piece but read from its table
// row, and a piece without a row is not counted.
size_t WornOfType(const StoredCultivation& c, uint32_t qiYuanType) {
  return static_cast<size_t>(std::count_if(c.qiYuans.begin(), c.qiYuans.end(), [&](const StoredTalent& t) {
    const ResDef::QiYuanConfig* row = QiYuanRow(t.id);
    return t.pos != 0 && row != nullptr && row->QiYuanType == qiYuanType;
  }));
}

int32_t WearQiYuan(StoredRole& role, uint32_t gid, uint32_t pos) {
  StoredCultivation& c = role.cultivation;
  StoredTalent* piece = Find(c.qiYuans, gid);
  // A piece that is already worn is refused, so moving it means taking it off first.
  if (piece == nullptr || piece->pos != 0) return Refusal(TextDefine::ID_TIPS_FASHION_NO_ITEM_UP_STAR);
  if (pos < kFirstQiYuanPos || pos > kLastQiYuanPos || !PosOpen(role, pos)) {
    return Refusal(TextDefine::ID_LABEL_TIANFU_LV_NOT_ENOUGH);
  }
  if (PosTaken(c, pos)) return Refusal(TextDefine::ID_LABEL_TIANFU_MAX_POS);
  const ResDef::QiYuanConfig* row = QiYuanRow(piece->id);
  // A missing piece row leaves type null as well, and the test below then stops before it reads
  // through row.
  const auto* type = row == nullptr ? nullptr : FindRow<ResDef::QiYuanTypeConfig>([&](const auto& r) {
    return r.QiYuanType == row->QiYuanType;
  });
  // The piece itself is still at position 0 and so is not in the count. With a MaxEquipCnt of 2, a
  // second piece of the type is accepted and a third refused.
  if (type == nullptr || WornOfType(c, row->QiYuanType) >= type->MaxEquipCnt) {
    return Refusal(TextDefine::ID_LABEL_TIANFU_MAX_NUM);
  }
  piece->pos = pos;
  return 0;
}

// The position arrives signed and is compared as such, so a negative number cannot pass for the
// one QiHun position.
int32_t WearQiHun(StoredRole& role, uint32_t gid, int32_t pos) {
  StoredCultivation& c = role.cultivation;
  StoredTalent* piece = Find(c.qiHuns, gid);
  if (piece == nullptr || piece->pos != 0) return Refusal(TextDefine::ID_TIPS_FASHION_NO_ITEM_UP_STAR);
  if (pos != static_cast<int32_t>(kQiHunPos) || !PosOpen(role, kQiHunPos)) {
    return Refusal(TextDefine::ID_LABEL_TIANFU_LV_NOT_ENOUGH);
  }
  if (PosTaken(c, kQiHunPos)) return Refusal(TextDefine::ID_LABEL_TIANFU_MAX_POS);
  piece->pos = kQiHunPos;
  return 0;
}

// Returns a worn piece to the bag by setting its position to 0. When a position is given it must
// be the one the piece is worn at; without one, any worn position will do.
int32_t TakeOffTalent(std::vector<StoredTalent>& list, uint32_t gid, std::optional<uint32_t> pos) {
  StoredTalent* piece = Find(list, gid);
  if (piece == nullptr || piece->pos == 0 || (pos && *pos != piece->pos)) {
    return Refusal(TextDefine::ID_TIPS_FASHION_NO_ITEM_UP_STAR);
  }
  piece->pos = 0;
  return 0;
}

// Raises the piece by `times` levels, each paid from the kind's true qi; all or nothing.
int32_t LevelUpTalent(StoredRole& role, bool qiHun, uint32_t gid, uint32_t times) {
  StoredCultivation& c = role.cultivation;
  StoredTalent* piece = Find(qiHun ? c.qiHuns : c.qiYuans, gid);
  if (piece == nullptr) return Refusal(TextDefine::ID_TIPS_FASHION_NO_ITEM_UP_STAR);
  const std::optional<PieceRules> rules = RulesOf(*piece, qiHun);
  // Limiting times to the highest level bounds the loop below, and it keeps a huge number from
  // wrapping piece->level + times.
  if (!rules || times == 0 || times > rules->maxLevel) return Refusal(TextDefine::ID_LABEL_TIANFU_MAX_LIMIT_LV);
  uint64_t cost = 0;
  // The whole climb is priced before anything is paid. If the table's cumulative costs are 100,
  // 150 and 220 for levels 3, 4 and 5, raising a piece from 3 by 2 costs 50 + 70 = 120.
  for (uint32_t level = piece->level; level < piece->level + times; ++level) {
    if (level >= rules->maxLevel || CostRow(level + 1) == nullptr)
      return Refusal(TextDefine::ID_LABEL_TIANFU_MAX_LIMIT_LV);
    // A piece may reach the role's level but not pass it: with a role at level 4, the step from 3
    // to 4 is allowed and the step from 4 to 5 is refused.
    if (level >= role.level) return Refusal(TextDefine::ID_LABEL_TIANFU_MAX_LV);
    const uint32_t next = CumulativeCost(level + 1, rules->column);
    const uint32_t cur = CumulativeCost(level, rules->column);
    // The costs are unsigned, so a column that falls from one level to the next counts as free
    // instead of wrapping.
    cost += next > cur ? next - cur : 0;
  }
  uint32_t& zhenQi = qiHun ? c.qiHunZhenQi : c.qiYuanZhenQi;
  if (cost > zhenQi) return Refusal(TextDefine::ID_TIPS_FASHION_NO_ITEM_UP_STAR);
  // The cast loses nothing, because the cost was just found to be no larger than a 32-bit amount.
  zhenQi -= static_cast<uint32_t>(cost);
  piece->level += times;
  return 0;
}

// Returns a share of the cumulative cost at the piece's level, rounded down: a rate of 0.5 on a
// cost of 101 gives 50. A rate of zero or below gives 0.
uint32_t RefineReturn(const StoredTalent& piece, const PieceRules& rules) {
  const double back = std::floor(static_cast<double>(rules.backRate) * CumulativeCost(piece.level, rules.column));
  return back > 0 ? static_cast<uint32_t>(back) : 0;
}

// Refines bag pieces into the kind's true qi; every id must be a distinct bag piece of the role.
int32_t Refine(StoredRole& role, bool qiHun, const std::vector<uint32_t>& gids) {
  StoredCultivation& c = role.cultivation;
  std::vector<StoredTalent>& list = qiHun ? c.qiHuns : c.qiYuans;
  if (gids.empty() || gids.size() > kMaxRefine) return Refusal(TextDefine::ID_LABEL_TIANFU_SELECT_QIYUAN);
  // A repeated gid would be paid for twice in the loop below while its piece is erased only once.
  if (std::set<uint32_t>(gids.begin(), gids.end()).size() != gids.size()) {
    return Refusal(TextDefine::ID_TIPS_FASHION_NO_ITEM_UP_STAR);
  }
  uint64_t back = 0;
  // This pass only checks and adds up. One missing or worn piece refuses the whole request before
  // the list or the true qi has changed.
  for (uint32_t gid : gids) {
    const StoredTalent* piece = Find(list, gid);
    if (piece == nullptr || piece->pos != 0) return Refusal(TextDefine::ID_TIPS_FASHION_NO_ITEM_UP_STAR);
    const std::optional<PieceRules> rules = RulesOf(*piece, qiHun);
    // A piece whose id has no table row adds nothing to the return, yet it is still removed below.
    if (rules) back += RefineReturn(*piece, *rules);
  }
  // The pieces are erased together after the loop, since erasing inside it would make the pointers
  // from Find invalid.
  std::erase_if(list, [&](const StoredTalent& t) { return std::find(gids.begin(), gids.end(), t.gid) != gids.end(); });
  uint32_t& zhenQi = qiHun ? c.qiHunZhenQi : c.qiYuanZhenQi;
  // The sum is made in 64 bits and held at the 32-bit maximum, so a large return cannot wrap the
  // amount to a small one.
  zhenQi = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{zhenQi} + back, UINT32_MAX));
  return 0;
}

// The piece a collect yields: the normal track draws from the common pieces, the gold track from the rare ones,
// in turn by the number of collects made.
const ResDef::QiYuanConfig* DrawPiece(StoredCultivation& c, bool gold) {
  std::vector<const ResDef::QiYuanConfig*> pool;
  for (const auto& row : ClientTable<ResDef::QiYuanConfig>()) {
    // Quality 4 is the border: pieces of 4 and above go to the gold pool, the rest to the normal
    // one.
    if ((row.Quality >= 4) == gold) pool.push_back(&row);
  }
  if (pool.empty()) return nullptr;
  // One counter serves both tracks, so a collect on one also moves the turn of the other. With 7
  // collects made and a pool of 3, the piece at index 1 is drawn and the counter becomes 8.
  return pool[c.talentCollects++ % pool.size()];
}

// Makes one collect on the track the request names: it pays, draws a piece, adds true qi and moves
// the track's position. The table row for the current position sets the price.
int32_t Collect(StoredRole& role, const net::CSQiYuanCollectReq& req) {
  StoredCultivation& c = role.cultivation;
  // The limit is tested before anything is paid, and it holds even when the drawn piece would not
  // be kept.
  if (c.qiYuans.size() >= kMaxTalentPieces) return Refusal(TextDefine::ID_LABEL_EQUIP_BAG_FULL);
  const bool gold = req.IsBindDiamond != 0;
  const uint32_t pos = gold ? c.bDiamondQiYuanPos : c.qiYuanPos;
  const ResDef::QiYuanCollectConfig* row = CollectRow(pos, gold ? kGoldTrack : kNormalTrack);
  if (row == nullptr) return Refusal(TextDefine::ID_TIPS_FASHION_NO_ITEM_UP_STAR);
  const bool hasItems = ItemCount(role, row->NeedItemID) >= row->NeedItemCnt;
  // The gold track pays with either items or money. Items go first if the role has enough of them,
  // and the row's money price is charged only when it does not.
  if (gold && !hasItems) {
    if (!PayMoney(role, row->NeedMoneyType, row->NeedMoneyCnt))
      return Refusal(TextDefine::ID_TIPS_FASHION_NO_ITEM_UP_STAR);
  } else if (!hasItems || (!gold && Wallet(role, row->NeedMoneyType) == nullptr && row->NeedMoneyCnt > 0)) {
    return Refusal(TextDefine::ID_TIPS_FASHION_NO_ITEM_UP_STAR);
  } else {
    // The normal track pays both prices. Money goes first because it can still be refused, whereas
    // the items were already counted.
    if (!gold && !PayMoney(role, row->NeedMoneyType, row->NeedMoneyCnt)) {
      return Refusal(TextDefine::ID_TIPS_FASHION_NO_ITEM_UP_STAR);
    }
    TakeItems(role, row->NeedItemID, row->NeedItemCnt);
  }
  const ResDef::QiYuanConfig* drawn = DrawPiece(c, gold);
  if (drawn == nullptr) return Refusal(TextDefine::ID_TIPS_FASHION_NO_ITEM_UP_STAR);
  // With the option on, a drawn piece at or below the chosen quality is not put into the list.
  const bool autoRefine = req.AutoTiLian != 0 && drawn->Quality <= req.AutoTiLianQuality;
  // A new piece starts at level 1, in the bag and without added attributes. The gid counter moves
  // on with each piece stored, so gids are not reused.
  if (!autoRefine) c.qiYuans.push_back({c.nextTalentGid++, drawn->QiYuanID, 1, 0, {}});
  // Every collect also condenses true qi: more further along the track and on the gold track.
  c.qiYuanZhenQi += gold ? 50 : 10 * pos;
  if (gold) {
    // Position 6 leads to 7, and any other value leads to 6.
    c.bDiamondQiYuanPos = c.bDiamondQiYuanPos == kGoldMarks[0] ? kGoldMarks[1] : kGoldMarks[0];
  } else {
    // Steps through 1 to 5 and around again: 4 % 5 + 1 is 5, and 5 % 5 + 1 is 1.
    c.qiYuanPos = c.qiYuanPos % kNormalMarks + 1;
  }
  return 0;
}

// The position is narrowed to 8 bits, which is enough for the highest position, 13.
net::CSQiYuanEntry QiYuanEntry(const StoredTalent& t) {
  return {.QiYuanID = t.id, .QiYuanGID = t.gid, .Level = t.level, .EquipPos = static_cast<uint8_t>(t.pos)};
}

net::CSQiHunEntry QiHunEntry(const StoredTalent& t) {
  net::CSQiHunEntry entry{.QiHunID = t.id,
                          .QiHunGID = t.gid,
                          .Level = static_cast<int32_t>(t.level),
                          .EquipPos = static_cast<int32_t>(t.pos)};
  // The added attributes exist only in the QiHun entry; the QiYuan entry has no place for them.
  for (const StoredTalentAdd& a : t.adds) {
    entry.AddQiYuanAttrList.push_back({.QiYuanType = a.qiYuanType, .AddAttrRate = a.rate, .Quality = a.quality});
  }
  return entry;
}

void PushZhenQi(GameContext& context, const StoredRole& role) {
  context.Push(net::CSNotifyQiYuanZhenQi{.QiYuanZhenQi = role.cultivation.qiYuanZhenQi});
  context.Push(net::CSNotifyQiHunZhenQi{.QiHunZhenQi = role.cultivation.qiHunZhenQi});
}

template <class Entry, class Make>
void ChangedEntries(const std::vector<StoredTalent>& before, const std::vector<StoredTalent>& after,
                    std::vector<Entry>& changed, std::vector<uint32_t>& deleted, Make make) {
  for (const StoredTalent& t : after) {
    auto old = std::find_if(before.begin(), before.end(), [&](const StoredTalent& b) { return b.gid == t.gid; });
    // Only level, position and id are compared. A field that a rule starts to change must be added
    // here, or the client will not hear of the change.
    if (old == before.end() || old->level != t.level || old->pos != t.pos || old->id != t.id) {
      changed.push_back(make(t));
    }
  }
  // The second pass finds the pieces that are gone. If gids 1 and 2 become 2 and 3, with 2 one
  // level higher, then 2 and 3 are listed as changed and 1 as deleted.
  for (const StoredTalent& b : before) {
    if (std::none_of(after.begin(), after.end(), [&](const StoredTalent& t) { return t.gid == b.gid; })) {
      deleted.push_back(b.gid);
    }
  }
}

// Only what the change touched: a piece that arrives in the bag unworn is a newly gained one to the client.
void PushTalentChanges(GameContext& context, const StoredCultivation& before, const StoredCultivation& after) {
  if (before.qiYuanPos != after.qiYuanPos || before.bDiamondQiYuanPos != after.bDiamondQiYuanPos) {
    context.Push(net::CSNotifyQiYuanCollectData{.CurQiYuanPos = static_cast<uint8_t>(after.qiYuanPos),
                                                .CurBDiamondQiYuanPos = static_cast<uint8_t>(after.bDiamondQiYuanPos)});
  }
  // Total 0 marks a partial list, in contrast to the full one PushTalents sends with 1. It is
  // pushed only if a piece changed or went away.
  net::CSNotifyQiYuanData qiYuans{.Total = 0};
  ChangedEntries(before.qiYuans, after.qiYuans, qiYuans.QiYuanList, qiYuans.DelQiYuanList, QiYuanEntry);
  if (!qiYuans.QiYuanList.empty() || !qiYuans.DelQiYuanList.empty()) context.Push(std::move(qiYuans));
  net::CSNotifyQiHunData qiHuns{.Total = 0};
  ChangedEntries(before.qiHuns, after.qiHuns, qiHuns.QiHunList, qiHuns.DelQiHunList, QiHunEntry);
  if (!qiHuns.QiHunList.empty() || !qiHuns.DelQiHunList.empty()) context.Push(std::move(qiHuns));
  if (before.qiYuanZhenQi != after.qiYuanZhenQi) {
    context.Push(net::CSNotifyQiYuanZhenQi{.QiYuanZhenQi = after.qiYuanZhenQi});
  }
  if (before.qiHunZhenQi != after.qiHunZhenQi) context.Push(net::CSNotifyQiHunZhenQi{.QiHunZhenQi = after.qiHunZhenQi});
}

template <class Res, class Change>
void OnTalentChange(GameContext& context, Change change, bool bag) {
  // Both callbacks below hold this copy by reference, so they must run before this function
  // returns.
  StoredCultivation before;
  ChangeAndPush<Res>(
      context,
      [&](StoredRole& role) {
        // The copy has to be taken before the change, which works on the role in place; afterwards
        // there would be no difference to find.
        before = role.cultivation;
        return change(role);
      },
      [&](GameContext& c, const StoredRole& role) { PushTalentChanges(c, before, role.cultivation); }, bag);
}

}  // namespace

// The client's full QiYuan push resets its collect positions too, so the positions follow the pieces.
void PushTalents(GameContext& context, const StoredRole& role) {
  const StoredCultivation& c = role.cultivation;
  PushZhenQi(context, role);
  // Total 1 marks the full list, which is sent even when it is empty.
  net::CSNotifyQiYuanData qiYuans{.Total = 1};
  for (const StoredTalent& t : c.qiYuans) qiYuans.QiYuanList.push_back(QiYuanEntry(t));
  context.Push(std::move(qiYuans));
  net::CSNotifyQiHunData qiHuns{.Total = 1};
  for (const StoredTalent& t : c.qiHuns) qiHuns.QiHunList.push_back(QiHunEntry(t));
  context.Push(std::move(qiHuns));
  // Must stay behind the full QiYuan push, which would otherwise reset these positions on the
  // client.
  context.Push(net::CSNotifyQiYuanCollectData{.CurQiYuanPos = static_cast<uint8_t>(c.qiYuanPos),
                                              .CurBDiamondQiYuanPos = static_cast<uint8_t>(c.bDiamondQiYuanPos)});
}

// Registers one handler per command. The last argument of OnTalentChange asks for the bag push,
// and only Collect sets it, being the one rule here that spends items or money; the others work on
// pieces and true qi alone.
void AddTianFuHandlers(GameService& service) {
  service.Handle(net::CSQiYuanCollectReq::kCmd, [](GameContext& c) {
    const auto req = RequestBody<net::CSQiYuanCollectReq>(c);
    OnTalentChange<net::CSQiYuanCollectRes>(c, [&](StoredRole& role) { return Collect(role, req); }, true);
  });
  service.Handle(net::CSWearQiYuanReq::kCmd, [](GameContext& c) {
    const auto req = RequestBody<net::CSWearQiYuanReq>(c);
    OnTalentChange<net::CSWearQiYuanRes>(
        c, [&](StoredRole& role) { return WearQiYuan(role, req.QiYuanGID, req.EquipPos); }, false);
  });
  service.Handle(net::CSUnWearQiYuanReq::kCmd, [](GameContext& c) {
    const auto req = RequestBody<net::CSUnWearQiYuanReq>(c);
    // No position is passed for a QiYuan piece, so it comes off wherever it is worn.
    OnTalentChange<net::CSUnWearQiYuanRes>(
        c, [&](StoredRole& role) { return TakeOffTalent(role.cultivation.qiYuans, req.QiYuanGID, std::nullopt); },
        false);
  });
  service.Handle(net::CSWearQiHunReq::kCmd, [](GameContext& c) {
    const auto req = RequestBody<net::CSWearQiHunReq>(c);
    OnTalentChange<net::CSWearQiHunRes>(
        c, [&](StoredRole& role) { return WearQiHun(role, req.QiHunGID, req.EquipPos); }, false);
  });
  service.Handle(net::CSUnWearQiHunReq::kCmd, [](GameContext& c) {
    const auto req = RequestBody<net::CSUnWearQiHunReq>(c);
    // A negative position becomes 0, which matches no worn piece, so TakeOffTalent refuses it.
    const std::optional<uint32_t> pos = static_cast<uint32_t>(std::max(req.EquipPos, 0));
    OnTalentChange<net::CSUnWearQiHunRes>(
        c, [&](StoredRole& role) { return TakeOffTalent(role.cultivation.qiHuns, req.QiHunGID, pos); }, false);
  });
  service.Handle(net::CSQiYuanUpLevelReq::kCmd, [](GameContext& c) {
    const auto req = RequestBody<net::CSQiYuanUpLevelReq>(c);
    // The flag picks the list, the table and the true qi together: false for QiYuan here, true for
    // QiHun in the next handler.
    OnTalentChange<net::CSQiYuanUpLevelRes>(
        c, [&](StoredRole& role) { return LevelUpTalent(role, false, req.QiYuanGID, req.Times); }, false);
  });
  service.Handle(net::CSUpLevelQiHunReq::kCmd, [](GameContext& c) {
    const auto req = RequestBody<net::CSUpLevelQiHunReq>(c);
    OnTalentChange<net::CSUpLevelQiHunRes>(
        c, [&](StoredRole& role) { return LevelUpTalent(role, true, req.QiHunGID, req.Times); }, false);
  });
  service.Handle(net::CSQiYuanTiLianReq::kCmd, [](GameContext& c) {
    const auto req = RequestBody<net::CSQiYuanTiLianReq>(c);
    OnTalentChange<net::CSQiYuanTiLianRes>(
        c, [&](StoredRole& role) { return Refine(role, false, req.QiYuanGIDList); }, false);
  });
  service.Handle(net::CSQiHunTiLianReq::kCmd, [](GameContext& c) {
    const auto req = RequestBody<net::CSQiHunTiLianReq>(c);
    OnTalentChange<net::CSQiHunTiLianRes>(
        c, [&](StoredRole& role) { return Refine(role, true, req.QiHunGIDList); }, false);
  });
}

}  // namespace devserver
