#pragma once

// One server at a time serves a data folder: two over one folder would hand out the same account numbers, roles and
// orders to different players and overwrite each other's. A server holds a lock on the folder's `server.lock` for as
// long as it runs, which the system lets go of when the process ends, however it ends (a kill -9 too). The file
// names the holder's process and, once it listens, its web address:
//
//     pid 1234
//     web http://127.0.0.1:40123
//
// so that a second start over the folder is refused with them, and scripts find the server that serves the folder
// now (the process that holds the lock) and play against it or stop it.

#include <filesystem>
#include <string>

namespace devserver {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "server.lock";

  // Takes the folder's lock, making the folder when it is missing. Throws when another process holds it, naming the
  // folder and the running server's web address (or, when the server that the file names has ended, saying so). An
  // empty folder (a server in memory only) takes nothing.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Writes the server's web address into the file, once it listens there.
  void Announce(const std::string& webAddress);

 private:
  void Write(const std::string& text);

  int fd_ = -1;
};

}  // namespace devserver
