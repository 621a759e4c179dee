// The desktop voice service: a recording needs a capture and keeps a minute at most, a newer playback ends the
// older one, every playback reports its end once, a file that is no clip fails to play, and the answer to an upload
// dropped at a logout is no answer to the next role's.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Engine/EngineTest.h"
#include "Engine/net/HttpClient.h"
#include "Engine/net/Poll.h"
#include "GameLogic/framework/platform/voice/DesktopVoiceService.h"
#include "GameLogic/framework/platform/voice/VoiceCapture.h"
#include "GameLogic/framework/platform/voice/VoiceClip.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"

namespace LumoGame {
namespace {

namespace fs = std::filesystem;

// Plays what it fetched, as the game's side of the service does.
class PlayingListener : public IVoiceListener {
 public:
  explicit PlayingListener(DesktopVoiceService& service) : service_(service) {}
  void OnLogin(int, const std::string&) override {}
  void OnLogout() override {}
  void OnStopAudioSpeechStatus(int error, uint64_t, const std::string& url, int duration, int, const std::string&,
                               const std::string&) override {
    results.push_back("error " + std::to_string(error) + ", " + std::to_string(duration) + " s");
    urls.push_back(url);
  }
  void OnDownloadByUrl(int error, const std::string&, const std::string& path) override {
    if (error == 0) service_.StartPlayAudio(path);
  }
  void OnPlayCompletion(int error, const std::string& path) override {
    ended.push_back(fs::path(path).filename().string() + (error == 0 ? " ok" : " failed"));
  }
  std::vector<std::string> results, urls, ended;

 private:
  DesktopVoiceService& service_;
};

// A loopback upload service that reads each request whole and holds it until the test answers it.
class HeldUploads {
 public:
  HeldUploads() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener_, 4) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      ADD_FAILURE() << "no loopback socket";
      return;
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { AcceptLoop(); });
  }
  ~HeldUploads() {
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
    for (int held : held_) ::close(held);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/voice/upload"; }
  size_t Held() {
    std::lock_guard lock(mutex_);
    return held_.size();
  }
  // Answers the upload that arrived `index`-th with the clip address `url`.
  void Answer(size_t index, const std::string& digest, const std::string& url) {
    const std::string body = R"({"ret":0,"data":{"id":")" + digest + R"(","url":")" + url + R"("}})";
    const std::string reply =
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n"
        "Content-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body;
    std::lock_guard lock(mutex_);
    ASSERT_LT(index, held_.size());
    // A request that the client gave up has closed its end, and the answer goes nowhere.
    (void)::send(held_[index], reply.data(), reply.size(), MSG_NOSIGNAL);
    ::shutdown(held_[index], SHUT_WR);
  }

 private:
  void AcceptLoop() {
    for (;;) {
      const int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) return;
      ReadRequest(connection);
      std::lock_guard lock(mutex_);
      held_.push_back(connection);
    }
  }
  // Up to the end of the body that the request's length announces.
  static void ReadRequest(int connection) {
    std::string request;
    char chunk[4096];
    for (;;) {
      const size_t head = request.find("\r\n\r\n");
      if (head != std::string::npos) {
        const size_t field = request.find("Content-Length: ");
        const size_t length = field < head ? std::stoul(request.substr(field + 16)) : 0;
        if (request.size() >= head + 4 + length) return;
      }
      const ssize_t read = ::recv(connection, chunk, sizeof(chunk), 0);
      if (read <= 0) return;
      request.append(chunk, static_cast<size_t>(read));
    }
  }

  int listener_ = -1;
  uint16_t port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<int> held_;
};

class DesktopVoiceServiceTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("lumo-voice-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    service.SetAudioCacheDir(folder.string());
    service.SetListener(&listener);
  }
  void TearDown() override { fs::remove_all(folder); }
  std::string Clip(const std::string& name, double seconds) {
    VoiceClip clip;
    clip.samples.assign(static_cast<size_t>(seconds * VoiceClip::kSampleRate), 1000);
    std::ofstream((folder / name).string(), std::ios::binary) << clip.ToWav();
    return (folder / name).string();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      world.Step();
      engine::net::Poll();
      service.Update();
    }
  }

  fs::path folder;
  DesktopVoiceService service;
  PlayingListener listener{service};
};

TEST_F(DesktopVoiceServiceTest, ANewerPlaybackEndsTheOlderAndEveryPlaybackEndsOnce) {
  const std::string first = Clip("1.amr", 0.5), second = Clip("2.amr", 0.5);
  service.DownloadFileByUrl("http://clip/1", first);  // kept already: plays at once
  EXPECT_TRUE(service.IsPlaying());
  service.DownloadFileByUrl("http://clip/2", second);
  EXPECT_EQ(listener.ended, std::vector<std::string>{"1.amr ok"});
  Run(60);
  EXPECT_EQ(listener.ended, (std::vector<std::string>{"1.amr ok", "2.amr ok"}));
  EXPECT_FALSE(service.IsPlaying());

  std::ofstream((folder / "3.amr").string()) << "not a clip";
  service.DownloadFileByUrl("http://clip/3", (folder / "3.amr").string());
  EXPECT_EQ(listener.ended.back(), "3.amr failed");
  service.StopPlayAudio();  // nothing plays: no second end
  EXPECT_EQ(listener.ended.size(), 3u);
}

TEST_F(DesktopVoiceServiceTest, ARecordingNeedsACaptureAndKeepsAMinuteAtMost) {
  uint64_t id = 0;
  service.SetCapture(std::make_unique<FileVoiceCapture>((folder / "missing.wav").string()));
  EXPECT_EQ(service.StartRecordAudio(true, id), DesktopVoiceService::kNoCapture);
  EXPECT_EQ(service.StopRecordAudio(), DesktopVoiceService::kNotRecording);

  service.SetCapture(std::make_unique<FileVoiceCapture>(Clip("long.wav", 70)));
  ASSERT_EQ(service.StartRecordAudio(false, id), DesktopVoiceService::kOk);
  EXPECT_EQ(service.StartRecordAudio(false, id), DesktopVoiceService::kBusy);
  ASSERT_EQ(service.StopRecordAudio(), DesktopVoiceService::kOk);
  // No upload address is set: the upload fails, and the result says so with the minute that was kept.
  for (int i = 0; i < 600 && listener.results.empty(); ++i) Run(1);
  EXPECT_EQ(listener.results, std::vector<std::string>{"error 4, 60 s"});
  EXPECT_FALSE(service.HasPendingResult());

  service.SetCapture(std::make_unique<FileVoiceCapture>(Clip("short.wav", 2)));
  ASSERT_EQ(service.StartRecordAudio(false, id), DesktopVoiceService::kOk);
  service.CancleAudioMessage();
  Run(5);
  EXPECT_EQ(listener.results.size(), 1u) << "a cancelled recording reports nothing";
  EXPECT_FALSE(service.HasPendingResult());
}

TEST_F(DesktopVoiceServiceTest, TheAnswerToAnUploadDroppedAtALogoutIsNotTakenForTheNextRecording) {
  HeldUploads uploads;
  PlatformConfigMgr::Instance().LoadPlatformInfo(
      R"({"Platform":[{"Name":"dev","VoiceUploadPath":")" + uploads.Url() + R"("}]})", "dev");
  const auto waitFor = [&](const std::function<bool()>& done, const char* what) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no " << what;
      Run(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  };
  const auto record = [&](const char* clip) {
    uint64_t id = 0;
    service.SetCapture(std::make_unique<FileVoiceCapture>(Clip(clip, 2)));
    ASSERT_EQ(service.StartRecordAudio(false, id), DesktopVoiceService::kOk);
    Run(3);
    ASSERT_EQ(service.StopRecordAudio(), DesktopVoiceService::kOk);
  };

  record("first.wav");
  waitFor([&] { return uploads.Held() == 1; }, "first upload");
  service.Logout();  // the role logs out while its clip is on its way
  record("second.wav");
  waitFor([&] { return uploads.Held() == 2; }, "second upload");

  // The first role's upload is answered first: its clip is not the next role's.
  uploads.Answer(0, "00000000000000aa", "http://clip/first");
  waitFor([] { return engine::net::HttpRequestsInFlight() == 1; }, "end of the first upload");
  uploads.Answer(1, "00000000000000bb", "http://clip/second");
  waitFor([&] { return !listener.results.empty(); }, "result of the second recording");
  EXPECT_EQ(listener.urls, std::vector<std::string>{"http://clip/second"});
  PlatformConfigMgr::Instance().LoadPlatformInfo(R"({"Platform":[{"Name":"dev"}]})", "dev");
}

}  // namespace
}  // namespace LumoGame
