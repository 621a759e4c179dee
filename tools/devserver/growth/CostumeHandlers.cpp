// Costumes: activating, wearing and taking off a costume, raising its star and raising a costume bond. Each checks
// the role against the client's costume tables, answers with a result and, on success, pushes the changed role data
// (and, for a bond, every bond level) the way the game server does.

#include <algorithm>
#include <optional>

#include "GameProto/net/Account.h"
#include "GameProto/net/Costume.h"
#include "GameProto/res/Fashion.h"
#include "GameProto/res/Wing.h"
#include "devserver/frame/ClientTables.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"
#include "devserver/rules/EquipRules.h"
#include "devserver/rules/RoleFight.h"

namespace devserver {

namespace {

constexpr int32_t kErrNoRole = 2;
constexpr int32_t kErrUnknown = 3;  // no such costume or bond row
constexpr int32_t kErrNotOwned = Refusal(ResDef::TextDefine::ID_TIPS_SRV_COSTUME_NOT_OWNED);
constexpr int32_t kErrOwned = Refusal(ResDef::TextDefine::ID_TIPS_SRV_COSTUME_OWNED);   // owned, worn or at its top
constexpr int32_t kErrCannotPay = Refusal(ResDef::TextDefine::ID_TIPS_SRV_CANNOT_PAY);  // lacks the items or currency
constexpr int32_t kErrCannotDo = Refusal(ResDef::TextDefine::ID_TIPS_SRV_COSTUME_CANNOT_DO);

const ResDef::FashionConfig* CostumeRow(uint32_t id) {
  return FindRow<ResDef::FashionConfig>([&](const auto& row) { return row.FashionID == id; });
}

const ResDef::FashionUpQualityConfig* StarRow(uint32_t id, uint32_t star) {
  return FindRow<ResDef::FashionUpQualityConfig>(
      [&](const auto& row) { return row.FashionID == id && row.FashionStar == star; });
}

const ResDef::FashionYuanfenConfig* BondRow(int32_t id, uint32_t level) {
  return FindRow<ResDef::FashionYuanfenConfig>(
      [&](const auto& row) { return static_cast<int32_t>(row.YuanfenID) == id && row.YuanfenLevel == level; });
}

// The skin of each wing stage the role's wing has reached is the wing's own: the wing wears its stage's skin while no
// other is worn, so the skin is owned from that stage on, with nothing to pay for it.
bool ReachedStageSkin(const StoredRole& role, uint32_t id) {
  const auto* stage = FindRow<ResDef::WingStageConfig>([&](const auto& row) { return row.WingFashionID == id; });
  return id != 0 && stage != nullptr && stage->Stage <= role.wing.stage;
}

StoredFashion NewFashion(uint32_t id) { return {id, false, static_cast<uint8_t>(StarRow(id, 1) ? 1 : 0), 0}; }

// A reached stage's skin joins the role's costumes when it is first worn, raised or named.
StoredFashion* Owned(StoredRole& role, uint32_t id) {
  auto found = std::find_if(role.fashions.begin(), role.fashions.end(), [&](const auto& f) { return f.id == id; });
  if (found != role.fashions.end()) return &*found;
  if (!ReachedStageSkin(role, id)) return nullptr;
  role.fashions.push_back(NewFashion(id));
  return &role.fashions.back();
}

// Pays what the costume's activation asks; false, and nothing taken, when the role lacks it.
int32_t PayActivation(StoredRole& role, const ResDef::FashionActiveData& active) {
  auto param1 = static_cast<uint32_t>(std::max(active.ConditionParam1, 0));
  auto param2 = static_cast<uint32_t>(std::max(active.ConditionParam2, 0));
  auto param3 = static_cast<uint32_t>(std::max(active.ConditionParam3, 0));
  switch (static_cast<ResDef::FashionActiveType>(active.ActiveType)) {
    case ResDef::FashionActiveType::GoodActiveType:
      return TakeItems(role, param1, std::max(param2, 1u)) ? 0 : kErrCannotPay;
    case ResDef::FashionActiveType::MoneyActiveType:
      return equip::PayCurrency(role, static_cast<int32_t>(param1), static_cast<int32_t>(param2)) ? 0 : kErrCannotPay;
    case ResDef::FashionActiveType::UnrealActiveType:
      if (ItemCount(role, param1) == 0) return kErrCannotPay;
      return equip::PayCurrency(role, static_cast<int32_t>(param2), static_cast<int32_t>(param3)) ? 0 : kErrCannotPay;
    default:
      return kErrCannotDo;
  }
}

int32_t Activate(StoredRole& role, uint32_t id) {
  const ResDef::FashionConfig* row = CostumeRow(id);
  if (row == nullptr) return kErrUnknown;
  if (Owned(role, id)) return kErrOwned;
  if (int32_t paid = PayActivation(role, row->ActiveData); paid != 0) return paid;
  role.fashions.push_back(NewFashion(id));
  return 0;
}

// One costume of a kind is worn at a time.
int32_t Wear(StoredRole& role, uint32_t id) {
  StoredFashion* fashion = Owned(role, id);
  const ResDef::FashionConfig* row = CostumeRow(id);
  if (fashion == nullptr || row == nullptr) return kErrNotOwned;
  for (StoredFashion& other : role.fashions) {
    const ResDef::FashionConfig* otherRow = CostumeRow(other.id);
    if (otherRow && otherRow->FashionType == row->FashionType) other.worn = false;
  }
  fashion->worn = true;
  return 0;
}

int32_t TakeOff(StoredRole& role, uint32_t id) {
  StoredFashion* fashion = Owned(role, id);
  if (fashion == nullptr) return kErrNotOwned;
  if (!fashion->worn) return kErrCannotDo;
  fashion->worn = false;
  return 0;
}

// The current star's row names the cost of the next; either material pays with the first one's count.
int32_t RaiseStar(StoredRole& role, uint32_t id) {
  StoredFashion* fashion = Owned(role, id);
  if (fashion == nullptr) return kErrNotOwned;
  const ResDef::FashionUpQualityConfig* current = StarRow(id, std::max<uint32_t>(fashion->star, 1));
  if (current == nullptr || current->ConsumeItemID == 0 || StarRow(id, fashion->star + 1u) == nullptr) {
    return kErrOwned;
  }
  bool paid =
      TakeItems(role, current->ConsumeItemID, current->ConsumeItemNum) ||
      (current->OtherConsumeItemID != 0 && TakeItems(role, current->OtherConsumeItemID, current->ConsumeItemNum));
  if (!paid) return kErrCannotPay;
  ++fashion->star;
  return 0;
}

int32_t RaiseBond(StoredRole& role, int32_t bondId) {
  uint8_t level = role.fashionBonds.count(bondId) ? role.fashionBonds[bondId] : 0;
  const ResDef::FashionYuanfenConfig* next = BondRow(bondId, level + 1u);
  if (next == nullptr) return level == 0 ? kErrUnknown : kErrOwned;
  for (const ResDef::FashionYuanfenDemandInfo& demand : next->UpNeedDemand) {
    if (demand.FashionID == 0) continue;
    const StoredFashion* fashion = Owned(role, demand.FashionID);
    if (fashion == nullptr || fashion->star < demand.FashionLevel) return kErrNotOwned;
  }
  role.fashionBonds[bondId] = static_cast<uint8_t>(level + 1);
  return 0;
}

// Runs `change` on the connection's role, keeps and pushes it when the change succeeds.
template <class Res, class Change>
void ChangeCostumes(GameContext& context, Res res, Change change, bool bonds) {
  auto role = context.accounts.RoleOf(context.connection.uin, context.connection.worldId);
  res.Result.Ret = role ? change(*role) : kErrNoRole;
  const bool changed = res.Result.Ret == 0;
  if (changed) context.accounts.UpdateRole(context.connection.uin, *role);
  context.Reply(std::move(res));
  if (!changed) return;
  context.Push(net::CSNotifyRoleDataDirty{.RoleData = RoleData(*role)});
  if (bonds) PushFashionBonds(context, *role);
}

template <class Req, class Res, class Change>
void OnCostume(GameContext& context, Change change) {
  const auto* req = context.request.Body.Get<Req>();
  int32_t id = req ? req->FashionID : 0;
  ChangeCostumes(
      context, Res{.FashionID = id},
      [&](StoredRole& role) { return id > 0 ? change(role, static_cast<uint32_t>(id)) : kErrUnknown; }, false);
}

void OnRaiseBond(GameContext& context) {
  const auto* req = context.request.Body.Get<net::CSUpFashionYuanfenLevelReq>();
  int32_t id = req ? req->YuanfenID : 0;
  ChangeCostumes(
      context, net::CSUpFashionYuanfenLevelRes{.YuanfenID = id}, [&](StoredRole& role) { return RaiseBond(role, id); },
      true);
}

// The costumes a bond's attributes go to: none for the role's own (1), those the bond names (2) or every costume
// (3), each counted while the role owns it.
size_t BondTargets(const StoredRole& role, const ResDef::FashionYuanfenConfig& bond) {
  if (bond.ImpactType == 1) return 1;
  size_t owned = 0;
  for (const StoredFashion& f : role.fashions) {
    const bool named = std::any_of(bond.UpNeedDemand.begin(), bond.UpNeedDemand.end(),
                                   [&](const auto& demand) { return demand.FashionID == f.id; });
    if (bond.ImpactType == 3 || (bond.ImpactType == 2 && named)) ++owned;
  }
  return owned;
}

}  // namespace

uint32_t CostumesFight(const StoredRole& role) {
  double fight = 0;
  for (const StoredFashion& f : role.fashions) {
    if (const ResDef::FashionUpQualityConfig* star = StarRow(f.id, f.star)) fight += WeighedFlatFight(star->ImpactData);
  }
  for (const auto& [id, level] : role.fashionBonds) {
    if (const ResDef::FashionYuanfenConfig* bond = BondRow(id, level)) {
      fight += WeighedFlatFight(bond->ImpactData) * static_cast<double>(BondTargets(role, *bond));
    }
  }
  return static_cast<uint32_t>(fight);
}

net::CSFashionData FashionData(const StoredRole& role) {
  net::CSFashionData data;
  const auto add = [&](const StoredFashion& f) {
    data.FashionList.push_back({.FashionID = static_cast<int32_t>(f.id),
                                .IsWear = static_cast<uint8_t>(f.worn ? 1 : 0),
                                .StarLevel = f.star,
                                .EndTime = f.endTime});
  };
  for (const StoredFashion& f : role.fashions) add(f);
  for (const ResDef::WingStageConfig& stage : ClientTable<ResDef::WingStageConfig>()) {
    const uint32_t id = stage.WingFashionID;
    const bool listed = std::any_of(data.FashionList.begin(), data.FashionList.end(),
                                    [&](const auto& f) { return f.FashionID == static_cast<int32_t>(id); });
    if (!listed && ReachedStageSkin(role, id)) add(NewFashion(id));
  }
  return data;
}

void PushFashionBonds(GameContext& context, const StoredRole& role) {
  net::CSFashionYuanfenData bonds;
  for (const auto& [id, level] : role.fashionBonds) bonds.YuanfenList.push_back({.YuanfenID = id, .Level = level});
  context.Push(std::move(bonds));
}

void AddCostumeHandlers(GameService& service) {
  service.Handle(net::CSActiveFashionReq::kCmd,
                 [](GameContext& c) { OnCostume<net::CSActiveFashionReq, net::CSActiveFashionRes>(c, Activate); });
  service.Handle(net::CSWearFashionReq::kCmd,
                 [](GameContext& c) { OnCostume<net::CSWearFashionReq, net::CSWearFashionRes>(c, Wear); });
  service.Handle(net::CSUnWearFashionReq::kCmd,
                 [](GameContext& c) { OnCostume<net::CSUnWearFashionReq, net::CSUnWearFashionRes>(c, TakeOff); });
  service.Handle(net::CSUpFashionQualityReq::kCmd, [](GameContext& c) {
    OnCostume<net::CSUpFashionQualityReq, net::CSUpFashionQualityRes>(c, RaiseStar);
  });
  service.Handle(net::CSUpFashionYuanfenLevelReq::kCmd, OnRaiseBond);
}

}  // namespace devserver
