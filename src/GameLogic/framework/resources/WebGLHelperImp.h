#pragma once

// The two web preload helpers. `WebGLHelperImp` hands each batch to the bundle loader's web preload;
// `EngineResourceWebGLHelpSimImp` only keeps the bookkeeping, for running the web mode on a desktop without
// bundles. Each has a behaviour that runs its batches as per-frame tasks.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/tasks/Task.h"
#include "GameLogic/framework/resources/ZWebGLHelper.h"
#include "ZavGameLib/base/BBehaviourSingleton.h"
#include "ZavGameLib/bundle/AssetBundleDepend.h"

namespace LumoGame {

using ZavGame::AssetPreloadResWebGLItem;

class WebGLHelperImp : public IWebGLHelper {
 public:
  void BeginPreload() override { m_listAssetList.clear(); }
  void AddPreloadAsset(const std::string& groupKey, ZavGame::AssetBundleLoadFromType sourceType,
                       const std::string& fromSource, int useCount, bool needLoadObject) override;
  WebGLPreloadOperPtr EndPreload(int maxCountOnce, OnPreloadFail onLoadFail) override;
  void ClearPreloadAsset(const std::string& groupKey) override;
  bool IsCurrInPreload(const std::string& resPath) override;
  int GetPreloadResourceCount() override;

 private:
  std::vector<AssetPreloadResWebGLItem> m_listAssetList;
};

class WebGLHelperImpCaller : public BBehaviourSingleton<WebGLHelperImpCaller> {
 public:
  WebGLPreloadOperPtr StartPreload(std::vector<AssetPreloadResWebGLItem> listItem, int maxCountOnce,
                                   OnPreloadFail onLoadFailed);

 private:
  engine::Task CortPreload(WebGLPreloadOperPtr oper, std::vector<AssetPreloadResWebGLItem> listItem, int maxCountOnce,
                           OnPreloadFail onLoadFailed);
};

class EngineResourceWebGLHelpSimImp : public IWebGLHelper,
                                      public std::enable_shared_from_this<EngineResourceWebGLHelpSimImp> {
 public:
  // Paths of this folder always count as preloaded.
  static constexpr const char* kAlwaysLoaded = "Level/Water";

  void BeginPreload() override { m_listWaitPreloadList.clear(); }
  void AddPreloadAsset(const std::string& groupKey, ZavGame::AssetBundleLoadFromType sourceType,
                       const std::string& fromSource, int useCount, bool needLoadObject) override;
  WebGLPreloadOperPtr EndPreload(int maxCountOnce, OnPreloadFail onLoadFail) override;
  void ClearPreloadAsset(const std::string& groupKey) override;
  bool IsCurrInPreload(const std::string& resPath) override;
  int GetPreloadResourceCount() override {
    return int(m_dictCurrPreloadResource.size() + m_dictCurrPreloadScene.size());
  }

  std::map<std::string, AssetPreloadResWebGLItem>* GetCurrPreloadDict(ZavGame::AssetBundleLoadFromType fromType);
  void AddLoadedPreloadResource(const AssetPreloadResWebGLItem& item);

 private:
  void ClearGroup(std::map<std::string, AssetPreloadResWebGLItem>& dict, const std::string& groupKey);

  std::map<std::string, AssetPreloadResWebGLItem> m_dictCurrPreloadResource;
  std::map<std::string, AssetPreloadResWebGLItem> m_dictCurrPreloadScene;
  std::vector<AssetPreloadResWebGLItem> m_listWaitPreloadList;
  std::vector<std::string> m_listTempToDel;
};

class EngineResourceWebGLHelpSimCaller : public BBehaviourSingleton<EngineResourceWebGLHelpSimCaller> {
 public:
  // The editor's start-up list, under the engine's data folder.
  static constexpr const char* kEditorStartupList = "/../output/ab_webgl/ab/preload_webgl_editor.bytes";

  EngineResourceWebGLHelpSimCaller() : m_imp(std::make_shared<EngineResourceWebGLHelpSimImp>()) {}
  EngineResourceWebGLHelpSimCaller(const EngineResourceWebGLHelpSimCaller& other)
      : BBehaviourSingleton(other), m_imp(std::make_shared<EngineResourceWebGLHelpSimImp>()) {}

  const std::shared_ptr<EngineResourceWebGLHelpSimImp>& Imp() const { return m_imp; }
  WebGLPreloadOperPtr StartPreload(std::shared_ptr<EngineResourceWebGLHelpSimImp> helper,
                                   std::vector<AssetPreloadResWebGLItem> list, float waitTime);
  // False, registering nothing, when the list does not read.
  bool PreloadStartupWebGLResList(const std::string& dataFolder);
  // The items of an editor start-up list, or none when any of it is unreadable.
  static std::optional<std::vector<AssetPreloadResWebGLItem>> ParseStartupList(const std::string& text);

 private:
  engine::Task CortPreload(std::shared_ptr<EngineResourceWebGLHelpSimImp> helper, WebGLPreloadOperPtr oper,
                           std::vector<AssetPreloadResWebGLItem> list, float waitTime);

  std::shared_ptr<EngineResourceWebGLHelpSimImp> m_imp;
};

}  // namespace LumoGame
