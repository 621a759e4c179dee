/*
 * Runs the key-value store against a real file in a temporary folder and checks what can be read
 * after a reopen, a killed writer process or damage to the file. Where reopening is the point, the
 * first store's scope ends before the next one opens the same path. A log subscription gathers
 * warnings, so a test can tell a quiet open from one that gave up the old data.
 */
#include "Engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include "Engine/platform/TempFolder.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "Engine/core/Log.h"

namespace engine::storage {
namespace {

class KeyValueStoreTest : public ::testing::Test, public lumo::Tracked {
 protected:
  void SetUp() override {
    folder_ = engine::testing::MakeTempFolder("lumo-kv");
    file_ = folder_ / "prefs.db";
    logId_ = Log::Subscribe(Log::Sink(this, [this](LogLevel level, std::string_view message) {
      if (level == LogLevel::Warning) {
        warnings_.emplace_back(message);
      }
    }));
  }
  void TearDown() override {
    Log::Unsubscribe(logId_);
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  std::filesystem::path file_;
  std::vector<std::string> warnings_;
  int logId_ = 0;
};

TEST_F(KeyValueStoreTest, KeepsStringsAndNumbersByKindAcrossReopening) {
  {
    KeyValueStore store(file_);
    // The literal has 23 characters, and the length 24 also takes its closing null. Without a
    // length the string would stop at the inner null and hold just "a".
    store.SetString("name", std::string("a\0b'; DROP TABLE kv; --", 24));
    // Below the 32-bit minimum of -2147483648, so a narrowed integer would not come back equal.
    store.SetInt("level", -5000000000LL);
    store.SetFloat("volume", 0.25);
    store.SetInt("gone", 1);
    store.Delete("gone");
    EXPECT_TRUE(store.Flush());
  }
  KeyValueStore store(file_);
  EXPECT_FALSE(store.StartedAfresh());
  EXPECT_EQ(store.GetString("name"), std::string("a\0b'; DROP TABLE kv; --", 24));
  EXPECT_EQ(store.GetInt("level"), -5000000000LL);
  EXPECT_DOUBLE_EQ(store.GetFloat("volume"), 0.25);
  EXPECT_TRUE(store.Has("level"));
  EXPECT_FALSE(store.Has("gone"));
  // Another kind, or no value, reads as the fallback.
  EXPECT_EQ(store.GetInt("name", 7), 7);
  EXPECT_EQ(store.GetString("level", "none"), "none");
  EXPECT_EQ(store.GetFloat("missing", 1.5), 1.5);
  store.DeleteAll();
  EXPECT_FALSE(store.Has("name"));
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(KeyValueStoreTest, ReplacingAValueChangesItsKind) {
  KeyValueStore store(file_);
  store.SetInt("k", 3);
  store.SetString("k", "three");
  EXPECT_EQ(store.GetString("k"), "three");
  EXPECT_EQ(store.GetInt("k", -1), -1);
}

// A child writes two keys that always agree and flushes after each pair; killing it at any moment must leave a
// file whose keys still agree. The child says when its first pair is on disk, so each kill lands mid-stream.
TEST_F(KeyValueStoreTest, SurvivesAKillInMidWrite) {
  for (int delayMs : {0, 20, 60, 150}) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(started[0]);
      KeyValueStore store(file_);
      // All four rounds use one file, so a new child goes on from the counter the last one left.
      for (std::int64_t i = store.GetInt("counter") + 1;; ++i) {
        store.SetInt("counter", i);
        store.SetString("copy", std::string(1000, 'x') + std::to_string(i));
        store.Flush();
        // One byte is sent, after the first flush; the -1 then keeps later turns of the loop from
        // writing to a closed descriptor.
        if (started[1] >= 0 && write(started[1], "1", 1) == 1) {
          close(started[1]);
          started[1] = -1;
        }
      }
    }
    // With the parent's copy of the write end closed, a child that dies early makes the read
    // return 0 instead of blocking forever.
    close(started[1]);
    char signal = 0;
    ASSERT_EQ(read(started[0], &signal, 1), 1);
    close(started[0]);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    KeyValueStore store(file_);
    EXPECT_FALSE(store.StartedAfresh());
    std::int64_t counter = store.GetInt("counter");
    EXPECT_GT(counter, 0);
    // If the counter reads 41, the copy must be 1000 times x and then 41; a 40 there would mean
    // that half a pair was kept.
    EXPECT_EQ(store.GetString("copy"), std::string(1000, 'x') + std::to_string(counter)) << delayMs;
  }
}

TEST_F(KeyValueStoreTest, ACorruptFileStartsAfreshWithAWarning) {
  struct Case {
    const char* name;
    void (*damage)(const std::filesystem::path& file);
  };
  const Case cases[] = {
      {"not a database", [](const std::filesystem::path& file) { std::ofstream(file) << std::string(8192, '?'); }},
      {"damaged pages",
       [](const std::filesystem::path& file) {
         std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
         // Overwrites bytes 4196 to 8291 in place and leaves the start of the file as it was,
         // unlike the first case, which replaces the whole file.
         out.seekp(4096 + 100);
         out << std::string(4096, '\x7f');
       }},
  };
  for (const Case& c : cases) {
    {
      KeyValueStore store(file_);
      for (int i = 0; i < 300; ++i) {
        store.SetString("key" + std::to_string(i), std::string(100, 'v'));
      }
    }
    // A write-ahead log left beside the file could supply good copies of the pages about to be
    // damaged.
    std::filesystem::remove(file_.string() + "-wal");
    c.damage(file_);
    // Warnings gather across cases, so without this the second case would count two.
    warnings_.clear();

    KeyValueStore store(file_);
    EXPECT_TRUE(store.StartedAfresh()) << c.name;
    ASSERT_EQ(warnings_.size(), 1u) << c.name;
    EXPECT_NE(warnings_[0].find("starts afresh"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(file_.string() + ".corrupt"));
    EXPECT_FALSE(store.Has("key1"));
    store.SetInt("fresh", 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.GetInt("fresh"), 1);
  }
}

}  // namespace
}  // namespace engine::storage
