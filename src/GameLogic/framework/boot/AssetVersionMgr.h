#pragma once

// The content version manager: the packaged configuration, the local content index, and the update that brings
// the writable content folder up to the server's index. Every step reports its failure through one error text.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/tasks/Task.h"
#include "Support/OrderedMap.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"

namespace LumoGame {

class StartupUI;

class AssetVersionMgr {
 public:
  using AssetMd5FileInfo = ZavGame::AssetMd5FileInfo;
  using AssetRootMetaInfo = ZavGame::AssetRootMetaInfo;

  // No unpacked content file may grow past this; a larger one is refused as a broken or hostile archive.
  static inline uint64_t MaxUnpackedFileSize = 256ull << 20;

  static AssetVersionMgr& Instance();
  // Forgets everything (tests, and a new boot).
  static void ResetInstance();

  // The packaged configuration, read once.
  bool Init();
  bool ParseLocalConfig(const std::string& configText);
  std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path);

  // The local root index: its head and its list of index files.
  bool ReadBaseInfo();
  // Moves a local root index that does not read out of the content folder, beside it as "root.bytes.damaged"
  // (replacing an older one), so that the content is prepared and fetched again.
  void SetAsideLocalRoot();
  // Checks every downloaded file that the local index lists: its index files, and each content file that lies in
  // the content folder or that the package does not hold as listed. One that does not read, does not match its
  // entry or (an index file) does not parse is logged, set aside as the root index is, and forgotten by the local
  // index together with the index file that lists it, so that the next update fetches both again. True when
  // anything was set aside or is missing: the update must then be asked for even at the current version.
  bool CheckDownloadedFiles();
  // Sets aside the downloaded copy of a content file that does not open in the game, so that the next start
  // fetches it again; false when the content folder holds none (the package's own copy is the one read).
  static bool SetAsideDownloaded(const std::string& path, const std::string& why);
  // The one check of a downloaded file against its index entry: the file reads whole and is not empty, and where
  // the entry has a checksum, it is of the listed size and CRC-32. None when it holds, else why not.
  static std::optional<std::string> CheckDownloadedFile(const std::string& path, const AssetMd5FileInfo& entry);
  static std::optional<std::string> CheckDownloadedBytes(std::span<const uint8_t> bytes, const AssetMd5FileInfo& entry);
  // Whether two entries describe the same content (the comparison of IsNeedUpdate).
  static bool SameContent(const AssetMd5FileInfo& local, const AssetMd5FileInfo& other);
  bool LoadRootBaseInfo(const std::optional<std::string>& content);
  bool LoadWebGLRootBaseInfo();
  std::optional<std::vector<AssetMd5FileInfo>> ParseAssetMd5List(const std::string& url,
                                                                 const std::optional<std::string>& content);

  // The update, step by step.
  bool IsNeedUpdate(const AssetMd5FileInfo& newInfo) const;
  bool LoadLocalAllAssetMd5();
  engine::Task DownloadLatestIndex(std::string urlPath);
  engine::Task BeginUpdateIndex(std::string urlPath);
  engine::Task BeginUpdateAsset(std::string urlPath, StartupUI* ui);
  int32_t GetUpdateFileCount() const { return static_cast<int32_t>(m_downAssetMd5Dict.Size()); }
  int32_t GetToUpdateSize() const;
  bool ExtractAndWriteDownFile(const std::string& compressDir, const std::string& destDir, const std::string& fileName,
                               const std::string& data);
  static std::string GetDownloadCompressDir();

  const std::string& error() const { return m_error; }
  void setError(std::string error) { m_error = std::move(error); }
  bool haveErr() const { return !m_error.empty(); }
  bool scriptUpdated() const { return m_scriptUpdate; }
  std::string assetVersion() const;
  static std::string downTempDir();
  const std::vector<std::string>& LocalIndexList() const { return m_localIndexList; }
  const std::map<std::string, AssetMd5FileInfo>& LocalAssetMd5Dict() const { return m_localAssetMd5Dict; }

 private:
  AssetVersionMgr() = default;
  struct Fetched;
  static engine::Task Fetch(std::string url, Fetched* out);
  bool StoreIndexFile(const AssetMd5FileInfo& entry, const std::string& bytes);
  bool ReuseDownloaded(const AssetMd5FileInfo& entry) const;
  bool VerifyUnpacked(const AssetMd5FileInfo& entry);
  engine::Task InstallAll(std::vector<std::string> files, StartupUI* ui);
  bool InstallFile(const std::string& path);
  // Moves a file of the content folder beside it as "<path>.damaged", replacing an older one; the log says why.
  static void SetAside(const std::string& path, const std::string& why);
  // Forgets a damaged file's entry and the entry of the index file that lists it.
  void ForgetDamaged(const std::string& path);
  // The entries of the package's own index files, which the package serves where the content folder has no
  // file, each with the index file that lists it.
  struct PackagedEntry {
    std::string index;
    AssetMd5FileInfo entry;
  };
  static std::map<std::string, PackagedEntry> PackagedEntries();
  // Whether the update fetches a listed file on this device: of several native libraries, only its own.
  static bool IsFetchedHere(const std::string& path);
  void CheckIndexFiles(std::vector<std::string>& damaged);
  void CheckContentFiles(std::vector<std::string>& damaged);

  std::map<std::string, AssetMd5FileInfo> m_localAssetMd5Dict;
  std::vector<std::string> m_localIndexList;
  // The index file that lists each content entry of the local index.
  std::map<std::string, std::string> m_localIndexOf;
  bool m_loadedAllAssetMd5 = false;
  lumo::OrderedMap<std::string, AssetMd5FileInfo> m_downAssetMd5Dict;
  std::vector<std::string> m_downIndexList;
  lumo::OrderedMap<std::string, AssetMd5FileInfo> m_latestAssetMd5Dict;
  AssetRootMetaInfo m_localRootMeta;
  std::string m_error;
  bool m_inited = false;
  bool m_scriptUpdate = false;
};

// Whether an address is a web address (http or https): content and checks are fetched only from those.
bool IsWebAddress(const std::string& url);

}  // namespace LumoGame
