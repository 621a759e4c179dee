/*
 * Keeps the index of the local content, compares it with the one on a web server and installs what
 * differs. ReadBaseInfo loads the root index and LoadLocalAllAssetMd5 the entries of the index
 * files it lists, both into m_localAssetMd5Dict. An update then runs in a fixed order:
 * DownloadLatestIndex fetches changed index files, BeginUpdateIndex picks the content to fetch,
 * and BeginUpdateAsset downloads, checks and installs it. Downloads collect in a temporary folder,
 * and the content folder is written to only by the install step. Failures are left in m_error,
 * which callers test between steps.
 */
#include "GameLogic/framework/boot/AssetVersionMgr.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "GameLogic/framework/boot/AssetBundlePrepare.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameLogic/framework/boot/StartupTextConfigMgr.h"
#include "GameLogic/framework/boot/StartupTextDefine.h"
#include "GameLogic/framework/boot/StartupUI.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameNative/transport/WWWEx.h"
#include "GameNative/zip/ZipUtil.h"
#include "ZavProtoBase/BLogger.h"
#include "ZavProtoBase/Crc32.h"

namespace LumoGame {
using ZavGame::AssetBundleUtil;
using T = StartupTextDefine;

namespace {

// A plain request has no time-out of its own; this bounds a server that stops answering mid-file.
constexpr float kFetchTimeout = 120;

const StartupTextConfigMgr& Texts() { return StartupTextConfigMgr::Instance(); }

// A view into the string, without a copy: the text has to outlive the span.
std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string ContentDir() { return AssetBundleUtil::GetExternAssetBundleDir(); }

// Writes through a temporary file and a rename, so that a file is either the old one or the whole new one.
bool WriteFileAtomic(const std::string& dir, const std::string& fileName, std::span<const uint8_t> data) {
  if (!AssetBundleUtil::CreateDir(dir)) return false;
  const std::string target = dir + fileName;
  // The temporary file lies in the target's own folder, so the rename stays within one file system
  // and can replace the target in one step.
  const std::string temp = target + ".tmp";
  {
    // The inner block closes the stream before the rename. The state is tested after flush, so an
    // error in opening, writing or flushing shows up here, and the unfinished temporary file is
    // deleted.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    out.flush();
    if (!out) {
      AssetBundleUtil::DeleteFile(temp);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temp, target, error);
  if (error) AssetBundleUtil::DeleteFile(temp);
  return !error;
}

bool EndsWith(const std::string& text, std::string_view tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool IsNativeLib(const std::string& path) { return EndsWith(path, "libgame.so"); }

}  // namespace

bool IsWebAddress(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

// The outcome of one request: body counts only when ok is true, otherwise error holds the reason.
struct AssetVersionMgr::Fetched {
  bool ok = false;
  std::string error;
  std::string body;
};

namespace {
// Lets ResetInstance destroy the manager and Instance build a fresh one with empty indexes;
// references handed out before that are then invalid.
std::unique_ptr<AssetVersionMgr>& VersionSlot() {
  static std::unique_ptr<AssetVersionMgr> instance;
  return instance;
}
}  // namespace

AssetVersionMgr& AssetVersionMgr::Instance() {
  if (!VersionSlot()) VersionSlot().reset(new AssetVersionMgr());
  return *VersionSlot();
}

void AssetVersionMgr::ResetInstance() { VersionSlot().reset(); }

// ---- packaged configuration

bool AssetVersionMgr::Init() {
  // The flag is set only after every step succeeded, so a failed Init can be called again, while a
  // successful one is not repeated.
  if (m_inited) return true;
  m_error.clear();
  // The desktop build has no native platform library, so no platform name picks another file.
  const std::string platformName;
  const std::string fileName = platformName.empty() ? "Config.bytes" : "Config_" + platformName + ".bytes";
  auto bytes = LoadStreamAsset(fileName);
  if (!bytes) return false;
  std::string text(bytes->begin(), bytes->end());
  if (!BaseConfigInfo::Init(platformName, text, m_error)) return false;
  if (!ParseLocalConfig(text)) return false;
  m_inited = true;
  return true;
}

// Checks no more than that the text parses to a JSON object. Parsing runs with exceptions switched
// off, so broken text gives a discarded value, which is not an object.
bool AssetVersionMgr::ParseLocalConfig(const std::string& configText) {
  if (nlohmann::json::parse(configText, nullptr, false).is_object()) return true;
  m_error = "load resource config failed";
  return false;
}

std::optional<std::vector<uint8_t>> AssetVersionMgr::LoadStreamAsset(const std::string& path) {
  const std::string location = ReleaseUtil::GetStreamingAssetsDir() + path;
  if (location.find("://") != std::string::npos) return std::nullopt;  // inside a phone package: not here
  return AssetBundleUtil::ReadFile(location);
}

// ---- local index

bool AssetVersionMgr::ReadBaseInfo() {
  // Everything derived from the old local index is dropped first, including m_loadedAllAssetMd5,
  // so that LoadLocalAllAssetMd5 reads the index files anew. Without this, the entries of the last
  // run would count as repeated paths.
  m_error.clear();
  m_localAssetMd5Dict.clear();
  m_localIndexList.clear();
  m_localIndexOf.clear();
  m_loadedAllAssetMd5 = false;
  const std::string path = ContentDir() + "root.bytes";
  auto content = AssetBundleUtil::ReadTextFile(path);
  if (!content || content->empty()) {
    m_error = "Read file failed: " + path;
    return false;
  }
  // The version comes before the list: a root without a version is refused, and then no index file
  // is registered.
  if (!LoadRootBaseInfo(content)) return false;
  auto list = ParseAssetMd5List(path, content);
  if (!list) return true;  // callers look at haveErr
  for (auto& entry : *list) {
    const std::string& entryPath = *entry.m_md5FilePath;
    m_localIndexList.push_back(entryPath);
    if (m_localAssetMd5Dict.contains(entryPath)) {
      // A repeated index file means the local index is broken; the start stops at a dialog rather than going on
      // with half of it.
      m_error = "repeated path in local root index: " + entryPath;
      return false;
    }
    m_localAssetMd5Dict.emplace(entryPath, std::move(entry));
  }
  return true;
}

// Gives the current m_error as the reason in the log, so it belongs right after the failed
// ReadBaseInfo that set it.
void AssetVersionMgr::SetAsideLocalRoot() { SetAside("root.bytes", m_error); }

void AssetVersionMgr::SetAside(const std::string& path, const std::string& why) {
  const std::filesystem::path file = ContentDir() + path;
  // The damaged file moves to the parent of the content folder, under its own name plus
  // ".damaged", so that a scan of the content folder does not meet it. For "data/ab/" and
  // "x.bytes" that is "data/x.bytes.damaged".
  const std::filesystem::path aside = file.parent_path().parent_path() / (path + ".damaged");
  std::error_code error;
  // An earlier file set aside under the same name is removed first, so at most one copy per name
  // is kept.
  std::filesystem::remove_all(aside, error);
  std::filesystem::rename(file, aside, error);
  // When the move fails the damaged file is deleted instead, because left in place it would be
  // read again.
  if (error) std::filesystem::remove_all(file, error);
  BLogger::Warning("the downloaded file {0} is damaged ({1}): set aside as {2}, to be downloaded again", path, why,
                   aside.string());
}

// Returns false and changes nothing when the content folder holds no such regular file, which
// tells the caller that the damaged file was not a downloaded one.
bool AssetVersionMgr::SetAsideDownloaded(const std::string& path, const std::string& why) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(ContentDir() + path, error)) return false;
  SetAside(path, why);
  return true;
}

// ---- checking what was downloaded

std::optional<std::string> AssetVersionMgr::CheckDownloadedBytes(std::span<const uint8_t> bytes,
                                                                 const AssetMd5FileInfo& entry) {
  if (entry.m_crc == 0) return std::nullopt;  // the entry gives nothing to check against
  const auto listed = static_cast<uint32_t>(entry.m_contentSize);
  // The size is compared before the checksum, which spares the computation for truncated files and
  // gives the log a clearer reason.
  if (bytes.size() != listed) return lumo::Format("{0} bytes where the index lists {1}", bytes.size(), listed);
  if (Crc32::ComputeChecksum(bytes) != entry.m_crc) return std::string("its checksum differs from the index");
  return std::nullopt;
}

// No value means that the file passed. An unreadable or missing file gives the read error, even
// for an entry without a checksum.
std::optional<std::string> AssetVersionMgr::CheckDownloadedFile(const std::string& path,
                                                                const AssetMd5FileInfo& entry) {
  std::string error;
  auto bytes = AssetBundleUtil::ReadFile(path, error);
  if (!bytes) return error;
  return CheckDownloadedBytes(*bytes, entry);
}

// Maps each content path in the package to its entry and to the index file that lists it. Files
// that cannot be read or parsed contribute nothing, so the result may be partial or empty;
// CheckContentFiles treats an empty map as a case of its own. A path listed twice keeps its first
// entry.
std::map<std::string, AssetVersionMgr::PackagedEntry> AssetVersionMgr::PackagedEntries() {
  std::map<std::string, PackagedEntry> entries;
  const std::string dir = AssetBundlePrepare::systemAbDir();
  std::string error;
  auto root = AssetBundleUtil::ParseAssetMd5List(dir, AssetBundleUtil::ReadTextFile(dir + "root.bytes"), error);
  for (const AssetMd5FileInfo& index : root.value_or(std::vector<AssetMd5FileInfo>{})) {
    const std::string path = dir + *index.m_md5FilePath;
    auto list = AssetBundleUtil::ParseAssetMd5List(path, AssetBundleUtil::ReadTextFile(path), error);
    for (AssetMd5FileInfo& entry : list.value_or(std::vector<AssetMd5FileInfo>{})) {
      // The path is copied out before the entry is moved into the map, since the move takes the
      // entry's own string along.
      std::string entryPath = *entry.m_md5FilePath;
      entries.emplace(std::move(entryPath), PackagedEntry{*index.m_md5FilePath, std::move(entry)});
    }
  }
  return entries;
}

// Makes IsNeedUpdate answer true for the path. For a content file, the entry of the index file
// listing it goes too: DownloadLatestIndex skips unchanged index files, and a skipped one would
// never offer its content for download.
void AssetVersionMgr::ForgetDamaged(const std::string& path) {
  m_localAssetMd5Dict.erase(path);
  std::erase(m_localIndexList, path);
  if (auto index = m_localIndexOf.find(path); index != m_localIndexOf.end()) {
    m_localAssetMd5Dict.erase(index->second);
    m_localIndexOf.erase(index);
  }
}

void AssetVersionMgr::CheckIndexFiles(std::vector<std::string>& damaged) {
  // Loops over a copy because ForgetDamaged removes paths from m_localIndexList.
  for (const std::string& path : std::vector<std::string>(m_localIndexList)) {
    std::string error;
    auto bytes = AssetBundleUtil::ReadFile(ContentDir() + path, error);
    // Relies on each listed index file having an entry in the dictionary, as is the case after a
    // successful ReadBaseInfo.
    std::optional<std::string> why = bytes ? CheckDownloadedBytes(*bytes, m_localAssetMd5Dict.at(path)) : error;
    if (!why && !AssetBundleUtil::ParseAssetMd5List(path, std::string(bytes->begin(), bytes->end()), error))
      why = error;
    if (!why) continue;
    SetAside(path, *why);
    ForgetDamaged(path);
    damaged.push_back(path);
  }
}

void AssetVersionMgr::CheckContentFiles(std::vector<std::string>& damaged) {
  // Lists the folder once, so that the loops below can look names up in a set instead of asking
  // the file system for every path.
  std::set<std::string> present;
  std::error_code error;
  for (std::filesystem::directory_iterator it(ContentDir(), error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (it->is_regular_file(ignored)) present.insert(it->path().filename().string());
  }
  const std::map<std::string, PackagedEntry> packaged = PackagedEntries();
  // What a damaged index file listed is known again where the package serves it; what lies in the content folder
  // for it has no entry now and is fetched again.
  for (const auto& [path, inPackage] : packaged) {
    if (std::ranges::find(damaged, inPackage.index) != damaged.end() && !present.contains(path))
      m_localAssetMd5Dict.emplace(path, inPackage.entry);
  }
  // The paths are collected first because ForgetDamaged erases from m_localIndexOf, which would
  // invalidate an iterator over it.
  std::vector<std::string> listed;
  for (const auto& [path, index] : m_localIndexOf) {
    if (IsFetchedHere(path)) listed.push_back(path);
  }
  // Without a readable package index, what the content folder lacks counts as the package's.
  auto servedByPackage = [&](const std::string& path) {
    // A file that is not in the content folder is fine as long as the package holds the same
    // content. If the local index lists a newer version than the package, the file must have been
    // downloaded once and now counts as missing.
    auto inPackage = packaged.find(path);
    return packaged.empty() ||
           (inPackage != packaged.end() && SameContent(m_localAssetMd5Dict.at(path), inPackage->second.entry));
  };
  for (const std::string& path : listed) {
    std::optional<std::string> why;
    if (present.contains(path)) {
      why = CheckDownloadedFile(ContentDir() + path, m_localAssetMd5Dict.at(path));
      if (why) SetAside(path, *why);
    } else if (!servedByPackage(path)) {
      why = "missing";
      BLogger::Warning("the downloaded file {0} is missing: to be downloaded again", path);
    }
    if (!why) continue;
    ForgetDamaged(path);
    damaged.push_back(path);
  }
}

// Returns true when something was found damaged or missing and has to be downloaded again. It
// expects a successful ReadBaseInfo with the content entries not loaded yet.
bool AssetVersionMgr::CheckDownloadedFiles() {
  std::vector<std::string> damaged;
  // Index files come first: the broken ones leave m_localIndexList here, so the load below reads
  // only those that passed.
  CheckIndexFiles(damaged);
  m_loadedAllAssetMd5 = false;
  LoadLocalAllAssetMd5();
  // Errors of the load are dropped, because damage is reported through the return value and
  // m_error would stop later steps.
  m_error.clear();
  CheckContentFiles(damaged);
  return !damaged.empty();
}

bool AssetVersionMgr::LoadRootBaseInfo(const std::optional<std::string>& content) {
  m_localRootMeta = AssetBundleUtil::ParseRootMeta(content);
  if (!m_localRootMeta.m_version || m_localRootMeta.m_version->empty()) {
    m_error = "read local version failed";
    return false;
  }
  BaseConfigInfo::AbVersion = *m_localRootMeta.m_version;
  BaseConfigInfo::IsAssetScript = m_localRootMeta.m_isScript;
  return true;
}

// Sets a fixed version without reading any file, in both places where LoadRootBaseInfo would put
// it.
bool AssetVersionMgr::LoadWebGLRootBaseInfo() {
  m_localRootMeta.m_version = "1.1";
  m_localRootMeta.m_isScript = false;
  BaseConfigInfo::AbVersion = "1.1";
  BaseConfigInfo::IsAssetScript = false;
  return true;
}

// Wraps the parser so that its error also lands in m_error; on success m_error is left as it was.
std::optional<std::vector<ZavGame::AssetMd5FileInfo>> AssetVersionMgr::ParseAssetMd5List(
    const std::string& url, const std::optional<std::string>& content) {
  std::string error;
  auto list = AssetBundleUtil::ParseAssetMd5List(url, content, error);
  if (!list) m_error = error;
  return list;
}

// Joins the program and content versions with a dot: "1.2" and "34" give "1.2.34". A part that is
// not known is left empty, but the dot stays.
std::string AssetVersionMgr::assetVersion() const {
  return BaseConfigInfo::AppVer.value_or("") + "." + m_localRootMeta.m_version.value_or("");
}

std::string AssetVersionMgr::downTempDir() { return ReleaseUtil::GetDownTempDir(); }

// A sibling of the temporary folder, which keeps packed archives apart from the unpacked files of
// the same names.
std::string AssetVersionMgr::GetDownloadCompressDir() { return downTempDir() + "../cdowndir/"; }

// ---- comparing

bool AssetVersionMgr::IsNeedUpdate(const AssetMd5FileInfo& newInfo) const {
  auto found = m_localAssetMd5Dict.find(newInfo.m_md5FilePath.value_or(""));
  return found == m_localAssetMd5Dict.end() || !SameContent(found->second, newInfo);
}

// The local entry decides which hash counts, so the arguments are not interchangeable. If it has a
// non-empty m_md5ExContent, the other side must have the same one and m_md5Content is not looked
// at; otherwise m_md5Content is compared. Equal hashes with a different m_compress still count as
// different.
bool AssetVersionMgr::SameContent(const AssetMd5FileInfo& local, const AssetMd5FileInfo& other) {
  if (local.m_md5ExContent && !local.m_md5ExContent->empty()) {
    if (local.m_md5ExContent != other.m_md5ExContent.value_or("")) return false;
  } else if (local.m_md5Content.value_or("") != other.m_md5Content.value_or("")) {
    return false;
  }
  return local.m_compress == other.m_compress;
}

bool AssetVersionMgr::LoadLocalAllAssetMd5() {
  if (m_loadedAllAssetMd5) return true;
  m_loadedAllAssetMd5 = true;
  for (const std::string& indexPath : m_localIndexList) {
    const std::string fullPath = ContentDir() + indexPath;
    auto content = AssetBundleUtil::ReadTextFile(fullPath);
    if (!content) {
      m_error = "Read file failed: " + fullPath;
      return false;
    }
    auto list = ParseAssetMd5List(fullPath, content);
    if (!list) continue;  // its content counts as missing and is fetched again
    for (auto& entry : *list) {
      std::string path = *entry.m_md5FilePath;
      if (m_localAssetMd5Dict.contains(path)) return false;
      // The index map takes its copy of the path first, because the next line moves the string
      // away.
      m_localIndexOf.emplace(path, indexPath);
      m_localAssetMd5Dict.emplace(std::move(path), std::move(entry));
    }
  }
  return true;
}

int32_t AssetVersionMgr::GetToUpdateSize() const {
  int64_t total = 0;
  for (const auto& [path, entry] : m_downAssetMd5Dict) total += entry.m_contentSize;
  return static_cast<int32_t>(total);
}

// ---- downloading

engine::Task AssetVersionMgr::Fetch(std::string url, Fetched* out) {
  auto www = WWWEx::Init(kFetchTimeout, 1);
  co_await www->Request(url, std::nullopt);
  if (www->isTimeOut || !www->result) {
    out->error = "time out";
  } else if (!www->result->error.empty()) {
    out->error = www->result->error;
  } else {
    out->ok = true;
    out->body = std::move(www->result->text);
  }
}

engine::Task AssetVersionMgr::DownloadLatestIndex(std::string urlPath) {
  // Starts from nothing: the results of an earlier comparison and the files in the temporary
  // folder belong to another index and must not mix with this one.
  m_downIndexList.clear();
  m_downAssetMd5Dict.Clear();
  m_latestAssetMd5Dict.Clear();
  const std::string downDir = downTempDir();
  ReleaseUtil::DeleteFolder(downDir);
  if (!IsWebAddress(urlPath)) {
    // The address comes from the server: content is fetched from web addresses only, never from local files.
    m_error = Texts().Get(T::ID_STARTUP_UPDATE_READ_LOCAL_FAILED, 1, "not a web address: " + urlPath);
    co_return;
  }
  Fetched root;
  co_await Fetch(urlPath + "/root.bytes", &root);
  m_error.clear();
  if (!root.ok) {
    BLogger::Warning("www request failed, Url:{0}, error:{1}", urlPath + "/root.bytes", root.error);
    m_error = Texts().Get(T::ID_STARTUP_UPDATE_READ_LOCAL_FAILED, 1, root.error);
    co_return;
  }
  std::string parseError;
  auto remoteRoot = AssetBundleUtil::ParseAssetMd5List(urlPath + "/root.bytes", root.body, parseError);
  // The root must parse and also name a version. Otherwise it would be installed and then refused
  // by LoadRootBaseInfo at the next start.
  if (!remoteRoot || AssetBundleUtil::ParseRootMeta(root.body).m_version.value_or("").empty()) {
    BLogger::Warning("ParseAssetMd5List, Url:{0}", urlPath + "/root.bytes");
    m_error = Texts().Get(T::ID_STARTUP_UPDATE_READ_LOCAL_FAILED_NO_ERRORCODE, 2);
    co_return;
  }
  if (!WriteFileAtomic(downDir, "root.bytes", Bytes(root.body))) {
    BLogger::Warning("Write root file failed");
    m_error = Texts().Get(T::ID_STARTUP_UPDATE_WRITE_FAILED, downDir + "root.bytes");
    co_return;
  }
  for (const AssetMd5FileInfo& entry : *remoteRoot) {
    // Index files equal to the local ones are skipped, so m_latestAssetMd5Dict holds the entries
    // of the changed ones only. BeginUpdateAsset later installs exactly the paths collected in
    // m_downIndexList.
    if (!IsNeedUpdate(entry)) continue;
    const std::string& path = *entry.m_md5FilePath;
    m_downIndexList.push_back(path);
    Fetched index;
    co_await Fetch(urlPath + "/" + path, &index);
    if (!index.ok) {
      BLogger::Warning("update [{0}] failed[{1}]", urlPath + "/" + path, index.error);
      m_error = Texts().Get(T::ID_STARTUP_UPDATE_READ_LOCAL_FAILED, 3, index.error);
      co_return;
    }
    if (!StoreIndexFile(entry, index.body)) co_return;
  }
}

bool AssetVersionMgr::StoreIndexFile(const AssetMd5FileInfo& entry, const std::string& bytes) {
  const std::string& path = *entry.m_md5FilePath;
  const std::string stored = downTempDir() + path;
  // Checked before it is stored, so a file that fails its check never lies in the download folder.
  if (auto why = CheckDownloadedBytes(Bytes(bytes), entry)) {
    BLogger::Warning("the downloaded index file {0} does not match the root index: {1}", path, *why);
    m_error = Texts().Get(T::ID_STARTUP_UPDATE_CRC_CHECK_FAILED, stored);
    return false;
  }
  // Parsed before it is written, so an index that passes its checksum but cannot be read is not
  // stored either.
  auto list = ParseAssetMd5List(stored, bytes);
  if (!list) return false;
  if (!WriteFileAtomic(downTempDir(), path, Bytes(bytes))) {
    m_error = Texts().Get(T::ID_STARTUP_UPDATE_WRITE_FAILED, stored);
    return false;
  }
  for (auto& item : *list) {
    // A copy, since the item itself is moved into the dictionary under this path.
    std::string itemPath = *item.m_md5FilePath;
    // A path listed by two index files keeps its first entry.
    if (!m_latestAssetMd5Dict.Contains(itemPath)) m_latestAssetMd5Dict.Set(itemPath, std::move(item));
  }
  return true;
}

// Needs the results of DownloadLatestIndex, and does nothing if that left an error. It picks the
// entries that differ from the local ones and fills m_downAssetMd5Dict, from which GetToUpdateSize
// and BeginUpdateAsset work.
engine::Task AssetVersionMgr::BeginUpdateIndex(std::string) {
  if (haveErr()) co_return;
  for (const auto& [path, entry] : m_latestAssetMd5Dict) {
    if (!IsNeedUpdate(entry) || m_downAssetMd5Dict.Contains(path) || !IsFetchedHere(path)) continue;
    m_downAssetMd5Dict.Set(path, entry);
  }
}

bool AssetVersionMgr::IsFetchedHere(const std::string& path) {
  // The desktop build has no native platform library, so no architecture name narrows the native libraries.
  const std::string archName;
  // Searching for an empty name succeeds at position 0, so with no architecture name set native
  // libraries pass like other files.
  return !IsNativeLib(path) || path.find(archName) != std::string::npos;
}

// Stores the downloaded archive in the compress folder and unpacks it into destDir. The unpacker
// reports success as 1; another result goes into the error text. The archive is deleted once it
// has been unpacked.
bool AssetVersionMgr::ExtractAndWriteDownFile(const std::string& compressDir, const std::string& destDir,
                                              const std::string& fileName, const std::string& data) {
  if (!WriteFileAtomic(compressDir, fileName, Bytes(data))) {
    m_error = lumo::Format("WriteToFile: {0} failed", compressDir + fileName);
    return false;
  }
  const std::string archive = compressDir + fileName;
  int32_t result = Decompress7zipFile(archive, destDir, fileName, MaxUnpackedFileSize);
  if (result != 1) {
    m_error = Texts().Get(T::ID_STARTUP_UPDATE_EXTRACT_DOWNFILE_FAILED, fileName, result);
    return false;
  }
  AssetBundleUtil::DeleteFile(archive);
  return true;
}

bool AssetVersionMgr::ReuseDownloaded(const AssetMd5FileInfo& entry) const {
  // A file may be there from an earlier BeginUpdateAsset that stopped partway, and a retry then
  // skips its download. The checksum has to be non-zero because CheckDownloadedFile passes any
  // readable file when the entry has none.
  return entry.m_crc != 0 && !CheckDownloadedFile(downTempDir() + *entry.m_md5FilePath, entry);
}

// Checks the unpacked file, not the archive, against the entry's size and checksum. An entry
// without a checksum passes unchecked.
bool AssetVersionMgr::VerifyUnpacked(const AssetMd5FileInfo& entry) {
  const std::string& path = *entry.m_md5FilePath;
  if (entry.m_crc == 0) return true;
  std::optional<std::string> why = CheckDownloadedFile(downTempDir() + path, entry);
  if (!why) return true;
  BLogger::Warning("the downloaded file {0} does not match its index: {1}", path, *why);
  // A file that fails its check is removed, so that nothing of it can be installed.
  AssetBundleUtil::DeleteFile(downTempDir() + path);
  std::string format = Texts().GetText(T::ID_STARTUP_CHECKCRC_FAILED);
  m_error = lumo::Format(format.empty() ? "{0} failed its check, tap to try again." : format, path);
  return false;
}

engine::Task AssetVersionMgr::BeginUpdateAsset(std::string urlPath, StartupUI* ui) {
  co_await engine::NextFrame();
  if (!IsWebAddress(urlPath)) {
    m_error = Texts().Get(T::ID_STARTUP_UPDATE_ASSET_DOWNLOAD_FAILED, "not a web address", urlPath);
    co_return;
  }
  float done = 0;
  // At least 1, so that an update with no content to fetch, or with sizes of zero, does not give
  // the progress display a total of 0.
  const float total = static_cast<float>(std::max(GetToUpdateSize(), 1));
  std::vector<std::string> installList;
  if (ui) {
    ui->ShowProgressBar(true);
    ui->ShowDownInfo(0, total, true, 0, true);
  }
  // The loop suspends at each download while it holds iterators into m_downAssetMd5Dict, so
  // nothing may change that dictionary until the task ends. Any failure returns before InstallAll,
  // which leaves the content folder as it was.
  for (const auto& [path, entry] : m_downAssetMd5Dict) {
    if (ui) ui->ShowDownInfo(done, total, true, 0, false);
    if (ReuseDownloaded(entry)) {
      installList.push_back(path);
      done += static_cast<float>(entry.m_contentSize);
      if (ui) {
        ui->SetProgress(static_cast<uint32_t>(done), static_cast<uint32_t>(total), false);
        ui->ShowDownInfo(done, total, true, 0, false);
      }
      continue;
    }
    if (ui) ui->BeginDownload();
    Fetched file;
    co_await Fetch(urlPath + "/" + path, &file);
    if (!file.ok) {
      m_error = Texts().Get(T::ID_STARTUP_UPDATE_ASSET_DOWNLOAD_FAILED, file.error, path);
      BLogger::Warning("download file:{0} failed:{1}", path, file.error);
      co_return;
    }
    if (!ExtractAndWriteDownFile(GetDownloadCompressDir(), downTempDir(), path, file.body)) {
      std::string format = Texts().GetText(T::ID_STARTUP_DECOMPRESS_FAILED);
      m_error = lumo::Format(format.empty() ? "{0} could not be unpacked, tap to try again." : format, path);
      co_return;
    }
    if (!VerifyUnpacked(entry)) co_return;
    installList.push_back(path);
    done += static_cast<float>(file.body.size());
    if (ui) {
      ui->SetProgress(static_cast<uint32_t>(done), static_cast<uint32_t>(total), false);
      ui->ShowDownInfo(done, total, true, static_cast<float>(file.body.size()), false);
    }
  }
  if (ui) ui->ShowDownInfo(0, 0, false, 0, false);
  // The order matters: content first, then the index files that describe it, then the root that
  // points to those.
  installList.insert(installList.end(), m_downIndexList.begin(), m_downIndexList.end());
  installList.push_back("root.bytes");
  co_await InstallAll(std::move(installList), ui);
}

engine::Task AssetVersionMgr::InstallAll(std::vector<std::string> files, StartupUI* ui) {
  // Everything to install was fetched and checked above; the content folder changes only from here, file by file
  // through renames, and the root index comes last, so an interrupted install leaves the old index in force.
  for (const std::string& path : files) {
    if (!AssetBundleUtil::IsFileExist(downTempDir() + path)) {
      m_error = "copy file failed: " + ContentDir() + path;
      co_return;
    }
  }
  const size_t n = files.size();
  for (size_t k = 1; k <= n; ++k) {
    const std::string& path = files[k - 1];
    if (!InstallFile(path)) {
      m_error = "copy file failed: " + ContentDir() + path;
      co_return;
    }
    if (ui) {
      // The text shows the share finished before this file and the bar the count including it: for
      // the third of four files, 50 percent and 3 of 4.
      ui->ShowText(Texts().Get(T::ID_STARTUP_UPDATE_ASSET_INSTALL_PROGRESS, static_cast<int64_t>((k - 1) * 100 / n)));
      ui->SetProgress(static_cast<uint32_t>(k), static_cast<uint32_t>(n), false);
    }
    // Notes that program code was among the installed files, by name: script modules or the native
    // library. On iOS the flag is not set.
    if ((path.find(".dll.bytes") != std::string::npos || IsNativeLib(path)) && !ZPlatform::IsIosPlatform())
      m_scriptUpdate = true;
    co_await engine::NextFrame();
  }
  if (ui) {
    ui->ShowProgressBar(false);
    ui->ShowText(Texts().GetText(T::ID_STARTUP_UPDATE_ASSET_SUCCESS));
  }
}

// Copies rather than moves, so the download stays in the temporary folder and an install that
// broke off can be repeated from there.
bool AssetVersionMgr::InstallFile(const std::string& path) {
  auto bytes = AssetBundleUtil::ReadFile(downTempDir() + path);
  if (!bytes) return false;
  return WriteFileAtomic(ContentDir(), path, *bytes);
}

}  // namespace LumoGame
