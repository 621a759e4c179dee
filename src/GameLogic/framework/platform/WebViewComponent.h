#pragma once

// The in-game web page over the game screen. The component keeps what the page shows (its rectangle, address and
// visibility) and hands it to the platform's web view when one is installed; this machine has none, so the page
// is only kept. Only web and store addresses are loaded: the addresses come from servers.

#include <memory>
#include <string>

#include "Engine/scene/Component.h"
#include "Support/Callback.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

// The platform's web view, one per component.
class IWebViewHost {
 public:
  virtual ~IWebViewHost() = default;
  virtual void SetMargins(int left, int top, int right, int bottom) = 0;
  virtual void Load(const std::string& url, bool asGame) = 0;
  virtual void SetVisibility(bool visible) = 0;
  virtual void Close() = 0;
};

// Makes the platform's web views; none on this machine.
class IWebViewFactory {
 public:
  virtual ~IWebViewFactory() = default;
  // `onMessage` receives the texts that a web game page sends.
  virtual std::unique_ptr<IWebViewHost> Create(std::function<void(const std::string&)> onMessage) = 0;
};

class WebViewHosts : public BaseClsTemplate<IWebViewFactory> {};

class WebViewComponent : public engine::Component {
 public:
  // The open web view, or null.
  static WebViewComponent* Current();

  void Init(lumo::Callback<void(const std::string&)> onMessage);
  void SetMargins(int left, int top, int right, int bottom);
  // False, with a warning, for an address that is not a web or store address.
  bool LoadURL(const std::string& url);
  bool LoadGame(const std::string& url, lumo::Callback<void(const std::string&)> onMessage);
  void SetVisibility(bool visible);

  const std::string& Url() const { return m_url; }
  bool Visible() const { return m_visible; }
  struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
  };
  Margins GetMargins() const { return m_margins; }

  void Awake() override;
  void OnDestroy() override;

 private:
  bool Load(const std::string& url, bool asGame);

  std::unique_ptr<IWebViewHost> m_host;
  lumo::Callback<void(const std::string&)> m_onMessage;
  std::string m_url;
  bool m_visible = true;
  Margins m_margins;
  static inline WebViewComponent* s_current = nullptr;
};

}  // namespace LumoGame
