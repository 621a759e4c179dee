#include "devserver/DataFolderLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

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

// Why the folder is refused, from what the holder wrote: its web address, or how far it is when it has not written
// one yet. A file that names a server that has ended (one killed outright) while another process holds its lock
// sends nobody to that server's address.
std::string Refusal(const std::filesystem::path& folder, const std::filesystem::path& file) {
  std::ifstream in(file);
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
    throw std::runtime_error(Refusal(folder, file));
  }
  // What a server killed outright left is gone before this one's text goes in: written over in place, a longer
  // process number of the old one's would show beside the new one's, and its web address as this one's.
  if (::ftruncate(fd_, 0) != 0) {
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    throw std::runtime_error("cannot empty " + file.string() + ": " + std::strerror(error));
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
