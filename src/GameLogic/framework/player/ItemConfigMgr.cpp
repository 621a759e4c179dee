/*
 * Gives typed access to the item, equipment, costume and currency tables. The constructor tells
 * each table how to derive a key from a row, and the getters rebuild the same key from their
 * arguments, so both sides must change together. Getters for single rows return null when nothing
 * matches, and those returning an id give 0. Questions that no key can answer scan the rows, and
 * two of these scans keep their results in members for later calls. Costume visibility also
 * depends on the role that is logged in.
 */
#include "GameLogic/framework/player/ItemConfigMgr.h"

#include <algorithm>
#include <limits>

#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"

namespace LumoGame {

namespace {

// Packs two columns into one 64-bit key. The order of the arguments matters, so a getter has to
// pass them in the order used at Init.
uint64_t Key(uint32_t first, uint32_t second) { return ResBinUtil::Make64Key(first, second); }

}  // namespace

ItemConfigMgr::ItemConfigMgr() {
  using namespace ResDef;
  m_dictEquipCfg.Init([](const EquipConfig& r) { return r.ItemID; });
  m_dictWeaponCfg.Init([](const RoleWeaponAnimPathConfig& r) { return Key(r.ModelID, r.WeaponType); });
  // This table is keyed by a signed id, unlike most of the others, so callers holding an unsigned
  // id cast it.
  m_dictGoodsConfig.Init([](const GoodsConfig& r) { return static_cast<int32_t>(r.ItemID); });
  m_dictGetGoodsWayConfig.Init([](const GetGoodsWayConfig& r) { return r.WayId; });
  m_dictFashionCfg.Init([](const FashionConfig& r) { return r.FashionID; });
  // Two keys, the id and then the level: one id owns several rows, which is why the list methods
  // below have to drop repeated ids.
  m_dictFashionYuanFenCfg.Init([](const FashionYuanfenConfig& r) { return r.YuanfenID; },
                               [](const FashionYuanfenConfig& r) { return r.YuanfenLevel; });
  m_dictFashionUpQualityCfg.Init([](const FashionUpQualityConfig& r) { return Key(r.FashionID, r.FashionStar); });
  m_dicMoneyExchangeCfg.Init([](const MoneyExchangeConfig& r) { return Key(r.GetMoneyType, r.CostMoneyType); });
  m_dicCurrencyTypeCfg.Init([](const CurrencyTypeConfig& r) { return static_cast<uint32_t>(r.CurrencyType); });
  m_dictExtraAttrCfg.Init([](const ExtraAttrCfg& r) { return Key(r.PlanID, r.AttrIdx); });
  m_dictEquipPrefixParamCfg.Init([](const EquipPrefixParamConfig& r) { return Key(r.Quality, r.Prefix); });
  m_dictEquipUpLevelCfg.Init([](const EquipUpLevelConfig& r) { return Key(r.Type, r.Level); });
  // Three columns do not go through the two-part key, so this table uses a string key built as
  // grade, quality, prefix. GetEquipReforgeCfg must keep that order.
  m_dictEquipReforgeCfg.Init(
      [](const EquipReforgeConfig& r) { return ResBinUtil::MakeStringKey(r.EquipPinJie, r.Quality, r.Prefix); });
  m_dictEquipBootyCfg.Init([](const EquipBootyConfig& r) { return r.BootyID; });
  m_dictStoneCfg.Init([](const StoneConfig& r) { return r.ItemID; });
  m_dictEquipSuitCfg.Init([](const EquipSuitConfig& r) { return static_cast<uint32_t>(r.SuitID); });
  m_dictEquipQualitySuitCfg.Init([](const EquipQualitySuitConfig& r) { return Key(r.PinJie, r.Quality); });
  m_dictItemComposeCfg.Init([](const ItemComposeConfig& r) { return r.SrcItemID; });
  m_dicEquipLvFixAttrCfg.Init([](const EquipLvFixAttrConfig& r) { return Key(r.EquipType, r.EquipLevel); });
  m_dictEquipStarLvSuitCfg.Init([](const EquipStarLvSuitConfig& r) { return r.SuitStarLv; });
  m_dictEquipUpStarLvCfg.Init([](const EquipUpStarLvConfig& r) { return Key(r.EquipType, r.StarLv); });
  m_dicEquipMaxUpLvCfg.Init([](const EquipMaxUpLevelConfig& r) { return Key(r.PinJie, r.Quality); });
  m_dictZhaoShiAttrCfg.Init([](const ZhaoShiAttrConfig& r) { return r.ZhaoShiID; });
  m_fashionRangeCfgDic.Init([](const FashionRangeConfig& r) { return r.FashionID; });
  m_fashionShowConfigCfgDic.Init([](const FashionShowConfig& r) { return r.FashionID; });
  m_weaponSkillConfigCfgDic.Init([](const WeaponSkillConfig& r) { return r.ModelID; });
}

const ResDef::RoleWeaponAnimPathConfig* ItemConfigMgr::GetWeaponConfig(uint32_t roleModelId, uint32_t weaponType) {
  return m_dictWeaponCfg.Find(Key(roleModelId, weaponType));
}

const ResDef::FashionUpQualityConfig* ItemConfigMgr::GetFashionUpQualityConfig(uint32_t fashionId, uint32_t star) {
  return m_dictFashionUpQualityCfg.Find(Key(fashionId, star));
}

const ResDef::EquipPrefixParamConfig* ItemConfigMgr::GetEquipPrefixParamCfg(uint32_t quality, uint32_t prefix) {
  return m_dictEquipPrefixParamCfg.Find(Key(quality, prefix));
}

const ResDef::EquipUpLevelConfig* ItemConfigMgr::GetEquipUpLevelCfg(uint32_t type, uint32_t level) {
  return m_dictEquipUpLevelCfg.Find(Key(type, level));
}

const ResDef::EquipReforgeConfig* ItemConfigMgr::GetEquipReforgeCfg(uint32_t pinJie, uint32_t quality,
                                                                    uint32_t prefix) {
  return m_dictEquipReforgeCfg.Find(ResBinUtil::MakeStringKey(pinJie, quality, prefix));
}

const ResDef::EquipQualitySuitConfig* ItemConfigMgr::GetEquipQualitySuitCfg(uint32_t pinJie, uint32_t quality) {
  return m_dictEquipQualitySuitCfg.Find(Key(pinJie, quality));
}

// The position is the row's EquipType. An item without an equipment row asks with position 0.
const ResDef::EquipUpStarLvConfig* ItemConfigMgr::GetEquipUpStarLvConfig(uint32_t position, uint32_t starLv) {
  return m_dictEquipUpStarLvCfg.Find(Key(position, starLv));
}

const ResDef::EquipMaxUpLevelConfig* ItemConfigMgr::GetEquipMaxUpLevelConfig(uint32_t pinJie, uint32_t quality) {
  return m_dicEquipMaxUpLvCfg.Find(Key(pinJie, quality));
}

// Only the vector is new. The pointers in it still refer to the table's own rows.
std::vector<const ResDef::GoodsConfig*> ItemConfigMgr::GetAllGoosdCfg() {
  std::vector<const ResDef::GoodsConfig*> rows;
  for (const auto& [id, row] : m_dictGoodsConfig.Data()) rows.push_back(row);
  return rows;
}

// Drops the zero entries that mark unused slots, so an unknown item and one without any way both
// give an empty list.
std::vector<uint32_t> ItemConfigMgr::GetGoodsWayIdList(int32_t itemId) {
  std::vector<uint32_t> ways;
  if (const auto* row = GetGoodsConfig(itemId)) {
    for (uint32_t way : row->GetWayList) {
      if (way != 0) ways.push_back(way);
    }
  }
  return ways;
}

// Scans all goods for the one that activates this costume. Pass a real costume id, because 0 would
// match a goods row that activates none.
uint32_t ItemConfigMgr::GetFashionItemID(uint32_t fashionId) {
  for (const auto& [id, row] : m_dictGoodsConfig.Data()) {
    if (row->ActiveFashionID == fashionId) return row->ItemID;
  }
  return 0;
}

// Suit rows are looked up at multiples of four, and a star in between is rounded up: 6 has a
// remainder of 2 and becomes 6 - 2 + 4 = 8, while 8 stays 8.
const ResDef::EquipStarLvSuitConfig* ItemConfigMgr::GetEquipStarLvSuitConfig(uint32_t starLv) {
  const uint32_t rest = starLv % 4;
  return m_dictEquipStarLvSuitCfg.Find(rest == 0 ? starLv : starLv - rest + 4);
}

// The counterpart that rounds down, so star 6 gives row 4 and star 3 asks for row 0. Together the
// two lookups give the steps on both sides of a star.
const ResDef::EquipStarLvSuitConfig* ItemConfigMgr::GetEquipMinStarLvSuitConfig(uint32_t starLv) {
  return m_dictEquipStarLvSuitCfg.Find(starLv - starLv % 4);
}

// Kind 0 returns the lowest suit star level and kind 1 the highest. Any other kind returns the
// smallest 32-bit integer, and an empty table returns the starting limit of the kind asked for.
int32_t ItemConfigMgr::GetEquipStarLvSuitCfgTypeLv(int32_t kind) {
  int64_t result = kind == 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
  if (kind != 0 && kind != 1) return static_cast<int32_t>(result);
  for (const auto& [lv, row] : m_dictEquipStarLvSuitCfg.Data()) {
    // Widened to 64 bits so that the unsigned column and the signed limits compare by value.
    const int64_t value = row->SuitStarLv;
    result = kind == 0 ? std::min(result, value) : std::max(result, value);
  }
  return static_cast<int32_t>(result);
}

// Built and sorted on the first call and then reused. While the table yields no rows the list
// stays empty and each call tries again. The reference points to the member, so callers share one
// list.
const std::vector<int32_t>& ItemConfigMgr::GetEquipStarLvList() {
  if (m_equipStarLvList.empty()) {
    for (const auto& [lv, row] : m_dictEquipStarLvSuitCfg.Data()) {
      m_equipStarLvList.push_back(static_cast<int32_t>(row->SuitStarLv));
    }
    std::sort(m_equipStarLvList.begin(), m_equipStarLvList.end());
  }
  return m_equipStarLvList;
}

// Collects the ids of groups that name this costume in any of their levels. Visibility is tested
// for each row, so an id appears as soon as one matching row may be shown, and only once.
std::vector<uint32_t> ItemConfigMgr::GetContainFashionYuanFenList(uint32_t fashionId) {
  std::vector<uint32_t> ids;
  for (const auto& row : m_dictFashionYuanFenCfg.RawList()) {
    const auto& demands = row.UpNeedDemand;
    const bool named =
        std::any_of(demands.begin(), demands.end(), [&](const auto& d) { return d.FashionID == fashionId; });
    if (!named || !CheckFashionYuanFenDisplay(row)) continue;
    if (std::find(ids.begin(), ids.end(), row.YuanfenID) == ids.end()) ids.push_back(row.YuanfenID);
  }
  return ids;
}

// A row not marked hidden is shown to everyone. A hidden one appears once the role has activated
// at least one costume it demands, and stays hidden while there is no role.
bool ItemConfigMgr::CheckFashionYuanFenDisplay(const ResDef::FashionYuanfenConfig& row) {
  if (row.IsHide == 0) return true;
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return false;
  const PlayerFashionData& fashion = player->FashionData();
  // Unused demand slots hold 0 and must be skipped, so that they are not asked about as costumes.
  return std::any_of(row.UpNeedDemand.begin(), row.UpNeedDemand.end(),
                     [&](const auto& d) { return d.FashionID != 0 && fashion.CheckFashionActive(d.FashionID); });
}

// Lists each id once, in the order of its first row, whether or not the group is visible to the
// role.
std::vector<uint32_t> ItemConfigMgr::GetYuanFenIDList() {
  std::vector<uint32_t> ids;
  for (const auto& row : m_dictFashionYuanFenCfg.RawList()) {
    if (std::find(ids.begin(), ids.end(), row.YuanfenID) == ids.end()) ids.push_back(row.YuanfenID);
  }
  return ids;
}

uint32_t ItemConfigMgr::GetItemIdByCurrencyType(uint32_t currencyType) {
  const auto* row = GetCurrencyTypeCfg(currencyType);
  return row ? row->ItemId : 0;
}

// Finds the item that stands for a reward type, which GoodsInfo needs for rewards that come
// without an item id. A match is remembered, while a miss returns 0 and is searched again next
// time.
uint32_t ItemConfigMgr::GetItemIdByBootyItemType(uint32_t bootyType) {
  if (auto it = m_dicBootyTypeToItemId.find(bootyType); it != m_dicBootyTypeToItemId.end()) return it->second;
  for (const auto& [type, row] : m_dicCurrencyTypeCfg.Data()) {
    if (static_cast<uint32_t>(row->BootyType) == bootyType) {
      m_dicBootyTypeToItemId[bootyType] = row->ItemId;
      return row->ItemId;
    }
  }
  return 0;
}

// The list may consist only of zero slots, so an entry counts as a connection only when it is
// nonzero.
bool ItemConfigMgr::HasConnectionFashion(uint32_t fashionId) {
  const auto* row = GetFashionShowConfig(fashionId);
  if (!row) return false;
  const auto& list = row->ConnectionFashionList;
  return std::any_of(list.begin(), list.end(), [](uint32_t id) { return id != 0; });
}

}  // namespace LumoGame
