#pragma once

// Rewarded video advertisements and the share sheet. The callers pass their callback interface at `Init`; the
// answers come back through it. Without an installed implementation both count as present, so desktop and editor
// builds offer them, and requests do nothing.

#include <memory>
#include <string>

#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

class ADCallbackInterface {
 public:
  virtual ~ADCallbackInterface() = default;
  virtual void OnError(int errCode, const std::string& error) = 0;
  virtual void OnSuccess(const std::string& param) = 0;
  virtual void OnClickAd() = 0;
  virtual void OnCloseAd() = 0;
};

class ShareCallbackInterface {
 public:
  virtual ~ShareCallbackInterface() = default;
  virtual void OnError(int errCode, const std::string& error) = 0;
  virtual void OnSuccess() = 0;
};

class IZavAdLib {
 public:
  virtual ~IZavAdLib() = default;
  virtual void Init(std::weak_ptr<ADCallbackInterface> callback) = 0;
  virtual void ShowVideoAd(const std::string& param) = 0;
  virtual bool HaveAdLib() = 0;
  virtual void LoadAdReadyEvent(const std::string& param) = 0;
};

class IZavShareLib {
 public:
  virtual ~IZavShareLib() = default;
  virtual void Init(std::weak_ptr<ShareCallbackInterface> callback) = 0;
  virtual void ShowShare(const std::string& param) = 0;
  virtual bool HaveShareLib() = 0;
};

class ZZavAdLib : public BaseClsTemplate<IZavAdLib> {
 public:
  static void Init(std::weak_ptr<ADCallbackInterface> callback) {
    if (m_imp) m_imp->Init(std::move(callback));
  }
  static void ShowVideoAd(const std::string& param) {
    if (m_imp) m_imp->ShowVideoAd(param);
  }
  static bool HaveAdLib() { return !m_imp || m_imp->HaveAdLib(); }
  static void LoadAdReadyEvent(const std::string& param) {
    if (m_imp && m_imp->HaveAdLib()) m_imp->LoadAdReadyEvent(param);
  }
};

class ZZavShareLib : public BaseClsTemplate<IZavShareLib> {
 public:
  static void Init(std::weak_ptr<ShareCallbackInterface> callback) {
    if (m_imp) m_imp->Init(std::move(callback));
  }
  static void ShowShare(const std::string& param) {
    if (m_imp) m_imp->ShowShare(param);
  }
  static bool HaveShareLib() { return !m_imp || m_imp->HaveShareLib(); }
};

}  // namespace LumoGame
