#pragma once

// The real-money charge that every paid page starts with ShopNetMsgMgr::ChargeCheckReq: after the game server's
// check, the order endpoint makes an order, which a web page, the platform's pay function or, on the desktop,
// the pay endpoint pays; the game server then pushes the charge success (4309), which shows the goods' rewards and
// is reported. Made when the data centre starts, so that a success pushed for an earlier run's order is shown.

#include <cstdint>
#include <string>

#include "GameBase/transport/HttpRequest.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/session/NetMgrBase.h"
#include "GameProto/net/Shop.h"

namespace LumoGame {

class ChargeMgr : public NetMgrBase {
 public:
  ChargeMgr();

  // The application ids sent as "appid" with the order page's and the web payment's addresses.
  static inline int32_t OrderPageAppId = 1001;
  static inline int32_t WebPayAppId = 1002;

  // Asks the order endpoint for an order of the goods; `isSwithCharge` pays it on the web page at `swithUrl`.
  void StartCharge(uint32_t goodID, bool isSwithCharge, const std::string& swithUrl);
  void OnCreateOrder(CSMsgResult result, const std::string& text, bool isSwithCharge, const std::string& swithUrl);
  // The desktop build's payment: the pay endpoint is told the order is paid at `price`.
  void SimulatorPay(float price, const std::string& app_order_id);
  void OnNotifyChargeSucc(const net::CSNotifyChargeSucc& notify);
  // The order waited for is the role's: its wait ends, and its answer or time-out is not read.
  void OnRoleLogout() { EndOrderWait(); }

  // The order endpoint's address with its ten parameters, in order; exposed for tests.
  static std::string OrderUrl(const std::string& base, uint32_t goodID, bool isSwithCharge);

 private:
  static constexpr float kOrderSeconds = 10;
  static constexpr const char* kOrderWaitName = "ChargeOrder";

  // Puts up the wait for an order and answers its number; ending it lets the number's answer go unread.
  uint32_t BeginOrderWait();
  void EndOrderWait();
  void PayOrder(const net::CSGoodsInfoEntry& goods, const std::string& orderId, bool isSwithCharge,
                const std::string& swithUrl);
  void ReportToSdk(const net::CSNotifyChargeSucc& notify, const net::CSGoodsInfoEntry& goods);

  uint32_t m_order = 0;  // the number of the order waited for
  GameTimerPtr m_orderTimer;
};

}  // namespace LumoGame
