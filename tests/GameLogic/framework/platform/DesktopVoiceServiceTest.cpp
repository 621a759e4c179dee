// The desktop voice service without a server: a recording needs a capture and keeps a minute at most, a newer
// playback ends the older one, every playback reports its end once, and a file that is no clip fails to play.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/EngineTest.h"
#include "Engine/net/Poll.h"
#include "GameLogic/framework/platform/voice/DesktopVoiceService.h"
#include "GameLogic/framework/platform/voice/VoiceCapture.h"
#include "GameLogic/framework/platform/voice/VoiceClip.h"

namespace LumoGame {
namespace {

namespace fs = std::filesystem;

// Plays what it fetched, as the game's side of the service does.
class PlayingListener : public IVoiceListener {
 public:
  explicit PlayingListener(DesktopVoiceService& service) : service_(service) {}
  void OnLogin(int, const std::string&) override {}
  void OnLogout() override {}
  void OnStopAudioSpeechStatus(int error, uint64_t, const std::string&, int duration, int, const std::string&,
                               const std::string&) override {
    results.push_back("error " + std::to_string(error) + ", " + std::to_string(duration) + " s");
  }
  void OnDownloadByUrl(int error, const std::string&, const std::string& path) override {
    if (error == 0) service_.StartPlayAudio(path);
  }
  void OnPlayCompletion(int error, const std::string& path) override {
    ended.push_back(fs::path(path).filename().string() + (error == 0 ? " ok" : " failed"));
  }
  std::vector<std::string> results, ended;

 private:
  DesktopVoiceService& service_;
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

}  // namespace
}  // namespace LumoGame
