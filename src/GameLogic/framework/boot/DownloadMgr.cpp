/*
 * Runs a queue of file downloads over a fixed set of parallel units, with retries and deferred
 * completion reports. HttpDownloader carries one transfer: it fetches the body, checks it, puts it
 * in place and reports a final status. DownloadMgr gives waiting entries to idle units; their
 * reports return through DownloadComplete, which updates the entry and queues a command instead of
 * calling the completion callback directly. Update has to be called repeatedly, since it runs
 * those commands and so starts the next transfers. Separate locks guard the known files, the
 * waiting list and the commands.
 */
#include "GameLogic/framework/boot/DownloadMgr.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>

#include "GameLogic/framework/platform/ZCrashReport.h"
#include "Support/Format.h"
#include "ZavGameLib/bundle/XFileUtil.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

// The queue is going too: the transfer ends without a report.
HttpDownloader::~HttpDownloader() {
  if (m_webRequest != 0) engine::net::CancelHttp(m_webRequest);
}

void HttpDownloader::StartDownload(const DownloadInfo& info, Report callback) {
  // A transfer still running is reported as stopped through its old callback, so this must come
  // before m_info and m_callback are overwritten.
  StopDownload();
  m_info = info;
  m_info.m_status = DownloadStatus::STATUS_RUNNING;
  m_info.downloadedSize = 0;
  m_info.speed = 0;
  m_info.error.clear();
  m_callback = std::move(callback);
  cancelDownload = false;
  m_downloadStopWatch.Refresh();
  engine::net::HttpRequest request;
  request.url = m_info.urlPath;
  request.timeoutSeconds = 0;
  // The two constants are in milliseconds, while the request takes seconds.
  request.connectTimeoutSeconds = TIMEOUT / 1000.0;
  request.idleTimeoutSeconds = READ_WRITE_TIMEOUT / 1000.0;
  // A file of known size may not grow past it; the check below refuses any other size.
  if (m_info.contentSize > 0) request.maxResponseBytes = std::size_t(m_info.contentSize);
  m_webRequest =
      engine::net::SendHttp(std::move(request), {this, [this](const engine::net::HttpResponse& r) { DownRunner(r); }});
}

// Without a request in flight this does nothing, so a finished or already stopped transfer is not
// reported twice. The handle is cleared before the report, so the callback already finds the unit
// without a request.
void HttpDownloader::StopDownload() {
  if (m_webRequest == 0) return;
  cancelDownload = true;
  engine::net::CancelHttp(m_webRequest);
  m_webRequest = 0;
  DownloadDispose(DownloadStatus::STATUS_STOPPED, "");
}

void HttpDownloader::DownRunner(const engine::net::HttpResponse& response) {
  m_webRequest = 0;
  // StopDownload has already reported the stop; going on would report the same transfer a second
  // time.
  if (IsCancel()) return;
  // The floor of one millisecond avoids a division by zero for a very quick answer. For example,
  // 1,000,000 bytes in 2 seconds give a speed of 500,000.
  float seconds = std::max(m_downloadStopWatch.ElapseTime(), 0.001f);
  m_info.downloadedSize = int32_t(response.body.size());
  m_info.speed = int32_t(float(response.body.size()) / seconds);
  if (std::optional<std::string> error = CheckDownloadSuccess(response)) {
    DownloadDispose(DownloadStatus::STATUS_FAILED, *error);
    return;
  }
  DoDownload(response);
}

// The body goes to a neighbouring file first and is then renamed, so a failed write never leaves
// half a file under the final name.
void HttpDownloader::DoDownload(const engine::net::HttpResponse& response) {
  namespace fs = std::filesystem;
  fs::path target(m_info.localFilePath);
  fs::path part = target;
  // Appends to the whole name and keeps the extension: "a.bin" becomes "a.bin.part".
  part += ".part";
  std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(response.body.data()), response.body.size());
  if (!ZavGame::XFileUtil::WriteToFile(part.parent_path().string(), part.filename().string(), bytes)) {
    ZavGame::XFileUtil::DeleteFile(part.string());
    DownloadDispose(DownloadStatus::STATUS_FAILED, "cannot write " + part.string());
    return;
  }
  std::error_code ec;
  // With the error code passed in, a failed move is reported as a failed download instead of
  // thrown.
  fs::rename(part, target, ec);
  if (ec) {
    ZavGame::XFileUtil::DeleteFile(part.string());
    DownloadDispose(DownloadStatus::STATUS_FAILED, "cannot move " + part.string() + ": " + ec.message());
    return;
  }
  // The checker sees the file under its final name. A refused file is still there when the failure
  // is reported; DownloadMgr::DownloadComplete deletes it.
  if (m_info.checker && !m_info.checker(m_info.localFilePath)) {
    DownloadDispose(DownloadStatus::STATUS_FAILED, "check failed: " + m_info.localFilePath);
    return;
  }
  DownloadDispose(DownloadStatus::STATUS_SUCCESSFUL, "");
}

// Returns the error text, or nothing when the body is acceptable. Transport errors come first,
// then any status other than 200, then the size, which is compared only if a positive one was
// given.
std::optional<std::string> HttpDownloader::CheckDownloadSuccess(const engine::net::HttpResponse& response) const {
  if (response.error) return response.error.message;
  if (response.status != 200) return lumo::Format("HTTP status {0}", response.status);
  if (m_info.contentSize > 0 && response.body.size() != std::size_t(m_info.contentSize)) {
    return lumo::Format("received {0} bytes of {1}", int64_t(response.body.size()), m_info.contentSize);
  }
  return std::nullopt;
}

void HttpDownloader::DownloadDispose(DownloadStatus status, std::string error) {
  m_info.m_status = status;
  m_info.error = std::move(error);
  if (m_callback) m_callback(m_info);
}

DownloadMgr::DownloadMgr(int onceDownloadCount, int maxRetryCount, CompleteCallback completeCallback,
                         UnitFactory makeUnit)
    : m_maxRetryCount(maxRetryCount), m_completeCallback(std::move(completeCallback)) {
  // The number of units is the limit on simultaneous transfers.
  for (int i = 0; i < onceDownloadCount; ++i) m_arrDownloadUnit.push_back(makeUnit());
}

// Only queues the file; a transfer begins when ContinueDownload next finds an idle unit. The local
// path is the key, so one URL may be queued for two paths, but a second request for the same path
// is dropped. Entries stay known after completion, until ClearAll.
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
    if (!m_dicInfo.emplace(localFilePath, info).second) {
      BLogger::Warning("AddDownload Duplicate : {0}", localFilePath);
      return;
    }
  }
  std::lock_guard lock(m_waitingLock);
  m_listWaiting.push_back(std::move(info));
}

// A file in transfer is not in the waiting list, so only its entry in m_dicInfo changes. An
// unknown path is ignored.
void DownloadMgr::UpdatePriority(const std::string& localFilePath, int priority) {
  {
    std::lock_guard lock(m_infoLock);
    auto found = m_dicInfo.find(localFilePath);
    if (found == m_dicInfo.end()) return;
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
  // Lower numbers go first, and equal ones keep their order: priorities 2, 1, 2 become 1, 2, 2
  // with both 2s in their former sequence.
  std::stable_sort(m_listWaiting.begin(), m_listWaiting.end(),
                   [](const DownloadInfo& a, const DownloadInfo& b) { return a.priority < b.priority; });
}

void DownloadMgr::StartDownload() {
  isPause = false;
  ClearNextCmd();
  ContinueDownload();
}

// The pause is set first, so that commands drained at the end cannot start new transfers. Finished
// files still waiting for their report get it here.
void DownloadMgr::StopDownload() {
  isPause = true;
  for (auto& unit : m_arrDownloadUnit) unit->StopDownload();
  ClearNextCmd();
}

void DownloadMgr::ClearAll() {
  // Stopping comes before clearing because each stopped unit reports back and needs its entry in
  // m_dicInfo; the files it puts back in the waiting list are then removed below. The manager
  // stays paused until StartDownload.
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
  m_nextCmd.clear();
}

void DownloadMgr::ContinueDownload() {
  if (isPause) return;
  for (auto& unit : m_arrDownloadUnit) {
    if (unit->GetInfo().status() == DownloadStatus::STATUS_RUNNING) continue;
    DownloadInfo next;
    {
      std::lock_guard lock(m_waitingLock);
      if (m_listWaiting.empty()) return;
      next = std::move(m_listWaiting.front());
      m_listWaiting.pop_front();
    }
    BLogger::Warning("BackgroundDownload Start : \n {0} \n {1}", next.urlPath, next.localFilePath);
    unit->StartDownload(next, [this](const DownloadInfo& info) { DownloadComplete(info); });
  }
}

void DownloadMgr::PushFront(const DownloadInfo& info) {
  std::lock_guard lock(m_waitingLock);
  m_listWaiting.push_front(info);
}

void DownloadMgr::PushCmd(DownloadCmdType type, const DownloadInfo& info, float delay, bool giveUp) {
  std::lock_guard lock(m_cmdLock);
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
    // The retry count is kept in this entry, so it adds up over the attempts.
    found->second.Set(newInfo);
    if (newInfo.status() == DownloadStatus::STATUS_FAILED) ++found->second.retryCount;
    item = found->second;
  }
  switch (item.status()) {
    case DownloadStatus::STATUS_STOPPED:
      PushFront(item);
      PushCmd(DownloadCmdType::CmdStop, item, 0);
      break;
    case DownloadStatus::STATUS_FAILED: {
      ZavGame::XFileUtil::DeleteFile(item.localFilePath);
      // After the allowed retries the file is given up and its failure reported, rather than tried for ever.
      bool giveUp = m_maxRetryCount > 0 && item.retryCount > m_maxRetryCount;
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

// Runs at most one command per call, and looks only at the oldest. A failure still waiting out its
// half second therefore holds back the commands behind it.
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
  // Run after the lock is released, so the completion callback and new transfers may queue further
  // commands.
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
      break;
  }
}

// Runs the pending commands at once, ignoring their delays. Running one may start transfers that
// queue more, so the loop is bounded; what remains past the limit is reported and dropped without
// being run.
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

// Counts running and stopped units only, so the sum can fall when a file finishes: 300 running,
// 200 stopped and 500 successful give 500.
int32_t DownloadMgr::GetDownloadingSize() {
  int32_t size = 0;
  for (auto& unit : m_arrDownloadUnit) {
    DownloadInfo info = unit->GetInfo();
    if (info.status() == DownloadStatus::STATUS_RUNNING || info.status() == DownloadStatus::STATUS_STOPPED)
      size += info.downloadedSize;
  }
  return size;
}

std::vector<std::string> DownloadMgr::WaitingPaths() {
  std::lock_guard lock(m_waitingLock);
  std::vector<std::string> paths;
  for (const DownloadInfo& info : m_listWaiting) paths.push_back(info.localFilePath);
  return paths;
}

}  // namespace LumoGame
