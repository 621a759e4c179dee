/*
 * Declares what a voice service must offer and a static front, `ZVoiceIm`, that forwards to the
 * installed one. Settings travel as a `VoiceInitCfg` up to the front, which unpacks them for the
 * service. Results of login, playback and recording come back through three callbacks that are set
 * separately from the calls that start the work.
 */
#pragma once

// Voice messages of the chat: recording with optional speech-to-text, upload, download and playback by the voice
// service. Without the service the chat hides voice input (`IsDisableVoiceIm`).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Support/Callback.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

// `ZVoiceIm::Init` casts these to plain integers for the service, so renumbering an entry changes
// what the service receives. The same holds for `SpeechLanguage`.
enum class ServerZone : int32_t {
  China = 0,
  Singapore = 1,
  America = 2,
  HongKong = 3,
  Korea = 4,
  Australia = 5,
  Deutschland = 6,
  Brazil = 7,
  India = 8,
  Japan = 9,
  Ireland = 10,
  // Kept far from the consecutive values 0 to 10, which leaves room to add zones without moving
  // it.
  ServerZone_Unknow = 9999,
};

enum class SpeechLanguage : int32_t {
  SPEECHLANG_MANDARIN = 0,
  SPEECHLANG_YUEYU = 1,
  SPEECHLANG_SICHUAN = 2,
  SPEECHLANG_HENAN = 3,
  SPEECHLANG_ENGLISH = 4,
  SPEECHLANG_TRADITIONAL = 5,
};

// One local area's settings of the service. The key and the secret are passed to the service only.
struct VoiceInitCfg {
  std::string voiceKey;
  std::string voiceSecret;
  ServerZone serverZone = ServerZone::China;
  SpeechLanguage speechLanguage = SpeechLanguage::SPEECHLANG_MANDARIN;
};

// The outcome of a finished recording, as the service reports it.
using OnStopAudioSpeech =
    lumo::Callback<void(int errorcode, uint64_t iRequestID, const std::string& strDownloadURL, int iDuration,
                        int iFileSize, const std::string& strLocalPath, const std::string& strText)>;

// The boolean results of the speech calls are immediate answers; the details of a recording, such
// as its address, duration and text, arrive through the callback of `SetStopAudioSpeechCallback`.
class IVoiceIm {
 public:
  virtual ~IVoiceIm() = default;
  virtual bool IsDisableVoiceIm() = 0;
  virtual void Init(const std::string& userID, const std::string& key, const std::string& secret, int serverZone,
                    int speechLanguage) = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual void StartPlayAudio(const std::string& voiceID, const std::string& url) = 0;
  virtual void StopPlayAudio() = 0;
  virtual bool StartAudioSpeech(bool needTranslate) = 0;
  virtual bool StopAudioSpeech() = 0;
  virtual void CancleAudioMessage() = 0;
  virtual void SetLoginCallback(lumo::Callback<void()> callback) = 0;
  virtual void SetPlayCompleteCallback(lumo::Callback<void(bool)> callback) = 0;
  virtual void SetStopAudioSpeechCallback(OnStopAudioSpeech callback) = 0;
};

class ZVoiceIm : public BaseClsTemplate<IVoiceIm> {
 public:
  // The pointer test is negated here: a missing service must count as disabled, whereas the speech
  // calls below simply answer false.
  static bool IsDisableVoiceIm() { return !m_imp || m_imp->IsDisableVoiceIm(); }
  static void Init(const std::string& userID, const VoiceInitCfg& initCfg) {
    if (m_imp) {
      // The enums become integers here, so an implementation needs no knowledge of `VoiceInitCfg`.
      // For example, Japan with English is passed on as 9 and 4.
      m_imp->Init(userID, initCfg.voiceKey, initCfg.voiceSecret, static_cast<int>(initCfg.serverZone),
                  static_cast<int>(initCfg.speechLanguage));
    }
  }
  static void Login() {
    if (m_imp) m_imp->Login();
  }
  static void Logout() {
    if (m_imp) m_imp->Logout();
  }
  static void StartPlayAudio(const std::string& voiceID, const std::string& url) {
    if (m_imp) m_imp->StartPlayAudio(voiceID, url);
  }
  static void StopPlayAudio() {
    if (m_imp) m_imp->StopPlayAudio();
  }
  // False can mean that no service is installed as well as that the service itself answered false.
  static bool StartAudioSpeech(bool needTranslate) { return m_imp && m_imp->StartAudioSpeech(needTranslate); }
  static bool StopAudioSpeech() { return m_imp && m_imp->StopAudioSpeech(); }
  static void CancleAudioMessage() {
    if (m_imp) m_imp->CancleAudioMessage();
  }
  // Like the two setters below, this drops the callback if no service is installed yet. Nothing is
  // kept for later, so the implementation must be installed first.
  static void SetLoginCallback(lumo::Callback<void()> callback) {
    if (m_imp) m_imp->SetLoginCallback(std::move(callback));
  }
  static void SetPlayCompleteCallback(lumo::Callback<void(bool)> callback) {
    if (m_imp) m_imp->SetPlayCompleteCallback(std::move(callback));
  }
  static void SetStopAudioSpeechCallback(OnStopAudioSpeech callback) {
    if (m_imp) m_imp->SetStopAudioSpeechCallback(std::move(callback));
  }
};

}  // namespace LumoGame
