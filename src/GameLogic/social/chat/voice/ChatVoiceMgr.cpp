/*
 * Carries a voice message from the held button to the chat, and plays received ones. PressVoice
 * starts a recording and moves the state from Close to Record; DragVoice may revoke m_needSend on
 * the way; the release either cancels the recording or stops it and waits in Transform.
 * HandleStopAudioSpeech then sends the recognised text with the voice's id and URL and returns to
 * Close. State changes go through SetcurState, which raises the chat events and stops music and UI
 * effects while recording. Playback is separate from these states and hands completions to its
 * callbacks through a queue.
 */
#include "GameLogic/social/chat/voice/ChatVoiceMgr.h"

#include <glm/geometric.hpp>

#include "Engine/ui/EventSystem.h"
#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ClientSaveData.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/foundation/audio/AudioMgr.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/platform/ZVoiceIm.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/social/chat/ChatSys.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

IChatUI* ChatEvents() { return GameEvent::Get<IChatUI>(); }

// The player's settings: entry 1 is the music, entry 2 the sound effects, each on at 1 or more.
bool SettingOn(size_t entry) {
  const auto& params = ClientSaveData::Instance().GetSaveData<SystemSaveData>().settingParams;
  return entry < params.size() && params[entry] >= 1;
}

}  // namespace

std::optional<engine::Vec3> VoiceWorldPoint(const engine::ui::RectTransform& rect, engine::Vec2 screen) {
  engine::Vec2 local;
  if (!rect.ScreenPointToLocal(screen, local)) return std::nullopt;
  return rect.GetTransform().TransformPoint(engine::Vec3(local, 0));
}

// Sets the voice service up once per role: repeated calls return at the flag, and OnRoleLogout
// clears it so that the next role logs in under its own id.
void ChatVoiceMgr::InitVoiceIm() {
  const PlayerData* player = CurPlayerData();
  if (m_bInitVoiceIm || player == nullptr) return;
  ZVoiceIm::Init(std::to_string(player->roleid), LocalizationManager::Instance().GetVoiceInitCfg());
  ZVoiceIm::Login();
  ZVoiceIm::SetPlayCompleteCallback(lumo::Callback<void(bool)>(this, &ChatVoiceMgr::HandlePlayComplete));
  ZVoiceIm::SetStopAudioSpeechCallback(OnStopAudioSpeech(this, &ChatVoiceMgr::HandleStopAudioSpeech));
  m_bInitVoiceIm = true;
}

// A recording or a playback of the role that left is not carried into the next one.
void ChatVoiceMgr::OnRoleLogout() {
  if (m_curState == ChatVoiceState::Record) ZVoiceIm::CancleAudioMessage();
  if (m_bInitVoiceIm) ZVoiceIm::Logout();
  m_bInitVoiceIm = false;
  m_needSend = false;
  SetCloseState();
  m_playCompleteCallbakQueue.clear();
  m_privateChatRoleId = 0;
}

void ChatVoiceMgr::SetcurState(ChatVoiceState state) {
  if (state == m_curState) return;
  m_curState = state;
  HandleVoiceState();
}

void ChatVoiceMgr::HandleVoiceState() {
  if (!AudioSys::HasInstance()) return;
  IChatUI* events = ChatEvents();
  if (m_curState == ChatVoiceState::Record) {
    if (events != nullptr) events->ShowChatVoiceUI();
    SetAudioStat(false);
    m_haveSetShortAudio = true;
    return;
  }
  if (events != nullptr) {
    if (m_curState == ChatVoiceState::Close) {
      events->CloseChatVoiceUI();
    } else {
      events->TransformVoice();
    }
  }
  // Set on entering Record, so the first change out of it restores the sound: going Record,
  // Transform, Close does so at Transform, and Close leaves the sound alone.
  if (m_haveSetShortAudio) {
    SetAudioStat(true);
    m_haveSetShortAudio = false;
  }
}

void ChatVoiceMgr::SetCloseState() { SetcurState(ChatVoiceState::Close); }

// At the window's recording limit the recording is dropped, not sent: the player has just been told it ran too
// long.
void ChatVoiceMgr::CloseRecord() {
  if (m_curState != ChatVoiceState::Record) return;
  m_needSend = false;
  ZVoiceIm::CancleAudioMessage();
  SetcurState(ChatVoiceState::Close);
}

void ChatVoiceMgr::SetAudioStat(bool open) {
  AudioMgr& audio = AudioSys::GameMgr();
  if (!open) {
    audio.StopOrStartAllBgm(true);
    audio.StopOrStartAllUIEffect(true);
    return;
  }
  // Sound the player has turned off must not come back after a recording: with music at 1 and
  // effects at 0, only the music resumes.
  if (SettingOn(1)) audio.StopOrStartAllBgm(false);
  if (SettingOn(2)) audio.StopOrStartAllUIEffect(false);
}

void ChatVoiceMgr::PressVoice(bool pressed, VoiceRecordPlace place, uint64_t privateChatRoleId) {
  if (!pressed) {
    // CloseRecord may already have ended the recording while the button was still held; the
    // release then does nothing.
    if (m_curState != ChatVoiceState::Record) return;
    if (GameTime::time - m_recordStartTime < kMinRecordSeconds) {
      // Steers a too short recording into the cancel branch below; one of exactly
      // kMinRecordSeconds can still be sent.
      m_needSend = false;
      UIManager::ShowTipMsg(TextDefine::ID_LABEL_CHAT_TOO_SHORT);
    }
    if (m_needSend) {
      SetcurState(ZVoiceIm::StopAudioSpeech() ? ChatVoiceState::Transform : ChatVoiceState::Close);
    } else {
      ZVoiceIm::CancleAudioMessage();
      SetcurState(ChatVoiceState::Close);
    }
    return;
  }
  InitVoiceIm();
  // A press while a recording or its recognition is still pending is ignored, so the place and
  // partner stored for that message stay as they are.
  if (m_curState != ChatVoiceState::Close) return;
  m_voiceRecordPlace = place;
  if (place == VoiceRecordPlace::PrivateChat) {
    m_privateChatRoleId = privateChatRoleId;
    if (privateChatRoleId == 0) return;
  }
  if (!ZVoiceIm::StartAudioSpeech(true)) {
    SetcurState(ChatVoiceState::Close);
    return;
  }
  m_needSend = true;
  m_recordStartTime = GameTime::time;
  SetcurState(ChatVoiceState::Record);
}

void ChatVoiceMgr::DragVoice(const engine::ui::PointerEventData& eventData, engine::Vec3 offset,
                             const engine::ui::RectTransform& pressRect) {
  // Cancelling is final for this recording: m_needSend comes back only with the next successful
  // start, so CancelVoice is raised once and dragging back doesn't undo it. The recording itself
  // runs on until the release or the time limit.
  if (!m_needSend) return;
  std::optional<engine::Vec3> point = VoiceWorldPoint(pressRect, eventData.position);
  if (!point) return;
  if (glm::distance(*point + offset, pressRect.GetTransform().Position()) <= kCancelDistance) return;
  m_needSend = false;
  if (IChatUI* events = ChatEvents()) events->CancelVoice();
}

void ChatVoiceMgr::HandleStopAudioSpeech(int errorcode, uint64_t requestId, const std::string& url, int duration,
                                         int /*fileSize*/, const std::string& /*localPath*/, const std::string& text) {
  if (m_needSend) {
    if (errorcode != 0) {
      SetcurState(ChatVoiceState::Close);
      UIManager::ShowTipMsg(TextDefine::ID_LABEL_CHAT_SPEECH_FAILD);
      return;
    }
    SendChatMsg(text.empty() ? G::R(TextDefine::ID_LABEL_CHAT_UNKOWN_VOICE) : text, url, requestId, duration);
  }
  SetcurState(ChatVoiceState::Close);
}

// Voice messages cost nothing and count against no free messages.
void ChatVoiceMgr::SendChatMsg(const std::string& text, const std::string& url, uint64_t requestId, int32_t duration) {
  ChatSys& chat = ChatSys::Instance();
  const bool isPrivate = m_voiceRecordPlace == VoiceRecordPlace::PrivateChat;
  // The private partner was stored at the press, but a message outside private chat takes the
  // channel that is current now, when recognition has finished.
  ChatMsgParam param(isPrivate ? ChatChannel::Private : chat.curChatChannel(), text);
  param.toRoleId = isPrivate ? m_privateChatRoleId : 0;
  param.voiceId = std::to_string(requestId);
  param.url = url;
  param.time = duration;
  param.inputType = ChatInputType::None;
  chat.SendChatMsgReq(param);
}

void ChatVoiceMgr::PlayChatVoice(const ChatData& data, bool /*playerStarted*/, PlayCallback callback) {
  InitVoiceIm();
  ZVoiceIm::StopPlayAudio();
  // Queued after the stop, so that a completion reported during the stop can't use up the new
  // callback, and before the start, so that even an immediate completion finds it.
  m_playCompleteCallbakQueue.push_back(std::move(callback));
  ZVoiceIm::StartPlayAudio(data.voiceId, data.voiceUrl);
}

void ChatVoiceMgr::HandlePlayComplete(bool success) {
  if (m_playCompleteCallbakQueue.empty()) return;
  // Taken out of the queue before it runs, so a callback that starts another voice doesn't find
  // its own entry still at the front.
  PlayCallback callback = std::move(m_playCompleteCallbakQueue.front());
  m_playCompleteCallbakQueue.pop_front();
  if (callback) callback(success);
}

}  // namespace LumoGame
