#pragma once

// The bundle index: which bundles each bundle needs first, which bundle holds a resource, the resource names of
// directory bundles, the bundles that never expire and the shader assets. Read once when the loader starts.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/net/HttpClient.h"
#include "Engine/tasks/Task.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"

namespace ZavGame {

// One resource or scene to preload in the web edition.
struct AssetPreloadResWebGLItem {
  AssetPreloadResWebGLItem() = default;
  AssetPreloadResWebGLItem(std::string groupKey, std::string path, int32_t useCount, AssetBundleLoadFromType fromType,
                           bool needLoadTemplate)
      : m_fromType(fromType),
        m_path(std::move(path)),
        m_useCount(useCount),
        m_ownGroupKey{std::move(groupKey)},
        m_needLoadTemplate(needLoadTemplate) {}

  // Adds each group not yet held.
  void AddToGroup(const std::vector<std::string>& groups);
  // Removes one occurrence of the group.
  void RmvFromGroup(const std::string& group);
  bool IsInAnyGroup() const { return !m_ownGroupKey.empty(); }

  AssetBundleLoadFromType m_fromType = AssetBundleLoadFromType::FromResource;
  std::string m_path;
  // Above 0: the synchronous loads the preload serves; 0: never released; below 0: released with its groups.
  int32_t m_useCount = 0;
  std::vector<std::string> m_ownGroupKey;
  bool m_needLoadTemplate = false;
};

// The texts of the index files of one read, each possibly missing.
class AsyncTextFileSet {
 public:
  // Reads every file through the bundle file system (downloads it in the web edition); a missing file is stored as
  // none, and only a failed download of a file that may not be skipped is an error.
  engine::Task StartLoad(std::vector<std::string> fileList, std::vector<std::string> canIgnorFile);
  void Set(const std::string& fileName, std::optional<std::string> text) { m_allFileData[fileName] = std::move(text); }
  const std::string* GetFileContent(const std::string& fileName) const;
  const std::string& error() const { return m_loadError; }
  static std::optional<std::vector<uint8_t>> ReadEncFile(const std::string& fileName);
  static std::optional<std::string> ReadEncTextFile(const std::string& fileName);
  // "preload_webgl.bytes": read in the web edition only.
  static constexpr const char* kPreloadWebGL = "preload_webgl.bytes";
  void SetLoadError(const std::string& fileName, std::string error) { m_loadError = std::move(error); }

 private:
  // Keeps a downloaded text; false for a failed download of a file that may not be skipped (a missing file is
  // not a failure).
  bool StoreDownload(const std::string& name, const std::optional<engine::net::HttpResponse>& download,
                     const std::vector<std::string>& canIgnorFile);

 public:
 private:
  std::map<std::string, std::optional<std::string>> m_allFileData;
  std::string m_loadError;
};

// The base of the content build's packing rules, registered by the boot code; nothing here reads them.
class AssetBundleRule {
 public:
  virtual ~AssetBundleRule() = default;
};

class AssetBundleRuleMgr {
 public:
  static AssetBundleRuleMgr& Instance();
  void Reset() { m_listRule.clear(); }
  void AddBundleRule(std::shared_ptr<AssetBundleRule> rule) { m_listRule.push_back(std::move(rule)); }
  size_t Count() const { return m_listRule.size(); }

 private:
  std::vector<std::shared_ptr<AssetBundleRule>> m_listRule;
};

class AssetBundleDepend {
 public:
  static AssetBundleDepend& Instance();

  // Waits one frame, reads the index files and parses them.
  engine::Task Init();
  // Parses the texts of a read; the index counts as initialised afterwards.
  void Parse(const AsyncTextFileSet& files);
  bool IsInited() const { return m_inited; }

  const std::vector<std::string>* GetAssetDeps(const std::string& key) const;
  const std::vector<std::string>& GetAssetAllDeps(const std::string& key);
  std::vector<std::string> CalcAssetAllDeps(const std::string& key) const;
  std::optional<std::string> GetOwnerAbHashPathFromResourcePath(const std::string& resPath) const;
  const std::vector<std::string>* GetIncResourceNameListInAb(const std::string& key) const;
  bool IsNeverExpireAb(const std::string& key) const { return m_neverExpireAbSet.count(key) > 0; }
  std::optional<std::string> GetShaderFileName(const std::string& shaderName) const;
  const std::string* ReadTextFile(const std::string& fileName) const { return m_fileSet.GetFileContent(fileName); }
  void PrintShaderDebug() const;
  const std::vector<AssetPreloadResWebGLItem>& GetWebGLPreloadResouceList() const { return m_listPreloadWebGLItem; }

  static const std::vector<std::string>& IndexFiles();

 private:
  void Clear();
  void ParseResources(const std::string* text);
  void ParseDeps(const std::string* text);
  void ParseResourcesDir(const std::string* text);
  void ParseNeverExpire(const std::string* text);
  void ParseShaderPathInfo(const std::string* text);
  void ParsePreloadWebGL(const std::string* text);

  std::map<std::string, std::vector<std::string>> m_allDepends;
  std::map<std::string, std::vector<std::string>> m_allNestDeps;
  std::map<std::string, std::string> m_mapAsset2AbHash;
  std::map<std::string, std::vector<std::string>> m_mapResourceDirList;
  std::set<std::string> m_neverExpireAbSet;
  std::map<std::string, std::string> m_mapShaderNameInfo;
  std::vector<AssetPreloadResWebGLItem> m_listPreloadWebGLItem;
  bool m_inited = false;
  AsyncTextFileSet m_fileSet;
};

}  // namespace ZavGame
