#pragma once

// The mini-game edition's subscription prompt: on a touch, at most once per configured interval, the host asks
// the player to subscribe to three message templates, and the answers are reported to the subscription service.
// The configuration comes by push; it belongs to the role and goes at its logout. Outside the mini-game the
// host answers nothing, so no prompt is made.

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/EventWechatInvite.h"
#include "Support/Ref.h"

namespace LumoGame {

class WXSubscribeDataMgr : public lumo::Tracked {
 public:
  static WXSubscribeDataMgr& Instance();

  void UpdateWXSubscribeCfg(const net::CSNotifyWechatSubscribeCfg& cfg) { m_cfg = cfg; }
  void Clear() { m_cfg = {}; }
  // True while IsCloseAuth is 0, whatever the name says: a non-zero IsCloseAuth enables the prompt.
  bool GetIsSubscribeClose() const { return m_cfg.IsCloseAuth == 0; }
  uint32_t GetAllowSubscribeTime() const { return m_cfg.AllowAuthTimeRange; }
  uint32_t GetRejectSubscribeTime() const { return m_cfg.RejectAuthTimeRange; }
  // At least the allowed interval since the role's last prompt.
  bool CheckCanSubscribe() const;
  void OnWXTouch(int64_t timeStamp);
  void OnWXSubscripe(int errCode, const std::map<std::string, std::string>& results);
  // The report of an answer: the service's page with the player's identity and the four lists of templates.
  static std::string ReportUrl(const std::string& service, const std::map<std::string, std::string>& results);

 private:
  static constexpr std::array<const char*, 3> m_subscripeID = {
      "lumo-tmpl-daily-reward-ready-000000000000001",
      "lumo-tmpl-stamina-full-000000000000000000002",
      "lumo-tmpl-team-invitation-00000000000000003",
  };
  net::CSNotifyWechatSubscribeCfg m_cfg;
};

class WXSubscribeNetMgr : public DataCenterModule<WXSubscribeNetMgr>, public NetMgrBase {
 public:
  void Init() override;
  void OnRoleLogout() override { WXSubscribeDataMgr::Instance().Clear(); }

 private:
  void OnCfg(const net::CSNotifyWechatSubscribeCfg& push) { WXSubscribeDataMgr::Instance().UpdateWXSubscribeCfg(push); }
};

}  // namespace LumoGame
