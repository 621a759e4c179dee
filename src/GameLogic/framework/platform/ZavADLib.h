#pragma once

// The advertising and share services of the platform library. Each lives on its own persistent object, passes
// requests to the platform's service object and turns its JSON answers into calls of the caller's callback.

#include <memory>
#include <string>

#include "Engine/scene/Component.h"
#include "GameLogic/framework/platform/ZZavAdShare.h"
#include "GameNative/platform/NativeBridge.h"

namespace LumoGame {

class ZavADLib : public engine::Component {
 public:
  static constexpr const char* kHelperClass = "com.zavworks.ad.ZavADHelper";
  static ZavADLib* Instance();

  void Init(std::weak_ptr<ADCallbackInterface> cb);
  void InitAndroid();
  void ShowVideoAD(const std::string& param);
  void LoadAdReadyEvent(const std::string& param);
  void OnMessage(const std::string& msg);
  NativeObject GetZavADJO() const { return m_adJo; }

  std::weak_ptr<ADCallbackInterface> callback;
  bool m_haveAdLib = false;

 private:
  NativeObject m_adJo;
};

class ZavShareLib : public engine::Component {
 public:
  static constexpr const char* kHelperClass = "com.zavworks.share.ZavShareHelper";
  static ZavShareLib* Instance();

  void Init(std::weak_ptr<ShareCallbackInterface> cb);
  void InitAndroid();
  void ShowShare(const std::string& param);
  void OnMessage(const std::string& msg);
  NativeObject GetZavShareJO() const { return m_ShareJo; }

  std::weak_ptr<ShareCallbackInterface> callback;
  bool m_haveShareLib = false;

 private:
  NativeObject m_ShareJo;
};

}  // namespace LumoGame
