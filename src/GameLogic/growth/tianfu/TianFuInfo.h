#pragma once

// One talent piece as the windows see it: a QiYuan (worn in positions 2 to 13) or a QiHun (position 1), with its
// level, worn position and the mirrored entry it was last updated from. Everything else is computed on each call
// from the talent tables and the current player.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameProto/net/Talent.h"

namespace ResDef {
struct QiHunConfig;
struct ResAttrImpactData;
struct QiYuanConfig;
struct QiYuanQiHunLvUpConfig;
}  // namespace ResDef

namespace LumoGame {

enum class TianFuDataType : int32_t { QiYuan = 0, QiHun = 1 };

// The two pages of the talent window, as the red points name them.
enum class TianFuPageType : int32_t { QiYuanType = 1, TianFuType = 2 };

// One attribute a piece gives: its type, how it adds and the value after strength and QiHun bonus.
// An attribute entry that adds nothing: no attribute, or no positive value.
bool IsEmptyTalentAttr(const ResDef::ResAttrImpactData& entry);

struct TianFuAttr {
  int32_t dataType = 0;
  int32_t addType = 0;
  float value = 0;
};

class TianFuInfo {
 public:
  void UpdateInfo(const std::shared_ptr<net::CSQiYuanEntry>& entry);
  void UpdateInfo(const std::shared_ptr<net::CSQiHunEntry>& entry);

  uint32_t TianFuGID() const { return m_tianFuGID; }
  uint32_t TianFuID() const { return m_tianFuID; }
  uint32_t Level() const { return m_level; }
  uint32_t EquipPos() const { return m_equipPos; }
  TianFuDataType DataType() const { return m_dataType; }
  bool IsQiHun() const { return m_dataType == TianFuDataType::QiHun; }
  const net::CSQiHunEntry* QiHunEntry() const { return m_qiHunEntry.get(); }
  const net::CSQiYuanEntry* QiYuanEntry() const { return m_qiYuanEntry.get(); }

  const ResDef::QiYuanConfig* GetQiYuanConfig() const;
  const ResDef::QiHunConfig* GetQiHunConfig() const;
  uint32_t GetQiYuanType() const;
  uint32_t ItemID() const;
  static constexpr int32_t GetBootyItemType() { return 3; }
  int32_t QiYuanQuality() const;
  uint32_t MaxLv() const;
  // At the player's level or at the piece's own top level.
  bool IsMaxLv() const;
  static constexpr int32_t GetCurrencyType() { return 3; }
  const ResDef::QiYuanQiHunLvUpConfig* GetQiYuanQiHunLvUpConfig() const;
  const ResDef::QiYuanQiHunLvUpConfig* GetNextQiYuanQiHunLvUpConfig() const;
  uint32_t GetUpLevelNeedNum() const { return UpLevelNeedNumFrom(m_level); }
  // The cost of the level after `level`: 0 at the cost table's last level.
  uint32_t UpLevelNeedNumFrom(uint32_t level) const;
  uint32_t GetTiLianGetNum() const;
  float GetFight() const;
  bool IsMaxEquipNum() const;

  // The attribute plan and strength of the piece's row: 1 and 1 without one.
  uint32_t AttrCfgType() const;
  float AttrStrength() const;
  // The attributes at the piece's level, each (1 + QiHun bonus) x (strength x value); empty without a row.
  std::vector<TianFuAttr> Attrs() const;
  // The QiHun bonus that applies to this piece: 0 for a QiHun.
  float QiHunBonus() const;

  static std::string GetTianFuTypeName(int32_t dataType);
  static std::string GetQiYuanName(uint32_t qiYuanType);
  static uint32_t GetQiYuanQiHunMaxLv(uint32_t attrCfgType);

 private:
  // The cost column of the kind's row, counted from 0; column 1 without the row.
  uint32_t CostColumn() const;

  uint32_t m_tianFuGID = 0;
  uint32_t m_tianFuID = 0;
  uint32_t m_level = 0;
  uint32_t m_equipPos = 0;
  TianFuDataType m_dataType = TianFuDataType::QiYuan;
  std::shared_ptr<net::CSQiYuanEntry> m_qiYuanEntry;
  std::shared_ptr<net::CSQiHunEntry> m_qiHunEntry;
};

using TianFuInfoPtr = std::shared_ptr<TianFuInfo>;

// One entry of the one-key level-up plan.
struct UpLvNeedData {
  uint32_t m_tianFuGID = 0;
  uint32_t m_upLvTimes = 0;
  void ClearData() { *this = {}; }
};

}  // namespace LumoGame
