/*
 * Couples the learnt state of one art with the two config rows that describe it. A
 * `WuxueInfoParam` carries a new state into `WuXueInfo::UpdateInfo`, while `UpdatePos` changes the
 * slot alone. The two config holders wrap pointers to table rows and answer through accessors with
 * a fixed fallback when they hold no row. Readers therefore need null checks only for the holders
 * themselves, the raw rows and the impact data.
 */
#pragma once

// One martial art as the client knows it: learnt or not, its level and move slot, and its two table rows. The role
// keeps one per art and updates it in place, so every window holding it sees the last push.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameProto/net/MartialArt.h"
#include "GameProto/res/MartialArt.h"

namespace LumoGame {

struct WuxueInfoParam {
  uint32_t m_wuxueId = 0;
  uint32_t m_wuxueLevel = 0;
  bool m_isActive = false;
  net::WuXueInstallPos m_wuXueInstallPos = net::WuXueInstallPos::WUXUE_INSTALL_POS_NONE;
};

class WuXueBaseConfigData {
 public:
  void UpdateData(uint32_t wuXueId);

  const ResDef::WuXueBaseConfig* WuXueBaseConfig() const { return m_config; }
  std::string WuXueName() const { return m_config ? m_config->Name : std::string(); }
  std::string WuXueIcon() const { return m_config ? m_config->Icon : std::string(); }
  std::string Desc() const { return m_config ? m_config->Desc : std::string(); }
  uint32_t WuXueType() const { return m_config ? m_config->WuXueType : 1; }
  uint32_t ActiveType() const { return m_config ? m_config->ActiveType : 1; }
  uint32_t AttrType() const { return m_config ? m_config->AttrType : 1; }
  uint32_t Quality() const { return m_config ? m_config->Quality : 0; }
  int32_t ActiveCostItemID() const { return m_config ? m_config->ActiveCostItemID : 0; }
  int32_t ActiveCostItemNum() const { return m_config ? m_config->ActiveCostItemNum : 0; }
  const std::vector<uint32_t>& CollectSkillList() const { return m_collectSkillList; }

 private:
  const ResDef::WuXueBaseConfig* m_config = nullptr;
  std::vector<uint32_t> m_collectSkillList;
};

class WuXueLevelUpConfigData {
 public:
  void UpdateData(uint32_t wuxueLevelUpId, uint32_t level);

  const ResDef::WuXueLevelUpConfig* LevelUpConfig() const { return m_config; }
  // The fallback 2 is the item-paid type in the row code, so an art without a level row costs 0
  // pieces of item 0 rather than gold.
  uint32_t LevelUpType() const { return m_config ? m_config->LevelUpType : 2; }
  int32_t SkillID() const { return m_config ? m_config->SkillID : 0; }
  int32_t Level() const { return m_config ? m_config->Level : 0; }
  int32_t WuXueLevelUpID() const { return m_config ? m_config->ID : 0; }
  int32_t NeedGoldNum() const { return m_config ? m_config->CostGoldNum : 0; }
  int32_t CostItemID() const { return m_config ? m_config->CostItemID : 0; }
  int32_t CostItemNum() const { return m_config ? m_config->CostItemNum : 0; }
  // Points into the table row itself, so it is null without a row; an entry with data type 0 is
  // unused and readers skip it.
  const std::array<ResDef::ResAttrImpactData, 4>* ImpactData() const {
    return m_config ? &m_config->ImpactData : nullptr;
  }
  // The role level that the next level needs; -1 at the highest level.
  int32_t NeedRoleLevel() const;

 private:
  const ResDef::WuXueLevelUpConfig* m_config = nullptr;
};

class WuXueInfo {
 public:
  static std::shared_ptr<WuXueInfo> Create(uint32_t wuxueId);

  void UpdateInfo(const WuxueInfoParam& param);
  // The install reply calls this to empty the slot of the art swapped out; level and config rows
  // stay as they are.
  void UpdatePos(net::WuXueInstallPos pos) { m_wuXueInstallPos = pos; }

  uint32_t WuXueID() const { return m_wuxueId; }
  uint32_t WuXueLevel() const { return m_wuxueLevel; }
  bool IsActive() const { return m_isActive; }
  net::WuXueInstallPos WuXueInstallPos() const { return m_wuXueInstallPos; }
  const LumoGame::WuXueBaseConfigData* WuXueBaseConfigData() const { return m_baseConfigData.get(); }
  const LumoGame::WuXueLevelUpConfigData* WuXueLevelUpConfigData() const { return m_levelUpConfigData.get(); }

 private:
  uint32_t m_wuxueId = 0;
  uint32_t m_wuxueLevel = 0;
  bool m_isActive = false;
  net::WuXueInstallPos m_wuXueInstallPos = net::WuXueInstallPos::WUXUE_INSTALL_POS_NONE;
  // Inside this class the plain name means the accessor of the same name, so the type needs
  // `class` here and `LumoGame::` in the accessors. Sole ownership of both holders also makes
  // `WuXueInfo` non-copyable.
  std::unique_ptr<class WuXueBaseConfigData> m_baseConfigData;
  std::unique_ptr<class WuXueLevelUpConfigData> m_levelUpConfigData;
};

}  // namespace LumoGame
