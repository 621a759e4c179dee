#pragma once

// First-run preparation: seeds the writable content folder with the packaged content index, once per installed
// package (its build stamp tells), so that updates have an index to compare against. The bundles themselves stay
// in the package.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Engine/tasks/Task.h"

namespace LumoGame {

class StartupUI;

class AssetBundlePrepare {
 public:
  static AssetBundlePrepare& Instance();
  static void ResetInstance();

  engine::Task CheckNeedPrepare();
  engine::Task StartPrepareAb(StartupUI* process);
  engine::Task PrepareIndexFile();
  engine::Task PrepareIOSDllFile();
  engine::Task CopyFile(std::string fileName, std::string destDir);
  static void DeleteFolder(const std::string& dir);
  engine::Task CheckNeedUpdateNativeLib(std::string webNativeLibMd5);
  engine::Task SaveNativeLibFile(std::string fileName, std::string content);
  static void RmvAssetTimeForSmallPkgNativeLib();
  int32_t GetDecompressedCnt();

  // The packaged content folder, read directly on the desktop; ends with "/".
  static std::string systemAbDir();
  static std::string destAbDir();

  const std::string& error() const { return m_error; }
  bool IsHaveErr() const { return !m_error.empty(); }
  bool NeedPrepare() const { return m_isNeedPrepare; }
  bool IsNativeLibUpdate() const { return m_isNativeLibUpdate; }

 private:
  AssetBundlePrepare() = default;
  // A packaged file, or none and the reason in `error`.
  static std::optional<std::vector<uint8_t>> ReadPackaged(const std::string& fileName, std::string& error);
  bool CopyPackaged(const std::string& fileName, const std::string& destDir);

  std::string m_error;
  bool m_isNeedPrepare = false;
  bool m_isNativeLibUpdate = false;
  std::vector<int32_t> m_decompressedArray;
  std::mutex m_lock;
};

}  // namespace LumoGame
