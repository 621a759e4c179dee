#include "devserver/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace devserver {

namespace {

std::string PidLine() { return "pid " + std::to_string(::getpid()) + "\n"; }

// What the holder wrote: its web address, or how far it is when it has not written one yet.
std::string Holder(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string name, value, pid, web;
  while (in >> name >> value) {
    if (name == "pid") pid = value;
    if (name == "web") web = value;
  }
  if (!web.empty()) return "the server at " + web + (pid.empty() ? "" : " (process " + pid + ")");
  if (!pid.empty()) return "a server still starting (process " + pid + ")";
  return "a server still starting";
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / kFileName;
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    throw std::runtime_error("cannot open " + file.string() + ": " + std::strerror(errno));
  }
  // A lock of the open file, not of the process: a second server in the same process is refused as well.
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error != EWOULDBLOCK) {
      throw std::runtime_error("cannot lock " + file.string() + ": " + std::strerror(error));
    }
    throw std::runtime_error("the data folder " + folder.string() + " is served by " + Holder(file) +
                             " already; play against that one, stop it first, or give this one another --data folder");
  }
  Write(PidLine());
}

DataFolderLock::~DataFolderLock() {
  if (fd_ < 0) return;
  // Nobody is to read an ended server's address; after a kill the next holder writes over it.
  if (::ftruncate(fd_, 0) != 0) {
    // left as it is: the next holder writes over it too
  }
  ::close(fd_);
}

void DataFolderLock::Announce(const std::string& webAddress) {
  if (fd_ >= 0) Write(PidLine() + "web " + webAddress + "\n");
}

// Each text begins with the one before it, so a reader never sees less than the last one whole.
void DataFolderLock::Write(const std::string& text) {
  if (::pwrite(fd_, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()) ||
      ::ftruncate(fd_, static_cast<off_t>(text.size())) != 0) {
    throw std::runtime_error(std::string("cannot write the data folder's lock file: ") + std::strerror(errno));
  }
}

}  // namespace devserver
