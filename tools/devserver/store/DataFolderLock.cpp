#include "devserver/store/DataFolderLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace devserver {

namespace {

std::string PidLine() { return "pid " + std::to_string(::getpid()) + "\n"; }

// Whether the process runs; one that this user may not signal runs too.
bool Runs(const std::string& pid) {
  char* end = nullptr;
  const long number = std::strtol(pid.c_str(), &end, 10);
  if (pid.empty() || *end != '\0' || number <= 0) return false;
  return ::kill(static_cast<pid_t>(number), 0) == 0 || errno == EPERM;
}

// Why the folder is refused, from what the holder wrote in its lock file: its web address, or how far it is when it
// has not written one yet. A file that names a server that has ended (one killed outright) while another process
// holds its lock sends nobody to that server's address.
std::string Refusal(const std::filesystem::path& folder, const std::filesystem::path& file, const std::string& text) {
  std::istringstream in(text);
  std::string name, value, pid, web;
  while (in >> name >> value) {
    if (name == "pid") pid = value;
    if (name == "web") web = value;
  }
  if (!pid.empty() && !Runs(pid)) {
    return "the data folder " + folder.string() + " is held by a process that is not the server which " +
           file.string() + " names (process " + pid + (web.empty() ? "" : " at " + web) +
           ", which has ended); end the process that holds the file's lock, or give this one another --data folder";
  }
  std::string holder = "a server still starting";
  if (!web.empty()) {
    holder = "the server at " + web + (pid.empty() ? "" : " (process " + pid + ")");
  } else if (!pid.empty()) {
    holder += " (process " + pid + ")";
  }
  return "the data folder " + folder.string() + " is served by " + holder +
         " already; play against that one, stop it first, or give this one another --data folder";
}

// What stands at a lock file's name instead of a plain file of its own, as a refusal names it.
std::string OddKind(const struct stat& info) {
  if (S_ISLNK(info.st_mode)) return "a symbolic link";
  if (S_ISFIFO(info.st_mode)) return "a FIFO";
  if (S_ISDIR(info.st_mode)) return "a folder";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
  if (S_ISSOCK(info.st_mode)) return "a socket";
  if (!S_ISREG(info.st_mode)) return "no plain file";
  return "a hard link to another file";
}

// A file to write is one of this one name: a hard link would carry the writes into another's file.
bool IsPlain(const struct stat& info, bool writing) {
  return S_ISREG(info.st_mode) && (!writing || info.st_nlink == 1);
}

// A lock file opened by its name, or why it was not: something stands there that no server writes (`odd` names it),
// or another failure, nothing there among them (`error`).
struct OpenedLockFile {
  int fd = -1;
  std::string odd;
  std::string error;
};

// Opens the lock file only as a plain file: never through a link, never waiting on a FIFO or a device, never into a
// folder. What stands at the name is looked at once it is open, so that no other file takes its place in between.
OpenedLockFile OpenLockFile(const std::filesystem::path& file, int flags) {
  const bool writing = (flags & O_ACCMODE) != O_RDONLY;
  OpenedLockFile opened;
  opened.fd = ::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  struct stat info{};
  if (opened.fd < 0) {
    const int error = errno;
    if (::lstat(file.c_str(), &info) == 0 && !IsPlain(info, writing)) {
      opened.odd = OddKind(info);
    } else {
      opened.error = std::strerror(error);
    }
    return opened;
  }
  if (::fstat(opened.fd, &info) != 0 || !IsPlain(info, writing)) {
    opened.odd = OddKind(info);
    ::close(opened.fd);
    opened.fd = -1;
  }
  return opened;
}

// The part of a refusal that says what stands at the lock file's name.
std::string OddFile(const std::filesystem::path& file, const std::string& kind) {
  return "lock file " + file.string() + " is " + kind + ", which no server writes";
}

// Locks the open file, or the folder, for this open description alone: a second server in the same process is
// refused as well. False when another holds it.
bool TakeLock(int fd, const std::filesystem::path& what) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
  if (errno == EWOULDBLOCK) return false;
  throw std::runtime_error("cannot lock " + what.string() + ": " + std::strerror(errno));
}

std::string Text(int fd) {
  std::string text(256, '\0');
  const ssize_t n = ::pread(fd, text.data(), text.size(), 0);
  text.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return text;
}

// The refusal of a folder that another process holds: its lock file names the holder, unless it is not the file the
// holder locked (removed, or another moved over it), which the holder writes again within a second. An odd file in
// its place is looked at without waiting on it.
std::string HeldRefusal(const std::filesystem::path& folder, const std::filesystem::path& file) {
  const std::string served = "the data folder " + folder.string() + " is served by a server already, whose ";
  const std::string advice = "; play against that one, stop it first, or give this one another --data folder";
  const OpenedLockFile opened = OpenLockFile(file, O_RDONLY);
  if (!opened.odd.empty()) {
    return served + OddFile(file, opened.odd) + " (the server puts its own in its place within a second, " +
           "unless a folder stands there)" + advice;
  }
  if (opened.fd >= 0) {
    const bool locked = ::flock(opened.fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    const std::string text = Text(opened.fd);
    ::close(opened.fd);
    if (locked) return Refusal(folder, file, text);
  }
  return served + "lock file " + file.string() +
         " was removed or replaced (the server writes it again, with its address, within a second)" + advice;
}

int LockFolder(const std::filesystem::path& folder, const std::filesystem::path& file) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot open the data folder " + folder.string() + ": " + std::strerror(errno));
  try {
    if (TakeLock(fd, folder)) return fd;
  } catch (...) {
    ::close(fd);
    throw;
  }
  ::close(fd);
  throw std::runtime_error(HeldRefusal(folder, file));
}

// Whether the name is the open file itself: not removed, nor another file moved over it, nor a link to it.
bool IsTheFileAt(int fd, const std::filesystem::path& file) {
  struct stat held{};
  struct stat named{};
  return ::fstat(fd, &held) == 0 && ::lstat(file.c_str(), &named) == 0 && S_ISREG(named.st_mode) &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// The lock file of a folder that this server holds now: the one a server before it left, or a new one. Something else
// at its name is left as it stands, and the start refused.
int OpenOwnLockFile(const std::filesystem::path& folder, const std::filesystem::path& file) {
  const OpenedLockFile opened = OpenLockFile(file, O_RDWR | O_CREAT);
  if (!opened.odd.empty()) {
    throw std::runtime_error("the data folder " + folder.string() + " cannot be served: its " +
                             OddFile(file, opened.odd) + "; remove it, or give this one another --data folder");
  }
  if (opened.fd < 0) {
    throw std::runtime_error("cannot open " + file.string() + ": " + opened.error);
  }
  return opened.fd;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder, LogSink log)
    : file_(folder.empty() ? folder : folder / kFileName),
      log_(log ? std::move(log) : LogSink([](const std::string&) {})) {
  if (folder.empty()) return;
  std::filesystem::create_directories(folder);
  try {
    folderFd_ = LockFolder(folder, file_);
    fd_ = OpenOwnLockFile(folder, file_);
    // An older server holds the file's lock alone.
    if (!TakeLock(fd_, file_)) throw std::runtime_error(Refusal(folder, file_, Text(fd_)));
    // What a server killed outright left is gone before this one's text goes in: written over in place, a longer
    // process number of the old one's would show beside the new one's, and its web address as this one's.
    if (::ftruncate(fd_, 0) != 0) {
      throw std::runtime_error("cannot empty " + file_.string() + ": " + std::strerror(errno));
    }
    text_ = PidLine();
    Write(text_);
  } catch (...) {
    Release();
    throw;
  }
  watcher_ = std::thread([this] { Watch(); });
}

DataFolderLock::~DataFolderLock() {
  if (folderFd_ < 0) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  watcher_.join();
  // Nobody is to read an ended server's address; after a kill the next holder writes over it.
  if (IsTheFileAt(fd_, file_) && ::ftruncate(fd_, 0) != 0) {
    // left as it is: the next holder writes over it too
  }
  Release();
}

void DataFolderLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  if (folderFd_ >= 0) ::close(folderFd_);
  fd_ = folderFd_ = -1;
}

void DataFolderLock::Announce(const std::string& webAddress) {
  if (folderFd_ < 0) return;
  std::lock_guard lock(mutex_);
  text_ = PidLine() + "web " + webAddress + "\n";
  Write(text_);
}

// Each text begins with the one before it, so a reader never sees less than the last one whole.
void DataFolderLock::Write(const std::string& text) {
  if (::pwrite(fd_, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()) ||
      ::ftruncate(fd_, static_cast<off_t>(text.size())) != 0) {
    throw std::runtime_error(std::string("cannot write the data folder's lock file: ") + std::strerror(errno));
  }
}

bool DataFolderLock::Keep() {
  if (folderFd_ < 0) return false;
  std::lock_guard lock(mutex_);
  return KeepHeld();
}

bool DataFolderLock::KeepHeld() {
  const bool held = IsTheFileAt(fd_, file_);
  if (held && Text(fd_) == text_) {
    failing_ = false;
    return false;
  }
  try {
    if (held) {
      Write(text_);
    } else {
      PutBack();
    }
    log_("the data folder's lock file " + file_.string() + (held ? " was written over" : " was removed or replaced") +
         ": this server, which holds the folder, has written it again");
    failing_ = false;
  } catch (const std::runtime_error& e) {
    if (!failing_) log_(std::string(e.what()) + "; the folder stays this server's all the same");
    failing_ = true;
  }
  return true;
}

// A new file of a name of its own, which nothing else can stand at, locked and written whole before it takes the lock
// file's name, so that a reader never finds it empty, and nothing is written through a link or into another's file.
// Whatever stands at the name is replaced, never followed; a folder there stays, and the file is not put back.
void DataFolderLock::PutBack() {
  std::string next = file_.string() + ".XXXXXX";
  const int fd = ::mkostemp(next.data(), O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot write " + file_.string() + " again: " + std::strerror(errno));
  const bool written = ::fchmod(fd, 0644) == 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                       ::pwrite(fd, text_.data(), text_.size(), 0) == static_cast<ssize_t>(text_.size());
  if (!written || ::rename(next.c_str(), file_.c_str()) != 0) {
    const int error = errno;
    ::close(fd);
    ::unlink(next.c_str());
    throw std::runtime_error("cannot write " + file_.string() + " again: " + std::strerror(error));
  }
  ::close(fd_);
  fd_ = fd;
}

void DataFolderLock::Watch() {
  std::unique_lock lock(mutex_);
  while (!stop_.wait_for(lock, kLookEvery, [this] { return stopping_; })) KeepHeld();
}

}  // namespace devserver
