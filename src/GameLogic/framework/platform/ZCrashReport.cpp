/*
 * Sends crash data through two layers: ZCrashReport decides whether a call may pass, and
 * CrashReportImp hands it to the installed ICrashService. Calls made before a successful
 * ZCrashReport::Init are dropped, not queued, so a user id set too early has to be set again.
 */
#include "GameLogic/framework/platform/ZCrashReport.h"

#include "Engine/platform/Platform.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"

namespace LumoGame {

bool ZCrashReport::Enabled() { return !BaseConfigInfo::CrashReportDisable; }

void ZCrashReport::Init(const std::string& channelName, const std::string& assetVersion) {
  // Repeated calls do nothing after the first that gets through. Without an implementation the
  // flag stays false, so a later Init can still succeed.
  if (!Enabled() || m_inited || !m_imp) return;
  m_imp->Init(BaseConfigInfo::CrashReportAppID.value_or(""), BaseConfigInfo::CrashReportDebug, channelName,
              assetVersion);
  m_inited = true;
}

void ZCrashReport::ReportException(const std::string& exception, const std::string& message,
                                   const std::string& stackTrace) {
  if (Enabled() && m_inited && m_imp) m_imp->ReportException(exception, message, stackTrace);
}

void ZCrashReport::SetUserID(const std::string& userID) {
  if (Enabled() && m_inited && m_imp) m_imp->SetUserID(userID);
}

void ZCrashReport::AddSceneData(const std::string& key, const std::string& value) {
  if (Enabled() && m_inited && m_imp) m_imp->AddSceneData(key, value);
}

void CrashReportImp::Init(const std::string& appID, bool enableDebug, const std::string& channelName,
                          const std::string& assetVersion) {
  // The service is looked up on each call instead of being stored, so no pointer to it can go
  // stale here.
  ICrashService* service = CrashServices::Imp();
  if (!service) return;
  service->SetDebugMode(enableDebug);
  service->ConfigDefault(channelName, assetVersion, "", 0);
  service->ConfigAutoReportLogLevel(ICrashService::LogLevel::Exception);
  service->ConfigAutoQuitApplication(false);
  service->RegisterLogCallback(false);
  service->InitWithAppId(appID);
  // The settings are handed over before InitWithAppId and the extras builder after it.
  service->SetLogCallbackExtrasHandler(&CrashReportImp::MyLogCallbackExtrasHandler);
}

void CrashReportImp::SetUserID(const std::string& userId) {
  if (ICrashService* service = CrashServices::Imp()) service->SetUserId(userId);
}

void CrashReportImp::ReportException(const std::string& exception, const std::string& message,
                                     const std::string& stackTrace) {
  if (ICrashService* service = CrashServices::Imp()) service->ReportException(exception, message, stackTrace);
}

void CrashReportImp::AddSceneData(const std::string& key, const std::string& value) {
  if (ICrashService* service = CrashServices::Imp()) service->AddSceneData(key, value);
}

// Static, so the service can hold it without keeping a CrashReportImp alive. The map is built anew
// on each call and shows the screen size of that moment.
lumo::OrderedMap<std::string, std::string> CrashReportImp::MyLogCallbackExtrasHandler() {
  namespace platform = engine::platform;
  const platform::ScreenSize screen = platform::Screen();
  lumo::OrderedMap<std::string, std::string> extras;
  // A screen 1920 wide and 1080 high gives "1920x1080".
  extras.Set("ScreenSolution", std::to_string(screen.width) + "x" + std::to_string(screen.height));
  extras.Set("deviceModel", platform::DeviceModel());
  extras.Set("deviceName", platform::DeviceModel());
  // Two classes only: whatever is neither PC nor editor counts as "Handheld".
  extras.Set("deviceType", platform::Flags().IsPcOrEditor() ? "Desktop" : "Handheld");
  extras.Set("deviceUId", platform::DeviceId());
  // The desktop renderer draws in software and has no graphics device to name.
  extras.Set("gDId", "0");
  extras.Set("gDName", "software");
  extras.Set("gDVdr", "");
  extras.Set("gDVer", "");
  extras.Set("gDVdrID", "0");
  extras.Set("graphicsMemorySize", "0");
  extras.Set("systemMemorySize", "0");
  extras.Set("EngineVersion", "1.0");
  return extras;
}

}  // namespace LumoGame
