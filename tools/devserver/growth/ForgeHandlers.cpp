// The forge: reforging for weapon souls, re-rolling the extra attributes and the player's decision on them,
// star-up with its materials and wish value, putting gems into holes and taking them out, and compounding bag
// items. Each request checks that the role owns the piece and what it spends; a refusal changes nothing, and a
// success pushes the changed role, whose fight value follows from the worn pieces.

#include <algorithm>

#include "GameProto/net/Bag.h"
#include "GameProto/net/Equip.h"
#include "GameProto/res/Shop.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/RoleDraws.h"
#include "devserver/rules/Shortage.h"

namespace devserver {

namespace {

using namespace equip;
using ResDef::TextDefine;

constexpr int32_t Refusal(TextDefine text) { return static_cast<int32_t>(text); }

constexpr int32_t kErrTopQuality = Refusal(TextDefine::ID_LABEL_EQUIP_REFORE_MAX);
constexpr int32_t kErrQiHun = Refusal(TextDefine::ID_LABEL_EQUIP_QIHUN_NOT_ENOUGH_REFORGE);
constexpr int32_t kErrStone = Refusal(TextDefine::ID_LABEL_EQUIP_NO_STONE);  // no such gem, or not for that hole
constexpr int32_t kErrHole = Refusal(TextDefine::ID_LABEL_EQUIP_NOT_INLAY);  // the hole is missing or closed
constexpr int32_t kErrXiLian = Refusal(TextDefine::ID_LABEL_EQUIP_CAN_NOT_XILIAN);
constexpr int32_t kErrLowQuality = Refusal(TextDefine::ID_LABEL_EQUIP_QUALITY_NOT_ENOUGH_XILIAN);
constexpr int32_t kErrTopStar = Refusal(TextDefine::ID_LABEL_EQUIP_MAX_UPSTAR);
constexpr int32_t kErrMaterial = Refusal(TextDefine::ID_LABEL_EQUIP_CHOOSE_UPSTAR_MATERIAL);
// A synthesis of an item no recipe takes, or of no items: there is nothing to name.
constexpr int32_t kErrNoRecipe = Refusal(TextDefine::ID_TIPS_HORSE_NOT_ENOUGH_ITEM);
constexpr int32_t kErrLevel = Refusal(TextDefine::ID_LABEL_TIANFU_LV_NOT_ENOUGH);
constexpr int32_t kTopPrefix = 4;
constexpr int32_t kTopQuality = 6;
constexpr int32_t kMinXiLianQuality = 2;
constexpr int32_t kStoneTypeCommon = 4;
constexpr size_t kHoles = 6;
constexpr uint32_t kRateScale = 10000;
constexpr int32_t kMaxAutoSteps = 100;

// Forge draws come from the role's own counter, so that a stored role re-runs the same draws.
uint32_t Draw(StoredRole& role, uint32_t bound) {
  return RoleDrawBelow(role.roleId, DrawStream::Forge, role.forgeRolls++, bound);
}

const ResDef::EquipReforgeConfig* ReforgeRow(const ResDef::EquipConfig& row, const StoredEquip& piece) {
  return FindRow<ResDef::EquipReforgeConfig>([&](const auto& r) {
    return static_cast<int32_t>(r.EquipPinJie) == row.PinJie && r.Quality == piece.quality && r.Prefix == piece.prefix;
  });
}

// Reforging takes the next prefix, or the first prefix of the next quality after the fourth, for weapon souls.
int32_t Reforge(StoredRole& role, uint32_t gid) {
  StoredEquip* piece = Piece(role, gid);
  const ResDef::EquipConfig* row = piece ? PieceRow(piece->itemId) : nullptr;
  if (row == nullptr) return kErrNoPiece;
  if (piece->quality >= kTopQuality && piece->prefix >= kTopPrefix) return kErrTopQuality;
  const auto* cost = ReforgeRow(*row, *piece);
  const int32_t price = cost ? cost->MoneyNum : 0;
  if (!PayCurrency(role, kCurrencyQiHun, price)) return kErrQiHun;
  piece->reforgeQiHun += price;
  if (piece->prefix >= kTopPrefix) {
    ++piece->quality;
    piece->prefix = 1;
  } else {
    ++piece->prefix;
  }
  return 0;
}

// A re-roll draws as many extra attributes as the piece carries (the prefix's count when it names one), each one of
// the piece's base attributes with a new value.
std::vector<StoredExtraAttr> RollExtras(StoredRole& role, const ResDef::EquipConfig& row, const StoredEquip& piece) {
  std::vector<int32_t> kinds;
  for (const auto& impact : row.ImpactData) {
    if (impact.DataType != 0) kinds.push_back(impact.DataType);
  }
  if (kinds.empty()) kinds = {1, 2};
  const auto* prefix = FindRow<ResDef::EquipPrefixParamConfig>(
      [&](const auto& r) { return r.Quality == piece.quality && r.Prefix == piece.prefix; });
  size_t count = prefix && prefix->ExtraAttrNum > 0 ? static_cast<size_t>(prefix->ExtraAttrNum) : piece.extras.size();
  count = std::clamp<size_t>(count, 1, 4);
  std::vector<StoredExtraAttr> extras;
  for (size_t i = 0; i < count; ++i) {
    const int32_t kind = kinds[Draw(role, static_cast<uint32_t>(kinds.size()))];
    const auto value = static_cast<float>(5 + Draw(role, 40));
    extras.push_back({.attrId = static_cast<uint8_t>(kind), .addType = 1, .value = value});
  }
  return extras;
}

int32_t XiLian(StoredRole& role, uint32_t gid) {
  StoredEquip* piece = Piece(role, gid);
  const ResDef::EquipConfig* row = piece ? PieceRow(piece->itemId) : nullptr;
  if (row == nullptr) return kErrNoPiece;
  if (piece->quality < kMinXiLianQuality) return kErrLowQuality;
  const auto* cost = ReforgeRow(*row, *piece);
  if (!PayCurrency(role, cost ? cost->XiLianMoneyType : kCurrencyGold, cost ? cost->XiLianMoneyNum : 0)) {
    return kErrCannotPay;
  }
  piece->rerolled = RollExtras(role, *row, *piece);
  return 0;
}

int32_t DealXiLian(StoredRole& role, uint32_t gid, bool agree) {
  StoredEquip* piece = Piece(role, gid);
  if (piece == nullptr) return kErrNoPiece;
  if (!piece->rerolled) return kErrXiLian;
  if (agree) piece->extras = std::move(*piece->rerolled);
  piece->rerolled.reset();
  return 0;
}

const ResDef::EquipUpStarLvConfig* StarRow(int32_t slot, uint32_t star) {
  return FindRow<ResDef::EquipUpStarLvConfig>(
      [&](const auto& r) { return static_cast<int32_t>(r.EquipType) == slot && r.StarLv == star; });
}

// One attempt pays the material and the money; it succeeds by the material's chance or on a full wish bar, and a
// failure fills the bar by the material's wish value. A material short puts the refusal naming it in `result`.
int32_t StarAttempt(StoredRole& role, StoredEquip& piece, int32_t slot, uint32_t materialId, net::ProtoResult& result) {
  const auto* next = StarRow(slot, piece.starLv + 1);
  if (next == nullptr) return kErrTopStar;
  if (role.level < next->MinPlayerLv) return kErrLevel;
  const auto& list = next->EquipUpStarCostList;
  auto material = std::find_if(list.begin(), list.end(), [&](const auto& m) { return m.ItemID == materialId; });
  if (materialId == 0 || material == list.end()) return kErrMaterial;
  if (ItemCount(role, materialId) < material->ItemCnt) return RefuseWith(result, ShortOfItem(materialId));
  const int32_t money = next->CostMoneyType == 0 ? kCurrencyGold : static_cast<int32_t>(next->CostMoneyType);
  if (!PayCurrency(role, money, static_cast<int32_t>(next->CostMoneyCnt))) return kErrCannotPay;
  TakeItems(role, materialId, material->ItemCnt);
  const bool full = next->FullWishVal != 0 && piece.wishVal >= next->FullWishVal;
  if (full || Draw(role, kRateScale) < material->SuccRate) {
    ++piece.starLv;
    piece.wishVal = 0;
  } else {
    piece.wishVal = std::min(next->FullWishVal, piece.wishVal + material->WishVal);
  }
  return 0;
}

// The automatic mode repeats the attempt until the star rises or the role cannot pay for another.
int32_t UpStar(StoredRole& role, const net::CSEquipUpStarLvReq& req, net::CSEquipUpStarLvRes& res) {
  StoredEquip* piece = Piece(role, req.ItemGID);
  const ResDef::EquipConfig* row = piece ? PieceRow(piece->itemId) : nullptr;
  if (row == nullptr) return kErrNoPiece;
  res.OldStarLv = piece->starLv;
  const int32_t first = StarAttempt(role, *piece, row->Type, req.UseItemID, res.Result);
  if (first != 0 || req.IsAuto == 0) return first;
  net::ProtoResult stopped;  // what ended the repeats, which the answer does not report
  for (int32_t i = 1; i < kMaxAutoSteps && piece->starLv == res.OldStarLv; ++i) {
    if (StarAttempt(role, *piece, row->Type, req.UseItemID, stopped) != 0) break;
  }
  return 0;
}

// The bag numbers its stacks from 1 in order, as the role data sends them.
StoredItem* Stack(StoredRole& role, uint32_t gid) {
  if (gid == 0 || gid > role.items.size()) return nullptr;
  return &role.items[gid - 1];
}

// A gem goes into an open hole of its type (a common gem fits any); a gem already there goes back to the bag.
int32_t Inlay(StoredRole& role, const net::CSEquipInlayReq& req) {
  StoredEquip* piece = Piece(role, req.ItemGID);
  const ResDef::EquipConfig* row = piece ? PieceRow(piece->itemId) : nullptr;
  if (row == nullptr) return kErrNoPiece;
  if (req.HoleID == 0 || req.HoleID > kHoles) return kErrHole;
  const auto& hole = row->OpenHoleList[req.HoleID - 1];
  if (hole.StoneType == 0 || static_cast<int32_t>(piece->level) < hole.OpenLevel) return kErrHole;
  StoredItem* stack = Stack(role, req.StoneGID);
  const uint32_t stoneId = stack && stack->count > 0 ? stack->itemId : 0;
  const auto* stone = FindRow<ResDef::StoneConfig>([&](const auto& r) { return r.ItemID == stoneId; });
  if (stone == nullptr || (stone->Type != hole.StoneType && stone->Type != kStoneTypeCommon)) return kErrStone;
  --stack->count;
  const auto holeId = static_cast<uint8_t>(req.HoleID);
  if (auto old = piece->stones.find(holeId); old != piece->stones.end()) GiveItems(role, old->second, 1);
  piece->stones[holeId] = stoneId;
  return 0;
}

int32_t RemoveStone(StoredRole& role, uint32_t gid, uint8_t holeId) {
  StoredEquip* piece = Piece(role, gid);
  if (piece == nullptr) return kErrNoPiece;
  auto stone = piece->stones.find(holeId);
  if (stone == piece->stones.end()) return kErrHole;
  GiveItems(role, stone->second, 1);
  piece->stones.erase(stone);
  return 0;
}

int32_t Compose(StoredRole& role, const net::CSItemComposeReq& req, net::CSItemComposeRes& res) {
  const auto* recipe = FindRow<ResDef::ItemComposeConfig>([&](const auto& r) { return r.SrcItemID == req.ItemID; });
  if (recipe == nullptr || req.ItemCnt <= 0 || recipe->SrcItemCount == 0) return kErrNoRecipe;
  const uint64_t need = static_cast<uint64_t>(recipe->SrcItemCount) * static_cast<uint64_t>(req.ItemCnt);
  if (need > ItemCount(role, req.ItemID)) return RefuseWith(res.Result, ShortOfItem(req.ItemID));
  TakeItems(role, req.ItemID, static_cast<uint32_t>(need));
  GiveItems(role, recipe->DstItemID, static_cast<uint32_t>(req.ItemCnt));
  res.SuccCnt = req.ItemCnt;
  return 0;
}

template <class Req>
const Req& Body(GameContext& context) {
  static const Req empty{};
  const auto* req = context.request.Body.Get<Req>();
  return req ? *req : empty;
}

void OnReforge(GameContext& context) {
  const auto& req = Body<net::CSEquipReforgeReq>(context);
  uint32_t left = 0;
  const bool paid = ChangeEquipment(context, net::CSEquipReforgeRes{.ItemGID = req.ItemGID}, [&](StoredRole& r, auto&) {
    const int32_t result = Reforge(r, req.ItemGID);
    left = r.qiHun;
    return result;
  });
  if (paid) context.Push(net::CSNotifyEquipQiHun{.EquipQiHun = left});
}

void OnXiLian(GameContext& context) {
  const auto& req = Body<net::CSEquipXilianReq>(context);
  ChangeEquipment(context, net::CSEquipXilianRes{.ItemGID = req.ItemGID},
                  [&](StoredRole& r, auto&) { return XiLian(r, req.ItemGID); });
}

void OnDealXiLian(GameContext& context) {
  const auto& req = Body<net::CSDealXilianResultReq>(context);
  ChangeEquipment(context, net::CSDealXilianResultRes{.ItemGID = req.ItemGID},
                  [&](StoredRole& r, auto&) { return DealXiLian(r, req.ItemGID, req.Agree != 0); });
}

void OnUpStar(GameContext& context) {
  const auto& req = Body<net::CSEquipUpStarLvReq>(context);
  ChangeEquipment(context, net::CSEquipUpStarLvRes{.ItemGID = req.ItemGID},
                  [&](StoredRole& r, auto& res) { return UpStar(r, req, res); });
}

void OnInlay(GameContext& context) {
  const auto& req = Body<net::CSEquipInlayReq>(context);
  ChangeEquipment(context, net::CSEquipInlayRes{.ItemGID = req.ItemGID, .InlayStoneGID = req.StoneGID},
                  [&](StoredRole& r, auto&) { return Inlay(r, req); });
}

void OnRemoveStone(GameContext& context) {
  const auto& req = Body<net::CSEquipRemoveStoneReq>(context);
  ChangeEquipment(context, net::CSEquipRemoveStoneRes{.ItemGID = req.ItemGID},
                  [&](StoredRole& r, auto&) { return RemoveStone(r, req.ItemGID, req.EquipHoleID); });
}

void OnCompose(GameContext& context) {
  const auto& req = Body<net::CSItemComposeReq>(context);
  ChangeEquipment(context, net::CSItemComposeRes{}, [&](StoredRole& r, auto& res) { return Compose(r, req, res); });
}

}  // namespace

void PushEquipQiHun(GameContext& context, const StoredRole& role) {
  context.Push(net::CSNotifyEquipQiHun{.EquipQiHun = role.qiHun});
}

void AddForgeHandlers(GameService& service) {
  service.Handle(net::CSEquipReforgeReq::kCmd, OnReforge);
  service.Handle(net::CSEquipXilianReq::kCmd, OnXiLian);
  service.Handle(net::CSDealXilianResultReq::kCmd, OnDealXiLian);
  service.Handle(net::CSEquipUpStarLvReq::kCmd, OnUpStar);
  service.Handle(net::CSEquipInlayReq::kCmd, OnInlay);
  service.Handle(net::CSEquipRemoveStoneReq::kCmd, OnRemoveStone);
  service.Handle(net::CSItemComposeReq::kCmd, OnCompose);
}

}  // namespace devserver
