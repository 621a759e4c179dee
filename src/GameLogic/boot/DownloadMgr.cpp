/*
 * Downloads a queue of files over a fixed set of units. AddDownload records each file under its
 * local path and queues a copy; StartDownload hands queued files to idle units. A finishing unit
 * calls DownloadComplete, which updates the record and pushes a command, and Update later runs at
 * most one command per call, reporting the result and refilling the units. Records, waiting list
 * and commands each have their own lock.
 */
#include "GameLogic/boot/DownloadMgr.h"

#include <algorithm>
#include <optional>

#include "GameLogic/platform/ZCrashReport.h"
#include "Support/Format.h"
#include "ZavGameLib/bundle/XFileUtil.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

DownloadMgr::DownloadMgr(int onceDownloadCount, int maxRetryCount, CompleteCallback completeCallback,
                         UnitFactory makeUnit)
    : m_maxRetryCount(maxRetryCount), m_completeCallback(std::move(completeCallback)) {
  // The number of units is the limit on simultaneous downloads.
  for (int i = 0; i < onceDownloadCount; ++i) m_arrDownloadUnit.push_back(makeUnit());
}

void DownloadMgr::AddDownload(const std::string& urlPath, const std::string& localFilePath, int contentSize,
                              int priority, std::function<bool(const std::string&)> checker) {
  DownloadInfo info;
  info.urlPath = urlPath;
  info.localFilePath = localFilePath;
  info.contentSize = contentSize;
  info.priority = priority;
  info.checker = std::move(checker);
  {
    std::lock_guard lock(m_infoLock);
    // The local path is the key. Records stay after success or giving up, so adding the same path
    // again is refused until ClearAll.
    if (!m_dicInfo.emplace(localFilePath, info).second) {
      BLogger::Warning("AddDownload Duplicate : {0}", localFilePath);
      return;
    }
  }
  std::lock_guard lock(m_waitingLock);
  // Only queues the file at the end. Its priority counts at the next SortByPriority, and an idle
  // unit picks it up at the next ContinueDownload.
  m_listWaiting.push_back(std::move(info));
}

void DownloadMgr::UpdatePriority(const std::string& localFilePath, int priority) {
  {
    std::lock_guard lock(m_infoLock);
    auto found = m_dicInfo.find(localFilePath);
    if (found == m_dicInfo.end()) return;
    // Both copies need the new value: a failed or stopped file is queued again from this record,
    // while sorting looks at the waiting copy.
    found->second.priority = priority;
  }
  {
    std::lock_guard lock(m_waitingLock);
    for (DownloadInfo& info : m_listWaiting) {
      if (info.localFilePath == localFilePath) info.priority = priority;
    }
  }
  SortByPriority();
}

void DownloadMgr::SortByPriority() {
  std::lock_guard lock(m_waitingLock);
  // Lower numbers go first, and equal ones keep their order: a(2), b(1), c(2) becomes b, a, c. A
  // file put at the front for a retry can lose that place here.
  std::stable_sort(m_listWaiting.begin(), m_listWaiting.end(),
                   [](const DownloadInfo& a, const DownloadInfo& b) { return a.priority < b.priority; });
}

void DownloadMgr::StartDownload() {
  // Cleared first, because ContinueDownload returns at once while paused, including when a drained
  // command calls it. The last call here covers an empty command queue.
  isPause = false;
  ClearNextCmd();
  ContinueDownload();
}

void DownloadMgr::StopDownload() {
  // Set before the units stop and the commands are drained, so neither step hands out new files.
  // Results still queued are reported to the callback during the drain.
  isPause = true;
  for (auto& unit : m_arrDownloadUnit) unit->StopDownload();
  ClearNextCmd();
}

void DownloadMgr::ClearAll() {
  // Stopping comes first, since a stopped file is put back in the waiting list, which is emptied
  // afterwards. A completion arriving later finds no record and is dropped.
  StopDownload();
  {
    std::lock_guard lock(m_infoLock);
    m_dicInfo.clear();
  }
  {
    std::lock_guard lock(m_waitingLock);
    m_listWaiting.clear();
  }
  std::lock_guard lock(m_cmdLock);
  // Drops, without reporting them, commands pushed since StopDownload drained the queue.
  m_nextCmd.clear();
}

void DownloadMgr::ContinueDownload() {
  if (isPause) return;
  for (auto& unit : m_arrDownloadUnit) {
    if (unit->GetInfo().status() == DownloadStatus::STATUS_RUNNING) continue;
    DownloadInfo next;
    {
      std::lock_guard lock(m_waitingLock);
      // Units after this one stay idle: there is no file left to give them.
      if (m_listWaiting.empty()) return;
      next = std::move(m_listWaiting.front());
      m_listWaiting.pop_front();
    }
    BLogger::Warning("BackgroundDownload Start : \n {0} \n {1}", next.urlPath, next.localFilePath);
    // Called with the waiting lock released. The callback captures this, so the manager must
    // outlive the downloads it starts.
    unit->StartDownload(next, [this](const DownloadInfo& info) { DownloadComplete(info); });
  }
}

void DownloadMgr::PushFront(const DownloadInfo& info) {
  std::lock_guard lock(m_waitingLock);
  m_listWaiting.push_front(info);
}

void DownloadMgr::PushCmd(DownloadCmdType type, const DownloadInfo& info, float delay, bool giveUp) {
  std::lock_guard lock(m_cmdLock);
  // The watch is created with the command, so the delay runs from the push.
  m_nextCmd.push_back(DownloadCmdData{type, info, delay, BTickWatcher(), giveUp});
}

void DownloadMgr::DownloadComplete(const DownloadInfo& newInfo) {
  DownloadInfo item;
  {
    std::lock_guard lock(m_infoLock);
    auto found = m_dicInfo.find(newInfo.localFilePath);
    if (found == m_dicInfo.end()) {
      BLogger::Warning("BackgroundDownload FileName Not Found : {0}", newInfo.localFilePath);
      return;
    }
    found->second.Set(newInfo);
    if (newInfo.status() == DownloadStatus::STATUS_FAILED) ++found->second.retryCount;
    // Copied under the lock, so the switch below works without holding it.
    item = found->second;
  }
  switch (item.status()) {
    case DownloadStatus::STATUS_STOPPED:
      // Goes to the front, so an interrupted file is first in line when downloading resumes.
      PushFront(item);
      PushCmd(DownloadCmdType::CmdStop, item, 0);
      break;
    case DownloadStatus::STATUS_FAILED: {
      // Whatever was written before the failure is discarded.
      ZavGame::XFileUtil::DeleteFile(item.localFilePath);
      // After the allowed retries the file is given up and its failure reported, rather than tried for ever.
      bool giveUp = m_maxRetryCount > 0 && item.retryCount > m_maxRetryCount;
      // With a limit of 3, failures one to three queue the file again and the fourth gives it up.
      // A limit of 0 or less retries without end.
      if (!giveUp) PushFront(item);
      PushCmd(DownloadCmdType::CmdFailed, item, 0.5f, giveUp);
      break;
    }
    case DownloadStatus::STATUS_SUCCESSFUL:
      PushCmd(DownloadCmdType::CmdSuccess, item, 0);
      break;
    default:
      BLogger::Warning("BackgroundDownload Status Error : {0} \n {1} \n {2}", static_cast<int>(item.status()),
                       item.urlPath, item.localFilePath);
      break;
  }
}

// Looks only at the oldest command, so a failure waiting out its 0.5 s also holds back those
// behind it. Does nothing while paused.
void DownloadMgr::Update() {
  if (isPause) return;
  std::optional<DownloadCmdData> cmd;
  {
    std::lock_guard lock(m_cmdLock);
    if (m_nextCmd.empty()) return;
    const DownloadCmdData& oldest = m_nextCmd.front();
    if (oldest.m_delayTime <= 0.001f || oldest.m_tickStart.ElapseTime() > oldest.m_delayTime) {
      cmd = std::move(m_nextCmd.front());
      m_nextCmd.pop_front();
    }
  }
  // Run after the lock is released, because the callback and the refill can lead to new commands
  // being pushed.
  if (cmd) RunCmdData(*cmd);
}

void DownloadMgr::RunCmdData(const DownloadCmdData& cmd) {
  switch (cmd.m_cmdType) {
    case DownloadCmdType::CmdSuccess:
      if (m_completeCallback) m_completeCallback(cmd.m_info.localFilePath, true);
      ContinueDownload();
      break;
    case DownloadCmdType::CmdFailed:
      BLogger::Warning("BackgroundDownload Error : {0} \n {1} \n {2} \n retryCount = {3}, delay: {4}", cmd.m_info.error,
                       cmd.m_info.urlPath, cmd.m_info.localFilePath, cmd.m_info.retryCount, cmd.m_delayTime);
      // A failure that will be retried is only logged; the callback hears false once the file is
      // given up.
      if (cmd.m_giveUp && m_completeCallback) m_completeCallback(cmd.m_info.localFilePath, false);
      ContinueDownload();
      break;
    case DownloadCmdType::CmdStop:
      // Needs no action: DownloadComplete has already put the file back in the list.
      break;
  }
}

// Runs what is queued without waiting for delays, so finished files are still reported. At most
// kMaxDrainedCommands are run; the rest are discarded.
void DownloadMgr::ClearNextCmd() {
  // Commands are run under the queue's lock, and the list's lock is taken inside them: always in that order.
  std::lock_guard lock(m_cmdLock);
  int run = 0;
  while (!m_nextCmd.empty() && run < kMaxDrainedCommands) {
    DownloadCmdData cmd = std::move(m_nextCmd.front());
    m_nextCmd.pop_front();
    RunCmdData(cmd);
    ++run;
  }
  if (run == kMaxDrainedCommands) {
    const std::string message = lumo::Format("invlaid RunCmdData count: {0}", m_nextCmd.size());
    BLogger::Warning(message);
    ZCrashReport::ReportException("SmallPkgDownload exception", message, "");
  }
  m_nextCmd.clear();
}

int32_t DownloadMgr::GetDownloadSpeed() {
  int32_t speed = 0;
  for (auto& unit : m_arrDownloadUnit) speed += unit->GetInfo().speed;
  return speed;
}

// Counts bytes held by running and stopped units only; finished and failed ones add nothing.
int32_t DownloadMgr::GetDownloadingSize() {
  int32_t size = 0;
  for (auto& unit : m_arrDownloadUnit) {
    DownloadInfo info = unit->GetInfo();
    if (info.status() == DownloadStatus::STATUS_RUNNING || info.status() == DownloadStatus::STATUS_STOPPED)
      size += info.downloadedSize;
  }
  return size;
}

// A copy in queue order; files already handed to a unit are not in it.
std::vector<std::string> DownloadMgr::WaitingPaths() {
  std::lock_guard lock(m_waitingLock);
  std::vector<std::string> paths;
  for (const DownloadInfo& info : m_listWaiting) paths.push_back(info.localFilePath);
  return paths;
}

}  // namespace LumoGame
