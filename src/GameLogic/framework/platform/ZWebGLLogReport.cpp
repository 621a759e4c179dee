/*
 * Turns web-edition reports into named events for the shared `EventLogReport`, and listens to the
 * engine log so that exceptions logged there are reported without a direct call. Script exceptions
 * and fatal lines pass true as the last argument, preload and download reports false.
 */
#include "GameLogic/framework/platform/ZWebGLLogReport.h"

#include "Engine/core/Log.h"
#include "GameLogic/framework/platform/EventLogReport.h"

namespace LumoGame {

WebGlLogReport::WebGlLogReport() {
  // The sink captures `this`, so the subscription must not outlive the object. A log line carries
  // a single text, which becomes the message; name and stack trace stay empty.
  m_logSubscription = engine::Log::Subscribe(engine::Log::Sink([this](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Exception) ReportException("", std::string(text), "");
  }));
}

WebGlLogReport::~WebGlLogReport() { engine::Log::Unsubscribe(m_logSubscription); }

void WebGlLogReport::ReportException(const std::string& exception, const std::string& message,
                                     const std::string& stackTrace) {
  EventLogReport::Instance().ReportWebGLEvent("event_script_exception", exception, message, stackTrace, true);
}

void WebGlLogReport::ReportFatalLog(const std::string& exception, const std::string& message) {
  EventLogReport::Instance().ReportWebGLEvent("event_fatal_log", exception, message, "", true);
}

void WebGlLogReport::ReportPreloadLog(const std::string& exception, const std::string& message) {
  EventLogReport::Instance().ReportWebGLEvent("event_preload_log", exception, message, "", false);
}

void WebGlLogReport::ReportDownloadAssetFatal(const std::string& exception, const std::string& message) {
  EventLogReport::Instance().ReportWebGLEvent("event_download_asset_fatal", exception, message, "", false);
}

// The function goes to the shared reporter and is not kept here.
void WebGlLogReport::SetGetTopUiNameFunc(std::function<std::string()> getTopUiNameFunc) {
  EventLogReport::Instance().SetGetTopUiNameFunc(std::move(getTopUiNameFunc));
}

}  // namespace LumoGame
