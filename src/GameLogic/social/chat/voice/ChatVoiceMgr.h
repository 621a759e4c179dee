#pragma once

// Voice messages of the chat: the press, drag and release of the input bar's voice button drive a recording through
// the voice service; its result goes out as a chat message whose text is the recognised text. Music and effects
// are muted while recording. Playback of received messages calls each caller back once, in order.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "Engine/scene/Transform.h"
#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/social/chat/ChatData.h"
#include "Support/Ref.h"

namespace engine::ui {
struct PointerEventData;
class RectTransform;
}  // namespace engine::ui

namespace LumoGame {

enum class ChatVoiceState : int32_t { Close = 0, Record = 1, Transform = 2 };
enum class VoiceRecordPlace : int32_t { DetialChat = 0, PrivateChat = 1 };

class ChatVoiceMgr : public Singleton<ChatVoiceMgr>, public lumo::Tracked {
 public:
  using PlayCallback = std::function<void(bool)>;
  // A recording shorter than this is not sent.
  static constexpr double kMinRecordSeconds = 1.0;
  // Dragging the pointer this far (UI world units) from where the drag began cancels the recording.
  static constexpr float kCancelDistance = 120;

  ChatVoiceState curState() const { return m_curState; }
  void SetcurState(ChatVoiceState state);

  void PressVoice(bool pressed, VoiceRecordPlace place, uint64_t privateChatRoleId);
  void DragVoice(const engine::ui::PointerEventData& eventData, engine::Vec3 offset,
                 const engine::ui::RectTransform& pressRect);
  void PlayChatVoice(const ChatData& data, bool playerStarted, PlayCallback callback);
  void CheckVoiceIm() { InitVoiceIm(); }
  void InitVoiceIm();
  void SetCloseState();
  void CloseRecord();
  void SendChatMsg(const std::string& text, const std::string& url, uint64_t requestId, int32_t duration);
  void HandleStopAudioSpeech(int errorcode, uint64_t requestId, const std::string& url, int duration, int fileSize,
                             const std::string& localPath, const std::string& text);
  void HandlePlayComplete(bool success);
  void SetAudioStat(bool open);
  // At role logout: the service logs out and is initialised again for the next role.
  void OnRoleLogout();

  bool IsInitVoiceIm() const { return m_bInitVoiceIm; }
  bool NeedSend() const { return m_needSend; }
  size_t PendingPlayCallbacks() const { return m_playCompleteCallbakQueue.size(); }

 private:
  void HandleVoiceState();

  bool m_bInitVoiceIm = false;
  std::deque<PlayCallback> m_playCompleteCallbakQueue;
  ChatVoiceState m_curState = ChatVoiceState::Close;
  VoiceRecordPlace m_voiceRecordPlace = VoiceRecordPlace::DetialChat;
  uint64_t m_privateChatRoleId = 0;
  bool m_needSend = false;
  bool m_haveSetShortAudio = false;
  double m_recordStartTime = 0;
};

// Screen point to a point of the UI world in the rectangle's plane (the UI has no camera), or nothing.
std::optional<engine::Vec3> VoiceWorldPoint(const engine::ui::RectTransform& rect, engine::Vec2 screen);

}  // namespace LumoGame
