#pragma once

// Expansion files: a phone package may ship its main content as a separate archive that the store delivers or
// the game downloads. The downloader is the platform's, reached through `IObbInterface`; a build without it (this
// desktop build) uses `EmptyObbImp`, which answers that nothing can be downloaded.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Engine/tasks/Task.h"
#include "GameLogic/framework/boot/DownloadUIBase.h"

namespace LumoGame {

class StartupUI;

enum class ObbDownloadState : int32_t {
  STATE_IDLE = 1,
  STATE_FETCHING_URL = 2,
  STATE_CONNECTING = 3,
  STATE_DOWNLOADING = 4,
  STATE_COMPLETED = 5,
  STATE_PAUSED_NETWORK_UNAVAILABLE = 6,
  STATE_PAUSED_BY_REQUEST = 7,
  STATE_PAUSED_WIFI_DISABLED_NEED_CELLULAR_PERMISSION = 8,
  STATE_PAUSED_NEED_CELLULAR_PERMISSION = 9,
  STATE_PAUSED_WIFI_DISABLED = 10,
  STATE_PAUSED_NEED_WIFI = 11,
  STATE_PAUSED_ROAMING = 12,
  STATE_PAUSED_NETWORK_SETUP_FAILURE = 13,
  STATE_PAUSED_SDCARD_UNAVAILABLE = 14,
  STATE_FAILED_UNLICENSED = 15,
  STATE_FAILED_FETCHING_URL = 16,
  STATE_FAILED_SDCARD_FULL = 17,
  STATE_FAILED_CANCELED = 18,
  STATE_FAILED = 19,
  STATE_MAX = 20,
};

struct ObbDownloadProgress {
  int64_t mOverallTotal = 0;
  int64_t mOverallProgress = 0;
  int64_t mTimeRemaining = 0;
  float mCurrentSpeed = 0;
};

class IObbInterface {
 public:
  virtual ~IObbInterface() = default;
  virtual std::string GetMainObbFileName(int32_t obbVer) = 0;
  virtual std::string GetMainObbFilePath(int32_t obbVer) = 0;
  virtual int32_t StartDownLoadObb() = 0;
  virtual void ContinueDownLoadObb(bool downOverCell) = 0;
  virtual void PauseDownload() = 0;
  virtual ObbDownloadState GetState() = 0;
  virtual std::string GetStateString(ObbDownloadState state) = 0;
  virtual std::optional<ObbDownloadProgress> GetProgress() = 0;
};

// No downloader: nothing starts, and the state stays idle.
class EmptyObbImp : public IObbInterface {
 public:
  std::string GetMainObbFileName(int32_t) override { return {}; }
  std::string GetMainObbFilePath(int32_t) override { return {}; }
  int32_t StartDownLoadObb() override { return -1; }
  void ContinueDownLoadObb(bool) override {}
  void PauseDownload() override {}
  ObbDownloadState GetState() override { return ObbDownloadState::STATE_IDLE; }
  std::string GetStateString(ObbDownloadState) override { return {}; }
  std::optional<ObbDownloadProgress> GetProgress() override { return std::nullopt; }
};

// The editor's stand-in: connects for 5 s of engine time, then downloads 10,000,000 bytes in 5 s.
class EditorObbImp : public IObbInterface {
 public:
  std::string GetMainObbFileName(int32_t) override { return {}; }
  std::string GetMainObbFilePath(int32_t) override { return {}; }
  int32_t StartDownLoadObb() override;
  void ContinueDownLoadObb(bool) override;
  void PauseDownload() override { m_state = ObbDownloadState::STATE_PAUSED_BY_REQUEST; }
  ObbDownloadState GetState() override;
  std::string GetStateString(ObbDownloadState state) override;
  std::optional<ObbDownloadProgress> GetProgress() override { return m_progress; }

 private:
  void Restart();
  ObbDownloadState m_state = ObbDownloadState::STATE_IDLE;
  ObbDownloadProgress m_progress;
  float m_simStartTime = 0;
};

class ObbMgr {
 public:
  static ObbMgr& Instance();
  // Replaces the platform's downloader (tests, and a build that has one).
  void SetObbInterface(std::unique_ptr<IObbInterface> imp) { m_obbImp = std::move(imp); }
  IObbInterface* GetObbInterface() { return m_obbImp.get(); }
  bool IsNeedDownloadObb();
  // Unpacks every entry of the expansion file into the content folder, a second of work a frame.
  engine::Task DecompressAllObb(StartupUI* process);

 private:
  ObbMgr() : m_obbImp(std::make_unique<EmptyObbImp>()) {}
  std::unique_ptr<IObbInterface> m_obbImp;
};

// The expansion-file download screen.
class ObbDownBehaviour : public DownloadUIBase {
 public:
  void Awake() override;
  void Start() override;
  // What the state asks of the screen; true while polling goes on.
  bool ShowState(ObbDownloadState state);

 private:
  void RestartStatusTask();
  engine::Task CortShowDownloadStatus();
  void ShowProgress(bool showDetail);
  void ShowButton(uint32_t labelId, std::function<void()> click);
  IObbInterface* m_obbImp = nullptr;
  engine::TaskHandle m_statusTask;
};

}  // namespace LumoGame
