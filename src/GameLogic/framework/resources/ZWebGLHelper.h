#pragma once

// Preload batches of the web edition: what a window, a level or a battle will load synchronously is announced,
// fetched ahead, and released later by group. The facade keeps no state and forwards to the installed helper;
// without one it answers null, false or 0, so callers treat every batch as finished at once.

#include <functional>
#include <memory>
#include <string>

#include "ZavGameLib/bundle/AssetBundleUtil.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

// Polled by the caller each frame until the batch has finished.
class WebGLHelperPreloadAsyncOper {
 public:
  bool fin = false;
};
using WebGLPreloadOperPtr = std::shared_ptr<WebGLHelperPreloadAsyncOper>;

enum class WebGLPreloadFailOperStatus { StatusWaitConfirm = 0, StatusConfirmOK = 1, StatusConfirmCancel = 2 };

// The question about one bundle of a batch that failed to load; answered once, with retry or give up.
class WebGLPreloadFailOper {
 public:
  explicit WebGLPreloadFailOper(std::function<void(bool)> onAction) : m_onAction(std::move(onAction)) {}
  // False once answered.
  bool ConfirmRetry(bool retry);

  std::string m_path;
  WebGLPreloadFailOperStatus m_status = WebGLPreloadFailOperStatus::StatusWaitConfirm;

 private:
  std::function<void(bool)> m_onAction;
};
using OnPreloadFail = std::function<void(std::shared_ptr<WebGLPreloadFailOper>)>;

class IWebGLHelper {
 public:
  virtual ~IWebGLHelper() = default;
  virtual void BeginPreload() = 0;
  virtual void AddPreloadAsset(const std::string& groupKey, ZavGame::AssetBundleLoadFromType sourceType,
                               const std::string& fromSource, int useCount, bool needLoadObject) = 0;
  virtual WebGLPreloadOperPtr EndPreload(int maxCountOnce, OnPreloadFail onLoadFail) = 0;
  virtual void ClearPreloadAsset(const std::string& groupKey) = 0;
  virtual bool IsCurrInPreload(const std::string& resPath) = 0;
  virtual int GetPreloadResourceCount() = 0;
};

class ZWebGLHelper : public BaseClsTemplate<IWebGLHelper> {
 public:
  static void BeginPreload() {
    if (m_imp) m_imp->BeginPreload();
  }
  static void AddPreloadAsset(const std::string& groupKey, const std::string& fromSource, int useCount,
                              bool needLoadObject) {
    if (m_imp)
      m_imp->AddPreloadAsset(groupKey, ZavGame::AssetBundleLoadFromType::FromResource, fromSource, useCount,
                             needLoadObject);
  }
  static WebGLPreloadOperPtr EndPreload(int maxCountOnce, OnPreloadFail onLoadFail) {
    return m_imp ? m_imp->EndPreload(maxCountOnce, std::move(onLoadFail)) : nullptr;
  }
  static void ClearPreloadAsset(const std::string& groupKey) {
    if (m_imp) m_imp->ClearPreloadAsset(groupKey);
  }
  static bool IsCurrInPreload(const std::string& resPath) { return m_imp && m_imp->IsCurrInPreload(resPath); }
  static int GetPreloadResourceCount() { return m_imp ? m_imp->GetPreloadResourceCount() : 0; }
};

}  // namespace LumoGame
