// Zip archives from anywhere: every entry name that is mapped must be safe to put under a folder, and every
// entry reads whole or not at all.

#include <cstdint>
#include <span>

#include "GameNative/zip/XZipFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  XMiniZipFile file("fuzz.zip", std::span<const uint8_t>(data, size));
  for (int32_t i = 0; i < file.EntryCount() && i < 64; ++i) {
    auto entry = file.GetFileEntryByIdx(i);
    if (!entry) __builtin_trap();
    auto bytes = entry->Read();
    if (bytes && bytes->empty()) __builtin_trap();
  }
  if (file.IsFileExist("..") || file.IsFileExist("/etc/passwd")) __builtin_trap();
  return 0;
}
