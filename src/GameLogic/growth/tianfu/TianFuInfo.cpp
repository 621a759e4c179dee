/*
 * Turns a piece's ID and level into the figures the windows show and the buttons test, looking
 * them up in the talent tables again on each call. UpdateInfo has to run first: it sets the kind,
 * and most lookups branch on that kind to read either the QiYuan or the QiHun table. Costs go
 * through CostColumn and CostAt, attributes through Attrs, whose result GetFight adds up. The
 * QiHun bonus and the worn count come from TianFuDataMgr, so a piece's figures depend on more than
 * its own entry. A missing table row gives a neutral fallback instead of an error.
 */
#include "GameLogic/growth/tianfu/TianFuInfo.h"

#include <cmath>

#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/growth/equipment/AttrDataConfigMgr.h"
#include "GameLogic/growth/tianfu/TianFuConfigMgr.h"
#include "GameLogic/growth/tianfu/TianFuDataMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Bounds every index into CostValList, so it must not exceed that list's length. CostColumn also
// returns it to mean "no cost".
constexpr size_t kCostColumns = 20;

// Reads the running total for one level in one cost column. A missing level or a column past the
// table reads as 0.
uint32_t CostAt(uint32_t level, uint32_t column) {
  const ResDef::QiYuanQiHunLvUpConfig* row = TianFuConfigMgr::Instance().GetQiYuanQiHunLvUpConfig(level);
  if (row == nullptr || column >= kCostColumns) return 0;
  return row->CostValList[column];
}

}  // namespace

// Zero and negative values both count as empty, so Attrs leaves them out of its list.
bool IsEmptyTalentAttr(const ResDef::ResAttrImpactData& entry) { return entry.DataType == 0 || !(entry.Value > 0); }

// Level and position are copied out of the shared entry, so a later change to that entry shows
// here only after another UpdateInfo. Dropping the other kind's pointer keeps at most one entry
// set. A null entry leaves the piece as it was.
void TianFuInfo::UpdateInfo(const std::shared_ptr<net::CSQiYuanEntry>& entry) {
  if (entry == nullptr) return;
  m_dataType = TianFuDataType::QiYuan;
  m_qiYuanEntry = entry;
  m_qiHunEntry.reset();
  m_tianFuGID = entry->QiYuanGID;
  m_tianFuID = entry->QiYuanID;
  m_level = entry->Level;
  m_equipPos = entry->EquipPos;
}

void TianFuInfo::UpdateInfo(const std::shared_ptr<net::CSQiHunEntry>& entry) {
  if (entry == nullptr) return;
  m_dataType = TianFuDataType::QiHun;
  m_qiHunEntry = entry;
  m_qiYuanEntry.reset();
  m_tianFuGID = entry->QiHunGID;
  m_tianFuID = entry->QiHunID;
  // The QiHun entry's numbers are signed. Without the clamp a level of -1 would turn into
  // 4294967295 and pass for a piece at its top level.
  m_level = entry->Level < 0 ? 0 : static_cast<uint32_t>(entry->Level);
  m_equipPos = entry->EquipPos < 0 ? 0 : static_cast<uint32_t>(entry->EquipPos);
}

const ResDef::QiYuanConfig* TianFuInfo::GetQiYuanConfig() const {
  return TianFuConfigMgr::Instance().GetQiYuanConfig(m_tianFuID);
}

const ResDef::QiHunConfig* TianFuInfo::GetQiHunConfig() const {
  return TianFuConfigMgr::Instance().GetQiHunConfig(m_tianFuID);
}

// Looks the ID up among the QiYuan rows whatever the kind, so QiHunBonus and IsMaxEquipNum rule
// out a QiHun before they call it.
uint32_t TianFuInfo::GetQiYuanType() const {
  const ResDef::QiYuanConfig* row = GetQiYuanConfig();
  return row == nullptr ? 0 : row->QiYuanType;
}

uint32_t TianFuInfo::ItemID() const {
  if (IsQiHun()) {
    const ResDef::QiHunConfig* row = GetQiHunConfig();
    return row == nullptr ? 0 : row->QiHunItemID;
  }
  const ResDef::QiYuanConfig* row = GetQiYuanConfig();
  return row == nullptr ? 0 : row->QiYuanItemID;
}

// A QiYuan row carries its own quality, while a QiHun takes that of its item. Quality 1 stands in
// when the row is missing.
int32_t TianFuInfo::QiYuanQuality() const {
  if (IsQiHun()) {
    const ResDef::GoodsConfig* goods = ItemConfigMgr::Instance().GetGoodsConfig(static_cast<int32_t>(ItemID()));
    return goods == nullptr ? 1 : static_cast<int32_t>(goods->Quality);
  }
  const ResDef::QiYuanConfig* row = GetQiYuanConfig();
  return row == nullptr ? 1 : static_cast<int32_t>(row->Quality);
}

uint32_t TianFuInfo::MaxLv() const {
  if (IsQiHun()) {
    const ResDef::QiHunConfig* row = GetQiHunConfig();
    return row == nullptr ? 0 : row->MaxLevel;
  }
  const ResDef::QiYuanConfig* row = GetQiYuanConfig();
  return row == nullptr ? 0 : row->MaxLevel;
}

// At player level 30 a level 30 piece counts as maxed even if its MaxLv is 50. Without a player
// just the piece's own limit applies, and a piece without a table row has limit 0, so it tests as
// maxed at any level.
bool TianFuInfo::IsMaxLv() const {
  const PlayerData* player = CurPlayerData();
  if (player != nullptr && m_level >= player->Level()) return true;
  return m_level >= MaxLv();
}

const ResDef::QiYuanQiHunLvUpConfig* TianFuInfo::GetQiYuanQiHunLvUpConfig() const {
  return TianFuConfigMgr::Instance().GetQiYuanQiHunLvUpConfig(m_level);
}

const ResDef::QiYuanQiHunLvUpConfig* TianFuInfo::GetNextQiYuanQiHunLvUpConfig() const {
  return TianFuConfigMgr::Instance().GetQiYuanQiHunLvUpConfig(m_level + 1);
}

uint32_t TianFuInfo::CostColumn() const {
  uint32_t index = 0;
  if (IsQiHun()) {
    const ResDef::QiHunConfig* row = GetQiHunConfig();
    index = row == nullptr ? 2 : row->UpLvCostValIdx;
  } else {
    const ResDef::QiYuanConfig* row = GetQiYuanConfig();
    index = row == nullptr ? 2 : row->UpLvCostValIdx;
  }
  // The tables count columns from 1 and the array from 0: a UpLvCostValIdx of 3 becomes index 2,
  // and the fallback of 2 becomes index 1.
  return index == 0 ? kCostColumns : index - 1;  // a column of 0 is past the table: no cost
}

// The table holds totals, so one step is the difference of two rows: totals of 100 at level 4 and
// 160 at level 5 make the step from 4 cost 60. If `level` itself has no row its total counts as 0,
// and the step costs the whole next total.
uint32_t TianFuInfo::UpLevelNeedNumFrom(uint32_t level) const {
  if (TianFuConfigMgr::Instance().GetQiYuanQiHunLvUpConfig(level + 1) == nullptr) return 0;
  const uint32_t column = CostColumn();
  const uint32_t next = CostAt(level + 1, column);
  const uint32_t cur = CostAt(level, column);
  return next > cur ? next - cur : 0;  // cumulative costs never fall; a table that does gives no cost
}

uint32_t TianFuInfo::GetTiLianGetNum() const {
  float rate = 1;
  if (IsQiHun()) {
    if (const ResDef::QiHunConfig* row = GetQiHunConfig()) rate = row->TiLianBackRate;
  } else if (const ResDef::QiYuanConfig* row = GetQiYuanConfig()) {
    rate = row->TiLianBackRate;
  }
  const double back = std::floor(static_cast<double>(rate) * CostAt(m_level, CostColumn()));
  return back > 0 ? static_cast<uint32_t>(back) : 0;
}

uint32_t TianFuInfo::AttrCfgType() const {
  if (IsQiHun()) {
    const ResDef::QiHunConfig* row = GetQiHunConfig();
    return row == nullptr ? 1 : row->AttrCfgType;
  }
  const ResDef::QiYuanConfig* row = GetQiYuanConfig();
  return row == nullptr ? 1 : row->AttrCfgType;
}

float TianFuInfo::AttrStrength() const {
  if (IsQiHun()) {
    const ResDef::QiHunConfig* row = GetQiHunConfig();
    return row == nullptr ? 1.0f : row->AttrQiangHuaRate;
  }
  const ResDef::QiYuanConfig* row = GetQiYuanConfig();
  return row == nullptr ? 1.0f : row->AttrQiangHuaRate;
}

float TianFuInfo::QiHunBonus() const {
  return IsQiHun() ? 0.0f : TianFuDataMgr::Instance().GetQiHunAddRate(GetQiYuanType());
}

// With strength 1.2, a table value of 100 and a bonus of 0.1, the piece gives 1.1 x 120 = 132.
// Bonus and strength are the same for the whole piece, so they are read once before the loop.
std::vector<TianFuAttr> TianFuInfo::Attrs() const {
  std::vector<TianFuAttr> attrs;
  const ResDef::QiYuanQiHunAttrConfig* row =
      TianFuConfigMgr::Instance().GetQiYuanQiHunAttrConfig(m_level, AttrCfgType());
  if (row == nullptr) return attrs;
  const float bonus = QiHunBonus();
  const float strength = AttrStrength();
  for (const ResDef::ResAttrImpactData& entry : row->AttrList) {
    if (IsEmptyTalentAttr(entry)) continue;
    attrs.push_back({static_cast<int32_t>(entry.DataType), static_cast<int32_t>(entry.AddType),
                     (1 + bonus) * (strength * entry.Value)});
  }
  return attrs;
}

// The weights apply to values that already carry strength and bonus. An attribute without a
// definition weighs 1: 200 at weight 0.5 plus 30 without a definition gives 130.
float TianFuInfo::GetFight() const {
  float fight = 0;
  for (const TianFuAttr& attr : Attrs()) {
    const ResDef::AttrDataConfig* def = AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(attr.dataType);
    fight += (def == nullptr ? 1.0f : def->FightValWeight) * attr.value;
  }
  return fight;
}

// Reaching the type's limit is enough: two pieces against a MaxEquipCnt of 2 answer true. A QiHun,
// or a type without a row, has no limit here.
bool TianFuInfo::IsMaxEquipNum() const {
  if (IsQiHun()) return false;
  const ResDef::QiYuanTypeConfig* type = TianFuConfigMgr::Instance().GetQiYuanTypeConfig(GetQiYuanType());
  if (type == nullptr) return false;
  return TianFuDataMgr::Instance().GetEquipInfoByQiYuanType(GetQiYuanType()).size() >= type->MaxEquipCnt;
}

std::string TianFuInfo::GetTianFuTypeName(int32_t dataType) {
  if (dataType == static_cast<int32_t>(TianFuDataType::QiYuan)) return G::R(TextDefine::ID_LABEL_TIANFU_QIYUAN_NAME);
  if (dataType == static_cast<int32_t>(TianFuDataType::QiHun)) return G::R(TextDefine::ID_LABEL_TIANFU_QIHUN_NAME);
  return {};
}

// The first row of the type in table order gives the name; an unknown type gives an empty string.
std::string TianFuInfo::GetQiYuanName(uint32_t qiYuanType) {
  for (const ResDef::QiYuanConfig* row : TianFuConfigMgr::Instance().GetAllQiYuanConfig()) {
    if (row->QiYuanType == qiYuanType) return row->QiYuanName;
  }
  return {};
}

// Takes the number of attribute rows in the plan as its top level, which relies on one row per
// level from 1 up: 50 rows mean level 50.
uint32_t TianFuInfo::GetQiYuanQiHunMaxLv(uint32_t attrCfgType) {
  uint32_t count = 0;
  for (const ResDef::QiYuanQiHunAttrConfig* row : TianFuConfigMgr::Instance().GetAllQiYuanQiHunAttrConfigs()) {
    if (row->AttrCfgType == attrCfgType) ++count;
  }
  return count;
}

}  // namespace LumoGame
