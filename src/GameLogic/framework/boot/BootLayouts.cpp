/*
 * Builds the driver lists through which a VfsSystem finds bundles, and registers the bundles to be
 * kept resident. Both layouts put the writable content folder ahead of the packaged sources, so
 * that order must stay for downloaded files to replace packaged ones. The start-up screen
 * registers the desktop layout and passes the persist list's text to LoadAbCacheConfig.
 */
#include "GameLogic/framework/boot/BootLayouts.h"

#include "GameLogic/framework/boot/AssetBundlePrepare.h"
#include "GameNative/zip/XZipFile.h"
#include "ZavGameLib/bundle/AssetBundlePool.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"
#include "ZavGameLib/bundle/VfsSystem.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {
using ZavGame::AssetBundleUtil;

std::shared_ptr<ZavGame::VfsSystem> VfsAndroidCreateAbSystem(const std::string& packagePath) {
  auto system = std::make_shared<ZavGame::VfsSystem>();
  system->AddVfsDriver(std::make_shared<ZavGame::VfsLocalFsDriver>(AssetBundleUtil::GetExternAssetBundleDir()));
  system->AddVfsDriver(std::make_shared<ZipVfsDriver>(packagePath));
  // The slash is kept: "/app/base.apk" gives "/app/split_init_pack.apk". Without a slash, npos + 1
  // wraps to 0 and the bare file name remains.
  const std::string splitPackPath = packagePath.substr(0, packagePath.find_last_of('/') + 1) + "split_init_pack.apk";
  BLogger::Info("Init driver splitPackPath: {0}", splitPackPath);
  system->AddVfsDriver(std::make_shared<ZipVfsDriver>(splitPackPath));
  return system;
}

std::shared_ptr<ZavGame::VfsSystem> VfsDesktopCreateAbSystem() {
  auto system = std::make_shared<ZavGame::VfsSystem>();
  system->AddVfsDriver(std::make_shared<ZavGame::VfsLocalFsDriver>(AssetBundleUtil::GetExternAssetBundleDir()));
  system->AddVfsDriver(std::make_shared<ZavGame::VfsLocalFsDriver>(AssetBundlePrepare::systemAbDir()));
  return system;
}

bool LoadAbCacheConfig(const std::string& data) {
  std::vector<std::string> keys;
  for (const std::string& line : AssetBundleUtil::ReadTextStringList(std::string_view(data))) {
    // The pool is given path hashes, not the names as written in the list.
    keys.push_back(AssetBundleUtil::GetPathHash(line));
  }
  if (auto* pool = ZavGame::AssetBundlePool::Instance()) pool->RegPersistAssetBundlePath(keys);
  return true;
}

}  // namespace LumoGame
