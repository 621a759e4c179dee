/*
 * Keeps the settings of one web page and forwards them to a platform host if Init could create
 * one. Both public load methods end in Load, which checks the address before storing or forwarding
 * it, so a refused address leaves the previous page in place.
 */
#include "GameLogic/framework/platform/WebViewComponent.h"

#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameNative/transport/HttpConnection.h"

namespace LumoGame {

WebViewComponent* WebViewComponent::Current() { return s_current; }

void WebViewComponent::Awake() { s_current = this; }

void WebViewComponent::OnDestroy() {
  if (m_host) m_host->Close();
  m_host.reset();
  // A newer component may have taken the slot in its own Awake; only the current holder clears it.
  if (s_current == this) s_current = nullptr;
}

void WebViewComponent::Init(lumo::Callback<void(const std::string&)> onMessage) {
  m_onMessage = std::move(onMessage);
  if (!WebViewHosts::Imp()) return;
  // The host may call back after this component is gone, so the lambda captures a checkable Ref.
  // It reads m_onMessage at call time, which lets LoadGame swap the handler.
  lumo::Ref<WebViewComponent> self(this);
  m_host = WebViewHosts::Imp()->Create([self](const std::string& text) {
    if (self && self->m_onMessage) self->m_onMessage(text);
  });
}

void WebViewComponent::SetMargins(int left, int top, int right, int bottom) {
  m_margins = {left, top, right, bottom};
  if (m_host) m_host->SetMargins(left, top, right, bottom);
}

bool WebViewComponent::LoadURL(const std::string& url) { return Load(url, false); }

bool WebViewComponent::LoadGame(const std::string& url, lumo::Callback<void(const std::string&)> onMessage) {
  m_onMessage = std::move(onMessage);
  return Load(url, true);
}

bool WebViewComponent::Load(const std::string& url, bool asGame) {
  if (!ReleaseUtil::IsOpenableUrl(url)) {
    // Without the query, which may carry a token.
    BLogger::Warning("the web view refused an address that is not a web or store address: {0}",
                     HttpConnection::LoggedUrl(url));
    return false;
  }
  m_url = url;
  if (m_host) m_host->Load(url, asGame);
  return true;
}

void WebViewComponent::SetVisibility(bool visible) {
  m_visible = visible;
  if (m_host) m_host->SetVisibility(visible);
}

}  // namespace LumoGame
