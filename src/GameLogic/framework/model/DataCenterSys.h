#pragma once

// The hub of everything that belongs to one logged-in account and role: the account, the server directory and
// authentication, the role's data, and the ordered list of data modules. It carries the login road (connect,
// account login, role login, loading) and the logout, and handles the role data pushes.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/ILogicSys.h"
#include "GameLogic/framework/model/DataCenterModule.h"
#include "GameLogic/framework/session/AccountAuthMgr.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameLogic/framework/session/WorldDirMgr.h"
#include "GameProto/net/Account.h"
#include "GameProto/net/Bag.h"

namespace net {
struct CSActLoginRes;
struct CSNotifySvrTime;
struct CSBroadcastNotifyRes;
struct CSNotifyRedNodeData;
struct CSNotifyFeedbackTicketData;
struct CSNotifyJiangHuActData;
struct CSNotifyWuXueData;
struct CSNotifyKvAttrData;
struct CSNotifyEquipQiHun;
struct CSBroadcastNotifyRes;
struct CSFashionYuanfenData;
struct CSNotifyCurrencyChange;
struct CSNotifyPlayerSuiJiaoYin;
struct CSNotifyQiYuanZhenQi;
struct CSNotifyQiHunZhenQi;
struct CSNotifyDuoBaoActPlayerData;
}  // namespace net

namespace LumoGame {

// The role in play, from its first role login to the logout; its data lives in the player model (PlayerData).
class ChargeMgr;
class HttpRequestUrl;

struct CurrentRole {
  uint64_t m_roleID = 0;
};

class DataCenterSys : public BaseLogicSys<DataCenterSys>, public NetMgrBase {
 public:
  DataCenterSys();
  ~DataCenterSys();

  bool OnInit() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void InitModule();
  void InitModule(IDataCenterModule& module);
  void InitOther();
  const std::vector<IDataCenterModule*>& Modules() const { return m_listModule; }

  WorldDirMgr& DirMgr();
  AccountAuthMgr& AuthMgr();
  // The charge flow; made when the data centre starts, so that a charge success is never dropped.
  LumoGame::ChargeMgr& ChargeMgr();
  // The authenticated account's uin, as the analytics steps report it; 0 before authentication.
  uint32_t AccountUin();
  // Adds the role's login to the address of a web service that keeps the role's uploads, which checks it: the
  // account's uin, the world it plays on and the account's login key.
  void AddRoleLogin(HttpRequestUrl& url);
  AccountData& CurrAccount() { return m_acctData; }
  const CurrentRole* CurPlayerData() const { return m_curPlayerData.get(); }
  uint32_t SvrOpenTime() const { return m_svrOpenTime; }
  void SetSvrOpenTime(uint32_t value) { m_svrOpenTime = value; }
  bool IsActLoginOver() const { return m_isActLoginOver; }
  bool IsNeedAutoLogin = true;

  // The login road.
  void StartLoginGame();
  void OnServerConnected(bool isReconnect);
  void ReconnectRoleLogin(uint64_t roleID);
  // Sends the role login: its answer (2006) is taken once, and one that comes without a login asked for is ignored.
  void RoleLogin(uint64_t roleID);
  void RoleScreenInfoReq();
  void ProcessRoleData(const net::CSRoleData& roleData, bool isDirty);
  void InitOnLoginSuccess();
  void OnLoginComplete();
  // Without `showLogin` the main login window is left to the caller (a new boot opens it itself).
  void CleanClientData(bool showLogin = true);
  void ExpandBagReq();

  // The registrations of the login road and the role data pushes.
  void RegCmdHandle();

 private:
  void HandleActLoginRes(int32_t result, net::CSPkg* msg);
  void HandleRoleLoginRes(int32_t result, net::CSPkg* msg);
  void HandleActLoginOutRes(int32_t result, net::CSPkg* msg);
  void HandleActivityOpenConfig(int32_t result, net::CSPkg* msg);
  void HandleNotifyRoleDataDirty(const net::CSNotifyRoleDataDirty& notify);
  void HandleNotifyKvAttrData(const net::CSNotifyKvAttrData& notify);
  void HandleNotifySvrTime(const net::CSNotifySvrTime& notify);
  void HandleNotifyChargeQuota(const net::CSNotifyChargeQuota& notify);
  void HandleChargeDataRes(int32_t result, net::CSPkg* msg);
  void HandleWuXueData(const net::CSNotifyWuXueData& notify);
  void HandleEquipQiHun(const net::CSNotifyEquipQiHun& notify);
  void HandleNotifyWorldTip(const net::CSBroadcastNotifyRes& notify);
  void HandleFashionYuanFenData(const net::CSFashionYuanfenData& notify);
  void HandleNotifyWorldCurrencyCnt(const net::CSNotifyCurrencyChange& notify);
  void HandleEquipSuiJiaoYin(const net::CSNotifyPlayerSuiJiaoYin& notify);
  void HandleEquipQiYuanZhenQi(const net::CSNotifyQiYuanZhenQi& notify);
  void HandleEquipQiHunZhenQi(const net::CSNotifyQiHunZhenQi& notify);
  void HandleDuoBaoActPlayerData(const net::CSNotifyDuoBaoActPlayerData& notify);
  void HandleBagSize(const net::CSNotifyBagSizeData& notify);
  void HandleRedNode(const net::CSNotifyRedNodeData& notify);
  void HandleFeedbackTicket(const net::CSNotifyFeedbackTicketData& notify);
  void HandleJiangHuAct(const net::CSNotifyJiangHuActData& notify);
  void OnRoleLoaded();
  void OnH5GameMessage(const std::string& message);
  // The role's first login, told to the platform library, the analytics and the crash reports.
  void TellPlatformRoleLogin();
  void EnterGame(const net::CSActLoginRes& res);

  std::unique_ptr<WorldDirMgr> m_dirMgr;
  std::unique_ptr<AccountAuthMgr> m_authMgr;
  std::unique_ptr<LumoGame::ChargeMgr> m_chargeMgr;
  uint32_t m_svrOpenTime = 0;
  AccountData m_acctData;
  bool m_isActLoginOver = false;
  bool m_roleLoginAsked = false;
  std::unique_ptr<CurrentRole> m_curPlayerData;
  // The web-game address of the first role login's reply, kept until loading has ended.
  std::optional<std::string> m_pendingH5Url;
  std::vector<IDataCenterModule*> m_listModule;
};

}  // namespace LumoGame
