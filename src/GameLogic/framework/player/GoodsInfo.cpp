/*
 * Fills an item object from a server stack, a bare id, a reward or a reward table row, then
 * answers questions about it from the config tables. Each update binds the shared config view and
 * copies the numbers its source carries. Later queries combine the position from the view's
 * equipment row with the stored level, star level, quality and prefix to find further rows. Those
 * rows are looked up again on each query, so the answers follow the current fields. The static
 * checks at the end accept or reject an item by its bound view and its stored type.
 */
#include "GameLogic/framework/player/GoodsInfo.h"

#include <algorithm>
#include <cmath>

#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/platform/ZCrashReport.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameProto/res/FuncParamIds.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

// The result can be null when neither the goods nor the equipment table holds the id, so callers
// store it as it is and the readers of m_configData test it first.
std::shared_ptr<ItemConfigData> LookUpLogged(uint32_t itemId) {
  auto view = ItemConfigDataMgr::Instance().GetItemConfig(itemId);
  ZLogger::EditorAssert(view != nullptr, "找不到道具配置{0}", itemId);
  return view;
}

}  // namespace

void GoodsInfo::UpdateData(const net::CSItemData& data) {
  m_configData = LookUpLogged(data.ItemID);
  m_itemGID = data.ItemGID;
  m_num = data.StackCnt;
  m_itemType = data.ItemType;
  // Goods stacks stop here, so none of the equipment fields are written for them.
  if (m_itemType != ITEM_EQUIP) return;
  if (const auto* detail = data.Detail.EquipDetail()) UpdateEquipDetail(*detail);
}

// The config view must be bound before this runs, because the position and the wake-up counts both
// come from its equipment row.
void GoodsInfo::UpdateEquipDetail(const net::CSEquipDetail& detail) {
  m_level = detail.Level;
  m_initPrefix = detail.InitPrefix;
  m_initQuality = detail.InitQuality;
  m_equipPos = EquipPos();
  m_stoneCnt = detail.StoneCnt();
  m_equipHoleStone = detail.EquipHoleStone;
  m_equipQuality = detail.Quality;
  m_equipPrefix = detail.Prefix;
  m_reforgeReturnQiHun = detail.ReforgeUseQiHun;
  m_equipLockState = detail.IsLock != 0;
  m_extraAttrData = detail.ExtraAttrData;
  // Without a new re-roll the pending one stays for the player to decide on.
  if (detail.XiLianTmpExtraAttrData) m_extraXiLianAttrData = detail.XiLianTmpExtraAttrData;
  m_isNewGoods = detail.IsNew != 0;
  m_equipStarLv = detail.StarLv;
  m_equipWishVal = detail.WishVal;
  // Must stay after the star level is stored: the counts start from EquipWakeUpLv, which looks up
  // its row by m_equipStarLv.
  UpdateWakeUpCounts();
}

// Counts this position's star rows whose wake-up level is below the current one, and those at or
// below it. If the rows have wake-up levels 0, 0, 1, 1, 1, 2 and the piece is at 1, the minimum
// becomes 2 and the maximum 5.
void GoodsInfo::UpdateWakeUpCounts() {
  const int32_t cur = EquipWakeUpLv();
  const auto position = static_cast<uint32_t>(EquipPos());
  uint32_t below = 0;
  uint32_t upTo = 0;
  for (const auto& [key, row] : ItemConfigMgr::Instance().GetDictEquipStarLvConfig()) {
    if (row->EquipType != position) continue;
    below += row->WakeUpLv < cur ? 1 : 0;
    upTo += row->WakeUpLv <= cur ? 1 : 0;
  }
  m_equipWakeUpMinStarLv = below;
  m_equipWakeUpMaxStarLv = upTo;
}

// Serves items known only by id, with no server record. An unknown id is reported and then treated
// as goods, so IsEquip answers false for it.
void GoodsInfo::UpdateData(uint32_t itemId, uint32_t level, uint32_t count) {
  m_configData = LookUpLogged(itemId);
  m_num = count;
  m_level = level;
  if (m_configData) {
    m_itemType = m_configData->ItemType();
  } else {
    ZCrashReport::ReportException("invalid item exception", lumo::Format("id {0} 配置不存在", itemId),
                                  ZLogger::StackTrace());
    m_itemType = ITEM_GOODS;
  }
  m_equipPos = 0;
}

// Works out which item a reward stands for. With type 8, id 501 and parameters {2, 3}, a booty row
// 501 naming equipment 3001 of quality 4 gives item 3001, quality 4 and prefix 3: the row
// overrides the first parameter but not the second.
void GoodsInfo::UpdateData(int32_t bootyType, uint32_t itemId, uint32_t count, std::span<const int32_t> runParam) {
  // Rewards carry both run parameters for equipment; a shorter array leaves what it does not hold.
  if (!runParam.empty()) m_equipQuality = runParam[0];
  if (runParam.size() > 1) m_equipPrefix = runParam[1];
  m_itemType = ITEM_GOODS;
  auto& cfg = ItemConfigMgr::Instance();
  // For this type the id names a booty row, not an item, so it has to be translated before the
  // view is looked up. Without such a row the id is used unchanged and the type stays goods.
  if (bootyType == kBootyItemTypeFixAttrEquip) {
    if (const auto* booty = cfg.GetEquipBootyCfg(itemId)) {
      itemId = booty->EquipID;
      m_itemType = ITEM_EQUIP;
      m_equipQuality = booty->EquipQuality;
    }
  }
  // A reward without an item id is identified by its reward type alone, through the currency
  // table. This runs after the booty translation so that it tests the final id.
  if (itemId == 0) itemId = cfg.GetItemIdByBootyItemType(static_cast<uint32_t>(bootyType));
  m_configData = ItemConfigDataMgr::Instance().GetItemConfig(itemId);
  m_num = count;
  if (bootyType == kBootyItemTypeEquip) m_itemType = ITEM_EQUIP;
}

void GoodsInfo::UpdateData(const net::CSBootyAwardItem& award) {
  UpdateData(static_cast<int32_t>(award.AwardItemType), static_cast<uint32_t>(award.AwardItemID),
             static_cast<uint32_t>(award.AwardItemCnt), award.AwardItemRunParam);
}

void GoodsInfo::UpdateData(const ResDef::BootyConfig& booty) {
  UpdateData(static_cast<int32_t>(booty.ItemType), static_cast<uint32_t>(booty.ItemID),
             static_cast<uint32_t>(booty.ItemCnt), {});
  // Written after the shared overload, so the table's quality replaces one taken from a
  // fixed-attribute row. The empty parameter list leaves the prefix untouched.
  m_equipQuality = static_cast<int32_t>(booty.BootyQuality);
}

void GoodsInfo::ClearData() {
  m_itemGID = 0;
  // ITEM_ALL makes IsEquip false, and the default view set next is the one IsNull compares with,
  // so a cleared slot reads as empty in both checks.
  m_itemType = ITEM_ALL;
  m_configData = ItemConfigDataMgr::Instance().DefaultEmptyCfgData();
  m_reforgeReturnQiHun = 0;
  m_isNewGoods = false;
  m_equipPos = 0;
  m_stoneCnt = 0;
  m_equipQuality = 0;
  m_equipPrefix = 0;
  m_equipStarLv = 0;
  m_equipWishVal = 0;
}

void GoodsInfo::SetExtraAttrData(std::span<const ResDef::ResZhaoShiAttrImpactData> impacts) {
  if (impacts.empty()) return;
  // An attribute record that is present but holds no entries does not count as existing data and
  // is replaced.
  if (m_extraAttrData && m_extraAttrData->ExtraAttrCount() != 0) return;
  net::CSExtraAttrData data;
  for (const auto& impact : impacts) {
    data.ExtraAttrList.push_back({.ZhaoShiID = impact.ZhaoShiID,
                                  .AttrID = static_cast<uint8_t>(impact.DataType),
                                  .AddType = static_cast<uint8_t>(impact.AddType),
                                  .AttrValue = impact.Value});
  }
  m_extraAttrData = std::move(data);
}

int32_t GoodsInfo::EquipPos() const {
  const auto* row = EquipRow();
  return row ? row->Type : 0;
}

// Applies the configured return rate to the stored amount and rounds down, so at a rate of 0.5 a
// stored 25 returns 12.
uint32_t GoodsInfo::ReforgeReturnQiHun() const {
  const float rate =
      ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(ResDef::FuncIdDef::EquipReforgeQiHunBackRate));
  return static_cast<uint32_t>(std::floor(rate * static_cast<float>(m_reforgeReturnQiHun)));
}

const ResDef::EquipUpStarLvConfig* GoodsInfo::GetEquipUpStarLvConfig() const {
  return ItemConfigMgr::Instance().GetEquipUpStarLvConfig(static_cast<uint32_t>(EquipPos()), m_equipStarLv);
}

const ResDef::EquipUpStarLvConfig* GoodsInfo::GetNextEquipUpStarLvConfig() const {
  return ItemConfigMgr::Instance().GetEquipUpStarLvConfig(static_cast<uint32_t>(EquipPos()), m_equipStarLv + 1);
}

int32_t GoodsInfo::EquipWakeUpLv() const {
  const auto* row = GetEquipUpStarLvConfig();
  return row ? row->WakeUpLv : 0;
}

// Takes the highest star level among the rows of this position, or among all rows when the item
// has no position. Zero means not worked out yet, so only a nonzero result saves the next scan.
int32_t GoodsInfo::EquipMaxStarNum() {
  if (m_maxEquipStarNum != 0) return m_maxEquipStarNum;
  const auto position = static_cast<uint32_t>(EquipPos());
  uint32_t most = 0;
  for (const auto& [key, row] : ItemConfigMgr::Instance().GetDictEquipStarLvConfig()) {
    if (position == 0 || row->EquipType == position) most = std::max(most, row->StarLv);
  }
  m_maxEquipStarNum = static_cast<int32_t>(most);
  return m_maxEquipStarNum;
}

// Steps down from the star below the current one until the suit lookup finds a row, or stops at 0.
// That lookup rounds up to a multiple of four: at star 9 with rows 4 and 8 only, 8 matches and is
// returned.
uint32_t GoodsInfo::EquipLastWakeUpStarLv() const {
  auto& cfg = ItemConfigMgr::Instance();
  uint32_t star = m_equipStarLv;
  while (star != 0) {
    --star;
    if (cfg.GetEquipStarLvSuitConfig(star)) break;
  }
  return star;
}

// Keeps the current star when its rounded-up suit row exists, and otherwise falls back to a lower
// star. With rows 4 and 8, star 6 stays 6 because row 8 covers it, while star 9 has no row 12 and
// becomes 8.
uint32_t GoodsInfo::EquipWakeUpStarLv() const {
  if (ItemConfigMgr::Instance().GetEquipStarLvSuitConfig(m_equipStarLv)) return m_equipStarLv;
  return EquipLastWakeUpStarLv();
}

uint32_t GoodsInfo::EquipNextWakeUpStarLv() {
  auto& cfg = ItemConfigMgr::Instance();
  uint32_t star = m_equipStarLv;
  // The 64-bit cast keeps the unsigned star and the signed maximum comparable without wrapping. A
  // piece already at the maximum skips the loop and returns its own star.
  while (static_cast<int64_t>(star) < EquipMaxStarNum()) {
    ++star;
    if (cfg.GetEquipStarLvSuitConfig(star)) break;
  }
  return star;
}

const ResDef::EquipStarLvSuitConfig* GoodsInfo::GetEquipStarLvSuitConfig() const {
  return ItemConfigMgr::Instance().GetEquipStarLvSuitConfig(EquipWakeUpStarLv());
}

const ResDef::EquipStarLvSuitConfig* GoodsInfo::GetEquipMinStarLvSuitConfig() const {
  return ItemConfigMgr::Instance().GetEquipMinStarLvSuitConfig(EquipWakeUpStarLv());
}

const ResDef::EquipStarLvSuitConfig* GoodsInfo::GetEquipNextStarLvSuitConfig() {
  return ItemConfigMgr::Instance().GetEquipStarLvSuitConfig(EquipNextWakeUpStarLv());
}

const ResDef::EquipPrefixParamConfig* GoodsInfo::GetEquipPrefixParamConfig() const {
  return ItemConfigMgr::Instance().GetEquipPrefixParamCfg(static_cast<uint32_t>(m_equipQuality),
                                                          static_cast<uint32_t>(m_equipPrefix));
}

const ResDef::EquipUpLevelConfig* GoodsInfo::GetEquipUpLevelConfig() const {
  return ItemConfigMgr::Instance().GetEquipUpLevelCfg(static_cast<uint32_t>(EquipPos()), m_level);
}

// The maximum is not a stored number: a level is the last one when the table has no row for the
// next.
bool GoodsInfo::IsMaxEquipLv() const {
  return ItemConfigMgr::Instance().GetEquipUpLevelCfg(static_cast<uint32_t>(EquipPos()), m_level + 1) == nullptr;
}

const ResDef::EquipReforgeConfig* GoodsInfo::GetEquipReforgeConfig() const {
  const auto* row = EquipRow();
  const auto grade = static_cast<uint32_t>(row ? row->PinJie : 0);
  return ItemConfigMgr::Instance().GetEquipReforgeCfg(grade, static_cast<uint32_t>(m_equipQuality),
                                                      static_cast<uint32_t>(m_equipPrefix));
}

const ResDef::EquipReforgeConfig* GoodsInfo::GetInitEquipReforgeConfig() const {
  // Zero in either initial value means there is no initial pair to look up, so the current quality
  // and prefix are used instead.
  if (m_initQuality == 0 || m_initPrefix == 0) return GetEquipReforgeConfig();
  const auto* row = EquipRow();
  const auto grade = static_cast<uint32_t>(row ? row->PinJie : 0);
  return ItemConfigMgr::Instance().GetEquipReforgeCfg(grade, m_initQuality, m_initPrefix);
}

const ResDef::EquipSuitConfig* GoodsInfo::GetEquipSuitConfig() const {
  const auto* row = EquipRow();
  return ItemConfigMgr::Instance().GetEquipSuitCfg(static_cast<uint32_t>(row ? row->SuitID : 0));
}

// Compares object identity, not item ids. This works because views are shared, so every empty slot
// holds the very same default view.
bool GoodsInfo::IsNull(const GoodsInfo* info) {
  return info == nullptr || info->m_configData == ItemConfigDataMgr::Instance().DefaultEmptyCfgData();
}

bool GoodsInfo::IsEquip(const GoodsInfo* info) { return !IsNull(info) && info->m_itemType == ITEM_EQUIP; }

bool GoodsInfo::IsWearing(const GoodsInfo* info) {
  if (!IsEquip(info)) return false;
  PlayerEquipData* equip = CurrentPlayerEquipData();
  if (!equip) return false;
  const auto& worn = equip->GetEquippedEquipDataByPos(info->EquipPos());
  // Compares the instance ids, since two pieces of the same item share an item id. The worn entry
  // is checked first because its slot may be empty.
  return IsEquip(worn.get()) && worn->ItemGID() == info->ItemGID();
}

bool GoodsInfo::IsStone(const GoodsInfo& info) { return ItemConfigMgr::Instance().GetStoneCfg(info.ItemID()); }

bool GoodsInfo::IsFashionDebris(const GoodsInfo& info) {
  const auto* row = info.GoodsRow();
  return row && row->Func.FuncValue == static_cast<uint8_t>(ResDef::GoodsFuncType::GOODS_FUNCTYPE_FASHION_CLIP);
}

// Divides the stack by the pieces one costume needs, so 25 pieces at 10 each give 2. A missing row
// or a cost of zero or less gives 0, which also avoids dividing by zero. The function kind is not
// checked here.
uint32_t GoodsInfo::MaxFashionDebrisNum(const GoodsInfo& info) {
  const auto* row = info.GoodsRow();
  const int32_t perCostume = row ? row->Func.ArrFuncParam[0] : 0;
  return perCostume <= 0 ? 0 : info.m_num / static_cast<uint32_t>(perCostume);
}

bool GoodsInfo::IsHasGetWay(const GoodsInfo* info) {
  const auto* row = info ? info->GoodsRow() : nullptr;
  if (!row) return false;
  // The list has fixed slots in which 0 means unused, so its size says nothing about whether a way
  // exists.
  return std::any_of(row->GetWayList.begin(), row->GetWayList.end(), [](uint32_t way) { return way != 0; });
}

bool GoodsInfo::IsFashionRangeItem(const GoodsInfo* info) {
  const auto* row = info ? info->GoodsRow() : nullptr;
  return row && ItemConfigMgr::Instance().GetFashionRangeCfg(row->ActiveFashionID) != nullptr;
}

}  // namespace LumoGame
