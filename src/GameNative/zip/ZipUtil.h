#pragma once

// The zip calls of the boot code: archives opened from a file or from memory, their entries counted, named and
// read one at a time. Every call answers with a signed number as the native zip library of the phone builds does;
// here the archives are read with our own reader over libarchive.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class ZipUtil {
 public:
  // An archive handle: 1 or more is open, less than 1 a failed open.
  static int32_t xzlib_open_zlib(const std::string& path);
  // The bytes are copied: the caller's buffer may go away.
  static int32_t xzlib_open_zlib_from_memory(const std::string& name, const uint8_t* buffer, int32_t length);
  static int32_t xzlib_close_zlib(int32_t handle);
  static int32_t xzlib_get_entry_num(int32_t handle);
  // 0 and the full name, zero-terminated, in `buffer`; another value on failure or when it does not fit.
  static int32_t xzlib_get_entry_name(int32_t handle, int32_t entryId, char* buffer, int32_t length);
  static int32_t xzlib_set_curr_entry(int32_t handle, int32_t entryId);
  // Decompressed bytes written (1 or more), 0 at the end of the entry, below 0 an error.
  static int32_t xzlib_read_curr_entry(int32_t handle, uint8_t* buffer, int32_t length);
  static int32_t xzlib_close_curr_entry(int32_t handle);

  static int32_t OpenMiniZlib(const std::string& path) { return xzlib_open_zlib(path); }
  static int32_t OpenMiniZlibFromMemory(const std::string& name, std::span<const uint8_t> bytes) {
    return xzlib_open_zlib_from_memory(name, bytes.data(), static_cast<int32_t>(bytes.size()));
  }
  static int32_t CloseMiniZlib(int32_t handle) { return xzlib_close_zlib(handle); }
  static int32_t GetMiniZlibEntryNum(int32_t handle) { return xzlib_get_entry_num(handle); }
  static int32_t SetMiniZlibCurrEntry(int32_t handle, int32_t entryId) { return xzlib_set_curr_entry(handle, entryId); }
  static int32_t ReadMiniZlibCurrEntry(int32_t handle, uint8_t* buffer, int32_t length) {
    return xzlib_read_curr_entry(handle, buffer, length);
  }
  static int32_t CloseMiniZlibCurrEntry(int32_t handle) { return xzlib_close_curr_entry(handle); }
  // The entry's name from a 256-byte buffer, or none.
  static std::optional<std::string> GetMiniZlibEntryName(int32_t zipHandle, int32_t entryId);

  // The unscramble step of downloaded logic modules. This build runs only the logic compiled into it, so the
  // step always refuses (-1).
  static int32_t ZavDexx(const std::string& fileName, std::span<uint8_t> buff, int32_t iBuffSize);
};

// Unpacks one file from a 7z archive: only the member named `expectedName` (its last path segment, since the
// archive's inner folders are not kept), written to `destDir` + `expectedName` through a temporary file, and
// refused when it would grow past `maxBytes`. Any other member is left packed. 1 is success; other values:
// -1 the archive cannot be read, -2 no such member, -3 too large, -4 the file cannot be written, -5 a bad name.
int32_t Decompress7zipFile(const std::string& archivePath, const std::string& destDir, const std::string& expectedName,
                           uint64_t maxBytes);
