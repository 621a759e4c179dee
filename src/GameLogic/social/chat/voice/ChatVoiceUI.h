#pragma once

// The small window over the chat while a voice message is made: the recording view counts the seconds with the
// sound-wave frames cycling, then the sending view waits for the recognition; a drag away shows the cancel view.
// It gives up on a recording at 30 counted seconds and on a recognition at 15 seconds.

#include <cstdint>
#include <memory>

#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class GameTimerTick;
class XUISpriteSwitchLoop;

class ChatVoiceUI : public UIWindow {
 public:
  static constexpr const char* kName = "ChatVoiceUI";
  static constexpr int32_t kMostRecordSeconds = 30;
  static constexpr float kMostTransformSeconds = 15;

  ChatVoiceUI();
  ~ChatVoiceUI() override;
  ModalType GetModalType() const override { return ModalType::TransparentHaveClose; }
  // 1 counting, 2 waiting for the result, 0 cancelled.
  int32_t CurState() const { return m_curState; }
  int32_t VoiceTime() const { return m_voiceTime; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void OnTransformVoice();
  void OnCancelVoice();
  void ShowViews(bool voice, bool send, bool cancel);
  void CountRecordTime();

  int32_t m_curState = 1;
  int32_t m_voiceTime = 0;
  float m_transformTime = 0;
  bool m_ticked = false;
  std::unique_ptr<GameTimerTick> m_timerTick;
  XUISpriteSwitchLoop* m_spriteLoop = nullptr;
  engine::Node* m_goVoice = nullptr;
  engine::Node* m_goSend = nullptr;
  engine::Node* m_goCancel = nullptr;
  engine::ui::Text* m_textVoiceTime = nullptr;
};

}  // namespace LumoGame
