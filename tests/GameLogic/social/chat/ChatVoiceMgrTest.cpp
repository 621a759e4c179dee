// The voice manager's states over a scripted voice service: a press records and mutes the audio, a short release
// or a drag away cancels, a refused start or stop closes, a failed or late result sends nothing, and playback
// callbacks are called once each, oldest first.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../framework/ui/UITestSupport.h"
#include "Engine/ui/EventSystem.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/foundation/audio/AudioMgr.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/platform/ZVoiceIm.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/social/chat/voice/ChatVoiceMgr.h"

namespace LumoGame {
namespace {

// Stands in for the voice service: it writes each start, stop, play and login into one list in
// call order, and answers start and stop from two flags. The callback setters drop what they are
// given, so no result or playback end arrives by itself; the tests deliver them by calling the
// manager's handlers.
class ScriptedVoiceIm : public IVoiceIm {
 public:
  bool IsDisableVoiceIm() override { return false; }
  void Init(const std::string& user, const std::string&, const std::string&, int, int) override {
    calls.push_back("init " + user);
  }
  void Login() override { calls.push_back("login"); }
  void Logout() override { calls.push_back("logout"); }
  void StartPlayAudio(const std::string& id, const std::string&) override { calls.push_back("play " + id); }
  void StopPlayAudio() override { calls.push_back("stop play"); }
  bool StartAudioSpeech(bool) override {
    calls.push_back("start");
    return startAnswer;
  }
  bool StopAudioSpeech() override {
    calls.push_back("stop");
    return stopAnswer;
  }
  void CancleAudioMessage() override { calls.push_back("cancel"); }
  void SetLoginCallback(lumo::Callback<void()>) override {}
  void SetPlayCompleteCallback(lumo::Callback<void(bool)>) override {}
  void SetStopAudioSpeechCallback(OnStopAudioSpeech) override {}

  std::vector<std::string> calls;
  // Both answers are read at the moment of the call, so a test can refuse one press and accept the
  // next.
  bool startAnswer = true;
  bool stopAnswer = true;
};

// Puts the four voice window events into one list, so a test can compare their order as well as
// their number.
class VoiceEvents : public lumo::Tracked {
 public:
  VoiceEvents() {
    GameEvent::AddListener(IChatUI_Event::ShowChatVoiceUI.Id(), this, &VoiceEvents::OnShow);
    GameEvent::AddListener(IChatUI_Event::CloseChatVoiceUI.Id(), this, &VoiceEvents::OnClose);
    GameEvent::AddListener(IChatUI_Event::TransformVoice.Id(), this, &VoiceEvents::OnTransform);
    GameEvent::AddListener(IChatUI_Event::CancelVoice.Id(), this, &VoiceEvents::OnCancel);
  }
  void OnShow() { seen.push_back("show"); }
  void OnClose() { seen.push_back("close"); }
  void OnTransform() { seen.push_back("transform"); }
  void OnCancel() { seen.push_back("cancel"); }
  std::vector<std::string> seen;
};

// The manager is a singleton and keeps its state between tests, so each test has to end with the
// logout in TearDown to leave it closed for the next.
class ChatVoiceMgrTest : public testing::UITest {
 protected:
  void SetUp() override {
    voice = std::make_shared<ScriptedVoiceIm>();
    ZVoiceIm::RegistImp(voice);
    AudioSys::Instance().OnInit();
    ClientSaveData::Instance().GetSaveData<SystemSaveData>().settingParams.assign({1, 1, 0, 50, 50, 1, 0, 1, 1});
    // Unmuted by hand although the settings above turn the effects off: a mute seen after a press
    // must then come from the press.
    AudioSys::GameMgr().GetOrCreateEffectGroup(AudioEffectGroupType::UIEffect).SetMuteState(false);
    PlayerData& player = CreateCurPlayerData();
    player.roleid = 4242;
    GameTime::time = 100;
  }
  void TearDown() override {
    // The logout comes first, while the scripted service and the player still exist, because it
    // can call cancel and logout on the service.
    mgr.OnRoleLogout();
    DropCurPlayerData();
    ZVoiceIm::RegistImp(nullptr);
    ClientSaveData::Instance().GetSaveData<SystemSaveData>().settingParams.assign({1, 1, 1, 50, 50, 1, 0, 1, 1});
  }
  void Press() { mgr.PressVoice(true, VoiceRecordPlace::DetialChat, 0); }
  void ReleaseAfter(float seconds) {
    // The clock is moved by hand, so no test waits. From 100, a release after 0.9 comes at 100.9.
    GameTime::time += seconds;
    mgr.PressVoice(false, VoiceRecordPlace::DetialChat, 0);
  }
  bool EffectsMuted() { return AudioSys::GameMgr().GetOrCreateEffectGroup(AudioEffectGroupType::UIEffect).Mute(); }
  // Only the error differs between tests: 0 is a good result, any other number a failure.
  void Result(int error) { mgr.HandleStopAudioSpeech(error, 7, "http://clip", 3, 96000, "/tmp/x.wav", "hello"); }

  ChatVoiceMgr& mgr = ChatVoiceMgr::Instance();
  std::shared_ptr<ScriptedVoiceIm> voice;
  VoiceEvents events;
};

TEST_F(ChatVoiceMgrTest, APressRecordsAndMutesAndAReleaseAfterASecondStopsAndRestoresTheSettings) {
  Press();
  EXPECT_EQ(mgr.curState(), ChatVoiceState::Record);
  EXPECT_TRUE(mgr.NeedSend());
  EXPECT_TRUE(EffectsMuted());
  // The role id is set after the service is registered, so "init 4242" shows that the first press,
  // not the registration, starts the service.
  EXPECT_EQ(voice->calls, (std::vector<std::string>{"init 4242", "login", "start"}));
  Press();  // a second press while recording changes nothing
  EXPECT_EQ(voice->calls.size(), 3u);
  // Exactly one second is already long enough: the recording is stopped, not cancelled.
  ReleaseAfter(1.0f);
  EXPECT_EQ(mgr.curState(), ChatVoiceState::Transform);
  EXPECT_EQ(voice->calls.back(), "stop");
  // The player's settings keep the effects off (entry 2 is 0), so they stay muted.
  EXPECT_TRUE(EffectsMuted());
  Result(0);
  EXPECT_EQ(mgr.curState(), ChatVoiceState::Close);
  EXPECT_EQ(events.seen, (std::vector<std::string>{"show", "transform", "close"}));
}

// The counterpart of the test above: only entry 2 differs, and the same kind of release now
// unmutes the effects. What comes back is the player's setting, not the state before the press.
TEST_F(ChatVoiceMgrTest, TheAudioComesBackAsThePlayersSettingsHaveIt) {
  ClientSaveData::Instance().GetSaveData<SystemSaveData>().settingParams[2] = 1;
  Press();
  EXPECT_TRUE(EffectsMuted());
  ReleaseAfter(2.0f);
  EXPECT_FALSE(EffectsMuted());
}

TEST_F(ChatVoiceMgrTest, AReleaseUnderASecondOrAfterADragAwayCancelsAndALateResultIsNotSent) {
  Press();
  ReleaseAfter(0.9f);
  EXPECT_EQ(mgr.curState(), ChatVoiceState::Close);
  EXPECT_EQ(voice->calls.back(), "cancel");
  EXPECT_FALSE(mgr.NeedSend());

  engine::Node& button = engine::CreateNode("voice");
  auto& rect = engine::ui::RectTransform::Of(button);
  rect.SetSizeDelta({72, 72});
  // A new press clears the earlier cancel, as the drag below finds NeedSend true again.
  Press();
  // As the input bar keeps it: the button's place less the world point where the drag began.
  const engine::Vec2 start{300, 100};
  // The offset makes the distance count from where the drag began, not from the middle of the
  // button.
  const engine::Vec3 offset = button.GetTransform().Position() - *VoiceWorldPoint(rect, start);
  engine::ui::PointerEventData drag;
  drag.position = start + engine::Vec2(0, 119);  // within the distance: still recording
  mgr.DragVoice(drag, offset, rect);
  EXPECT_TRUE(mgr.NeedSend());
  // 119 up still records and 121 cancels, so the limit lies between the two.
  drag.position = start + engine::Vec2(0, 121);
  mgr.DragVoice(drag, offset, rect);
  EXPECT_FALSE(mgr.NeedSend());
  EXPECT_EQ(events.seen.back(), "cancel");
  drag.position = start;  // back again: the cancel stays
  mgr.DragVoice(drag, offset, rect);
  EXPECT_FALSE(mgr.NeedSend());
  // Three seconds would be long enough to stop normally, so this cancel comes from the drag alone.
  ReleaseAfter(3.0f);
  EXPECT_EQ(voice->calls.back(), "cancel");
  EXPECT_EQ(mgr.curState(), ChatVoiceState::Close);
}

TEST_F(ChatVoiceMgrTest, ARefusedStartOrStopAndAFailedResultCloseWithoutSending) {
  voice->startAnswer = false;
  Press();
  EXPECT_EQ(mgr.curState(), ChatVoiceState::Close);
  // A refused start sends no close event either, since no window was shown.
  EXPECT_TRUE(events.seen.empty()) << "no window for a refused start";

  voice->startAnswer = true;
  voice->stopAnswer = false;
  Press();
  ReleaseAfter(1.5f);
  EXPECT_EQ(mgr.curState(), ChatVoiceState::Close);
  // A refused stop goes straight to close: there is no transform event, because no result will
  // follow.
  EXPECT_EQ(events.seen, (std::vector<std::string>{"show", "close"}));

  voice->stopAnswer = true;
  Press();
  ReleaseAfter(1.5f);
  Result(3);
  EXPECT_EQ(mgr.curState(), ChatVoiceState::Close);
  // The list runs on through the test: the first two entries belong to the refused stop, the last
  // three to the failed result.
  EXPECT_EQ(events.seen, (std::vector<std::string>{"show", "close", "show", "transform", "close"}));
}

TEST_F(ChatVoiceMgrTest, APrivateRecordingNeedsItsPartner) {
  mgr.PressVoice(true, VoiceRecordPlace::PrivateChat, 0);
  EXPECT_EQ(mgr.curState(), ChatVoiceState::Close);
  // The partner is checked after the service is started, so even the refused press leaves init and
  // login in the calls.
  EXPECT_EQ(voice->calls.back(), "login") << "never started";
  mgr.PressVoice(true, VoiceRecordPlace::PrivateChat, 900001);
  EXPECT_EQ(mgr.curState(), ChatVoiceState::Record);
}

TEST_F(ChatVoiceMgrTest, EachPlaybackIsCalledBackOnceInOrderAndAnEmptyQueueIgnoresAnEnd) {
  // The callbacks hold this list by reference, so they must all be used up before the test
  // returns; the last line checks that none is pending.
  std::vector<std::string> ended;
  ChatData first, second;
  first.voiceId = "1";
  second.voiceId = "2";
  mgr.PlayChatVoice(first, true, [&](bool ok) { ended.push_back(std::string("1 ") + (ok ? "ok" : "failed")); });
  mgr.PlayChatVoice(second, true, [&](bool ok) { ended.push_back(std::string("2 ") + (ok ? "ok" : "failed")); });
  // The second playback starts before the first has ended, so two callbacks wait at once.
  EXPECT_EQ(voice->calls.back(), "play 2");
  mgr.HandlePlayComplete(true);
  mgr.HandlePlayComplete(false);
  // A third end finds the queue empty and must add nothing to the list.
  mgr.HandlePlayComplete(true);
  EXPECT_EQ(ended, (std::vector<std::string>{"1 ok", "2 failed"}));
  EXPECT_EQ(mgr.PendingPlayCallbacks(), 0u);
}

TEST_F(ChatVoiceMgrTest, ALogoutEndsTheServiceForTheRoleAndTheNextPressStartsItAgain) {
  Press();
  mgr.OnRoleLogout();
  EXPECT_EQ(mgr.curState(), ChatVoiceState::Close);
  EXPECT_FALSE(mgr.IsInitVoiceIm());
  // A recording under way is cancelled before the service is logged out.
  EXPECT_EQ(voice->calls, (std::vector<std::string>{"init 4242", "login", "start", "cancel", "logout"}));
  Press();
  // Entries 0 to 4 are the calls compared above, so entry 5 is the first one made by the new
  // press.
  EXPECT_EQ(voice->calls[5], "init 4242");
}

}  // namespace
}  // namespace LumoGame
