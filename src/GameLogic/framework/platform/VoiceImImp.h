#pragma once

// The game's side of the voice service: it logs in on first need, records, fetches a message by its address into
// the voice folder and plays it. Every operation first asks whether the service's SDK is present.

#include <cstdint>
#include <string>

#include "GameLogic/framework/platform/ZVoiceIm.h"

namespace LumoGame {

// What the service reports back. The service calls these on the main thread.
class IVoiceListener {
 public:
  virtual ~IVoiceListener() = default;
  virtual void OnLogin(int errorcode, const std::string& userID) = 0;
  virtual void OnLogout() = 0;
  virtual void OnStopAudioSpeechStatus(int errorcode, uint64_t requestID, const std::string& downloadURL, int duration,
                                       int fileSize, const std::string& localPath, const std::string& text) = 0;
  virtual void OnDownloadByUrl(int errorcode, const std::string& strFromUrl, const std::string& savePath) = 0;
  virtual void OnPlayCompletion(int errorcode, const std::string& path) = 0;
};

// The voice service's SDK, by role. None on this machine.
class IVoiceService {
 public:
  static constexpr int kAlreadyLogined = 7;
  virtual ~IVoiceService() = default;
  virtual void Init(const std::string& key, const std::string& secret, int serverZone) = 0;
  virtual void SetPlayVolume(float volume) = 0;
  virtual void SetListener(IVoiceListener* listener) = 0;
  virtual void SetSpeechRecognizeLanguage(int language) = 0;
  virtual std::string GetAudioCachePath() = 0;
  virtual void SetAudioCacheDir(const std::string& dir) = 0;
  virtual void ClearAudioCachePath() = 0;
  virtual int Login(const std::string& userID, const std::string& password, const std::string& token) = 0;
  virtual void Logout() = 0;
  // The result code, 0 on success; the request id is the service's.
  virtual int StartRecordAudio(bool withText, uint64_t& requestID) = 0;
  virtual int StopRecordAudio() = 0;
  virtual void CancleAudioMessage() = 0;
  virtual void DownloadFileByUrl(const std::string& url, const std::string& savePath) = 0;
  virtual void StartPlayAudio(const std::string& path) = 0;
  virtual void StopPlayAudio() = 0;
};

class VoiceServices : public BaseClsTemplate<IVoiceService> {};

class VoiceImImp : public IVoiceIm, public IVoiceListener {
 public:
  bool IsDisableVoiceIm() override;
  void Init(const std::string& userID, const std::string& key, const std::string& secret, int serverZone,
            int speechLanguage) override;
  void Login() override;
  void Logout() override;
  void StartPlayAudio(const std::string& voiceID, const std::string& url) override;
  void StopPlayAudio() override;
  bool StartAudioSpeech(bool needTranslate) override;
  bool StopAudioSpeech() override;
  void CancleAudioMessage() override;
  void SetLoginCallback(lumo::Callback<void()> callback) override { m_loginCallback = std::move(callback); }
  void SetPlayCompleteCallback(lumo::Callback<void(bool)> callback) override { onPlayComplete = std::move(callback); }
  void SetStopAudioSpeechCallback(OnStopAudioSpeech callback) override { onStopAudioSpeech = std::move(callback); }
  bool CheckLogin();

  void OnLogin(int errorcode, const std::string& userID) override;
  void OnLogout() override { m_isLogined = false; }
  void OnStopAudioSpeechStatus(int errorcode, uint64_t requestID, const std::string& downloadURL, int duration,
                               int fileSize, const std::string& localPath, const std::string& text) override;
  void OnDownloadByUrl(int errorcode, const std::string& strFromUrl, const std::string& savePath) override;
  void OnPlayCompletion(int errorcode, const std::string& path) override;

  // A voice id names a file in the voice folder, so only plain names are accepted: letters, digits, "-", "_"
  // and inner dots, never a path.
  static bool IsPlainVoiceID(const std::string& voiceID);

  bool IsLogined() const { return m_isLogined; }
  const std::string& AudioPath() const { return m_audioPath; }
  const std::string& CurDownloadID() const { return m_curDownloadID; }

 private:
  static IVoiceService* Service();
  void LoginDone();

  std::string m_audioPath;
  bool m_isLogined = false;
  std::string m_curDownloadID;
  OnStopAudioSpeech onStopAudioSpeech;
  lumo::Callback<void(bool)> onPlayComplete;
  lumo::Callback<void()> m_loginCallback;
  std::string m_loginUserID;
};

}  // namespace LumoGame
