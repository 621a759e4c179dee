/*
 * Keeps a process-wide table of open zip archives, addressed by integer handles, and unpacks
 * single members of 7z files, both through libarchive. Opening a zip walks its headers once to
 * record the names, and a name's position in that list is the entry id used by the later calls. To
 * read an entry, select it, read until 0 or an error, then close it; each archive has one current
 * entry at a time. The 7z part uses no handles: it scans forward to the wanted member and copies
 * it out.
 */
#include "GameNative/zip/ZipUtil.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "ZavGameLib/bundle/AssetBundleUtil.h"

namespace {

struct ArchiveCloser {
  void operator()(archive* a) const { archive_read_free(a); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveCloser>;

// One open archive: its source and its entry names, read once at open, and the entry open for reading.
struct ZipArchive {
  // For an archive in memory this is only the name it was given.
  std::string path;
  std::vector<uint8_t> memory;  // empty for an archive read from its file
  std::vector<std::string> names;
  // May read straight from `memory`, so it is declared last and thus destroyed first. Moving the
  // struct keeps the vector's buffer in place.
  ArchivePtr current;
};

std::map<int32_t, ZipArchive>& Archives() {
  static std::map<int32_t, ZipArchive> archives;
  return archives;
}
// Handles count up from 1 and are not reused, so a closed one finds nothing instead of another
// archive.
int32_t g_nextHandle = 1;

ArchivePtr OpenReader(const ZipArchive& zip) {
  ArchivePtr reader(archive_read_new());
  archive_read_support_format_zip(reader.get());
  int result = zip.memory.empty() && !zip.path.empty()
                   ? archive_read_open_filename(reader.get(), zip.path.c_str(), 1 << 16)
                   : archive_read_open_memory(reader.get(), zip.memory.data(), zip.memory.size());
  if (result != ARCHIVE_OK) return nullptr;
  return reader;
}

bool ReadNames(ZipArchive& zip) {
  ArchivePtr reader = OpenReader(zip);
  if (!reader) return false;
  archive_entry* entry = nullptr;
  int result = ARCHIVE_OK;
  while ((result = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
    const char* name = archive_entry_pathname_utf8(entry);
    if (!name) name = archive_entry_pathname(entry);
    // A nameless entry is stored as an empty string, because skipping it would shift the id of
    // every later entry.
    zip.names.emplace_back(name ? name : "");
  }
  // Any stop other than the end of the archive fails the whole open, and the handle is then 0.
  return result == ARCHIVE_EOF;
}

int32_t Register(ZipArchive zip) {
  if (!ReadNames(zip)) return 0;
  int32_t handle = g_nextHandle++;
  Archives().emplace(handle, std::move(zip));
  return handle;
}

ZipArchive* Find(int32_t handle) {
  auto found = Archives().find(handle);
  return found == Archives().end() ? nullptr : &found->second;
}

}  // namespace

int32_t ZipUtil::xzlib_open_zlib(const std::string& path) {
  if (path.empty() || !std::filesystem::is_regular_file(path)) return 0;
  ZipArchive zip;
  zip.path = path;
  return Register(std::move(zip));
}

int32_t ZipUtil::xzlib_open_zlib_from_memory(const std::string& name, const uint8_t* buffer, int32_t length) {
  if (!buffer || length <= 0) return 0;
  ZipArchive zip;
  zip.path = name;
  zip.memory.assign(buffer, buffer + length);
  return Register(std::move(zip));
}

int32_t ZipUtil::xzlib_close_zlib(int32_t handle) { return Archives().erase(handle) == 1 ? 0 : -1; }

int32_t ZipUtil::xzlib_get_entry_num(int32_t handle) {
  ZipArchive* zip = Find(handle);
  return zip ? static_cast<int32_t>(zip->names.size()) : -1;
}

int32_t ZipUtil::xzlib_get_entry_name(int32_t handle, int32_t entryId, char* buffer, int32_t length) {
  ZipArchive* zip = Find(handle);
  if (!zip || !buffer || entryId < 0 || entryId >= static_cast<int32_t>(zip->names.size())) return -1;
  const std::string& name = zip->names[entryId];
  // Leaves room for the terminating zero: with a 256-byte buffer a name of 255 bytes fits and one
  // of 256 gives -2.
  if (static_cast<int32_t>(name.size()) >= length) return -2;
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  return 0;
}

int32_t ZipUtil::xzlib_set_curr_entry(int32_t handle, int32_t entryId) {
  ZipArchive* zip = Find(handle);
  if (!zip || entryId < 0 || entryId >= static_cast<int32_t>(zip->names.size())) return -1;
  ArchivePtr reader = OpenReader(*zip);
  if (!reader) return -2;
  archive_entry* entry = nullptr;
  // The reader only moves forward, so each selection starts a new one and walks the headers: entry
  // 5 takes six header reads. The previous current entry is replaced only once this has succeeded.
  for (int32_t i = 0; i <= entryId; ++i) {
    if (archive_read_next_header(reader.get(), &entry) != ARCHIVE_OK) return -3;
  }
  zip->current = std::move(reader);
  return 0;
}

int32_t ZipUtil::xzlib_read_curr_entry(int32_t handle, uint8_t* buffer, int32_t length) {
  ZipArchive* zip = Find(handle);
  if (!zip || !zip->current || !buffer || length <= 0) return -1;
  la_ssize_t read = archive_read_data(zip->current.get(), buffer, static_cast<size_t>(length));
  return read < 0 ? -2 : static_cast<int32_t>(read);
}

int32_t ZipUtil::xzlib_close_curr_entry(int32_t handle) {
  ZipArchive* zip = Find(handle);
  if (!zip) return -1;
  zip->current.reset();
  return 0;
}

std::optional<std::string> ZipUtil::GetMiniZlibEntryName(int32_t zipHandle, int32_t entryId) {
  char buffer[256];
  if (xzlib_get_entry_name(zipHandle, entryId, buffer, sizeof buffer) != 0) return std::nullopt;
  return std::string(buffer);
}

int32_t ZipUtil::ZavDexx(const std::string&, std::span<uint8_t>, int32_t) { return -1; }

namespace {

ArchivePtr Open7z(const std::string& archivePath) {
  ArchivePtr reader(archive_read_new());
  archive_read_support_format_7zip(reader.get());
  archive_read_support_filter_all(reader.get());
  if (archive_read_open_filename(reader.get(), archivePath.c_str(), 1 << 16) != ARCHIVE_OK) return nullptr;
  return reader;
}

// "a/b/x.bin" gives "x.bin", and a path ending in a slash gives an empty name.
std::string LastSegment(const char* path) {
  std::string name = path ? path : "";
  size_t slash = name.find_last_of("/\\");
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Copies the open member into `out`, stopping with -3 once it grows past the cap.
int32_t CopyMember(archive* reader, std::ofstream& out, uint64_t maxBytes) {
  std::vector<char> buffer(1 << 16);
  uint64_t total = 0;
  for (;;) {
    la_ssize_t read = archive_read_data(reader, buffer.data(), buffer.size());
    if (read < 0) return -1;
    if (read == 0) return 1;
    total += static_cast<uint64_t>(read);
    // Checked before the write, so the file never exceeds the cap. With a cap of 100000, a full
    // first read of 65536 bytes is written; a second full one makes 131072 and returns -3. A
    // member of exactly the cap passes.
    if (total > maxBytes) return -3;
    out.write(buffer.data(), read);
    if (!out) return -4;
  }
}

// Writes beside the target and renames at the end, so a failed copy leaves an existing target as
// it was.
int32_t ExtractMember(archive* reader, const std::string& target, uint64_t maxBytes) {
  const std::string temp = target + ".part";
  int32_t result = 0;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return -4;
    result = CopyMember(reader, out, maxBytes);
    // Closing flushes buffered bytes, so a write error may show only here. It must come before the
    // rename.
    out.close();
    if (result == 1 && !out) result = -4;
  }
  std::error_code error;
  if (result == 1) std::filesystem::rename(temp, target, error);
  if (result != 1 || error) {
    std::filesystem::remove(temp, error);
    // `remove` has overwritten `error` by now, so a copy result of 1 is what tells that the rename
    // failed.
    return result == 1 ? -4 : result;
  }
  return 1;
}

}  // namespace

int32_t Decompress7zipFile(const std::string& archivePath, const std::string& destDir, const std::string& expectedName,
                           uint64_t maxBytes) {
  if (!ZavGame::AssetBundleUtil::IsPlainFileName(expectedName)) return -5;
  ArchivePtr reader = Open7z(archivePath);
  if (!reader) return -1;
  if (!ZavGame::AssetBundleUtil::CreateDir(destDir)) return -4;
  archive_entry* entry = nullptr;
  int header = ARCHIVE_OK;
  while ((header = archive_read_next_header(reader.get(), &entry)) == ARCHIVE_OK) {
    if (archive_entry_filetype(entry) != AE_IFREG) continue;
    if (LastSegment(archive_entry_pathname(entry)) != expectedName) continue;
    // The first match is taken, whatever its folder. `destDir` is joined as it stands and must
    // bring its own trailing separator: "out" and "a.bin" would give "outa.bin".
    return ExtractMember(reader.get(), destDir + expectedName, maxBytes);
  }
  return header == ARCHIVE_EOF ? -2 : -1;
}
