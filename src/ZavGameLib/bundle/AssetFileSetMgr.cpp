/*
 * Adds up how many bytes the start-up preload has to download. RegPersistAssetBundleList turns
 * each preload item into a bundle key, and Collect looks up the files of its dependency list in
 * the current file set. That set must be given to InitAssetFileSet first, or nothing is collected
 * and the total is 0.
 */
#include "ZavGameLib/bundle/AssetFileSetMgr.h"

#include <optional>

#include "ZavGameLib/bundle/AssetBundleDepend.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"

namespace ZavGame {

void WebGLAssetFileSet::Add(WebGLAssetFileInfo info) {
  // The index is taken before the push, when the size equals the new entry's position, and the
  // name is read before info is moved away.
  m_allFileSet[info.m_assetPath] = m_listFileSet.size();
  m_listFileSet.push_back(std::move(info));
}

const WebGLAssetFileInfo* WebGLAssetFileSet::FindFileInfo(const std::string& fileName) const {
  auto it = m_allFileSet.find(fileName);
  // Points into the vector, so a later Add can invalidate it.
  return it == m_allFileSet.end() ? nullptr : &m_listFileSet[it->second];
}

const WebGLAssetFileInfo* AssetFileSetMgr::GetAssetFileInfo(const std::string& abPath) const {
  return m_abFileSet ? m_abFileSet->FindFileInfo(abPath) : nullptr;
}

namespace {

std::optional<std::string> PreloadBundleKey(const AssetPreloadResWebGLItem& item) {
  if (item.m_fromType == AssetBundleLoadFromType::FromScene)
    return AssetBundleUtil::GetPathHash(AssetBundleUtil::NormalScenePath(item.m_path));
  return AssetBundleDepend::Instance().GetOwnerAbHashPathFromResourcePath(item.m_path);
}

}  // namespace

void AssetFileSetMgr::RegPersistAssetBundleList() {
  for (const AssetPreloadResWebGLItem& item : AssetBundleDepend::Instance().GetWebGLPreloadResouceList()) {
    const std::optional<std::string> key = PreloadBundleKey(item);
    if (!key || key->empty()) {
      BLogger::EditorWarning("Find preload assetbundle failed: {0}", item.m_path);
      continue;
    }
    Collect(*key);
  }
}

void AssetFileSetMgr::Collect(const std::string& bundleKey) {
  // The same list as the loader's GetAbAllDependList, which only forwards to the dependency table.
  for (const std::string& bundle : AssetBundleDepend::Instance().GetAssetAllDeps(bundleKey)) {
    const std::string fileName = AssetBundleUtil::GetAssetBundleFileName(bundle);
    if (m_listFileSet.count(fileName) != 0) continue;
    // Stores a copy, which outlives a change of file set. Bundles missing from the set are skipped
    // silently.
    if (const WebGLAssetFileInfo* info = GetAssetFileInfo(fileName)) m_listFileSet.emplace(fileName, *info);
  }
}

int64_t AssetFileSetMgr::GetRegPersistAssetBundleTotalSize() const {
  int64_t total = 0;
  for (const auto& [name, info] : m_listFileSet) total += info.m_contentSize;
  return total;
}

}  // namespace ZavGame
