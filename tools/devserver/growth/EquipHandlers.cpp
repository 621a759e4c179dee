// Equipment: wearing and taking off, levelling, locks, the "new" marks and the use of bag items. Every change
// checks the role against the client's equipment tables, answers with a result and, on success, pushes the
// changed role data the way the game server does. The worn pieces give the role its equipment fight value and
// the damage and health it takes into battle.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "GameLogic/growth/equipment/ImpactValues.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"
#include "GameProto/net/Equip.h"
#include "GameProto/res/Attr.h"
#include "GameProto/res/Equip.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/Param.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/GrowthAttrs.h"
#include "devserver/rules/RoleFight.h"
#include "devserver/rules/ShopRules.h"
#include "devserver/rules/SpendingTiers.h"

namespace devserver {

namespace {

using namespace equip;

constexpr int32_t kErrWorn = 4202;      // worn, or not worn, against what the request needs
constexpr int32_t kErrLevel = 4203;     // the role's level is below the piece's wear level
constexpr int32_t kErrMaxLevel = 4204;  // the piece is at the highest level of its grade and quality
constexpr int32_t kErrWeapon = 4206;    // the weapon cannot be taken off
constexpr uint32_t kFirstEquipGid = 100000;
constexpr int32_t kWeaponSlot = 1;
constexpr uint16_t kAttrHealth = 1;
constexpr uint16_t kAttrDamage = 2;
constexpr uint32_t kFirstLevel = 1011;
constexpr uint32_t kFirstDrop = 5201;  // the bronze sword
constexpr int32_t kTenLevels = 10;
constexpr uint32_t kBagMax = 1024;  // the page's bag count reads against it, and no purchase goes past it
constexpr int32_t kErrBagFull = Refusal(ResDef::TextDefine::ID_LABEL_BAG_SIZE_ARRIVED_MOST);

const ResDef::EquipUpLevelConfig* LevelRow(int32_t slot, uint32_t level) {
  return FindRow<ResDef::EquipUpLevelConfig>(
      [&](const auto& row) { return static_cast<int32_t>(row.Type) == slot && row.Level == level; });
}

uint32_t MaxLevel(const ResDef::EquipConfig& row, int32_t quality) {
  const auto* cap = FindRow<ResDef::EquipMaxUpLevelConfig>(
      [&](const auto& r) { return r.PinJie == row.PinJie && r.Quality == quality; });
  return cap ? cap->MaxLevel : 0;
}

float LevelParam(const StoredEquip& piece) {
  const auto* prefix = FindRow<ResDef::EquipPrefixParamConfig>(
      [&](const auto& r) { return r.Quality == piece.quality && r.Prefix == piece.prefix; });
  return prefix ? prefix->LevelParam : 0.0f;
}

float AttachParam(const StoredEquip& piece) {
  const auto* prefix = FindRow<ResDef::EquipPrefixParamConfig>(
      [&](const auto& r) { return r.Quality == piece.quality && r.Prefix == piece.prefix; });
  return prefix ? prefix->AttachAttrParam : 0.0f;
}

// The value one attribute of a worn piece gives: its base, raised by the prefix and the star level, the level's
// bonus, the star row's own attributes, its gems and its plain extra attributes.
float AttrOfPiece(const StoredEquip& piece, int32_t attrId) {
  const ResDef::EquipConfig* row = PieceRow(piece.itemId);
  if (row == nullptr) return 0;
  const auto* star = FindRow<ResDef::EquipUpStarLvConfig>(
      [&](const auto& r) { return static_cast<int32_t>(r.EquipType) == row->Type && r.StarLv == piece.starLv; });
  float sum = 0;
  for (const auto& impact : row->ImpactData) {
    if (static_cast<int32_t>(impact.DataType) != attrId) continue;
    sum += impact.Value * (1 + LevelParam(piece)) * (1 + (star ? star->AttrAddRate : 0));
  }
  if (const auto* levelRow = LevelRow(row->Type, std::min(piece.level, MaxLevel(*row, piece.quality)))) {
    sum += LumoGame::LastImpactValue(levelRow->ImpactData, attrId);
  }
  if (star != nullptr) sum += LumoGame::SumImpactValue(star->ImpactData, attrId);
  for (const auto& [hole, stoneId] : piece.stones) {
    const auto* stone = FindRow<ResDef::StoneConfig>([&](const auto& r) { return r.ItemID == stoneId; });
    if (stone != nullptr) sum += LumoGame::SumImpactValue(stone->ImpactData, attrId);
  }
  for (const StoredExtraAttr& extra : piece.extras) {
    if (extra.zhaoShiId == 0 && extra.attrId == attrId) sum += extra.value * (1 + AttachParam(piece));
  }
  return sum;
}

float WornAttr(const StoredRole& role, int32_t attrId) {
  float sum = 0;
  for (const StoredEquip& piece : role.equips) {
    if (piece.position != 0) sum += AttrOfPiece(piece, attrId);
  }
  return sum;
}

// Every attribute the piece gives counts once, weighted, whatever part of the piece gives it.
float PieceFight(const StoredEquip& piece) {
  std::set<int32_t> attrs;
  if (const ResDef::EquipConfig* row = PieceRow(piece.itemId)) {
    for (const auto& impact : row->ImpactData) attrs.insert(impact.DataType);
  }
  for (const auto& [hole, stoneId] : piece.stones) {
    const auto* stone = FindRow<ResDef::StoneConfig>([&](const auto& r) { return r.ItemID == stoneId; });
    for (const auto& impact : stone ? stone->ImpactData : decltype(stone->ImpactData){}) attrs.insert(impact.DataType);
  }
  for (const StoredExtraAttr& extra : piece.extras) attrs.insert(extra.attrId);
  attrs.erase(0);
  float sum = 0;
  for (int32_t type : attrs) sum += AttrFightWeight(type) * AttrOfPiece(piece, type);
  return sum;
}

net::CSExtraAttrData ExtraData(const std::vector<StoredExtraAttr>& extras) {
  net::CSExtraAttrData data;
  for (const StoredExtraAttr& extra : extras) {
    data.ExtraAttrList.push_back(
        {.ZhaoShiID = extra.zhaoShiId, .AttrID = extra.attrId, .AddType = extra.addType, .AttrValue = extra.value});
  }
  return data;
}

net::CSItemData ItemOf(const StoredEquip& piece) {
  net::CSEquipDetail detail{.Level = piece.level,
                            .Quality = piece.quality,
                            .InitQuality = static_cast<uint8_t>(piece.quality),
                            .Prefix = piece.prefix,
                            .InitPrefix = static_cast<uint8_t>(piece.prefix)};
  detail.IsLock = piece.locked ? 1 : 0;
  detail.IsNew = piece.isNew ? 1 : 0;
  for (const auto& [hole, stoneId] : piece.stones)
    detail.EquipHoleStone.push_back({.HoleID = hole, .StoneID = stoneId});
  detail.ExtraAttrData = ExtraData(piece.extras);
  if (piece.rerolled) detail.XiLianTmpExtraAttrData = ExtraData(*piece.rerolled);
  detail.ReforgeUseQiHun = piece.reforgeQiHun;
  detail.StarLv = piece.starLv;
  detail.WishVal = piece.wishVal;
  return net::CSItemData{.ItemGID = piece.gid,
                         .ItemID = piece.itemId,
                         .StackCnt = 1,
                         .ItemType = kItemEquip,
                         .Detail = {.Member = detail}};
}

// Wearing swaps the piece in the slot back into the bag.
int32_t Wear(StoredRole& role, uint32_t gid) {
  StoredEquip* piece = Piece(role, gid);
  const ResDef::EquipConfig* row = piece ? PieceRow(piece->itemId) : nullptr;
  if (row == nullptr) return kErrNoPiece;
  if (piece->position != 0) return kErrWorn;
  if (static_cast<int32_t>(role.level) < row->WearMinLv) return kErrLevel;
  for (StoredEquip& other : role.equips) {
    if (other.position == row->Type) other.position = 0;
  }
  piece->position = row->Type;
  piece->isNew = false;
  return 0;
}

int32_t TakeOff(StoredRole& role, uint32_t gid) {
  StoredEquip* piece = Piece(role, gid);
  if (piece == nullptr) return kErrNoPiece;
  if (piece->position == 0) return kErrWorn;
  if (piece->position == kWeaponSlot) return kErrWeapon;
  piece->position = 0;
  return 0;
}

// One step pays the row of the level it starts from, the price the forge shows (a piece never levelled pays
// its level-0 row); a level without a row costs nothing. The level above must have a row. Ten steps stop early at the
// cap or when the money runs out.
int32_t LevelUp(StoredRole& role, uint32_t gid, bool isTen) {
  StoredEquip* piece = Piece(role, gid);
  const ResDef::EquipConfig* row = piece ? PieceRow(piece->itemId) : nullptr;
  if (row == nullptr) return kErrNoPiece;
  if (piece->position == 0) return kErrWorn;
  const uint32_t cap = MaxLevel(*row, piece->quality);
  int32_t steps = 0;
  for (; steps < (isTen ? kTenLevels : 1) && piece->level < cap; ++steps) {
    if (LevelRow(row->Type, piece->level + 1) == nullptr) break;
    const auto* price = LevelRow(row->Type, piece->level);
    if (price != nullptr && !PayCurrency(role, price->MoneyType, price->MoneyNum)) break;
    ++piece->level;
  }
  if (steps > 0) return 0;
  return piece->level >= cap || LevelRow(row->Type, piece->level + 1) == nullptr ? kErrMaxLevel : kErrCannotPay;
}

int32_t SetLock(StoredRole& role, uint32_t gid, bool locked) {
  StoredEquip* piece = Piece(role, gid);
  if (piece == nullptr) return kErrNoPiece;
  piece->locked = locked;
  return 0;
}

int32_t MarkRead(StoredRole& role, uint32_t gid) {
  StoredEquip* piece = Piece(role, gid);
  if (piece == nullptr) return kErrNoPiece;
  piece->isNew = false;
  return 0;
}

int32_t MarkAllRead(StoredRole& role) {
  for (StoredEquip& piece : role.equips) piece.isNew = false;
  return 0;
}

constexpr uint8_t kGoodsFuncCurrency = 5;  // GoodsFuncType: parameters are the currency type and the amount
constexpr int32_t kCurrencyStamina = 1;

// What one use of a goods gives: stamina for a currency function naming stamina. Items may lift stamina above
// its ceiling, as friends' gifts do.
void ApplyGoodsFunc(StoredRole& role, const ResDef::GoodsConfig& row, uint32_t count) {
  const auto& func = row.Func;
  if (func.FuncValue != kGoodsFuncCurrency || func.ArrFuncParam[0] != kCurrencyStamina) return;
  const uint64_t gained = uint64_t{static_cast<uint32_t>(std::max(func.ArrFuncParam[1], 0))} * count;
  role.stamina = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{role.stamina} + gained, UINT32_MAX));
}

// Using goods spends the count asked, which the role must own, and applies the goods' use function once each.
int32_t UseGoods(StoredRole& role, const net::CSItemUseReq& req) {
  if (req.ItemNum == 0) return kErrCannotPay;
  const auto* row = FindRow<ResDef::GoodsConfig>([&](const auto& r) { return r.ItemID == req.ItemID; });
  if (row == nullptr || !TakeItems(role, req.ItemID, req.ItemNum)) return kErrCannotPay;
  ApplyGoodsFunc(role, *row, req.ItemNum);
  return 0;
}

template <class Req, class Res, class Change>
void OnPiece(GameContext& context, Change change) {
  const auto* req = context.request.Body.Get<Req>();
  const uint32_t gid = req ? static_cast<uint32_t>(req->ItemGID) : 0;
  ChangeEquipment(context, Res{}, [&](StoredRole& role, Res&) { return change(role, gid); });
}

void OnLevelUp(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSUpEquipLevelReq>();
  const uint32_t gid = req ? req->ItemGID : 0;
  ChangeEquipment(context, net::CSUpEquipLevelRes{.ItemGID = gid},
                  [&](StoredRole& role, auto&) { return LevelUp(role, gid, req && req->IsTen != 0); });
}

void OnReadAll(GameContext& context) {
  ChangeEquipment(context, net::CSEquipItemAllReadRes{}, [](StoredRole& role, auto&) { return MarkAllRead(role); });
}

int32_t BagParam(ResDef::FuncIdDef id) {
  const auto* row =
      FindRow<ResDef::FuncParamConfig>([id](const auto& r) { return r.FuncID == static_cast<int32_t>(id); });
  return row != nullptr && row->FuncVal > 0 ? static_cast<int32_t>(row->FuncVal) : 0;
}

uint32_t BagSize(const StoredRole& role) {
  const uint64_t bought = uint64_t{role.bagBuys} * static_cast<uint32_t>(BagParam(ResDef::FuncIdDef::BuyBagSizeCnt));
  return static_cast<uint32_t>(
      std::min<uint64_t>(static_cast<uint32_t>(BagParam(ResDef::FuncIdDef::BaseBagSize)) + bought, kBagMax));
}

// One purchase of bag places at the ladder's price of the next purchase, up to the bag's largest size.
int32_t BuyBagPlaces(StoredRole& role) {
  if (BagSize(role) >= kBagMax || BagParam(ResDef::FuncIdDef::BuyBagSizeCnt) == 0) return kErrBagFull;
  const int32_t ladder = BagParam(ResDef::FuncIdDef::BuyBagSizePriceID);
  const ResDef::LadderPriceConfig* price = LadderPrice(ladder, static_cast<int32_t>(role.bagBuys) + 1);
  if (price == nullptr || !PayCurrency(role, price->CurrencyType, price->CurrencyNum)) return kErrCannotPay;
  ++role.bagBuys;
  return 0;
}

void OnBuyBagSize(GameContext& context) {
  if (ChangeEquipment(context, net::CSBuyBagSizeRes{}, [](StoredRole& role, auto&) { return BuyBagPlaces(role); })) {
    if (auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId)) {
      PushBagSize(context, *role);
    }
  }
}

void OnItemUse(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSItemUseReq>();
  net::CSItemUseRes res;
  if (req != nullptr) res = {.ItemGID = req->ItemGID, .ItemID = req->ItemID, .ItemNum = req->ItemNum};
  ChangeEquipment(context, std::move(res),
                  [&](StoredRole& role, auto&) { return req ? UseGoods(role, *req) : kErrCannotPay; });
}

}  // namespace

namespace equip {

const ResDef::EquipConfig* PieceRow(uint32_t itemId) {
  return FindRow<ResDef::EquipConfig>([&](const auto& row) { return row.ItemID == itemId; });
}

uint32_t AddPiece(StoredRole& role, uint32_t itemId) {
  uint32_t gid = kFirstEquipGid;
  for (const StoredEquip& piece : role.equips) gid = std::max(gid, piece.gid + 1);
  role.equips.push_back(StoredEquip{.gid = gid, .itemId = itemId});
  return gid;
}

StoredEquip* Piece(StoredRole& role, uint32_t gid) {
  auto found = std::find_if(role.equips.begin(), role.equips.end(), [&](const auto& e) { return e.gid == gid; });
  return found == role.equips.end() ? nullptr : &*found;
}

bool PayCurrency(StoredRole& role, int32_t type, int32_t amount) {
  uint32_t* wallet = type == kCurrencyGold          ? &role.gold
                     : type == kCurrencyDiamond     ? &role.diamond
                     : type == kCurrencyQiHun       ? &role.qiHun
                     : type == kCurrencyWuGuanScore ? &role.wuGuan.score
                     : type == kCurrencyReputation  ? &role.worldBoss.reputation
                                                    : nullptr;
  if (wallet == nullptr || amount < 0 || *wallet < static_cast<uint32_t>(amount)) return false;
  *wallet -= static_cast<uint32_t>(amount);
  CountPaid(role, wallet, static_cast<uint32_t>(amount));
  return true;
}

bool PayDiamonds(StoredRole& role, uint32_t amount) {
  if (role.diamond < amount) return false;
  role.diamond -= amount;
  role.diamondsSpent += amount;
  return true;
}

}  // namespace equip

void AddEquipment(net::CSRoleData& data, const StoredRole& role) {
  net::CSEquipData equip{.IsOpen = 1, .FightVal = EquipFight(role), .DailyQiHunNum = role.dailyQiHun};
  for (const StoredEquip& piece : role.equips) {
    if (piece.position == 0) {
      data.BagData->ItemData.push_back(ItemOf(piece));
    } else {
      // The client merges the bag block, so a piece that is worn leaves the bag with a count of 0.
      data.BagData->ItemData.push_back(net::CSItemData{.ItemGID = piece.gid, .StackCnt = 0, .ItemType = kItemEquip});
      equip.EquipList.push_back(ItemOf(piece));
    }
  }
  data.EquipData = std::move(equip);
  // The role's attribute lists show what it fights with: its base and its growth.
  const std::map<int32_t, double> attributes = RoleAttributes(role);
  net::CSActorAttrKvData shown;
  for (const uint16_t attrId : {kAttrHealth, kAttrDamage}) {
    const auto found = attributes.find(attrId);
    shown.AttrItem.push_back(
        {.AttrID = attrId, .Value = static_cast<int32_t>(found == attributes.end() ? 0 : found->second)});
  }
  data.KvAttrData = std::move(shown);
}

void AddEquipSuitAttrs(const StoredRole& role, AttrImpacts& impacts) {
  constexpr int32_t kSuitPieces = 6;
  std::set<int32_t> slots;
  int32_t pinJie = INT32_MAX, quality = INT32_MAX;
  uint32_t star = UINT32_MAX;
  for (const StoredEquip& piece : role.equips) {
    const ResDef::EquipConfig* row = piece.position == 0 ? nullptr : equip::PieceRow(piece.itemId);
    if (row == nullptr) continue;
    slots.insert(piece.position);
    pinJie = std::min(pinJie, row->PinJie);
    quality = std::min(quality, piece.quality);
    star = std::min(star, piece.starLv);
  }
  if (static_cast<int32_t>(slots.size()) < kSuitPieces) return;
  const auto* suit = FindRow<ResDef::EquipQualitySuitConfig>(
      [&](const auto& r) { return r.PinJie == pinJie && r.Quality == quality; });
  if (suit != nullptr) impacts.AddList(suit->ImpactData);
  // The wake-up suit of the highest star level that every piece has reached.
  const ResDef::EquipStarLvSuitConfig* wakeUp = nullptr;
  for (const auto& row : ClientTable<ResDef::EquipStarLvSuitConfig>()) {
    if (row.SuitStarLv <= star && (wakeUp == nullptr || row.SuitStarLv > wakeUp->SuitStarLv)) wakeUp = &row;
  }
  if (wakeUp != nullptr) impacts.AddList(wakeUp->ImpactData);
}

uint32_t EquipFight(const StoredRole& role) {
  float sum = 0;
  for (const StoredEquip& piece : role.equips) {
    if (piece.position != 0) sum += PieceFight(piece);
  }
  return static_cast<uint32_t>(std::floor(sum));
}

float EquipDamage(const StoredRole& role) { return WornAttr(role, kAttrDamage); }
float EquipHealth(const StoredRole& role) { return WornAttr(role, kAttrHealth); }
float EquipAttr(const StoredRole& role, int32_t attrId) { return WornAttr(role, attrId); }

std::optional<uint32_t> DropFirstWeapon(StoredRole& role, uint32_t levelId, bool win) {
  if (!win || levelId != kFirstLevel || !role.equips.empty() || PieceRow(kFirstDrop) == nullptr) return std::nullopt;
  AddPiece(role, kFirstDrop);
  return kFirstDrop;
}

void PushBagSize(GameContext& context, const StoredRole& role) {
  context.Push(net::CSNotifyBagSizeData{.Size = static_cast<int32_t>(BagSize(role)),
                                        .BuyCnt = static_cast<int32_t>(role.bagBuys)});
}

void AddEquipHandlers(GameService& service) {
  service.Handle(net::CSWearEquipReq::kCmd,
                 [](GameContext& c) { OnPiece<net::CSWearEquipReq, net::CSWearEquipRes>(c, Wear); });
  service.Handle(net::CSUnWearEquipReq::kCmd,
                 [](GameContext& c) { OnPiece<net::CSUnWearEquipReq, net::CSUnWearEquipRes>(c, TakeOff); });
  service.Handle(net::CSUpEquipLevelReq::kCmd, OnLevelUp);
  service.Handle(net::CSEquipLockReq::kCmd, [](GameContext& c) {
    OnPiece<net::CSEquipLockReq, net::CSEquipLockRes>(c, [](StoredRole& r, uint32_t g) { return SetLock(r, g, true); });
  });
  service.Handle(net::CSEquipUnLockReq::kCmd, [](GameContext& c) {
    OnPiece<net::CSEquipUnLockReq, net::CSEquipUnLockRes>(
        c, [](StoredRole& r, uint32_t g) { return SetLock(r, g, false); });
  });
  service.Handle(net::CSEquipItemReadReq::kCmd,
                 [](GameContext& c) { OnPiece<net::CSEquipItemReadReq, net::CSEquipItemReadRes>(c, MarkRead); });
  service.Handle(net::CSEquipItemAllReadReq::kCmd, OnReadAll);
  service.Handle(net::CSItemUseReq::kCmd, OnItemUse);
  service.Handle(net::CSBuyBagSizeReq::kCmd, OnBuyBagSize);
}

}  // namespace devserver
