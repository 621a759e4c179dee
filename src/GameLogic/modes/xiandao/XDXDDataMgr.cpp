/*
 * Keeps the pushed rotation data and the progress of a running level for the windows to read. A
 * push replaces the stored data, picks out the two level entries and then raises
 * XianDaoDataUpdate, so listeners already see the new values. During a run SetWave drives the shop
 * stage, which in turn supplies the stage time.
 */
#include "GameLogic/modes/xiandao/XDXDDataMgr.h"

#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IXDXDUI.h"
#include "GameLogic/modes/xiandao/XianDaoConfigMgr.h"

namespace LumoGame {

using ResDef::XianDaoLevelType;

void XDXDDataMgr::OnRoleLogout() {
  m_levelNormalEntry = nullptr;
  m_levelAdventureEntry = nullptr;
  m_notifyXianDaoData.reset();
  m_curXianDaoShopConfig = nullptr;
  m_mineKuangShiNum = 0;
  m_xianDaoLevelType = static_cast<int32_t>(XianDaoLevelType::XIANDAO_TYPE_NORMAL);
  m_wave = 1;
}

void XDXDDataMgr::UpdateNotifyXianDanData(const net::CSNotifyXianDaoData& data) {
  m_notifyXianDaoData = data;
  const auto* rotation =
      XianDaoConfigMgr::Instance().GetXianDaoLevelRotateConfig(static_cast<uint32_t>(m_notifyXianDaoData->RotateID));
  if (rotation != nullptr) {
    for (const ResDef::RotateLevelEntry& entry : rotation->LevelData) {
      // Whatever is not the advance type counts as normal; with several entries of one kind, the
      // last wins.
      if (entry.LevelType == static_cast<uint8_t>(XianDaoLevelType::XIANDAO_TYPE_ADVANCE)) {
        m_levelAdventureEntry = &entry;
      } else {
        m_levelNormalEntry = &entry;
      }
    }
  }
  if (auto* ui = GameEvent::Get<IXDXDUI>()) ui->XianDaoDataUpdate();
}

// Has to run before the first SetWave of a new run: a stage 3 left from the last one would make
// RefreshLeftTime reject stage 1.
void XDXDDataMgr::OnXianDaoLevelStart() {
  m_curXianDaoShopConfig = nullptr;
  m_wave = 1;
}

void XDXDDataMgr::SetWave(int32_t wave) { SetWave(wave, BattleSys::Instance().CurLevelID()); }

void XDXDDataMgr::SetWave(int32_t wave, uint32_t levelId) {
  m_wave = wave;
  RefreshLeftTime(levelId);
}

// The shop stage follows the wave's row and never moves back to an earlier stage.
void XDXDDataMgr::RefreshLeftTime(uint32_t levelId) {
  const ResDef::LevelWaveConfig* wave = LevelCfgMgr::Instance().GetLevelWaves(levelId, static_cast<uint32_t>(m_wave));
  if (wave == nullptr) return;
  // With stage 3 current, a wave row of stage 2 changes nothing, while stage 3 or 4 is looked up.
  if (m_curXianDaoShopConfig != nullptr && wave->StageID < m_curXianDaoShopConfig->StageID) return;
  m_curXianDaoShopConfig = XianDaoConfigMgr::Instance().GetXianDaoShopConfig(levelId, wave->StageID);
}

int32_t XDXDDataMgr::CalculateLeftTime() const {
  return m_curXianDaoShopConfig ? static_cast<int32_t>(m_curXianDaoShopConfig->StageLeftTime) : 0;
}

}  // namespace LumoGame
