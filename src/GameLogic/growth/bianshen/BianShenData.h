#pragma once

// The role's transformation forms as the client keeps them: one `BianShenInfo` per form of the table (the forms the
// server listed first, then an inactive placeholder for each other form), the fight slots, and every check behind
// a button or a red dot of the form windows. It lives in the player model and goes with it at logout.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameProto/net/Transform.h"
#include "GameProto/res/BianShen.h"

namespace LumoGame {

class BianShenInfo {
 public:
  void UpdateInfo(const net::CSBianShenEntry& entry);
  void UpdateInfo(uint32_t bianShenType);

  uint32_t BianShenType() const { return m_bianShenType; }
  bool IsWear() const { return m_isWear; }
  uint32_t Level() const { return m_level; }
  int32_t BianShenSkillCnt() const { return m_bianShenSkillCnt; }
  const std::vector<net::CSBianShenSkillEntry>& BianShenSkillList() const { return m_bianShenSkillList; }
  bool IsActive() const { return m_isActive; }
  uint32_t StarLv() const { return m_starLv; }

  const ResDef::BianShenBaseConfig* GetBianShenBaseConfig() const;
  const ResDef::BianShenLevelConfig* GetBianShenLevelConfig() const;
  const ResDef::BianShenLevelConfig* GetNextBianShenLevelConfig() const;
  const ResDef::BianShenUpStarLvConfig* GetBianShenUpStarLvConfig() const;
  const ResDef::BianShenUpStarLvConfig* GetNextBianShenUpStarLvConfig() const;
  std::string BianShenName() const;
  std::string BianShenGetTipDesc() const;
  // The activation item of a form not yet active, else the current level's item.
  uint32_t ActiveOrLvUpItemID() const;
  uint32_t ActiveOrLvUpItemNum() const;
  bool CheckActiveOrLvUpNeedItem() const;
  uint32_t LvUpNeedPlayerLv() const;
  bool CheckLvUpNeedLv() const;
  int32_t LvUpItemMoneyType() const;
  uint32_t LvUpItemMoneyNum() const;
  bool IsMaxLv() const { return GetNextBianShenLevelConfig() == nullptr; }
  bool IsMaxStarLv() const { return GetNextBianShenUpStarLvConfig() == nullptr; }
  uint32_t BreakNeedLevel() const;
  uint32_t BreakSpecItemID() const;
  uint32_t BreakSpecItemNum() const;
  uint32_t BreakNormalItemID() const;
  uint32_t BreakNormalItemNum() const;
  static int32_t MaxFightBianShenCnt();
  float GetFight() const;

 private:
  uint32_t m_bianShenType = 1;
  bool m_isWear = false;
  uint32_t m_level = 1;
  int32_t m_bianShenSkillCnt = 0;
  std::vector<net::CSBianShenSkillEntry> m_bianShenSkillList;
  bool m_isActive = false;
  uint32_t m_starLv = 1;
};

using BianShenInfoList = std::vector<std::shared_ptr<BianShenInfo>>;

class BianShenData {
 public:
  void UpdateBianShenData(const net::CSNotifyBianShenData* data);
  void UpdateBianShenFightData(const net::CSNotifyBianShenFightData& data);
  void ClearData();

  BianShenInfo* GetBianShenInfo(uint32_t bianShenType);
  const BianShenInfo* GetBianShenInfo(uint32_t bianShenType) const;
  // Infos keep their place in memory for the role's session, full pushes included, so windows may hold them.
  BianShenInfoList& GetBianShenInfos() { return m_bianShenBagInfos; }
  const BianShenInfoList& GetBianShenInfos() const { return m_bianShenBagInfos; }
  const std::vector<uint32_t>& BianShenFightList() const { return m_bianShenFightList; }
  int32_t GetFightingBianShenNum() const;
  // The open fight slots: a prefix of the slots, ending at the first whose level the role lacks.
  int32_t OpenFightSlotNum() const;
  static uint32_t GetBianShenSkillLv(const BianShenInfo* info, uint32_t pos);
  static bool CheckBianShenSkillActive(const BianShenInfo* info, uint32_t pos);
  // Worn, then active, then by type.
  static void SortBianShenUI(BianShenInfoList& list);
  int32_t GetFight() const;

  static bool CheckBianShenCanActive(const BianShenInfo* info);
  bool CheckBianShenCanFight(const BianShenInfo* info) const;
  static bool CheckBianShenCanLvUp(const BianShenInfo* info);
  static bool CheckBianShenCanBreak(const BianShenInfo* info);
  static bool CheckSkillCanLvUp(const BianShenInfo* info, uint32_t pos);
  static bool CheckSkillCanLvUp(const BianShenInfo* info);
  static bool CheckSkillCanActive(const BianShenInfo*, uint32_t) { return false; }

  bool CheckBianShenCanActive() const;
  bool CheckBianShenCanFight() const;
  bool CheckBianShenCanLvUp() const;
  bool CheckSkillCanLvUp() const;
  bool CheckBasePageRed() const;
  bool CheckSkillPageRed() const;
  bool CheckBreakPageRed() const;
  bool CheckCanOperate() const;

 private:
  net::CSBianShenEntry& StoredEntry(uint32_t bianShenType);
  BianShenInfo& AppendInfo(uint32_t bianShenType, BianShenInfoList& reused);
  void AddInfo(const net::CSBianShenEntry& entry, BianShenInfoList& reused);
  void AddPlaceholders(BianShenInfoList& reused);
  template <class Pred>
  bool AnyInfo(Pred pred) const;

  std::vector<net::CSBianShenEntry> m_bianShenBagEntries;
  BianShenInfoList m_bianShenBagInfos;
  std::vector<uint32_t> m_bianShenFightList;
};

}  // namespace LumoGame
