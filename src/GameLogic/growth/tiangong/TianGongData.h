#pragma once

// The role's TianGong as the server's push last told them: one entry per TianGong of the type table (the pushed,
// active ones first), the linked bonuses with their states and the total fight value, and the checks behind the
// buttons and red points. Its data module keeps it for the role and drops it at logout.

#include <cstdint>
#include <string>
#include <vector>

#include "GameProto/net/TianGong.h"

namespace ResDef {
struct TianGongBaseLevelConfig;
struct TianGongJinJieConfig;
struct TianGongTypeConfig;
}  // namespace ResDef

namespace LumoGame {

class TianGongInfo {
 public:
  uint32_t TianGongID() const { return m_tianGongID; }
  bool IsWear() const { return m_isWear; }
  uint32_t Level() const { return m_level; }
  bool IsActive() const { return m_isActive; }
  uint32_t StarLv() const { return m_starLv; }

  const ResDef::TianGongTypeConfig* GetTianGongBaseConfig() const;
  std::string GetTianGongName() const;
  const ResDef::TianGongBaseLevelConfig* GetTianGongLevelConfig() const;
  const ResDef::TianGongBaseLevelConfig* GetNextTianGongLevelConfig() const;
  const ResDef::TianGongJinJieConfig* GetTianGongJinJieConfig() const;
  const ResDef::TianGongJinJieConfig* GetTianGongNextJinJieConfig() const;
  bool IsMaxLv() const { return GetNextTianGongLevelConfig() == nullptr; }
  bool IsMaxStarLv() const { return GetTianGongNextJinJieConfig() == nullptr; }
  uint32_t LvUpNeedPlayerLv() const;
  bool CheckLvUpNeedLv() const;
  uint32_t ActiveOrLvUpItemID() const;
  uint32_t ActiveOrLvUpItemNum() const;
  uint32_t LvUpItemMoneyType() const;
  uint32_t LvUpItemMoneyNum() const;
  bool CheckActiveOrLvUpNeedItem(bool showTip) const;
  uint32_t ShenJieNeedTianGongLv() const;
  // The next stage's level and martial-art conditions; its item is paid from the current stage's row.
  bool CheckStarLvUpNeed() const;
  bool CheckActiveOrShenJieNeedItem() const;
  bool CheckTianGongJiejiActive() const { return m_starLv != 0; }

  void UpdateInfo(const net::CSTianGongEntry* entry);
  void SetInactive(uint32_t tianGongID);

 private:
  uint32_t m_tianGongID = 1;
  bool m_isWear = false;
  uint32_t m_level = 1;
  bool m_isActive = false;
  uint32_t m_starLv = 0;
};

class TianGongData {
 public:
  void UpdateTianGongData(const net::CSNotifyTianGongData& data);

  TianGongInfo* GetTianGongInfo(uint32_t tianGongID);
  const TianGongInfo* GetTianGongInfo(uint32_t tianGongID) const;
  const std::vector<TianGongInfo>& GetTianGongInfos() const { return m_tianGongBagInfos; }
  int32_t GetTotalFight() const { return m_totalFight; }
  uint32_t GetFightingTianGongID() const;
  bool IsHadTianGongFighting() const { return GetFightingTianGongID() != 0; }
  // The 1-based position of the worn entry in the list; 0 when none is worn.
  uint32_t GetFightingTianGongIndex() const;
  const net::CSLianXieEntry* GetTianGongLianXieData(uint32_t lianXieID) const;

  bool CheckTianGongCanActive(const TianGongInfo* info) const;
  bool CheckTianGongCanFight(const TianGongInfo* info) const;
  bool CheckTianGongCanLvUp(const TianGongInfo* info) const;
  bool CheckTianGongCanJinJie(const TianGongInfo* info) const;
  bool CheckTianGongEnterRed(const TianGongInfo* info) const;
  bool CheckTianGongCanLianXieActive() const;
  bool CheckTianGongCanLianXieActive(uint32_t lianXieID) const;

 private:
  std::vector<TianGongInfo> m_tianGongBagInfos;
  std::vector<net::CSLianXieEntry> m_tianGongLianXieDataList;
  int32_t m_totalFight = 0;
};

}  // namespace LumoGame
