#pragma once

// How the server writes what it keeps in its data folder, so that a write the disk refuses (a full disk above all)
// is told to whoever asked for it, and never taken for done. A file is written whole or not at all: aside, flushed
// to the disk, then renamed over the old one, and the aside file removed when any step fails. The account store's
// file is written through the same gate (`kStoreVfs`), so that a test can make every write of the server fail as a
// full disk does without a disk to fill.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

// Why the file could not be written whole (the system's reason, such as "No space left on device"), or nothing
// once it was. The file as it was stays as it was when the write fails.
std::optional<std::string> WriteWhole(const std::filesystem::path& file, std::string_view bytes);

// The name of the SQLite file system that the account store opens its file with: the system's own, whose writes
// fail as on a full disk while a `FullDiskForTests` lives.
extern const char* const kStoreVfs;
// Registers `kStoreVfs` once; it is the system's own file system but for that.
void UseStoreVfs();

// While one lives, every write of the server to its data folder fails as on a full disk: `WriteWhole` with ENOSPC's
// reason and the account store's file with SQLITE_FULL. Reads go on as before.
class FullDiskForTests {
 public:
  FullDiskForTests();
  ~FullDiskForTests();
  FullDiskForTests(const FullDiskForTests&) = delete;
  FullDiskForTests& operator=(const FullDiskForTests&) = delete;
};

}  // namespace devserver
