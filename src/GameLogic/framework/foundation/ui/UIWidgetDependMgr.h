#pragma once

// Which window classes' UI resources a window needs, worked out from authored dependency records, and the
// windows that must always load synchronously. No edition installs the depend facade yet, so windows load
// without a dependency preload; the records serve the tools and a later edition.

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/resources/ZWebGLHelper.h"

namespace LumoGame {

class UIDependData {
 public:
  UIDependData() = default;
  UIDependData(std::string className, std::string parentName)
      : m_className(std::move(className)), m_parentName(std::move(parentName)) {}

  void AddDepend(const std::string& className);
  void AddOnlyUseDepend(const std::string& className);

  std::string m_className;
  std::string m_parentName;
  // Classes whose resources ("UI/" and the class name) this window needs.
  std::vector<std::string> m_dependClassNames;
  // Classes whose own resources it does not need, but whose dependencies it does.
  std::vector<std::string> m_onlyUseDependClassNames;
};

// The authored asset.
class UIDependDataSciptObject : public ResourceAsset {
 public:
  std::vector<UIDependData> m_allDependData;
};

class IUIDepend {
 public:
  virtual ~IUIDepend() = default;
  virtual const std::vector<std::string>& GetUIDepend(const std::string& clsName) = 0;
  virtual bool IsForceSyncLoad(const std::string& winName) = 0;
};

class ZUIDepend : public BaseClsTemplate<IUIDepend> {
 public:
  // A preload batch, grouped under the window's name, of its resource path, the extra paths and the windows it
  // depends on; none without an implementation.
  static WebGLPreloadOperPtr PreloadUIDepend(const std::string& uiWindowName, const std::string& uiResPath,
                                             const std::vector<std::string>* customPreloadList, int maxCountOnce,
                                             OnPreloadFail onLoadFailed);
  static bool IsForceSyncLoad(const std::string& winName) { return m_imp && m_imp->IsForceSyncLoad(winName); }
};

class UIWidgetDependMgr : public Singleton<UIWidgetDependMgr> {
 public:
  static constexpr const char* ConfigPath = "Config/CacheConfig/webgl_ui_widget_depend";
  static constexpr const char* ForceSyncPath = "Config/CacheConfig/webgl_force_sync_load_ui";

  bool Load();
  bool LoadUIWidgetDepend();
  bool LoadForceSyncLoadUIList();
  const std::vector<std::string>& ForceSyncLoadUIList() const { return m_forceSyncLoadUIList; }
  bool IsUIWindowNeedForceSyncLoad(const std::string& wndName) const;
  // Depth first, each name once, never the class itself; the same list on every call.
  const std::vector<std::string>& GetUIDepend(const std::string& clsName);
  void CollectDependResult(const std::string& clsName, std::vector<std::string>& listDepend) const;

  // For tools and tests: records as if loaded.
  void AddRecord(UIDependData record) {
    std::string name = record.m_className;
    m_dictDepend[name] = std::move(record);
  }

 private:
  void Collect(const std::string& cls, std::set<std::string>& merge, std::set<std::string>& onlyUsedMerge,
               std::vector<std::string>& out) const;

  bool m_inited = false;
  std::unordered_map<std::string, UIDependData> m_dictDepend;
  std::unordered_map<std::string, std::unique_ptr<std::vector<std::string>>> m_depResultCache;
  std::vector<std::string> m_forceSyncLoadUIList;
};

class UIDependImp : public IUIDepend {
 public:
  const std::vector<std::string>& GetUIDepend(const std::string& clsName) override {
    return UIWidgetDependMgr::Instance().GetUIDepend(clsName);
  }
  bool IsForceSyncLoad(const std::string& winName) override {
    return UIWidgetDependMgr::Instance().IsUIWindowNeedForceSyncLoad(winName);
  }
};

}  // namespace LumoGame
