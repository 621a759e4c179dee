#include "devserver/store/DataFolderLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

namespace devserver {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string ContentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool IsPlainFile(const fs::path& path) { return fs::is_regular_file(fs::symlink_status(path)); }

// How a start over a folder went, in a process of its own, so that one blocked on what stands at the lock file's name
// is seen and ended rather than blocking the test.
struct Start {
  bool blocked = false;
  bool refused = false;
  std::string message;
};

// The bound only tells a start that waits on something from one that looks and answers at once.
constexpr auto kBlocked = 10s;

std::string ReadAll(int fd) {
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  return text;
}

Start StartApart(const fs::path& folder) {
  int answer[2];
  if (::pipe(answer) != 0) return {.message = "no pipe"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(answer[0]);
    try {
      DataFolderLock lock(folder);
      ::_exit(0);
    } catch (const std::exception& e) {
      const std::string message = e.what();
      const bool told = ::write(answer[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
      ::_exit(told ? 1 : 2);
    }
  }
  ::close(answer[1]);
  Start start;
  pollfd ended{answer[0], POLLIN, 0};
  if (::poll(&ended, 1, static_cast<int>(std::chrono::milliseconds(kBlocked).count())) == 0) {
    start.blocked = true;
    ::kill(child, SIGKILL);
  }
  start.message = ReadAll(answer[0]);
  ::close(answer[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  start.refused = WIFEXITED(status) && WEXITSTATUS(status) == 1;
  return start;
}

class DataFolderLockTest : public ::testing::Test {
 protected:
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(base_, ignored);
  }

  // Another player's file beside the folder, which a planted link or hard link leads to.
  void PlantOther() { std::ofstream(other_) << kOtherText; }

  static constexpr const char* kOtherText = "another player's notes\n";
  fs::path base_ = fs::temp_directory_path() / ("lumo-folder-lock-" + std::to_string(::getpid()));
  fs::path folder_ = base_ / "data";
  fs::path file_ = folder_ / DataFolderLock::kFileName;
  fs::path other_ = base_ / "notes.txt";
};

// What is planted at a name of the folder: each a thing that no server writes. A hard link is read as a plain file.
struct Plant {
  std::string what;
  std::function<void(const fs::path& at, const fs::path& other)> make;
  bool readable = false;
};

std::vector<Plant> Plants() {
  return {
      {"a symbolic link", [](const fs::path& at, const fs::path& other) { fs::create_symlink(other, at); }},
      {"a FIFO", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
      {"a folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
      {"a hard link", [](const fs::path& at, const fs::path& other) { fs::create_hard_link(other, at); }, true},
      // Where devices can be made: the one that reads as nothing.
      {"a device", [](const fs::path& at, const fs::path&) { ::mknod(at.c_str(), S_IFCHR | 0666, ::makedev(1, 3)); }},
  };
}

// Puts what was planted beside a running server's lock file in its place, which that server may be writing again
// meanwhile: a folder takes only a name that nothing stands at.
void MoveOver(const fs::path& planted, const fs::path& file) {
  while (::rename(planted.c_str(), file.c_str()) != 0) fs::remove(file);
}

// A running server puts its removed lock file back as a file of its own making, written whole under a name of its
// own and moved to the lock file's: never through a link planted where it writes, into another's file, or as what was
// planted. What was planted beside it stays as it stood.
TEST_F(DataFolderLockTest, ThePutBackWritesOnlyAFileOfItsOwn) {
  DataFolderLock lock(folder_);
  lock.Announce("http://127.0.0.1:1");
  const std::string text = ContentOf(file_);
  const fs::path next = fs::path(file_) += ".new";
  for (const Plant& plant : Plants()) {
    SCOPED_TRACE("the lock file removed and " + plant.what + " planted as " + next.filename().string());
    PlantOther();
    plant.make(next, other_);
    if (!fs::exists(fs::symlink_status(next))) continue;  // no device made here
    fs::remove(file_);
    // The server's own look, once a second, may put it back first.
    lock.Keep();
    EXPECT_TRUE(IsPlainFile(file_));
    EXPECT_EQ(ContentOf(file_), text);
    EXPECT_EQ(ContentOf(other_), kOtherText);
    EXPECT_TRUE(fs::exists(fs::symlink_status(next)));
    EXPECT_FALSE(lock.Keep()) << "the file put back is not taken for the server's own";
    fs::remove(next);
  }
}

// Whatever stands at the lock file's name in place of the server's file is replaced, never followed, a link to that
// file moved away too; a folder there stays as it is and is logged, and the folder is the server's all the same.
TEST_F(DataFolderLockTest, ThePutBackReplacesWhatStandsAtTheNameAndLeavesAFolder) {
  std::mutex logged;
  std::vector<std::string> log;
  DataFolderLock lock(folder_, [&](const std::string& line) {
    std::lock_guard hold(logged);
    log.push_back(line);
  });
  lock.Announce("http://127.0.0.1:1");
  const std::string text = ContentOf(file_);
  const fs::path planted = base_ / "planted";
  for (const Plant& plant : Plants()) {
    SCOPED_TRACE(plant.what + " at the lock file's name");
    PlantOther();
    plant.make(planted, other_);
    if (!fs::exists(fs::symlink_status(planted))) continue;  // no device made here
    MoveOver(planted, file_);
    lock.Keep();
    EXPECT_EQ(ContentOf(other_), kOtherText);
    if (plant.what == "a folder") {
      EXPECT_TRUE(fs::is_directory(fs::symlink_status(file_)));
      {
        std::lock_guard hold(logged);
        ASSERT_FALSE(log.empty());
        EXPECT_NE(log.back().find("cannot write " + file_.string() + " again"), std::string::npos) << log.back();
      }
      const Start second = StartApart(folder_);
      EXPECT_TRUE(second.refused) << second.message;
      fs::remove(file_);
      lock.Keep();
    }
    EXPECT_TRUE(IsPlainFile(file_));
    EXPECT_EQ(ContentOf(file_), text);
  }
  // A link to the server's own file, moved away, is no file of its at the name either.
  fs::rename(file_, base_ / "moved.lock");
  fs::create_symlink(base_ / "moved.lock", planted);
  MoveOver(planted, file_);
  lock.Keep();
  EXPECT_TRUE(IsPlainFile(file_));
  EXPECT_EQ(ContentOf(file_), text);
}

// A start meets what stands at the lock file's name in place of a server's file with a refusal at once, which names
// it, whether a server holds the folder or none does; it writes nothing through it and leaves it as it stands.
TEST_F(DataFolderLockTest, AStartMeetsAnOddLockFileWithARefusalAtOnce) {
  for (const bool held : {true, false}) {
    for (const Plant& plant : Plants()) {
      SCOPED_TRACE(plant.what + " as the lock file of a folder " + (held ? "held" : "that no server holds"));
      fs::create_directories(folder_);
      PlantOther();
      plant.make(file_, other_);
      if (!fs::exists(fs::symlink_status(file_))) continue;  // no device made here
      // A server's hold on its folder, as a running one has it, without one that writes its file again.
      const int holder = held ? ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
      if (held) {
        ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
      }
      const Start start = StartApart(folder_);
      if (held) ::close(holder);
      EXPECT_FALSE(start.blocked) << "still blocked after " << kBlocked.count() << " s";
      EXPECT_TRUE(start.refused) << start.message;
      EXPECT_NE(start.message.find(folder_.string()), std::string::npos) << start.message;
      const std::string named = held && plant.readable ? " was removed or replaced" : " is " + plant.what;
      EXPECT_NE(start.message.find(file_.string() + named), std::string::npos) << start.message;
      EXPECT_EQ(ContentOf(other_), kOtherText);
      EXPECT_TRUE(fs::exists(fs::symlink_status(file_)));
      fs::remove_all(folder_);
    }
  }
}

}  // namespace
}  // namespace devserver
