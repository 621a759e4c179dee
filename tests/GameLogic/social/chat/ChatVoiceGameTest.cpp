// Voice messages by taps, with a spoken phrase from a file in place of a microphone: a held voice button records,
// the release sends the recognised text with the clip's length, and another player online receives it; that
// player's voice message shows in the chat and plays on a tap. A release under a second and a drag away send
// nothing.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "Engine/scene/Node.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/voice/DesktopVoiceService.h"
#include "GameLogic/framework/platform/voice/SpeechRecognizer.h"
#include "GameLogic/framework/platform/voice/VoiceCapture.h"
#include "GameLogic/framework/platform/voice/VoiceClip.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/testing/AwaitedAnswers.h"
#include "GameLogic/framework/testing/ConsoleSteps.h"
#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/social/chat/ChatSys.h"
#include "GameProto/net/Chat.h"
#include "devserver/start/DevServer.h"
#include "devserver/web/VoiceClipService.h"
#include "tools/devserver/RecordingConnection.h"

namespace LumoGame::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPhrase = "see you tomorrow";
constexpr const char* kVoiceButton = "ChatUI/m_rectContainer/Bottom/m_itemInput/m_itemVoicePress";
// The stepped clock runs at the game's 45 frames a second.
constexpr int kTwoSeconds = 90;

// The phrase spoken by the system's speech synthesiser, or, where it is not installed, two seconds of a tone that
// no recogniser takes for words.
fs::path SpeakPhrase(const fs::path& folder) {
  const fs::path path = folder / "phrase.wav";
  const std::string command = "espeak-ng -v en-us -w '" + path.string() + "' '" + kPhrase + "' 2>/dev/null";
  if (std::system(command.c_str()) == 0 && fs::exists(path)) return path;
  const fs::path tonePath = folder / "tone.wav";
  VoiceClip tone;
  for (int i = 0; i < 2 * VoiceClip::kSampleRate; ++i) {
    tone.samples.push_back(static_cast<int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / VoiceClip::kSampleRate)));
  }
  std::ofstream(tonePath, std::ios::binary) << tone.ToWav();
  return tonePath;
}

bool HaveRecognizer() {
  return std::system((std::string("command -v ") + SpeechRecognizer::kProgram + " >/dev/null").c_str()) == 0;
}

void RaiseStoredLevel(Game& game, uint32_t uin, uint32_t level) {
  auto role = game.Server().Accounts().RoleOf(uin, 1);
  ASSERT_TRUE(role.has_value());
  role->level = level;
  game.Server().Accounts().UpdateRole(uin, *role);
}

// The worker thread recognises in real time while the clock is stepped: a frame waits a little for it.
void StepWhileRecognising(Game& game, const std::function<bool()>& done, std::string_view what) {
  game.WaitFor(
      [&] {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return false;
      },
      what);
}

size_t OwnVoiceMessages() {
  size_t count = 0;
  for (const ChatDataPtr& data : ChatSys::Instance().GetChatData(2)) count += data->isSelfSend && data->voiceTime >= 1;
  return count;
}

// The play button of the newest voice message of another player below a node.
engine::Node* OthersPlayButton(engine::Node& node) {
  engine::Node* found = nullptr;
  if (node.Name() == "m_goOther" && node.ActiveInHierarchy()) {
    engine::Node* voice = node.FindByName("m_goVoice");
    if (voice != nullptr && voice->ActiveInHierarchy()) found = voice->FindByName("m_btnPlayVoice");
  }
  for (size_t i = 0; i < node.ChildCount(); ++i) {
    if (engine::Node* below = OthersPlayButton(*node.Child(i))) found = below;
  }
  return found;
}

engine::Node* OthersPlayButton() {
  UIWindow* chat = UISys::Mgr().GetUIWindowByType("ChatUI");
  return chat == nullptr ? nullptr : OthersPlayButton(*chat->gameObject());
}

TEST_F(GameTest, AHeldVoiceButtonSendsTheRecognisedPhraseToAnotherPlayerWhoseVoiceMessagePlaysOnATap) {
  const fs::path phrase = SpeakPhrase(game.Folder());
  DesktopVoiceService::Instance().SetCapture(std::make_unique<FileVoiceCapture>(phrase.string()));
  game.Start();
  game.LoginAs("speaker", "jade-path", "Loopback", "Kai");
  game.SkipOpeningStoryAndBattle();
  const uint32_t uin = DataCenterSys::Instance().CurrAccount().m_uin;
  const uint64_t self = CurPlayerData()->roleid;
  RaiseStoredLevel(game, uin, 10);
  CloseTheAnnouncementsOfAStoredLevel(game);

  // Another player online in the same world, whose connection keeps what the server sends it.
  devserver::GameService& service = game.Server().Game();
  devserver::AccountStore& accounts = game.Server().Accounts();
  // Kept for the process: the server walks its connections until it stops, after the test.
  static std::vector<std::shared_ptr<devserver::GameConnection>> kept;
  auto other = std::make_shared<devserver::testing::RecordingConnection>(service);
  kept.push_back(other);
  ASSERT_TRUE(service.WithRoleConnection(uin, self, [&](devserver::GameConnection&) {
    other->uin = accounts.Authenticate("listener", "listener")->uin;
    auto role = accounts.CreateRole(other->uin, 1, "Jade Lotus", 0);
    role->level = 10;
    accounts.UpdateRole(other->uin, *role);
    service.LoadRoleStates(*role);  // as its role login would
    other->roleId = role->roleId;
    other->worldId = 1;
    service.Attach(*other);
  }));

  game.WaitForNode("GameMainUI/TopLayout/m_btnhomeChatMsg");
  game.Tap("GameMainUI/TopLayout/m_btnhomeChatMsg");
  game.WaitForText("ChatUI/m_rectContainer/m_textChannelName", "World chat");
  ASSERT_TRUE(game.Shown(kVoiceButton)) << "the desktop's voice service is installed";

  game.Hold(kVoiceButton, kTwoSeconds);
  StepWhileRecognising(game, [] { return OwnVoiceMessages() == 1; }, "the voice message");
  const ChatDataPtr sent = ChatSys::Instance().GetChatData(2).back();
  std::printf("recognised: \"%s\" in a clip of %d s\n", sent->chatText.c_str(), sent->voiceTime);
  if (!HaveRecognizer()) {
    EXPECT_EQ(sent->chatText, "(voice message)") << "nothing recognised: the unknown voice's text";
  } else if (phrase.filename() == "phrase.wav") {
    EXPECT_EQ(sent->chatText, kPhrase);
  } else {
    EXPECT_FALSE(sent->chatText.empty());
  }
  EXPECT_GE(sent->voiceTime, 1);
  EXPECT_FALSE(sent->voiceId.empty());
  EXPECT_TRUE(sent->voiceUrl.find(devserver::VoiceClipService::kClipRoute) != std::string::npos) << sent->voiceUrl;
  EXPECT_FALSE(UISys::Mgr().GetUIWindowByType("ChatVoiceUI")) << "the voice window closes with the result";

  // The other player got it, as from the speaker.
  net::CSChatItemData heard;
  service.WithRoleConnection(uin, self, [&](devserver::GameConnection&) {
    const auto pushes = other->Received<net::CSChatNotifySpeak>();
    if (!pushes.empty()) heard = pushes.back().ChatItemData.at(0);
    other->Clear();
  });
  EXPECT_EQ(heard.Text, sent->chatText);
  EXPECT_EQ(heard.VoiceUrl, sent->voiceUrl);
  EXPECT_EQ(heard.VoiceTime, sent->voiceTime);
  EXPECT_EQ(heard.RoleBaseData.RoleID, self);
  EXPECT_EQ(heard.IsSender, 0);

  // The other player answers with a voice message of its own, which plays here on a tap and is kept by its id.
  service.WithRoleConnection(uin, self, [&](devserver::GameConnection&) {
    service.OnPackage(*other, devserver::MakePackage(net::CSChatSpeakReq{.ChatType = 2,
                                                                         .Text = "on my way",
                                                                         .VoiceID = "4242",
                                                                         .VoiceUrl = heard.VoiceUrl,
                                                                         .VoiceTime = heard.VoiceTime},
                                                     7));
  });
  game.WaitFor([] { return OthersPlayButton() != nullptr; }, "the other player's voice message");
  game.Step(10);
  game.Screenshot("chat-voice-messages");
  game.TapNode(*OthersPlayButton());
  game.WaitFor([] { return DesktopVoiceService::Instance().IsPlaying(); }, "the playback");
  game.WaitFor([] { return !DesktopVoiceService::Instance().IsPlaying(); }, "the playback's end");
  EXPECT_TRUE(fs::exists(fs::path(DesktopVoiceService::Instance().GetAudioCachePath()) / "4242.amr"))
      << "kept by its id";
  EXPECT_FALSE(OthersPlayButton()->FindByName("m_goVoiceRed")->ActiveSelf()) << "played well";

  // Released under a second, or dragged away, nothing is sent.
  const SentRequests speeches(net::CSChatSpeakReq::kCmd);
  game.Hold(kVoiceButton, 20);
  game.WaitFor([] { return TipShows("The recording is too short."); }, "the too-short tip");
  game.Hold(kVoiceButton, kTwoSeconds, {0, 300});
  game.Step(60);
  EXPECT_EQ(speeches.Count(), 0);
  game.WaitForAnswers();
  EXPECT_EQ(OwnVoiceMessages(), 1u);
  service.WithRoleConnection(uin, self, [&](devserver::GameConnection&) { service.Forget(other.get()); });
}

}  // namespace
}  // namespace LumoGame::testing
