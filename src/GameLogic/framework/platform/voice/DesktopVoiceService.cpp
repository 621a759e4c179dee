/*
 * Moves recordings and playbacks through two slots, each holding one item: `m_pending` from the
 * start of a recording to its report, `m_play` from a download or start to the end of playing.
 * HTTP callbacks and the recognition's future fill the slots in, and `Update` must run regularly
 * to collect samples, report finished recordings and notice clips that have ended. A slot is
 * emptied before its final report, and dropping it cancels its running request. The listener is a
 * borrowed pointer and may be null.
 */
#include "GameLogic/framework/platform/voice/DesktopVoiceService.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Engine/audio/AudioClip.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/scene/World.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/voice/SpeechRecognizer.h"
#include "GameLogic/framework/platform/voice/VoiceCapture.h"
#include "GameLogic/framework/session/AccountAuthMgr.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "Support/Format.h"
#include "ZavProtoBase/BLogger.h"

namespace LumoGame {

namespace fs = std::filesystem;

namespace {

// A failed open also returns false, because the stream stays failed through the write.
bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// A file that cannot be opened reads as empty.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The future must be valid. A zero wait only polls; it can report ready because the tasks here
// start with `std::launch::async`, as a deferred one never would.
template <class T>
bool IsReady(const std::future<T>& future) {
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

DesktopVoiceService::DesktopVoiceService() : m_capture(std::make_unique<DeviceVoiceCapture>()) {}

DesktopVoiceService::~DesktopVoiceService() = default;

// Call this only between recordings: `TakeCaptured` and the stopping methods use `m_capture`
// unchecked while `m_recording` is set. A null capture makes the next start return `kNoCapture`.
void DesktopVoiceService::SetCapture(std::unique_ptr<IVoiceCapture> capture) { m_capture = std::move(capture); }

// The key and the secret name a phone service's account; the desktop service is the game's own and needs none.
void DesktopVoiceService::Init(const std::string&, const std::string&, int) {}

void DesktopVoiceService::ClearAudioCachePath() {
  std::error_code error;
  // A missing folder sets `error` and yields an end iterator, so the loop is skipped. Subfolders
  // stay.
  for (const auto& entry : fs::directory_iterator(m_cacheDir, error)) {
    if (entry.is_regular_file(error)) fs::remove(entry.path(), error);
  }
}

// Accepts any user; the listener is called before this returns.
int DesktopVoiceService::Login(const std::string& userID, const std::string&, const std::string&) {
  if (m_listener != nullptr) m_listener->OnLogin(kOk, userID);
  return kOk;
}

void DesktopVoiceService::Logout() {
  // The first call ends a live recording together with its slot, the second drops one already
  // stopped. `DropPending` alone would leave `m_recording` set with an empty slot.
  CancleAudioMessage();
  DropPending();
  StopPlayAudio();
  if (m_listener != nullptr) m_listener->OnLogout();
}

int DesktopVoiceService::StartRecordAudio(bool withText, uint64_t& requestID) {
  // A stopped recording also blocks a new one until it is reported, since there is one slot. A
  // refusal leaves `requestID` untouched.
  if (m_recording || m_pending) return kBusy;
  if (!m_capture || !m_capture->Start()) return kNoCapture;
  m_recording = true;
  m_samples.clear();
  requestID = ++m_recordCount;
  // The result of this recording, reported once it is stopped, uploaded and recognised.
  m_pending.emplace();
  m_pending->withText = withText;
  return kOk;
}

void DesktopVoiceService::TakeCaptured() {
  // Taken even when no room is left, so the capture is drained while the recording stays on. At 16
  // kHz the limit is 960,000 samples: with 959,000 held and 1,600 taken, 1,000 are kept.
  std::vector<int16_t> samples = m_capture->Take();
  const size_t most = static_cast<size_t>(kMostRecordSeconds) * VoiceClip::kSampleRate;
  const size_t room = most > m_samples.size() ? most - m_samples.size() : 0;
  m_samples.insert(m_samples.end(), samples.begin(), samples.begin() + std::min(room, samples.size()));
}

// Once a recording was running, later failures come through the listener, not the return value,
// which is still `kOk`.
int DesktopVoiceService::StopRecordAudio() {
  if (!m_recording) return kNotRecording;
  // Must come before `Stop`, which discards whatever was not yet taken.
  TakeCaptured();
  m_capture->Stop();
  m_recording = false;
  m_pending->clip.samples = std::move(m_samples);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  m_samples.clear();
  if (m_pending->clip.samples.empty()) {
    m_pending->error = kNothingHeard;
    // Nothing was sent, but `Update` waits for this flag before it reports the error.
    m_pending->uploaded = true;
    return kOk;
  }
  std::error_code error;
  fs::create_directories(m_cacheDir, error);
  m_pending->localPath = lumo::Format("{0}/record-{1}.wav", m_cacheDir, m_recordCount);
  if (!WriteFile(m_pending->localPath, m_pending->clip.ToWav())) {
    m_pending->error = kUploadFailed;
    m_pending->uploaded = true;
    return kOk;
  }
  if (m_pending->withText) {
    // `std::async` copies the path, so the worker touches no member and outlives a dropped result
    // without harm.
    m_pending->text = std::async(std::launch::async, &SpeechRecognizer::Recognize, m_pending->localPath);
  }
  Upload();
  return kOk;
}

void DesktopVoiceService::CancleAudioMessage() {
  // A recording already stopped is not cancelled here; it is still reported.
  if (!m_recording) return;
  m_capture->Stop();
  m_recording = false;
  m_samples.clear();
  m_pending.reset();
}

void DesktopVoiceService::DropPending() {
  if (!m_pending) return;
  if (m_pending->upload != 0) engine::net::CancelHttp(m_pending->upload);
  // Destroying a future from `std::async` blocks until its task ends, hence the move to
  // `m_abandoned`.
  if (m_pending->text.valid()) m_abandoned.push_back(std::move(m_pending->text));
  m_pending.reset();
}

// The clip is the role's: the upload names its account and world with the account's login key, which the service
// checks.
std::string DesktopVoiceService::UploadUrl() {
  HttpRequestUrl url(PlatformConfigMgr::Instance().VoiceUploadPath().value_or(""));
  DataCenterSys::Instance().AddRoleLogin(url);
  return url.UrlFullPath();
}

void DesktopVoiceService::Upload() {
  engine::net::HttpRequest request;
  request.method = "POST";
  request.url = UploadUrl();
  request.headers.emplace_back("Content-Type", "audio/wav");
  // Sends the file that `StopRecordAudio` has just written, so the write has to come first.
  request.body = ReadFile(m_pending->localPath);
  request.timeoutSeconds = 30;
  request.maxResponseBytes = 64 * 1024;
  m_pending->upload = engine::net::SendHttp(std::move(request), {this, &DesktopVoiceService::OnUploaded});
}

// Sixteen digits of four bits fill the 64 exactly: "00000000000000ff" gives 255. Capital letters
// are refused, and characters after the sixteenth are not looked at.
std::optional<uint64_t> DesktopVoiceService::ClipId(const std::string& digest) {
  if (digest.size() < 16) return std::nullopt;
  uint64_t id = 0;
  for (char c : digest.substr(0, 16)) {
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    id = id << 4 | static_cast<uint64_t>(digit);
  }
  return id;
}

// The answer: {"ret": 0, "data": {"id": "<digest>", "url": "<address of the clip>"}}; a refusal has a positive ret.
void DesktopVoiceService::OnUploaded(const engine::net::HttpResponse& response) {
  if (!m_pending || m_pending->uploaded) return;
  m_pending->upload = 0;
  m_pending->uploaded = true;
  // Failure is assumed first, so each early return below reports it; only the last line changes it
  // to `kOk`.
  m_pending->error = kUploadFailed;
  if (response.error || response.status >= 400) {
    BLogger::Warning("voice upload failed: status {0}", response.status);
    return;
  }
  const nlohmann::json answer = nlohmann::json::parse(response.body, nullptr, false);
  // An answer without `ret` counts as refused, through the default of -1.
  if (!answer.is_object() || answer.value("ret", -1) != 0 || !answer.contains("data") || !answer["data"].is_object()) {
    BLogger::Warning("voice upload refused: {0}", response.body.substr(0, 200));
    return;
  }
  const nlohmann::json& data = answer["data"];
  std::optional<uint64_t> id = ClipId(data.value("id", std::string()));
  std::string url = data.value("url", std::string());
  if (!id || url.empty()) return;
  m_pending->id = *id;
  m_pending->url = std::move(url);
  m_pending->error = kOk;
}

void DesktopVoiceService::DeliverResult() {
  // The slot is emptied before the listener is called, so the listener may start the next
  // recording from its callback. `Update` calls this only when the text is ready, so `get` does
  // not wait.
  Pending result = std::move(*m_pending);
  m_pending.reset();
  std::string text = result.text.valid() ? result.text.get() : std::string();
  if (m_listener == nullptr) return;
  // 44 is the length of the header `ToWav` writes: one second, 16,000 samples, gives 32,044 bytes.
  const int size = result.error == kOk ? static_cast<int>(44 + result.clip.samples.size() * sizeof(int16_t)) : 0;
  m_listener->OnStopAudioSpeechStatus(result.error, result.id, result.url, result.clip.DurationSeconds(), size,
                                      result.localPath, result.error == kOk ? text : std::string());
}

void DesktopVoiceService::DownloadFileByUrl(const std::string& url, const std::string& savePath) {
  StopPlayAudio();
  m_play.emplace();
  m_play->url = url;
  m_play->path = savePath;
  std::error_code error;
  // On failure `file_size` returns the largest value, which passes the first test, so `error` has
  // to be checked too. An empty file is fetched again.
  if (fs::file_size(savePath, error) > 0 && !error) {
    if (m_listener != nullptr) m_listener->OnDownloadByUrl(kOk, url, savePath);
    return;
  }
  engine::net::HttpRequest request;
  request.url = url;
  request.timeoutSeconds = 30;
  request.maxResponseBytes = kMostClipBytes;
  m_play->download = engine::net::SendHttp(std::move(request), {this, &DesktopVoiceService::OnDownloaded});
}

void DesktopVoiceService::OnDownloaded(const engine::net::HttpResponse& response) {
  if (!m_play) return;
  m_play->download = 0;
  // The body must parse as a clip before it is written; otherwise an error page would be saved and
  // later taken for the cached clip.
  const bool fetched = !response.error && response.status == 200 && VoiceClip::FromWav(response.body).has_value();
  std::error_code error;
  fs::create_directories(fs::path(m_play->path).parent_path(), error);
  if (!fetched || !WriteFile(m_play->path, response.body)) {
    BLogger::Warning("a voice message could not be fetched: status {0}", response.status);
    // Copied because `EndPlayback` empties `m_play`. The listener hears `OnPlayCompletion` first,
    // then the failed download.
    const std::string url = m_play->url;
    const std::string path = m_play->path;
    EndPlayback(false);
    if (m_listener != nullptr) m_listener->OnDownloadByUrl(kDownloadFailed, url, path);
    return;
  }
  if (m_listener != nullptr) m_listener->OnDownloadByUrl(kOk, m_play->url, m_play->path);
}

void DesktopVoiceService::StartPlayAudio(const std::string& path) {
  // A slot opened by `DownloadFileByUrl` is reused, so one completion covers both fetching and
  // playing.
  if (!m_play) {
    m_play.emplace();
    m_play->path = path;
  }
  std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load(path);
  if (!clip) {
    EndPlayback(false);
    return;
  }
  engine::Transform* root = AudioSys::HasInstance() ? AudioSys::Instance().GetAudioSourceRoot() : nullptr;
  engine::Node& node = engine::CreateNode("VoicePlayer", root);
  m_play->node = lumo::Ref<engine::Node>(&node);
  m_play->source = &node.AddComponent<engine::AudioSource>();
  // `SetPlayVolume` only stores the value, so a change is heard from the next playback on.
  m_play->source->SetVolume(m_volume);
  m_play->source->SetClip(std::move(clip));
  m_play->source->Play();
}

void DesktopVoiceService::StopPlayAudio() {
  if (m_play) EndPlayback(true);
}

// A playback stopped by another ends well: only a clip that could not be fetched or played fails.
void DesktopVoiceService::EndPlayback(bool success) {
  // Requires a playback. The slot is emptied first, so one that the listener starts from
  // `OnPlayCompletion` is not wiped.
  Playback ended = std::move(*m_play);
  m_play.reset();
  if (ended.download != 0) engine::net::CancelHttp(ended.download);
  if (ended.node) engine::World::Current().Destroy(*ended.node.Get());
  if (m_listener != nullptr) m_listener->OnPlayCompletion(success ? kOk : kNotAClip, ended.path);
}

void DesktopVoiceService::Update() {
  if (m_recording) TakeCaptured();
  // Waits for the slower of upload and recognition; without requested text the future is invalid
  // and the upload alone decides.
  if (m_pending && m_pending->uploaded && (!m_pending->text.valid() || IsReady(m_pending->text))) DeliverResult();
  std::erase_if(m_abandoned, [](const std::future<std::string>& text) { return IsReady(text); });
  // A null source means the clip is still being fetched or awaits `StartPlayAudio`. The node is
  // tested before the source is used, because the source is a raw pointer to a component of that
  // node.
  if (m_play && m_play->source != nullptr && (!m_play->node || !m_play->source->IsPlaying())) EndPlayback(true);
}

}  // namespace LumoGame
