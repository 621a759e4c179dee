#pragma once

// One server at a time serves a data folder: two over one folder would hand out the same account numbers, roles and
// orders to different players and overwrite each other's. A server holds a lock on the folder itself for as long as
// it runs, which the system lets go of when the process ends, however it ends (a kill -9 too), and which no file
// removed, moved or written over in the folder touches. Beside it the server holds a lock on the folder's
// `server.lock`, whose text names the holder's process and, once it listens, its web address:
//
//     pid 1234
//     web http://127.0.0.1:40123
//
// so that a second start over the folder is refused with them, and scripts find the server that serves the folder
// now (the process that holds the folder's lock) and play against it or stop it. People remove a lock file they take
// for a stale one: the server looks at its file every second and writes it again, whole, when it is gone, another
// file has taken its place or its text is not the server's; only ever as a file of its own making, never through a
// link or into a file that it did not make. A lock file that is no plain file (a link, a FIFO, a folder, a device)
// is refused at a start, at once, never waited on.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "devserver/net/Log.h"

namespace devserver {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = "server.lock";
  static constexpr std::chrono::seconds kLookEvery{1};

  // Takes the folder's lock, making the folder when it is missing. Throws when another process holds it, naming the
  // folder and the running server's web address (or, when the server that the file names has ended, or the file is
  // not the holder's, saying so). An empty folder (a server in memory only) takes nothing. `log` hears of a lock
  // file written again.
  explicit DataFolderLock(const std::filesystem::path& folder, LogSink log = {});
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Writes the server's web address into the file, once it listens there.
  void Announce(const std::string& webAddress);

  // Writes the lock file again when it is not the one this server holds with its text; answers whether it had to.
  // The server does so every `kLookEvery`.
  bool Keep();

 private:
  void Release();
  void Write(const std::string& text);
  bool KeepHeld();
  void PutBack();
  void Watch();

  std::filesystem::path file_;
  LogSink log_;
  int folderFd_ = -1;
  int fd_ = -1;
  std::mutex mutex_;  // guards everything below, and the file
  std::string text_;
  bool failing_ = false;  // a lock file that could not be written again is logged once
  bool stopping_ = false;
  std::condition_variable stop_;
  std::thread watcher_;
};

}  // namespace devserver
