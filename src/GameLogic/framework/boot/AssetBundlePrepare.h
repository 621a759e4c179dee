#pragma once

// First-run preparation: seeds the writable content folder with the packaged content index, once per installed
// package (its build stamp tells), so that updates have an index to compare against. The bundles themselves stay
// in the package.

#include <cstdint>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/tasks/Task.h"

namespace LumoGame {

class StartupUI;

// One read of a packaged file still under way, as a package that comes as an archive in parts is copied out.
class PackageRead {
 public:
  virtual ~PackageRead() = default;
  virtual const std::string& FileName() const = 0;
  // The read's failure, or none.
  virtual std::optional<std::string> Error() const = 0;
  virtual bool IsDone() const = 0;
  // From 0 to 1.
  virtual float Progress() const = 0;
  virtual std::span<const uint8_t> Bytes() const = 0;
};
using PackageReadList = std::vector<std::unique_ptr<PackageRead>>;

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
  // Writes out and drops the finished reads, counting them in `finCount`, and sums the progress of those still
  // running; false at the first failed read or write, with the reason in `error`.
  bool CheckReadList(const std::string& destDir, PackageReadList& reads, int32_t& finCount, float& loadingProgress);
  // Appends `data` to the file, which the first call creates (or empties) and keeps open in `stream`.
  static bool WriteFile(const std::string& tarDir, const std::string& tarFileName,
                        std::unique_ptr<std::ofstream>& stream, std::span<const uint8_t> data);
  // Marks a part of the archive as unpacked.
  void SetPartDecompressed(size_t part);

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
