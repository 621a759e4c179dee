// Content indexes and version replies from a server: either read or refused, and every path that an index
// gives is a plain file name.

#include <cstdint>
#include <string>

#include "GameLogic/framework/boot/AssetUpdater.h"
#include "GameLogic/framework/boot/AssetVersionMgr.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto list = ZavGame::AssetBundleUtil::ParseAssetMd5List("fuzz", text, error);
  if (list) {
    for (const auto& entry : *list) {
      if (!entry.m_md5FilePath || !ZavGame::AssetBundleUtil::IsPlainFileName(*entry.m_md5FilePath)) __builtin_trap();
    }
  } else if (error.empty()) {
    __builtin_trap();
  }
  ZavGame::AssetBundleUtil::ParseRootMeta(text);
  try {
    LumoGame::AssetUpdater::ParseVerInfo(text);
  } catch (const std::exception&) {
    // Text that is not JSON is refused by the check before it is read.
  }
  return 0;
}
