/*
 * Answers bundle file requests by asking a list of drivers in order and handing the work to the
 * first that claims the file. AssetBundleFileMgr holds the VfsSystem that Init builds through the
 * registered callback, and its queries fail until then. VfsSystem finds a driver by existence and
 * asks it for a reader or an address; the local driver serves a folder and remembers its existence
 * answers, while the web driver only gives addresses. A change to the files on disk therefore
 * calls for ClearFileExistCache before the next look-up.
 */
#include "ZavGameLib/bundle/VfsSystem.h"

#include <filesystem>
#include <system_error>

#include "ZavGameLib/bundle/AssetBundleUtil.h"

namespace ZavGame {

namespace {

// True means refused, so callers return at once; errInfo is written only in that case.
bool RefuseName(const std::string& fileName, std::string& errInfo) {
  if (AssetBundleUtil::IsPlainFileName(fileName)) return false;
  errInfo = "invalid file name: " + fileName;
  return true;
}

}  // namespace

IVfsDriver* VfsSystem::FindDriver(const std::string& fileName, std::string& errInfo) {
  if (RefuseName(fileName, errInfo)) return nullptr;
  // The order of adding is the precedence. VfsWebDriver claims every name, so a driver added after
  // it is never asked. An earlier driver may leave a text in errInfo even though a later one has
  // the file, so the text matters only when the result is null. The pointer stays owned by
  // m_vfsDriver.
  for (const auto& driver : m_vfsDriver) {
    if (driver->IsFileExist(fileName, errInfo)) return driver.get();
  }
  return nullptr;
}

bool VfsSystem::IsFileExist(const std::string& fileName, std::string& errInfo) {
  return FindDriver(fileName, errInfo) != nullptr;
}

std::unique_ptr<IVfsFileReader> VfsSystem::OpenReader(const std::string& fileName, std::string& errInfo) {
  // Kept apart from errInfo so that a text left by a driver that was passed over does not reach
  // the caller when another one has the file.
  std::string existInfo;
  IVfsDriver* driver = FindDriver(fileName, existInfo);
  if (driver == nullptr) {
    errInfo = "file not exist: " + existInfo;
    return nullptr;
  }
  // A default text that the driver replaces when it knows more. It is still there after a success,
  // so callers must test the reader and not errInfo.
  errInfo = "io-" + driver->TypeName();
  return driver->OpenReader(fileName, errInfo);
}

std::optional<std::string> VfsSystem::GetWWWPath(const std::string& fileName, std::string& hash128) {
  hash128 = "0";
  std::string errInfo;
  IVfsDriver* driver = FindDriver(fileName, errInfo);
  if (driver == nullptr) return std::nullopt;
  return driver->GetWWWPath(fileName, hash128);
}

void VfsSystem::ClearFileExistCache() {
  for (const auto& driver : m_vfsDriver) driver->ClearFileExistCache();
}

void VfsSystem::Destroy() {
  for (const auto& driver : m_vfsDriver) driver->Destroy();
}

bool VfsLocalFsDriver::IsFileExist(const std::string& fileName, std::string& errInfo) {
  if (RefuseName(fileName, errInfo)) return false;
  // Absence is remembered as well as presence: a file written after a look-up that missed it stays
  // missing until ClearFileExistCache. Failed checks are stored as false too, so only the first
  // call fills errInfo.
  if (auto it = m_existCache.find(fileName); it != m_existCache.end()) return it->second;
  std::error_code ec;
  bool exists = std::filesystem::is_regular_file(m_fsFolderPath + fileName, ec);
  // A missing file is an ordinary "no" and leaves errInfo alone.
  if (ec && ec != std::errc::no_such_file_or_directory) {
    errInfo = "file exists error: " + ec.message();
    exists = false;
  }
  m_existCache[fileName] = exists;
  return exists;
}

std::unique_ptr<IVfsFileReader> VfsLocalFsDriver::OpenReader(const std::string& fileName, std::string& errInfo) {
  if (RefuseName(fileName, errInfo)) return nullptr;
  std::string path = m_fsFolderPath + fileName;
  // Opens the file without asking the existence cache, so a stale entry has no effect here. The
  // stream starts at the end to tell the length, and the reader takes it over in that position.
  auto fs = std::make_unique<std::ifstream>(path, std::ios::binary | std::ios::ate);
  if (!*fs) {
    errInfo = "read file[" + path + "] failed:cannot open";
    return nullptr;
  }
  std::streamoff length = fs->tellg();
  if (length < 1) {
    errInfo = "read file failed, empty: " + path + ", expect size: " + std::to_string(length < 0 ? 0 : length);
    return nullptr;
  }
  return std::make_unique<VfsLocalFsFileReader>(std::move(path), std::move(fs));
}

std::optional<std::string> VfsLocalFsDriver::GetWWWPath(const std::string& fileName, std::string& hash128) {
  hash128 = "0";
  std::string errInfo;
  if (!IsFileExist(fileName, errInfo)) return std::nullopt;
  return m_fsFolderPath + fileName;
}

int64_t VfsLocalFsFileReader::GetLen() {
  if (!m_fs) return 0;
  // A short read leaves the stream in a failed state, in which tellg would give -1; clearing it
  // lets the length be taken again. The position is left at the end.
  m_fs->clear();
  m_fs->seekg(0, std::ios::end);
  return int64_t(m_fs->tellg());
}

std::optional<std::vector<uint8_t>> VfsLocalFsFileReader::Read(std::string& errInfo) {
  if (!m_fs) {
    errInfo = "file not init";
    return std::nullopt;
  }
  int64_t length = GetLen();
  if (length <= 0) {
    errInfo = "file is empty";
    return std::nullopt;
  }
  // GetLen moved to the end. Starting from 0 each time also lets the same reader be read
  // repeatedly.
  m_fs->seekg(0);
  std::vector<uint8_t> bytes(static_cast<size_t>(length));
  m_fs->read(reinterpret_cast<char*>(bytes.data()), length);
  if (m_fs->gcount() != length) {
    errInfo = "read file failed: " + m_path + ", expect size: " + std::to_string(length) +
              ", read len: " + std::to_string(m_fs->gcount());
    return std::nullopt;
  }
  return bytes;
}

AssetBundleFileMgr& AssetBundleFileMgr::Instance() {
  static AssetBundleFileMgr instance;
  return instance;
}

bool AssetBundleFileMgr::Init() {
  // An existing file system is kept, so repeated calls are harmless. Without a callback, or when
  // it returns null, the result is false and Init can be tried again later.
  if (!m_abVfs) m_abVfs = CreateVfs();
  return m_abVfs != nullptr;
}

// Does not store what it makes; only Init does.
std::shared_ptr<VfsSystem> AssetBundleFileMgr::CreateVfs() {
  return m_customCreateSystem ? m_customCreateSystem() : nullptr;
}

bool AssetBundleFileMgr::IsAbExist(const std::string& abMd5Path, std::string& errInfo) {
  if (!m_abVfs) {
    errInfo = "vfs init failed";
    return false;
  }
  return m_abVfs->IsFileExist(AssetBundleUtil::GetAssetBundleFileName(abMd5Path), errInfo);
}

bool AssetBundleFileMgr::IsFileExist(const std::string& fileName) {
  std::string errInfo;
  return m_abVfs && m_abVfs->IsFileExist(fileName, errInfo);
}

void AssetBundleFileMgr::ClearFileExistCache() {
  if (m_abVfs) m_abVfs->ClearFileExistCache();
}

std::optional<std::vector<uint8_t>> AssetBundleFileMgr::ReadNormalFile(const std::string& fileName,
                                                                       std::string& errInfo) {
  if (!m_abVfs) {
    errInfo = "vfs init failed";
    return std::nullopt;
  }
  // On success errInfo still holds the "io-" text from VfsSystem::OpenReader, so the result alone
  // tells whether the read worked.
  std::unique_ptr<IVfsFileReader> reader = m_abVfs->OpenReader(fileName, errInfo);
  if (!reader) return std::nullopt;
  return reader->Read(errInfo);
}

std::optional<std::string> AssetBundleFileMgr::ReadTextFile(const std::string& fileName, std::string& errInfo) {
  std::optional<std::vector<uint8_t>> bytes = ReadNormalFile(fileName, errInfo);
  if (!bytes) return std::nullopt;
  std::string text(bytes->begin(), bytes->end());
  // The bytes "ab", zero, "cd" give "ab". A file that starts with a zero byte gives an empty text,
  // not none.
  if (size_t zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  return text;
}

// The callback stays registered, so a later Init builds a new file system.
void AssetBundleFileMgr::Destroy() {
  if (m_abVfs) m_abVfs->Destroy();
  m_abVfs.reset();
}

std::unique_ptr<IVfsFileReader> VfsWebDriver::OpenReader(const std::string& fileName, std::string& errInfo) {
  errInfo = "web files are downloaded, not read: " + fileName;
  return nullptr;
}

// Always gives an address, for example "base/" and "x.ab" make "base/x.ab"; whether the file
// exists shows only on download.
std::optional<std::string> VfsWebDriver::GetWWWPath(const std::string& fileName, std::string& hash128) {
  hash128 = "0";
  return m_baseUrl + fileName;
}

}  // namespace ZavGame
