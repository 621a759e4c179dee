/*
 * Turns a refused disk write into an error that its caller sees, along two paths. `WriteWhole`
 * fills an aside file, syncs it and renames it into place, while `UseStoreVfs` registers an SQLite
 * file system whose files are thin wrappers that pass calls on to the system's own files. Both
 * paths ask one shared counter whether the disk counts as full, and `FullDiskForTests` raises and
 * lowers it. `UseStoreVfs` has to run before a database is opened under the name in `kStoreVfs`,
 * or SQLite does not know that name.
 */
#include "devserver/store/DiskWrites.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>

namespace devserver {

namespace {

namespace fs = std::filesystem;

// A count and not a flag, so that lifetimes may overlap: with two objects alive it is 2, and the
// disk stays full until the second one ends. Atomic, since a write on another thread may read it.
std::atomic<int> g_fullDisks{0};

bool DiskFull() { return g_fullDisks.load() > 0; }

std::string Reason(int error) { return std::generic_category().message(error); }

// Writes every byte to the open file and flushes it to the disk: some file systems tell of a full disk only then.
int WriteAndSync(int fd, std::string_view bytes) {
  if (DiskFull()) return ENOSPC;
  // A write may take fewer bytes than asked: of 10 bytes it may take 6, and the next turn goes on
  // with the other 4. Empty input skips the loop and is still synced.
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    // A signal came before anything was written, so the same bytes are tried again.
    if (written < 0 && errno == EINTR) continue;
    // A write that takes nothing and reports no error counts as a full disk; going on would loop
    // forever.
    if (written <= 0) return written < 0 ? errno : ENOSPC;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

// The account store's file system: the system's own, each file's writes refused while the disk is made full.
struct ShimFile {
  // Has to stay the first member: SQLite hands out a pointer to this base, and the shim functions
  // cast it back to the whole `ShimFile`.
  sqlite3_file base;
  sqlite3_file* real;  // the system's own file, right behind this one
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->real; }

int ShimClose(sqlite3_file* file) {
  sqlite3_file* real = Real(file);
  // A real file without methods was not opened, so there is nothing to close.
  return real->pMethods != nullptr ? real->pMethods->xClose(real) : SQLITE_OK;
}
int ShimRead(sqlite3_file* file, void* into, int amount, sqlite3_int64 at) {
  return Real(file)->pMethods->xRead(Real(file), into, amount, at);
}
int ShimWrite(sqlite3_file* file, const void* from, int amount, sqlite3_int64 at) {
  // Refused before the system's file is touched, so its bytes stay as they were.
  if (DiskFull()) return SQLITE_FULL;
  return Real(file)->pMethods->xWrite(Real(file), from, amount, at);
}
int ShimTruncate(sqlite3_file* file, sqlite3_int64 size) { return Real(file)->pMethods->xTruncate(Real(file), size); }
int ShimSync(sqlite3_file* file, int flags) { return Real(file)->pMethods->xSync(Real(file), flags); }
int ShimFileSize(sqlite3_file* file, sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); }
int ShimLock(sqlite3_file* file, int lock) { return Real(file)->pMethods->xLock(Real(file), lock); }
int ShimUnlock(sqlite3_file* file, int lock) { return Real(file)->pMethods->xUnlock(Real(file), lock); }
int ShimCheckReservedLock(sqlite3_file* file, int* out) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int ShimFileControl(sqlite3_file* file, int op, void* arg) {
  // Growing the file ahead of its writes is a write too.
  if (op == SQLITE_FCNTL_SIZE_HINT && DiskFull()) return SQLITE_FULL;
  return Real(file)->pMethods->xFileControl(Real(file), op, arg);
}
int ShimSectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int ShimDeviceCharacteristics(sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); }
int ShimShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** out) {
  return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, out);
}
int ShimShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShimShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
int ShimShmUnmap(sqlite3_file* file, int remove) { return Real(file)->pMethods->xShmUnmap(Real(file), remove); }
int ShimFetch(sqlite3_file* file, sqlite3_int64 at, int amount, void** out) {
  return Real(file)->pMethods->xFetch(Real(file), at, amount, out);
}
int ShimUnfetch(sqlite3_file* file, sqlite3_int64 at, void* page) {
  return Real(file)->pMethods->xUnfetch(Real(file), at, page);
}

// The order is that of SQLite's own record. Version 3 tells SQLite that the shared memory and the
// fetch entries are there to be called.
const sqlite3_io_methods kShimMethods = {3,
                                         ShimClose,
                                         ShimRead,
                                         ShimWrite,
                                         ShimTruncate,
                                         ShimSync,
                                         ShimFileSize,
                                         ShimLock,
                                         ShimUnlock,
                                         ShimCheckReservedLock,
                                         ShimFileControl,
                                         ShimSectorSize,
                                         ShimDeviceCharacteristics,
                                         ShimShmMap,
                                         ShimShmLock,
                                         ShimShmBarrier,
                                         ShimShmUnmap,
                                         ShimFetch,
                                         ShimUnfetch};

sqlite3_vfs* g_systemVfs = nullptr;
sqlite3_vfs g_storeVfs;

// SQLite allocates one block for each file. The shim takes its front and the system's file the
// bytes right behind, which is why `UseStoreVfs` enlarges `szOsFile`.
int ShimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* shim = reinterpret_cast<ShimFile*>(file);
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  shim->base.pMethods = nullptr;
  // The system's function gets its own record, not the shim's copy, as its first argument.
  const int result = g_systemVfs->xOpen(g_systemVfs, name, shim->real, flags, outFlags);
  // Follows the real file's methods and not the result: SQLite closes a file whose methods are set
  // even when its open failed, and the real file must get that close.
  if (shim->real->pMethods != nullptr) shim->base.pMethods = &kShimMethods;
  return result;
}

}  // namespace

const char* const kStoreVfs = "lumo-store";

void UseStoreVfs() {
  static std::once_flag once;
  std::call_once(once, [] {
    g_systemVfs = sqlite3_vfs_find(nullptr);
    // The system's own, with its name and its files' size changed and its files opened through the shim; the
    // other calls go to the system's own functions, which read nothing of the file system's record but its data.
    g_storeVfs = *g_systemVfs;
    g_storeVfs.iVersion = std::min(g_systemVfs->iVersion, 3);
    // Room for both files in one block: with a 16-byte `ShimFile` and a system file of 120 bytes,
    // SQLite allocates 136.
    g_storeVfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + g_systemVfs->szOsFile;
    g_storeVfs.pNext = nullptr;
    g_storeVfs.zName = kStoreVfs;
    g_storeVfs.xOpen = ShimOpen;
    // The 0 keeps the system's file system as the default, so only a database opened with this
    // name goes through the shim.
    sqlite3_vfs_register(&g_storeVfs, 0);
  });
}

// The aside file lies in the same folder as the target, so the rename stays within one file system
// and replaces the old file in one step. Any failure before that step leaves the old file alone.
std::optional<std::string> WriteWhole(const fs::path& file, std::string_view bytes) {
  fs::path aside = file;
  aside += ".tmp";
  const int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Reason(errno);
  int error = WriteAndSync(fd, bytes);
  // Closes whatever came before, and keeps the first error: a failed close counts only when the
  // write and the sync went well.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(aside.c_str(), file.c_str()) != 0) error = errno;
  if (error == 0) return std::nullopt;
  ::unlink(aside.c_str());
  // Uses the error kept earlier, since the unlink may have changed `errno`.
  return Reason(error);
}

FullDiskForTests::FullDiskForTests() { ++g_fullDisks; }

FullDiskForTests::~FullDiskForTests() { --g_fullDisks; }

}  // namespace devserver
