// The background download queue with recording units that report when the test says.

#include <gtest/gtest.h>

#include <thread>

#include "GameLogic/boot/DownloadMgr.h"

namespace LumoGame {
namespace {

// Starting a download only records it. The unit stays running until the test calls Finish, which
// lets a test choose the order in which downloads end.
struct RecordingUnit : IDownloadUnit {
  void StartDownload(const DownloadInfo& info, Report callback) override {
    current = info;
    current.m_status = DownloadStatus::STATUS_RUNNING;
    report = std::move(callback);
    started.push_back(info.localFilePath);
  }
  void StopDownload() override {}
  DownloadInfo GetInfo() override { return current; }
  // Ends the current download as the unit's thread would.
  void Finish(DownloadStatus status, int32_t received = 0) {
    current.m_status = status;
    current.downloadedSize = received;
    DownloadInfo info = current;
    // The report is called from another thread, but the join means it has returned before Finish
    // does, so the test can check the result at once. The thread gets its own copy of the info,
    // which stays the same even if the report starts something that changes current.
    std::thread([this, info] { report(info); }).join();
  }
  DownloadInfo current;
  Report report;
  std::vector<std::string> started;
};

class DownloadMgrTest : public ::testing::Test {
 protected:
  DownloadMgrTest()
      : mgr(
            2, 2, [this](const std::string& path, bool ok) { done.emplace_back(path, ok); },
            [this] {
              auto unit = std::make_unique<RecordingUnit>();
              // The manager owns the unit; the test keeps a plain pointer that is valid only as
              // long as the manager holds it.
              units.push_back(unit.get());
              return unit;
            }) {}

  void Add(const std::string& path, int priority) {
    mgr.AddDownload("http://127.0.0.1/" + path, path, 10, priority, {});
  }

  std::vector<RecordingUnit*> units;
  std::vector<std::pair<std::string, bool>> done;
  // Declared last, so the lists its callbacks write to are built before it and destroyed after it.
  DownloadMgr mgr;
};

TEST_F(DownloadMgrTest, FillsUnitsByPriorityAndRefusesDuplicates) {
  Add("c", 3);
  Add("a", 1);
  Add("b", 2);
  // The path is already queued, so this entry is refused although its priority is lower.
  Add("a", 0);
  mgr.SortByPriority();
  EXPECT_EQ(mgr.WaitingPaths(), (std::vector<std::string>{"a", "b", "c"}));
  mgr.StartDownload();
  EXPECT_EQ(units[0]->started, std::vector<std::string>{"a"});
  EXPECT_EQ(units[1]->started, std::vector<std::string>{"b"});
  units[0]->Finish(DownloadStatus::STATUS_SUCCESSFUL, 10);
  // Update handles the report of a and hands the freed first unit the waiting c.
  mgr.Update();
  EXPECT_EQ(done, (std::vector<std::pair<std::string, bool>>{{"a", true}}));
  EXPECT_EQ(units[0]->started, (std::vector<std::string>{"a", "c"}));
}

TEST_F(DownloadMgrTest, AFailureRetriesFromTheHeadAfterHalfASecondAndGivesUpAfterTheRetries) {
  Add("a", 1);
  Add("b", 2);
  mgr.StartDownload();
  units[1]->Finish(DownloadStatus::STATUS_SUCCESSFUL);
  mgr.Update();
  units[0]->Finish(DownloadStatus::STATUS_FAILED);
  // The failed item is back in the queue before any Update has run.
  EXPECT_EQ(mgr.WaitingPaths(), std::vector<std::string>{"a"});
  mgr.Update();  // too early
  EXPECT_EQ(units[0]->started.size(), 1u);
  // Slightly more than the half second a failed item has to wait.
  std::this_thread::sleep_for(std::chrono::milliseconds(520));
  mgr.Update();
  EXPECT_EQ(units[0]->started.size(), 2u);
  // With the failure above, these two make three: the first attempt and two retries. The last
  // Update then gives up and reports a as failed.
  for (int attempt = 0; attempt < 2; ++attempt) {
    units[0]->Finish(DownloadStatus::STATUS_FAILED);
    std::this_thread::sleep_for(std::chrono::milliseconds(520));
    mgr.Update();
  }
  EXPECT_TRUE(mgr.WaitingPaths().empty());
  EXPECT_EQ(done.back(), (std::pair<std::string, bool>{"a", false}));
}

TEST_F(DownloadMgrTest, AStoppedItemWaitsAtTheHeadAndCountsItsBytes) {
  Add("a", 1);
  mgr.StartDownload();
  units[0]->Finish(DownloadStatus::STATUS_STOPPED, 7);
  EXPECT_EQ(mgr.GetDownloadingSize(), 7);
  mgr.Update();
  EXPECT_EQ(mgr.WaitingPaths(), std::vector<std::string>{"a"});
  // Update leaves a stopped item waiting; it takes another StartDownload to run it again.
  EXPECT_EQ(units[0]->started.size(), 1u);
  mgr.StartDownload();
  EXPECT_EQ(units[0]->started.size(), 2u);
}

TEST_F(DownloadMgrTest, DrainingRunsAtMostFiftyCommands) {
  for (int i = 0; i < 60; ++i) Add("f" + std::to_string(i), i);
  mgr.StartDownload();
  mgr.isPause = true;  // reports pile up
  for (int i = 0; i < 60; ++i) {
    // One unit stands in for all sixty downloads by taking on each path before it reports, so
    // every report names a different file.
    units[0]->current.localFilePath = "f" + std::to_string(i);
    units[0]->Finish(DownloadStatus::STATUS_SUCCESSFUL);
  }
  mgr.StopDownload();
  // Sixty reports are waiting, and stopping runs the callbacks of the first fifty only.
  EXPECT_EQ(done.size(), 50u);
}

}  // namespace
}  // namespace LumoGame
