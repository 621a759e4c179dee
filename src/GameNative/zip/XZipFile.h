#pragma once

// Zip archives and their entries over the zip calls of `ZipUtil`, and the bundle file-system driver that serves
// the files of a package archive.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ZavGameLib/bundle/VfsSystem.h"

class XZipEntry {
 public:
  virtual ~XZipEntry() = default;
  virtual void Dispose() {}
  virtual std::optional<std::vector<uint8_t>> Read() { return std::nullopt; }
  int32_t lastError() const { return m_lastErr; }

 protected:
  int32_t m_lastErr = 0;
};

class XZipFile {
 public:
  virtual ~XZipFile() = default;
  virtual std::unique_ptr<XZipEntry> FindFileEntry(const std::string& fileName) = 0;
  virtual std::unique_ptr<XZipEntry> GetFileEntryByIdx(int32_t idx) = 0;
  virtual bool IsFileExist(const std::string& fileName) = 0;
  virtual void Dispose() = 0;
};

class XMiniZipEntry : public XZipEntry {
 public:
  static constexpr int32_t kOpenFailed = -1000;
  static constexpr int32_t kNoBytes = -10000;
  static constexpr int32_t kReadBufferSize = 1 << 20;

  XMiniZipEntry(int32_t fileHandle, int32_t entryId) : m_fileHandle(fileHandle), m_entryId(entryId) {}
  // The whole decompressed entry; none when it cannot be opened, is empty, or a read fails part-way (a part of
  // an entry is never handed out as the entry).
  std::optional<std::vector<uint8_t>> Read() override;

 private:
  int32_t m_fileHandle;
  int32_t m_entryId;
};

class XMiniZipFile : public XZipFile {
 public:
  explicit XMiniZipFile(const std::string& path);
  XMiniZipFile(const std::string& name, std::span<const uint8_t> bytes);
  ~XMiniZipFile() override { Dispose(); }

  // "assets/ab/x" becomes "x"; anything else is unchanged.
  static std::string NormalizeFilePath(const std::string& path);
  // Whether an entry name may name a file under a folder: relative, and without "." or ".." segments.
  static bool IsSafeEntryName(const std::string& name);

  std::unique_ptr<XZipEntry> FindFileEntry(const std::string& fileName) override;
  std::unique_ptr<XZipEntry> GetFileEntryByIdx(int32_t idx) override;
  bool IsFileExist(const std::string& fileName) override { return m_mapEntry.contains(fileName); }
  void Dispose() override;
  int32_t EntryCount() const { return m_entryCount; }
  int32_t Handle() const { return m_zipFileHandle; }

 private:
  void BuildEntryMap();

  int32_t m_zipFileHandle = 0;
  std::string m_zipFilePath;
  std::map<std::string, int32_t> m_mapEntry;
  int32_t m_entryCount = 0;
};

class ZipVfsReader : public ZavGame::IVfsFileReader {
 public:
  explicit ZipVfsReader(std::unique_ptr<XZipEntry> entry) : m_zipEntry(std::move(entry)) {}
  std::optional<std::vector<uint8_t>> Read(std::string& errInfo) override;
  int32_t GetErr() const { return m_zipEntry ? m_zipEntry->lastError() : 0; }
  int64_t GetLen();
  void Dispose() {}

 private:
  std::unique_ptr<XZipEntry> m_zipEntry;
  std::optional<std::vector<uint8_t>> m_zipData;
};

// Serves the entries of one zip archive by their normalised names; its index never changes, so the existence
// cache calls do nothing, and the archive stays open as long as the driver.
class ZipVfsDriver : public ZavGame::IVfsDriver {
 public:
  explicit ZipVfsDriver(std::string zipFilePath);
  std::unique_ptr<ZavGame::IVfsFileReader> OpenReader(const std::string& fileName, std::string& errInfo) override;
  void ClearFileExistCache() override {}
  bool IsFileExist(const std::string& fileName, std::string& errInfo) override;
  void Destroy() override {}
  std::optional<std::string> GetWWWPath(const std::string& fileName, std::string& hash128) override;
  std::string TypeName() const override { return "ZipVfsDriver"; }
  void RemoveFileExistCache(const std::string&) {}

 private:
  std::unique_ptr<XZipFile> m_zipFile;
  std::string m_zipFilePath;
};
