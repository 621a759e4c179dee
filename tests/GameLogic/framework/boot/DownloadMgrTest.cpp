// The background download queue with recording units that report when the test says.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "Engine/net/Poll.h"
#include "GameLogic/framework/boot/DownloadMgr.h"
#include "devserver/net/HttpServer.h"

namespace LumoGame {
namespace {

// Stands in for a real transfer and does no work of its own. A download stays running until the
// test calls Finish, so every outcome and its moment are chosen by the test.
struct RecordingUnit : IDownloadUnit {
  void StartDownload(const DownloadInfo& info, Report callback) override {
    current = info;
    current.m_status = DownloadStatus::STATUS_RUNNING;
    // The callback is kept instead of called. Finish needs it later, so a unit must have been
    // started before it can finish.
    report = std::move(callback);
    started.push_back(info.localFilePath);
  }
  // Stopping sends no report here. Whatever a test sees after the manager stops comes from reports
  // that were already made through Finish.
  void StopDownload() override {}
  DownloadInfo GetInfo() override { return current; }
  // Ends the current download as the unit's thread would.
  void Finish(DownloadStatus status, int32_t received = 0) {
    current.m_status = status;
    current.downloadedSize = received;
    // The report gets a copy of the state, taken before the thread starts. The join means the
    // callback has fully returned when Finish does, so the test can check the manager at once
    // without racing it.
    DownloadInfo info = current;
    std::thread([this, info] { report(info); }).join();
  }
  DownloadInfo current;
  Report report;
  std::vector<std::string> started;
};

class DownloadMgrTest : public ::testing::Test {
 protected:
  // Two units work at once and a failed item gets two retries. The first callback records each
  // final outcome as path and success.
  DownloadMgrTest()
      : mgr(
            2, 2, [this](const std::string& path, bool ok) { done.emplace_back(path, ok); },
            [this] {
              auto unit = std::make_unique<RecordingUnit>();
              // The manager takes ownership of the unit. This raw pointer only lets the test drive
              // it and is good for as long as the manager keeps the unit.
              units.push_back(unit.get());
              return unit;
            }) {}

  void Add(const std::string& path, int priority) {
    mgr.AddDownload("http://127.0.0.1/" + path, path, 10, priority, {});
  }

  std::vector<RecordingUnit*> units;
  std::vector<std::pair<std::string, bool>> done;
  // Declared last on purpose: both callbacks write into the vectors above, so the manager must be
  // built after them and destroyed before them.
  DownloadMgr mgr;
};

TEST_F(DownloadMgrTest, FillsUnitsByPriorityAndRefusesDuplicates) {
  Add("c", 3);
  Add("a", 1);
  Add("b", 2);
  // The same path again, with a smaller priority number. The waiting list below still holds "a"
  // just once.
  Add("a", 0);
  // Lower numbers come first: added as 3, 1, 2, the items end up as a, b, c.
  mgr.SortByPriority();
  EXPECT_EQ(mgr.WaitingPaths(), (std::vector<std::string>{"a", "b", "c"}));
  mgr.StartDownload();
  EXPECT_EQ(units[0]->started, std::vector<std::string>{"a"});
  EXPECT_EQ(units[1]->started, std::vector<std::string>{"b"});
  units[0]->Finish(DownloadStatus::STATUS_SUCCESSFUL, 10);
  // The update delivers the finished item to the callback and also gives the freed unit the next
  // waiting one, "c".
  mgr.Update();
  EXPECT_EQ(done, (std::vector<std::pair<std::string, bool>>{{"a", true}}));
  EXPECT_EQ(units[0]->started, (std::vector<std::string>{"a", "c"}));
}

// A failure's retry waits half a second on the wall clock: the test reads the time it took from before the failure
// was reported, which a stall of the machine can only lengthen.
TEST_F(DownloadMgrTest, AFailureRetriesFromTheHeadAfterHalfASecondAndGivesUpAfterTheRetries) {
  using Clock = std::chrono::steady_clock;
  Add("a", 1);
  Add("b", 2);
  mgr.StartDownload();
  // With "b" out of the way, "a" is the sole item left, so the waiting list can be compared
  // exactly after each failure.
  units[1]->Finish(DownloadStatus::STATUS_SUCCESSFUL);
  mgr.Update();
  // Fails the unit's download, then updates until `done`, however long a loaded machine takes; answers the seconds
  // it took.
  std::vector<std::string> waitingAtFailure;
  // Inside this lambda `done` is the condition passed in, not the fixture's vector of outcomes.
  // The loop watches unit 0, so the test counts on retries going to that unit again.
  auto failAndAwait = [&](const std::function<bool()>& done) {
    const Clock::time_point failed = Clock::now();
    units[0]->Finish(DownloadStatus::STATUS_FAILED);
    // Read before any update, because an update may already hand the item out again.
    waitingAtFailure = mgr.WaitingPaths();
    while (!done()) {
      mgr.Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::chrono::duration<double>(Clock::now() - failed).count();
  };
  // The first start was try one, so the two allowed retries bring the unit's count to 2 and then
  // 3.
  for (size_t tries = 2; tries <= 3; ++tries) {
    const double took = failAndAwait([&] { return units[0]->started.size() == tries; });
    ASSERT_EQ(units[0]->started.size(), tries);
    EXPECT_GE(took, 0.5) << "retried too early";
    EXPECT_EQ(waitingAtFailure, std::vector<std::string>{"a"}) << "back at the head of the list";
    EXPECT_TRUE(mgr.WaitingPaths().empty());
  }
  // The third failure uses up the retries. The outcome of "b" may already be recorded, so the
  // condition looks at the last entry instead of at the size.
  const double took = failAndAwait([&] { return !done.empty() && done.back().first == "a"; });
  EXPECT_GE(took, 0.5);
  EXPECT_TRUE(waitingAtFailure.empty()) << "given up";
  EXPECT_EQ(done.back(), (std::pair<std::string, bool>{"a", false}));
  EXPECT_EQ(units[0]->started.size(), 3u) << "no try after the last retry";
}

TEST_F(DownloadMgrTest, AStoppedItemWaitsAtTheHeadAndCountsItsBytes) {
  Add("a", 1);
  mgr.StartDownload();
  units[0]->Finish(DownloadStatus::STATUS_STOPPED, 7);
  // The 7 bytes count as soon as the stop is reported, before any update has run.
  EXPECT_EQ(mgr.GetDownloadingSize(), 7);
  mgr.Update();
  EXPECT_EQ(mgr.WaitingPaths(), std::vector<std::string>{"a"});
  EXPECT_EQ(units[0]->started.size(), 1u);
  // The update above left the stopped item waiting, with one start on record. It takes an explicit
  // StartDownload to begin it again.
  mgr.StartDownload();
  EXPECT_EQ(units[0]->started.size(), 2u);
}

TEST_F(DownloadMgrTest, DrainingRunsAtMostFiftyCommands) {
  for (int i = 0; i < 60; ++i) Add("f" + std::to_string(i), i);
  mgr.StartDownload();
  mgr.isPause = true;  // reports pile up
  for (int i = 0; i < 60; ++i) {
    // Unit 0 was given just one of these items. Rewriting the path makes every report name a
    // different file, so 60 separate results are queued.
    units[0]->current.localFilePath = "f" + std::to_string(i);
    units[0]->Finish(DownloadStatus::STATUS_SUCCESSFUL);
  }
  // Stopping drains the queue in spite of the pause, but with a limit: 50 of the 60 results reach
  // the callback.
  mgr.StopDownload();
  EXPECT_EQ(done.size(), 50u);
}

namespace fs = std::filesystem;

// Binary mode and stream buffer iterators keep each byte, whitespace included. A file that can't
// be opened reads as an empty string.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The queue's own HTTP units against a loopback server.
class HttpDownloaderTest : public ::testing::Test {
 protected:
  HttpDownloaderTest() : server(Routes(), 0, [](const std::string&) {}) {
    // The process id keeps test processes running side by side out of each other's folder.
    // Leftovers under the same name are removed first.
    folder = fs::temp_directory_path() / ("lumo-download-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    server.Start();
  }
  ~HttpDownloaderTest() override { fs::remove_all(folder); }

  static devserver::Router Routes() {
    devserver::Router router;
    // Every path below the prefix except "missing" gets a reply that names the path, so a test can
    // predict the exact body.
    router.Add("GET", "/files/", [](const devserver::Request& request) {
      if (request.path == "/files/missing") return devserver::Response::NotFound();
      return devserver::Response::Text(200, "body of " + request.path);
    });
    return router;
  }
  std::string Url(const std::string& name) const { return server.BaseUrl() + "/files/" + name; }
  std::string Local(const std::string& name) const { return (folder / name).string(); }
  // The units fetch on the HTTP client's thread, which a loaded machine slows: the reports are awaited however long
  // they take, and the test's own time limit ends a wait for one that never comes.
  void RunUntil(DownloadMgr& mgr, size_t reports) {
    // Counts all outcomes recorded since the test began, not just those that arrive during this
    // call.
    while (done.size() < reports) {
      engine::net::Poll();
      mgr.Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  devserver::HttpServer server;
  fs::path folder;
  std::vector<std::pair<std::string, bool>> done;
};

TEST_F(HttpDownloaderTest, WritesGoodFilesAndRetriesThenGivesUpOnBadOnes) {
  DownloadMgr mgr(2, 1, [this](const std::string& path, bool ok) { done.emplace_back(path, ok); });
  std::vector<std::string> checked;
  auto checker = [&checked](const std::string& path) {
    checked.push_back(path);
    return true;
  };
  const std::string good = "body of /files/good\n";  // text replies end in a newline
  mgr.AddDownload(Url("good"), Local("good"), int(good.size()), 0, checker);
  mgr.AddDownload(Url("missing"), Local("missing"), 0, 1, checker);
  // The reply is 21 bytes long, far from the 1000 expected, so this transfer completes with the
  // wrong size.
  mgr.AddDownload(Url("short"), Local("short"), 1000, 2, checker);  // the server sends fewer bytes
  mgr.StartDownload();
  RunUntil(mgr, 3);
  // Two units run at once and failures are retried, so the order of completion isn't fixed.
  // Sorting by path makes the comparison stable.
  std::sort(done.begin(), done.end());
  EXPECT_EQ(done, (std::vector<std::pair<std::string, bool>>{
                      {Local("good"), true}, {Local("missing"), false}, {Local("short"), false}}));
  EXPECT_EQ(ReadAll(folder / "good"), good);
  // The checker ran once in total: neither the missing file nor the one of the wrong size got as
  // far as being checked.
  EXPECT_EQ(checked, std::vector<std::string>{Local("good")});
  EXPECT_FALSE(fs::exists(folder / "missing"));
  EXPECT_FALSE(fs::exists(folder / "short"));
  EXPECT_FALSE(fs::exists(folder / "short.part"));
}

TEST_F(HttpDownloaderTest, AFileThatFailsItsCheckIsRemovedAndAStopReportsStopped) {
  DownloadMgr mgr(1, 1, [this](const std::string& path, bool ok) { done.emplace_back(path, ok); });
  mgr.AddDownload(Url("bad"), Local("bad"), 0, 0, [](const std::string&) { return false; });
  mgr.StartDownload();
  RunUntil(mgr, 1);
  EXPECT_EQ(done, (std::vector<std::pair<std::string, bool>>{{Local("bad"), false}}));
  EXPECT_FALSE(fs::exists(folder / "bad"));

  // From here on a unit is used directly, without a manager to queue or retry.
  HttpDownloader unit;
  std::vector<DownloadInfo> reports;
  DownloadInfo info;
  info.urlPath = Url("late");
  info.localFilePath = Local("late");
  unit.StartDownload(info, [&reports](const DownloadInfo& report) { reports.push_back(report); });
  EXPECT_EQ(unit.GetInfo().status(), DownloadStatus::STATUS_RUNNING);
  unit.StopDownload();
  // No poll has run since the stop, so the stopped report must have been made inside StopDownload
  // itself.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].status(), DownloadStatus::STATUS_STOPPED);
  // Gives a late completion plenty of chances to come through before the count is checked again.
  for (int i = 0; i < 200; ++i) engine::net::Poll();
  EXPECT_EQ(reports.size(), 1u);  // the cancelled transfer never reports
  EXPECT_FALSE(fs::exists(folder / "late"));
}

}  // namespace
}  // namespace LumoGame
