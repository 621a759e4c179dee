#pragma once

// The file system of the bundles: an ordered list of drivers, the first that has a file answers for it.

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ZavGame {

class IVfsFileReader {
 public:
  virtual ~IVfsFileReader() = default;
  // The whole file, or none and a reason.
  virtual std::optional<std::vector<uint8_t>> Read(std::string& errInfo) = 0;
};

class IVfsDriver {
 public:
  virtual ~IVfsDriver() = default;
  virtual std::unique_ptr<IVfsFileReader> OpenReader(const std::string& fileName, std::string& errInfo) = 0;
  virtual void ClearFileExistCache() = 0;
  virtual bool IsFileExist(const std::string& fileName, std::string& errInfo) = 0;
  virtual void Destroy() = 0;
  // The address from which a bundle can be opened directly, or none; `hash128` is a cache version (0 for none).
  virtual std::optional<std::string> GetWWWPath(const std::string& fileName, std::string& hash128) = 0;
  // The full type name used in error texts.
  virtual std::string TypeName() const = 0;
};

class VfsSystem {
 public:
  void AddVfsDriver(std::shared_ptr<IVfsDriver> driver) { m_vfsDriver.push_back(std::move(driver)); }
  // Names that are not plain file names are refused by every operation.
  bool IsFileExist(const std::string& fileName, std::string& errInfo);
  std::unique_ptr<IVfsFileReader> OpenReader(const std::string& fileName, std::string& errInfo);
  std::optional<std::string> GetWWWPath(const std::string& fileName, std::string& hash128);
  void ClearFileExistCache();
  void Destroy();

 private:
  IVfsDriver* FindDriver(const std::string& fileName, std::string& errInfo);
  std::vector<std::shared_ptr<IVfsDriver>> m_vfsDriver;
};

using VfsCreateSystem = std::function<std::shared_ptr<VfsSystem>()>;

// Files of one local directory; the folder is a plain prefix and so ends with a separator.
class VfsLocalFsDriver : public IVfsDriver {
 public:
  explicit VfsLocalFsDriver(std::string fsFolderPath) : m_fsFolderPath(std::move(fsFolderPath)) {}
  std::unique_ptr<IVfsFileReader> OpenReader(const std::string& fileName, std::string& errInfo) override;
  void ClearFileExistCache() override { m_existCache.clear(); }
  bool IsFileExist(const std::string& fileName, std::string& errInfo) override;
  void Destroy() override {}
  std::optional<std::string> GetWWWPath(const std::string& fileName, std::string& hash128) override;
  std::string TypeName() const override { return "ZavGame.VfsLocalFsDriver"; }

 private:
  std::string m_fsFolderPath;
  std::map<std::string, bool> m_existCache;
};

// Files of the web edition, downloaded from a base address; nothing can be read synchronously.
class VfsWebDriver : public IVfsDriver {
 public:
  // The base address ends with "/".
  explicit VfsWebDriver(std::string baseUrl) : m_baseUrl(std::move(baseUrl)) {}
  std::unique_ptr<IVfsFileReader> OpenReader(const std::string& fileName, std::string& errInfo) override;
  void ClearFileExistCache() override {}
  // Every plain name may be downloaded; the download tells.
  bool IsFileExist(const std::string&, std::string&) override { return true; }
  void Destroy() override {}
  std::optional<std::string> GetWWWPath(const std::string& fileName, std::string& hash128) override;
  std::string TypeName() const override { return "ZavGame.VfsWebDriver"; }

 private:
  std::string m_baseUrl;
};

class VfsLocalFsFileReader : public IVfsFileReader {
 public:
  VfsLocalFsFileReader(std::string path, std::unique_ptr<std::ifstream> fs)
      : m_path(std::move(path)), m_fs(std::move(fs)) {}
  std::optional<std::vector<uint8_t>> Read(std::string& errInfo) override;
  int64_t GetLen();

 private:
  std::string m_path;
  std::unique_ptr<std::ifstream> m_fs;
};

// Owns the one file system of the bundles, built by the callback that the boot code registers.
class AssetBundleFileMgr {
 public:
  static AssetBundleFileMgr& Instance();

  void RegCustomCreateVfs(VfsCreateSystem createHandler) { m_customCreateSystem = std::move(createHandler); }
  bool Init();
  std::shared_ptr<VfsSystem> CreateVfs();
  VfsSystem* GetVfsSystem() { return m_abVfs.get(); }
  bool IsAbExist(const std::string& abMd5Path, std::string& errInfo);
  bool IsFileExist(const std::string& fileName);
  void ClearFileExistCache();
  std::optional<std::vector<uint8_t>> ReadNormalFile(const std::string& fileName, std::string& errInfo);
  // UTF-8 text up to the first zero byte.
  std::optional<std::string> ReadTextFile(const std::string& fileName, std::string& errInfo);
  void Destroy();

 private:
  std::shared_ptr<VfsSystem> m_abVfs;
  VfsCreateSystem m_customCreateSystem;
};

}  // namespace ZavGame
