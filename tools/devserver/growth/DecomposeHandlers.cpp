// Decomposition: bag equipment and goods broken down into currencies. A request names pieces the role owns in
// its bag, unlocked and each once; any other request is refused and changes nothing. Weapon souls stop at the
// day's limit of the role's level, as the client shows them.

#include <algorithm>
#include <ctime>
#include <set>

#include "GameProto/net/Bag.h"
#include "GameProto/net/Equip.h"
#include "GameProto/res/Equip.h"
#include "GameProto/res/Goods.h"
#include "GameProto/res/PlayerLevel.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

constexpr int32_t kMaxPieces = 64;
constexpr int32_t kGold = 2;
constexpr int32_t kDiamond = 3;
constexpr int32_t kQiHun = 8;
constexpr uint32_t kSecondsPerDay = 24 * 60 * 60;

uint32_t Today() { return static_cast<uint32_t>(Now() / kSecondsPerDay); }

// The limit of the highest level row at or below the role's level, as the client reads it.
uint32_t DailyQiHunLimit(const StoredRole& role) {
  const ResDef::PlayerExpConfig* best = nullptr;
  for (const auto& r : ClientTable<ResDef::PlayerExpConfig>()) {
    if (r.Level <= role.level && (best == nullptr || r.Level > best->Level)) best = &r;
  }
  return best ? best->DailyMaxHunQi : 0;
}

// Adds a return to the role's wallet; the weapon souls only up to what the day still allows.
void Pay(StoredRole& role, int32_t type, int64_t amount) {
  if (amount <= 0) return;
  const auto value = static_cast<uint32_t>(std::min<int64_t>(amount, UINT32_MAX));
  if (type == kGold) role.gold += value;
  if (type == kDiamond) role.diamond += value;
  if (type != kQiHun) return;
  if (MoveToLaterDay(role.qiHunDay, Today())) role.dailyQiHun = 0;
  const uint32_t limit = DailyQiHunLimit(role);
  const uint32_t granted = role.dailyQiHun >= limit ? 0 : std::min(value, limit - role.dailyQiHun);
  role.qiHun += granted;
  role.dailyQiHun += granted;
}

void PayPiece(StoredRole& role, const StoredEquip& piece) {
  const auto* equip = FindRow<ResDef::EquipConfig>([&](const auto& r) { return r.ItemID == piece.itemId; });
  if (equip == nullptr) return;
  const auto* level = FindRow<ResDef::EquipUpLevelConfig>([&](const auto& r) {
    return static_cast<int32_t>(r.Type) == static_cast<int32_t>(equip->Type) && r.Level == piece.level;
  });
  if (level != nullptr) Pay(role, static_cast<int32_t>(level->MoneyType), level->DecomposeMoneyNum);
  const auto* reforge = FindRow<ResDef::EquipReforgeConfig>([&](const auto& r) {
    return r.EquipPinJie == static_cast<uint32_t>(equip->PinJie) && r.Quality == static_cast<uint32_t>(piece.quality) &&
           r.Prefix == static_cast<uint32_t>(piece.prefix);
  });
  if (reforge == nullptr) return;
  Pay(role, static_cast<int32_t>(reforge->MoneyType), reforge->DecomposeMoneyNum);
  Pay(role, kGold, reforge->DecomposeGoldNum);
}

int32_t DecomposeEquipment(StoredRole& role, const net::CSEquipDecomposeReq& req, std::set<uint32_t>& gids) {
  if (req.EquipList.empty() || req.EquipList.size() > static_cast<size_t>(kMaxPieces)) {
    return Refusal(TextDefine::ID_LABEL_EQUIP_CHOOSE_DECOMPOSE_EQUIP);
  }
  gids = std::set<uint32_t>(req.EquipList.begin(), req.EquipList.end());
  if (gids.size() != req.EquipList.size()) return Refusal(TextDefine::ID_LABEL_EQUIP_CHOOSE_DECOMPOSE_EQUIP);
  for (uint32_t gid : gids) {
    auto piece = std::find_if(role.equips.begin(), role.equips.end(), [&](const auto& e) { return e.gid == gid; });
    if (piece == role.equips.end() || piece->position != 0) {
      return Refusal(TextDefine::ID_LABEL_EQUIP_CHOOSE_DECOMPOSE_EQUIP);
    }
    if (piece->locked) return Refusal(TextDefine::ID_LABEL_EQUIP_CAN_NOT_DEC_LOCK_ITEM);
  }
  for (const StoredEquip& piece : role.equips) {
    if (gids.contains(piece.gid)) PayPiece(role, piece);
  }
  std::erase_if(role.equips, [&](const StoredEquip& e) { return gids.contains(e.gid); });
  return 0;
}

// Goods carry the instance ids the role data gives them: their place in the bag, counted from 1.
int32_t DecomposeGoods(StoredRole& role, const net::CSItemDecomposeReq& req) {
  const auto index = static_cast<size_t>(req.ItemGID) - 1;
  if (req.ItemGID <= 0 || index >= role.items.size() || req.StackCnt <= 0) {
    return Refusal(TextDefine::ID_LABEL_EQUIP_CHOOSE_DECOMPOSE_EQUIP);
  }
  const uint32_t itemId = role.items[index].itemId;
  const auto* row = FindRow<ResDef::GoodsConfig>([&](const auto& r) { return r.ItemID == itemId; });
  if (row == nullptr || static_cast<int32_t>(row->DecomposeMoneyType) == 0 ||
      role.items[index].count < static_cast<uint32_t>(req.StackCnt)) {
    return Refusal(TextDefine::ID_LABEL_EQUIP_CHOOSE_DECOMPOSE_EQUIP);
  }
  // An emptied stack stays at count 0, which keeps the ids of the stacks after it.
  role.items[index].count -= static_cast<uint32_t>(req.StackCnt);
  Pay(role, static_cast<int32_t>(row->DecomposeMoneyType),
      static_cast<int64_t>(req.StackCnt) * static_cast<int64_t>(row->DecomposeMoneyCnt));
  return 0;
}

// The bag only drops an entry pushed with a count of 0, so the decomposed pieces go out that way.
void PushChanges(GameContext& context, const StoredRole& role, const std::set<uint32_t>& removed = {}) {
  net::CSRoleData data = RoleData(role);
  for (uint32_t gid : removed) {
    data.BagData->ItemData.push_back(net::CSItemData{.ItemGID = gid, .StackCnt = 0, .ItemType = kItemEquip});
  }
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = std::move(data)});
  PushEquipQiHun(context, role);
}

void OnEquipDecompose(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSEquipDecomposeReq>();
  net::CSEquipDecomposeRes res;
  if (req != nullptr) {
    res.EquipCnt = req->EquipCnt();
    std::copy_n(req->EquipList.begin(), std::min<size_t>(req->EquipList.size(), res.EquipList.size()),
                res.EquipList.begin());
  }
  std::set<uint32_t> removed;
  ChangeRole(
      context, std::move(res),
      [&](StoredRole& role) {
        return req ? DecomposeEquipment(role, *req, removed)
                   : Refusal(TextDefine::ID_LABEL_EQUIP_CHOOSE_DECOMPOSE_EQUIP);
      },
      [&](const StoredRole& role) { PushChanges(context, role, removed); });
}

void OnItemDecompose(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSItemDecomposeReq>();
  ChangeRole(
      context, net::CSItemDecomposeRes{},
      [&](StoredRole& role) {
        return req ? DecomposeGoods(role, *req) : Refusal(TextDefine::ID_LABEL_EQUIP_CHOOSE_DECOMPOSE_EQUIP);
      },
      [&](const StoredRole& role) { PushChanges(context, role); });
}

}  // namespace

void AddDecomposeHandlers(GameService& service) {
  service.Handle(net::CSEquipDecomposeReq::kCmd, OnEquipDecompose);
  service.Handle(net::CSItemDecomposeReq::kCmd, OnItemDecompose);
}

}  // namespace devserver
