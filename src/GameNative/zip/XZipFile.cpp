/*
 * Reads zip entries through the integer handles of `ZipUtil` and serves them as files to the
 * bundle system. Opening an archive builds a map from normalised name to entry id; a lookup then
 * yields an entry holding only the two numbers, and the data is unpacked when that entry is read.
 * The reader keeps the bytes after its first successful read.
 */
#include "GameNative/zip/XZipFile.h"

#include "GameNative/zip/ZipUtil.h"

std::optional<std::vector<uint8_t>> XMiniZipEntry::Read() {
  if (ZipUtil::SetMiniZlibCurrEntry(m_fileHandle, m_entryId) != 0) {
    m_lastErr = kOpenFailed;
    return std::nullopt;
  }
  std::vector<uint8_t> buffer(kReadBufferSize);
  std::vector<uint8_t> output;
  for (;;) {
    int32_t read = ZipUtil::ReadMiniZlibCurrEntry(m_fileHandle, buffer.data(), kReadBufferSize);
    // A read shorter than the buffer ends the entry. One of exactly 1 MiB fills the buffer, so a
    // second read returns 0, which leaves `kNoBytes` as the last error although the data is
    // returned.
    if (read <= 0) {
      m_lastErr = read < 0 ? read : kNoBytes;
      ZipUtil::CloseMiniZlibCurrEntry(m_fileHandle);
      if (read < 0) return std::nullopt;
      break;
    }
    output.insert(output.end(), buffer.begin(), buffer.begin() + read);
    if (read < kReadBufferSize) {
      ZipUtil::CloseMiniZlibCurrEntry(m_fileHandle);
      break;
    }
  }
  if (output.empty()) return std::nullopt;
  return output;
}

XMiniZipFile::XMiniZipFile(const std::string& path) : m_zipFilePath(path) {
  m_zipFileHandle = ZipUtil::OpenMiniZlib(path);
  BuildEntryMap();
}

XMiniZipFile::XMiniZipFile(const std::string& name, std::span<const uint8_t> bytes) : m_zipFilePath(name) {
  m_zipFileHandle = ZipUtil::OpenMiniZlibFromMemory(name, bytes);
  BuildEntryMap();
}

std::string XMiniZipFile::NormalizeFilePath(const std::string& path) {
  static const std::string kPrefix = "assets/ab/";
  return path.starts_with(kPrefix) ? path.substr(kPrefix.size()) : path;
}

bool XMiniZipFile::IsSafeEntryName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  if (name.size() > 1 && name[1] == ':') return false;  // a drive letter
  size_t start = 0;
  // Both slash kinds split segments: "a/../b" is refused at its second one, while the empty
  // segment of "dir/" passes.
  while (start <= name.size()) {
    size_t end = name.find_first_of("/\\", start);
    if (end == std::string::npos) end = name.size();
    std::string_view segment(name.data() + start, end - start);
    if (segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return name.find('\0') == std::string::npos;
}

void XMiniZipFile::BuildEntryMap() {
  if (m_zipFileHandle < 1) return;
  m_entryCount = ZipUtil::GetMiniZlibEntryNum(m_zipFileHandle);
  for (int32_t id = 0; id < m_entryCount; ++id) {
    auto name = ZipUtil::GetMiniZlibEntryName(m_zipFileHandle, id);
    if (!name) continue;
    std::string normalised = NormalizeFilePath(*name);
    // Names from the archive become paths when it is unpacked: absolute names and ".." never do.
    if (normalised.empty() || !IsSafeEntryName(normalised)) continue;
    // The first of two equal names wins: with "assets/ab/x" as entry 0 and "x" as entry 1, "x"
    // finds entry 0. Skipped entries keep their ids and can still be reached by index.
    m_mapEntry.emplace(std::move(normalised), id);
  }
}

std::unique_ptr<XZipEntry> XMiniZipFile::FindFileEntry(const std::string& fileName) {
  auto found = m_mapEntry.find(fileName);
  if (found == m_mapEntry.end()) return nullptr;
  return std::make_unique<XMiniZipEntry>(m_zipFileHandle, found->second);
}

std::unique_ptr<XZipEntry> XMiniZipFile::GetFileEntryByIdx(int32_t idx) {
  if (idx < 0 || idx >= m_entryCount) return nullptr;
  return std::make_unique<XMiniZipEntry>(m_zipFileHandle, idx);
}

// Zeroing the handle lets the destructor call this again without effect. Entries handed out
// earlier then fail to open.
void XMiniZipFile::Dispose() {
  if (m_zipFileHandle >= 1) ZipUtil::CloseMiniZlib(m_zipFileHandle);
  m_zipFileHandle = 0;
}

std::optional<std::vector<uint8_t>> ZipVfsReader::Read(std::string&) {
  // Only a success is cached; after a failure the next call reads the entry again.
  if (!m_zipData && m_zipEntry) m_zipData = m_zipEntry->Read();
  return m_zipData;
}

int64_t ZipVfsReader::GetLen() {
  std::string unused;
  auto data = Read(unused);
  return data ? static_cast<int64_t>(data->size()) : 0;
}

// The path is copied into the archive before it is moved, because `m_zipFile` is declared ahead of
// `m_zipFilePath`.
ZipVfsDriver::ZipVfsDriver(std::string zipFilePath)
    : m_zipFile(std::make_unique<XMiniZipFile>(zipFilePath)), m_zipFilePath(std::move(zipFilePath)) {}

std::unique_ptr<ZavGame::IVfsFileReader> ZipVfsDriver::OpenReader(const std::string& fileName, std::string&) {
  auto entry = m_zipFile->FindFileEntry(fileName);
  if (!entry) return nullptr;
  return std::make_unique<ZipVfsReader>(std::move(entry));
}

bool ZipVfsDriver::IsFileExist(const std::string& fileName, std::string&) { return m_zipFile->IsFileExist(fileName); }

std::optional<std::string> ZipVfsDriver::GetWWWPath(const std::string& fileName, std::string& hash128) {
  hash128 = "00000000000000000000000000000000";
  // Puts back the folder that `NormalizeFilePath` strips, so "x" points at "assets/ab/x" inside
  // the archive.
  return "jar:file://" + m_zipFilePath + "!/assets/ab/" + fileName;
}
