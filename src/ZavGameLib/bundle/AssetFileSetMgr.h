#pragma once

// The file list of a content server's bundles, and the download size of the bundles that the start-up preload
// list needs, with every bundle they depend on.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZavProtoBase/BLogger.h"

namespace ZavGame {

// One bundle file of the list: its name, content hash, size in bytes and cache version.
struct WebGLAssetFileInfo {
  std::string m_assetPath;
  uint32_t m_hash = 0;
  int32_t m_contentSize = 0;
  std::string m_hash128;
};

class WebGLAssetFileSet {
 public:
  // Later entries of a name replace earlier ones in the look-up; the list keeps them all, in order.
  void Add(WebGLAssetFileInfo info);
  const WebGLAssetFileInfo* FindFileInfo(const std::string& fileName) const;
  const std::vector<WebGLAssetFileInfo>& Files() const { return m_listFileSet; }
  const std::string& Error() const { return m_error; }
  void SetError(std::string error) { m_error = std::move(error); }

 private:
  std::vector<WebGLAssetFileInfo> m_listFileSet;
  std::map<std::string, size_t> m_allFileSet;
  std::string m_error;
};

class AssetFileSetMgr : public BSingleton<AssetFileSetMgr> {
 public:
  void InitAssetFileSet(std::shared_ptr<const WebGLAssetFileSet> set) { m_abFileSet = std::move(set); }
  // Null without a list or for a name the list does not hold.
  const WebGLAssetFileInfo* GetAssetFileInfo(const std::string& abPath) const;
  // Collects the files of the start-up preload list's bundles and of all they depend on, each once.
  void RegPersistAssetBundleList();
  int64_t GetRegPersistAssetBundleTotalSize() const;
  const std::map<std::string, WebGLAssetFileInfo>& Collected() const { return m_listFileSet; }

 private:
  void Collect(const std::string& bundleKey);

  std::map<std::string, WebGLAssetFileInfo> m_listFileSet;
  std::shared_ptr<const WebGLAssetFileSet> m_abFileSet;
};

}  // namespace ZavGame
