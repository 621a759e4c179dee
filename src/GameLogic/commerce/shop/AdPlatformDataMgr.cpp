/*
 * Keeps the video task data that AdPlatformNetMgr receives and passes straight on to
 * AdPlatformDataMgr. The three pushes are stored independently, so they may arrive in any order,
 * and only new video data raises an event for the window.
 */
#include "GameLogic/commerce/shop/AdPlatformDataMgr.h"

#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IAdPlatformUI.h"

namespace LumoGame {

void AdPlatformDataMgr::OnRoleLogout() {
  m_adPlatformConfigDict.clear();
  m_adPlaAwardProConfigList.clear();
  m_adVideoData.reset();
}

void AdPlatformDataMgr::UpdateWatchAwardCfg(const net::CSNotifyAdVideoWatchAwardCfg& cfg) {
  // Within one push the first entry of a sub type wins too; changed awards take effect only after
  // a logout has emptied the map.
  for (const net::CSAdVideoWatchAwardCfgEntry& entry : cfg.CfgList)
    m_adPlatformConfigDict.try_emplace(entry.AdSubType, entry);
}

void AdPlatformDataMgr::UpdateProgressAwardCfg(const net::CSNotifyAdVideoProgressAwardCfg& cfg) {
  m_adPlaAwardProConfigList = cfg.CfgList;
}

void AdPlatformDataMgr::UpdateVideoData(const net::CSNotifyAdVideoData& data) {
  // Stored before the event is raised, so a window that reads VideoData in its handler sees the
  // new data.
  m_adVideoData = data;
  if (auto* ui = GameEvent::Get<IAdPlatformUI>()) ui->OnAdPlatDataUpdate();
}

void AdPlatformNetMgr::Init() {
  OnPush(&AdPlatformNetMgr::OnWatchAwardCfg);
  OnPush(&AdPlatformNetMgr::OnProgressAwardCfg);
  OnPush(&AdPlatformNetMgr::OnVideoData);
}

void AdPlatformNetMgr::OnWatchAwardCfg(const net::CSNotifyAdVideoWatchAwardCfg& cfg) {
  AdPlatformDataMgr::Instance().UpdateWatchAwardCfg(cfg);
}

void AdPlatformNetMgr::OnProgressAwardCfg(const net::CSNotifyAdVideoProgressAwardCfg& cfg) {
  AdPlatformDataMgr::Instance().UpdateProgressAwardCfg(cfg);
}

void AdPlatformNetMgr::OnVideoData(const net::CSNotifyAdVideoData& data) {
  AdPlatformDataMgr::Instance().UpdateVideoData(data);
}

}  // namespace LumoGame
