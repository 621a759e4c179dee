/*
 * Keeps the role's bag and worn pieces in step with the server data and answers counts, lists,
 * minima and sort orders over them. UpdateBagItemData feeds two maps: one holds the entries by
 * gid, the other groups goods stacks by item id and shares the same instances, so an in-place
 * update shows in both. UpdateEquipData refills slots 1 to 6 by the Type of the equipment row. The
 * list queries hand out shared pointers, not copies, so a later update changes what a caller
 * already holds. Marks for new equipment follow the bag updates, not the read requests sent from
 * here.
 */
#include "GameLogic/framework/player/PlayerEquipData.h"

#include <algorithm>

#include "GameLogic/commerce/privilege/PrivilegeDataMgr.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerExpConfigMgr.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/growth/equipment/EquipNetMgr.h"
#include "GameProto/net/Account.h"
#include "GameProto/res/XianDao.h"

namespace LumoGame {

namespace {

// The home screen's role button; the home screen names the rest of its buttons.
constexpr int32_t kBtnRole = 1;  // GameMainButton BtnRole

// An item without a config view counts as quality 0, so it sorts behind those with a higher
// quality instead of being dereferenced.
uint32_t RowQuality(const GoodsInfo& info) { return info.ConfigData() ? info.ConfigData()->Quality() : 0; }

// Higher grade first when both pieces have equipment rows and their grades differ; 0 when that does not decide.
int ComparePinJie(const GoodsInfo& a, const GoodsInfo& b) {
  const auto* ra = a.ConfigData() ? a.ConfigData()->EquipCfg() : nullptr;
  const auto* rb = b.ConfigData() ? b.ConfigData()->EquipCfg() : nullptr;
  if (!ra || !rb || ra->PinJie == rb->PinJie) return 0;
  return ra->PinJie > rb->PinJie ? -1 : 1;
}

// Quality, then level, higher first; 0 when equal.
int CompareQualityLevel(const GoodsInfo& a, const GoodsInfo& b) {
  if (RowQuality(a) != RowQuality(b)) return RowQuality(a) > RowQuality(b) ? -1 : 1;
  if (a.Level() != b.Level()) return a.Level() > b.Level() ? -1 : 1;
  return 0;
}

// Last tie-break of the sorts. Two entries with the same item id are equal here, and std::sort
// promises no order between them.
bool LowerId(const GoodsInfo& a, const GoodsInfo& b) { return a.ItemID() < b.ItemID(); }

// The ultimate order as a three-way comparison: negative when a comes first. Pieces with an equipment row come
// before the goods of a mixed list, and goods follow by item id; comparing a piece with a good by id alone would
// be no ordering at all (a piece could come both before and after the same good through a third item).
int CompareUltimate(const GoodsInfo& a, const GoodsInfo& b) {
  const auto* ra = a.ConfigData() ? a.ConfigData()->EquipCfg() : nullptr;
  const auto* rb = b.ConfigData() ? b.ConfigData()->EquipCfg() : nullptr;
  if ((ra != nullptr) != (rb != nullptr)) return ra != nullptr ? -1 : 1;
  if (!ra) return LowerId(a, b) ? -1 : (LowerId(b, a) ? 1 : 0);
  // Worn state is weighed before grade, so a worn piece of grade 3 still comes before a spare one
  // of grade 9.
  const bool wornA = GoodsInfo::IsWearing(&a);
  if (wornA != GoodsInfo::IsWearing(&b)) return wornA ? -1 : 1;
  if (ra->PinJie != rb->PinJie) return ra->PinJie > rb->PinJie ? -1 : 1;
  // Type and weapon type run upwards, while grade, quality and prefix run downwards: with equal
  // grades a weapon (Type 1) comes before a piece of Type 2.
  if (ra->Type != rb->Type) return ra->Type < rb->Type ? -1 : 1;
  // Weapon type is compared for weapons alone; for the other types the field is ignored and
  // quality decides next.
  if (ra->Type == 1 && rb->Type == 1 && ra->WeaponType != rb->WeaponType)
    return ra->WeaponType < rb->WeaponType ? -1 : 1;
  if (a.EquipQuality() != b.EquipQuality()) return a.EquipQuality() > b.EquipQuality() ? -1 : 1;
  if (a.EquipPrefix() != b.EquipPrefix()) return a.EquipPrefix() > b.EquipPrefix() ? -1 : 1;
  // With all else equal, a piece that belongs to a suit goes before one that does not. Two pieces
  // that still tie give 0, which the sort treats as equivalent.
  const bool suitA = a.GetEquipSuitConfig() != nullptr;
  if (suitA != (b.GetEquipSuitConfig() != nullptr)) return suitA ? -1 : 1;
  return 0;
}

}  // namespace

// Fills all seven slots with cleared instances. From here on slots are cleared or updated in place
// and never set to null, which is why the other methods dereference m_equipList without a check.
PlayerEquipData::PlayerEquipData() {
  for (auto& slot : m_equipList) {
    slot = std::make_shared<GoodsInfo>();
    slot->ClearData();
  }
}

void PlayerEquipData::UpdateEquipData(const net::CSEquipData& data, bool needNotify) {
  // The block describes the full set of worn pieces, so a slot it does not mention must end up
  // empty. Slot 0 is never filled by this method and stays the cleared instance that
  // GetEquippedEquipDataByPos falls back to.
  for (int32_t pos = 1; pos < kSlotCount; ++pos) m_equipList[pos]->ClearData();
  auto& views = ItemConfigDataMgr::Instance();
  for (const auto& item : data.EquipList) {
    auto view = views.GetItemConfig(item.ItemID);
    const auto* row = view ? view->EquipCfg() : nullptr;
    // The slot index comes from table data, so it is checked against the array first: Type 1 to 6
    // is stored, while 0, 7 or an item without an equipment row is skipped. If two items share a
    // Type, the later one is written over the earlier.
    if (!row || row->Type < 1 || row->Type >= kSlotCount) continue;
    m_equipList[row->Type]->UpdateData(item);
  }
  // The unlock flag is taken over only on a notifying update; with needNotify false the earlier
  // value stays. The UI call is skipped when no IEquipUI is registered.
  if (needNotify) {
    m_isUnLockGameMainUIEquip = data.IsOpen != 0;
    if (m_isUnLockGameMainUIEquip) {
      if (auto* ui = GameEvent::Get<IEquipUI>()) ui->UnLockGameMainUIBtn(kBtnRole);
    }
  }
  // Must run after the slots are refilled, since it reads the new weapon from slot 1. The
  // comparison with this keeps data of another role from changing the current role's weapon
  // costume kind; an empty weapon slot passes item id 0.
  if (PlayerData* player = CurPlayerData(); player && &player->EquipData() == this) {
    const GoodsInfoPtr& weapon = GetEquippedEquipDataByPos(1);
    player->FashionData().UpdateCurWearWeaponFashionType(GoodsInfo::IsNull(weapon.get()) ? 0 : weapon->ItemID());
  }
  m_equipFight = data.FightVal;
  m_dailyQiHunNum = data.DailyQiHunNum;
}

// Applies a list of changes, not a full bag: entries the data does not name stay as they are. An
// unknown gid with a count is added, a known one is updated in place, and a count of 0 removes it.
void PlayerEquipData::UpdateBagItemData(const net::CSBagData& data) {
  for (const auto& item : data.ItemData) {
    GoodsInfoPtr entry;
    // Copies the shared pointer on purpose: RemoveBagEntry erases the map's own reference, and the
    // entry is still read after that.
    if (auto* held = m_dictGidItemMaps.Find(item.ItemGID); held && !GoodsInfo::IsNull(held->get())) entry = *held;
    if (!entry) {
      // A removal for an entry that is not held has nothing to do; without this test an entry with
      // count 0 would be added.
      if (item.StackCnt == 0) continue;
      AddBagEntry(item);
      continue;
    }
    if (item.StackCnt != 0) {
      entry->UpdateData(item);
    } else {
      RemoveBagEntry(entry);
    }
    if (entry->ItemType() == ITEM_EQUIP) CheckGoodsItemIsNew(*entry);
  }
}

void PlayerEquipData::AddBagEntry(const net::CSItemData& item) {
  // An item without a config row is logged and left out of both maps, so the new-mark and type
  // lists never see it.
  if (!ItemConfigDataMgr::Instance().GetItemConfig(item.ItemID)) {
    ZLogger::EditorFatal("找不到ID为{0}的道具配置", item.ItemID);
    return;
  }
  auto entry = std::make_shared<GoodsInfo>();
  // The data must be filled in before the type is read below, because a fresh instance does not
  // yet know its item.
  entry->UpdateData(item);
  m_dictGidItemMaps.Set(item.ItemGID, entry);
  // Only goods are grouped by item id. Spare equipment is found through the gid map alone, so
  // GetBagItemByItemID answers null for it.
  if (entry->ItemType() == ITEM_GOODS) m_dictCfgIDItemMaps[item.ItemID].push_back(entry);
  if (entry->ItemType() == ITEM_EQUIP) CheckGoodsItemIsNew(*entry);
}

void PlayerEquipData::RemoveBagEntry(const GoodsInfoPtr& entry) {
  m_dictGidItemMaps.Erase(entry->ItemGID());
  if (entry->ItemType() != ITEM_GOODS) return;
  auto it = m_dictCfgIDItemMaps.find(entry->ItemID());
  if (it == m_dictCfgIDItemMaps.end()) return;
  // Compares shared pointers, so just this stack goes and other stacks of the same item id stay.
  std::erase(it->second, entry);
  // Dropping the emptied list keeps the rule that a present key has at least one stack, and lets
  // GetBagItemByItemID answer null for an item no longer held.
  if (it->second.empty()) m_dictCfgIDItemMaps.erase(it);
}

// The presence of the key is the mark, as IsNewEquipItem tests only that; the stored bool is not
// read. Running it again with the same state changes nothing.
void PlayerEquipData::CheckGoodsItemIsNew(const GoodsInfo& info) {
  if (info.IsNewGoods()) {
    m_dictNewEquipItem[info.ItemGID()] = true;
  } else {
    m_dictNewEquipItem.erase(info.ItemGID());
  }
}

void PlayerEquipData::RemoveNewEquipItemGid(uint32_t gid) {
  if (!IsNewEquipItem(gid)) return;
  // The mark goes with the server's next bag update.
  EquipNetMgr::Instance().ReqReadEquipItem(static_cast<int32_t>(gid));
}

void PlayerEquipData::RemoveAllNewEquipItemGid() {
  // Saves a request when no piece is marked.
  if (m_dictNewEquipItem.empty()) return;
  EquipNetMgr::Instance().ReqReadAllEquipItem();
}

const GoodsInfoPtr& PlayerEquipData::GetEquippedEquipDataByPos(int32_t position) const {
  // Positions outside 0 to 6 map to slot 0, so the returned reference is valid for as long as this
  // object lives.
  return m_equipList[position >= 0 && position < kSlotCount ? position : 0];
}

// Does not check the range: the position must be 0 to 6. A gid of 0 stands for an empty slot.
bool PlayerEquipData::IsWornSlot(int32_t position) const { return m_equipList[position]->ItemGID() != 0; }

// The bag is searched first, and worn pieces only with checkEquip set. The worn-slot test keeps a
// gid of 0 from matching an empty slot.
GoodsInfoPtr PlayerEquipData::GetItemDataByGID(uint32_t gid, bool checkEquip) const {
  if (const auto* held = m_dictGidItemMaps.Find(gid)) return *held;
  if (!checkEquip) return nullptr;
  for (int32_t pos = 1; pos < kSlotCount; ++pos) {
    if (IsWornSlot(pos) && m_equipList[pos]->ItemGID() == gid) return m_equipList[pos];
  }
  return nullptr;
}

// The pointer leads into the map itself. Don't keep it across a bag update, which can add stacks
// to the list or erase it with its last stack.
const std::vector<GoodsInfoPtr>* PlayerEquipData::GetBagItemByItemID(uint32_t itemId) const {
  auto it = m_dictCfgIDItemMaps.find(itemId);
  return it == m_dictCfgIDItemMaps.end() ? nullptr : &it->second;
}

int32_t PlayerEquipData::GetItemTypeByItemId(uint32_t itemId) {
  // An id without an equipment row counts as goods, even when no table knows it.
  return ItemConfigMgr::Instance().GetEquipCfg(itemId) ? ITEM_EQUIP : ITEM_GOODS;
}

uint32_t PlayerEquipData::GetItemNum(uint32_t itemId) const {
  return GetItemTypeByItemId(itemId) == ITEM_EQUIP ? GetEquipNum(itemId) : GetItemCountByItemId(itemId);
}

// Adds up the stacks of one item: stacks of 99 and 20 give 119. Without a stack the total is 0.
uint32_t PlayerEquipData::GetItemCountByItemId(uint32_t itemId) const {
  uint32_t total = 0;
  if (const auto* stacks = GetBagItemByItemID(itemId)) {
    for (const auto& stack : *stacks) total += stack->ItemNum();
  }
  return total;
}

// Counts pieces, not stack sizes: two spare pieces and one worn piece of the same id give 3. Walks
// the whole bag on each call.
uint32_t PlayerEquipData::GetEquipNum(uint32_t itemId) const {
  uint32_t pieces = 0;
  for (const auto& [gid, entry] : m_dictGidItemMaps) pieces += entry->ItemID() == itemId ? 1 : 0;
  for (int32_t pos = 1; pos < kSlotCount; ++pos) pieces += m_equipList[pos]->ItemID() == itemId ? 1 : 0;
  return pieces;
}

std::vector<GoodsInfoPtr> PlayerEquipData::GetAllBagItemDatas() const {
  std::vector<GoodsInfoPtr> list;
  for (const auto& [gid, entry] : m_dictGidItemMaps) list.push_back(entry);
  return list;
}

std::vector<GoodsInfoPtr> PlayerEquipData::GetItemListByType(int32_t itemType) const {
  std::vector<GoodsInfoPtr> list;
  for (const auto& [gid, entry] : m_dictGidItemMaps) {
    if (entry->ItemType() == itemType) list.push_back(entry);
  }
  return list;
}

std::vector<GoodsInfoPtr> PlayerEquipData::GetAllEquipDatas() const {
  auto list = GetItemListByType(ITEM_EQUIP);
  for (int32_t pos = 1; pos < kSlotCount; ++pos) {
    if (IsWornSlot(pos)) list.push_back(m_equipList[pos]);
  }
  return list;
}

// A tab value outside the enum gets the whole bag here, whereas GetGoodDatasByTapType answers it
// with an empty list.
std::vector<GoodsInfoPtr> PlayerEquipData::GetItemListByTapType(int32_t tab) const {
  switch (static_cast<EquipPageTapType>(tab)) {
    case EquipPageTapType::All:
    case EquipPageTapType::Material:
    case EquipPageTapType::Consumable:
      return GetGoodDatasByTapType(tab);
    case EquipPageTapType::Equip:
      return GetItemListByType(ITEM_EQUIP);
  }
  return GetAllBagItemDatas();
}

std::vector<GoodsInfoPtr> PlayerEquipData::GetGoodDatasByTapType(int32_t tab) const {
  const auto tapType = static_cast<EquipPageTapType>(tab);
  std::vector<GoodsInfoPtr> list;
  // The All tab lists equipment first and goods after it.
  if (tapType == EquipPageTapType::All) list = GetItemListByType(ITEM_EQUIP);
  if (tapType != EquipPageTapType::All && tapType != EquipPageTapType::Material &&
      tapType != EquipPageTapType::Consumable) {
    return list;
  }
  for (const auto& entry : GetItemListByType(ITEM_GOODS)) {
    const auto* row = entry->ConfigData() ? entry->ConfigData()->GoodsConfig() : nullptr;
    // Goods without a goods row are left out even for the All tab, so this list can be shorter
    // than GetAllBagItemDatas.
    if (!row) continue;
    const bool wanted = tapType == EquipPageTapType::All ||
                        (tapType == EquipPageTapType::Material && row->ItemType == 1) ||
                        (tapType == EquipPageTapType::Consumable && row->ItemType == 2);
    if (wanted) list.push_back(entry);
  }
  return list;
}

std::vector<GoodsInfoPtr> PlayerEquipData::GetAllStoneInfos() const {
  std::vector<GoodsInfoPtr> list;
  for (const auto& entry : GetItemListByType(ITEM_GOODS)) {
    if (GoodsInfo::IsStone(*entry)) list.push_back(entry);
  }
  return list;
}

// Walks the stone table, not the bag, so a stone type held in several stacks still gives one row
// for its item id. The rows belong to the table.
std::vector<const ResDef::StoneConfig*> PlayerEquipData::GetStoneConfigsByStoneType(uint32_t stoneType) const {
  std::vector<const ResDef::StoneConfig*> rows;
  for (const auto& [id, row] : ItemConfigMgr::Instance().GetStoneConfigDict()) {
    if (static_cast<uint32_t>(row->Type) == stoneType && GetItemNum(row->ItemID) > 0) rows.push_back(row);
  }
  return rows;
}

std::vector<GoodsInfoPtr> PlayerEquipData::GetEquippedData() const {
  std::vector<GoodsInfoPtr> list;
  for (const auto& slot : m_equipList) {
    if (slot->EquipPos() != 0) list.push_back(slot);
  }
  return list;
}

int32_t PlayerEquipData::GetEquippedCount() const {
  int32_t count = 0;
  for (int32_t pos = 1; pos < kSlotCount; ++pos) count += IsWornSlot(pos) ? 1 : 0;
  return count;
}

int32_t PlayerEquipData::GetEquippedMinPinJie() const {
  // The weapon slot starts the minimum, so an empty weapon slot answers 0.
  const auto* weapon = m_equipList[1]->ConfigData() ? m_equipList[1]->ConfigData()->EquipCfg() : nullptr;
  int32_t least = weapon ? weapon->PinJie : 0;
  // Slots 2 to 6 are skipped when they have no row: a weapon of grade 4, an empty slot 2 and grade
  // 5 elsewhere give 4.
  for (int32_t pos = 2; pos < kSlotCount; ++pos) {
    const auto& view = m_equipList[pos]->ConfigData();
    if (const auto* row = view ? view->EquipCfg() : nullptr) least = std::min(least, row->PinJie);
  }
  return least;
}

// Unlike the grade minimum, this skips no slot, so the quality an empty slot reports takes part
// too.
int32_t PlayerEquipData::GetEquippedMinQuality() const {
  int32_t least = m_equipList[1]->EquipQuality();
  for (int32_t pos = 2; pos < kSlotCount; ++pos) least = std::min(least, m_equipList[pos]->EquipQuality());
  return least;
}

GoodsInfoPtr PlayerEquipData::GetMinStarLvInfo() const {
  GoodsInfoPtr least = m_equipList[1];
  for (int32_t pos = 2; pos < kSlotCount; ++pos) {
    // The strict comparison keeps the lower position on a tie. Empty slots take part, so the
    // result is never null but may be a cleared instance.
    if (m_equipList[pos]->EquipStarLv() < least->EquipStarLv()) least = m_equipList[pos];
  }
  return least;
}

bool PlayerEquipData::CheckEquipWakeUp() const {
  // Has to come before the minimum is read, because GetMinStarLvInfo does not leave out empty
  // slots.
  if (GetEquippedCount() <= 5) return false;
  const GoodsInfoPtr least = GetMinStarLvInfo();
  return least && least->EquipStarLv() >= least->EquipLastWakeUpStarLv();
}

uint32_t PlayerEquipData::GetEquipSuitStarLv() const {
  return CheckEquipWakeUp() ? GetMinStarLvInfo()->EquipWakeUpStarLv() : 0;
}

int32_t PlayerEquipData::EquipMaxUpStarNum(const GoodsInfo* info) const {
  if (!info) return 0;
  const auto* row = info->GetEquipUpStarLvConfig();
  // A piece without a star row is treated as being at wake-up level 1.
  return EquipMaxUpStarNum(row ? row->WakeUpLv : 1, info->EquipPos());
}

// The answer is the number of table rows for this wake-up level and slot: if ten rows match level
// 2 and position 3, it is 10.
int32_t PlayerEquipData::EquipMaxUpStarNum(int32_t wakeUpLv, int32_t position) {
  int32_t count = 0;
  for (const auto& [key, row] : ItemConfigMgr::Instance().GetDictEquipStarLvConfig()) {
    count += row->WakeUpLv == wakeUpLv && static_cast<int32_t>(row->EquipType) == position ? 1 : 0;
  }
  return count;
}

int32_t PlayerEquipData::GetEquippedSuitNum(const GoodsInfo& info) const {
  const auto* row = info.ConfigData() ? info.ConfigData()->EquipCfg() : nullptr;
  // SuitID 0 means no suit; without this test pieces that have no suit would count as one suit
  // together.
  if (!row || row->SuitID == 0) return 0;
  int32_t count = 0;
  for (const auto& slot : m_equipList) {
    const auto* worn = slot->ConfigData() ? slot->ConfigData()->EquipCfg() : nullptr;
    if (worn && worn->SuitID == row->SuitID && GetItemNum(slot->ItemID()) > 0) ++count;
  }
  return count;
}

uint32_t PlayerEquipData::GetDailyDecomposeQiHun() const {
  const PlayerData* player = CurPlayerData();
  // Without a role the level is 0, which finds a row only if the table has one for level 0. The
  // privilege bonus is added on top: 500 from the row and 100 from the privilege give 600.
  const auto* row = PlayerExpConfigMgr::Instance().GetPlayerExpConfigSafely(player ? player->Level() : 0);
  if (!row) return 0;
  const auto bonus = PrivilegeDataMgr::Instance().GetPrivilegeUIntVal(
      static_cast<uint32_t>(ResDef::PrivilegeType::PRIVILEGE_EQUIP_CURRENCY_LIMIT));
  return row->DailyMaxHunQi + bonus.value;
}

void PlayerEquipData::SortByQuality(std::vector<GoodsInfoPtr>& list) {
  std::sort(list.begin(), list.end(), [](const GoodsInfoPtr& a, const GoodsInfoPtr& b) {
    if (int c = ComparePinJie(*a, *b)) return c < 0;
    if (int c = CompareQualityLevel(*a, *b)) return c < 0;
    return LowerId(*a, *b);
  });
}

void PlayerEquipData::SortByID(std::vector<GoodsInfoPtr>& list) {
  std::sort(list.begin(), list.end(), [](const GoodsInfoPtr& a, const GoodsInfoPtr& b) { return LowerId(*a, *b); });
}

void PlayerEquipData::SortByAll(std::vector<GoodsInfoPtr>& list) {
  std::sort(list.begin(), list.end(), [](const GoodsInfoPtr& a, const GoodsInfoPtr& b) {
    const bool equipA = a->ItemType() == ITEM_EQUIP;
    const bool equipB = b->ItemType() == ITEM_EQUIP;
    // Equipment goes before goods. Grade, quality and level are weighed only between two pieces;
    // goods go by item id alone.
    if (equipA != equipB) return equipA;
    if (equipA) {
      if (int c = ComparePinJie(*a, *b)) return c < 0;
      if (int c = CompareQualityLevel(*a, *b)) return c < 0;
    }
    return LowerId(*a, *b);
  });
}

void PlayerEquipData::UltimateSort(std::vector<GoodsInfoPtr>& list) {
  // A sort needs a plain yes or no, so only a negative result counts as before; a tie must answer
  // false in both directions.
  std::sort(list.begin(), list.end(),
            [](const GoodsInfoPtr& a, const GoodsInfoPtr& b) { return CompareUltimate(*a, *b) < 0; });
}

}  // namespace LumoGame
