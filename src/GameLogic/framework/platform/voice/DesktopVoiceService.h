#pragma once

// The voice service of the desktop build, behind the same interface as a phone's voice SDK. A recording is taken
// from a capture (the first capture device, or a file standing in for it), kept as a mono 16 kHz WAV file in the
// voice folder, at most a minute of it; stopping uploads it to the service's clip upload and recognises its speech
// on a worker thread, then reports both together; the upload carries the role's account and its login key. Playback
// downloads a clip by its address into the voice folder (once: the file is named by the clip's id) and plays it; a
// newer playback ends the older one, and every playback that began reports its end once.

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/net/HttpClient.h"
#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/platform/VoiceImImp.h"
#include "GameLogic/framework/platform/voice/VoiceClip.h"
#include "Support/Ref.h"

namespace engine {
class AudioSource;
class Node;
}  // namespace engine

namespace LumoGame {

class IVoiceCapture;

// A stopped recording on its way to its report.
struct DesktopVoiceResult {
  VoiceClip clip;
  std::string localPath;
  bool withText = false;
  bool uploaded = false;
  int error = 0;  // DesktopVoiceService::Code
  uint64_t id = 0;
  std::string url;
  std::future<std::string> text;
  // The clip's upload while it runs: dropping the result cancels it, so that its answer is not the next one's.
  engine::net::HttpRequestId upload = 0;
};

// A playback from its download to its end.
struct DesktopVoicePlayback {
  std::string url;
  std::string path;
  engine::net::HttpRequestId download = 0;
  lumo::Ref<engine::Node> node;
  engine::AudioSource* source = nullptr;
};

class DesktopVoiceService : public IVoiceService, public BehaviourSingleton<DesktopVoiceService>, public lumo::Tracked {
 public:
  static constexpr int kMostRecordSeconds = 60;
  // A minute of clip and its header, with room to spare.
  static constexpr size_t kMostClipBytes = 2 * 1024 * 1024;
  // The result codes of the service's calls and of its stop callback.
  enum Code : int {
    kOk = 0,
    kBusy = 1,
    kNoCapture = 2,
    kNotRecording = 3,
    kUploadFailed = 4,
    kNothingHeard = 5,
    kDownloadFailed = 6,
    kNotAClip = 7
  };

  DesktopVoiceService();
  ~DesktopVoiceService() override;

  // The recordings' source; the first capture device until another is given.
  void SetCapture(std::unique_ptr<IVoiceCapture> capture);
  // Recognition runs on a worker thread; tests may wait for it.
  bool HasPendingResult() const { return m_pending.has_value(); }
  bool IsRecording() const { return m_recording; }
  bool IsPlaying() const { return m_play.has_value(); }

  void Init(const std::string& key, const std::string& secret, int serverZone) override;
  void SetPlayVolume(float volume) override { m_volume = volume; }
  void SetListener(IVoiceListener* listener) override { m_listener = listener; }
  void SetSpeechRecognizeLanguage(int) override {}
  std::string GetAudioCachePath() override { return m_cacheDir; }
  void SetAudioCacheDir(const std::string& dir) override { m_cacheDir = dir; }
  void ClearAudioCachePath() override;
  int Login(const std::string& userID, const std::string& password, const std::string& token) override;
  void Logout() override;
  int StartRecordAudio(bool withText, uint64_t& requestID) override;
  int StopRecordAudio() override;
  void CancleAudioMessage() override;
  void DownloadFileByUrl(const std::string& url, const std::string& savePath) override;
  void StartPlayAudio(const std::string& path) override;
  void StopPlayAudio() override;

  void Update() override;

  // The clip id of an upload answer's digest: its first 16 hexadecimal digits.
  static std::optional<uint64_t> ClipId(const std::string& digest);

 private:
  using Pending = DesktopVoiceResult;
  using Playback = DesktopVoicePlayback;

  void TakeCaptured();
  static std::string UploadUrl();
  void Upload();
  void OnUploaded(const engine::net::HttpResponse& response);
  void DeliverResult();
  void OnDownloaded(const engine::net::HttpResponse& response);
  void EndPlayback(bool success);
  void DropPending();

  std::unique_ptr<IVoiceCapture> m_capture;
  IVoiceListener* m_listener = nullptr;
  std::string m_cacheDir;
  float m_volume = 1;
  bool m_recording = false;
  uint32_t m_recordCount = 0;
  std::vector<int16_t> m_samples;
  std::optional<Pending> m_pending;
  // Recognitions of dropped results, kept until they finish so that dropping one never waits for it.
  std::vector<std::future<std::string>> m_abandoned;
  std::optional<Playback> m_play;
};

}  // namespace LumoGame
