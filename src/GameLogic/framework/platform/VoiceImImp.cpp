/*
 * Runs voice messages over the installed voice service: log in, record, download and play. Init
 * comes first, because it stores the user id for Login, registers this object as the listener and
 * settles the folder for voice files. Most work finishes later in the On... methods, which the
 * service calls back. A playback asked for before login is kept in m_loginCallback and started by
 * LoginDone.
 */
#include "GameLogic/framework/platform/VoiceImImp.h"

#include <filesystem>

#include "Engine/platform/Platform.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/platform/ZavLib.h"
#include "Support/Format.h"

namespace LumoGame {

// A phone's service needs its SDK's classes; the desktop's own service needs nothing more than being installed.
IVoiceService* VoiceImImp::Service() {
  IVoiceService* service = VoiceServices::Imp();
  if (service == nullptr) return nullptr;
  return ZavLib::HaveVoiceImSdk() || ZPlatform::IsPcOrEditorPlatform() ? service : nullptr;
}

bool VoiceImImp::IsDisableVoiceIm() { return Service() == nullptr; }

// Without a usable service this returns before storing anything, including the user id.
void VoiceImImp::Init(const std::string& userID, const std::string& key, const std::string& secret, int serverZone,
                      int speechLanguage) {
  IVoiceService* service = Service();
  if (!service) return;
  m_loginUserID = userID;
  service->Init(key, secret, serverZone);
  service->SetPlayVolume(1.0f);
  service->SetListener(this);
  service->SetSpeechRecognizeLanguage(speechLanguage);
  m_audioPath = service->GetAudioCachePath();
  // When the service has no folder of its own, one under the data folder is chosen and told to the
  // service, so that both sides use the same path.
  if (m_audioPath.empty()) {
    m_audioPath = lumo::Format("{0}/{1}", engine::platform::DataFolder().string(), "Voice");
    service->SetAudioCacheDir(m_audioPath);
  }
  std::error_code error;
  // The error_code form does not throw, and a folder that already exists is no error. A failure is
  // not reported here.
  std::filesystem::create_directories(m_audioPath, error);
  // Voice files of earlier runs are not kept.
  service->ClearAudioCachePath();
}

void VoiceImImp::LoginDone() {
  m_isLogined = true;
  // The flag is set and the stored callback taken out before it runs: the callback re-enters
  // StartPlayAudio, which must see the login as done, and clearing the member afterwards could
  // wipe a callback stored meanwhile.
  lumo::Callback<void()> pending = std::move(m_loginCallback);
  m_loginCallback = {};
  if (pending) pending.Invoke();
}

void VoiceImImp::Login() {
  IVoiceService* service = Service();
  if (!service) return;
  // The user id also serves as the second argument. Only kAlreadyLogined completes the login at
  // once; otherwise completion waits for OnLogin.
  if (service->Login(m_loginUserID, m_loginUserID, "") == IVoiceService::kAlreadyLogined) LoginDone();
}

void VoiceImImp::OnLogin(int errorcode, const std::string&) {
  // A failed login leaves m_loginCallback in place, so a later successful one still starts the
  // stored playback.
  if (errorcode == 0) LoginDone();
}

void VoiceImImp::Logout() {
  IVoiceService* service = Service();
  if (service && m_isLogined) service->Logout();
}

// A false may only mean that the login has been started and is not finished; asking again after
// OnLogin succeeds gives true.
bool VoiceImImp::CheckLogin() {
  if (m_isLogined) return true;
  Login();
  return m_isLogined;
}

// Unlike playback, a recording is not stored for after the login: the call answers false and the
// user has to start again.
bool VoiceImImp::StartAudioSpeech(bool needTranslate) {
  IVoiceService* service = Service();
  if (!service) return false;
  if (!m_isLogined) {
    Login();
    if (!m_isLogined) return false;
  }
  uint64_t requestID = 0;
  return service->StartRecordAudio(needTranslate, requestID) == 0;
}

bool VoiceImImp::StopAudioSpeech() {
  IVoiceService* service = Service();
  return service && service->StopRecordAudio() == 0;
}

void VoiceImImp::CancleAudioMessage() {
  if (IVoiceService* service = Service()) service->CancleAudioMessage();
}

void VoiceImImp::OnStopAudioSpeechStatus(int errorcode, uint64_t requestID, const std::string& downloadURL,
                                         int duration, int fileSize, const std::string& localPath,
                                         const std::string& text) {
  if (onStopAudioSpeech)
    onStopAudioSpeech.Invoke(errorcode, requestID, downloadURL, duration, fileSize, localPath, text);
}

// Accepts 1 to 128 characters from ASCII letters, digits, '-', '_' and '.', with no dot at either
// end and no two dots in a row. "a-1.b" passes; "a/b", ".a" and "a..b" do not.
bool VoiceImImp::IsPlainVoiceID(const std::string& voiceID) {
  if (voiceID.empty() || voiceID.size() > 128 || voiceID.front() == '.' || voiceID.back() == '.') return false;
  for (char c : voiceID) {
    const bool plain =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
    if (!plain) return false;
  }
  return voiceID.find("..") == std::string::npos;
}

void VoiceImImp::StartPlayAudio(const std::string& voiceID, const std::string& url) {
  if (!m_isLogined) {
    Login();
    if (!m_isLogined) {
      // The id and url are captured by copy, since the caller's strings may be gone when the login
      // completes. There is room for one request: a second one before login replaces the first.
      m_loginCallback = lumo::Callback<void()>([this, voiceID, url] { StartPlayAudio(voiceID, url); });
      return;
    }
  }
  IVoiceService* service = Service();
  if (!service) return;
  // The id comes from another player's chat message: it must not steer the path out of the voice folder.
  // A refused playback still ends, so that its caller is called back.
  if (!IsPlainVoiceID(voiceID)) {
    BLogger::Warning("refused a voice message whose id is not a plain name");
    if (onPlayComplete) onPlayComplete.Invoke(false);
    return;
  }
  // Remembers the latest request before the download starts, so that OnDownloadByUrl can recognise
  // its answer. With the id "m1" the file is saved as m1.amr in the voice folder.
  m_curDownloadID = url;
  service->DownloadFileByUrl(url, lumo::Format("{0}/{1}.amr", m_audioPath, voiceID));
}

void VoiceImImp::OnDownloadByUrl(int errorcode, const std::string& strFromUrl, const std::string& savePath) {
  // If A and then B are requested, A's late answer no longer matches m_curDownloadID and is
  // ignored, so only B plays.
  if (errorcode != 0 || strFromUrl != m_curDownloadID) return;
  if (IVoiceService* service = Service()) service->StartPlayAudio(savePath);
}

void VoiceImImp::StopPlayAudio() {
  if (IVoiceService* service = Service()) service->StopPlayAudio();
}

// The listener gets a plain success flag: error code 0 becomes true, any other code false.
void VoiceImImp::OnPlayCompletion(int errorcode, const std::string&) {
  if (onPlayComplete) onPlayComplete.Invoke(errorcode == 0);
}

}  // namespace LumoGame
