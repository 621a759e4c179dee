/*
 * Declares the web page operations and a static front that forwards them to the installed
 * implementation, or does nothing without one. None of the calls returns a result, so a caller
 * cannot learn from them whether a page was opened.
 */
#pragma once

// An in-game web page over the game screen: notices, questionnaires, privacy texts and a web game after login.

#include <memory>
#include <string>

#include "Support/Callback.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

class IWebView {
 public:
  virtual ~IWebView() = default;
  virtual void OpenWebView(int x, int y, int width, int height, const std::string& url) = 0;
  virtual void OpenWebView(const std::string& url) = 0;
  virtual void CloseWebView() = 0;
  virtual void HideWebView() = 0;
  virtual void ShowWebView() = 0;
  virtual void UpdateWebViewCanVisible(bool canVisible) = 0;
  // The one operation that takes a callback; the other pages are opened without a way to answer
  // the caller.
  virtual void OpenH5GameWebView(const std::string& url, lumo::Callback<void(const std::string&)> callback) = 0;
};

class ZWebView : public BaseClsTemplate<IWebView> {
 public:
  static void OpenWebView(int x, int y, int width, int height, const std::string& url) {
    if (m_imp) m_imp->OpenWebView(x, y, width, height, url);
  }
  static void OpenWebView(const std::string& url) {
    if (m_imp) m_imp->OpenWebView(url);
  }
  static void CloseWebView() {
    if (m_imp) m_imp->CloseWebView();
  }
  static void HideWebView() {
    if (m_imp) m_imp->HideWebView();
  }
  static void ShowWebView() {
    if (m_imp) m_imp->ShowWebView();
  }
  static void UpdateWebViewCanVisible(bool canVisible) {
    if (m_imp) m_imp->UpdateWebViewCanVisible(canVisible);
  }
  // Without an implementation the callback is discarded uncalled, so game flow that waits for it
  // needs another way to continue.
  static void OpenH5GameWebView(const std::string& url, lumo::Callback<void(const std::string&)> callback) {
    if (m_imp) m_imp->OpenH5GameWebView(url, std::move(callback));
  }
};

}  // namespace LumoGame
