#pragma once

// The rotating levels as the server last pushed them (push 12330: the rotation, today's challenges left and
// bought), the two levels of the rotation, the level type last started, and the state of a running rotating
// level: its wave, the shop stage that wave belongs to and the ore held.

#include <cstdint>
#include <optional>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameProto/net/RotatingLevel.h"
#include "GameProto/res/XianDao.h"

namespace LumoGame {

class XDXDDataMgr : public DataCenterModule<XDXDDataMgr> {
 public:
  void OnRoleLogout() override;

  void UpdateNotifyXianDanData(const net::CSNotifyXianDaoData& data);
  // A rotating level starts: the shop stage and the wave of an earlier run are forgotten.
  void OnXianDaoLevelStart();

  int32_t RotateID() const { return m_notifyXianDaoData ? m_notifyXianDaoData->RotateID : 0; }
  int32_t TodayCanChallengeCnt() const { return m_notifyXianDaoData ? m_notifyXianDaoData->TodayCanChallengeCnt : 0; }
  int32_t TodayPurchasedCnt() const { return m_notifyXianDaoData ? m_notifyXianDaoData->TodayPurchasedCnt : 0; }
  bool HasData() const { return m_notifyXianDaoData.has_value(); }
  const ResDef::RotateLevelEntry* LevelNormalEntry() const { return m_levelNormalEntry; }
  const ResDef::RotateLevelEntry* LevelAdventureEntry() const { return m_levelAdventureEntry; }
  const ResDef::XianDaoShopConfig* CurXianDaoShopConfig() const { return m_curXianDaoShopConfig; }
  uint32_t CurXianDaoStageId() const { return m_curXianDaoShopConfig ? m_curXianDaoShopConfig->StageID : 0; }

  int32_t XianDaoLevelType() const { return m_xianDaoLevelType; }
  void SetXianDaoLevelType(int32_t type) { m_xianDaoLevelType = type; }
  int64_t MineKuangShiNum() const { return m_mineKuangShiNum; }
  void SetMineKuangShiNum(int64_t num) { m_mineKuangShiNum = num; }
  int32_t Wave() const { return m_wave; }
  // The wave of the running level; the shop stage follows the wave's row of that level.
  void SetWave(int32_t wave);
  void SetWave(int32_t wave, uint32_t levelId);

  // The current shop stage's time in whole seconds, 0 without a shop row.
  int32_t CalculateLeftTime() const;

 private:
  void RefreshLeftTime(uint32_t levelId);

  int32_t m_xianDaoLevelType = static_cast<int32_t>(ResDef::XianDaoLevelType::XIANDAO_TYPE_NORMAL);
  const ResDef::RotateLevelEntry* m_levelNormalEntry = nullptr;
  const ResDef::RotateLevelEntry* m_levelAdventureEntry = nullptr;
  int64_t m_mineKuangShiNum = 0;
  int32_t m_wave = 1;
  std::optional<net::CSNotifyXianDaoData> m_notifyXianDaoData;
  const ResDef::XianDaoShopConfig* m_curXianDaoShopConfig = nullptr;
};

}  // namespace LumoGame
