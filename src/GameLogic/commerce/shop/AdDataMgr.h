#pragma once

// Rewarded advertisements: the server's configuration and the role's watch counts per advertisement type, whether
// one may be shown, showing it through the platform's advertisement library (on the desktop the video counts as
// watched at once), and claiming its reward. A claimed reward raises IADLogic.AdWatchNotify once, which the
// offering window (a relive, a box, stamina) acts on.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/OfferAdvert.h"

namespace LumoGame {

class AdDataMgr : public Singleton<AdDataMgr>, public NetMgrBase {
 public:
  AdDataMgr();
  ~AdDataMgr() override;

  // Subscribes the pushes and hands the callbacks to the advertisement library; once, at start.
  void Init();
  void OnRoleLogout();

  const net::CSAdTypeDataEntry* GetAdData(AdType adType) const;
  const net::CSAdConfigEntry* GetAdConfigDataEntry(AdType adType) const;
  bool CanShowAd(AdType adType) const;
  // The day's watches left; 0 when none may be shown; may be negative.
  int32_t GetADRemainCnt(AdType adType) const;
  bool CheckRedPoint(AdType adType) const;
  // Starts an advertisement. `extraParam` is the JSON text {"Extra": "<type>", "Param1": .., "Param2": ..} that comes
  // back with the watched video; `isShowTime` names the seconds left in the cooling tip.
  void ShowAd(AdType adType, const std::string& extraParam, bool isShowTime);
  void ReportBeginWatchAdLog(int32_t adType, net::WatchAdActionType action);
  void ReqFinWatchAD(int32_t adType, const std::vector<int32_t>& parList);

  // The advertisement library's callbacks.
  void OnError(int code, const std::string& text);
  void OnSuccess(const std::string& text);
  void OnClickAd();
  void OnCloseAd();

 private:
  class Callbacks;

  void HandleNotifyAdData(int32_t result, net::CSPkg* msg);
  void HandleNotifyAdConfigData(const net::CSNotifyAdConfig& notify);
  void OnADAwardShow(int32_t result, net::CSPkg* msg);
  void HandleFinWatchADRes(const net::CSWatchAdRewardRes& res);
  void WatchAction(AdType adType, const std::string& extraParam, int32_t now);
  void TicketAction(const std::string& extraParam);
  void ClaimFromSuccess(const std::string& text);

  std::map<int32_t, net::CSAdTypeDataEntry> m_dictAdData;
  std::map<int32_t, net::CSAdConfigEntry> m_dictAdCfg;
  bool m_useTicket = false;
  std::map<int32_t, int32_t> m_dictAdLastTime;  // server second of the client's last start, per type
  int32_t m_par = 0;
  bool m_initialised = false;
  std::shared_ptr<Callbacks> m_callbacks;
};

}  // namespace LumoGame
