/*
 * Holds one FashionInfo for each costume id, from the server and the fashion table, and derives
 * type lists, attribute sums, red-dot checks and a display order from them. UpdateFashionData
 * merges the server list first, then adds the remaining table rows, and only then rebuilds what
 * depends on them. UpdateFashionYuanFen replaces the YuanFen levels and their impacts and runs the
 * same attribute and red-dot steps. The id map and the type lists share instances, so state
 * changed through one is seen through the other. The activation checks also read item counts
 * through ActorHelper and answer false without a current role.
 */
#include "GameLogic/framework/player/PlayerFashionData.h"

#include <algorithm>

#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Costume.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

constexpr uint32_t kGoodActiveType = 2;
// For this type CheckShowActiveBtn asks only whether at least one of the item is held, not whether
// the needed count is reached.
constexpr uint32_t kShowHeldActiveType = 3;
constexpr uint32_t kNoButtonActiveType1 = 1;
constexpr uint32_t kNoButtonActiveType4 = 4;
constexpr int32_t kEquipWeaponPos = 1;

const ResDef::FashionActiveData* ActiveDataOf(const FashionInfo& info) {
  return info.FashionCfgData() ? info.FashionCfgData()->ActiveData() : nullptr;
}

uint32_t ActiveKindOf(const FashionInfo& info) {
  return info.FashionCfgData() ? info.FashionCfgData()->FashionActiveType() : 0;
}

// A costume without a table row is filed under cloth, so it still lands in a type list and never
// counts as a weapon costume.
FashionType KindOf(const FashionInfo& info) {
  return info.FashionCfgData() ? static_cast<FashionType>(info.FashionType()) : FashionType::ClothFashionType;
}

// Table ids are signed. Testing for 0 or less before the cast keeps a negative id from turning
// into a huge unsigned one.
uint32_t HeldCount(int32_t itemId) { return itemId <= 0 ? 0 : ActorHelper::GetItemNum(static_cast<uint32_t>(itemId)); }

// The equipped weapon's item id, 0 without a role or weapon.
uint32_t WornWeaponItemId() {
  PlayerEquipData* equip = CurrentPlayerEquipData();
  if (equip == nullptr) return 0;
  const GoodsInfoPtr& weapon = equip->GetEquippedEquipDataByPos(kEquipWeaponPos);
  return GoodsInfo::IsNull(weapon.get()) ? 0 : weapon->ItemID();
}

}  // namespace

PlayerFashionData::PlayerFashionData() = default;

// The order of steps matters: server entries go in before the table fills the gaps, the type lists
// need both, and the attributes and the red dot read the final state. Costumes the data does not
// name keep the state they had.
void PlayerFashionData::UpdateFashionData(const net::CSFashionData& data) {
  for (const net::CSFashionEntry& entry : data.FashionList) {
    // The third value is true for costumes the server lists and false for those AddTableFashions
    // adds from the table.
    FashionInfoParam param{static_cast<uint32_t>(entry.FashionID), entry.IsWear != 0, true, entry.StarLevel,
                           entry.EndTime};
    AddFashion(param.m_fashionID, param);
  }
  // A second pass, so that the weapon check runs on entries that are all stored already. Only a
  // worn costume of a kind other than cloth sets off the refresh.
  for (const net::CSFashionEntry& entry : data.FashionList) {
    const FashionInfo* info = GetFashionInfoByFashionId(static_cast<uint32_t>(entry.FashionID));
    if (info && info->IsWearing() && KindOf(*info) != FashionType::ClothFashionType) {
      // The server names no weapon here: the kind follows the equipped weapon.
      m_curWearWeaponFashionType = GetFashionTypeByEquipId(WornWeaponItemId());
    }
  }
  AddTableFashions();
  FillTypeLists();
  UpdateAttrData();
  m_bYuanFenShowRed = CheckYuanFenRed();
}

void PlayerFashionData::AddFashion(uint32_t id, const FashionInfoParam& param) {
  // A known costume is updated in place rather than replaced, because the type lists hold the same
  // instance and would otherwise keep showing the old one.
  if (FashionInfoPtr* held = m_dictFashionInfoMaps.Find(id)) {
    (*held)->UpdateInfo(&param);
    return;
  }
  auto info = std::make_shared<FashionInfo>();
  info->UpdateInfo(&param);
  m_dictFashionInfoMaps.Set(id, std::move(info));
}

void PlayerFashionData::AddTableFashions() {
  for (const auto& [id, row] : ItemConfigMgr::Instance().GetDicFashionCfg()) {
    // Skips costumes already held; otherwise the blank state below would overwrite the worn flag
    // and star level the server sent.
    if (m_dictFashionInfoMaps.Contains(row->FashionID)) continue;
    FashionInfoParam param{row->FashionID, false, false, 0, 0};
    AddFashion(row->FashionID, param);
  }
}

void PlayerFashionData::FillTypeLists() {
  for (const auto& [id, info] : m_dictFashionInfoMaps) {
    FashionInfoList& list = m_dictFashionTypeMaps[KindOf(*info)];
    // The lists are not cleared between updates, so without this check every further update would
    // add each costume again.
    if (!CheckHasSameFashion(list, *info)) list.push_back(info);
  }
}

// Builds two sums from nothing: the base sum holds the star values of active costumes, the full
// sum holds those plus the YuanFen impacts. GetYuanFenFightVal lives off the difference, so both
// must be rebuilt together.
void PlayerFashionData::UpdateAttrData() {
  m_fashionBaseAttrMgr.ClearImpact();
  m_fashionAllAttrMgr.ClearImpact();
  for (const auto& [id, info] : m_dictFashionInfoMaps) {
    if (!info->IsActive()) continue;
    const ResDef::FashionUpQualityConfig* star =
        ItemConfigMgr::Instance().GetFashionUpQualityConfig(id, info->FashionStar());
    // Without a row for its star level a costume adds nothing, and its own YuanFen impact is left
    // out as well.
    if (star == nullptr) continue;
    ActorAttrImpactMgr fashionAttr("fashionAttr");
    fashionAttr.AddAttrImpact(star->ImpactData, 1.0f);
    // Must come before the YuanFen merge on the next line, or that share would end up in the base
    // sum too. With 100 from the star row and 20 from YuanFen, the base sum gets 100 and the full
    // sum 120.
    m_fashionBaseAttrMgr.Merge(fashionAttr);
    if (auto bond = m_yuanfenAttrMgrDic.find(id); bond != m_yuanfenAttrMgrDic.end()) fashionAttr.Merge(bond->second);
    fashionAttr.CalculateAttr();
    m_fashionAllAttrMgr.Merge(fashionAttr);
  }
  // The impacts that belong to no single costume go into the full sum once, after the loop.
  m_fashionAllAttrMgr.Merge(m_yuanfenBaseAttrMgr);
}

void PlayerFashionData::UpdateYuanFenAttr(uint32_t fashionId, const std::array<ResDef::ResAttrImpactData, 3>& rows) {
  // Creates the costume's manager on first use and otherwise keeps the existing one, so rows from
  // several YuanFen entries add up on the same costume.
  auto [it, added] = m_yuanfenAttrMgrDic.try_emplace(fashionId, "yuanfen");
  it->second.AddAttrImpact(rows, 1.0f);
}

// Treats the data as the full set: levels and impacts are emptied first, since ApplyYuanFenRow
// only adds and a repeated update would otherwise count everything twice. The attributes are
// summed once all rows are applied.
void PlayerFashionData::UpdateFashionYuanFen(const net::CSFashionYuanfenData& data) {
  m_yuanfenLvDic.clear();
  m_yuanfenBaseAttrMgr.ClearImpact();
  for (auto& [id, mgr] : m_yuanfenAttrMgrDic) mgr.ClearImpact();
  for (const net::CSFashionYuanfenEntry& entry : data.YuanfenList) {
    // The level is kept even when no table row matches it; only the impact is then missing.
    m_yuanfenLvDic[entry.YuanfenID] = entry.Level;
    const ResDef::FashionYuanfenConfig* row =
        ItemConfigMgr::Instance().GetFashionYuanfenConfig(static_cast<uint32_t>(entry.YuanfenID), entry.Level);
    if (row) ApplyYuanFenRow(*row);
  }
  UpdateAttrData();
  m_bYuanFenShowRed = CheckYuanFenRed();
}

// ImpactType decides who receives the values: 1 adds them once to the shared sum, 2 gives them to
// the costumes the row demands, 3 to every costume active at this moment. Other types add nothing.
void PlayerFashionData::ApplyYuanFenRow(const ResDef::FashionYuanfenConfig& row) {
  switch (row.ImpactType) {
    case 1:
      m_yuanfenBaseAttrMgr.AddAttrImpact(row.ImpactData, 1.0f);
      break;
    case 3:
      for (const auto& [id, info] : m_dictFashionInfoMaps) {
        if (info->IsActive()) UpdateYuanFenAttr(id, row.ImpactData);
      }
      break;
    case 2:
      for (const ResDef::FashionYuanfenDemandInfo& demand : row.UpNeedDemand) {
        // An id of 0 marks an unused place in the fixed demand list.
        if (demand.FashionID != 0) UpdateYuanFenAttr(demand.FashionID, row.ImpactData);
      }
      break;
    default:
      break;
  }
}

FashionInfoList PlayerFashionData::GetFashionInfosByFashionType(FashionType type, bool activeOnly) const {
  auto found = m_dictFashionTypeMaps.find(type);
  if (found == m_dictFashionTypeMaps.end()) return {};
  // Both branches return a new list, so callers can sort or trim it freely, but its entries are
  // the shared instances.
  return activeOnly ? GetActiveFashionInfo(&found->second) : found->second;
}

FashionInfoList PlayerFashionData::GetActiveFashionInfo(const FashionInfoList* list) {
  FashionInfoList active;
  if (list == nullptr) return active;
  for (const FashionInfoPtr& info : *list) {
    if (info->IsActive()) active.push_back(info);
  }
  return active;
}

FashionInfoList PlayerFashionData::GetWeaponFashionInfo(bool activeOnly) const {
  FashionInfoList all;
  // The result is grouped in this order of kinds; within a kind the order of its type list is
  // kept.
  for (FashionType type : {FashionType::WeaponFashionSwordType, FashionType::WeaponFashionBowType,
                           FashionType::WeaponFashionFanType, FashionType::WeaponFashionFlyCutterType}) {
    FashionInfoList part = GetFashionInfosByFashionType(type, activeOnly);
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

std::string PlayerFashionData::GetFashionTypeNameByFashionType(FashionType type) const {
  auto found = m_dictFashionTypeMaps.find(type);
  if (found == m_dictFashionTypeMaps.end() || found->second.empty()) return {};
  // The name is read from the first costume of the kind, so a kind without costumes, or whose
  // first one has no row, gives an empty string.
  const ResDef::FashionConfig* row = ItemConfigMgr::Instance().GetFashionConfig(found->second.front()->FashionID());
  return row ? row->FashionTypeName : std::string();
}

// The pointer is owned by the map and null for an unknown id; callers must not delete it.
FashionInfo* PlayerFashionData::GetFashionInfoByFashionId(uint32_t fashionId) const {
  const FashionInfoPtr* held = m_dictFashionInfoMaps.Find(fashionId);
  return held ? held->get() : nullptr;
}

bool PlayerFashionData::CheckFashionActive(uint32_t fashionId) const {
  const FashionInfo* info = GetFashionInfoByFashionId(fashionId);
  return info && info->IsActive();
}

FashionInfoList PlayerFashionData::GetWeaingFashionInfosByFashionType(FashionType type) const {
  FashionInfoList worn;
  for (const auto& [id, info] : m_dictFashionInfoMaps) {
    if (info->IsWearing() && KindOf(*info) == type) worn.push_back(info);
  }
  return worn;
}

uint32_t PlayerFashionData::GetWearingWeaponFashion(FashionType type) const {
  FashionInfoList worn = GetWeaingFashionInfosByFashionType(type);
  // If several costumes of the kind are worn, the first one in map order answers; 0 means none.
  return worn.empty() ? 0 : worn.front()->FashionID();
}

bool PlayerFashionData::CheckIsWearingFashionByFashionType(FashionType type) const {
  // Cloth and the empty kind answer false whatever is worn, so this is a question about the
  // remaining kinds only.
  if (type == FashionType::FashionTypeNone || type == FashionType::ClothFashionType) return false;
  return !GetWeaingFashionInfosByFashionType(type).empty();
}

bool PlayerFashionData::CheckHasSameFashion(const FashionInfoList& list, const FashionInfo& info) {
  return std::any_of(list.begin(), list.end(),
                     [&](const FashionInfoPtr& held) { return held->FashionID() == info.FashionID(); });
}

FashionType PlayerFashionData::GetFashionTypeByEquipId(uint32_t equipItemId) {
  const ResDef::EquipConfig* row = ItemConfigMgr::Instance().GetEquipCfg(equipItemId);
  // Weapon types 1 to 4 share their numbers with the weapon costume kinds, which is what allows
  // the cast below. Item id 0, sent for an empty weapon slot, and other values end as
  // FashionTypeNone unless a matching row exists.
  if (row == nullptr || row->WeaponType < 1 || row->WeaponType > 4) return FashionType::FashionTypeNone;
  return static_cast<FashionType>(row->WeaponType);
}

void PlayerFashionData::UpdateCurWearWeaponFashionType(uint32_t equipItemId) {
  m_curWearWeaponFashionType = GetFashionTypeByEquipId(equipItemId);
}

uint32_t PlayerFashionData::GetYuanFenFightVal() const {
  // The star values are in both sums, so what remains is the share of YuanFen. The result is
  // unsigned and relies on the full score not being below the base score.
  return m_fashionAllAttrMgr.GetFightScore() - m_fashionBaseAttrMgr.GetFightScore();
}

uint8_t PlayerFashionData::GetFashionYuanFenLv(int32_t yuanfenId) const {
  auto found = m_yuanfenLvDic.find(yuanfenId);
  // A YuanFen the server has not listed is at level 0, so its first step looks for the row of
  // level 1.
  return found == m_yuanfenLvDic.end() ? 0 : found->second;
}

bool PlayerFashionData::CheckYuanFenElemRed(int32_t yuanfenId) const {
  // Tests the row one level up: at level 2 the demands of level 3 count. No such row means there
  // is nothing left to raise, so no red dot.
  const ResDef::FashionYuanfenConfig* next = ItemConfigMgr::Instance().GetFashionYuanfenConfig(
      static_cast<uint32_t>(yuanfenId), static_cast<uint8_t>(GetFashionYuanFenLv(yuanfenId) + 1));
  if (next == nullptr) return false;
  for (const ResDef::FashionYuanfenDemandInfo& demand : next->UpNeedDemand) {
    if (demand.FashionID == 0) continue;
    const FashionInfo* info = GetFashionInfoByFashionId(demand.FashionID);
    // Every demand has to be met: the costume is active and its star level reaches the demanded
    // one. A demand for 3 stars fails at 2 and passes at 3.
    if (info == nullptr || !info->IsActive() || info->FashionStar() < demand.FashionLevel) return false;
  }
  return true;
}

bool PlayerFashionData::CheckYuanFenRed() const {
  for (uint32_t id : ItemConfigMgr::Instance().GetYuanFenIDList()) {
    if (CheckYuanFenElemRed(static_cast<int32_t>(id))) return true;
  }
  return false;
}

// The costume id is also tried as an item id, then every piece of equipment that carries this
// costume is tried. Counts are not pooled: with needCount 2, one of the item and one such piece
// answer false.
bool PlayerFashionData::CheckCanActiveFashion(uint32_t id, uint32_t needCount) {
  if (CurPlayerData() == nullptr) return false;
  if (ActorHelper::GetItemNum(id) >= needCount) return true;
  for (const auto& [equipId, row] : ItemConfigMgr::Instance().GetDicEquiCfg()) {
    if (row->FashionID != 0 && static_cast<uint32_t>(row->FashionID) == id &&
        ActorHelper::GetItemNum(equipId) >= needCount) {
      return true;
    }
  }
  return false;
}

bool PlayerFashionData::CheckCanActiveByGood(const FashionInfo& info) {
  if (CurPlayerData() == nullptr || info.IsActive() || info.IsWearing()) return false;
  const ResDef::FashionActiveData* active = ActiveDataOf(info);
  if (active == nullptr || active->ActiveType != kGoodActiveType) return false;
  // The needed count is signed in the table. Raising a negative value to 0 keeps the cast from
  // making it a huge number that no held count could reach.
  return HeldCount(active->ConditionParam1) >= static_cast<uint32_t>(std::max(active->ConditionParam2, 0));
}

// Wider than CheckCanActiveByGood: it accepts activation types other than 2, apart from the two
// without a button. Type 3 needs just one item held, the others the full count in ConditionParam2.
bool PlayerFashionData::CheckShowActiveBtn(const FashionInfo& info) {
  if (CurPlayerData() == nullptr || info.IsActive() || info.IsWearing()) return false;
  const ResDef::FashionActiveData* active = ActiveDataOf(info);
  if (active == nullptr) return false;
  if (active->ActiveType == kNoButtonActiveType1 || active->ActiveType == kNoButtonActiveType4) return false;
  uint32_t held = HeldCount(active->ConditionParam1);
  if (active->ActiveType == kShowHeldActiveType) return held > 0;
  return held >= static_cast<uint32_t>(std::max(active->ConditionParam2, 0));
}

// Stops at the first costume that passes; with no costumes the answer is false. The predicate gets
// table-only costumes as well, so it has to test the activation state itself.
template <class Pred>
bool PlayerFashionData::AnyFashion(Pred pred) const {
  for (const auto& [id, info] : m_dictFashionInfoMaps) {
    if (pred(*info)) return true;
  }
  return false;
}

bool PlayerFashionData::CheckAllCanActive() const {
  return AnyFashion([](const FashionInfo& info) { return CheckCanActiveByGood(info); });
}

bool PlayerFashionData::CheckFashionNodeCanActive() const {
  return AnyFashion([](const FashionInfo& info) {
    FashionType kind = static_cast<FashionType>(info.FashionType());
    // Mounts and wings are left out here, as are the kinds CheckFashionIsRange accepts, although
    // CheckAllCanActive counts them all.
    if (kind == FashionType::HorseFashionType || kind == FashionType::WingFashionType) return false;
    if (ItemConfigMgr::CheckFashionIsRange(info.FashionType())) return false;
    return CheckCanActiveByGood(info);
  });
}

bool PlayerFashionData::CheckHaveCanUpStar() const {
  return AnyFashion([](const FashionInfo& info) { return info.IsCanUpStar(); });
}

bool PlayerFashionData::CheckFashionNodeHaveCanUpStar() const {
  return AnyFashion([](const FashionInfo& info) {
    FashionType kind = static_cast<FashionType>(info.FashionType());
    return kind != FashionType::HorseFashionType && kind != FashionType::WingFashionType && info.IsCanUpStar();
  });
}

bool PlayerFashionData::CheckCanActiveByFashionType(FashionType type) const {
  auto found = m_dictFashionTypeMaps.find(type);
  if (found == m_dictFashionTypeMaps.end()) return false;
  // The type list also holds costumes not yet owned, which are the very ones this check can answer
  // true for.
  return std::any_of(found->second.begin(), found->second.end(),
                     [](const FashionInfoPtr& info) { return CheckCanActiveByGood(*info); });
}

bool PlayerFashionData::CheckCanUpStarByFashionType(FashionType type) const {
  auto found = m_dictFashionTypeMaps.find(type);
  if (found == m_dictFashionTypeMaps.end()) return false;
  return std::any_of(found->second.begin(), found->second.end(),
                     [](const FashionInfoPtr& info) { return info->IsCanUpStar(); });
}

bool PlayerFashionData::IsMaxStarByItemId(int32_t itemId, bool showTip) const {
  const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(itemId);
  // An ActiveFashionID of 0 means the item activates no costume, so there is no star level to ask
  // about.
  if (goods == nullptr || goods->ActiveFashionID == 0) return false;
  const FashionInfo* info = GetFashionInfoByFashionId(goods->ActiveFashionID);
  // A costume not yet active is never at its maximum, and the tip stays away.
  if (info == nullptr || !info->IsActive()) return false;
  bool max = info->IsMaxStar();
  if (max && showTip) UIManager::ShowTipMsg(ResDef::TextDefine::ID_TIPS_FASHION_STAR_MAX);
  return max;
}

namespace {

// The sort of the costume lists; answers whether a goes before b, or nothing when these rules tie.
// Every rule weighs a and b by the same keys, so that (b, a) answers the mirror of (a, b), as a sort needs: the
// activation states and the quality order all costumes not shown by their item, arena rewards (kind 4) among them,
// and a costume without a table row has quality 0.
struct FashionOrder {
  bool operator()(const FashionInfoPtr& pa, const FashionInfoPtr& pb) const {
    const FashionInfo& a = *pa;
    const FashionInfo& b = *pb;
    // Worn costumes come first, before all other rules.
    if (a.IsWearing() != b.IsWearing()) return a.IsWearing();
    bool a3 = ActiveKindOf(a) == 3, b3 = ActiveKindOf(b) == 3;
    // Costumes of kind 3 go behind all others with the same worn state, so past this line both are
    // of kind 3 or neither is.
    if (a3 != b3) return b3;
    uint32_t kindA = ActiveKindOf(a);
    if (kindA != 3) {
      // For the other kinds the ones that can be acted on lead: first those with an activation
      // button, then those that can gain a star.
      bool showA = PlayerFashionData::CheckShowActiveBtn(a), showB = PlayerFashionData::CheckShowActiveBtn(b);
      if (showA != showB) return showA;
      bool upA = a.IsCanUpStar(), upB = b.IsCanUpStar();
      if (upA != upB) return upA;
      bool ownedA = a.IsActive() && !a.IsWearing(), ownedB = b.IsActive() && !b.IsWearing();
      // Reached when both are owned or both are not. If only one is owned, the code goes on to the
      // ownership rule below, which puts the owned one first.
      if (ownedA == ownedB) return ByQualityThenId(a, b);
    }
    bool ownedA = a.IsActive() && !a.IsWearing(), ownedB = b.IsActive() && !b.IsWearing();
    if (ownedA != ownedB) return ownedA;
    // Only two costumes of kind 3 with the same ownership get this far; the one with an activation
    // button leads, then the lower id.
    if (kindA != 4 && ActiveKindOf(b) != 4) {
      bool showA = PlayerFashionData::CheckShowActiveBtn(a), showB = PlayerFashionData::CheckShowActiveBtn(b);
      if (showA != showB) return showA;
    }
    return a.FashionID() < b.FashionID();
  }

  // Lower quality goes first: 2 comes before 4, and equal qualities go by the lower id.
  static bool ByQualityThenId(const FashionInfo& a, const FashionInfo& b) {
    const uint32_t qualityA = QualityOf(a), qualityB = QualityOf(b);
    if (qualityA != qualityB) return qualityA < qualityB;
    return a.FashionID() < b.FashionID();
  }

  static uint32_t QualityOf(const FashionInfo& info) {
    const ResDef::FashionConfig* row = ItemConfigMgr::Instance().GetFashionConfig(info.FashionID());
    return row != nullptr ? static_cast<uint32_t>(row->Quality) : 0;
  }
};

}  // namespace

void PlayerFashionData::SortFashionList(FashionInfoList& list) const {
  // The button rule answers false for every costume without a role, so the list is left in the
  // order it came in.
  if (CurPlayerData() == nullptr) return;
  std::stable_sort(list.begin(), list.end(), FashionOrder{});
}

}  // namespace LumoGame
