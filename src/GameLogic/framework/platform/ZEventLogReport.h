/*
 * Turns moments of the game into named analytics events. The static methods of ZEventLogReport
 * pass through Send or Once to the installed IEventLogReport, and EventLogReportImp hands them to
 * the EventLogReport instance. Without an implementation the calls do nothing. Events with an
 * account id share one static parameter map that is refilled each time, so a receiver has to copy
 * what it wants to keep.
 */
#pragma once

// The analytics events of the login flow, the heartbeat, battles and charges. Each operation sends one fixed
// event name with the extra properties given; all but the charge are sent once per installation.

#include <cstdint>
#include <memory>
#include <string>

#include "GameLogic/framework/platform/EventLogReport.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

// A single Report operation serves all events, so a new event needs a new static method in
// ZEventLogReport but no change to this interface or its implementations.
class IEventLogReport {
 public:
  virtual ~IEventLogReport() = default;
  virtual void UpdatePlayerInfo(const std::string& authUin, const std::string& playerName,
                                const std::string& serverId) = 0;
  virtual void UpdateMapId(const std::string& curMapId) = 0;
  // Every report operation: its event name, the extras and whether it goes once per installation.
  virtual void Report(const std::string& eventName, const ReportParams* extraParam, bool isFirstReport) = 0;
  virtual void SetClientIP(const std::string& clientIP) = 0;
};

class EventLogReportImp : public IEventLogReport {
 public:
  void UpdatePlayerInfo(const std::string& authUin, const std::string& playerName,
                        const std::string& serverId) override {
    EventLogReport::Instance().UpdatePlayerInfo(authUin, playerName, serverId);
  }
  void UpdateMapId(const std::string& curMapId) override { EventLogReport::Instance().UpdateMapId(curMapId); }
  // `extraParam` is null for events without properties and may point at the shared account-id map;
  // it is passed on unchanged.
  void Report(const std::string& eventName, const ReportParams* extraParam, bool isFirstReport) override {
    EventLogReport::Instance().ReportEvent(eventName, "", extraParam, isFirstReport);
  }
  void SetClientIP(const std::string& clientIP) override { EventLogReport::Instance().SetClientIP(clientIP); }
};

class ZEventLogReport : public BaseClsTemplate<IEventLogReport> {
 public:
  static void UpdatePlayerInfo(const std::string& authUin, const std::string& playerName, const std::string& serverId) {
    if (m_imp) m_imp->UpdatePlayerInfo(authUin, playerName, serverId);
  }
  static void UpdateMapId(const std::string& curMapId) {
    if (m_imp) m_imp->UpdateMapId(curMapId);
  }
  static void SetClientIP(const std::string& clientIP) {
    if (m_imp) m_imp->SetClientIP(clientIP);
  }

  // This class keeps no record of what was sent. A second StartLoginSdk calls Report again with
  // `isFirstReport` true, and holding back the repeat is left to the receiver.
  static void StartLoginSdk() { Once("event_sdk_login"); }
  // For uin 42 the map becomes {"uin": "42"}, and Report gets "event_start_get_server_list", that
  // map and true.
  static void StartGetServerList(uint32_t uin) { Once("event_start_get_server_list", uin); }
  static void EndGetServerList(uint32_t uin) { Once("event_end_get_server_list", uin); }
  static void StartCheckVersion() { Once("event_start_check_ver"); }
  static void EndCheckVersion() { Once("event_end_check_ver"); }
  static void EndSelectServer(uint32_t uin) { Once("event_end_select_server", uin); }
  static void SdkLoginFail() { Once("event_sdk_login_fail"); }
  static void StartEnterServer(uint32_t uin) { Once("event_start_enter_server", uin); }
  static void EndEnterServer(uint32_t uin) { Once("event_end_enter_server", uin); }
  static void StartEnterGameScene(uint32_t uin) { Once("event_start_enter_game_scene", uin); }
  static void EndEnterGameScene(uint32_t uin) { Once("event_end_enter_game_scene", uin); }
  static void RoleLoginDir(uint32_t uin) { Once("event_role_login_dir", uin); }
  static void StartCreateRole(uint32_t uin) { Once("event_start_create_role", uin); }
  static void EndCreateRole(uint32_t uin) { Once("event_end_create_role", uin); }
  static void StartLoadingUi(uint32_t uin) { Once("event_start_loading_ui", uin); }
  static void EndLoadingUi(uint32_t uin) { Once("event_end_loading_ui", uin); }
  // From here to ClickCreateRole the events carry no account id, so Report gets null for the
  // extras.
  static void ShowCreateRolePage() { Once("event_show_create_role_page"); }
  static void ClickChargeBtn() { Once("event_click_charge_btn"); }
  static void CloseUseryinsiWindow() { Once("event_close_user_yinsi_window"); }
  static void CloseNotice() { Once("event_close_notice"); }
  // Method and event names differ in places: this one sends "event_click_user_yinsi" and
  // ClickEnterGame sends "event_enter_game". Look events up by their string, and keep the string
  // when renaming a method.
  static void ClickUser() { Once("event_click_user_yinsi"); }
  static void ClickEnterGame() { Once("event_enter_game"); }
  static void ClickCreateRole() { Once("event_click_create_role"); }
  static void StartRandomRoleName(uint32_t uin) { Once("event_start_random_role_name", uin); }
  static void EndRandomRoleName(uint32_t uin) { Once("event_end_random_role_name", uin); }
  static void StartCheckRoleNameLegal(uint32_t uin) { Once("event_start_check_role_name_legal", uin); }
  static void EndCheckRoleNameLegal(uint32_t uin) { Once("event_end_check_role_name_legal", uin); }
  // "client_ip", "ping_time" and "uin".
  static void HeartBeat(const ReportParams& extParam) { Send("event_heart_beat", &extParam, true); }
  // "battle_ping" and "uin".
  static void BattlePing(const ReportParams& extParam) { Send("event_battle_ping", &extParam, true); }
  // Sent on every charge.
  static void ChargeSucOrderInfo(const ReportParams& extraParam) {
    // With true here, only the first charge of an installation would be reported.
    Send("event_charge_suc_order_info", &extraParam, false);
  }

  // The one map of the account-id events, cleared and refilled on each call.
  static const ReportParams& GetUinParamTemporary(uint32_t uin);

 private:
  // The parameters are only borrowed for the duration of the call; null means the event has none.
  static void Send(const char* eventName, const ReportParams* extraParam, bool isFirstReport) {
    if (m_imp) m_imp->Report(eventName, extraParam, isFirstReport);
  }
  static void Once(const char* eventName) { Send(eventName, nullptr, true); }
  // Tests for an implementation before building the map instead of going through Send, so without
  // one the shared map is left untouched.
  static void Once(const char* eventName, uint32_t uin) {
    if (m_imp) m_imp->Report(eventName, &GetUinParamTemporary(uin), true);
  }
  // Shared by all account-id events: a reference obtained for uin 1 reads "2" after a call for uin
  // 2.
  static inline ReportParams s_uinParam;
};

// Inline, so that several sources can include this header without duplicate definitions.
inline const ReportParams& ZEventLogReport::GetUinParamTemporary(uint32_t uin) {
  // Starting from a fresh object guarantees that "uin" is the only property, whatever the map held
  // before.
  s_uinParam = ReportParams();
  s_uinParam.Set("uin", std::to_string(uin));
  return s_uinParam;
}

}  // namespace LumoGame
