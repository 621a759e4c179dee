/*
 * Seeds the writable content folder from the package and records whether that has to be done.
 * CheckNeedPrepare compares the build stamps and sets m_isNeedPrepare; StartPrepareAb acts on that
 * flag, so it has to run second. Packaged files go through CopyPackaged, which reads a file whole
 * and writes it to the destination. Failures are reported through m_error rather than thrown, and
 * since no method here clears it, an error stays until ResetInstance drops the object. The part
 * counters are the one piece of state guarded by m_lock.
 */
#include "GameLogic/framework/boot/AssetBundlePrepare.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "GameLogic/framework/boot/AssetVersionMgr.h"
#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameLogic/framework/boot/StartupUI.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "Support/Files.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {
using ZavGame::AssetBundleUtil;

namespace {

constexpr const char* kStamp = "asset_time.bytes";
constexpr const char* kNativeMd5 = "native_md5.bytes";

// Holds the single instance in a resettable pointer, so that Instance can build a new object after
// ResetInstance. A reference obtained from Instance dangles once ResetInstance has run.
std::unique_ptr<AssetBundlePrepare>& Slot() {
  static std::unique_ptr<AssetBundlePrepare> instance;
  return instance;
}

// Treats an empty file like a missing one, so callers need a single test to learn that there is no
// usable text.
std::optional<std::string> ReadContentText(const std::string& fileName) {
  auto text = AssetBundleUtil::ReadTextFile(AssetBundlePrepare::destAbDir() + fileName);
  if (!text || text->empty()) return std::nullopt;
  return text;
}

}  // namespace

AssetBundlePrepare& AssetBundlePrepare::Instance() {
  // The constructor is private, so std::make_unique could not call it; the member function uses
  // new itself.
  if (!Slot()) Slot().reset(new AssetBundlePrepare());
  return *Slot();
}

void AssetBundlePrepare::ResetInstance() { Slot().reset(); }

std::string AssetBundlePrepare::systemAbDir() { return ReleaseUtil::GetStreamingAssetsDir() + "ab/"; }

std::string AssetBundlePrepare::destAbDir() { return AssetBundleUtil::GetExternAssetBundleDir(); }

std::optional<std::vector<uint8_t>> AssetBundlePrepare::ReadPackaged(const std::string& fileName, std::string& error) {
  // Unlike content files, a packaged file may be empty (an empty cab list).
  const std::string path = systemAbDir() + fileName;
  std::optional<std::vector<uint8_t>> bytes = lumo::ReadFileBytes(path);
  if (!bytes) error = "cannot read " + path;
  return bytes;
}

// Preparation is needed when the content folder has no stamp, when the packaged stamp is empty, or
// when the two differ: a local "A" against a packaged "B" gives true. If the packaged stamp cannot
// be read, the flag stays false and m_error tells why.
engine::Task AssetBundlePrepare::CheckNeedPrepare() {
  m_isNeedPrepare = false;
  auto local = ReadContentText(kStamp);
  if (!local) {
    m_isNeedPrepare = true;
    co_return;
  }
  std::string error;
  auto packaged = ReadPackaged(kStamp, error);
  if (!packaged) {
    m_error = error;
    co_return;
  }
  m_isNeedPrepare = packaged->empty() || std::string(packaged->begin(), packaged->end()) != *local;
}

// Sets m_error on failure besides returning false, so callers that ignore the result, such as the
// loops below, can still be checked through IsHaveErr.
bool AssetBundlePrepare::CopyPackaged(const std::string& fileName, const std::string& destDir) {
  std::string error;
  auto bytes = ReadPackaged(fileName, error);
  if (!bytes) {
    m_error = error;
    BLogger::Warning("read {0} error: {1}", systemAbDir() + fileName, error);
    return false;
  }
  if (!AssetBundleUtil::WriteToFile(destDir, fileName, *bytes)) {
    m_error = lumo::Format("write {0} error", destDir + fileName);
    return false;
  }
  return true;
}

engine::Task AssetBundlePrepare::CopyFile(std::string fileName, std::string destDir) {
  CopyPackaged(fileName, destDir);
  co_return;
}

// Removes the regular files directly inside the folder; subfolders and the folder itself stay. A
// missing folder is no error, and a file that cannot be removed is passed over.
void AssetBundlePrepare::DeleteFolder(const std::string& dir) {
  std::error_code error;
  if (!std::filesystem::is_directory(dir, error)) return;
  for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (it->is_regular_file(ignored)) std::filesystem::remove(it->path(), ignored);
  }
}

engine::Task AssetBundlePrepare::StartPrepareAb(StartupUI* process) {
  if (IsHaveErr() || !m_isNeedPrepare) co_return;
  // This also deletes the old stamp, so a run broken off after this point leaves none, and
  // CheckNeedPrepare asks for preparation again.
  DeleteFolder(destAbDir());
  if (process) {
    process->SetProgress(0, 1, false);
    process->ShowProgressBar(true);
  }
  // The copying below never suspends by itself, so the frame is given up here, after the progress
  // bar was switched on and before the work blocks.
  co_await engine::NextFrame();
  co_await PrepareIndexFile();
  if (IsHaveErr()) co_return;
  if (ZPlatform::IsIosPlatform()) {
    co_await PrepareIOSDllFile();
    if (IsHaveErr()) co_return;
  }
  // The stamp goes last: a preparation that failed on the way runs again at the next start.
  co_await CopyFile(kStamp, destAbDir());
  if (process && !IsHaveErr()) process->SetProgress(1, 1, false);
}

engine::Task AssetBundlePrepare::PrepareIndexFile() {
  const std::string dest = destAbDir();
  // The root index has to be copied before anything else can be found, because the list of index
  // files to copy is parsed from the copy in the content folder.
  if (!CopyPackaged("root.bytes", dest)) co_return;
  if (!CopyPackaged("cab_list.bytes", dest)) co_return;
  const std::string rootPath = dest + "root.bytes";
  std::string error;
  auto list = AssetBundleUtil::ParseAssetMd5List(rootPath, AssetBundleUtil::ReadTextFile(rootPath), error);
  if (!list) {
    m_error = "ParseAssetMd5List " + rootPath + " failed";
    co_return;
  }
  // A failed copy does not end the loop; it leaves m_error set, which StartPrepareAb looks at
  // after this task.
  for (const auto& entry : *list) CopyPackaged(*entry.m_md5FilePath, dest);
  // Reads each index file back from the content folder and parses it, so a copy that is there but
  // unreadable as an index also stops preparation before the stamp is written.
  for (const auto& entry : *list) {
    const std::string path = dest + *entry.m_md5FilePath;
    std::string readError;
    if (!AssetBundleUtil::ParseAssetMd5List(path, AssetBundleUtil::ReadTextFile(path), readError)) {
      m_error = "read index file failed:" + path;
      co_return;
    }
  }
}

engine::Task AssetBundlePrepare::PrepareIOSDllFile() {
  if (!ZPlatform::IsIosPlatform()) co_return;
  for (const char* module : {"BattleCore.dll.bytes", "GameProto.dll.bytes", "GameLogic.dll.bytes"}) {
    CopyPackaged(module, destAbDir());
  }
}

engine::Task AssetBundlePrepare::CheckNeedUpdateNativeLib(std::string webNativeLibMd5) {
  // Seeds the checksum file from the package on first use, so that there is a local value to
  // compare. An existing non-empty file is left alone, as it may describe a library newer than the
  // packaged one.
  if (!ReadContentText(kNativeMd5)) CopyPackaged(kNativeMd5, destAbDir());
  if (IsHaveErr()) co_return;
  auto local = ReadContentText(kNativeMd5);
  m_isNativeLibUpdate = !local || *local != webNativeLibMd5;
}

// The name is checked first because it is appended to the content folder's path. A packaged copy
// is put in place when the folder has none, and if that fails the new content is not written.
engine::Task AssetBundlePrepare::SaveNativeLibFile(std::string fileName, std::string content) {
  if (!AssetBundleUtil::IsPlainFileName(fileName)) {
    m_error = "not a plain file name: " + fileName;
    co_return;
  }
  if (!ReadContentText(fileName)) CopyPackaged(fileName, destAbDir());
  if (IsHaveErr()) co_return;
  std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(content.data()), content.size());
  if (!AssetBundleUtil::WriteToFile(destAbDir(), fileName, bytes)) {
    m_error = lumo::Format("write {0} error", destAbDir() + fileName);
  }
}

// Without the stamp, the next CheckNeedPrepare finds no local text and asks for a full
// preparation.
void AssetBundlePrepare::RmvAssetTimeForSmallPkgNativeLib() { AssetBundleUtil::DeleteFile(destAbDir() + kStamp); }

bool AssetBundlePrepare::CheckReadList(const std::string& destDir, PackageReadList& reads, int32_t& finCount,
                                       float& loadingProgress) {
  loadingProgress = 0;
  // The index moves on only past a read still running, since erasing shifts the next one into
  // place. With one finished read and two at 0.5 and 0.25, finCount grows by 1, two reads remain
  // and loadingProgress is 0.75.
  for (size_t i = 0; i < reads.size();) {
    PackageRead& read = *reads[i];
    if (std::optional<std::string> failure = read.Error()) {
      m_error = lumo::Format("read {0} failed: {1}", read.FileName(), *failure);
      reads.erase(reads.begin() + static_cast<std::ptrdiff_t>(i));
      return false;
    }
    if (!read.IsDone()) {
      loadingProgress += read.Progress();
      ++i;
      continue;
    }
    ++finCount;
    if (!AssetBundleUtil::WriteToFile(destDir, read.FileName(), read.Bytes())) {
      m_error = lumo::Format("write {0} error", destDir + read.FileName());
      return false;
    }
    // The next read moves into this place and is looked at next.
    reads.erase(reads.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return true;
}

bool AssetBundlePrepare::WriteFile(const std::string& tarDir, const std::string& tarFileName,
                                   std::unique_ptr<std::ofstream>& stream, std::span<const uint8_t> data) {
  try {
    if (!stream) {
      stream = std::make_unique<std::ofstream>(tarDir + tarFileName, std::ios::binary | std::ios::trunc);
      if (!*stream) return false;
    }
    stream->write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(*stream);
  } catch (const std::exception&) {
    return false;
  }
}

// Grows the array on demand, so parts may finish in any order: marking part 3 first gives 0, 0, 0,
// 1 and a count of 1. Marking a part twice does not count it twice.
void AssetBundlePrepare::SetPartDecompressed(size_t part) {
  std::lock_guard lock(m_lock);
  if (m_decompressedArray.size() <= part) m_decompressedArray.resize(part + 1, 0);
  m_decompressedArray[part] = 1;
}

int32_t AssetBundlePrepare::GetDecompressedCnt() {
  std::lock_guard lock(m_lock);
  return static_cast<int32_t>(std::count(m_decompressedArray.begin(), m_decompressedArray.end(), 1));
}

}  // namespace LumoGame
