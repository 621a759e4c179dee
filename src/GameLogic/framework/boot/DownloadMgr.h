#pragma once

// A background download queue: download units work in parallel (a unit may report from a thread of its own),
// files wait in a priority list, and each unit's report becomes a command that the main thread runs in Update. Failed
// files are deleted and tried again from the head of the list after half a second.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Engine/net/HttpClient.h"
#include "Support/Ref.h"
#include "ZavGameLib/base/BTimerTick.h"

namespace LumoGame {

enum class DownloadStatus {
  STATUS_NONE = 0,
  STATUS_RUNNING = 1,
  STATUS_STOPPED = 2,
  STATUS_SUCCESSFUL = 3,
  STATUS_FAILED = 4
};
enum class DownloadCmdType { CmdSuccess = 0, CmdFailed = 1, CmdStop = 2 };

struct DownloadInfo {
  std::string urlPath;
  std::string localFilePath;
  int32_t contentSize = 0;
  int32_t priority = 0;
  std::function<bool(const std::string&)> checker;
  DownloadStatus m_status = DownloadStatus::STATUS_NONE;
  int32_t downloadedSize = 0;
  int32_t speed = 0;
  int32_t retryCount = 0;
  std::string error;

  DownloadStatus status() const { return m_status; }
  void Set(const DownloadInfo& info) { *this = info; }
};

class IDownloadUnit {
 public:
  using Report = std::function<void(const DownloadInfo&)>;
  virtual ~IDownloadUnit() = default;
  virtual void StartDownload(const DownloadInfo& info, Report callback) = 0;
  virtual void StopDownload() = 0;
  virtual DownloadInfo GetInfo() = 0;
};

// The HTTP unit the queue makes: it fetches one file at a time through the engine's HTTP client, whose
// completions run on the main thread, writes it beside its place and moves it there once the checks pass.
class HttpDownloader : public IDownloadUnit, public lumo::Tracked {
 public:
  // Milliseconds to reach the server, and without a byte received before a transfer is given up; a large file
  // on a slow link may take longer as a whole.
  static constexpr int TIMEOUT = 60000;
  static constexpr int READ_WRITE_TIMEOUT = 60000;

  ~HttpDownloader() override;
  void StartDownload(const DownloadInfo& info, Report callback) override;
  void StopDownload() override;
  DownloadInfo GetInfo() override { return m_info; }
  bool IsCancel() const { return cancelDownload; }

 private:
  void DownRunner(const engine::net::HttpResponse& response);
  void DoDownload(const engine::net::HttpResponse& response);
  void DownloadDispose(DownloadStatus status, std::string error);
  // The reason a finished transfer is no good, or nothing when it is.
  std::optional<std::string> CheckDownloadSuccess(const engine::net::HttpResponse& response) const;

  DownloadInfo m_info;
  Report m_callback;
  bool cancelDownload = false;
  engine::net::HttpRequestId m_webRequest = 0;
  BTickWatcher m_downloadStopWatch;
};

class DownloadMgr {
 public:
  using CompleteCallback = std::function<void(const std::string& localFilePath, bool success)>;
  using UnitFactory = std::function<std::unique_ptr<IDownloadUnit>()>;
  static constexpr int kMaxDrainedCommands = 50;

  DownloadMgr(
      int onceDownloadCount, int maxRetryCount, CompleteCallback completeCallback,
      UnitFactory makeUnit = [] { return std::make_unique<HttpDownloader>(); });

  void AddDownload(const std::string& urlPath, const std::string& localFilePath, int contentSize, int priority,
                   std::function<bool(const std::string&)> checker);
  void UpdatePriority(const std::string& localFilePath, int priority);
  void SortByPriority();
  void StartDownload();
  void StopDownload();
  void ClearAll();
  void Update();
  int32_t GetDownloadSpeed();
  int32_t GetDownloadingSize();

  // The report function handed to the units; called from their threads.
  void DownloadComplete(const DownloadInfo& newInfo);

  bool isPause = true;
  std::vector<std::string> WaitingPaths();

 private:
  struct DownloadCmdData {
    DownloadCmdType m_cmdType;
    DownloadInfo m_info;
    float m_delayTime = 0;
    BTickWatcher m_tickStart;
    bool m_giveUp = false;  // a failure after the last allowed retry
  };

  void ContinueDownload();
  void RunCmdData(const DownloadCmdData& cmd);
  void ClearNextCmd();
  void PushCmd(DownloadCmdType type, const DownloadInfo& info, float delay, bool giveUp = false);
  void PushFront(const DownloadInfo& info);

  std::map<std::string, DownloadInfo> m_dicInfo;
  std::mutex m_infoLock;
  std::deque<DownloadInfo> m_listWaiting;
  std::mutex m_waitingLock;
  std::vector<std::unique_ptr<IDownloadUnit>> m_arrDownloadUnit;
  int m_maxRetryCount;
  CompleteCallback m_completeCallback;
  std::deque<DownloadCmdData> m_nextCmd;
  std::recursive_mutex m_cmdLock;
};

}  // namespace LumoGame
